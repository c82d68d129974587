// The deal queue and cards put on the screen, run as a card program on the
// test machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/cards.h"
#include "common/program.h"
#include "common/roster.h"
#include "common/screen_kit.h"
#include "platform/backends/test/test_machine.h"
#include "platform/gfx.h"
#include "tests/support.h"
#include "games/videopoker/videopoker.h"

using casino::cardPictures;
using casino::dealQueue;
using casino::shoe;
using pc::test::Machine;

namespace {

// Card numbers in slot order, so that a scripted random value v draws card v + 1.
void OrderedShoe(int decks) {
  casino::ShuffleShoe(decks);
  for (int a = 1; a <= shoe.size; ++a) shoe.slot[a] = static_cast<uint16_t>(a);
}

void StartCardProgram(int soundOn = 1) {
  casino::BeginProgram(casino::ProgramId::kCardshoe);
  casino::roster.SoundOn = soundOn;
  casino::StartGraphics();
  casino::ResetPointer();
  casino::LoadGlyphTable();
  casino::LoadCardImages();
  gfx::SetFillStyle(gfx::kSolidFill, 2);
  gfx::Bar(0, 0, gfx::kMaxX, gfx::kMaxY);
}

// The screen shows the card picture with its top-left pixel at (x, y).
void ExpectPictureAt(const Machine& m, const uint8_t* picture, int x, int y) {
  for (int j = 1; j <= 68; ++j)
    for (int i = 1; i <= 61; ++i) {
      // The border paints four corner pixels over the picture.
      if ((i == 1 && j == 1) || (i == 61 && j == 1) || (i == 1 && j == 68) || (i == 61 && j == 68)) continue;
      ASSERT_EQ(m.Pixel(x + i - 1, y + j - 1), casino::CardPixel(picture, i, j)) << i << "," << j;
    }
}

void ExpectBorderAt(const Machine& m, int x, int y, int felt) {
  EXPECT_EQ(m.Pixel(x, y), 7);
  for (int i = x + 1; i <= x + 59; ++i) EXPECT_EQ(m.Pixel(i, y - 1), 7) << i;
  EXPECT_EQ(m.Pixel(x + 60, y), 7);
  for (int j = y + 1; j <= y + 66; ++j) EXPECT_EQ(m.Pixel(x - 1, j), 7) << j;
  EXPECT_EQ(m.Pixel(x, y + 67), 7);
  for (int j = y + 1; j <= y + 66; ++j) EXPECT_EQ(m.Pixel(x + 61, j), 0) << j;
  EXPECT_EQ(m.Pixel(x + 60, y + 67), 0);
  for (int i = x + 1; i <= x + 59; ++i) EXPECT_EQ(m.Pixel(i, y + 68), 0) << i;
  // The rounded corners leave the felt.
  for (auto [i, j] : {std::pair{x - 1, y - 1}, {x - 1, y}, {x, y - 1}, {x + 60, y - 1}, {x + 61, y - 1},
                      {x + 61, y}, {x - 1, y + 67}, {x - 1, y + 68}, {x, y + 68}, {x + 60, y + 68},
                      {x + 61, y + 67}, {x + 61, y + 68}})
    EXPECT_EQ(m.Pixel(i, j), felt) << i << "," << j;
}

TEST(FillDealQueue, RefillKeepsTheUndealtCardsWithTheirPictures) {
  Machine m;
  m.InstallData();
  casino::BeginProgram(casino::ProgramId::kCardshoe);
  casino::LoadGlyphTable();
  casino::LoadCardImages();
  OrderedShoe(1);
  // 2 of clubs, 2 of diamonds, jack of clubs, 7 of diamonds, ace of spades.
  m.RandomValues({1, 14, 10, 19, 39});
  casino::FillDealQueue(5);
  EXPECT_EQ(shoe.cardsLeft, 47);
  EXPECT_EQ(dealQueue.card[5].rank, 14);  // the ace enters the queue as 14
  EXPECT_EQ(dealQueue.card[5].suit, 4);
  for (int i = 0; i < 3; ++i) casino::TakeHoleCard();
  EXPECT_EQ(casino::lastRank, 11);
  EXPECT_EQ(casino::lastSuit, 1);
  EXPECT_EQ(dealQueue.notYetDealt, 2);
  casino::CardImage seven, ace;
  std::memcpy(seven, dealQueue.picture[4], sizeof seven);
  std::memcpy(ace, dealQueue.picture[5], sizeof ace);

  // 5 of clubs, 4 of hearts, king of spades.
  m.RandomValues({4, 29, 51});
  casino::FillDealQueue(5);
  EXPECT_EQ(shoe.cardsLeft, 44);
  EXPECT_EQ(dealQueue.notYetDealt, 5);
  EXPECT_EQ(dealQueue.next, 1);
  const int ranks[6] = {0, 7, 14, 5, 4, 13}, suits[6] = {0, 2, 4, 1, 3, 4};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(dealQueue.card[i].rank, ranks[i]) << i;
    EXPECT_EQ(dealQueue.card[i].suit, suits[i]) << i;
  }
  EXPECT_EQ(0, std::memcmp(dealQueue.picture[1], seven, sizeof seven));
  EXPECT_EQ(0, std::memcmp(dealQueue.picture[2], ace, sizeof ace));
  casino::CardImage want;
  casino::ComposeCardFace(want, 5, 1);
  EXPECT_EQ(0, std::memcmp(dealQueue.picture[3], want, sizeof want));
  casino::ComposeCardFace(want, 4, 3);
  EXPECT_EQ(0, std::memcmp(dealQueue.picture[4], want, sizeof want));
}

TEST(DealFaceUp, ShowsTheCardThenBordersClicksAndPauses) {
  Machine m;
  m.InstallData();
  m.Start([&] {
    StartCardProgram();
    OrderedShoe(1);
    m.RandomValues({8, 24});  // 9 of clubs, queen of diamonds
    casino::FillDealQueue(2);
    casino::ShowPointer();
    casino::DealFaceUp(100, 40);
    EXPECT_EQ(casino::lastRank, 9);
    EXPECT_EQ(casino::lastSuit, 1);
    casino::DealFaceUp(200, 40);
    EXPECT_EQ(casino::lastRank, 12);
    EXPECT_EQ(casino::lastSuit, 2);
    EXPECT_EQ(dealQueue.notYetDealt, 0);
    EXPECT_EQ(dealQueue.next, 3);
    EXPECT_EQ(casino::pointer.showCount, 1);
    return 0;
  });
  ASSERT_TRUE(m.Ended());
  casino::CardImage nine;
  casino::ComposeCardFace(nine, 9, 1);
  ExpectPictureAt(m, nine, 100, 40);
  ExpectPictureAt(m, cardPictures.face[12][2], 200, 40);
  ExpectBorderAt(m, 100, 40, 2);
  ExpectBorderAt(m, 200, 40, 2);
  EXPECT_TRUE(m.PointerVisible());

  using E = pc::test::Event;
  const std::vector<E>& t = m.Timeline();
  ASSERT_EQ(t.size(), 8u);
  for (int d = 0; d < 2; ++d) {
    EXPECT_EQ(t[4 * d].kind, E::kToneOn);
    EXPECT_EQ(t[4 * d].value, 100);
    EXPECT_EQ(t[4 * d + 1].kind, E::kDelay);
    EXPECT_EQ(t[4 * d + 1].value, 10);
    EXPECT_EQ(t[4 * d + 2].kind, E::kToneOff);
    EXPECT_EQ(t[4 * d + 3].kind, E::kDelay);
    EXPECT_EQ(t[4 * d + 3].value, 200);
  }
  ASSERT_EQ(m.Tones().size(), 2u);
  EXPECT_EQ(m.Tones()[0].hz, 100);
  EXPECT_EQ(m.Tones()[0].ms, 10);
  EXPECT_EQ(m.Delays(), (std::vector<int>{10, 200, 10, 200}));
  EXPECT_EQ(m.SoundingHz(), 0);
}

TEST(DealFaceUp, WithSoundOffOnlyThePause) {
  Machine m;
  m.InstallData();
  m.Start([] {
    StartCardProgram(0);
    casino::ShuffleShoe(1);
    casino::FillDealQueue(1);
    casino::DealFaceUp(10, 10);
    return 0;
  });
  EXPECT_TRUE(m.Tones().empty());
  EXPECT_EQ(m.Delays(), (std::vector<int>{200}));
}

TEST(TakeHoleCard, DrawsNothingAndAdvances) {
  Machine m;
  m.InstallData();
  m.Start([&] {
    StartCardProgram();
    OrderedShoe(6);
    m.RandomValues({87, 0});  // card 88: 10 of hearts in deck 2; then an ace of clubs
    casino::FillDealQueue(2);
    casino::TakeHoleCard();
    EXPECT_EQ(casino::lastRank, 10);
    EXPECT_EQ(casino::lastSuit, 3);
    casino::TakeHoleCard();
    EXPECT_EQ(casino::lastRank, 14);
    EXPECT_EQ(casino::lastSuit, 1);
    return 0;
  });
  ASSERT_TRUE(m.Ended());
  EXPECT_TRUE(m.Timeline().empty());
  for (int y = 0; y < gfx::kHeight; y += 7)
    for (int x = 0; x < gfx::kWidth; x += 7) ASSERT_EQ(m.Pixel(x, y), 2);
}

TEST(ShowCardFace, ComposedCardsAndFacePicturesWithoutBorderOrSound) {
  Machine m;
  m.InstallData();
  m.Start([] {
    StartCardProgram();
    casino::ShowCardFace(20, 20, 14, 4);
    casino::ShowCardFace(120, 20, 13, 3);
    casino::ShowCardFace(220, 20, 6, 2);
    return 0;
  });
  casino::CardImage c;
  casino::ComposeCardFace(c, 14, 4);
  ExpectPictureAt(m, c, 20, 20);
  ExpectPictureAt(m, cardPictures.face[13][3], 120, 20);
  casino::ComposeCardFace(c, 6, 2);
  ExpectPictureAt(m, c, 220, 20);
  EXPECT_EQ(m.Pixel(20, 20), casino::CardPixel(c, 1, 1));  // no border
  EXPECT_EQ(m.Pixel(19, 21), 2);
  EXPECT_TRUE(m.Timeline().empty());
}

TEST(DrawCardBorder, GreyTopLeftBlackBottomRightRoundedCorners) {
  Machine m;
  m.Start([] {
    casino::BeginProgram(casino::ProgramId::kCardroom);
    casino::StartGraphics();
    gfx::SetFillStyle(gfx::kSolidFill, 4);
    gfx::Bar(0, 0, gfx::kMaxX, gfx::kMaxY);
    gfx::SetColor(14);
    casino::DrawCardBorder(300, 150);
    EXPECT_EQ(gfx::GetColor(), 14);  // the caller's colour stays
    return 0;
  });
  ExpectBorderAt(m, 300, 150, 4);
  // Inside the card nothing is drawn but the corner pixels.
  EXPECT_EQ(m.Pixel(301, 151), 4);
  EXPECT_EQ(m.Pixel(330, 180), 4);
}

// The pointer is hidden while a card goes on the screen.
TEST(DealFaceUp, PointerHiddenWhileDrawing) {
  Machine m;
  m.InstallData();
  bool hiddenInside = false;
  m.Start([&] {
    StartCardProgram();
    casino::ShuffleShoe(1);
    casino::FillDealQueue(1);
    casino::ShowPointer();
    casino::HidePointer();  // nested: stays hidden through the deal
    casino::DealFaceUp(10, 10);
    hiddenInside = !m.PointerVisible() && casino::pointer.showCount == 0;
    casino::ShowPointer();
    return 0;
  });
  EXPECT_TRUE(hiddenInside);
  EXPECT_TRUE(m.PointerVisible());
}

// Short, missing or damaged card pictures: nothing read past them, the cards
// show with what was read.
TEST(CardFiles, ShortFilesKeepWhatWasRead) {
  Machine m;
  m.InstallData();
  const std::vector<uint8_t> glyphs = m.ReadFile("graphics.dat");
  const std::vector<uint8_t> cards = m.ReadFile("cards.grf");
  ASSERT_EQ(glyphs.size(), 780u);
  ASSERT_EQ(cards.size(), 16u * 2182u);
  m.WriteFile("cards.grf", std::vector<uint8_t>(cards.begin(), cards.begin() + 3 * 2182 + 1000));
  m.Start([] {
    StartCardProgram();
    casino::ShuffleShoe(1);
    casino::FillDealQueue(5);
    for (int i = 0; i < 5; ++i) casino::DealFaceUp(10 + 70 * i, 10);
    casino::ShowCardFace(10, 100, 12, 4);  // never read: all zeros
    casino::ShowCardFace(80, 100, 11, 4);  // read in part
    casino::ShowCardFace(150, 100, 3, 2);  // blank never read
    return 0;
  });
  ASSERT_TRUE(m.Ended());
  for (int i = 1; i <= 780; ++i) ASSERT_EQ(casino::GlyphTable[i], glyphs[i - 1]);
  EXPECT_EQ(0, std::memcmp(cardPictures.face[11][3], &cards[2 * 2182], 2182));
  EXPECT_EQ(0, std::memcmp(cardPictures.face[11][4], &cards[3 * 2182], 1000));
  EXPECT_EQ(cardPictures.face[11][4][1000], 0);
  for (int i = 0; i < 2182; ++i) ASSERT_EQ(cardPictures.blank[i], 0);
  // The never-read queen shows as a black card of card size; felt beyond it.
  EXPECT_EQ(m.Pixel(40, 130), 0);
  EXPECT_EQ(m.Pixel(10 + 62, 130), 2);
  ExpectPictureAt(m, cardPictures.face[11][4], 80, 100);
}

TEST(CardFiles, MissingAndDamagedFiles) {
  {
    Machine m;  // no card pictures at all
    m.InstallData();
    std::remove((m.Dir() + "/cards.grf").c_str());
    m.Start([] {
      StartCardProgram();
      casino::ShuffleShoe(4);
      casino::FillDealQueue(5);
      casino::DealFaceUp(10, 10);
      casino::ShowCardFace(100, 10, 13, 1);
      return 0;
    });
    EXPECT_TRUE(m.Ended());
    EXPECT_EQ(m.ExitCode(), 0);
    EXPECT_EQ(m.Pixel(40, 40), 0);
  }
  {
    Machine m;  // pictures whose headers claim huge sizes
    m.InstallData();
    m.WriteFile("cards.grf", std::vector<uint8_t>(16 * 2182, 0xFF));
    m.Start([] {
      StartCardProgram();
      casino::ShowCardFace(10, 10, 12, 1);
      return 0;
    });
    EXPECT_TRUE(m.Ended());
    EXPECT_EQ(m.Pixel(10, 10), 15);
    EXPECT_EQ(m.Pixel(70, 77), 15);
    EXPECT_EQ(m.Pixel(71, 77), 2);  // put as 61 x 68, no wider
    EXPECT_EQ(m.Pixel(70, 78), 2);
  }
}

// A glyph table that is not whole would deal cards nobody can read (blank or
// noisy pips and ranks): the file is named in one line and the program ends
// with status 1 before a card is shown.
TEST(CardFiles, AGlyphTableThatIsNotWholeEndsTheProgram) {
  Machine probe;
  probe.InstallData();
  const std::vector<uint8_t> good = probe.ReadFile("graphics.dat");
  ASSERT_EQ(casino::GlyphTableFault(good.data(), static_cast<long>(good.size())), "");
  std::mt19937 random(7);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;  // empty with missing
    bool missing;
  };
  std::vector<Case> cases = {
      {"missing", {}, true},
      {"empty", {}, false},
      {"short", std::vector<uint8_t>(good.begin(), good.begin() + 700), false},
      {"long", good, false},
      {"all FF", std::vector<uint8_t>(780, 0xFF), false},
      {"all zero", std::vector<uint8_t>(780, 0), false},
      {"random", std::vector<uint8_t>(780), false},
      {"a spare bit inked", good, false},
      {"a bottom rank not turned", good, false},
  };
  cases[3].bytes.push_back(0xFF);
  for (uint8_t& b : cases[6].bytes) b = static_cast<uint8_t>(random());
  cases[7].bytes[3] &= 0xFE;                         // the first big pip's first row, its last spare bit
  cases[8].bytes[683] = static_cast<uint8_t>(~cases[8].bytes[683]);  // the bottom ace's first row
  for (const Case& c : cases) {
    Machine m;
    m.InstallData();
    const std::vector<uint8_t> roster = testing_support::MakeRoster({{"ANN", 1000}}, 13);
    m.WriteFile("iddata.dat", roster);
    if (c.missing) {
      std::remove((m.Dir() + "/graphics.dat").c_str());
    } else {
      m.WriteFile("graphics.dat", c.bytes);
    }
    testing::internal::CaptureStderr();
    m.Start(videopoker::Run);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(m.Ended()) << c.what;
    EXPECT_EQ(m.ExitCode(), 1) << c.what;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.what << ": " << err;
    EXPECT_EQ(err.rfind("graphics.dat: ", 0), 0u) << c.what << ": " << err;
    EXPECT_EQ(m.ReadFile("iddata.dat"), roster) << c.what;
  }
}

}  // namespace

namespace {

// A caller that deals without filling the queue first still gets the next
// card of the shoe, never a stale queue entry.
TEST(DealFaceUp, AnEmptyQueueTakesOneCardFromTheShoe) {
  Machine m;
  m.InstallData();
  m.Start([&] {
    StartCardProgram();
    OrderedShoe(1);
    m.RandomValues({1, 2});
    casino::FillDealQueue(1);
    casino::DealFaceUp(10, 10);  // the 2 of clubs
    casino::DealFaceUp(80, 10);  // queue used up: the 3 of clubs from the shoe
    EXPECT_EQ(casino::lastRank, 3);
    EXPECT_EQ(casino::lastSuit, 1);
    EXPECT_EQ(shoe.cardsLeft, 50);
    casino::TakeHoleCard();  // likewise
    EXPECT_EQ(shoe.cardsLeft, 49);
    EXPECT_EQ(dealQueue.notYetDealt, 0);
    return 0;
  });
  ASSERT_TRUE(m.Ended());
  casino::CardImage three;
  casino::ComposeCardFace(three, 3, 1);
  ExpectPictureAt(m, three, 80, 10);
}

}  // namespace

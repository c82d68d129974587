// The draw poker program end to end on the test machine: scripted deals,
// holds and draws, what the glass and the panels show, and what is paid.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/cards.h"
#include "common/money.h"
#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/videopoker/poker_state.h"
#include "games/videopoker/videopoker.h"
#include "platform/backends/test/test_machine.h"
#include "platform/gfx.h"
#include "platform/pc.h"
#include "tests/support.h"

namespace {

using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::RosterBank;
using testing_support::RosterBet;
using testing_support::TextAt;

constexpr int P = 290;

struct C {
  int rank;  // 2..14
  int suit;  // 1..4
};

// The shoe's card number of a card: suit blocks of 13, ace first.
int CardNumber(C c) { return (c.suit - 1) * 13 + (c.rank == 14 ? 1 : c.rank); }

// A shuffle that leaves card i in slot i (each card's first probe is its own,
// still empty, slot), so that a draw's random value picks the card itself.
std::vector<int> OrderedShuffle() {
  std::vector<int> v;
  for (int i = 0; i < 52; ++i) v.push_back(i);
  return v;
}

std::vector<int> Draws(const std::vector<C>& cards) {
  std::vector<int> v;
  for (C c : cards) v.push_back(CardNumber(c) - 1);
  return v;
}

void ScriptDeal(Machine& m, const std::vector<C>& dealt, const std::vector<C>& drawn = {}) {
  m.RandomValues(OrderedShuffle());
  m.RandomValues(Draws(dealt));
  m.RandomValues(Draws(drawn));
}

// True when the 61 x 68 picture is on the screen with its top-left at (x, y);
// the corner pixels belong to the card's rounded border.
bool PictureAt(const Machine& m, int x, int y, const uint8_t* pic) {
  for (int py = 0; py < casino::kCardHeight; ++py)
    for (int px = 0; px < casino::kCardWidth; ++px) {
      const bool corner = (px == 0 || px == casino::kCardWidth - 1) && (py == 0 || py == casino::kCardHeight - 1);
      if (corner) continue;
      if (m.Pixel(x + px, y + py) != testing_support::ImageColour(pic, px, py)) return false;
    }
  return true;
}

bool FaceAt(const Machine& m, int place, C c) {
  static casino::CardImage picture;
  const uint8_t* pic = picture;
  if (c.rank >= 11 && c.rank <= 13) {
    pic = casino::cardPictures.face[c.rank][c.suit];
  } else {
    casino::ComposeCardFace(picture, c.rank, c.suit);
  }
  return PictureAt(m, 100 * place - 10, 135, pic);
}

bool BackAt(const Machine& m, int place) { return PictureAt(m, 100 * place - 10, 135, casino::cardPictures.back); }

int CountColour(const Machine& m, int x1, int y1, int x2, int y2, int c) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += m.Pixel(x, y) == c;
  return n;
}

// The 8x8-font text s at scale 2 with its top-left at (x, y): every ink
// pixel in colour c, every other pixel of its cells in another colour.
bool BigTextAt(const Machine& m, int x, int y, const std::string& s, int c) {
  return testing_support::TextAt(m, x, y, s, c, 2);
}

// Hold box of place k, (100k - 14, 216)-(100k + 55, 237) with a 3-pixel light
// red border: yellow with "HOLD" in light red, or light green with "DRAW" in
// light blue, the word at (100k - 10, 220) at scale 2.
bool HoldBox(const Machine& m, int k, int fill) {
  const int x1 = 100 * k - 14, x2 = 100 * k + 55;
  for (int d = -1; d <= 1; ++d)
    if (m.Pixel(x1 + d, 226) != 12 || m.Pixel(x2 + d, 226) != 12 || m.Pixel(100 * k, 216 + d) != 12 ||
        m.Pixel(100 * k, 237 + d) != 12)
      return false;
  return m.Pixel(x1 + 2, 218) == fill && m.Pixel(x2 - 2, 235) == fill && m.Pixel(x1 - 2, 226) == 9 &&
         m.Pixel(x2 + 2, 226) == 9;
}
bool HoldShown(const Machine& m, int k) { return HoldBox(m, k, 14) && BigTextAt(m, 100 * k - 10, 220, "HOLD", 12); }
bool DrawShown(const Machine& m, int k) { return HoldBox(m, k, 10) && BigTextAt(m, 100 * k - 10, 220, "DRAW", 9); }

bool WinnerShown(const Machine& m) { return BigTextAt(m, 234, 117, "W I N N E R", 12); }

bool MoneyAt(const Machine& m, int x, int y, double amount) {
  const std::string text = casino::FormatMoney(amount);
  const size_t first = text.find_first_not_of(' ');
  return TextAt(m, x + 8 * static_cast<int>(first), y, text.substr(first), 15);
}
bool PanelBank(const Machine& m, double amount) { return MoneyAt(m, 452, P + 15, amount); }
bool ListBank(const Machine& m, int seat, double amount) { return MoneyAt(m, 132, P - 7 + 11 * seat, amount); }

std::string Number4(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%4d", n);
  return buf;
}
int RowY(int cls) { return 108 - 9 * cls; }
bool PayShown(const Machine& m, int cls, int coins, int pay, int colour) {
  return TextAt(m, 62 * coins + 200, RowY(cls), Number4(pay), colour);
}
bool NameShown(const Machine& m, int cls, int colour) {
  return TextAt(m, 100, RowY(cls), videopoker::kClassNames[cls], colour);
}

// standard.cfg with the given 13 video poker values.
std::vector<uint8_t> HouseRulesFile(const std::vector<int32_t>& values) {
  std::vector<int32_t> rec(88 + values.size(), 0);
  rec[1] = 88;
  rec[26] = 1;
  rec[27] = static_cast<int32_t>(values.size());
  for (size_t i = 0; i < values.size(); ++i) rec[88 + i] = values[i];
  std::vector<uint8_t> bytes;
  for (int32_t v : rec)
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  return bytes;
}
const std::vector<int32_t> kFullPay = {1, 2, 3, 4, 6, 9, 25, 50, 250, 4000, 5, 0, 1};

class VideoPokerGame : public ::testing::Test {
 protected:
  void Begin(const std::vector<testing_support::Player>& players, int sound = 1, int effects = 1,
             int gameId = 13) {
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster(players, gameId, sound, effects));
    ASSERT_TRUE(m.Start(videopoker::Run));
  }
  void Press(const std::string& keys) {
    m.Keys(keys);
    m.Run();
  }
  casino::ButtonState State(int i) const { return casino::buttonBar.state[i]; }
  Machine m;
};

TEST_F(VideoPokerGame, StartScreenShowsThePayTableAndTheCabinet) {
  Begin({{"ANN", 1000}, {"BOB", 500}});
  m.SavePng(testing_support::PicturePath("videopoker-start.png"));
  EXPECT_TRUE(TextAt(m, 100, 13, "Coins In:", 9));
  for (int c = 1; c <= 5; ++c) EXPECT_TRUE(TextAt(m, 62 * c + 192, 13, Number4(c), 9)) << c;
  const int onePay[10] = {0, 1, 2, 3, 4, 6, 9, 25, 50, 250};
  for (int cls = 1; cls <= 9; ++cls) {
    EXPECT_TRUE(NameShown(m, cls, 9)) << cls;
    for (int c = 1; c <= 5; ++c)
      EXPECT_TRUE(PayShown(m, cls, c, cls == 9 && c == 5 ? 4000 : c * onePay[cls], 12)) << cls << " " << c;
  }
  EXPECT_EQ(m.Pixel(85, 60), 15);    // the pay table's white box
  EXPECT_EQ(m.Pixel(300, 111), 6);   // the brown bar under it
  EXPECT_EQ(m.Pixel(300, 23), 6);    // the rule under the coin counts
  EXPECT_EQ(m.Pixel(300, 180), 9);   // the glass where the cards will be
  EXPECT_EQ(m.Pixel(50, 100), 10);   // the screen around the cabinet
  // QUIT, ONE COIN, MAXIMUM COINS, SKIP TURN; no last bet yet; DRAW not offered.
  EXPECT_EQ(State(1), casino::ButtonState::kEnabled);
  EXPECT_EQ(State(2), casino::ButtonState::kEnabled);
  EXPECT_EQ(State(3), casino::ButtonState::kEnabled);
  EXPECT_EQ(State(4), casino::ButtonState::kAbsent);
  EXPECT_EQ(State(5), casino::ButtonState::kEnabled);
  EXPECT_EQ(State(6), casino::ButtonState::kAbsent);
  EXPECT_TRUE(TextAt(m, 486 + 1 + (69 - 32) / 2, 260, "DRAW", 12));
  EXPECT_TRUE(TextAt(m, 84, P + 4, "ANN", 15));
  EXPECT_TRUE(ListBank(m, 2, 500));
  EXPECT_TRUE(m.PointerVisible());
  // drawhand.dat was read: the installation's table counts the deals per class.
  EXPECT_EQ(videopoker::poker.drawhandTable[2], 337920);
}

// Started by hand after another game (or in a fresh installation's directory
// with players put in), the machine still plays draw poker: its own house
// rules, its own pay table, and 13 written back.
TEST(VideoPokerStartedAlone, AForeignGameIdPlaysDrawPokerWithItsOwnPayTable) {
  const int onePay[10] = {0, 1, 2, 3, 4, 6, 9, 25, 50, 250};
  for (const int gameId : {0, 11, 12, 23, 31, 41, 43, 99, 255}) {
    SCOPED_TRACE(gameId);
    Machine m;
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, gameId));
    ASSERT_TRUE(m.Start(videopoker::Run));
    for (int cls = 1; cls <= 9; ++cls)
      for (int c = 1; c <= 5; ++c)
        EXPECT_TRUE(PayShown(m, cls, c, cls == 9 && c == 5 ? 4000 : c * onePay[cls], 12)) << cls << " " << c;
    EXPECT_EQ(videopoker::poker.maximumCoins, 5);
    m.Keys("Q");
    m.Run();
    ASSERT_TRUE(m.Ended());
    EXPECT_EQ(m.ExitCode(), 0);
    EXPECT_EQ(m.ReadFile("iddata.dat")[1], 13);
  }
}

// A roster name with zero bytes in it (cursor keys a faulty setup stored) is
// shown as its letters, and the roster is written back with the letters only.
TEST_F(VideoPokerGame, ANameWithControlBytesIsShownAndWrittenClean) {
  Begin({{std::string("Jo\0K\0M\x1bG", 8), 1000}});
  EXPECT_TRUE(TextAt(m, 84, P + 4, "JoKMG", 15));
  EXPECT_TRUE(TextAt(m, 84 + 5 * 8, P + 4, "   ", 15)) << "nothing after the name";
  Press("Q");
  ASSERT_TRUE(m.Ended());
  const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 4, file.begin() + 10), (std::vector<uint8_t>{5, 'J', 'o', 'K', 'M', 'G'}));
}

TEST_F(VideoPokerGame, ADealShowsItsFacesHoldBoxesAndTheDealtClass) {
  Begin({{"ANN", 1000}});
  const std::vector<C> dealt = {{11, 1}, {11, 2}, {3, 3}, {7, 4}, {9, 1}};
  ScriptDeal(m, dealt, {{11, 3}, {2, 2}, {13, 4}});
  m.ClearTimeline();
  Press("M");
  m.SavePng(testing_support::PicturePath("videopoker-dealt.png"));
  for (int i = 1; i <= 5; ++i) {
    EXPECT_TRUE(FaceAt(m, i, dealt[i - 1])) << "place " << i;
    EXPECT_TRUE(DrawShown(m, i)) << "place " << i;
    EXPECT_TRUE(TextAt(m, 100 * i + 18, 206, std::string(1, static_cast<char>('0' + i)), 15));
  }
  // A pair of jacks, already there: shown in green with its five-coin pay.
  EXPECT_TRUE(NameShown(m, 1, 2));
  EXPECT_TRUE(PayShown(m, 1, 5, 5, 2));
  EXPECT_TRUE(PayShown(m, 1, 4, 4, 12));
  bool beeped = false;
  for (const pc::test::Tone& t : m.Tones()) beeped = beeped || (t.hz == 1000 && t.ms == 25);
  EXPECT_TRUE(beeped);
  EXPECT_EQ(State(6), casino::ButtonState::kEnabled);  // only DRAW
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(State(i), casino::ButtonState::kAbsent);
  EXPECT_TRUE(PanelBank(m, 995));
  EXPECT_TRUE(TextAt(m, 408, P + 26, "Coins In:", 15));

  // Hold the jacks by key and by a click on the card, then draw three.
  m.Key('1');
  m.Click(220, 170);
  m.Run();
  EXPECT_TRUE(HoldShown(m, 1));
  EXPECT_TRUE(HoldShown(m, 2));
  EXPECT_TRUE(DrawShown(m, 3));
  m.ClearTimeline();
  Press("D");
  m.SavePng(testing_support::PicturePath("videopoker-paid.png"));
  EXPECT_TRUE(FaceAt(m, 1, dealt[0]));
  EXPECT_TRUE(FaceAt(m, 2, dealt[1]));
  EXPECT_TRUE(FaceAt(m, 3, {11, 3}));
  EXPECT_TRUE(FaceAt(m, 4, {2, 2}));
  EXPECT_TRUE(FaceAt(m, 5, {13, 4}));
  // Three jacks: the dealt pair's highlight is gone, three of a kind in green.
  EXPECT_TRUE(NameShown(m, 1, 9));
  EXPECT_TRUE(PayShown(m, 1, 5, 5, 12));
  EXPECT_TRUE(NameShown(m, 3, 2));
  EXPECT_TRUE(PayShown(m, 3, 5, 15, 2));
  EXPECT_TRUE(WinnerShown(m));
  // Paid 15 coins, counted up one by one.
  EXPECT_TRUE(PanelBank(m, 1010));
  EXPECT_TRUE(MoneyAt(m, 452, P + 37, 15));
  EXPECT_TRUE(ListBank(m, 1, 1010));
  int countTones = 0;
  for (const pc::test::Tone& t : m.Tones()) countTones += t.hz > 1000 && t.hz <= 1150;
  EXPECT_EQ(countTones, 15);
  // Each of the three places drawn shows the back for 200 ms before the new cards come.
  int pauses200 = 0;
  for (int d : m.Delays()) pauses200 += d == 200;
  EXPECT_EQ(pauses200, 3 + 3);  // three backs, three deals
  EXPECT_EQ(State(4), casino::ButtonState::kAlternate);
  EXPECT_EQ(State(1), casino::ButtonState::kEnabled);

  // The win stays on the glass until the next coin; then the cards turn back
  // and, once the play starts, the highlight goes.
  Press("N");
  EXPECT_TRUE(WinnerShown(m));
  Press("O");
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(BackAt(m, i)) << i;
  EXPECT_TRUE(WinnerShown(m));
  ScriptDeal(m, {{2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 1}});
  Press("P");
  EXPECT_FALSE(WinnerShown(m));
  EXPECT_EQ(CountColour(m, 234, 117, 234 + 176, 132, 9), 177 * 16);
  EXPECT_TRUE(NameShown(m, 3, 9));
  EXPECT_TRUE(PayShown(m, 3, 5, 15, 12));
}

// Every tone and pause of one winning play, in order: the coins, the deal
// with its clicks, the tone of a hand that already pays, the backs of the
// places drawn, the new cards, the count-up and the winner text.
TEST_F(VideoPokerGame, AWinningPlaySoundsAndPausesInOrder) {
  using pc::test::Event;
  for (int effects = 0; effects <= 1; ++effects) {
    SCOPED_TRACE(effects ? "effects on" : "effects off");
    Machine machine;
    machine.InstallData();
    machine.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, 13, 1, effects));
    ASSERT_TRUE(machine.Start(videopoker::Run));
    ScriptDeal(machine, {{11, 1}, {11, 2}, {3, 3}, {7, 4}, {9, 1}}, {{11, 3}, {2, 2}, {13, 4}});
    machine.ClearTimeline();
    machine.Keys("OOP");
    machine.Run();
    EXPECT_TRUE(machine.PointerVisible()) << "in the hold phase";
    machine.Keys("12D");
    machine.Run();
    EXPECT_TRUE(machine.PointerVisible()) << "after the play";
    // "T hz ms" for a tone, "d ms" for a pause that is not a tone's length.
    std::vector<std::string> got;
    const std::vector<Event>& t = machine.Timeline();
    for (size_t i = 0; i < t.size(); ++i) {
      if (t[i].kind == Event::kToneOn && i + 2 < t.size() && t[i + 1].kind == Event::kDelay &&
          t[i + 2].kind == Event::kToneOff) {
        got.push_back("T" + std::to_string(t[i].value) + " " + std::to_string(t[i + 1].value));
        i += 2;
      } else if (t[i].kind == Event::kDelay) {
        got.push_back("d" + std::to_string(t[i].value));
      } else {
        got.push_back("?" + std::to_string(t[i].kind));
      }
    }
    std::vector<std::string> want = {"T440 80", "T440 80"};
    auto deal = [&](int n) {
      for (int i = 0; i < n; ++i) {
        want.push_back("T100 10");
        want.push_back("d200");
      }
    };
    deal(5);
    want.push_back("T1000 25");  // the pair of jacks dealt
    for (int i = 0; i < 3; ++i) want.push_back("d200");
    deal(3);
    // Three jacks on two coins: 6 coins.
    if (effects) {
      for (int i = 1; i <= 6; ++i) {
        want.push_back("T" + std::to_string(1000 + 10 * i) + " 10");
        want.push_back("d20");
        want.push_back("d10");
      }
      for (int i = 0; i < 7; ++i) want.push_back("d100");
    } else {
      want.push_back("T1000 10");
      want.push_back("d100");
    }
    EXPECT_EQ(got, want);
    EXPECT_TRUE(WinnerShown(machine));
    EXPECT_TRUE(PanelBank(machine, 1000 - 2 + 6));
  }
}

// The count-up of a big win ends at a key or a click with the same money:
// four jacks on five coins, 125 coins counted 30 ms apart.
TEST(VideoPokerCountUp, AKeyOrClickEndsItWithTheSameMoney) {
  for (int key : {-1, 32, 0}) {
    SCOPED_TRACE(key);
    Machine m;
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, 13));
    ASSERT_TRUE(m.Start(videopoker::Run));
    ScriptDeal(m, {{11, 1}, {11, 2}, {11, 3}, {11, 4}, {9, 1}});
    m.Keys("MMMMM");
    m.Run();
    m.ClearTimeline();
    const uint64_t at = m.NowMs() + 1500;
    if (key > 0) m.KeyAtMs(at, key);
    if (key == 0) m.ClickAtMs(at, 320, 150);
    m.Keys("12345D");
    m.Run();
    int ticks = 0;
    for (const pc::test::Tone& t : m.Tones()) ticks += t.hz >= 1010 && t.ms == 10;
    if (key < 0) {
      EXPECT_EQ(ticks, 125);
    } else {
      EXPECT_LT(ticks, 100);
    }
    EXPECT_TRUE(PanelBank(m, 1000 - 5 + 125));
    EXPECT_DOUBLE_EQ(RosterBank(m.ReadFile("iddata.dat"), 1), 1120);
  }
}

struct Final {
  const char* what;
  std::vector<C> hand;
  int coins;
  int pay;
};

TEST_F(VideoPokerGame, HandsHeldAsDealtPayByTheTable) {
  const Final cases[] = {
      {"the wheel", {{14, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}}, 5, 20},
      {"a straight flush", {{9, 4}, {10, 4}, {11, 4}, {12, 4}, {13, 4}}, 2, 100},
      {"a royal flush on five coins", {{10, 2}, {11, 2}, {12, 2}, {13, 2}, {14, 2}}, 5, 4000},
      {"a royal flush on four coins", {{14, 3}, {13, 3}, {12, 3}, {11, 3}, {10, 3}}, 4, 1000},
      {"a pair of tens", {{10, 1}, {10, 2}, {3, 3}, {7, 4}, {9, 1}}, 5, 0},
      {"a pair of queens", {{12, 1}, {3, 2}, {12, 3}, {7, 4}, {9, 1}}, 1, 1},
      {"a full house", {{9, 1}, {9, 2}, {9, 3}, {13, 4}, {13, 1}}, 3, 27},
  };
  for (const Final& f : cases) {
    SCOPED_TRACE(f.what);
    Machine machine;
    machine.InstallData();
    machine.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, 13, 1, /*effects=*/0));
    ASSERT_TRUE(machine.Start(videopoker::Run));
    ScriptDeal(machine, f.hand);
    machine.Keys(std::string(static_cast<size_t>(f.coins), 'O'));
    if (f.coins < 5) machine.Key('P');
    machine.Keys("12345D");
    machine.Run();
    EXPECT_EQ(casino::buttonBar.state[4], casino::ButtonState::kAlternate);
    EXPECT_TRUE(PanelBank(machine, 1000 - f.coins + f.pay));
    EXPECT_EQ(WinnerShown(machine), f.pay > 0);
    machine.Keys("Q");
    machine.Run();
    ASSERT_TRUE(machine.Ended());
    const std::vector<uint8_t> file = machine.ReadFile("iddata.dat");
    EXPECT_EQ(RosterBank(file, 1), 1000 - f.coins + f.pay);
    EXPECT_EQ(RosterBet(file, 1), f.coins);
  }
}

TEST_F(VideoPokerGame, FiveSingleCoinsDealAtOnce) {
  Begin({{"ANN", 1000}});
  const std::vector<C> dealt = {{2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 1}};
  ScriptDeal(m, dealt);
  Press("OOOO");
  EXPECT_TRUE(BackAt(m, 1));
  Press("O");
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(FaceAt(m, i, dealt[i - 1])) << i;
  EXPECT_EQ(State(6), casino::ButtonState::kEnabled);
}

TEST_F(VideoPokerGame, HoldingAllFiveDrawsNothing) {
  Begin({{"ANN", 1000}});
  const std::vector<C> dealt = {{2, 1}, {2, 2}, {6, 3}, {6, 4}, {10, 1}};
  ScriptDeal(m, dealt);
  Press("M12345");
  m.ClearTimeline();
  Press("D");
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(FaceAt(m, i, dealt[i - 1])) << i;
  for (const pc::test::Tone& t : m.Tones()) EXPECT_NE(t.hz, 100) << "a card was dealt";
  for (int d : m.Delays()) EXPECT_NE(d, 200) << "a card was drawn";
  EXPECT_TRUE(PanelBank(m, 1000 - 5 + 10));  // two pair
}

TEST_F(VideoPokerGame, ACardMarkedDrawShowsItsBackUntilHeldAgain) {
  Begin({{"ANN", 1000}});
  const std::vector<C> dealt = {{2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 1}};
  ScriptDeal(m, dealt);
  Press("M");
  Press("33");  // HOLD, then DRAW again: the back shows
  EXPECT_TRUE(DrawShown(m, 3));
  EXPECT_TRUE(BackAt(m, 3));
  Press("3");
  EXPECT_TRUE(HoldShown(m, 3));
  EXPECT_TRUE(FaceAt(m, 3, dealt[2]));
  Press("9X");  // other keys do nothing
  EXPECT_TRUE(HoldShown(m, 3));
  EXPECT_EQ(State(6), casino::ButtonState::kEnabled);
}

// F10's scan code is the letter D: it must not draw.
TEST_F(VideoPokerGame, AFunctionKeyDoesNotDraw) {
  Begin({{"ANN", 1000}});
  ScriptDeal(m, {{2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 1}});
  Press("M");
  m.ExtKey(pc::kF10);
  m.Run();
  EXPECT_EQ(State(6), casino::ButtonState::kEnabled);
  EXPECT_TRUE(DrawShown(m, 1));
  Press("1");
  EXPECT_TRUE(HoldShown(m, 1));
}

TEST_F(VideoPokerGame, WithCardsDealtHeldDrawAtOnceKeepsTheHand) {
  std::vector<int32_t> values = kFullPay;
  values[11] = 1;  // value 12: a deal starts marked HOLD
  values[12] = 0;  // value 13: faces stay shown
  Machine held;
  held.InstallData();
  held.WriteFile("standard.cfg", HouseRulesFile(values));
  held.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, 13));
  ASSERT_TRUE(held.Start(videopoker::Run));
  const std::vector<C> dealt = {{12, 1}, {12, 2}, {6, 3}, {8, 4}, {10, 1}};
  ScriptDeal(held, dealt);
  held.Keys("M");
  held.Run();
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(HoldShown(held, i)) << i;
  held.Keys("4");
  held.Run();
  EXPECT_TRUE(DrawShown(held, 4));
  EXPECT_TRUE(FaceAt(held, 4, dealt[3]));  // no back with value 13 = 0
  held.Keys("4D");
  held.Run();
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(FaceAt(held, i, dealt[i - 1])) << i;
  EXPECT_TRUE(PanelBank(held, 1000));  // queens: five coins back
}

// Values the machine cannot play (no file, a missing maximum, a maximum
// outside 1..5, negative pays, a pay whose count-up would run for many
// minutes) take the machine's own, and stderr names each.
TEST_F(VideoPokerGame, HouseRulesItCannotPlayTakeTheMachinesOwn) {
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    const char* reported;
  };
  std::vector<int32_t> bad = {1, -2, 3, 4, 6, 9, 25, 50, 250, 30000, 9, 0, 1};
  const Case cases[] = {
      {"empty file", {}, "holds 0 of its 13 values"},
      {"maximum 9, negative and huge pays", HouseRulesFile(bad), "value 11 (maximum coins) is 9"},
      {"maximum 0", HouseRulesFile({1, 2, 3, 4, 6, 9, 25, 50, 250, 4000, 0, 0, 1}), "value 11 (maximum coins) is 0"},
  };
  for (const Case& c : cases) {
    Machine bare;
    bare.InstallData();
    bare.WriteFile("standard.cfg", c.file);
    bare.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, 13));
    testing::internal::CaptureStderr();
    ASSERT_TRUE(bare.Start(videopoker::Run)) << c.what;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.reported), std::string::npos) << c.what << ": " << err;
    EXPECT_TRUE(PayShown(bare, 9, 5, 4000, 12)) << c.what;
    EXPECT_TRUE(PayShown(bare, 2, 1, 2, 12)) << c.what;
    // MAXIMUM COINS puts in five, and a Royal Flush on five pays 4000.
    ScriptDeal(bare, {{10, 2}, {11, 2}, {12, 2}, {13, 2}, {14, 2}});
    bare.Keys("M12345D");
    bare.Run();
    EXPECT_TRUE(PanelBank(bare, 1000 - 5 + 4000)) << c.what;
  }
}

TEST_F(VideoPokerGame, TwoPlayersTakeTurnsAndQuitWritesTheRoster) {
  Begin({{"ANN", 1000}, {"BOB", 500}});
  ScriptDeal(m, {{10, 2}, {11, 2}, {12, 2}, {13, 2}, {14, 2}});
  Press("OOP12345D");  // ANN: a royal on two coins, 500
  Press("N");
  EXPECT_TRUE(TextAt(m, 556 - 24, P + 4, "BOB", 15));
  ScriptDeal(m, {{2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 1}});
  Press("OP12345D");   // BOB: nothing on one coin
  Press("N");
  EXPECT_TRUE(ListBank(m, 1, 1498));
  EXPECT_TRUE(ListBank(m, 2, 499));
  Press("Q");
  ASSERT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
  const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 1), 1498);
  EXPECT_EQ(RosterBet(file, 1), 2);
  EXPECT_EQ(RosterBank(file, 2), 499);
  EXPECT_EQ(RosterBet(file, 2), 1);
  EXPECT_EQ(file[1], 13);
}

// The player closes the window while the program waits: the close handler
// runs on the program's thread and the program ends with code 0.
void CloseWindow(Machine& m) {
  m.CloseWindow();
  m.Run();
  ASSERT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
}

// Once the cards are seen the play counts: a close in the hold phase draws
// with the holds as they are and pays, as pressing DRAW would.
TEST_F(VideoPokerGame, ClosingTheWindowInTheHoldPhaseDrawsAndPays) {
  Begin({{"ANN", 1000}, {"BOB", 500}});
  ScriptDeal(m, {{2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 1}});
  Press("OOOP12345D");  // ANN plays three coins and loses them
  Press("N");
  // BOB: five coins in, cards dealt, the first held, the window closed. The
  // four drawn cards make three twos: 3 per coin.
  ScriptDeal(m, {{2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 1}}, {{2, 2}, {2, 3}, {9, 4}, {11, 1}});
  Press("M1");
  ASSERT_EQ(State(6), casino::ButtonState::kEnabled);  // dealt, in the hold phase
  m.ClearTimeline();
  CloseWindow(m);
  const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 1), 997);
  EXPECT_EQ(RosterBet(file, 1), 3);
  EXPECT_EQ(RosterBank(file, 2), 510);
  EXPECT_EQ(RosterBet(file, 2), 5);
  // The play finished at once: no pause or tone after the close.
  EXPECT_TRUE(m.Timeline().empty());
}

// A session that closes the window after every deal gains nothing over one
// that draws: each deal below is played twice, once with DRAW pressed and once
// with the window closed at the same moment, and leaves the same roster.
TEST(VideoPokerClose, ClosingAfterTheDealLeavesWhatDrawingLeaves) {
  struct Deal {
    std::vector<C> dealt, drawn;
    std::string keys;  // coins and holds before the draw
  };
  const Deal deals[] = {
      {{{2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 1}}, {{3, 1}, {5, 2}, {7, 3}, {9, 4}, {12, 2}}, "OP"},
      {{{12, 1}, {12, 2}, {6, 3}, {8, 4}, {10, 1}}, {{3, 1}, {5, 2}, {7, 3}}, "MP12"},
      {{{14, 1}, {13, 1}, {12, 1}, {11, 1}, {10, 1}}, {}, "OOP12345"},
      {{{9, 1}, {9, 2}, {9, 3}, {2, 4}, {3, 1}}, {{9, 4}, {5, 2}}, "M123"},
  };
  for (const Deal& d : deals) {
    std::vector<uint8_t> rosters[2];
    for (int close = 0; close < 2; ++close) {
      Machine m;
      m.InstallData();
      m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, 13));
      ASSERT_TRUE(m.Start(videopoker::Run));
      ScriptDeal(m, d.dealt, d.drawn);
      m.Keys(d.keys);
      m.Run();
      if (close) {
        CloseWindow(m);
      } else {
        m.Keys("DQ");
        m.Run();
        ASSERT_TRUE(m.Ended());
      }
      rosters[close] = m.ReadFile("iddata.dat");
    }
    EXPECT_EQ(RosterBank(rosters[1], 1), RosterBank(rosters[0], 1)) << d.keys;
    EXPECT_EQ(RosterBet(rosters[1], 1), RosterBet(rosters[0], 1)) << d.keys;
  }
}

// Without house rules MAXIMUM COINS starts a play with the bet cleared; closed
// after the deal, that play too runs to its end as DRAW would leave it.
TEST_F(VideoPokerGame, ClosingAPlayWithoutHouseRulesFinishesIt) {
  std::vector<uint8_t> rosters[2];
  for (int close = 0; close < 2; ++close) {
    Machine m;
    m.InstallData();
    m.WriteFile("standard.cfg", {});
    m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, 13));
    ASSERT_TRUE(m.Start(videopoker::Run));
    ScriptDeal(m, {{2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 1}});
    m.Keys("OPDN");  // one coin played and lost: a last bet of 1
    m.Run();
    ScriptDeal(m, {{2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 1}});
    m.Keys("M");
    m.Run();
    ASSERT_EQ(casino::buttonBar.state[6], casino::ButtonState::kEnabled);  // dealt, in the hold phase
    if (close) {
      CloseWindow(m);
    } else {
      m.Keys("DQ");
      m.Run();
      ASSERT_TRUE(m.Ended());
    }
    rosters[close] = m.ReadFile("iddata.dat");
  }
  EXPECT_EQ(RosterBank(rosters[1], 1), RosterBank(rosters[0], 1));
  EXPECT_EQ(RosterBet(rosters[1], 1), RosterBet(rosters[0], 1));
}

// Coins in but no card dealt yet: nothing is committed, the coins go back.
TEST_F(VideoPokerGame, ClosingBeforeTheDealGivesTheCoinsBack) {
  Begin({{"ANN", 1000}});
  Press("OO");
  CloseWindow(m);
  const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 1), 1000);
}

TEST_F(VideoPokerGame, ClosingTheWindowAfterAWinKeepsIt) {
  Begin({{"ANN", 1000}});
  ScriptDeal(m, {{12, 1}, {12, 2}, {6, 3}, {8, 4}, {10, 1}});
  Press("OP12345D");
  CloseWindow(m);
  const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 1), 1000);
  EXPECT_EQ(RosterBet(file, 1), 1);
}

// A session by clicks alone: coins, PLAY, holds on the cards, DRAW, NEXT
// PLAYER, SKIP TURN and QUIT, with the money the same keys give.
TEST_F(VideoPokerGame, ASessionByClicksAlone) {
  Begin({{"ANN", 1000}, {"BOB", 500}});
  auto button = [&](int i) {
    m.Click(86 + 80 * (i - 1) + 35, 260);
    m.Run();
  };
  auto card = [&](int k) {
    m.Click(100 * k + 20, 226);
    m.Run();
  };
  ScriptDeal(m, {{10, 2}, {11, 2}, {12, 2}, {13, 2}, {14, 2}});
  button(2);
  button(2);
  button(4);  // two coins, PLAY
  for (int k = 1; k <= 5; ++k) card(k);
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(HoldShown(m, k)) << k;
  button(6);  // DRAW: a royal on two coins, 500
  EXPECT_TRUE(PanelBank(m, 1498));
  EXPECT_EQ(State(4), casino::ButtonState::kAlternate);
  button(4);  // NEXT PLAYER
  EXPECT_TRUE(TextAt(m, 556 - 24, P + 4, "BOB", 15));
  ScriptDeal(m, {{2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 1}});
  button(2);
  button(4);
  card(3);
  card(3);  // a second click lets the card go again
  EXPECT_TRUE(DrawShown(m, 3));
  for (int k = 1; k <= 5; ++k) card(k);
  button(6);  // all held: nothing on one coin
  button(4);
  EXPECT_TRUE(TextAt(m, 556 - 24, P + 4, "ANN", 15));
  button(5);  // ANN skips her turn
  EXPECT_TRUE(TextAt(m, 556 - 24, P + 4, "BOB", 15));
  button(1);  // QUIT
  ASSERT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
  const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 1), 1498);
  EXPECT_EQ(RosterBank(file, 2), 499);
}

}  // namespace

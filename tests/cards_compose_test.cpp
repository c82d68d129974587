// Composing number cards and aces from the installed glyphs and pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "common/cards.h"
#include "common/program.h"
#include "platform/backends/test/test_machine.h"

using casino::cardPictures;
using casino::CardPixel;
using casino::GlyphTable;
using pc::test::Machine;

namespace {

struct Place {
  int x, y, dir;
};

// Every pip of every number card, as the layout table gives them.
std::vector<Place> Pips(int rank) {
  const Place l8{13, 8, 1}, r8{39, 8, 1}, l50{13, 50, -1}, r50{39, 50, -1};
  const Place l29{13, 29, 1}, r29{39, 29, 1}, l22{13, 22, 1}, r22{39, 22, 1};
  const Place l36{13, 36, -1}, r36{39, 36, -1};
  switch (rank) {
    case 2: return {{26, 8, 1}, {26, 50, -1}};
    case 3: return {{26, 8, 1}, {26, 29, 1}, {26, 50, -1}};
    case 4: return {l8, r8, l50, r50};
    case 5: return {l8, r8, l50, r50, {26, 29, 1}};
    case 6: return {l8, r8, l29, r29, l50, r50};
    case 7: return {l8, r8, l29, r29, l50, r50, {26, 18, 1}};
    case 8: return {l8, r8, l29, r29, l50, r50, {26, 18, 1}, {26, 40, -1}};
    case 9: return {l8, r8, l22, r22, l36, r36, l50, r50, {26, 29, 1}};
    case 10: return {l8, r8, l22, r22, l36, r36, l50, r50, {26, 18, 1}, {26, 40, -1}};
    default: return {};
  }
}

class Compose : public testing::Test {
 protected:
  void SetUp() override {
    m.InstallData();
    casino::BeginProgram(casino::ProgramId::kCardshoe);
    casino::LoadGlyphTable();
    casino::LoadCardImages();
  }
  // True when glyph pixel (j, k) (0-based) of the glyph at index is ink.
  static bool Ink(int index, int w, int j, int k) {
    return !(GlyphTable[index + k * ((w - 1) / 8 + 1) + j / 8] & (0x80 >> (j % 8)));
  }
  // The glyph is visible at (x, y): its ink pixels in colour ink, the others white.
  static void ExpectGlyphAt(const uint8_t* card, int index, int w, int h, int x, int y, int dir, int ink) {
    for (int k = 0; k < h; ++k)
      for (int j = 0; j < w; ++j) {
        const int gk = dir > 0 ? k : h - 1 - k;
        ASSERT_EQ(CardPixel(card, x + j, y + k), Ink(index, w, j, gk) ? ink : 15)
            << "glyph " << index << " at (" << x << "," << y << ") pixel " << j << "," << k;
      }
  }
  Machine m;
  casino::CardImage card;
};

TEST_F(Compose, ComposedCardsEqualPipsBlittedOneByOne) {
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 10; ++rank) {
      casino::ComposeCardFace(card, rank, suit);
      casino::CardImage direct;
      std::memcpy(direct, cardPictures.blank, sizeof direct);
      const int planes = casino::InkPlanes(casino::SuitInk(suit));
      for (const Place& p : Pips(rank))
        casino::BlitGlyph(direct, 11, 12, p.x, p.y, p.dir, casino::kPipGlyph + (suit - 1) * 24, planes);
      casino::BlitGlyph(direct, 8, 7, 2, 6, 1, casino::kTopRankGlyph + (rank - 1) * 7, planes);
      casino::BlitGlyph(direct, 8, 7, 53, 57, 1, casino::kBottomRankGlyph + (rank - 1) * 7, planes);
      casino::BlitGlyph(direct, 9, 8, 2, 16, 1, casino::kCornerSuitGlyph + (suit - 1) * 16, planes);
      casino::BlitGlyph(direct, 9, 8, 52, 47, -1, casino::kCornerSuitGlyph + (suit - 1) * 16, planes);
      for (int y = 1; y <= 68; ++y)
        for (int x = 1; x <= 61; ++x)
          ASSERT_EQ(CardPixel(card, x, y), CardPixel(direct, x, y))
              << "rank " << rank << " suit " << suit << " at " << x << "," << y;
    }
}

TEST_F(Compose, TenShowsItsTenPipsAtTheirPlaces) {
  casino::ComposeCardFace(card, 10, 3);
  const int pip = casino::kPipGlyph + 2 * 24;
  for (const Place& p : Pips(10)) ExpectGlyphAt(card, pip, 11, 12, p.x, p.y, p.dir, 13);
  // Nothing else is inked between the corner signs.
  int inked = 0, pipInk = 0;
  for (int y = 1; y <= 68; ++y)
    for (int x = 12; x <= 51; ++x) inked += CardPixel(card, x, y) != 15;
  for (int k = 0; k < 12; ++k)
    for (int j = 0; j < 11; ++j) pipInk += Ink(pip, 11, j, k);
  EXPECT_EQ(inked, 10 * pipInk);
}

TEST_F(Compose, AceOfSpadesShowsItsPictureOtherAcesTheBigPip) {
  for (int suit = 1; suit <= 3; ++suit) {
    casino::ComposeCardFace(card, 14, suit);
    ExpectGlyphAt(card, 1 + (suit - 1) * 108, 27, 27, 19, 22, 1, casino::SuitInk(suit));
  }
  casino::ComposeCardFace(card, 14, 4);
  std::set<int> colours;
  for (int k = 0; k < 27; ++k)
    for (int j = 0; j < 27; ++j) {
      // The picture's own colour: its four plane bits.
      const uint8_t* row = cardPictures.aceOfSpades + 4 + k * 16;
      int c = 0;
      for (int p = 0; p < 4; ++p)
        if (row[p * 4 + j / 8] & (0x80 >> (j % 8))) c |= 8 >> p;
      ASSERT_EQ(CardPixel(card, 19 + j, 22 + k), c) << j << "," << k;
      colours.insert(c);
    }
  EXPECT_EQ(colours.size(), 4u);  // four colours, white among them
  EXPECT_TRUE(colours.count(15));
  // Rank 1 (as baccarat keeps it) composes the same ace.
  casino::CardImage one;
  casino::ComposeCardFace(one, 1, 4);
  EXPECT_EQ(0, std::memcmp(one, card, sizeof card));
}

TEST_F(Compose, BlackSuitsInkInElevenRedSuitsInThirteen) {
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank : {2, 7, 10, 14}) {
      if (rank == 14 && suit == 4) continue;  // the four-colour picture
      casino::ComposeCardFace(card, rank, suit);
      std::set<int> colours;
      for (int y = 1; y <= 68; ++y)
        for (int x = 1; x <= 61; ++x) colours.insert(CardPixel(card, x, y));
      EXPECT_EQ(colours, (std::set<int>{15, suit == 1 || suit == 4 ? 11 : 13})) << rank << "/" << suit;
    }
}

TEST_F(Compose, CornerSignsOfTheRankAndSuit) {
  casino::ComposeCardFace(card, 7, 2);
  ExpectGlyphAt(card, casino::kTopRankGlyph + 6 * 7, 8, 7, 2, 6, 1, 13);
  ExpectGlyphAt(card, casino::kBottomRankGlyph + 6 * 7, 8, 7, 53, 57, 1, 13);
  ExpectGlyphAt(card, casino::kCornerSuitGlyph + 16, 9, 8, 2, 16, 1, 13);
  ExpectGlyphAt(card, casino::kCornerSuitGlyph + 16, 9, 8, 52, 47, -1, 13);
  casino::ComposeCardFace(card, 14, 1);  // an ace takes the first rank sign
  ExpectGlyphAt(card, casino::kTopRankGlyph, 8, 7, 2, 6, 1, 11);
}

TEST(BlitGlyph, ClearsOnlyTheSelectedPlanesUnderInk) {
  Machine m;
  casino::BeginProgram(casino::ProgramId::kCardshoe);
  casino::CardImage card;
  std::memset(card, 0xFF, sizeof card);  // white all over
  // A 3 x 2 glyph: ink at (1,1), (3,1) and (2,2).
  GlyphTable[10] = 0b01011111;
  GlyphTable[11] = 0b10111111;
  casino::BlitGlyph(card, 3, 2, 60, 67, 1, 10, casino::InkPlanes(13));
  EXPECT_EQ(CardPixel(card, 60, 67), 13);
  EXPECT_EQ(CardPixel(card, 61, 67), 15);
  EXPECT_EQ(CardPixel(card, 61, 68), 13);
  EXPECT_EQ(CardPixel(card, 60, 68), 15);
  // Upside down, with every plane selected; the pixel past the right edge is dropped.
  std::memset(card, 0xFF, sizeof card);
  casino::BlitGlyph(card, 3, 2, 60, 1, -1, 10, casino::InkPlanes(0));
  EXPECT_EQ(CardPixel(card, 61, 1), 0);
  EXPECT_EQ(CardPixel(card, 60, 2), 0);
  EXPECT_EQ(CardPixel(card, 60, 1), 15);
  // The record's spare bytes after the rows are never touched.
  EXPECT_EQ(card[2180], 0xFF);
  EXPECT_EQ(card[2181], 0xFF);
}

TEST(BlitGlyph, BytesPastTheTableAreBackground) {
  Machine m;
  casino::BeginProgram(casino::ProgramId::kCardshoe);  // table all zeros: all ink
  casino::CardImage card;
  std::memset(card, 0xFF, sizeof card);
  casino::BlitGlyph(card, 27, 27, 1, 1, 1, 775, casino::InkPlanes(11));
  // Bytes 775..780 (the first six of the glyph, rows 1 and 2 in part) are
  // read; nothing past 780 is.
  EXPECT_EQ(CardPixel(card, 1, 1), 11);
  EXPECT_EQ(CardPixel(card, 16, 2), 11);
  EXPECT_EQ(CardPixel(card, 17, 2), 15);
  EXPECT_EQ(CardPixel(card, 1, 3), 15);
}

}  // namespace

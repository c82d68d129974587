// The installed card art: every face and the back shown on the screen of a
// card program. Writes two contact sheets (cards_sheet_1.png, _2.png in the
// test's own picture directory) for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "common/cards.h"
#include "common/program.h"
#include "common/screen_kit.h"
#include "platform/backends/test/test_machine.h"
#include "platform/gfx.h"
#include "tests/support.h"

using casino::cardPictures;
using pc::test::Machine;

namespace {

constexpr int kPitchX = 64, kPitchY = 72, kLeft = 2, kTop = 3;

// Lays out cards 1..count of a sheet: rows of ten on green felt.
void Place(int i, int* x, int* y) {
  *x = kLeft + (i % 10) * kPitchX;
  *y = kTop + (i / 10) * kPitchY;
}

void Felt() {
  gfx::SetFillStyle(gfx::kSolidFill, 2);
  gfx::Bar(0, 0, gfx::kMaxX, gfx::kMaxY);
}

// Suits a and b, ace to king each, then (sheet 2) the back.
int Sheet(int a, int b, bool back) {
  casino::BeginProgram(casino::ProgramId::kCardshoe);
  casino::StartGraphics();
  casino::ResetPointer();
  casino::LoadGlyphTable();
  casino::LoadCardImages();
  Felt();
  int i = 0, x, y;
  for (int suit : {a, b})
    for (int rank = 1; rank <= 13; ++rank, ++i) {
      Place(i, &x, &y);
      casino::ShowCardFace(x, y, rank == 1 ? 14 : rank, suit);
      casino::DrawCardBorder(x, y);
    }
  if (back) {
    Place(i, &x, &y);
    casino::PutCard(x, y, cardPictures.back);
    casino::DrawCardBorder(x, y);
  }
  return 0;
}

void SaveSheet(Machine& m, const char* name) {
  const std::string path = testing_support::PicturePath(name);
  ASSERT_TRUE(m.SavePng(path));
  std::printf("contact sheet: %s\n", path.c_str());
}

TEST(CardArt, ContactSheetsShowEveryCardOnFelt) {
  for (int sheet = 1; sheet <= 2; ++sheet) {
    Machine m;
    m.InstallData();
    m.Start([sheet] { return sheet == 1 ? Sheet(1, 2, false) : Sheet(3, 4, true); });
    ASSERT_TRUE(m.Ended());
    SaveSheet(m, sheet == 1 ? "cards_sheet_1.png" : "cards_sheet_2.png");
    // Every card is white-faced at its centre column edge and carries its suit's ink.
    for (int i = 0; i < 26; ++i) {
      int x, y;
      Place(i, &x, &y);
      const int suit = sheet == 1 ? (i < 13 ? 1 : 2) : (i < 13 ? 3 : 4);
      const int ink = casino::SuitInk(suit);
      std::set<int> corner;
      for (int py = y + 5; py < y + 24; ++py)
        for (int px = x + 1; px < x + 11; ++px) corner.insert(m.Pixel(px, py));
      EXPECT_EQ(corner, (std::set<int>{15, ink})) << "sheet " << sheet << " card " << i;
      EXPECT_EQ(m.Pixel(x + 30, y + 1), 15);
    }
  }
}

TEST(CardArt, FacePicturesAreFullCardsOfManyColours) {
  Machine m;
  m.InstallData();
  casino::BeginProgram(casino::ProgramId::kCardshoe);
  casino::LoadCardImages();
  for (int rank = 11; rank <= 13; ++rank)
    for (int suit = 1; suit <= 4; ++suit) {
      const uint8_t* p = cardPictures.face[rank][suit];
      EXPECT_EQ(p[0] | p[1] << 8, 60);
      EXPECT_EQ(p[2] | p[3] << 8, 67);
      std::set<int> colours;
      for (int y = 1; y <= 68; ++y)
        for (int x = 1; x <= 61; ++x) colours.insert(casino::CardPixel(p, x, y));
      EXPECT_GE(colours.size(), 5u) << rank << "/" << suit;
    }
  // No two face pictures alike.
  for (int a = 0; a < 12; ++a)
    for (int b = a + 1; b < 12; ++b)
      EXPECT_NE(0, std::memcmp(cardPictures.face[11 + a / 4][1 + a % 4],
                               cardPictures.face[11 + b / 4][1 + b % 4], casino::kCardImageBytes));
  // The blank face is white all over; the back is not.
  for (int y = 1; y <= 68; ++y)
    for (int x = 1; x <= 61; ++x) ASSERT_EQ(casino::CardPixel(cardPictures.blank, x, y), 15);
  std::set<int> back;
  for (int y = 1; y <= 68; ++y)
    for (int x = 1; x <= 61; ++x) back.insert(casino::CardPixel(cardPictures.back, x, y));
  EXPECT_GE(back.size(), 3u);
}

}  // namespace

// The launcher's title screen: the picture, the parlor's name, the lines
// and the version, and going on from it.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "lobby/lobby.h"
#include "platform/gfx.h"
#include "tests/lobby_support.h"
#include "tests/support.h"

namespace {

using namespace lobby_testing;
using testing_support::TextAt;

struct Box {
  int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
  bool Empty() const { return x2 < 0; }
};
// The bounding box of the pixels of colour c inside the band of rows.
Box InkBox(const Machine& m, int c, int yFrom, int yTo) {
  Box b;
  for (int y = yFrom; y <= yTo; ++y)
    for (int x = 0; x < gfx::kWidth; ++x)
      if (m.Pixel(x, y) == c) {
        b.x1 = std::min(b.x1, x);
        b.x2 = std::max(b.x2, x);
        b.y1 = std::min(b.y1, y);
        b.y2 = std::max(b.y2, y);
      }
  return b;
}

TEST(TitleScreen, PictureNameLinesAndVersion) {
  Machine m;
  m.InstallData();
  ASSERT_TRUE(m.Start(lobby::Run));
  EXPECT_EQ(gfx::TheScreen().bkColor, 1);

  // The picture from royale.grf, pixel for pixel, at (289, 38).
  const std::vector<uint8_t> pic = m.ReadFile("royale.grf");
  ASSERT_GE(pic.size(), 4u);
  ASSERT_LE(pic.size(), static_cast<size_t>(lobby::kTitlePictureSize));
  const int w = (pic[0] | pic[1] << 8) + 1, h = (pic[2] | pic[3] << 8) + 1;
  const int plane = (w - 1) / 8 + 1;
  ASSERT_GE(pic.size(), 4u + static_cast<size_t>(h) * 4 * plane);
  int mismatches = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (m.Pixel(289 + x, 38 + y) != testing_support::ImageColour(pic.data(), x, y)) ++mismatches;
  EXPECT_EQ(mismatches, 0);
  // The picture stays clear of the name below it.
  EXPECT_LE(38 + h, 100);

  // "ROYALE" in white from y = 100, "ACE HIGH PARLOR" in light green from
  // y = 150, both centred on x = 319.
  const Box royale = InkBox(m, 15, 98, 149);
  const Box parlor = InkBox(m, 10, 148, 299);
  ASSERT_FALSE(royale.Empty());
  ASSERT_FALSE(parlor.Empty());
  EXPECT_NEAR(royale.y1, 100, 2);
  EXPECT_NEAR(parlor.y1, 150, 2);
  EXPECT_NEAR((royale.x1 + royale.x2) / 2.0, 319, 3);
  EXPECT_NEAR((parlor.x1 + parlor.x2) / 2.0, 319, 3);
  EXPECT_GT(royale.x2 - royale.x1, 100);  // large letters, not the 8x8 font

  // The double lines, light red, from x = 50 to 590.
  for (int y : {302, 304, 333, 335}) {
    EXPECT_TRUE(AllColour(m, 50, y, 590, y, 12)) << y;
    EXPECT_NE(m.Pixel(49, y), 12) << y;
    EXPECT_NE(m.Pixel(591, y), 12) << y;
  }
  EXPECT_NE(m.Pixel(100, 303), 12);
  EXPECT_NE(m.Pixel(100, 334), 12);

  // Two centred lines between them, and the version below.
  for (int y : {310, 320}) EXPECT_FALSE(InkBox(m, 12, y, y + 7).Empty()) << y;
  const Box line1 = InkBox(m, 12, 310, 317);
  EXPECT_NEAR((line1.x1 + line1.x2) / 2.0, 319, 4);
  EXPECT_TRUE(TextAt(m, Centred(319, "Version 1.01"), 340, "Version 1.01", 12));

  // Not yet in the setup; the pointer is not shown.
  EXPECT_FALSE(m.PointerVisible());
  EXPECT_FALSE(TextAt(m, Centred(319, "Casino Setup"), 25, "Casino Setup", 12));
}

// The parlor's name must be whole on the screen: its ink ends inside the
// left and right edges.
TEST(TitleScreen, NameFitsOnTheScreen) {
  Machine m;
  m.InstallData();
  ASSERT_TRUE(m.Start(lobby::Run));
  for (auto [colour, y] : {std::pair{15, 98}, std::pair{10, 148}}) {
    const Box b = InkBox(m, colour, y, y + 50);
    ASSERT_FALSE(b.Empty());
    EXPECT_GT(b.x1, 0) << colour;
    EXPECT_LT(b.x2, gfx::kMaxX) << colour;
  }
}

TEST(TitleScreen, AnyKeyOrClickGoesOnAndTheBackgroundIsBlackAgain) {
  for (bool click : {false, true}) {
    Machine m;
    m.InstallData();
    if (click)
      m.Click(600, 20);
    else
      m.Key('q');
    m.Start(lobby::Run);
    EXPECT_TRUE(TextAt(m, Centred(319, "Casino Setup"), 25, "Casino Setup", 12)) << click;
    EXPECT_EQ(gfx::TheScreen().bkColor, 0) << click;
  }
}

TEST(TitleScreen, MissingOrDamagedPictureIsNoObstacle) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool write;
    int cornerColour;  // the picture's top-left pixel as drawn (0: the background)
  };
  std::vector<uint8_t> tooTall(5000, 0x55);
  // 62 x 157 needs 5028 bytes: the last row would lie past what was read.
  tooTall[0] = 61, tooTall[1] = 0, tooTall[2] = 156, tooTall[3] = 0;
  const Case cases[] = {
      {"missing", {}, false, 0},
      {"empty", {}, true, 0},
      // A header naming a picture far larger than the 5000 bytes read.
      {"huge header", {0xFF, 0x0F, 0xFF, 0x0F, 0xFF, 0xFF, 0xFF, 0xFF}, true, 0},
      {"too tall", tooTall, true, 0},
      // A short file: what it holds is drawn, the rest of the buffer is blank.
      {"short", {3, 0, 1, 0, 0xFF, 0xFF}, true, 12},
  };
  for (const Case& c : cases) {
    Machine m;
    m.InstallData();
    std::remove((m.Dir() + "/royale.grf").c_str());
    if (c.write) m.WriteFile("royale.grf", c.bytes);
    ASSERT_TRUE(m.Start(lobby::Run)) << c.what;
    EXPECT_EQ(m.Pixel(289, 38), c.cornerColour) << c.what;
    EXPECT_EQ(m.Pixel(293, 38), 0) << c.what;
    EXPECT_TRUE(TextAt(m, Centred(319, "Version 1.01"), 340, "Version 1.01", 12)) << c.what;
    m.Key(' ');
    m.Run();
    EXPECT_TRUE(TextAt(m, Centred(319, "Casino Setup"), 25, "Casino Setup", 12)) << c.what;
  }
}

}  // namespace

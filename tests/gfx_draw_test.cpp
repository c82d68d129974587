// The screen's drawing primitives, pixel by pixel at the places the programs
// use them. These run without a backend: InitGraph opens a display only when
// one is installed.
#include <gtest/gtest.h>

#include "tests/support.h"

#include <string>

#include "platform/gfx.h"

namespace {

using namespace gfx;

class Gfx : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(InitGraph(), kGraphOk); }
};

// Pixels of colour c in the box (inclusive).
int Count(int x1, int y1, int x2, int y2, int c) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += GetPixel(x, y) == c;
  return n;
}

bool All(int x1, int y1, int x2, int y2, int c) { return Count(x1, y1, x2, y2, c) == (x2 - x1 + 1) * (y2 - y1 + 1); }

bool Text8At(int x, int y, const std::string& s, int c, int size = 1) {
  return testing_support::TextMatches([](int px, int py) { return GetPixel(px, py); }, x, y, s, c, size);
}

TEST_F(Gfx, LauncherExitButtonAsTheScreensDrawIt) {
  // The closed outline drawn 3 pixels thick, then filled white, outline kept.
  SetLineStyle(kSolidLine, 0, kThickWidth);
  const Point box[5] = {{285, 313}, {285, 339}, {354, 339}, {354, 313}, {285, 313}};
  SetColor(12);
  SetFillStyle(kSolidFill, 15);
  FillPoly(5, box);
  SetLineStyle(kSolidLine, 0, kNormWidth);
  OutTextXY(304, 318, "EXIT");
  OutTextXY(308, 328, "(X)");
  // The outline is centred on the edges: x 284..355, y 312..340, 3 wide,
  // corners square.
  EXPECT_TRUE(All(284, 312, 355, 314, 12));
  EXPECT_TRUE(All(284, 338, 355, 340, 12));
  EXPECT_TRUE(All(284, 312, 286, 340, 12));
  EXPECT_TRUE(All(353, 312, 355, 340, 12));
  EXPECT_EQ(Count(283, 311, 356, 341, 0), 2 * 74 + 2 * 29);  // nothing outside
  // White inside except the captions.
  EXPECT_EQ(GetPixel(290, 320), 15);
  EXPECT_EQ(GetPixel(350, 335), 15);
  EXPECT_EQ(Count(287, 315, 352, 337, 15) + Count(287, 315, 352, 337, 12), 66 * 23);
  EXPECT_TRUE(Text8At(304, 318, "EXIT", 12));
  EXPECT_TRUE(Text8At(308, 328, "(X)", 12));
}

TEST_F(Gfx, ThickLinesAreThreePixelsAcrossTheirRun) {
  SetColor(14);
  SetLineStyle(kSolidLine, 0, kThickWidth);
  Line(100, 50, 200, 50);   // flat: thickens up and down
  Line(300, 60, 300, 160);  // vertical: left and right
  Line(400, 100, 420, 200); // steep: left and right
  SetLineStyle(kSolidLine, 0, kNormWidth);
  EXPECT_TRUE(All(100, 49, 200, 51, 14));
  EXPECT_EQ(Count(90, 45, 210, 55, 14), 101 * 3);
  EXPECT_TRUE(All(299, 60, 301, 160, 14));
  EXPECT_EQ(Count(295, 55, 305, 165, 14), 101 * 3);
  for (int y = 100; y <= 200; ++y) EXPECT_EQ(Count(390, y, 430, y, 14), 3) << "row " << y;
  // A thin line is one pixel and includes both ends.
  Line(10, 300, 20, 300);
  EXPECT_EQ(Count(0, 299, 30, 301, 14), 11);
}

TEST_F(Gfx, RectangleAndBarCoverTheirCornersInclusive) {
  SetColor(9);
  Rectangle(10, 10, 20, 15);
  EXPECT_EQ(Count(0, 0, 30, 30, 9), 2 * 11 + 2 * 4);
  EXPECT_EQ(GetPixel(15, 12), 0);
  SetFillStyle(kSolidFill, 5);
  Bar(40, 10, 50, 20);
  EXPECT_EQ(Count(30, 0, 60, 30, 5), 121);  // no outline, corners included
  Bar(80, 20, 70, 10);                      // corners in either order
  EXPECT_EQ(Count(60, 0, 90, 30, 5), 121);
}

TEST_F(Gfx, FillPolyFillsEdgesThenOutlinesInTheCurrentColour) {
  const Point tri[3] = {{100, 100}, {200, 100}, {150, 150}};
  SetColor(4);
  SetFillStyle(kSolidFill, 2);
  FillPoly(3, tri);
  EXPECT_EQ(GetPixel(150, 120), 2);
  EXPECT_EQ(GetPixel(150, 100), 4);
  EXPECT_EQ(GetPixel(150, 150), 4);
  EXPECT_EQ(GetPixel(150, 151), 0);
  EXPECT_EQ(GetPixel(99, 100), 0);
  // With a dotted outline the gaps show the filled edge pixels.
  InitGraph();
  SetColor(4);
  SetFillStyle(kSolidFill, 2);
  SetLineStyle(kDottedLine, 0, kNormWidth);
  FillPoly(3, tri);
  EXPECT_EQ(Count(100, 100, 200, 100, 0), 0);
  EXPECT_GT(Count(100, 100, 200, 100, 2), 30);
  EXPECT_GT(Count(100, 100, 200, 100, 4), 30);
}

TEST_F(Gfx, FloodFillStopsAtItsBorderColour) {
  SetColor(6);
  Rectangle(20, 20, 620, 270);  // a felt-sized region
  SetColor(4);
  Line(300, 21, 300, 269);      // another colour is not a border
  SetFillStyle(kSolidFill, 2);
  FloodFill(100, 100, 6);
  EXPECT_TRUE(All(21, 21, 299, 269, 2));
  EXPECT_TRUE(All(301, 21, 619, 269, 2));
  EXPECT_EQ(GetPixel(300, 100), 2);
  EXPECT_EQ(GetPixel(20, 100), 6);
  EXPECT_EQ(GetPixel(19, 100), 0);
  EXPECT_EQ(GetPixel(100, 271), 0);
  EXPECT_EQ(Count(0, 271, kMaxX, kMaxY, 0), 640 * 79);
}

TEST_F(Gfx, FloodFillInTheColourAlreadyThereEnds) {
  SetColor(15);
  Circle(320, 175, 60);
  SetFillStyle(kSolidFill, 0);  // the same colour as the inside
  FloodFill(320, 175, 15);
  EXPECT_EQ(GetPixel(320, 175), 0);
  SetFillStyle(kHatchFill, 15);  // a pattern in the border's own colour
  FloodFill(320, 175, 15);
  EXPECT_GT(Count(280, 150, 360, 200, 15), 300);
  EXPECT_EQ(Count(0, 0, kMaxX, 100, 15), 0);  // stayed inside
}

TEST_F(Gfx, CircleOfRadius125ReachesNinetySevenUpAndDown) {
  SetColor(15);
  Circle(320, 175, 125);
  EXPECT_EQ(GetPixel(320, 175 - 97), 15);
  EXPECT_EQ(GetPixel(320, 175 + 97), 15);
  EXPECT_EQ(Count(0, 0, kMaxX, 175 - 98, 15), 0);
  EXPECT_EQ(Count(0, 175 + 98, kMaxX, kMaxY, 15), 0);
  EXPECT_EQ(GetPixel(195, 175), 15);
  EXPECT_EQ(GetPixel(445, 175), 15);
  EXPECT_EQ(Count(0, 0, 194, kMaxY, 15) + Count(446, 0, kMaxX, kMaxY, 15), 0);
}

TEST_F(Gfx, AspectRatioSetsTheVerticalRadius) {
  int xa, ya;
  GetAspectRatio(&xa, &ya);
  EXPECT_EQ(xa, 7750);
  EXPECT_EQ(ya, 10000);
  SetAspectRatio(350, 640);
  SetColor(15);
  Circle(320, 175, 125);  // 125 * 350 / 640 = 68.4
  EXPECT_EQ(GetPixel(320, 175 - 68), 15);
  EXPECT_EQ(Count(0, 0, kMaxX, 175 - 69, 15), 0);
}

TEST_F(Gfx, ArcsFollowTheirAngles) {
  struct Case {
    int start, end;
    bool right, top, left, bottom;
  };
  const Case cases[] = {
      {0, 90, true, true, false, false},   {90, 270, false, true, true, true},
      {270, 90, true, true, false, true},  {180, 360, true, false, true, true},
      {0, 360, true, true, true, true},    {45, 135, false, true, false, false},
  };
  for (const Case& c : cases) {
    InitGraph();
    SetColor(15);
    Ellipse(320, 175, c.start, c.end, 100, 50);
    EXPECT_EQ(GetPixel(420, 175) == 15, c.right) << c.start << ".." << c.end;
    EXPECT_EQ(GetPixel(320, 125) == 15, c.top) << c.start << ".." << c.end;
    EXPECT_EQ(GetPixel(220, 175) == 15, c.left) << c.start << ".." << c.end;
    EXPECT_EQ(GetPixel(320, 225) == 15, c.bottom) << c.start << ".." << c.end;
  }
}

TEST_F(Gfx, ThickEllipseOutline) {
  SetColor(6);
  SetLineStyle(kSolidLine, 0, kThickWidth);
  Ellipse(320, 92, 180, 360, 315, 170);  // the card table's felt edge
  EXPECT_TRUE(All(320, 92 + 169, 320, 92 + 171, 6));
  EXPECT_TRUE(All(4, 92, 6, 92, 6));
  EXPECT_TRUE(All(634, 92, 636, 92, 6));
  EXPECT_EQ(GetPixel(320, 92 - 170), 0);  // only the lower half
  // Closed: a flood fill inside stays inside.
  SetLineStyle(kSolidLine, 0, kNormWidth);
  Line(5, 92, 635, 92);
  SetFillStyle(kSolidFill, 2);
  FloodFill(320, 150, 6);
  EXPECT_EQ(GetPixel(320, 150), 2);
  EXPECT_EQ(GetPixel(320, 80), 0);
  EXPECT_EQ(GetPixel(0, 200), 0);
}

TEST_F(Gfx, PieSliceFillsItsSectorAndOutlinesIt) {
  SetColor(15);
  SetFillStyle(kSolidFill, 4);
  PieSlice(320, 175, 0, 90, 100);  // vertical radius 78
  EXPECT_EQ(GetPixel(360, 150), 4);  // inside, up and right
  EXPECT_EQ(GetPixel(280, 150), 0);  // the other quadrants stay
  EXPECT_EQ(GetPixel(360, 200), 0);
  EXPECT_EQ(GetPixel(370, 175), 15);  // the radius along 0 degrees
  EXPECT_EQ(GetPixel(320, 130), 15);  // the radius along 90 degrees
  EXPECT_EQ(GetPixel(420, 175), 15);
  EXPECT_EQ(GetPixel(320, 175 - 78), 15);
  SetFillStyle(kSolidFill, 2);
  Sector(100, 100, 180, 360, 40, 20);
  EXPECT_EQ(GetPixel(100, 110), 2);
  EXPECT_EQ(GetPixel(100, 90), 0);
  FillEllipse(500, 100, 30, 10);
  EXPECT_EQ(GetPixel(500, 100), 2);
  EXPECT_EQ(GetPixel(530, 100), 15);
  EXPECT_EQ(GetPixel(500, 111), 0);
}

TEST_F(Gfx, XorLinesUndoThemselves) {
  SetFillStyle(kSolidFill, 5);
  Bar(0, 0, 100, 100);
  SetWriteMode(kXorPut);
  SetColor(3);
  Line(0, 50, 100, 50);
  EXPECT_EQ(GetPixel(50, 50), 5 ^ 3);
  Line(0, 50, 100, 50);
  SetWriteMode(kCopyPut);
  EXPECT_TRUE(All(0, 0, 100, 100, 5));
}

TEST_F(Gfx, ViewportOffsetsAndClips) {
  SetViewPort(100, 100, 199, 149, true);
  SetColor(14);
  Line(-50, 10, 500, 10);
  const auto& page = TheScreen().page[0];
  for (int x = 100; x <= 199; ++x) EXPECT_EQ(page[110][x], 14) << x;
  EXPECT_EQ(page[110][99], 0);
  EXPECT_EQ(page[110][200], 0);
  EXPECT_EQ(GetPixel(0, 10), 14);  // GetPixel is viewport-relative too
  SetFillStyle(kSolidFill, 3);
  Bar(-10, -10, 1000, 1000);
  ClearViewPort();
  SetViewPort(0, 0, kMaxX, kMaxY, true);
  EXPECT_EQ(Count(0, 0, kMaxX, kMaxY, 0), kWidth * kHeight);
  SetViewPort(100, 100, 199, 149, false);  // not clipping
  Line(0, 0, 200, 0);
  SetViewPort(0, 0, kMaxX, kMaxY, true);
  EXPECT_EQ(GetPixel(300, 100), 14);
  SetViewPort(10, 10, 20, 20, true);
  ClearDevice();  // back to the full screen
  PutPixel(5, 5, 7);
  EXPECT_EQ(TheScreen().page[0][5][5], 7);
}

TEST_F(Gfx, PagesAndDirty) {
  Screen& s = TheScreen();
  SetActivePage(1);
  s.dirty = false;
  SetColor(15);
  Line(0, 0, 100, 0);
  PutPixel(5, 5, 3);
  EXPECT_FALSE(s.dirty);  // the hidden page changed, nothing shows
  EXPECT_EQ(s.page[1][0][50], 15);
  EXPECT_EQ(s.page[0][0][50], 0);
  SetVisualPage(1);
  EXPECT_TRUE(s.dirty);
  s.dirty = false;
  SetActivePage(0);
  ClearDevice();
  EXPECT_FALSE(s.dirty);
  SetPalette(3, 20);
  EXPECT_TRUE(s.dirty);
  s.dirty = false;
  SetBkColor(1);
  EXPECT_TRUE(s.dirty);
  s.dirty = false;
  SetActivePage(1);
  SetFillStyle(kSolidFill, 2);
  Bar(0, 0, 5, 5);
  EXPECT_TRUE(s.dirty);
}

TEST_F(Gfx, PaletteThroughTheHardwareColours) {
  SetPalette(13, 12);
  SetFillStyle(kSolidFill, 13);
  Bar(0, 0, 0, 0);
  static uint32_t out[kWidth * kHeight];
  ConvertToRgba(0, out);
  EXPECT_EQ(out[0], 0xFFAA0055u);
  EXPECT_EQ(out[1], 0xFF000000u);
  const std::vector<uint8_t> rgb = PageRgb(0);
  EXPECT_EQ(rgb[0], 0xAA);
  EXPECT_EQ(rgb[1], 0x00);
  EXPECT_EQ(rgb[2], 0x55);
  // The usual sixteen colours.
  const uint32_t expect[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                               0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                               0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(HardwareRgb(kDefaultPalette[i]), expect[i]) << i;
  // The background colour: entry 0 shows entry 1's colour.
  SetBkColor(1);
  ConvertToRgba(0, out);
  EXPECT_EQ(out[1], 0xFF0000AAu);
  EXPECT_EQ(GetBkColor(), 1);
  SetBkColor(0);
  ConvertToRgba(0, out);
  EXPECT_EQ(out[1], 0xFF000000u);
}

TEST_F(Gfx, LineStylesLeaveGaps) {
  SetColor(15);
  SetLineStyle(kDottedLine, 0, kNormWidth);
  Line(0, 10, 159, 10);
  SetLineStyle(kDashedLine, 0, kNormWidth);
  Line(0, 20, 159, 20);
  SetLineStyle(kUserBitLine, 0x8000, kNormWidth);
  Line(0, 30, 159, 30);
  EXPECT_EQ(Count(0, 10, 159, 10, 15), 80);
  EXPECT_EQ(Count(0, 20, 159, 20, 15), 100);
  EXPECT_EQ(Count(0, 30, 159, 30, 15), 10);
}

}  // namespace

namespace {

TEST_F(Gfx, FarCoordinatesNeitherHangNorScribble) {
  SetColor(15);
  SetLineStyle(kSolidLine, 0, kThickWidth);
  Line(-2000000000, 5, 2000000000, 5);
  Line(-5000, -5000, -10, -10);
  Circle(320, 175, 2000000000);
  SetFillStyle(kSolidFill, 4);
  FillEllipse(100, 100, 5, 2000000000);
  PieSlice(100, 100, 0, 90, 2000000000);
  Bar(-2000000000, -2000000000, -1, -1);
  FloodFill(-1, -1, 15);
  PutPixel(-1, 0, 15);
  PutPixel(640, 0, 15);
  EXPECT_EQ(Count(0, 0, kMaxX, kMaxY, 0), kWidth * kHeight);
  // Lines that cross the screen from far off still draw their visible part.
  SetLineStyle(kSolidLine, 0, kNormWidth);
  Line(-100000, 200, 100000, 200);
  EXPECT_EQ(Count(0, 200, kMaxX, 200, 15), kWidth);
}

}  // namespace

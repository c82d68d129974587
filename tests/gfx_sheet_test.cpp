// A sheet of every primitive and font, written as a PNG for a person to look
// at (gfx_sheet.png in the test's own picture directory), with checks that each
// piece drew where it should.
#include <gtest/gtest.h>

#include <string>

#include "platform/backends/test/test_machine.h"
#include "platform/gfx.h"
#include "tests/support.h"

namespace {

int CountColour(int x1, int y1, int x2, int y2, int c) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += gfx::GetPixel(x, y) == c;
  return n;
}

TEST(GfxSheet, EveryPrimitiveAndFont) {
  pc::test::Machine m;
  m.InstallData();
  ASSERT_EQ(gfx::InitGraph(), gfx::kGraphOk);
  using namespace gfx;
  SetFillStyle(kSolidFill, 1);
  Bar(0, 0, kMaxX, kMaxY);

  // Lines: thin, thick, styles, XOR.
  SetColor(15);
  Line(10, 10, 110, 10);
  Line(10, 20, 110, 60);
  SetLineStyle(kSolidLine, 0, kThickWidth);
  Line(10, 70, 110, 70);
  Line(120, 10, 120, 70);
  Line(130, 10, 170, 70);
  SetLineStyle(kDottedLine, 0, kNormWidth);
  Line(10, 80, 170, 80);
  SetLineStyle(kDashedLine, 0, kNormWidth);
  Line(10, 84, 170, 84);
  SetLineStyle(kCenterLine, 0, kNormWidth);
  Line(10, 88, 170, 88);
  SetLineStyle(kSolidLine, 0, kNormWidth);

  // A button as the screens draw it.
  SetLineStyle(kSolidLine, 0, kThickWidth);
  const Point box[5] = {{285, 313}, {285, 339}, {354, 339}, {354, 313}, {285, 313}};
  SetColor(12);
  SetFillStyle(kSolidFill, 15);
  FillPoly(5, box);
  SetLineStyle(kSolidLine, 0, kNormWidth);
  OutTextXY(304, 318, "EXIT");
  OutTextXY(308, 328, "(X)");

  // Rectangles and polygons.
  SetColor(14);
  Rectangle(190, 10, 250, 60);
  SetLineStyle(kSolidLine, 0, kThickWidth);
  Rectangle(260, 10, 320, 60);
  SetLineStyle(kSolidLine, 0, kNormWidth);
  const Point tri[3] = {{340, 60}, {370, 10}, {400, 60}};
  SetFillStyle(kHatchFill, 10);
  FillPoly(3, tri);
  const Point star[5] = {{430, 60}, {450, 10}, {470, 60}, {420, 28}, {480, 28}};
  SetFillStyle(kSolidFill, 13);
  FillPoly(5, star);

  // Fill patterns.
  for (int p = 0; p <= 11; ++p) {
    SetFillStyle(p, 11);
    Bar(500 + (p % 4) * 34, 10 + (p / 4) * 26, 530 + (p % 4) * 34, 32 + (p / 4) * 26);
  }

  // Curves.
  SetColor(15);
  Circle(60, 160, 50);
  Arc(60, 160, 0, 90, 40);
  SetLineStyle(kSolidLine, 0, kThickWidth);
  SetColor(6);
  Ellipse(180, 160, 0, 360, 50, 25);
  Ellipse(180, 160, 180, 360, 60, 40);
  SetLineStyle(kSolidLine, 0, kNormWidth);
  SetColor(15);
  SetFillStyle(kSolidFill, 4);
  PieSlice(300, 160, 30, 150, 50);
  SetFillStyle(kSolidFill, 2);
  Sector(300, 170, 200, 340, 60, 30);
  SetFillStyle(kSolidFill, 14);
  FillEllipse(400, 160, 30, 20);

  // Flood fill inside a rectangle with a gap-free border.
  SetColor(6);
  Rectangle(440, 120, 620, 200);
  SetFillStyle(kSolidFill, 2);
  FloodFill(500, 150, 6);

  // Fonts.
  SetColor(15);
  OutTextXY(10, 220, "8x8: The quick brown fox 0123456789");
  SetTextStyle(kDefaultFont, kHorizDir, 2);
  OutTextXY(10, 232, "Size 2");
  SetTextStyle(kTriplexFont, kHorizDir, 4);
  OutTextXY(10, 252, "Triplex 4 ROYALE");
  SetTextStyle(kTriplexFont, kHorizDir, 2);
  OutTextXY(300, 252, "Triplex 2 Hand");
  SetTextStyle(kSmallFont, kHorizDir, 4);
  OutTextXY(10, 290, "Small 4: PASS LINE 8 to 1");
  SetTextStyle(kSmallFont, kHorizDir, 5);
  OutTextXY(10, 302, "Small 5: DONT PASS BAR");
  SetTextStyle(kSmallFont, kVertDir, 4);
  OutTextXY(620, 210, "PASS LINE");
  SetTextStyle(kDefaultFont, kVertDir, 1);
  OutTextXY(600, 210, "VERTICAL");
  SetTextStyle(kTriplexFont, kHorizDir, 1);
  SetTextJustify(kCenterText, kTopText);
  SetColor(12);
  OutTextXY(450, 300, "Red Dog");
  SetTextJustify(kLeftText, kTopText);
  SetTextStyle(kSmallFont, kHorizDir, kUserCharSize);
  SetUserCharSize(8, 10, 8, 10);
  OutTextXY(450, 320, "EVEN CONS PAIR");
  SetTextStyle(kDefaultFont, kHorizDir, 1);

  const std::string path = testing_support::PicturePath("gfx_sheet.png");
  EXPECT_TRUE(WritePng(path.c_str(), 0));
  std::printf("sheet: %s\n", path.c_str());

  EXPECT_GT(CountColour(440, 120, 620, 200, 2), 170 * 70);  // the flood fill
  EXPECT_GT(CountColour(10, 252, 290, 285, 15), 200);       // triplex ink
  EXPECT_GT(CountColour(10, 290, 200, 300, 15), 80);        // small font ink
}

}  // namespace

namespace {

// Pieces as the game screens build them: the card table's felt, a baccarat
// table end, the title lettering and every stroked size.
TEST(GfxSheet, TablesAndLettering) {
  pc::test::Machine m;
  m.InstallData();
  ASSERT_EQ(gfx::InitGraph(), gfx::kGraphOk);
  using namespace gfx;
  SetFillStyle(kSolidFill, 14);
  Bar(0, 0, kMaxX, kMaxY);
  SetColor(6);
  SetLineStyle(kSolidLine, 0, kThickWidth);
  Line(5, 92, 5, 42);
  Line(5, 42, 634, 42);
  Line(634, 42, 634, 92);
  Ellipse(320, 92, 180, 360, 315, 170);
  SetFillStyle(kSolidFill, 2);
  FloodFill(7, 44, 6);
  SetLineStyle(kSolidLine, 0, kNormWidth);

  // Baccarat: the left end of the oval with its sectors.
  SetColor(15);
  Arc(146, 175, 90, 270, 125);
  const int cuts[6] = {100, 131, 162, 198, 230, 262};
  SetFillStyle(kSolidFill, 2);
  for (int i = 0; i < 5; ++i) PieSlice(146, 175, cuts[i], cuts[i + 1], 125);
  for (int r : {80, 60, 35, 20}) Arc(146, 175, 90, 270, r);

  // Lettering.
  SetTextJustify(kCenterText, kTopText);
  SetTextStyle(kTriplexFont, kHorizDir, 6);
  SetColor(15);
  OutTextXY(319, 100, "ROYALE");
  SetColor(10);
  OutTextXY(319, 150, "ACE HIGH PARLOR");
  EXPECT_LT(TextWidth("ACE HIGH PARLOR"), 600);
  SetTextJustify(kLeftText, kTopText);
  SetColor(0);
  int x = 300;
  for (int n = 1; n <= 4; ++n) {
    SetTextStyle(kTriplexFont, kHorizDir, n);
    OutTextXY(x - 290, 205 + 12 * n, "4 5 8 10");
    x += TextWidth("4 5 8 10") + 10;
  }
  SetColor(4);
  x = 300;
  for (int n = 2; n <= 5; ++n) {
    SetTextStyle(kSmallFont, kHorizDir, n);
    OutTextXY(x, 250, "SIX NINE");
    x += TextWidth("SIX NINE") + 8;
  }
  SetTextStyle(kSmallFont, kHorizDir, 3);
  SetColor(0);
  OutTextXY(140, 177, "8 to 1");
  SetTextStyle(kTriplexFont, kHorizDir, 2);
  SetTextJustify(kCenterText, kTopText);
  SetColor(15);
  OutTextXY(560, 300, "00");

  const std::string path = testing_support::PicturePath("gfx_tables.png");
  EXPECT_TRUE(WritePng(path.c_str(), 0));
  std::printf("sheet: %s\n", path.c_str());
  EXPECT_EQ(GetPixel(320, 200), 2);   // felt inside the edge
  EXPECT_EQ(GetPixel(320, 270), 14);  // below the edge, untouched
  EXPECT_EQ(GetPixel(60, 175), 2);    // inside a sector
}

}  // namespace

// Text on the screen: the 8x8 font at its sizes, justification, vertical
// text, and the stroked fonts read from the installation's font files.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support.h"

#include <zlib.h>

#include <string>

#include "platform/backends/test/test_machine.h"
#include "platform/gfx.h"

namespace {

using namespace gfx;

bool Text8At(int x, int y, const std::string& s, int c, int size = 1) {
  return testing_support::TextMatches([](int px, int py) { return GetPixel(px, py); }, x, y, s, c, size);
}

struct Ink {
  int x1 = kWidth, y1 = kHeight, x2 = -1, y2 = -1, n = 0;
};
Ink InkOf(int c) {
  Ink k;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (GetPixel(x, y) == c) {
        k.x1 = std::min(k.x1, x);
        k.x2 = std::max(k.x2, x);
        k.y1 = std::min(k.y1, y);
        k.y2 = std::max(k.y2, y);
        ++k.n;
      }
  return k;
}

TEST(Gfx8x8, TheFontIsTheConsoleFont) {
  // The table built into the program holds the console font's glyphs.
  gzFile f = gzopen("/usr/share/consolefonts/cp850-8x8.psf.gz", "rb");
  ASSERT_NE(f, nullptr);
  uint8_t psf[4 + 256 * 8];
  ASSERT_EQ(gzread(f, psf, sizeof psf), static_cast<int>(sizeof psf));
  gzclose(f);
  ASSERT_EQ(psf[0], 0x36);
  ASSERT_EQ(psf[3], 8);
  for (int c = 0; c < 256; ++c)
    for (int r = 0; r < 8; ++r) ASSERT_EQ(Font8x8Glyph(c)[r], psf[4 + 8 * c + r]) << c << " row " << r;
  const uint8_t* box = Font8x8Glyph(0xDB);  // the full block of the code page
  for (int r = 0; r < 8; ++r) EXPECT_EQ(box[r], 0xFF);
  EXPECT_EQ(Font8x8Glyph(' ')[3], 0);
}

TEST(Gfx8x8, SizesJustificationAndCurrentPosition) {
  ASSERT_EQ(InitGraph(), kGraphOk);
  SetColor(14);
  OutTextXY(10, 20, "Hello");
  EXPECT_TRUE(Text8At(10, 20, "Hello", 14));
  EXPECT_EQ(TextWidth("Hello"), 40);
  EXPECT_EQ(TextHeight("Hello"), 8);

  SetTextStyle(kDefaultFont, kHorizDir, 3);
  EXPECT_EQ(TextWidth("AB"), 48);
  EXPECT_EQ(TextHeight("AB"), 24);
  OutTextXY(100, 50, "AB");
  EXPECT_TRUE(Text8At(100, 50, "AB", 14, 3));

  struct Case {
    int h, v, left, top;
  };
  // "EXIT" (32 x 8) placed at (320, 200).
  const Case cases[] = {{kLeftText, kTopText, 320, 200},      {kCenterText, kTopText, 304, 200},
                        {kRightText, kTopText, 288, 200},     {kCenterText, kVCenterText, 304, 196},
                        {kLeftText, kBottomText, 320, 192}};
  for (const Case& c : cases) {
    InitGraph();
    SetColor(12);
    SetTextJustify(c.h, c.v);
    OutTextXY(320, 200, "EXIT");
    EXPECT_TRUE(Text8At(c.left, c.top, "EXIT", 12)) << c.h << "," << c.v;
  }

  InitGraph();
  SetColor(15);
  MoveTo(50, 60);
  OutText("AB");
  OutText("CD");
  EXPECT_EQ(GetX(), 82);
  EXPECT_TRUE(Text8At(50, 60, "ABCD", 15));
  SetTextJustify(kCenterText, kTopText);
  OutText("X");
  EXPECT_EQ(GetX(), 82);  // centred text leaves the position alone
}

TEST(Gfx8x8, VerticalTextReadsUpward) {
  ASSERT_EQ(InitGraph(), kGraphOk);
  SetColor(15);
  SetTextStyle(kDefaultFont, kVertDir, 1);
  OutTextXY(100, 100, "AB");  // the turned box: x 100..107, y 100..115
  const uint8_t* a = Font8x8Glyph('A');
  const uint8_t* b = Font8x8Glyph('B');
  // A glyph's row r becomes column 100 + r; its column c runs up from the
  // bottom of its cell; 'A' is the lower cell.
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      EXPECT_EQ(GetPixel(100 + r, 115 - c) == 15, ((a[r] >> (7 - c)) & 1) == 1) << r << "," << c;
      EXPECT_EQ(GetPixel(100 + r, 107 - c) == 15, ((b[r] >> (7 - c)) & 1) == 1) << r << "," << c;
    }
  const Ink k = InkOf(15);
  EXPECT_GE(k.x1, 100);
  EXPECT_LE(k.x2, 107);
  EXPECT_GE(k.y1, 100);
  EXPECT_LE(k.y2, 115);
}

TEST(GfxStroked, TriplexMetricsAndTheTitle) {
  pc::test::Machine m;
  m.InstallData();
  ASSERT_EQ(InitGraph(), kGraphOk);
  SetTextStyle(kTriplexFont, kHorizDir, 4);
  EXPECT_EQ(GraphResult(), kGraphOk);
  EXPECT_EQ(TextHeight("A"), 31);
  SetTextStyle(kTriplexFont, kHorizDir, 1);
  EXPECT_EQ(TextHeight("A"), 7);
  SetTextStyle(kTriplexFont, kHorizDir, 6);
  EXPECT_EQ(TextHeight("A"), 46);
  // The title line: centred on 319, top at 100, clear of the line at 150.
  SetTextJustify(kCenterText, kTopText);
  SetColor(15);
  OutTextXY(319, 100, "ROYALE");
  const Ink k = InkOf(15);
  EXPECT_GE(k.y1, 100);
  EXPECT_LE(k.y1, 102);
  EXPECT_LT(k.y2, 150);
  EXPECT_GT(k.y2, 140);
  EXPECT_NEAR((k.x1 + k.x2) / 2.0, 319, 4);
  EXPECT_LE(k.x2 - k.x1, TextWidth("ROYALE"));  // ink inside the advance, less the bearings
  EXPECT_GT(k.x2 - k.x1, TextWidth("ROYALE") - 16);
  EXPECT_GT(k.n, 1500) << k.n;  // solid letters, not hairlines
}

TEST(GfxStroked, SmallFontAndUserSize) {
  pc::test::Machine m;
  m.InstallData();
  ASSERT_EQ(InitGraph(), kGraphOk);
  SetTextStyle(kSmallFont, kHorizDir, 4);
  EXPECT_EQ(TextHeight("E"), 9);
  SetColor(15);
  OutTextXY(100, 100, "E");
  Ink k = InkOf(15);
  EXPECT_EQ(k.y1, 100);
  EXPECT_EQ(k.y2, 109);
  EXPECT_GE(k.x2 - k.x1 + 1, 5);
  EXPECT_LE(k.x2 - k.x1 + 1, 7);
  EXPECT_GT(TextWidth("E"), k.x2 - k.x1);

  const int w4 = TextWidth("EVEN");
  SetTextStyle(kSmallFont, kHorizDir, kUserCharSize);
  SetUserCharSize(8, 10, 8, 10);
  EXPECT_NEAR(TextWidth("EVEN"), w4 * 0.8, 1);
  EXPECT_EQ(TextHeight("EVEN"), 7);
  SetUserCharSize(2, 1, 1, 1);
  EXPECT_NEAR(TextWidth("EVEN"), w4 * 2, 1);
  EXPECT_EQ(TextHeight("EVEN"), 9);
}

TEST(GfxStroked, VerticalStrokedTextTurnsItsBox) {
  pc::test::Machine m;
  m.InstallData();
  ASSERT_EQ(InitGraph(), kGraphOk);
  SetTextStyle(kSmallFont, kVertDir, 4);
  SetColor(15);
  const int w = TextWidth("PASS LINE"), h = TextHeight("PASS LINE");
  OutTextXY(600, 100, "PASS LINE");
  const Ink k = InkOf(15);
  EXPECT_GE(k.x1, 600);
  EXPECT_LE(k.x2, 600 + h + 3);  // the letters' tops face left
  EXPECT_GE(k.y1, 100);
  EXPECT_LE(k.y2, 100 + w);
  EXPECT_GT(k.y2 - k.y1, w - 8);
}

TEST(GfxStroked, MissingFontFileDrawsNothing) {
  pc::test::Machine m;  // no data installed
  ASSERT_EQ(InitGraph(), kGraphOk);
  SetTextStyle(kTriplexFont, kHorizDir, 4);
  EXPECT_EQ(GraphResult(), kGraphFileNotFound);
  SetColor(15);
  OutTextXY(100, 100, "ROYALE");
  EXPECT_EQ(TextWidth("ROYALE"), 0);
  EXPECT_EQ(InkOf(15).n, 0);
  SetTextStyle(kDefaultFont, kHorizDir, 1);  // the 8x8 font still works
  OutTextXY(100, 100, "OK");
  EXPECT_TRUE(Text8At(100, 100, "OK", 15));
}

// A font file cut short keeps the letters before the cut; those after it
// draw nothing, and stderr names the file. A FIFO is not waited for.
TEST(GfxStroked, AShortFontFileKeepsTheLettersBeforeTheCut) {
  pc::test::Machine m;
  m.InstallData();
  const std::vector<uint8_t> whole = m.ReadFile("trip.jhf");
  ASSERT_GT(whole.size(), 400u);
  m.WriteFile("trip.jhf", std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)));
  testing::internal::CaptureStderr();
  ASSERT_EQ(InitGraph(), kGraphOk);
  SetTextStyle(kTriplexFont, kHorizDir, 4);
  const int early = TextWidth("%");  // ASCII 37: early in the file
  const int late = TextWidth("z");   // near its end
  EXPECT_NE(testing::internal::GetCapturedStderr().find("trip.jhf: is damaged or short"), std::string::npos);
  EXPECT_GT(early, 0);
  EXPECT_EQ(late, 0);
  SetColor(15);
  OutTextXY(100, 100, "%");
  EXPECT_GT(InkOf(15).n, 0);

  std::remove((m.Dir() + "/trip.jhf").c_str());
  ASSERT_EQ(mkfifo((m.Dir() + "/trip.jhf").c_str(), 0644), 0);
  testing::internal::CaptureStderr();
  ASSERT_EQ(InitGraph(), kGraphOk);
  SetTextStyle(kTriplexFont, kHorizDir, 4);
  EXPECT_EQ(TextWidth("%"), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("trip.jhf: is not a regular file"), std::string::npos);
}

}  // namespace

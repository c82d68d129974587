// Saved images in their byte form, putting them back in every mode, and the
// PNG of a page.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "tests/support.h"

namespace {

using namespace gfx;

class GfxImage : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(InitGraph(), kGraphOk); }
};

TEST_F(GfxImage, SizesOfThePictureFiles) {
  EXPECT_EQ(ImageSize(0, 0, 60, 67), 2182u);  // a card
  EXPECT_EQ(ImageSize(0, 0, 24, 24), 406u);   // a slot symbol
  EXPECT_EQ(ImageSize(0, 0, 71, 117), 4254u); // a pay-table label
  EXPECT_EQ(ImageSize(60, 67, 0, 0), 2182u);
}

TEST_F(GfxImage, ByteFormPlaneByPlane) {
  // Row 0: colour 13 (intensity, red, blue) at x 0 and colour 6 (red, green)
  // at x 9 of a 10-pixel-wide image: two bytes per slice.
  PutPixel(100, 50, 13);
  PutPixel(109, 50, 6);
  PutPixel(100, 51, 8);
  std::vector<uint8_t> img(ImageSize(100, 50, 109, 51), 0xEE);
  ASSERT_EQ(img.size(), 4u + 2 * 4 * 2 + 2);
  GetImage(100, 50, 109, 51, img.data());
  const std::vector<uint8_t> expect = {9,    0,    1,    0,                          // width-1, height-1
                                       0x80, 0x00, 0x80, 0x40, 0x00, 0x40, 0x80, 0x00,  // row 0: I R G B
                                       0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // row 1
                                       0xEE, 0xEE};  // spare bytes untouched
  EXPECT_EQ(img, expect);
}

TEST_F(GfxImage, RoundTripsByteForByte) {
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 61; ++x) PutPixel(10 + x, 20 + y, (x * 7 + y * 3 + x * y) & 15);
  std::vector<uint8_t> a(ImageSize(10, 20, 70, 59)), b(a.size());
  GetImage(10, 20, 70, 59, a.data());
  PutImage(300, 200, a.data(), a.size(), kCopyPut);
  GetImage(300, 200, 360, 239, b.data());
  EXPECT_EQ(a, b);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 61; ++x) ASSERT_EQ(GetPixel(300 + x, 200 + y), (x * 7 + y * 3 + x * y) & 15);
  EXPECT_EQ(GetPixel(299, 200), 0);
  EXPECT_EQ(GetPixel(361, 200), 0);
  // Put back where it came from from a saved buffer: the same bytes again.
  ClearDevice();
  PutImage(10, 20, a.data(), a.size(), kCopyPut);
  GetImage(10, 20, 70, 59, b.data());
  EXPECT_EQ(a, b);
}

TEST_F(GfxImage, PutModesCombineWithTheScreen) {
  SetFillStyle(kSolidFill, 1);
  Bar(0, 0, 7, 0);
  std::vector<uint8_t> img(ImageSize(0, 0, 7, 0));
  GetImage(0, 0, 7, 0, img.data());  // eight pixels of colour 1
  struct Case {
    int mode, under, result;
  };
  const Case cases[] = {{kCopyPut, 4, 1}, {kXorPut, 5, 4}, {kOrPut, 4, 5},
                        {kAndPut, 5, 1},  {kAndPut, 4, 0}, {kNotPut, 4, 14}};
  for (const Case& c : cases) {
    SetFillStyle(kSolidFill, c.under);
    Bar(100, 100, 120, 100);
    PutImage(104, 100, img.data(), img.size(), c.mode);
    EXPECT_EQ(GetPixel(104, 100), c.result) << "mode " << c.mode;
    EXPECT_EQ(GetPixel(111, 100), c.result) << "mode " << c.mode;
    EXPECT_EQ(GetPixel(103, 100), c.under);
    EXPECT_EQ(GetPixel(112, 100), c.under);
  }
}

TEST_F(GfxImage, ClippedToTheScreen) {
  SetFillStyle(kSolidFill, 3);
  Bar(0, 0, 19, 19);
  std::vector<uint8_t> img(ImageSize(0, 0, 19, 19));
  GetImage(0, 0, 19, 19, img.data());
  ClearDevice();
  PutImage(630, 340, img.data(), img.size(), kCopyPut);
  PutImage(-10, -10, img.data(), img.size(), kCopyPut);
  EXPECT_EQ(GetPixel(639, 349), 3);
  EXPECT_EQ(GetPixel(630, 340), 3);
  EXPECT_EQ(GetPixel(629, 340), 0);
  EXPECT_EQ(GetPixel(9, 9), 3);
  EXPECT_EQ(GetPixel(10, 9), 0);
  // Reading off the screen gives colour 0 there.
  std::vector<uint8_t> edge(ImageSize(635, 0, 644, 0));
  GetImage(635, 0, 644, 0, edge.data());
  EXPECT_EQ(edge[0], 9);
}

TEST_F(GfxImage, PngShowsThePageThroughThePalette) {
  SetPalette(13, 12);
  PutPixel(5, 3, 13);
  SetActivePage(1);
  PutPixel(5, 3, 14);
  const std::string path = testing_support::PicturePath("gfx_palette.png");
  ASSERT_TRUE(WritePng(path.c_str(), 0));
  std::FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_read_info(png, info);
  EXPECT_EQ(png_get_image_width(png, info), 640u);
  EXPECT_EQ(png_get_image_height(png, info), 350u);
  EXPECT_EQ(png_get_color_type(png, info), PNG_COLOR_TYPE_RGB);
  std::vector<uint8_t> row(640 * 3);
  for (int y = 0; y <= 3; ++y) png_read_row(png, row.data(), nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  EXPECT_EQ(row[15], 0xAA);
  EXPECT_EQ(row[16], 0x00);
  EXPECT_EQ(row[17], 0x55);
  EXPECT_EQ(row[18], 0x00);
  EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", 0));
}

// A picture read from a file is drawn only as far as the bytes go; one whose
// header is larger than the screen is no picture at all.
TEST_F(GfxImage, CheckedPutDrawsOnlyTheRowsTheBytesHold) {
  SetColor(0);
  std::vector<uint8_t> pic = {7, 0, 3, 0};  // 8 x 4, one byte a plane slice
  for (int r = 0; r < 4; ++r) pic.insert(pic.end(), {0xFF, 0xFF, 0xFF, 0xFF});  // white rows
  struct Case {
    size_t size;
    int rows;
    bool whole;
  };
  const Case cases[] = {{0, 0, false}, {3, 0, false}, {4, 0, false}, {7, 0, false},
                        {8, 1, false}, {15, 2, false}, {20, 4, true}, {22, 4, true}};
  for (const Case& c : cases) {
    ClearDevice();
    EXPECT_EQ(PutImage(10, 10, pic.data(), c.size, kCopyPut), c.whole) << c.size;
    for (int r = 0; r < 5; ++r) EXPECT_EQ(GetPixel(12, 10 + r), r < c.rows ? 15 : 0) << c.size << " row " << r;
  }
  std::vector<uint8_t> wide(5000, 0xFF);
  wide[0] = 0x80, wide[1] = 0x02;  // 641 pixels wide
  wide[2] = 0, wide[3] = 0;
  ClearDevice();
  EXPECT_FALSE(PutImage(0, 0, wide.data(), wide.size(), kCopyPut));
  EXPECT_EQ(GetPixel(0, 0), 0);
}

}  // namespace

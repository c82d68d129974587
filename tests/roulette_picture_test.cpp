// wheel.dat as the installation holds it: a saved image the program reads in
// one block, with the layout on exactly the lines the program frames.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/roulette/roulette.h"
#include "games/roulette/roulette_rules.h"
#include "platform/gfx.h"
#include "tests/support.h"

using pc::test::Machine;
using testing_support::FindText;

namespace {

struct Picture {
  Machine m;
  std::vector<uint8_t> bytes;
  Picture() {
    m.InstallData();
    bytes = m.ReadFile("wheel.dat");
    static const std::vector<uint8_t>* s_bytes;
    s_bytes = &bytes;
    m.Start([] {
      gfx::InitGraph();
      gfx::PutImage(0, 101, s_bytes->data(), s_bytes->size(), gfx::kCopyPut);
      for (;;) pc::IdleWait();
      return 0;
    });
  }
};

TEST(WheelPicture, FitsTheBlockTheProgramReads) {
  Picture p;
  ASSERT_GE(p.bytes.size(), 4u);
  EXPECT_LE(p.bytes.size(), 60199u);
  const int w = (p.bytes[0] | p.bytes[1] << 8) + 1, h = (p.bytes[2] | p.bytes[3] << 8) + 1;
  // Everything the table needs: the column boxes end at x 560, the even-money
  // row at y 280, and the chips' saved squares reach 5 pixels round them.
  EXPECT_GE(w, 561);
  EXPECT_GE(101 + h - 1, 280);
  EXPECT_EQ(p.bytes.size(), gfx::ImageSize(0, 0, w - 1, h - 1));
}

void ExpectYellowRect(const Machine& m, int x1, int y1, int x2, int y2) {
  for (int x = x1; x <= x2; ++x) {
    ASSERT_EQ(m.Pixel(x, y1), gfx::kYellow) << x << "," << y1;
    ASSERT_EQ(m.Pixel(x, y2), gfx::kYellow) << x << "," << y2;
  }
  for (int y = y1; y <= y2; ++y) {
    ASSERT_EQ(m.Pixel(x1, y), gfx::kYellow) << x1 << "," << y;
    ASSERT_EQ(m.Pixel(x2, y), gfx::kYellow) << x2 << "," << y;
  }
}

// Every frame line is a yellow band three pixels wide round the line the
// program frames, so its own one-pixel frames show between yellow edges.
TEST(WheelPicture, LayoutLinesAreYellowAtTheirPlaces) {
  Picture p;
  const Machine& m = p.m;
  for (int d = -1; d <= 1; ++d) {
    ExpectYellowRect(m, 270 + d, 124 + d, 560 - d, 232 - d);
    ExpectYellowRect(m, 300 + d, 160 + d, 540 - d, 196 - d);
    ExpectYellowRect(m, 300 + d, 232 + d, 540 - d, 280 - d);
  }
  ExpectYellowRect(m, 270, 124, 300, 178);
  ExpectYellowRect(m, 270, 178, 300, 232);
  for (int c = 1; c <= 12; ++c)
    for (int top : {124, 160, 196}) ExpectYellowRect(m, 300 + 20 * (c - 1), top, 320 + 20 * (c - 1), top + 36);
  for (int top : {124, 160, 196}) ExpectYellowRect(m, 540, top, 560, top + 36);
  for (int d = 0; d < 3; ++d) ExpectYellowRect(m, 300 + 80 * d, 232, 380 + 80 * d, 255);
  for (int k = 0; k < 6; ++k) ExpectYellowRect(m, 300 + 40 * k, 255, 340 + 40 * k, 280);
  // No yellow line inside a dozen or an even-money box.
  EXPECT_NE(m.Pixel(340, 234), gfx::kYellow);
  EXPECT_NE(m.Pixel(320, 257), gfx::kYellow);
}

TEST(WheelPicture, NumbersAreRedOrBlackAndEveryLabelReadable) {
  Picture p;
  const Machine& m = p.m;
  for (int n = 1; n <= 36; ++n) {
    const int c = (n + 2) / 3, top = n % 3 == 0 ? 124 : (n % 3 == 2 ? 160 : 196);
    const int x1 = 300 + 20 * (c - 1);
    // Red cells mix light red and black pixels evenly (light red alone would
    // hide seat 2's chips); black cells are black.
    const int a = m.Pixel(x1 + 3, top + 30), b = m.Pixel(x1 + 4, top + 30);
    if (roulette::IsRed(n)) {
      EXPECT_TRUE((a == 12 && b == 0) || (a == 0 && b == 12)) << n << ": " << a << " " << b;
    } else {
      EXPECT_TRUE(a == 0 && b == 0) << n << ": " << a << " " << b;
    }
    // The number written in white inside its own cell.
    const auto at = FindText(m, std::to_string(n), 15);
    bool inside = false;
    for (int y = top + 1; y + 8 <= top + 36 && !inside; ++y)
      for (int x = x1 + 1; x + 8 * static_cast<int>(std::to_string(n).size()) <= x1 + 20 && !inside; ++x)
        inside = testing_support::TextAt(m, x, y, std::to_string(n), 15);
    EXPECT_TRUE(inside) << n << " first found at " << at.first << "," << at.second;
  }
  EXPECT_EQ(m.Pixel(285, 130), 10);  // the zeros are green
  EXPECT_EQ(m.Pixel(285, 226), 10);
  for (const char* s : {"1st 12", "2nd 12", "3rd 12", "1-18", "EVEN", "RED", "ODD", "to"})
    EXPECT_NE(FindText(m, s, 15).first, -1) << s;
  EXPECT_NE(FindText(m, "00", 0).first, -1);
  // BLACK and 19-36 are packed into their 40-pixel boxes, letters 7 pixels apart: each
  // letter's seven inked columns must be there whole.
  auto packed = [&m](int x0, int y0, const std::string& word) {
    for (size_t i = 0; i < word.size(); ++i) {
      const uint8_t* g = gfx::Font8x8Glyph(static_cast<unsigned char>(word[i]));
      for (int r = 0; r < 8; ++r)
        for (int col = 0; col < 7; ++col)
          if (((g[r] >> (7 - col)) & 1) != (m.Pixel(x0 + 7 * static_cast<int>(i) + col, y0 + r) == 15)) return false;
    }
    return true;
  };
  bool black = false, high = false;
  for (int x = 421; x <= 426; ++x) {
    black = black || packed(x, 264, "BLACK");
    high = high || packed(x + 80, 264, "19-36");
  }
  EXPECT_TRUE(black);
  EXPECT_TRUE(high);
}

TEST(WheelPicture, PocketsInTheRotatingEntriesAndTheBallTrackOutsideThem) {
  Picture p;
  const Machine& m = p.m;
  int pockets[5] = {};
  for (int a = 0; a < 360; ++a) {
    const double rad = a * M_PI / 180;
    const int x = 124 + static_cast<int>(std::lround(72 * std::cos(rad)));
    const int y = 200 - static_cast<int>(std::lround(72 * 0.775 * std::sin(rad)));
    const int c = m.Pixel(x, y);
    if (c >= 1 && c <= 4) ++pockets[c];
    // On the ball's track the ball's background never animates.
    const int tx = 124 + static_cast<int>(std::lround(100 * std::cos(rad)));
    const int ty = 200 - static_cast<int>(std::lround(100 * 0.775 * std::sin(rad)));
    ASSERT_FALSE(m.Pixel(tx, ty) >= 1 && m.Pixel(tx, ty) <= 4) << a;
  }
  for (int e = 1; e <= 4; ++e) EXPECT_GT(pockets[e], 40) << e;
}


// A wheel.dat that is not the table's picture leaves nothing to play on: a
// file far too long (a sparse one of 2 GB reads as a black layout), one
// without its last rows, one with another picture's header. Each is named
// in one line and roulette ends with status 1, the roster untouched.
TEST(WheelPicture, APictureThatIsNotTheTablesEndsRoulette) {
  struct Case {
    const char* what;
    long size;         // the file's length (a longer one is sparse)
    int headerByte;    // byte 0 of the header, -1 as it is
  };
  const Case cases[] = {{"two gigabytes", 2L << 30, -1}, {"one byte too many", 59931, -1},
                        {"its last row missing", 59930 - 284, -1}, {"another header", 59930, 0x36}};
  for (const Case& c : cases) {
    Machine m;
    m.InstallData();
    const std::vector<uint8_t> roster = testing_support::MakeRoster({{"ANN", 1000}}, 23);
    m.WriteFile("iddata.dat", roster);
    std::vector<uint8_t> bytes = m.ReadFile("wheel.dat");
    ASSERT_EQ(bytes.size(), 59930u);
    if (c.headerByte >= 0) bytes[0] = static_cast<uint8_t>(c.headerByte);
    if (c.size < static_cast<long>(bytes.size())) bytes.resize(static_cast<size_t>(c.size));
    m.WriteFile("wheel.dat", bytes);
    if (c.size > static_cast<long>(bytes.size())) {
      ASSERT_EQ(truncate((m.Dir() + "/wheel.dat").c_str(), c.size), 0);
    }
    testing::internal::CaptureStderr();
    m.Keys("1\rQSRQ");
    m.Start(roulette::Run);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(m.Ended()) << c.what;
    EXPECT_EQ(m.ExitCode(), 1) << c.what;
    EXPECT_EQ(err.rfind("wheel.dat: ", 0), 0u) << c.what << ": " << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.what << ": " << err;
    EXPECT_EQ(m.ReadFile("iddata.dat"), roster) << c.what;
  }
}

}  // namespace

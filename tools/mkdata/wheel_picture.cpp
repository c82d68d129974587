// wheel.dat: the roulette wheel and the betting layout as one saved image,
// drawn with our own screen code and cut out with GetImage. The program puts
// it at (0, 101) and draws only frames, chips and the ball itself, so the
// layout here must lie exactly on the lines the program frames, with every
// cell frame in yellow; the wheel's pockets are painted in palette entries
// 1 to 4 so that rotating those entries makes the wheel turn.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "games/roulette/roulette_rules.h"
#include "platform/gfx.h"
#include "tools/mkdata/mkdata.h"

namespace {

// The picture's corner on the screen and its size. 568 x 211 pixels take
// 4 + 211 * 4 * 71 = 59,928 bytes, within the 60,199 the program reads.
constexpr int kTop = 101;
constexpr int kRight = 567;
constexpr int kBottom = 311;

constexpr int kWheelX = 124, kWheelY = 200;

double Aspect() {
  int xa = 0, ya = 0;
  gfx::GetAspectRatio(&xa, &ya);
  return ya > 0 ? static_cast<double>(xa) / ya : 1.0;
}

gfx::Point OnWheel(double r, double degrees) {
  const double a = degrees * M_PI / 180.0;
  return {kWheelX + static_cast<int>(std::lround(r * std::cos(a))),
          kWheelY - static_cast<int>(std::lround(r * std::sin(a) * Aspect()))};
}

// A filled ring segment between two radii and two angles.
void RingSegment(double r1, double r2, double from, double to, int fill, int outline) {
  constexpr int kSteps = 6;
  gfx::Point pts[2 * kSteps + 3];
  int n = 0;
  for (int i = 0; i <= kSteps; ++i) pts[n++] = OnWheel(r2, from + (to - from) * i / kSteps);
  for (int i = kSteps; i >= 0; --i) pts[n++] = OnWheel(r1, from + (to - from) * i / kSteps);
  pts[n++] = pts[0];
  gfx::SetColor(outline);
  gfx::SetFillStyle(gfx::kSolidFill, fill);
  gfx::FillPoly(n, pts);
}

void Disc(int r, int fill, int outline) {
  gfx::SetColor(outline);
  gfx::SetFillStyle(gfx::kSolidFill, fill);
  gfx::PieSlice(kWheelX, kWheelY, 0, 360, r);
}

// Digits three pixels wide and five high for the numbers round the wheel,
// one row of three bits each.
constexpr uint8_t kTinyDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

// A pocket's label ("0", "00", "1".."36") in the tiny digits, centred on (cx, cy).
void TinyLabel(int cx, int cy, const char* label, int colour) {
  const int n = static_cast<int>(std::strlen(label));
  const int x0 = cx - (4 * n - 1) / 2, y0 = cy - 2;
  for (int i = 0; i < n; ++i) {
    const uint8_t* g = kTinyDigits[label[i] - '0'];
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 3; ++c)
        if (g[r] & (4 >> c)) gfx::PutPixel(x0 + 4 * i + c, y0 + r, colour);
  }
}

void DrawWheel() {
  Disc(122, gfx::kBrown, gfx::kYellow);            // the wooden bowl
  Disc(112, gfx::kDarkGrey, gfx::kLightGrey);      // the ball track, radius about 100
  Disc(94, gfx::kBlack, gfx::kYellow);
  // The numbers round the rim in their order on the wheel, each on a plate
  // of its colour, and inside them the 38 pockets, painted in palette
  // entries 1, 2, 3, 4 repeating, with brass frets.
  constexpr double kPocket = 360.0 / roulette::kPockets;
  for (int i = 0; i < roulette::kPockets; ++i) {
    const int pocket = roulette::kWheelOrder[i];
    const double from = 90 - (i + 1) * kPocket, to = 90 - i * kPocket;
    const bool green = pocket == roulette::kZero || pocket == roulette::kDoubleZero;
    const int plate = green ? gfx::kLightGreen : (roulette::IsRed(pocket) ? gfx::kLightRed : gfx::kBlack);
    RingSegment(80, 93, from, to, plate, gfx::kYellow);
    const gfx::Point c = OnWheel(86.5, (from + to) / 2);
    TinyLabel(c.x, c.y, roulette::PocketLabel(pocket), green ? gfx::kBlack : gfx::kWhite);
    RingSegment(66, 79, from, to, 1 + i % 4, gfx::kYellow);
  }
  Disc(65, gfx::kBrown, gfx::kYellow);             // the cone
  gfx::SetColor(gfx::kYellow);
  gfx::Circle(kWheelX, kWheelY, 46);
  // The turret: four brass spokes round a silver cap.
  gfx::SetPen(gfx::kThickWidth);
  for (int k = 0; k < 4; ++k) {
    const gfx::Point a = OnWheel(12, 45 + 90 * k), b = OnWheel(40, 45 + 90 * k);
    gfx::Line(a.x, a.y, b.x, b.y);
  }
  gfx::SetPen(gfx::kNormWidth);
  Disc(12, gfx::kLightGrey, gfx::kYellow);
  for (int k = 0; k < 4; ++k) {
    const gfx::Point b = OnWheel(40, 45 + 90 * k);
    gfx::SetColor(gfx::kYellow);
    gfx::SetFillStyle(gfx::kSolidFill, gfx::kYellow);
    gfx::FillEllipse(b.x, b.y, 3, 2);
  }
}

bool IsRedNumber(int n) {
  static const int kRed[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
  for (int r : kRed)
    if (r == n) return true;
  return false;
}

void Fill(int x1, int y1, int x2, int y2, int colour) {
  gfx::SetFillStyle(gfx::kSolidFill, colour);
  gfx::Bar(x1, y1, x2, y2);
}

// A frame line is a yellow band three pixels wide centred on the line the
// program frames: the program's one-pixel frames in dark grey (the
// selection) or magenta (the winning pocket) then lie between two yellow
// edges and show on every cell, whatever its colour.
void Frame(int x1, int y1, int x2, int y2) {
  gfx::SetColor(gfx::kYellow);
  for (int d = -1; d <= 1; ++d) gfx::Rectangle(x1 - d, y1 - d, x2 + d, y2 + d);
}

// Red in an even mix of light red and black pixels. Light red alone is seat
// 2's chip colour, and the darker red entries of the palette turn grey while
// the wheel spins; the mix reads as a deep red and every chip, light red
// ones included, stands out on it.
void DeepRed(int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) gfx::PutPixel(x, y, (x + y) % 2 ? gfx::kLightRed : gfx::kBlack);
}

// Text centred in the box between x1 and x2; `advance` below 8 packs the
// letters of a word too long for its box.
void Label(int x1, int x2, int y, const std::string& s, int colour, int advance = 8) {
  const int width = advance * static_cast<int>(s.size()) - (8 - 7);
  const int x = x1 + (x2 - x1 + 1 - width) / 2;
  gfx::SetColor(colour);
  for (size_t i = 0; i < s.size(); ++i) gfx::OutTextXY(x + advance * static_cast<int>(i), y, s.substr(i, 1));
}

void DrawLayout() {
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  Label(270, 560, 108, "DOUBLE ZERO ROULETTE", gfx::kYellow);

  // The zeros, left of the numbers.
  Fill(270, 124, 300, 232, gfx::kLightGreen);
  Label(271, 299, 147, "00", gfx::kBlack);
  Label(271, 299, 201, "0", gfx::kBlack);

  // The numbers: column c spans x 300 + 20 (c - 1) to 320 + 20 (c - 1); the
  // top row holds 3c, the middle 3c - 1, the bottom 3c - 2.
  static const int kRowTop[3] = {124, 160, 196};
  for (int c = 1; c <= 12; ++c)
    for (int r = 0; r < 3; ++r) {
      const int n = 3 * c - r, x1 = 300 + 20 * (c - 1), y1 = kRowTop[r];
      if (IsRedNumber(n)) {
        DeepRed(x1, y1, x1 + 20, y1 + 36);
      } else {
        Fill(x1, y1, x1 + 20, y1 + 36, gfx::kBlack);
      }
      // The number on a black plate above the chip's place at the centre.
      const std::string label = std::to_string(n);
      const int width = 8 * static_cast<int>(label.size()) - 1;
      const int lx = x1 + 1 + (19 - width) / 2;
      Fill(lx - 1, y1 + 3, lx + width, y1 + 11, gfx::kBlack);
      Label(x1 + 1, x1 + 19, y1 + 4, label, gfx::kWhite);
    }

  // The column boxes, right of the numbers.
  for (int r = 0; r < 3; ++r) {
    const int y1 = kRowTop[r];
    Label(541, 559, y1 + 5, "2", gfx::kWhite);
    Label(541, 559, y1 + 14, "to", gfx::kWhite);
    Label(541, 559, y1 + 23, "1", gfx::kWhite);
  }

  // The dozens and the even-money boxes below.
  static const char* const kDozens[3] = {"1st 12", "2nd 12", "3rd 12"};
  for (int d = 0; d < 3; ++d) Label(300 + 80 * d, 380 + 80 * d, 240, kDozens[d], gfx::kWhite);
  static const char* const kEven[6] = {"1-18", "EVEN", "RED", "BLACK", "ODD", "19-36"};
  DeepRed(380, 255, 420, 280);
  Fill(385, 263, 415, 271, gfx::kBlack);  // a plate for the word
  for (int k = 0; k < 6; ++k) {
    const std::string s = kEven[k];
    Label(300 + 40 * k + 1, 340 + 40 * k - 1, 264, s, gfx::kWhite, s.size() > 4 ? 7 : 8);
  }

  // Every frame in yellow, on exactly the lines the program draws over.
  Frame(270, 124, 300, 178);
  Frame(270, 178, 300, 232);
  for (int c = 1; c <= 12; ++c)
    for (int r = 0; r < 3; ++r) Frame(300 + 20 * (c - 1), kRowTop[r], 320 + 20 * (c - 1), kRowTop[r] + 36);
  for (int r = 0; r < 3; ++r) Frame(540, kRowTop[r], 560, kRowTop[r] + 36);
  for (int d = 0; d < 3; ++d) Frame(300 + 80 * d, 232, 380 + 80 * d, 255);
  for (int k = 0; k < 6; ++k) Frame(300 + 40 * k, 255, 340 + 40 * k, 280);
}

bool WriteWheel(const std::string& dir) {
  gfx::InitGraph();
  gfx::SetActivePage(1);
  gfx::ClearDevice();
  DrawWheel();
  DrawLayout();
  std::vector<uint8_t> bytes(gfx::ImageSize(0, kTop, kRight, kBottom));
  gfx::GetImage(0, kTop, kRight, kBottom, bytes.data());
  gfx::ClearDevice();
  gfx::SetActivePage(0);
  return mkdata::WriteBytes(dir, "wheel.dat", bytes);
}

mkdata::Writer g_wheel("wheel.dat", WriteWheel);

}  // namespace

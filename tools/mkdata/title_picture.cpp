// royale.grf: the emblem of the title screen, a crown over a fan of three
// cards, drawn with our own screen code and saved as a picture.
//
// The title screen's background is colour 0 shown as blue, so the picture's
// background is colour 0 too and its dark ink is dark grey, never 0.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gfx.h"
#include "tools/mkdata/mkdata.h"

namespace {

constexpr int kWidth = 62, kHeight = 60;
// A pixel is this much taller than wide on the monitor; shapes are laid out
// in "square" units and squeezed vertically so they look right there.
constexpr double kAspect = 1.37;
constexpr double kPi = 3.14159265358979323846;

constexpr int kInk = gfx::kDarkGrey, kCard = gfx::kWhite, kGold = gfx::kYellow, kGoldEdge = gfx::kBrown,
              kJewel = gfx::kLightCyan;

// The fan turns about a point below the middle of the cards.
constexpr double kPivotX = 31, kPivotY = 59;
constexpr double kCardW = 28, kCardH = 40;  // in square units (about 2.5 : 3.5)

// A filled oval as a polygon; the picture is small enough that sixteen
// corners look round.
void Blob(int x, int y, int rx, int ry) {
  gfx::Point p[17];
  for (int i = 0; i <= 16; ++i) {
    const double a = i * kPi / 8;
    p[i] = {x + static_cast<int>(std::lround(rx * std::cos(a))),
            y - static_cast<int>(std::lround(ry * std::sin(a)))};
  }
  gfx::FillPoly(17, p);
}

// One dot of 2 x 2 pixels, a jewel.
void Jewel(int x, int y, int colour) {
  gfx::SetFillStyle(gfx::kSolidFill, colour);
  gfx::Bar(x, y, x + 1, y + 1);
}

// Card-local (u across from the centre line, v up from the bottom edge, in
// square units) to screen pixels, for a card turned by deg (positive leans
// left).
gfx::Point OnCard(double u, double v, double deg) {
  const double a = deg * kPi / 180;
  const double x = u * std::cos(a) - v * std::sin(a);
  const double up = u * std::sin(a) + v * std::cos(a);
  return {static_cast<int>(std::lround(kPivotX + x)),
          static_cast<int>(std::lround(kPivotY - 5 - up / kAspect))};
}

// The cards behind stand a little higher, so that their lower corners stay
// behind the front card.
constexpr double kLift = 8;

void Card(double deg, double lift) {
  const gfx::Point p[5] = {OnCard(-kCardW / 2, lift, deg), OnCard(-kCardW / 2, lift + kCardH, deg),
                           OnCard(kCardW / 2, lift + kCardH, deg), OnCard(kCardW / 2, lift, deg),
                           OnCard(-kCardW / 2, lift, deg)};
  gfx::SetColor(kInk);
  gfx::SetFillStyle(gfx::kSolidFill, kCard);
  gfx::FillPoly(5, p);
}

// A pip of about s square units centred on (x, y).
void Heart(int x, int y, int s, int colour) {
  gfx::SetColor(colour);
  gfx::SetFillStyle(gfx::kSolidFill, colour);
  const int r = s / 4;
  const int ry = std::max(1, static_cast<int>(std::lround(r / kAspect)));
  Blob(x - r, y - ry, r, ry);
  Blob(x + r, y - ry, r, ry);
  const gfx::Point t[4] = {{x - 2 * r, y - ry / 2}, {x + 2 * r, y - ry / 2},
                           {x, y + static_cast<int>(std::lround(s * 0.6 / kAspect))},
                           {x - 2 * r, y - ry / 2}};
  gfx::FillPoly(4, t);
}

void Diamond(int x, int y, int s, int colour) {
  gfx::SetColor(colour);
  gfx::SetFillStyle(gfx::kSolidFill, colour);
  const int h = static_cast<int>(std::lround(s * 0.6 / kAspect));
  const int w = s * 2 / 5;
  const gfx::Point d[5] = {{x, y - h}, {x + w, y}, {x, y + h}, {x - w, y}, {x, y - h}};
  gfx::FillPoly(5, d);
}

void Spade(int x, int y, int s, int colour) {
  gfx::SetColor(colour);
  gfx::SetFillStyle(gfx::kSolidFill, colour);
  const int r = s / 4;
  const int ry = std::max(1, static_cast<int>(std::lround(r / kAspect)));
  const int top = y - static_cast<int>(std::lround(s * 0.55 / kAspect));
  Blob(x - r, y + ry / 2, r, ry);
  Blob(x + r, y + ry / 2, r, ry);
  const gfx::Point t[4] = {{x, top}, {x + 2 * r, y + ry / 2}, {x - 2 * r, y + ry / 2}, {x, top}};
  gfx::FillPoly(4, t);
  const int stemBottom = y + static_cast<int>(std::lround(s * 0.55 / kAspect));
  const gfx::Point stem[4] = {{x, y}, {x + r, stemBottom}, {x - r, stemBottom}, {x, y}};
  gfx::FillPoly(4, stem);
}

void Crown() {
  // Three points over a band; the outline in a darker gold.
  const gfx::Point c[8] = {{15, 27}, {15, 7}, {23, 17}, {31, 4},
                           {39, 17}, {47, 7}, {47, 27}, {15, 27}};
  gfx::SetColor(kGoldEdge);
  gfx::SetFillStyle(gfx::kSolidFill, kGold);
  gfx::FillPoly(8, c);
  // The band, and the jewels on it and on the tips.
  gfx::Line(16, 21, 46, 21);
  Jewel(30, 23, gfx::kLightRed);
  Jewel(22, 23, kJewel);
  Jewel(38, 23, kJewel);
  Jewel(14, 5, gfx::kLightRed);
  Jewel(30, 2, gfx::kLightRed);
  Jewel(46, 5, gfx::kLightRed);
}

bool WriteTitlePicture(const std::string& dir) {
  gfx::InitGraph();
  gfx::ClearDevice();
  gfx::SetPen(gfx::kNormWidth);

  Card(24, kLift);
  const gfx::Point heart = OnCard(-7, kLift + 29, 24);
  Heart(heart.x, heart.y, 8, gfx::kLightRed);
  Card(-24, kLift);
  const gfx::Point diamond = OnCard(7, kLift + 29, -24);
  Diamond(diamond.x, diamond.y, 9, gfx::kLightRed);
  Card(0, 0);
  const gfx::Point spade = OnCard(0, 17, 0);
  Spade(spade.x, spade.y, 18, kInk);
  Crown();

  std::vector<uint8_t> bytes(gfx::ImageSize(0, 0, kWidth - 1, kHeight - 1));
  gfx::GetImage(0, 0, kWidth - 1, kHeight - 1, bytes.data());
  gfx::CloseGraph();
  return mkdata::WriteBytes(dir, "royale.grf", bytes);
}

mkdata::Writer titlePicture("royale.grf", WriteTitlePicture);

}  // namespace

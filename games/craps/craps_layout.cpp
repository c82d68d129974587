// The craps table: the felt inside its rail, the number boxes, come and
// don't come, the field, the lines, big 6/8, the hardways and the one-roll
// bets in the middle, and the dice. The right half mirrors the left about
// x = 316, except that its numbers read 4 to 10 from left to right too.
#include <cstring>
#include <string>

#include "common/screen_kit.h"
#include "games/craps/craps_state.h"
#include "platform/gfx.h"

namespace craps {

namespace {

constexpr int kMid = 316;
int Mirror(int x) { return 2 * kMid - x; }

void WhiteLine(int x1, int y1, int x2, int y2) {
  gfx::SetColor(gfx::kWhite);
  gfx::Line(x1, y1, x2, y2);
}
void WhiteRect(int x1, int y1, int x2, int y2) {
  gfx::SetColor(gfx::kWhite);
  gfx::Rectangle(x1, y1, x2, y2);
}

// Text in the 8x8 font, placed by its top-left corner or centred on x.
void Text8(int x, int y, const char* s, int colour, bool centred = false) {
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(centred ? gfx::kCenterText : gfx::kLeftText, gfx::kTopText);
  gfx::SetColor(colour);
  gfx::OutTextXY(x, y, s);
}

// Stroked text centred on (x, y).
void Stroked(int font, int size, int x, int y, const char* s, int colour, int dir = gfx::kHorizDir) {
  gfx::SetTextStyle(font, dir, size);
  gfx::SetTextJustify(gfx::kCenterText, gfx::kVCenterText);
  gfx::SetColor(colour);
  gfx::OutTextXY(x, y, s);
}

// A rounded rectangle outline of the current colour and thickness.
void RoundRect(int x1, int y1, int x2, int y2, int r) {
  gfx::Line(x1 + r, y1, x2 - r, y1);
  gfx::Line(x1 + r, y2, x2 - r, y2);
  gfx::Line(x1, y1 + r, x1, y2 - r);
  gfx::Line(x2, y1 + r, x2, y2 - r);
  gfx::Ellipse(x1 + r, y1 + r, 90, 180, r, r);
  gfx::Ellipse(x2 - r, y1 + r, 0, 90, r, r);
  gfx::Ellipse(x1 + r, y2 - r, 180, 270, r, r);
  gfx::Ellipse(x2 - r, y2 - r, 270, 360, r, r);
}

// A pair of 12 x 10 dice sharing an edge, clear of the markers beside them.
void SmallDice(int x, int y, int a, int b) {
  DrawDie(x, y, 12, 10, a);
  DrawDie(x + 11, y, 12, 10, b);
}

// A number box's number: the digits in the triplex font, SIX and NINE letter
// by letter in the small font, rising to the right.
void NumberLabel(int centreX, int n) {
  if (n == 6 || n == 9) {
    const char* word = n == 6 ? "SIX" : "NINE";
    const int len = static_cast<int>(std::strlen(word));
    for (int i = 0; i < len; ++i) {
      const char letter[2] = {word[i], 0};
      const int x = centreX - 3 * (len - 1) + 6 * i;
      Stroked(gfx::kSmallFont, 4, x, 104 - 3 * i, letter, gfx::kWhite);
    }
    return;
  }
  Stroked(gfx::kTriplexFont, 2, centreX, 100, std::to_string(n).c_str(), gfx::kWhite);
}

const int kNumbers[7] = {0, 4, 5, 6, 8, 9, 10};

// The half of the table that is not the middle: number boxes, don't come
// bar, come, field, don't pass, pass line, big 6/8. `right` mirrors it.
void DrawSide(bool right) {
  auto mirrorX = [right](int x) { return right ? Mirror(x) : x; };
  auto leftOf = [&](int a, int b) { return right ? Mirror(b) : a; };
  gfx::SetPen(gfx::kThickWidth);
  // Number boxes: come strip, don't come strip, the number, place strip.
  const int bx1 = right ? 371 : 81, bx2 = bx1 + 180;
  WhiteRect(bx1, 60, bx2, 120);
  for (int d = 1; d <= 5; ++d) WhiteLine(bx1 + 30 * d, 60, bx1 + 30 * d, 120);
  for (int y : {70, 80, 110}) WhiteLine(bx1, y, bx2, y);
  for (int d = 1; d <= 6; ++d) NumberLabel(bx1 + 30 * (d - 1) + 15, kNumbers[d]);

  // Don't come bar: the strip beside the numbers and the block outside it.
  WhiteRect(leftOf(61, 81), 60, leftOf(61, 81) + 20, 120);
  WhiteRect(leftOf(41, 61), 60, leftOf(41, 61) + 20, 170);
  const int bc = mirrorX(51);
  Stroked(gfx::kSmallFont, 2, bc, 70, "DONT", gfx::kWhite);
  Stroked(gfx::kSmallFont, 2, bc, 80, "COME", gfx::kWhite);
  Stroked(gfx::kSmallFont, 2, bc, 90, "BAR", gfx::kWhite);
  DrawDie(bc - 6, 100, 12, 10, 6);
  DrawDie(bc - 6, 113, 12, 10, 6);

  // Come.
  WhiteRect(leftOf(91, 231), 120, leftOf(91, 231) + 140, 168);
  Stroked(gfx::kTriplexFont, 3, mirrorX(161), 150, "COME", gfx::kLightRed);

  // Field: the numbers on an arch, the 2 and the 12 circled and marked.
  WhiteRect(leftOf(91, 231), 168, leftOf(91, 231) + 140, 200);
  const int fx = leftOf(91, 231);
  struct FieldNumber { int dx, dy; const char* s; } const fieldNumbers[] = {
      {22, 6, "2"}, {40, 4, "3"}, {56, 3, "4"}, {70, 2, "9"}, {86, 3, "10"}, {104, 4, "11"}, {122, 6, "12"},
  };
  for (const FieldNumber& f : fieldNumbers) Stroked(gfx::kSmallFont, 4, fx + f.dx, 173 + f.dy, f.s, gfx::kYellow);
  gfx::SetColor(gfx::kYellow);
  gfx::SetPen(gfx::kNormWidth);
  gfx::Circle(fx + 22, 179, 7);
  gfx::Circle(fx + 122, 179, 8);
  // The markers of the seats sit at fx + 10, fx + 20 and fx + 120 on this row.
  Stroked(gfx::kSmallFont, 3, fx + 36, 191, "2x", gfx::kRed);
  Stroked(gfx::kSmallFont, 3, fx + 108, 191, "3x", gfx::kRed);
  Stroked(gfx::kSmallFont, 5, fx + 72, 190, "FIELD", gfx::kWhite);
  gfx::SetPen(gfx::kThickWidth);

  // Don't pass with its bar.
  WhiteRect(leftOf(91, 231), 200, leftOf(91, 231) + 140, 220);
  {
    // Between the markers of the seats: fx + 25 to fx + 116.
    gfx::SetTextStyle(gfx::kSmallFont, gfx::kHorizDir, 3);
    const int w1 = gfx::TextWidth("DONT PASS");
    gfx::SetTextStyle(gfx::kSmallFont, gfx::kHorizDir, 2);
    const int w2 = gfx::TextWidth("BAR");
    const int w = w1 + 2 + w2 + 1 + 18;
    const int x0 = fx + 25 + (91 - w) / 2;
    Stroked(gfx::kSmallFont, 3, x0 + w1 / 2, 210, "DONT PASS", gfx::kWhite);
    Stroked(gfx::kSmallFont, 2, x0 + w1 + 2 + w2 / 2, 210, "BAR", gfx::kWhite);
    DrawDie(x0 + w1 + 2 + w2 + 1, 206, 10, 8, 6);
    DrawDie(x0 + w1 + 2 + w2 + 9, 206, 10, 8, 6);
  }

  // Pass line: along the bottom and up the side, round the corner.
  gfx::SetColor(gfx::kWhite);
  const int outer = mirrorX(21), inner = mirrorX(41);
  gfx::Line(inner, 60, inner, 220);
  gfx::Line(outer, 60, outer, 220);
  gfx::Line(outer, 60, inner, 60);
  gfx::Line(mirrorX(41), 240, mirrorX(231), 240);
  gfx::Line(mirrorX(41), 220, mirrorX(231), 220);
  gfx::Line(mirrorX(231), 220, mirrorX(231), 240);
  if (!right) {
    gfx::Ellipse(41, 220, 180, 270, 20, 20);
  } else {
    gfx::Ellipse(Mirror(41), 220, 270, 360, 20, 20);
  }
  // Centred between the seats' pass markers (x 101 and 211 on the left,
  // 421 and 521 on the right).
  Stroked(gfx::kSmallFont, 5, right ? 471 : 156, 230, "PASS LINE", gfx::kWhite);
  // Big 6 and big 8 in the corner, split on the diagonal.
  WhiteLine(mirrorX(41), 170, mirrorX(91), 170);
  WhiteLine(mirrorX(91), 170, mirrorX(91), 220);
  WhiteLine(mirrorX(91), 170, mirrorX(41), 220);
  Stroked(gfx::kTriplexFont, 2, mirrorX(56), 185, right ? "8" : "6", gfx::kRed);
  Stroked(gfx::kTriplexFont, 2, mirrorX(77), 197, right ? "6" : "8", gfx::kRed);
}

// An 8x8 text across the line that splits a row of the middle: both halves
// pay it.
void SpanningText(int y, const char* s) {
  const int half = 4 * static_cast<int>(std::strlen(s));
  casino::DrawPlainBox(kMid - half - 1, y - 1, kMid + half, y + 8, kFelt);
  Text8(kMid, y, s, gfx::kYellow, true);
}

void DrawMiddle() {
  gfx::SetPen(gfx::kThickWidth);
  // Labels over the come, don't come and place strips.
  WhiteRect(261, 60, 371, 120);
  WhiteLine(261, 70, 371, 70);
  WhiteLine(261, 80, 371, 80);
  WhiteLine(261, 110, 371, 110);
  Text8(kMid, 62, "<- Come ->", gfx::kDarkGrey, true);
  Text8(kMid, 72, "<-Don't Come->", gfx::kDarkGrey, true);
  Text8(kMid, 112, "<- Place ->", gfx::kDarkGrey, true);

  // Hardways under their trapezoid.
  const gfx::Point trap[5] = {{266, 120}, {366, 120}, {396, 130}, {236, 130}, {266, 120}};
  gfx::SetColor(gfx::kWhite);
  gfx::DrawPoly(5, trap);
  Text8(kMid, 121, "HARDWAY BETS", gfx::kYellow, true);
  WhiteRect(236, 130, 396, 170);
  WhiteLine(kMid, 130, kMid, 170);
  WhiteLine(236, 150, 396, 150);
  SmallDice(238, 135, 3, 3);
  SmallDice(370, 135, 4, 4);
  SmallDice(238, 155, 2, 2);
  SmallDice(370, 155, 5, 5);
  SpanningText(136, "9to1");
  SpanningText(156, "7to1");

  // One-roll bets.
  WhiteRect(236, 180, 396, 270);
  for (int y : {190, 200, 220, 240, 260}) WhiteLine(236, y, 396, y);
  WhiteLine(kMid, 220, kMid, 260);
  Text8(kMid, 182, "ONE ROLL BETS", gfx::kYellow, true);
  Text8(kMid, 192, "ANY SEVEN", gfx::kLightRed, true);
  Stroked(gfx::kSmallFont, 3, 247, 194, "4to1", gfx::kYellow);
  Stroked(gfx::kSmallFont, 3, 385, 194, "4to1", gfx::kYellow);
  Text8(kMid, 202, "HORN HIGH", gfx::kWhite, true);
  // The horn's four numbers as overlapping pairs under its name.
  const int hornDice[4][2] = {{6, 5}, {1, 2}, {6, 6}, {1, 1}};
  for (int i = 0; i < 4; ++i) {
    const int x = 278 + 20 * i;
    DrawDie(x, 210, 10, 8, hornDice[i][0]);
    DrawDie(x + 8, 210, 10, 8, hornDice[i][1]);
  }
  SmallDice(238, 225, 1, 1);
  SmallDice(370, 225, 6, 6);
  SmallDice(238, 245, 1, 2);
  SmallDice(370, 245, 6, 5);
  SpanningText(226, "29to1");
  SpanningText(246, "14to1");
  Text8(kMid, 262, "ANY CRAPS", gfx::kLightRed, true);
  Stroked(gfx::kSmallFont, 3, 247, 264, "7to1", gfx::kYellow);
  Stroked(gfx::kSmallFont, 3, 385, 264, "7to1", gfx::kYellow);
}

// The texts along the right rail, reading upward.
void RailTexts() {
  gfx::SetPen(gfx::kThickWidth);
  WhiteLine(606, 60, 606, 240);
  WhiteLine(620, 70, 620, 230);
  Stroked(gfx::kSmallFont, 4, 599, 140, "PASS LINE", gfx::kWhite, gfx::kVertDir);
  Stroked(gfx::kSmallFont, 3, 613, 150, "DONT PASS BAR", gfx::kWhite, gfx::kVertDir);
}

}  // namespace

void DrawTable() {
  casino::HidePointer();
  casino::DrawPlainBox(0, 0, 634, 349, kScreenColour);
  // The rail: three strokes with rounded corners; the felt inside it.
  gfx::SetColor(gfx::kBrown);
  gfx::SetPen(gfx::kThickWidth);
  for (int i = 0; i < 3; ++i) RoundRect(4 + 2 * i + 1, 45 + 2 * i + 1, 628 - 2 * i - 1, 285 - 2 * i - 1, 20 - 2 * i);
  gfx::SetFillStyle(gfx::kSolidFill, kFelt);
  gfx::FloodFill(21, 53, gfx::kBrown);
  DrawSide(false);
  DrawSide(true);
  DrawMiddle();
  RailTexts();
  gfx::SetPen(gfx::kNormWidth);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  casino::ShowPointer();
}

void SaveBackground() {
  const gfx::Screen& s = gfx::TheScreen();
  std::memcpy(g.background, s.page[s.activePage], sizeof g.background);
}

void RestoreArea(int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (x >= 0 && x < gfx::kWidth && y >= 0 && y < gfx::kHeight) gfx::PutPixel(x, y, g.background[y][x]);
}

void DrawDie(int x, int y, int w, int h, int v) {
  casino::HidePointer();
  gfx::SetPen(gfx::kNormWidth);
  casino::DrawBox(x, y, x + w - 1, y + h - 1, gfx::kWhite, gfx::kRed);
  // Pip columns and rows in the proportions of the 26 x 22 die.
  const int cx[3] = {x + (w * 5 + 13) / 26, x + w / 2, x + w - 1 - (w * 5 + 13) / 26};
  const int cy[3] = {y + (h * 4 + 11) / 22, y + h / 2, y + h - 1 - (h * 4 + 11) / 22};
  auto pip = [&](int col, int row) {
    gfx::SetColor(gfx::kWhite);
    if (w >= 18) {
      // A ring of radius 3 (1 on the middle-sized dice) with one of radius 1
      // inside it.
      if (w >= 26) gfx::Circle(cx[col], cy[row], 3);
      gfx::Circle(cx[col], cy[row], 1);
      gfx::PutPixel(cx[col], cy[row], gfx::kWhite);
    } else {
      gfx::PutPixel(cx[col], cy[row], gfx::kWhite);
    }
  };
  if (v == 1 || v == 3 || v == 5) pip(1, 1);
  if (v >= 2) {
    pip(0, 0);
    pip(2, 2);
  }
  if (v >= 4) {
    pip(2, 0);
    pip(0, 2);
  }
  if (v == 6) {
    pip(0, 1);
    pip(2, 1);
  }
  casino::ShowPointer();
}

void DrawDice() {
  DrawDie(271, 84, 26, 22, g.d1);
  DrawDie(335, 84, 26, 22, g.d2);
}

void ClearTotal() {
  casino::HidePointer();
  casino::DrawPlainBox(301, 86, 332, 102, kFelt);
  casino::ShowPointer();
}

void DrawTotal() {
  casino::HidePointer();
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kCenterText, gfx::kVCenterText);
  gfx::SetColor(gfx::kRed);
  gfx::OutTextXY(kMid, 95, std::to_string(g.d1 + g.d2));
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  casino::ShowPointer();
}

void DrawPointMarker() {
  casino::HidePointer();
  gfx::SetPen(gfx::kNormWidth);
  for (int i = 1; i <= 6; ++i)
    for (int x : {30 * i + 66, 30 * i + 356}) {
      RestoreArea(x - 6, 81, x + 6, 93);
      if (g.point != kNumbers[i]) continue;
      gfx::SetColor(gfx::kBlack);
      gfx::SetFillStyle(gfx::kSolidFill, gfx::kBlack);
      gfx::PieSlice(x, 87, 0, 360, 5);
      gfx::SetColor(gfx::kLightGrey);
      gfx::Circle(x, 87, 3);
    }
  casino::ShowPointer();
}

}  // namespace craps

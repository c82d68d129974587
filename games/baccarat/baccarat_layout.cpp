// The two baccarat tables: the oval table with its fourteen places and the
// half-round table with four boxes of three bets.
#include <cmath>
#include <string>

#include "common/cards.h"
#include "common/screen_kit.h"
#include "games/baccarat/baccarat_state.h"
#include "platform/gfx.h"

namespace baccarat {

namespace {

//                      bg  top  card area         frame              msg score choice    spot x              spot y (tie, banker, player) by seat
constexpr Look kTable = {10, 150, 189, 137, 459, 218, 184, 136, 464, 223, 85, 139, 236, 252,
                         {0, 465, 463, 127, 123},
                         {{}, {100, 87, 68}, {142, 158, 176}, {142, 158, 176}, {100, 87, 68}}};
constexpr Look kBlackjack = {14, 75, 189, 62, 459, 143, 184, 61, 464, 148, 48, 63, 285, 301,
                             {0, 514, 374, 214, 74},
                             {{}, {65, 95, 125}, {135, 165, 195}, {135, 165, 195}, {65, 95, 125}}};

void Text(int x, int y, const char* s, int colour, int size = 1) {
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, size);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::SetColor(colour);
  gfx::OutTextXY(x, y, s);
}

// The rim of the oval: both half circles, the top edge with its dip for the
// dealer and the bottom edge with its cut-out.
void OvalRim() {
  gfx::Arc(146, 175, 90, 270, 125);
  gfx::Arc(496, 175, 270, 90, 125);
  gfx::Line(146, 79, 196, 79);
  gfx::Line(196, 79, 196, 100);
  gfx::Line(196, 100, 446, 100);
  gfx::Line(446, 100, 446, 79);
  gfx::Line(446, 79, 496, 79);
  gfx::Line(146, 271, 275, 271);
  gfx::Line(367, 271, 496, 271);
  gfx::Arc(321, 300, 40, 140, 60);
  // The cut-out's ends stop a row short of the edge: closed so the felt's
  // fill stays inside.
  gfx::Line(275, 271, 276, 269);
  gfx::Line(367, 271, 366, 269);
}

// One end of the oval: the places as pie sectors, the bands of the three
// bets as concentric arcs, and short lines closing each band where its seat's
// spot lies.
void OvalEnd(int cx, const int* cuts, int sectors, int from, int to) {
  gfx::SetColor(gfx::kWhite);
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kGreen);
  for (int i = 0; i < sectors; ++i) gfx::PieSlice(cx, 175, cuts[2 * i], cuts[2 * i + 1], 125);
  for (int r : {80, 60, 35, 20}) gfx::Arc(cx, 175, from, to, r);
}

// The point at an angle on a circle of radius r round an end centre.
gfx::Point OnCircle(int cx, int r, int angle) {
  const double rad = angle * 3.14159265358979 / 180.0;
  return {cx + static_cast<int>(std::lround(r * std::cos(rad))),
          175 - static_cast<int>(std::lround(r * 0.775 * std::sin(rad)))};
}

// The spots of the seats in the table style: each seat's three bets lie in
// the bands between two short radial lines. (dx, dy) shifts the drawing for
// a viewport.
void SpotDividers(int dx, int dy) {
  static const struct {
    int cx, angle;
  } kSpots[4] = {{496, 93}, {496, 267}, {146, 87}, {146, 273}};  // seats 1 to 4
  gfx::SetColor(gfx::kWhite);
  for (const auto& s : kSpots)
    for (int a : {s.angle - 8, s.angle + 8}) {
      const gfx::Point p = OnCircle(s.cx, 20, a), q = OnCircle(s.cx, 80, a);
      gfx::Line(p.x - dx, p.y - dy, q.x - dx, q.y - dy);
    }
}

// The middles of the ends cleared for the TIE lettering.
void ClearEndMiddles(int dx, int dy) {
  casino::DrawPlainBox(145 - dx, 161 - dy, 196 - dx, 189 - dy, gfx::kGreen);
  gfx::SetColor(gfx::kGreen);
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kGreen);
  gfx::PieSlice(496 - dx, 175 - dy, 90, 270, 20);
}

// The fourteen places in front of the dealer, numbered to read from the
// dealer's side: drawn on the hidden page and turned through 180 degrees.
void PlaceBoxes() {
  auto boxes = [] {
    gfx::SetPen(gfx::kNormWidth);
    for (int i = 1; i <= 14; ++i) casino::DrawBox(18 * i + 177, 110, 18 * i + 195, 135, gfx::kBlack, gfx::kWhite);
    static const int kNumber[15] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15};
    for (int i = 1; i <= 14; ++i) {
      const std::string s = std::to_string(kNumber[i]);
      Text(18 * i + 179 + (kNumber[i] < 10 ? 5 : 0), 120, s.c_str(), gfx::kBlack);
    }
  };
  boxes();  // the frames on the screen
  gfx::SetActivePage(1);
  boxes();
  uint8_t turned[17][254] = {};
  for (int y = 1; y <= 15; ++y)
    for (int x = 1; x <= 251; ++x) turned[16 - y][253 - x] = static_cast<uint8_t>(gfx::GetPixel(x + 195, y + 115));
  gfx::SetFillStyle(gfx::kSolidFill, 0);
  gfx::Bar(0, 0, gfx::kMaxX, gfx::kMaxY);
  gfx::SetActivePage(0);
  for (int y = 1; y <= 15; ++y)
    for (int x = 2; x <= 252; ++x) gfx::PutPixel(194 + x, 115 + y, turned[y][x]);
}

void RimNumbers() {
  static const struct {
    int n, x, y;
  } kRim[] = {{1, 491, 90},  {2, 531, 97},  {3, 576, 125}, {4, 596, 170},  {5, 576, 218},
              {6, 538, 242}, {7, 481, 250}, {8, 156, 250}, {9, 98, 242},   {10, 43, 218},
              {11, 32, 170}, {12, 43, 125}, {14, 83, 97},  {15, 133, 90}};
  for (const auto& r : kRim) Text(r.x, r.y, std::to_string(r.n).c_str(), gfx::kWhite, 2);
}

struct Letter {
  char c;
  int x, y;
};

void Letters(const Letter* l, int count, int colour) {
  for (int i = 0; i < count; ++i) {
    const char s[2] = {l[i].c, 0};
    Text(l[i].x, l[i].y, s, colour);
  }
}

void Lettering() {
  static const Letter kPlayers[] = {
      {'P', 489, 118}, {'L', 525, 124}, {'A', 551, 144}, {'Y', 562, 173}, {'E', 551, 202}, {'R', 525, 217},
      {'S', 487, 226}, {'P', 147, 118}, {'L', 111, 124}, {'A', 83, 144},  {'Y', 73, 173},  {'E', 83, 200},
      {'R', 111, 217}, {'S', 151, 226}};
  static const Letter kBankers[] = {
      {'B', 489, 137}, {'A', 513, 140}, {'N', 533, 152}, {'K', 540, 172}, {'E', 531, 192}, {'R', 513, 205},
      {'S', 487, 208}, {'B', 147, 137}, {'A', 122, 140}, {'N', 106, 152}, {'K', 97, 172},  {'E', 106, 192},
      {'R', 122, 205}, {'S', 151, 208}};
  static const Letter kTie[] = {{'T', 121, 160}, {'I', 116, 172}, {'E', 121, 184},
                                {'T', 517, 160}, {'I', 521, 172}, {'E', 517, 184}};
  Letters(kPlayers, 14, gfx::kRed);
  Letters(kBankers, 14, gfx::kBlue);
  Letters(kTie, 6, gfx::kBlack);
  Text(139, 168, "TIE", gfx::kBlack);
  Text(483, 168, "TIE", gfx::kBlack);
  gfx::SetTextStyle(gfx::kSmallFont, gfx::kHorizDir, 3);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::SetColor(gfx::kBlack);
  gfx::OutTextXY(140, 177, "8 to 1");
  gfx::OutTextXY(484, 177, "8 to 1");
}

void LabelledFrame(int x, int y, const char* s, int colour, int x1, int y1, int x2, int y2) {
  gfx::SetPen(gfx::kNormWidth);
  casino::DrawBox(x1, y1, x2, y2, gfx::kBlack, gfx::kWhite);
  Text(x, y, s, colour);
}

void DrawOvalTable() {
  gfx::SetPen(gfx::kNormWidth);
  gfx::SetColor(gfx::kWhite);
  OvalRim();
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kGreen);
  gfx::FloodFill(191, 82, gfx::kWhite);

  static const int kLeftCuts[] = {100, 131, 131, 162, 162, 198, 198, 230, 230, 262};
  static const int kRightCuts[] = {49, 80, 18, 49, 311, 342, 280, 311};
  OvalEnd(146, kLeftCuts, 5, 80, 280);
  OvalEnd(496, kRightCuts, 4, 260, 100);
  SpotDividers(0, 0);
  ClearEndMiddles(0, 0);

  LabelledFrame(219, 225, "Player", gfx::kRed, 213, 223, 272, 234);
  LabelledFrame(378, 225, "Banker", gfx::kBlue, 372, 223, 431, 234);
  PlaceBoxes();
  RimNumbers();
  Lettering();

  gfx::SetPen(gfx::kThickWidth);
  gfx::SetColor(gfx::kBrown);
  OvalRim();
  gfx::SetPen(gfx::kNormWidth);
}

void DrawHalfRoundTable() {
  gfx::SetPen(gfx::kThickWidth);
  gfx::SetColor(gfx::kBrown);
  gfx::Line(21, 108, 21, 58);
  gfx::Line(21, 58, 621, 58);
  gfx::Line(621, 58, 621, 108);
  gfx::Ellipse(321, 108, 180, 360, 300, 170);
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kGreen);
  gfx::FloodFill(321, 61, gfx::kBrown);

  // Boxes 1 to 4 from the left: seats 4, 3, 2, 1.
  static const struct {
    int x, top;
  } kBoxes[4] = {{71, 100}, {211, 170}, {371, 170}, {511, 100}};
  static const struct {
    const char* label;
    int colour;
  } kBets[3] = {{"Tie", gfx::kBlack}, {"Banker", gfx::kBlue}, {"Player", gfx::kRed}};
  for (const auto& b : kBoxes)
    for (int k = 0; k < 3; ++k) {
      const int y = b.top + 30 * k;
      gfx::SetPen(gfx::kThickWidth);
      gfx::SetColor(kBets[k].colour);
      gfx::Rectangle(b.x, y, b.x + 60, y + 25);
      gfx::SetPen(gfx::kNormWidth);
      gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
      gfx::SetTextJustify(gfx::kCenterText, gfx::kTopText);
      gfx::OutTextXY(b.x + 30, y + 3, kBets[k].label);
      gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
    }
  LabelledFrame(219, 150, "Player", gfx::kRed, 212, 148, 272, 160);
  LabelledFrame(378, 150, "Banker", gfx::kBlue, 371, 148, 431, 160);
  gfx::SetPen(gfx::kNormWidth);
}

}  // namespace

void RedrawBandLines(int x1, int y1, int x2, int y2) {
  if (g.style != kTableStyle) return;
  const bool right = x1 > 321;
  const int cx = right ? 496 : 146;
  gfx::SetViewPort(x1, y1, x2, y2, true);
  gfx::SetPen(gfx::kNormWidth);
  gfx::SetColor(gfx::kWhite);
  for (int r : {80, 60, 35, 20}) gfx::Arc(cx - x1, 175 - y1, right ? 260 : 80, right ? 100 : 280, r);
  SpotDividers(x1, y1);
  ClearEndMiddles(x1, y1);
  gfx::SetViewPort(0, 0, gfx::kMaxX, gfx::kMaxY, true);
}

const Look& LookOf(int style) { return style == kBlackjackStyle ? kBlackjack : kTable; }
const Look& CurrentLook() { return LookOf(g.style); }

void SpotPoint(int seat, int spot, int* x, int* y) {
  const Look& l = CurrentLook();
  if (seat < 1 || seat > 4) seat = 1;
  *x = l.spotX[seat];
  *y = l.spotY[seat][spot];
}

void DrawBaccaratTable() {
  casino::HidePointer();
  const Look& l = CurrentLook();
  gfx::SetPen(gfx::kNormWidth);
  casino::DrawBox(0, 0, gfx::kMaxX, gfx::kMaxY, gfx::kBrown, l.background);
  if (g.style == kBlackjackStyle) {
    DrawHalfRoundTable();
    // The blackjack table's markers are drawn flatter from here on.
    gfx::SetAspectRatio(350, 640);
  } else {
    DrawOvalTable();
  }
  gfx::SetPen(gfx::kNormWidth);
  gfx::SetColor(gfx::kBlack);
  gfx::Rectangle(l.frameX1, l.frameY1, l.frameX2, l.frameY2);
  casino::ShowPointer();
}

void DrawCardBacks() {
  casino::HidePointer();
  const int y = CurrentLook().cardTop;
  for (int i = 1; i <= 9; ++i) {
    const int x = 194 + 25 * (i - 1);
    casino::ShowCardBack(x, y);
    casino::DrawCardBorder(x, y);
  }
  casino::ShowPointer();
}

}  // namespace baccarat

// The pieces of both blackjack screens: where every card goes, the totals,
// the labels, the arrow, the dealer's messages, the video option bar, the
// table's option panel and its rules box.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/card_table.h"
#include "common/cards.h"
#include "common/roster.h"
#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/blackjack/blackjack_state.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace blackjack {

//                               fill dealerX dealerY step up shift label decks
const Layout kVideoLayout = {10, 270, 12, 32, 15, 48, 11, kVideoDecks};
const Layout kTableLayout = {14, 260, 45, 12, 14, 24, 0, kTableDecks};

const int kTableHandX[kSeats] = {0, 496, 356, 179, 37};
const int kTableHandY[kSeats] = {0, 90, 158, 158, 90};
const int kTableSplitDx[kSeats][3] = {{0, 0, 0}, {0, 40, -30}, {0, 40, -30}, {0, 65, -5}, {0, 60, -10}};

namespace {

bool Video() { return g.mode == BlackjackMode::kVideo; }

// A card's picture with its border runs from (x, y) to these offsets.
constexpr int kCardRight = 61, kCardBottom = 68;

std::string Width2(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d", n);
  return buf;
}

// The video option bar's six buttons and the table panel's five fields.
const char* const kBarCaption1[7] = {"", "INSURANCE", "SPLIT", "DOUBLE", "HIT", "STAND", "SURRENDER"};
const char* const kBarCaption2[7] = {"", "", "(P)", "DOWN", "", "", "(U)"};

struct PanelField {
  const char* caption;
  char key;
  int centre, top, half;
  int clickX1, clickX2, clickY1, clickY2;
};
const PanelField kPanel[6] = {
    {"", ' ', 0, 0, 0, 0, 0, 0, 0},
    {"HIT", 'H', 222, 275, 94, 128, 316, 275, 289},
    {"STAND", 'S', 418, 275, 94, 324, 512, 275, 289},
    {"SPLIT (P)", 'P', 190, 295, 62, 128, 252, 295, 309},
    {"DOUBLE", 'D', 320, 295, 62, 258, 382, 295, 309},
    {"SURRENDER (U)", 'U', 450, 295, 62, 388, 512, 295, 309},
};

void DrawBarButton(int i) {
  casino::HidePointer();
  gfx::SetPen(gfx::kThickWidth);
  const int x1 = 82 * i - 4, x2 = 82 * i + 71;
  casino::DrawBox(x1, 244, x2, 270, gfx::kLightRed, g.offered[i] ? gfx::kWhite : gfx::kBlack);
  gfx::SetPen(gfx::kNormWidth);
  auto centred = [&](const char* s) { return x1 + (x2 - x1 + 1 - 8 * static_cast<int>(std::string(s).size())) / 2; };
  if (kBarCaption2[i][0] == '\0') {
    casino::DrawText(centred(kBarCaption1[i]), 254, kBarCaption1[i], gfx::kLightRed);
  } else {
    casino::DrawText(centred(kBarCaption1[i]), 249, kBarCaption1[i], gfx::kLightRed);
    casino::DrawText(centred(kBarCaption2[i]), 259, kBarCaption2[i], gfx::kLightRed);
  }
  casino::ShowPointer();
}

void DrawPanelField(int i) {
  casino::HidePointer();
  const PanelField& f = kPanel[i];
  casino::DrawBox(f.centre - f.half, f.top, f.centre + f.half, f.top + 14, gfx::kLightRed, g.offered[i] ? gfx::kWhite : gfx::kBlack);
  casino::DrawText(f.centre - 4 * static_cast<int>(std::string(f.caption).size()), f.top + 4, f.caption, gfx::kLightRed);
  casino::ShowPointer();
}

int FieldCount() { return Video() ? 6 : 5; }

void DrawField(int i) {
  if (Video())
    DrawBarButton(i);
  else
    DrawPanelField(i);
}

}  // namespace

namespace {

// The places as the layout gives them, without closing up.
void OpenPlace(int seat, int hand, int n, int* x, int* y) {
  const Layout& layout = g.layout;
  if (seat == kDealer) {
    *x = layout.dealerX + layout.stepRight * (n - 1);
    *y = layout.dealerY;
    return;
  }
  const int hx = g.handX[seat][hand], hy = g.handY[seat][hand];
  if (n <= 4) {
    *x = hx + layout.stepRight * (n - 1);
    *y = hy - layout.stepUp * (n - 1);
  } else {
    *x = hx + layout.stepRight * (n - 5) + layout.fifthShift;
    *y = hy - layout.stepUp * (n - 5);
  }
}

// Where a card (with the one-pixel margin a hand is cleared with) may lie:
// the glass as the glass clear paints it, or the felt inside its edge.
bool InsideArea(int x, int y) {
  if (Video()) return x - 1 >= 83 && x + 61 <= 558 && y - 1 >= 10 && y + 68 <= 198;
  return x - 1 >= 8 && x + 61 <= 633 && y - 1 >= 44;
}

constexpr int kMostPlaces = 8;

int HandCards(int seat, int hand) { return g.seat[seat].hand[seat == kDealer ? 1 : hand].cards; }

}  // namespace

int RowStart(int seat) { return seat == kDealer ? 3 : 5; }

int LastPlace(int seat, int hand) {
  int last = RowStart(seat);
  for (int n = last + 1; n <= kMostPlaces; ++n) {
    int x, y;
    OpenPlace(seat, hand, n, &x, &y);
    if (!InsideArea(x, y)) break;
    last = n;
  }
  return last;
}

void CardPlace(int seat, int hand, int n, int* x, int* y) {
  const int cards = HandCards(seat, hand), last = LastPlace(seat, hand), start = RowStart(seat);
  if (cards <= last || n < start) {
    OpenPlace(seat, hand, n, x, y);
    return;
  }
  // The row from its start to the last place holds every card of the row.
  int x0, y0, x1, y1;
  OpenPlace(seat, hand, start, &x0, &y0);
  OpenPlace(seat, hand, last, &x1, &y1);
  const int k = n - start, gaps = cards - start;
  *x = x0 + (x1 - x0) * k / gaps;
  *y = y0 + (y1 - y0) * k / gaps;
}

void DealerCardPlace(int n, int* x, int* y) { CardPlace(kDealer, 1, n, x, y); }

namespace {

// What lay beneath each hand's closing row before its first card came.
struct RowUnder {
  bool kept = false;
  int x = 0, y = 0;
  std::vector<uint8_t> image;
};
RowUnder rowUnder[kSeats + 1][3];

void RowBox(int seat, int hand, int* x1, int* y1, int* x2, int* y2) {
  int xs, ys, xl, yl;
  OpenPlace(seat, hand, RowStart(seat), &xs, &ys);
  OpenPlace(seat, hand, LastPlace(seat, hand), &xl, &yl);
  *x1 = xs - 1;
  *x2 = xl + kCardRight;
  *y1 = (yl < ys ? yl : ys) - 1;
  *y2 = (yl > ys ? yl : ys) + kCardBottom;
}

}  // namespace

void ForgetHandRows() {
  for (auto& seat : rowUnder)
    for (RowUnder& r : seat) {
      r.kept = false;
      r.image.clear();
    }
}

void DealHandCard(int seat, int hand, int n) {
  const int h = seat == kDealer ? 1 : hand;
  RowUnder& under = rowUnder[seat][h];
  casino::HidePointer();
  if (n == RowStart(seat)) {
    int x1, y1, x2, y2;
    RowBox(seat, h, &x1, &y1, &x2, &y2);
    under.image.assign(gfx::ImageSize(x1, y1, x2, y2), 0);
    gfx::GetImage(x1, y1, x2, y2, under.image.data());
    under.kept = true;
    under.x = x1;
    under.y = y1;
  } else if (n > LastPlace(seat, h) && under.kept) {
    // The row outgrew its places: put back what lay beneath it and lay its
    // cards again closer together.
    gfx::PutImage(under.x, under.y, under.image.data(), under.image.size(), gfx::kCopyPut);
    for (int k = RowStart(seat); k < n; ++k) {
      int x, y;
      CardPlace(seat, h, k, &x, &y);
      casino::ShowCardFace(x, y, g.shown[seat][h][k].rank, g.shown[seat][h][k].suit);
      casino::DrawCardBorder(x, y);
    }
  }
  casino::ShowPointer();
  int x, y;
  CardPlace(seat, h, n, &x, &y);
  casino::DealFaceUp(x, y);
  if (n >= 1 && n < 32) g.shown[seat][h][n] = {casino::lastRank, casino::lastSuit};
}

void ShowHandTotal(int seat, int hand) {
  casino::HidePointer();
  const int total = g.seat[seat].hand[hand].total;
  if (seat == kDealer) {
    const int x = g.layout.dealerX, y = g.layout.dealerY;
    casino::DrawPlainBox(x - 70, y + 54, x - 5, y + 65, gfx::kGreen);
    casino::DrawText(x - 70, y + 54, "Score:" + Width2(total), gfx::kWhite);
  } else if (Video()) {
    const int x = g.handX[seat][hand], y = g.handY[seat][hand];
    casino::DrawPlainBox(x + 110, y + 58, x + 175, y + 70, gfx::kGreen);
    casino::DrawText(x + 110, y + 58, "Score:" + Width2(total), gfx::kWhite);
  } else {
    const int x = g.handX[seat][hand], y = g.handY[seat][hand];
    casino::DrawPlainBox(x, y - 23, x + 16, y - 15, gfx::kGreen);
    casino::DrawText(x, y - 23, Width2(total), gfx::kWhite);
  }
  casino::ShowPointer();
}

void ShowHandLabel(int seat, int hand, const char* text) {
  const HandState& h = g.seat[seat].hand[hand];
  int x = g.handX[seat][hand] + g.layout.labelOffset;
  // Past the last place the row closes up: the label stays at the last place's.
  const int last = LastPlace(seat, hand), cards = h.cards > last ? last : h.cards;
  if (cards > 4) x += (g.layout.stepRight / 2) * (cards - 4);
  const int y = g.handY[seat][hand] + 24;
  const std::string s = text;
  casino::HidePointer();
  gfx::SetPen(gfx::kThickWidth);
  casino::DrawBox(x, y, x + 72, y + 18, gfx::kBlack, gfx::kWhite);
  gfx::SetPen(gfx::kNormWidth);
  const int tx = x + 37 - 8 * static_cast<int>(s.size());
  if (casino::roster.EffectsOn == 1 && s.size() > 1) {
    for (int i = 0; i < 3; ++i) {
      casino::DrawText(tx, y + 2, s, gfx::kLightRed, 2);
      pc::Delay(100);
      casino::DrawText(tx, y + 2, s, gfx::kWhite, 2);
      pc::Delay(100);
    }
  }
  casino::DrawText(tx, y + 2, s, gfx::kLightRed, 2);
  casino::ShowPointer();
  pc::Delay(500);
}

void ClearHand(int seat, int hand) {
  casino::HidePointer();
  const HandState& h = g.seat[seat].hand[hand];
  for (int n = 1; n <= h.cards; ++n) {
    int cx, cy;
    CardPlace(seat, hand, n, &cx, &cy);
    casino::DrawPlainBox(cx - 1, cy - 1, cx + 61, cy + 68, gfx::kGreen);
  }
  const int x = g.handX[seat][hand], y = g.handY[seat][hand];
  if (Video())
    casino::DrawPlainBox(x + 110, y + 58, x + 175, y + 70, gfx::kGreen);
  else
    casino::DrawPlainBox(x, y - 23, x + 16, y - 15, gfx::kGreen);
  casino::ShowPointer();
}

namespace {

// What lay beneath each hand's arrow while it is shown: the arrow may sit on
// a card (a fifth card, or the other hand of a split), so it is taken away by
// putting back what it covered, not by painting it green.
struct ArrowUnder {
  bool shown = false;
  std::vector<uint8_t> image;
};
ArrowUnder arrowUnder[kSeats + 1][3];

}  // namespace

bool ArrowShown(int seat, int hand) { return arrowUnder[seat][hand].shown; }

void HandArrow(int seat, int hand, int colour) {
  casino::HidePointer();
  const int x = g.handX[seat][hand], y = g.handY[seat][hand];
  ArrowUnder& under = arrowUnder[seat][hand];
  if (colour == gfx::kGreen) {
    if (under.shown) gfx::PutImage(x + 65, y + 59, under.image.data(), under.image.size(), gfx::kCopyPut);
    under.shown = false;
    casino::ShowPointer();
    return;
  }
  if (!under.shown) {
    under.image.assign(gfx::ImageSize(x + 65, y + 59, x + 71, y + 67), 0);
    gfx::GetImage(x + 65, y + 59, x + 71, y + 67, under.image.data());
    under.shown = true;
  }
  gfx::SetPen(gfx::kNormWidth);
  gfx::SetColor(colour);
  gfx::Line(x + 68, y + 59, x + 68, y + 67);
  gfx::Line(x + 65, y + 62, x + 68, y + 59);
  gfx::Line(x + 71, y + 62, x + 68, y + 59);
  casino::ShowPointer();
}

void ForgetHandArrows() {
  for (auto& seat : arrowUnder)
    for (ArrowUnder& a : seat) a.shown = false;
}

void BlinkHandArrow(int seat, int hand) {
  for (int i = 0; i < 2; ++i) {
    HandArrow(seat, hand, gfx::kWhite);
    pc::Delay(100);
    HandArrow(seat, hand, gfx::kGreen);
    pc::Delay(100);
  }
  HandArrow(seat, hand, gfx::kWhite);
}

void VideoHandMarker(int hand, int colour) {
  const int seat = casino::console.current;
  const int x = g.handX[seat][hand] - 12, y = g.handY[seat][hand] + 34;
  casino::HidePointer();
  gfx::SetPen(gfx::kNormWidth);
  gfx::SetColor(colour);
  gfx::Line(x, y, x + 9, y);
  gfx::Line(x + 5, y - 4, x + 9, y);
  gfx::Line(x + 5, y + 4, x + 9, y);
  casino::ShowPointer();
}

void ShowCardBackAt(int x, int y) {
  casino::HidePointer();
  // Put as a card whatever the file's header says.
  casino::PutCard(x, y, casino::cardPictures.back);
  casino::DrawCardBorder(x, y);
  casino::ShowPointer();
}

void DealerMessage(const char* text, int colour) {
  casino::HidePointer();
  const std::string s = text;
  casino::DrawText(319 - 4 * static_cast<int>(s.size()), 115, s, colour);
  casino::ShowPointer();
}

void ShuffleMessage(int colour) {
  casino::HidePointer();
  const std::string s = "- S H U F F L I N G -";
  casino::DrawText(319 - 4 * static_cast<int>(s.size()), 100, s, colour);
  casino::ShowPointer();
}

void DrawOptionBar() {
  for (int i = 1; i <= 6; ++i) DrawBarButton(i);
}

void DrawOptionPanel() {
  casino::HidePointer();
  gfx::SetPen(gfx::kNormWidth);
  gfx::SetColor(gfx::kLightRed);
  gfx::Rectangle(125, 272, 515, 312);
  gfx::Line(124, 292, 516, 292);
  gfx::Line(320, 272, 320, 292);
  gfx::Line(255, 292, 255, 312);
  gfx::Line(385, 292, 385, 312);
  for (int i = 1; i <= 5; ++i) {
    g.offered[i] = false;
    DrawPanelField(i);
  }
  g.panelShown = true;
  casino::ShowPointer();
}

void EraseOptionPanel() {
  casino::HidePointer();
  // The middle line runs one pixel past the frame on each side: erase it too.
  casino::DrawPlainBox(124, 272, 516, 312, g.layout.fill);
  g.panelShown = false;
  for (bool& o : g.offered) o = false;
  casino::ShowPointer();
}

void SetOptions(bool insurance, bool split, bool dbl, bool hit, bool stand, bool surrender) {
  bool want[7];
  if (Video()) {
    const bool v[7] = {false, insurance, split, dbl, hit, stand, surrender};
    for (int i = 0; i < 7; ++i) want[i] = v[i];
  } else {
    const bool v[7] = {false, hit, stand, split, dbl, surrender, false};
    for (int i = 0; i < 7; ++i) want[i] = v[i];
  }
  for (int i = 1; i <= FieldCount(); ++i) {
    if (want[i] == g.offered[i]) continue;
    g.offered[i] = want[i];
    DrawField(i);
  }
}

void OfferNothing() { SetOptions(false, false, false, false, false, false); }

char WaitForOption() {
  const casino::Command cmd = casino::WaitForCommand();
  const char c = cmd.key;
  if (!cmd.clicked) return c;
  if (c != ' ') return ' ';  // a click on the command bar: no option
  const int x = cmd.x, y = cmd.y;
  if (Video()) {
    if (y < 244 || y > 271) return ' ';
    for (int i = 1; i <= 6; ++i)
      if (x >= 82 * i - 4 && x <= 82 * i + 71) return g.offered[i] ? "IPDHSU"[i - 1] : ' ';
    return ' ';
  }
  for (int i = 1; i <= 5; ++i) {
    const PanelField& f = kPanel[i];
    if (x >= f.clickX1 && x <= f.clickX2 && y >= f.clickY1 && y <= f.clickY2) return f.key;
  }
  return ' ';
}

void DrawRulesBox() {
  casino::HidePointer();
  gfx::SetPen(gfx::kNormWidth);
  casino::DrawBox(5, 3, 185, 39, gfx::kCyan, gfx::kWhite);
  casino::DrawText(9, 5, " Dealer hits soft 17", gfx::kLightRed);
  casino::DrawText(9, 21, "Blackjack pays 3 to 2.", gfx::kLightRed);
  casino::DrawText(9, 29, "Insurance pays 2 to 1.", gfx::kLightRed);
  casino::ShowPointer();
}

}  // namespace blackjack

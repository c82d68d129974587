// The console's drawing: cabinet, seat list, player panel, coin tray and the
// figures that change in place.
#include <cstdio>
#include <string>

#include "common/money.h"
#include "common/screen_kit.h"
#include "common/seat_ink.h"
#include "common/video_console.h"
#include "platform/gfx.h"

namespace casino {

const CabinetShape kStandardCabinet = {76, 565, 0, 6, 5};
// The blackjack machine's posts stop one row above its glass.
const CabinetShape kVideoBlackjackCabinet = {77, 564, -1, 11, 10};

void UseVideoBlackjackCabinet(MachineSettings& m) {
  m.cabinet = &kVideoBlackjackCabinet;
  m.glassBottom = 201;
  m.glassColour = 2;
  m.sides[0] = {545, 575, 0};
  m.sides[1] = {66, 96, 609};
}

namespace {

// A figure is replaced by drawing the old text again in the colour beneath it
// and the new one in that colour's ink.
void Replace(int x, int y, std::string& shown, const std::string& now, int beneath) {
  HidePointer();
  if (!shown.empty()) DrawText(x, y, shown, beneath);
  DrawText(x, y, now, InkOn(beneath));
  shown = now;
  ShowPointer();
}

void Erase(int x, int y, std::string& shown, int beneath) {
  HidePointer();
  if (!shown.empty()) DrawText(x, y, shown, beneath);
  shown.clear();
  ShowPointer();
}

std::string CoinsText(double bet) {
  char buf[16];
  const double coin = console.settings.coinValue;
  const int coins = coin > 0 ? static_cast<int>(bet / coin) : 0;
  std::snprintf(buf, sizeof buf, "%3d", coins);
  return buf;
}

void Line(int x1, int y1, int x2, int y2, int colour) {
  gfx::SetColor(colour);
  gfx::Line(x1, y1, x2, y2);
}

void FramedPanel(int x1, int y1, int x2, int y2) {
  gfx::SetPen(gfx::kThickWidth);
  DrawBox(x1, y1, x2, y2, gfx::kCyan, gfx::kWhite);
  gfx::SetPen(gfx::kNormWidth);
}

int P() { return console.settings.panelTop; }
ConsoleSeat& Current() { return console.seat[console.current]; }

constexpr int kBankX = 452;
constexpr int kListBankRight = 236;

}  // namespace

void DrawCabinet() {
  HidePointer();
  const MachineSettings& m = console.settings;
  const CabinetShape& c = *m.cabinet;
  const int left = c.left, right = c.right;
  const int glassBottom = m.glassBottom;
  const int post = glassBottom + c.postOffset;
  gfx::SetPen(gfx::kNormWidth);

  // Top rim, the posts, the bar under the glass, and the glass.
  for (int i = 1; i <= 5; ++i) Line(left + 6 - i, i - 1, right - 6 + i, i - 1, gfx::kBrown);
  DrawBox(left, 5, right, 9, gfx::kBrown, gfx::kBrown);
  DrawBox(left, 10, left + 4, post, gfx::kBrown, gfx::kBrown);
  DrawBox(right - 4, 10, right, post, gfx::kBrown, gfx::kBrown);
  DrawBox(left, post + 1, right, post + 6, gfx::kBrown, gfx::kBrown);
  DrawBox(left + 5, 10, right - 5, glassBottom, m.glassColour, m.glassColour);

  // The base, widening towards the floor, with its grey slats.
  const int spread = c.sideLines + 1;
  for (int i = 1; i <= 5; ++i) Line(left - spread + i, 344 + i, right + spread - i, 344 + i, gfx::kBrown);
  for (int i = 1; i <= c.sideLines; ++i) {
    Line(left - i, post - 2 + 7 * i, left - i, 345, gfx::kBrown);
    Line(right + i, post - 2 + 7 * i, right + i, 345, gfx::kBrown);
  }
  DrawBox(left, post + 6, right, 345, gfx::kBrown, gfx::kBrown);
  for (int i = 1; i <= c.slatRows; ++i)
    for (int j = 1; j <= 7; ++j) {
      const int y = post - 2 + 7 * i + j;
      Line(left + 5 - i, y, right - 5 + i, y, gfx::kLightGrey);
    }

  FramedPanel(80, P(), 240, P() + 48);
  FramedPanel(400, P(), 560, P() + 48);
  if (m.panelInCabinet) DrawPlayerPanel();
  DrawCoinTray();
  ShowPointer();
}

void DrawCoinTray() {
  HidePointer();
  const int k = console.settings.trayInset;
  const gfx::Point tray[4] = {{260, P() + k}, {380, P() + k}, {390, P() + 48}, {250, P() + 48}};
  gfx::SetPen(gfx::kNormWidth);
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kBlack);
  gfx::SetColor(gfx::kBlack);
  gfx::FillPoly(4, tray);
  for (int i = 1; i <= 10; ++i) Line(250 + i, P() + 48 + i, 391 - i, P() + 48 + i, gfx::kDarkGrey);
  ShowPointer();
}

void CopyCabinetSides() {
  // Wide enough for the widest strip of any machine (66 pixels).
  static uint8_t strip[4 + gfx::kHeight * 4 * 16];
  HidePointer();
  for (const SideCopy& s : console.settings.sides) {
    if (gfx::ImageSize(s.fromLeft, 0, s.fromRight, gfx::kMaxY) > sizeof strip) continue;
    gfx::GetImage(s.fromLeft, 0, s.fromRight, gfx::kMaxY, strip);
    gfx::PutImage(s.toLeft, 0, strip, sizeof strip, gfx::kCopyPut);
  }
  ShowPointer();
}

void DrawSeatList() {
  HidePointer();
  FramedPanel(80, P(), 240, P() + 48);
  for (int i = 1; i <= kMaxSeats; ++i) {
    const ConsoleSeat& s = console.seat[i];
    DrawBox(83, P() - 8 + 11 * i, 237, P() + 1 + 11 * i, s.colour, s.colour);
    console.listBankShown[i].clear();
    // A seat without a name gets its strip and nothing in it.
    if (i > console.count || s.name.empty()) continue;
    const int ink = InkOn(s.colour);
    DrawText(84, P() - 7 + 11 * i, s.name, ink);
    const std::string bank = FormatMoney(s.bank);
    DrawText(kListBankRight - 8 * static_cast<int>(bank.size()), P() - 7 + 11 * i, bank, ink);
    console.listBankShown[i] = bank;
  }
  ShowPointer();
}

void UpdateSeatListBank() {
  const int i = console.current;
  const ConsoleSeat& s = console.seat[i];
  if (s.name.empty()) return;
  const std::string bank = FormatMoney(s.bank);
  Replace(kListBankRight - 8 * static_cast<int>(bank.size()), P() - 7 + 11 * i, console.listBankShown[i], bank,
          s.colour);
}

void DrawPlayerPanel() {
  HidePointer();
  const ConsoleSeat& s = Current();
  const int ink = InkOn(s.colour);
  DrawBox(403, P() + 3, 557, P() + 45, s.colour, s.colour);
  DrawText(408, P() + 4, "Player:", ink);
  DrawText(408, P() + 15, "Bank:", ink);
  DrawText(408, P() + 26, "Last Bet:", ink);
  DrawText(408, P() + 37, "Winnings:", ink);
  DrawText(556 - 8 * static_cast<int>(s.name.size()), P() + 4, s.name, ink);
  console.panelBankShown = FormatMoney(s.bank);
  DrawText(kBankX, P() + 15, console.panelBankShown, ink);
  console.panelBetShown = CoinsText(s.bet);
  DrawText(532, P() + 26, console.panelBetShown, ink);
  console.panelWinningsShown.clear();
  if (console.settings.showWinnings) {
    console.panelWinningsShown = FormatMoney(s.winnings);
    DrawText(kBankX, P() + 37, console.panelWinningsShown, ink);
  }
  ShowPointer();
}

void SetSeatBank(double amount) {
  Current().bank = amount;
  Replace(kBankX, P() + 15, console.panelBankShown, FormatMoney(amount), Current().colour);
}

void SetSeatBet(double amount) {
  Current().bet = amount;
  Replace(532, P() + 26, console.panelBetShown, CoinsText(amount), Current().colour);
}

void ShowCoinsFigure(double amount) {
  Replace(532, P() + 26, console.panelBetShown, CoinsText(amount), Current().colour);
}

void SetSeatWinnings(double amount) {
  Current().winnings = amount;
  if (console.settings.showWinnings)
    Replace(kBankX, P() + 37, console.panelWinningsShown, FormatMoney(amount), Current().colour);
}

// The figure alone, for the count-up: erased first, drawn again after a pause.
void EraseWinningsFigure() { Erase(kBankX, P() + 37, console.panelWinningsShown, Current().colour); }
void EraseBetFigure() { Erase(532, P() + 26, console.panelBetShown, Current().colour); }
void DrawWinningsFigure() {
  if (console.settings.showWinnings)
    Replace(kBankX, P() + 37, console.panelWinningsShown, FormatMoney(Current().winnings), Current().colour);
}

void ShowCoinsInCaption() {
  HidePointer();
  DrawText(408, P() + 26, "Last Bet", Current().colour);
  DrawText(408, P() + 26, "Coins In", InkOn(Current().colour));
  ShowPointer();
}

}  // namespace casino

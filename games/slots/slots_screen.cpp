// The slot machine's glass: the reel area with its pay line, the pay table
// with the machine's label picture, the two signs, the coin sign and the
// handle; and the pieces that change in play.
#include <algorithm>
#include <cstdio>
#include <string>

#include "common/money.h"
#include "common/screen_kit.h"
#include "common/seat_ink.h"
#include "common/video_console.h"
#include "games/slots/slots_state.h"
#include "platform/gfx.h"

namespace slots {

constexpr int kCoinValueTop = 288;
namespace {

constexpr int kReelLeft = 260, kReelPitch = 50;

void Text(int x, int y, const std::string& s, int colour, int size = 1, int h = gfx::kLeftText,
          int v = gfx::kTopText) {
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, size);
  gfx::SetTextJustify(h, v);
  gfx::SetColor(colour);
  gfx::OutTextXY(x, y, s);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
}

void ThickBox(int x1, int y1, int x2, int y2, int outline, int fill) {
  gfx::SetPen(gfx::kThickWidth);
  casino::DrawBox(x1, y1, x2, y2, outline, fill);
  gfx::SetPen(gfx::kNormWidth);
}

void ReelArea() {
  const int offsetY = g.offsetY;
  ThickBox(243, offsetY + 140, 400, offsetY + 222, gfx::kBrown, gfx::kDarkGrey);
  gfx::SetPen(gfx::kThickWidth);
  gfx::SetColor(gfx::kBlack);
  gfx::Line(245, offsetY + 180, 398, offsetY + 180);
  gfx::SetPen(gfx::kNormWidth);
  for (int i = 0; i < kReels; ++i)
    casino::DrawBox(kReelLeft + kReelPitch * i, offsetY + 143, 286 + kReelPitch * i, offsetY + 218, gfx::kLightGrey, gfx::kLightGrey);
}

int CellTop(int row) { return row == 1 ? 15 : 13 * row + 4; }

void PayTable() {
  const int rows = PayRows(g.machine);
  gfx::SetColor(gfx::kWhite);
  gfx::Line(106, 16, 177, 16);
  gfx::PutImage(106, 17, g.label, sizeof g.label, gfx::kCopyPut);
  gfx::SetColor(gfx::kBrown);
  for (int x = 174; x <= 176; ++x) gfx::Line(x, 16, x, 13 * rows + 17);
  for (int n = 1; n <= kMaxCoins; ++n)
    for (int k = 1; k <= rows; ++k) {
      casino::DrawBox(71 * n + 106, CellTop(k), 71 * n + 177, 13 * k + 17, gfx::kBlack, n % 2 ? gfx::kYellow : gfx::kLightGrey);
      DrawPayCell(k, n, gfx::kRed);
    }
}

void Signs() {
  const int offsetY = g.offsetY;
  ThickBox(106, offsetY + 147, 186, offsetY + 187, gfx::kBrown, gfx::kGreen);
  const char* left[] = {"ALL", "JACKPOTS", "Paid By", "MACHINE"};
  for (int i = 0; i < 4; ++i) Text(146, offsetY + 151 + 8 * i, left[i], gfx::kBlack, 1, gfx::kCenterText);
  ThickBox(451, offsetY + 147, 531, offsetY + 217, gfx::kBrown, gfx::kYellow);
  const char* right[] = {"PLAY", "ONE", "To", "FIVE", "COINS", "BEFORE", "PULLING", "HANDLE"};
  for (int i = 0; i < 8; ++i)
    Text(491, offsetY + 151 + 8 * i, right[i], (i >= 1 && i <= 4) ? gfx::kRed : gfx::kBlack, 1, gfx::kCenterText);
}

void CoinSign() {
  gfx::SetPen(gfx::kThickWidth);
  gfx::SetColor(gfx::kBlack);
  gfx::Circle(146, 208, 25);
  gfx::SetPen(gfx::kNormWidth);
  Text(146, 209, "$1", gfx::kBlack, 2, gfx::kCenterText, gfx::kVCenterText);
}

void Handle() {
  const gfx::Point outline[9] = {{567, 230}, {580, 220}, {580, 160}, {590, 140}, {610, 140},
                                 {600, 160}, {600, 220}, {569, 250}, {567, 230}};
  gfx::SetPen(gfx::kThickWidth);
  gfx::SetColor(gfx::kBlue);
  gfx::DrawPoly(9, outline);
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kDarkGrey);
  gfx::FloodFill(575, 235, gfx::kBlue);
  gfx::SetColor(gfx::kBlue);
  gfx::Circle(600, 120, 25);
  gfx::SetPen(gfx::kNormWidth);
  gfx::FloodFill(600, 120, gfx::kBlue);
}

}  // namespace

void DrawMachine() {
  casino::HidePointer();
  gfx::ClearDevice();
  casino::DrawBox(0, 0, gfx::kMaxX, gfx::kMaxY, gfx::kGreen, gfx::kGreen);
  casino::DrawCabinet();
  // Three rows below its usual place, clear of the winner text above it
  // (whose last ink row would otherwise touch its first).
  Text(320, kCoinValueTop, "$1.00", gfx::kLightGreen, 2, gfx::kCenterText);
  casino::DrawSeatList();
  casino::DrawPlayerPanel();
  ReelArea();
  PayTable();
  Signs();
  CoinSign();
  Handle();
  casino::ShowPointer();
}

void DrawPayCell(int row, int coins, int colour) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d", Pay(g.machine, row, coins));
  casino::HidePointer();
  Text(71 * coins + 141, 13 * row + 11, buf, colour, 1, gfx::kCenterText, gfx::kVCenterText);
  casino::ShowPointer();
}

void DrawReels(const int position[kReels + 1]) {
  static uint8_t window[kWindowBytes];
  casino::HidePointer();
  for (int r = 1; r <= kReels; ++r) {
    CutWindow(g.strip[r], position[r], window);
    gfx::PutImage(kReelLeft + kReelPitch * (r - 1), g.offsetY + 143, window, sizeof window, gfx::kCopyPut);
  }
  casino::ShowPointer();
}

void ShowWinnerText(int colour) {
  casino::HidePointer();
  Text(320, 271, "W I N N E R", colour, 2, gfx::kCenterText);
  casino::ShowPointer();
}

void ShowWinningsFigure(double amount) {
  const int beneath = casino::console.seat[casino::console.current].colour;
  const int panelTop = casino::console.settings.panelTop;
  const std::string now = casino::FormatMoney(amount);
  casino::HidePointer();
  if (!g.winningsShown.empty()) Text(452, panelTop + 37, g.winningsShown, beneath);
  Text(452, panelTop + 37, now, casino::InkOn(beneath));
  g.winningsShown = now;
  casino::ShowPointer();
}

void RepaintSeatListBank(int i) {
  const casino::ConsoleSeat& s = casino::console.seat[i];
  const int panelTop = casino::console.settings.panelTop;
  const std::string bank = casino::FormatMoney(s.bank);
  // The strip from the bank's usual place, or further left where the old or
  // the new figure is longer (a bank of a million and more), so no digit of
  // the old one is left beside the new.
  const std::string& old = casino::console.listBankShown[i];
  const int longest = static_cast<int>(std::max(old.size(), bank.size()));
  const int left = std::max(84, std::min(156, 236 - 8 * longest));
  casino::HidePointer();
  casino::DrawBox(left, panelTop - 7 + 11 * i, 236, panelTop + 11 * i, s.colour, s.colour);
  // A long name reaches into that strip: it is written again.
  const int ink = casino::InkOn(s.colour);
  if (84 + 8 * static_cast<int>(s.name.size()) > left) Text(84, panelTop - 7 + 11 * i, s.name, ink);
  Text(236 - 8 * static_cast<int>(bank.size()), panelTop - 7 + 11 * i, bank, ink);
  casino::console.listBankShown[i] = bank;
  casino::ShowPointer();
}

}  // namespace slots

#include "common/seat_panel.h"

#include <cmath>
#include <cstdio>

#include "common/money.h"
#include "common/program.h"
#include "common/screen_kit.h"
#include "common/seat_ink.h"
#include "platform/gfx.h"

namespace casino {

Table table;

namespace {

ResetHook resetTable([] { table = Table{}; });

constexpr int kLabelColour = gfx::kLightRed;

//                       leftBase top frame labelDx colDy nameY whole amountBtn digits coup caption esc   escBet result
constexpr TableStyle kStyles[] = {
    /* craps     */ {571, 3, 3, 4, 0, -1, false, 2, 3, 'S', "SHOOT", true, false, false},
    /* roulette  */ {575, 1, 10, 4, 2, -1, true, 0, 2, 'S', "SPIN", false, true, false},
    /* baccarat  */ {571, 3, 10, 4, 2, -1, false, 0, 3, 'D', "DEAL", false, true, false},
    /* blackjack */ {575, 3, 3, 8, 0, 4, false, 0, 4, 0, "", false, false, true},
    /* cardroom  */ {561, 3, 3, 8, 0, 4, false, 0, 4, 0, "", false, false, true},
};

bool SeatOk(int seat) { return seat >= 1 && seat <= table.n; }

void TextStyle() {
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
}

// Right edge of seat i's figures.
int FigureRight(int seat) { return PanelLeft() + 56 + 88 * seat; }
int Row(int k) { return Style().top + 2 + 8 * k; }  // 0 name, 1 bank, 2 bet, 3 win

void DrawRightAligned(int right, int y, const std::string& s) {
  gfx::OutTextXY(right - 8 * static_cast<int>(s.size()), y, s);
}

std::string BetText(double bet) {
  if (!Style().wholeBet) return FormatMoney(bet);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%3ld", static_cast<long>(std::trunc(bet)));
  return buf;
}

void DrawMoneyFigure(int seat, int row, const std::string& text, int colour) {
  gfx::SetColor(colour);
  DrawRightAligned(FigureRight(seat), Row(row), text);
}

// One figure brought up to date by painting the shown text away in the seat
// colour and the new one in the seat's ink.
void Refresh(int seat, int row, double* shown, double now) {
  if (!SeatOk(seat)) return;
  HidePointer();
  TextStyle();
  const TableSeat& s = table.seat[seat];
  auto text = [row](double v) { return row == 2 ? BetText(v) : FormatMoney(v); };
  DrawMoneyFigure(seat, row, text(*shown), s.colour);
  DrawMoneyFigure(seat, row, text(now), InkOn(s.colour));
  *shown = now;
  ShowPointer();
}

}  // namespace

const TableStyle& StyleOf(TableGame g) { return kStyles[static_cast<int>(g)]; }
const TableStyle& Style() { return StyleOf(table.game); }

void SetupTable(TableGame game) {
  table = Table{};
  table.game = game;
  table.n = roster.PlayerCount < 0 ? 0 : (roster.PlayerCount > kMaxSeats ? kMaxSeats : roster.PlayerCount);
  for (int k = 1; k <= kMaxSeats; ++k) {
    TableSeat& s = table.seat[k];
    s.name = roster.PlayerName[k];
    s.colour = SeatColours[k];
    s.bank = s.shownBank = k <= table.n ? roster.Bank[k] : 0;
    s.bet = s.shownBet = 0;
    s.win = s.shownWin = s.result = 0;
    s.BetAmount = 5;
  }
  table.current = 1;
  table.mode = TableMode::SeatChoice;
}

int PanelLeft() { return Style().leftBase - 88 * table.n; }

void DrawSeatPanel() {
  HidePointer();
  const TableStyle& st = Style();
  const int left = PanelLeft(), top = st.top, n = table.n;
  gfx::SetPen(gfx::kNormWidth);
  DrawBox(left, top, left + 60 + 88 * n, top + 36, st.frameColour, gfx::kWhite);
  gfx::SetColor(st.frameColour);
  gfx::Line(left + 59, top, left + 59, top + 34);
  gfx::Line(left + 61, top, left + 61, top + 34);
  for (int i = 1; i <= n - 1; ++i) gfx::Line(left + 60 + 88 * i, top + 2, left + 60 + 88 * i, top + 34);
  TextStyle();
  gfx::SetColor(kLabelColour);
  static const char* const kLabels[4] = {"Name:", "Bank:", "Bet:", "Win:"};
  for (int k = 0; k < 4; ++k) gfx::OutTextXY(left + st.labelDx, Row(k), kLabels[k]);
  for (int i = 1; i <= n; ++i) {
    const int c = table.seat[i].colour;
    DrawBox(left + 88 * i - 26, top + st.columnTopDy, left + 88 * i + 58, top + 34, c, c);
    DrawSeatFigures(i, InkOn(c));
  }
  ShowPointer();
}

void DrawSeatFigures(int seat, int colour) {
  if (!SeatOk(seat)) return;
  HidePointer();
  TextStyle();
  TableSeat& s = table.seat[seat];
  // In the seat colour the figures are wiped: that must be the text shown.
  // In any other colour the current figures are drawn and become the shown ones.
  const bool wipe = colour == s.colour;
  if (!wipe) {
    s.shownBank = s.bank;
    s.shownBet = s.bet;
    s.shownWin = WinFigure(s);
  }
  gfx::SetColor(colour);
  const int nameY = Style().nameY < 0 ? Row(0) : Style().nameY;
  gfx::OutTextXY(PanelLeft() + 16 + 88 * seat - 4 * static_cast<int>(s.name.size()), nameY, s.name);
  DrawMoneyFigure(seat, 1, FormatMoney(s.shownBank), colour);
  DrawMoneyFigure(seat, 2, BetText(s.shownBet), colour);
  DrawMoneyFigure(seat, 3, FormatMoney(s.shownWin), colour);
  ShowPointer();
}

void RefreshBank(int seat) {
  if (SeatOk(seat)) Refresh(seat, 1, &table.seat[seat].shownBank, table.seat[seat].bank);
}
void RefreshBet(int seat) {
  if (SeatOk(seat)) Refresh(seat, 2, &table.seat[seat].shownBet, table.seat[seat].bet);
}
void RefreshWin(int seat) {
  if (SeatOk(seat)) Refresh(seat, 3, &table.seat[seat].shownWin, WinFigure(table.seat[seat]));
}

double WinFigure(const TableSeat& s) { return Style().winRowIsResult ? s.result : s.win; }

void ClearWin(int seat) {
  if (!SeatOk(seat)) return;
  HidePointer();
  TextStyle();
  DrawMoneyFigure(seat, 3, FormatMoney(table.seat[seat].shownWin), table.seat[seat].colour);
  ShowPointer();
}

void ClearAllWins() {
  for (int s = 1; s <= table.n; ++s) ClearWin(s);
}

}  // namespace casino

#include "common/money.h"
#include "common/roster.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"

namespace casino {

double PlaceOrRemove(TableSeat& s, double* stake) {
  if (*stake != 0) {
    const double back = *stake;
    s.bank += back;
    s.bet -= back;
    *stake = 0;
    return -back;
  }
  // No table limits and no look at the bank: a bank may go below zero.
  if (s.BetAmount <= 0) return 0;
  *stake = s.BetAmount;
  s.bank -= s.BetAmount;
  s.bet += s.BetAmount;
  return s.BetAmount;
}

double ToggleBet(int seat, double* stake) {
  if (seat < 1 || seat > table.n) return 0;
  const double change = PlaceOrRemove(table.seat[seat], stake);
  if (change != 0) {
    RefreshBet(seat);
    RefreshBank(seat);
  }
  return change;
}

void ReturnToBank(TableSeat& s, double amount) {
  s.bank += amount;
  s.bet -= amount;
}

void EnterBetAmount(int seat) {
  if (seat < 1 || seat > table.n) return;
  const TableStyle& st = Style();
  const int button = st.amountButton != 0 ? st.amountButton : seat + 2;
  table.seat[seat].BetAmount = EnterNumber(button, st.amountDigits);
  // EnterNumber redrew the button before the amount was stored.
  DrawTableButton(button, ButtonState::kEnabled);
}

void WriteTableRoster() {
  for (int k = 1; k <= table.n; ++k) {
    roster.Bank[k] = table.seat[k].bank;
    roster.Bet[k] = table.seat[k].bet;
  }
  WriteRoster();
}

void WriteSettledTableRoster(double (*committed)(int seat)) {
  for (int k = 1; k <= table.n; ++k) {
    const double out = committed ? committed(k) : 0;
    roster.Bank[k] = table.seat[k].bank + table.seat[k].bet - out;
    roster.Bet[k] = out;
  }
  WriteRoster();
}

}  // namespace casino

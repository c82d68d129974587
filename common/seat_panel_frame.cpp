#include "common/screen_kit.h"
#include "common/seat_panel.h"

namespace casino {

namespace {

constexpr int kEscape = 27;

bool AnyBet(const TableHooks& h) { return h.anyBet && h.anyBet(); }
bool SeatBet(const TableHooks& h, int seat) { return h.seatHasBet && h.seatHasBet(seat); }

void Buttons(const TableHooks& h) {
  if (h.buttons)
    h.buttons();
  else
    UpdateTableButtons(AnyBet(h), SeatBet(h, table.current));
}

}  // namespace

int RunBettingTable(const TableHooks& h) {
  const TableStyle& st = Style();
  Buttons(h);
  for (;;) {
    const TableCommand c = h.wait ? h.wait() : WaitTableCommand();
    // The last coup's results go with the next command, whatever it is.
    ClearAllWins();
    if (h.onCommand) h.onCommand(c);
    const int key = c.key;
    if (table.mode == TableMode::SeatChoice) {
      if (key >= '1' && key <= '4') {
        const int k = key - '0';
        if (k <= table.n && buttonBar.state[2 + k] == ButtonState::kEnabled) {
          table.current = k;
          table.mode = TableMode::SeatBetting;
          if (h.enterBetting) h.enterBetting(k);
        }
      } else if (key == 'R') {
        if (buttonBar.state[2] == ButtonState::kEnabled && AnyBet(h) && (!h.canRemoveAll || h.canRemoveAll()) && h.removeAll)
          h.removeAll();
      } else if (st.coupKey != 0 && key == st.coupKey) {
        if (AnyBet(h) && h.coup) h.coup();
      } else if (key == 'Q' || (st.escapeQuits && key == kEscape)) {
        if (!AnyBet(h)) {
          WriteTableRoster();
          return 0;
        }
      } else if (h.choiceOther) {
        h.choiceOther(c);
      }
    } else if (table.mode == TableMode::SeatBetting) {
      const int k = table.current;
      if (key == 'Q' || (st.escapeEndsBetting && key == kEscape)) {
        table.mode = TableMode::SeatChoice;
        if (h.leaveBetting) h.leaveBetting(k);
      } else if (key == 'A') {
        EnterBetAmount(k);
      } else if (key == 'R' && h.removeSeat) {
        if (SeatBet(h, k)) h.removeSeat(k);
      } else if (h.bettingOther) {
        h.bettingOther(c);
      }
    } else if (h.choiceOther) {
      h.choiceOther(c);  // a game's own mode (the craps number choice)
    }
    Buttons(h);
  }
}

}  // namespace casino

#include <cctype>
#include <optional>
#include <string>

#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "platform/pc.h"

namespace casino {

namespace {
std::string BetTag(int seat) { return "#" + std::to_string(seat) + " BET"; }
}  // namespace

void TableButtonCaptions(int button, std::string& line1, std::string& line2) {
  line1.clear();
  line2.clear();
  const int k = table.current;
  const bool betting = table.mode == TableMode::SeatBetting;
  if (button == 1) {
    if (betting) {
      line1 = "QUIT";
      line2 = BetTag(k);
    } else {
      line1 = table.anyBet ? Style().coupCaption : "QUIT";
    }
  } else if (button == 2) {
    line1 = "REMOVE";
    line2 = betting ? BetTag(k) : "ALL BETS";
  } else if (button >= 3 && button <= 6) {
    const int j = button - 2;
    if (betting && j == k) {
      line1 = "AMOUNT";
      line2 = std::to_string(table.seat[j].BetAmount);
    } else {
      line1 = table.seat[j].name;
      line2 = "(" + std::to_string(j) + ")";
    }
  }
}

void TableButtonStates(ButtonState s[7]) {
  for (int i = 0; i <= 6; ++i) s[i] = ButtonState::kAbsent;
  s[1] = ButtonState::kEnabled;
  if (table.mode == TableMode::SeatBetting) {
    s[2] = EnabledIf(table.seatHasBet);
    if (table.current >= 1 && table.current <= table.n) s[2 + table.current] = ButtonState::kEnabled;
  } else {
    s[2] = EnabledIf(table.anyBet);
    for (int j = 1; j <= table.n; ++j) s[2 + j] = ButtonState::kEnabled;
  }
}

void SetupTableButtons(int count, int left, int pitch, int width, int top) {
  SetupButtonBar(count, left, pitch, width, top, "QR1234", "      ", TableButtonCaptions);
  ForgetDrawnButtons();
}

namespace {

// The command letters a click on a button gives in the current mode.
void SetKeys() {
  if (table.mode == TableMode::SeatBetting) {
    buttonBar.keys = "QRAAAA";
  } else {
    buttonBar.keys = "QR1234";
    if (table.anyBet && Style().coupKey != 0) buttonBar.keys[0] = Style().coupKey;
  }
}

}  // namespace

void DrawTableButton(int i, ButtonState state) {
  DrawButton(i, state);
  table.drawn1[i].clear();
  table.drawn2[i].clear();
  if (buttonBar.captions) buttonBar.captions(i, table.drawn1[i], table.drawn2[i]);
  table.drawnState[i] = state;
}

void RedrawChangedButtons(const ButtonState s[7]) {
  for (int i = 1; i <= buttonBar.count; ++i) {
    // A caption may read the state it goes with (craps' SHOOT or QUIT).
    buttonBar.state[i] = s[i];
    std::string l1, l2;
    if (buttonBar.captions) buttonBar.captions(i, l1, l2);
    if (s[i] != table.drawnState[i] || l1 != table.drawn1[i] || l2 != table.drawn2[i])
      DrawTableButton(i, s[i]);
  }
}

void ForgetDrawnButtons() {
  for (std::optional<ButtonState>& s : table.drawnState) s.reset();
}

void UpdateTableButtons(bool anyBet, bool seatHasBet) {
  table.anyBet = anyBet;
  table.seatHasBet = seatHasBet;
  SetKeys();
  ButtonState s[7];
  TableButtonStates(s);
  RedrawChangedButtons(s);
}

void DrawTableButtons(bool anyBet, bool seatHasBet) {
  ForgetDrawnButtons();
  UpdateTableButtons(anyBet, seatHasBet);
}

TableCommand WaitTableCommand() {
  TableCommand c = WaitForInput();
  // The scan code belongs to this key: read it now, so it is never taken
  // for a letter ("Q" is Page Down's code).
  if (!c.clicked && c.key == 0) c.scan = pc::ReadKey();
  return c;
}

}  // namespace casino

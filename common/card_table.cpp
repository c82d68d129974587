#include "common/card_table.h"

#include <cstdio>
#include <vector>

#include "common/money.h"
#include "common/program.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "platform/gfx.h"

namespace casino {

const CardTableStyle kBlackjackTable = {14, 5, 634, 315, 7, false, false};
const CardTableStyle kCardRoomTable = {14, 19, 620, 301, 21, true, true, 61, 90, 70};

const int kCircleX[kMaxSeats + 1] = {0, 560, 411, 234, 85};
const int kCircleY[kMaxSeats + 1] = {0, 171, 238, 238, 171};

CardTable cardTable;

namespace {

ResetHook resetCardTable([] { cardTable = CardTable{}; });

constexpr int kFeltTop = 42, kFeltSideBottom = 92;
constexpr int kBetDigits = 4;
constexpr double kChip = 5, kMostBet = 9999;  // a click's chip; the most four digits hold

// The question box and its two answer fields.
constexpr int kBoxX1 = 200, kBoxY1 = 267, kBoxX2 = 440, kBoxY2 = 314;

bool SeatOk(int seat) { return seat >= 1 && seat <= table.n; }

void TextStyle() {
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
}

std::string CircleText(double amount) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%4.0f", amount);
  return buf;
}

void DrawCircleText(int seat, double amount, int colour) {
  TextStyle();
  gfx::SetColor(colour);
  gfx::OutTextXY(cardTable.circleX[seat] - 16, cardTable.circleY[seat] - 3, CircleText(amount));
}

}  // namespace

void SetupCardTable(const CardTableStyle& style) {
  cardTable = CardTable{};
  cardTable.style = style;
  SetCirclePlaces(kCircleX, kCircleY);
}

void SetCirclePlaces(const int x[kMaxSeats + 1], const int y[kMaxSeats + 1]) {
  for (int s = 1; s <= kMaxSeats; ++s) {
    cardTable.circleX[s] = x[s];
    cardTable.circleY[s] = y[s];
  }
}

void DrawCardTable() {
  HidePointer();
  const CardTableStyle& st = cardTable.style;
  gfx::SetPen(gfx::kNormWidth);
  DrawBox(0, 0, gfx::kMaxX, gfx::kMaxY, st.fill, st.fill);
  gfx::SetPen(gfx::kThickWidth);
  gfx::SetColor(gfx::kBrown);
  gfx::Line(st.feltLeft, kFeltSideBottom, st.feltLeft, kFeltTop);
  gfx::Line(st.feltLeft, kFeltTop, st.feltRight, kFeltTop);
  gfx::Line(st.feltRight, kFeltTop, st.feltRight, kFeltSideBottom);
  gfx::Ellipse(320, kFeltSideBottom, 180, 360, st.feltRadiusX, 170);
  gfx::SetPen(gfx::kNormWidth);
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kGreen);
  gfx::FloodFill(st.floodX, 44, gfx::kBrown);
  DrawBetCircles();
  ShowPointer();
}

void DrawBetCircles() {
  HidePointer();
  gfx::SetPen(gfx::kThickWidth);
  gfx::SetColor(gfx::kBrown);
  const int x4 = cardTable.circleX[4], y4 = cardTable.circleY[4];
  gfx::Ellipse(x4, y4, 0, 360, 24, 10);
  gfx::SetPen(gfx::kNormWidth);
  std::vector<uint8_t> image(gfx::ImageSize(x4 - 25, y4 - 10, x4 + 24, y4 + 11));
  gfx::GetImage(x4 - 25, y4 - 10, x4 + 24, y4 + 11, image.data());
  for (int s = 1; s <= 3; ++s)
    gfx::PutImage(cardTable.circleX[s] - 25, cardTable.circleY[s] - 10, image.data(), image.size(), gfx::kCopyPut);
  for (int s = 1; s <= kMaxSeats; ++s) ShowCircleAmount(s);
  ShowPointer();
}

void ShowCircleAmount(int seat) {
  if (seat < 1 || seat > kMaxSeats) return;
  HidePointer();
  DrawCircleText(seat, cardTable.circle[seat], gfx::kBlack);
  cardTable.circleShown[seat] = cardTable.circle[seat];
  ShowPointer();
}

void SetCircleAmount(int seat, double amount) {
  if (seat < 1 || seat > kMaxSeats) return;
  HidePointer();
  DrawCircleText(seat, cardTable.circleShown[seat], gfx::kGreen);
  cardTable.circle[seat] = amount;
  ShowCircleAmount(seat);
  ShowPointer();
}

void ReturnCircleToBank(int seat) {
  if (!SeatOk(seat)) return;
  TableSeat& s = table.seat[seat];
  s.bank += cardTable.circle[seat];
  s.bet = 0;
  RefreshBank(seat);
  RefreshBet(seat);
  SetCircleAmount(seat, 0);
}

// --- buttons --------------------------------------------------------------------

void CardTableCaptions(int button, std::string& line1, std::string& line2) {
  line1.clear();
  line2.clear();
  const bool second = button >= 1 && button <= 6 && buttonBar.state[button] == ButtonState::kAlternate;
  switch (button) {
    case 1:
      if (second) {
        line1 = "QUIT";
      } else {
        line1 = "REMOVE";
        line2 = "ALL BETS";
      }
      break;
    case 2:
      if (second) {
        line1 = "PLAY";
        line2 = "AGAIN";
      } else {
        line1 = "DEAL";
      }
      break;
    default: {
      const int j = button - 2;
      if (j >= 1 && j <= kMaxSeats) {
        if (j <= table.n) line1 = table.seat[j].name;
        line2 = "(" + std::to_string(j) + ")";
      }
      break;
    }
  }
}

void SetupCardTableButtons() {
  const CardTableStyle& st = cardTable.style;
  SetupButtonBar(6, st.buttonLeft, st.buttonPitch, st.buttonWidth, 320, "RD1234", "QP    ", CardTableCaptions);
  DrawButtonBar();
}

double SeatBetsTotal() {
  double t = 0;
  for (int s = 1; s <= table.n; ++s) t += table.seat[s].bet;
  return t;
}

double CircleTotal() {
  double t = 0;
  for (int s = 1; s <= table.n; ++s) t += cardTable.circle[s];
  return t;
}

void SetCardTablePhase(CardTablePhase phase) {
  // DEAL goes by the standing bets; button 1 by the bets or, in the card
  // room, by the circles (a lost bet leaves its circle empty yet stands).
  const bool bets = SeatBetsTotal() > 0;
  const bool money = cardTable.style.buttonOneFromCircles ? CircleTotal() > 0 : bets;
  using enum ButtonState;
  const ButtonState one = money ? kEnabled : kAlternate;
  ButtonState seats[5] = {};
  for (int j = 1; j <= kMaxSeats; ++j) seats[j] = EnabledIf(j <= table.n);
  switch (phase) {
    case CardTablePhase::kBetting:
      UpdateButtonStates(one, EnabledIf(bets), seats[1], seats[2], seats[3], seats[4]);
      break;
    case CardTablePhase::kPlay:
      UpdateButtonStates(kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent);
      break;
    case CardTablePhase::kAfterRound:
      UpdateButtonStates(cardTable.style.afterRoundBothSecond ? kAlternate : one, kAlternate, kAbsent, kAbsent,
                         kAbsent, kAbsent);
      break;
  }
}

Command WaitCardTableCommand() { return cardTable.wait ? cardTable.wait() : WaitForCommand(); }

int CircleAt(int x, int y) {
  for (int s = 1; s <= table.n; ++s)
    if (x >= cardTable.circleX[s] - 25 && x <= cardTable.circleX[s] + 24 && y >= cardTable.circleY[s] - 10 &&
        y <= cardTable.circleY[s] + 11)
      return s;
  return 0;
}

char CardTableBetEntry() {
  for (;;) {
    SetCardTablePhase(CardTablePhase::kBetting);
    const Command cmd = WaitCardTableCommand();
    const char c = static_cast<char>(cmd.key);
    // A click on a seat's betting circle raises its standing bet by a chip
    // (REMOVE ALL BETS takes them down): bets by mouse alone.
    const int circle = cmd.clicked && c == ' ' ? CircleAt(cmd.x, cmd.y) : 0;
    if (circle > 0 && buttonBar.state[circle + 2] == ButtonState::kEnabled) {
      TableSeat& seat = table.seat[circle];
      const double n = seat.bet + kChip > kMostBet ? kMostBet : seat.bet + kChip;
      table.current = circle;
      ReturnCircleToBank(circle);
      seat.bet = n;
      seat.bank -= n;
      RefreshBet(circle);
      RefreshBank(circle);
      SetCircleAmount(circle, n);
      cardTable.active[circle] = true;
      continue;
    }
    if (c == 'Q' && buttonBar.state[1] == ButtonState::kAlternate) return 'Q';
    if (c == 'D' && buttonBar.state[2] == ButtonState::kEnabled) return 'D';
    if (c == 'R' && buttonBar.state[1] == ButtonState::kEnabled) {
      for (int s = 1; s <= table.n; ++s) {
        if (!cardTable.active[s] && cardTable.circle[s] == 0 && table.seat[s].bet == 0) continue;
        ReturnCircleToBank(s);
        cardTable.active[s] = false;
      }
    } else if (c >= '1' && c <= '4' && buttonBar.state[c - '0' + 2] == ButtonState::kEnabled) {
      const int s = c - '0';
      table.current = s;
      ReturnCircleToBank(s);
      cardTable.active[s] = false;
      const int n = EnterNumber(s + 2, kBetDigits);
      TableSeat& seat = table.seat[s];
      seat.bet = n;
      seat.bank -= n;
      RefreshBet(s);
      RefreshBank(s);
      SetCircleAmount(s, n);
      cardTable.active[s] = n > 0;
    }
  }
}

// --- the question --------------------------------------------------------------

char YesNoAt(int x, int y) {
  if (y <= 280 || y >= 307) return ' ';
  if (x > 230 && x < 300) return 'Y';
  if (x > 340 && x < 410) return 'N';
  return ' ';
}

char AskYesNo(const std::string& text) {
  HidePointer();
  gfx::SetPen(gfx::kThickWidth);
  DrawBox(kBoxX1, kBoxY1, kBoxX2, kBoxY2, gfx::kLightRed, gfx::kWhite);
  DrawBox(230, 282, 300, 309, gfx::kLightRed, gfx::kWhite);
  DrawBox(340, 282, 410, 309, gfx::kLightRed, gfx::kWhite);
  gfx::SetPen(gfx::kNormWidth);
  const std::string name = SeatOk(table.current) ? table.seat[table.current].name : "";
  const std::string line = name + text;
  TextStyle();
  gfx::SetColor(gfx::kLightRed);
  gfx::OutTextXY(320 - 4 * static_cast<int>(line.size()), 272, line);
  gfx::OutTextXY(253, 292, "YES");
  gfx::OutTextXY(368, 292, "NO");
  ShowPointer();
  for (;;) {
    const Command cmd = WaitForCommand();
    const char c = cmd.key;
    if (c == 'Y' || c == 'N') return c;
    if (cmd.clicked) {
      const char a = YesNoAt(cmd.x, cmd.y);
      if (a != ' ') return a;
    }
  }
}

void EraseQuestion() {
  HidePointer();
  gfx::SetPen(gfx::kThickWidth);
  DrawBox(kBoxX1, kBoxY1, kBoxX2, kBoxY2, cardTable.style.fill, cardTable.style.fill);
  gfx::SetPen(gfx::kNormWidth);
  ShowPointer();
}

void PlaceStandingBets() {
  for (int s = 1; s <= table.n; ++s) {
    if (!cardTable.active[s]) continue;
    TableSeat& seat = table.seat[s];
    if (cardTable.circle[s] == seat.bet) continue;
    seat.bank -= seat.bet - cardTable.circle[s];
    RefreshBank(s);
    SetCircleAmount(s, seat.bet);
  }
}

void ClearRoundResults() {
  for (int s = 1; s <= table.n; ++s) {
    table.seat[s].result = 0;
    RefreshWin(s);
  }
}

// --- after a round -------------------------------------------------------------

void SaveSettledCardTableRound() {
  for (int s = 1; s <= table.n; ++s) {
    const TableSeat& seat = table.seat[s];
    roster.Bank[s] = seat.bank + cardTable.circle[s] + seat.win;
    roster.Bet[s] = 0;
  }
  WriteRoster();
}

char CardTableAfterRound(void (*removeAll)()) {
  for (;;) {
    SetCardTablePhase(CardTablePhase::kAfterRound);
    const char c = WaitCardTableCommand().key;
    if (c == 'R' && buttonBar.state[1] == ButtonState::kEnabled) {
      if (removeAll) removeAll();
    } else if (c == 'P' && buttonBar.state[2] == ButtonState::kAlternate) {
      return 'P';
    } else if (c == 'Q' && buttonBar.state[1] == ButtonState::kAlternate) {
      return 'Q';
    }
  }
}

}  // namespace casino

#include "games/craps/craps_help.h"
#include "games/craps/craps.h"

#include <cstring>
#include <string>

#include "common/committed_play.h"
#include "common/game_program.h"
#include "common/program.h"
#include "common/roster.h"
#include "common/round_history.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "games/craps/craps_prompt.h"
#include "games/craps/craps_state.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace craps {

State g;

namespace {

using casino::table;
using casino::TableMode;

// More rolls than a close ever needs to decide the bets it rolls out.
constexpr int kMostRollOutRolls = 100000;

// Which dialogue has the number bar open.
enum class Prompt { kNone, kPlace, kProposition };
Prompt prompt = Prompt::kNone;

bool AnyBet() {
  for (int s = 1; s <= table.n; ++s)
    if (SeatTotal(g.seats[s]) != 0) return true;
  return false;
}
bool SeatHasBet(int s) { return s >= 1 && s <= table.n && SeatTotal(g.seats[s]) != 0; }

// Bets that must be rolled out to their decision keep REMOVE ALL BETS grey.
bool AnyCommitted() {
  for (int s = 1; s <= table.n; ++s)
    if (CommittedTotal(g.seats[s]) != 0) return true;
  return false;
}
bool CanRemoveAll() { return !AnyCommitted(); }

bool Betting() { return table.mode != TableMode::SeatChoice; }

// While a seat is asked for its odds multiple the six buttons answer it:
// NO ODDS and 1 X to 5 X, for a player who plays by mouse.
bool oddsQuestion = false;

void Captions(int button, std::string& l1, std::string& l2) {
  l1.clear();
  l2.clear();
  if (oddsQuestion) {
    l1 = button == 1 ? "NO" : "ODDS";
    l2 = button == 1 ? "ODDS (0)" : std::to_string(button - 1) + " X";
    return;
  }
  const bool second = casino::buttonBar.state[button] == casino::ButtonState::kAlternate;
  if (!Betting()) {
    if (button == 1) {
      l1 = second ? "SHOOT" : "QUIT";
    } else if (button == 2) {
      l1 = "REMOVE";
      l2 = "ALL BETS";
    } else if (button >= 3 && button <= 6) {
      const int j = button - 2;
      l1 = table.seat[j].name;
      l2 = "(" + std::to_string(j) + ")";
    }
    return;
  }
  switch (button) {
    case 1: l1 = "QUIT"; l2 = "BETS"; break;
    case 2: l1 = "AMOUNT"; l2 = std::to_string(table.seat[table.current].BetAmount); break;
    case 3: l1 = "PLACE"; l2 = "(L)"; break;
    case 4: l1 = "PROPOSIT"; l2 = "(R)"; break;
    // The come bets while the point is on; greyed in a dialogue, they still
    // name the bet the point allows.
    case 5: l1 = second || g.point != 0 ? "COME" : "PASS"; break;
    case 6: l1 = "DON'T"; l2 = second || g.point != 0 ? "COME" : "PASS"; break;
    default: break;
  }
}

void States(casino::ButtonState s[7]) {
  using enum casino::ButtonState;
  using casino::EnabledIf;
  for (int i = 0; i <= 6; ++i) s[i] = kAbsent;
  if (!Betting()) {
    const bool any = AnyBet();
    s[1] = any ? kAlternate : kEnabled;
    s[2] = EnabledIf(any && !AnyCommitted());
    s[3] = kEnabled;
    for (int j = 2; j <= 4; ++j) s[2 + j] = EnabledIf(table.n >= j);
    return;
  }
  for (int i = 1; i <= 6; ++i) s[i] = kEnabled;
  if (g.point != 0) s[5] = s[6] = kAlternate;
  if (prompt == Prompt::kPlace) s[2] = s[4] = s[5] = s[6] = kAbsent;
  if (prompt == Prompt::kProposition) s[2] = s[3] = s[5] = s[6] = kAbsent;
}

void UpdateButtons() {
  if (Betting()) {
    casino::buttonBar.keys = "QALRPD";
    casino::buttonBar.alternateKeys = "QALRCD";
  } else {
    casino::buttonBar.keys = "QR1234";
    casino::buttonBar.alternateKeys = "S 1234";
  }
  casino::ButtonState s[7];
  States(s);
  casino::RedrawChangedButtons(s);
}

void RedrawButtons() {
  casino::ForgetDrawnButtons();
  UpdateButtons();
}

// A key or a click; a click on the odds box of the number bar is "O".
casino::TableCommand Wait() {
  casino::TableCommand c = casino::WaitTableCommand();
  if (c.clicked && c.key == ' ' && NumberBarBoxAt(c.x, c.y) == 15) c.key = 'O';
  return c;
}

void RefreshSeat(int s) {
  table.seat[s].bet = SeatTotal(g.seats[s]);
  casino::RefreshBet(s);
  casino::RefreshBank(s);
}

// The seat's stakes in words on the message line: the markers on the layout
// show where they lie, this how much each is.
void ShowStakes(int s) {
  std::string text = table.seat[s].name + ": " + StakesText(g.seats[s]);
  constexpr size_t kLineLetters = 78;
  if (text.size() > kLineLetters) text = text.substr(0, kLineLetters - 3) + "...";
  ShowNote(text.c_str());
}

// The place-or-remove rule on one cell of the seat's grid.
void Toggle(int s, int row, int col) {
  int32_t& stake = g.seats[s].grid.stake[row][col];
  double v = stake;
  if (casino::PlaceOrRemove(table.seat[s], &v) == 0) return;
  stake = static_cast<int32_t>(v);
  DrawCellMarker(s, row, col);
  RefreshSeat(s);
  ShowStakes(s);
}

// --- the odds prompts on the screen --------------------------------------------

struct ScreenOdds final : OddsChooser {
  int Multiple(int seat, int row, int) override {
    static const char* const kAsk[5] = {
        "", "Enter PASS Odds Bet as Multiple of PASS Bet for ", "Enter COME Odds Bet as Multiple of COME Bet for ",
        "Enter DON'T PASS Odds Bet as Multiple of DON'T PASS Bet for ",
        "Enter DON'T COME Odds as PAYBACK Multiple of DON'T COME Bet for "};
    const std::string text = std::string(kAsk[row >= 1 && row <= 4 ? row : 1]) + table.seat[seat].name;
    ShowMessageWithTone(text.c_str());
    oddsQuestion = true;
    using enum casino::ButtonState;
    const casino::ButtonState lit[7] = {kAbsent, kEnabled, kEnabled, kEnabled, kEnabled, kEnabled, kEnabled};
    casino::RedrawChangedButtons(lit);
    int answer = -1;
    while (answer < 0) {
      const casino::Command c = casino::WaitForCommand();
      const int button = c.clicked ? casino::ButtonAt(c.x, c.y) : 0;
      if (c.clicked && button == 0) continue;
      const int k = c.clicked ? '0' + button - 1 : c.key;
      if (k >= '0' && k <= '0' + kMostOddsMultiple) {
        answer = k - '0';
        break;
      }
      ShowMessageWithTone(("Odds - More Than Max Allowed Press 0 .. " + std::to_string(kMostOddsMultiple)).c_str());
    }
    ClearMessage();
    oddsQuestion = false;
    UpdateButtons();
    return answer;
  }
};

// --- the roll -----------------------------------------------------------------------

void RollDice() {
  ClearTotal();
  if (casino::roster.EffectsOn != 0) {
    for (int i = 1; i <= 10; ++i) {
      g.d1 = pc::Random(6) + 1;
      g.d2 = pc::Random(6) + 1;
      DrawDice();
      // Heard or not, each tumble is seen for its 25 ms.
      casino::PacedTone(340 + 10 * i, 25);
    }
  }
  g.d1 = pc::Random(6) + 1;
  g.d2 = pc::Random(6) + 1;
  DrawDice();
  casino::PacedTone(510, 100);
  DrawTotal();
}

// After a settled roll a line or come bet on a number (with its odds) is
// still out until it is decided.
double CommittedStake(int s) { return CommittedTotal(g.seats[s]); }

void Shoot() {
  // From the first tumble of the dice the roll is settled whatever comes;
  // an odds question a close interrupts is answered "no odds".
  casino::BeginCommittedPlay('0');
  for (int s = 1; s <= table.n; ++s)
    if (SeatTotal(g.seats[s]) > 0) casino::NoteRoundStake(s, SeatTotal(g.seats[s]));
  // What the line said before this roll (a new odds multiple) is done with.
  ClearMessage();
  RollDice();
  casino::NoteRoundOutcome("dice " + std::to_string(g.d1) + "+" + std::to_string(g.d2));
  const int before = g.point;
  int after = before;
  ScreenOdds ask;
  std::string oddsTaken;
  for (int s = 1; s <= table.n; ++s) {
    casino::TableSeat& seat = table.seat[s];
    const int32_t oddsBefore = OddsTotal(g.seats[s]);
    const SettleResult r = SettleSeat(s, g.seats[s], seat.bank, before, g.d1, g.d2, ask);
    // Odds the seat's standing multiple took without a question: the
    // player is told what was charged.
    const int32_t oddsNow = OddsTotal(g.seats[s]);
    if (oddsNow > oddsBefore && g.seats[s].OddsMultiple != 0)
      oddsTaken += (oddsTaken.empty() ? "" : ", ") + seat.name + " $" + std::to_string(oddsNow - oddsBefore);
    seat.win = r.win;
    seat.bet = ChargeStandingBets(g.seats[s], seat.bank);
    after = r.point;
    if (s == 1 && after != g.point) {
      g.point = after;
      DrawPointMarker();
    }
    casino::RefreshBank(s);
    casino::RefreshBet(s);
    casino::RefreshWin(s);
    DrawSeatMarkers(s);
  }
  g.point = after;
  DrawPointMarker();
  if (!oddsTaken.empty()) ShowNote(("Odds taken: " + oddsTaken).c_str());
  // Every seat's bet is its stakes' total (ChargeStandingBets above).
  casino::WriteSettledTableRoster(CommittedStake);
  casino::EndCommittedPlay();
}

void RemoveAll() {
  casino::HidePointer();
  for (int s = 1; s <= table.n; ++s) {
    if (SeatTotal(g.seats[s]) == 0) continue;
    table.seat[s].bank += SeatTotal(g.seats[s]);
    ClearSeat(g.seats[s]);
    DrawSeatMarkers(s);
    RefreshSeat(s);
  }
  casino::ShowPointer();
}

// --- betting --------------------------------------------------------------------------

void EnterBetting(int s) {
  DrawNumberBar(BoxBit(15));
  RedrawButtons();
  ShowStakes(s);
}

void LeaveBetting(int) {
  EraseNumberBar();
  RedrawButtons();
  ClearMessage();
}

// A click in a dialogue: the button's letter, a number bar box's letter, or
// the letter of the layout area it hits; ' ' for anywhere else.
int ClickLetter(const casino::TableCommand& c) {
  if (c.key != ' ') return c.key;
  const int box = NumberBarBoxAt(c.x, c.y);
  if (box != 0) return "234567890ZXCHFO"[box - 1];
  struct Area { int x1, x2, y1, y2; char letter; Prompt only; };
  static const Area kAreas[] = {
      {256, 316, 220, 240, '2', Prompt::kNone}, {256, 316, 240, 260, '3', Prompt::kNone},
      {256, 376, 190, 200, '7', Prompt::kNone}, {316, 376, 240, 260, 'Z', Prompt::kNone},
      {316, 376, 220, 240, 'X', Prompt::kNone}, {256, 376, 260, 270, 'C', Prompt::kNone},
      {256, 376, 200, 220, 'H', Prompt::kNone},
      {256, 316, 130, 150, '6', Prompt::kProposition}, {316, 376, 130, 150, '8', Prompt::kProposition},
      {256, 316, 150, 170, '4', Prompt::kProposition}, {316, 376, 150, 170, '0', Prompt::kProposition},
      {81, 111, 80, 120, '4', Prompt::kPlace},   {112, 141, 80, 120, '5', Prompt::kPlace},
      {142, 171, 80, 120, '6', Prompt::kPlace},  {172, 201, 80, 120, '8', Prompt::kPlace},
      {202, 231, 80, 120, '9', Prompt::kPlace},  {232, 261, 80, 120, '0', Prompt::kPlace},
  };
  for (const Area& a : kAreas)
    if ((a.only == Prompt::kNone || a.only == prompt) && c.x > a.x1 && c.x < a.x2 && c.y > a.y1 && c.y < a.y2)
      return a.letter;
  return ' ';
}

// One command of a dialogue, and whether it was typed.
int DialogueCommand(bool* typed) {
  const casino::TableCommand c = Wait();
  *typed = !c.clicked;
  if (c.clicked) return ClickLetter(c);
  return c.key;  // 0 for a cursor or function key: no command of any dialogue
}

void OpenDialogue(Prompt p, const char* message, uint32_t lit) {
  ShowMessageWithTone(message);
  prompt = p;
  table.mode = TableMode::NumberChoice;
  UpdateButtons();
  DrawNumberBar(lit);
}

void CloseDialogue() {
  prompt = Prompt::kNone;
  table.mode = TableMode::SeatBetting;
  DrawNumberBar(BoxBit(15));
  UpdateButtons();
}

// Runs a dialogue's keys through its parser and shows what each one does,
// until the dialogue ends.
void RunDialogue(int s, PromptResult (*parse)(PromptState, int, bool), const char* wrongKey) {
  PromptState state = PromptState::kFirstKey;
  for (;;) {
    bool typed = true;
    const int c = DialogueCommand(&typed);
    const PromptResult r = parse(state, c, typed);
    state = r.next;
    for (const PromptStep& step : r.steps) {
      switch (step.act) {
        case PromptAct::kNone: break;
        case PromptAct::kClear: ClearMessage(); break;
        case PromptAct::kBet:
          ClearMessage();
          Toggle(s, step.row, step.number);
          break;
        case PromptAct::kWrongKey: ShowMessageWithTone(wrongKey); break;
        case PromptAct::kAskSecond:
          ShowMessageWithTone("Press (0) for HardWay 10,(11) for One Roll 11,(2) for One Roll 12");
          break;
        case PromptAct::kDone: ClearMessage(); return;
      }
    }
  }
}

void PlacePrompt(int s) {
  uint32_t lit = 0;
  for (int k : {3, 4, 5, 7, 8, 9}) lit |= BoxBit(k);  // 4, 5, 6, 8, 9, 10
  OpenDialogue(Prompt::kPlace, "Press 4,5,6,8,9 or 0 or 1 for Place Number", lit);
  RunDialogue(s, PlaceKey, "Must Press 4,5,6,8,9 or 0 or 1");
  CloseDialogue();
}

void PropositionPrompt(int s) {
  uint32_t lit = 0;
  for (int k : {1, 2, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14}) lit |= BoxBit(k);
  OpenDialogue(Prompt::kProposition, "Press 2,3,7,11,12,(C)raps,(H)orn for One Roll Number - 4,6,8,10 for Hard Way",
               lit);
  RunDialogue(s, PropositionKey, "Must First Press 1,2,3,4,6,7,8,0,H,F,C or Q");
  table.seat[s].bet = SeatTotal(g.seats[s]);
  CloseDialogue();
}

void BigSixEight(int s) {
  ShowMessageWithTone("Press 6 or 8 for Desired Bet");
  // The number bar's 6 and 8 answer by mouse.
  DrawNumberBar(BoxBit(5) | BoxBit(7));
  char k = 0;
  for (;;) {
    const casino::Command c = casino::WaitForCommand();
    if (c.clicked) {
      const int box = NumberBarBoxAt(c.x, c.y);
      if (box != 5 && box != 7) continue;
      k = box == 5 ? '6' : '8';
      break;
    }
    k = static_cast<char>(c.key);
    if (k == '6' || k == '8') break;
    ShowMessageWithTone("Must Press 6 or 8 !");
  }
  ClearMessage();
  DrawNumberBar(BoxBit(15));
  Toggle(s, kBig, k - '0');
}

// The big 6 or big 8 under a click in a corner of the layout, 0 elsewhere:
// the nearer of the corner's two numbers.
int BigNumberAt(int x, int y) {
  if (y < 165 || y > 225) return 0;
  const bool left = x >= 36 && x <= 89, right = x >= 558 && x <= 614;
  if (!left && !right) return 0;
  const int x6 = left ? 64 : 565, y6 = left ? 195 : 207;
  const int x8 = left ? 85 : 586, y8 = left ? 207 : 195;
  const int d6 = (x - x6) * (x - x6) + (y - y6) * (y - y6);
  const int d8 = (x - x8) * (x - x8) + (y - y8) * (y - y8);
  return d6 <= d8 ? 6 : 8;
}

void BettingOther(const casino::TableCommand& c) {
  const int s = table.current;
  // A click on the big 6 or big 8 stakes it at once, as the question's
  // answer would.
  if (c.clicked && c.key == ' ') {
    if (const int big = BigNumberAt(c.x, c.y)) Toggle(s, kBig, big);
    return;
  }
  switch (c.key) {
    case 'P':
      if (g.point == 0) Toggle(s, kPass, kFlat);
      break;
    case 'C':
      if (g.point != 0) Toggle(s, kCome, kFlat);
      break;
    case 'D':
      Toggle(s, g.point != 0 ? kDontCome : kDontPass, kFlat);
      break;
    case 'B':
      BigSixEight(s);
      break;
    case 'L':
      PlacePrompt(s);
      break;
    case 'R':
      PropositionPrompt(s);
      break;
    case 'O': {
      int& m = g.seats[s].OddsMultiple;
      m = m >= kMostOddsMultiple ? 0 : m + 1;
      const std::string text = "New Odds for Player #" + std::to_string(s) + " = " + std::to_string(m);
      ShowMessageWithTone(text.c_str());
      break;
    }
    default:
      break;
  }
}

// --- closing the window -------------------------------------------------------------

// What a player may take down goes back to the bank; a line or come bet on a
// number is rolled out to its decision, unseen, by the table's own rules.
void OnClose() {
  for (int s = 1; s <= table.n; ++s) table.seat[s].bank += TakeDownRemovable(g.seats[s]);
  FixedOdds none(0);
  for (int roll = 0; roll < kMostRollOutRolls && AnyCommitted(); ++roll) {
    const int d1 = pc::Random(6) + 1, d2 = pc::Random(6) + 1;
    int after = g.point;
    for (int s = 1; s <= table.n; ++s) {
      after = SettleSeat(s, g.seats[s], table.seat[s].bank, g.point, d1, d2, none).point;
      ChargeStandingBets(g.seats[s], table.seat[s].bank);
    }
    g.point = after;
  }
  for (int s = 1; s <= table.n; ++s) {
    // Nothing stays out: a roll-out that could not finish gives the stakes back.
    table.seat[s].bank += SeatTotal(g.seats[s]);
    ClearSeat(g.seats[s]);
    table.seat[s].bet = 0;
  }
  casino::WriteTableRoster();
}

void Setup(const casino::GameStart&) {
  casino::SetupTable(casino::TableGame::kCraps);
  std::memset(&g, 0, sizeof g);
  for (int s = 1; s <= casino::kMaxSeats; ++s) {
    ClearSeat(g.seats[s]);
    g.seats[s].OddsMultiple = kMostOddsMultiple;
  }
  prompt = Prompt::kNone;
  pc::Randomize();
  DrawTable();
  SaveBackground();
  casino::DrawSeatPanel();
  casino::SetupButtonBar(6, 86, 80, 70, 305, "QR1234", "S 1234", Captions);
  RedrawButtons();
  g.d1 = pc::Random(6) + 1;
  g.d2 = pc::Random(6) + 1;
  DrawDice();
  DrawTotal();
  casino::ShowPointer();
}

int Play() {
  casino::TableHooks hooks;
  hooks.wait = Wait;
  hooks.anyBet = AnyBet;
  hooks.seatHasBet = SeatHasBet;
  hooks.removeAll = RemoveAll;
  hooks.canRemoveAll = CanRemoveAll;
  hooks.coup = Shoot;
  hooks.enterBetting = EnterBetting;
  hooks.leaveBetting = LeaveBetting;
  hooks.bettingOther = BettingOther;
  hooks.buttons = UpdateButtons;
  return casino::RunBettingTable(hooks);
}

}  // namespace

int Run() {
  return casino::RunGame({.program = casino::ProgramId::kCraps,
                          .fallback = casino::Game::kCraps,
                          .setup = Setup,
                          .play = Play,
                          .onClose = OnClose,
                          .help = CrapsHelp,
                          .hint = CrapsHint});
}

}  // namespace craps

// The keno program: start-up, the turn of marking, taking coins, the draw and
// its pay, passing the machine on, and the close of the window at any moment.
#include "games/keno/keno_help.h"
#include "games/keno/keno.h"

#include <cctype>

#include "common/committed_play.h"
#include "common/game_program.h"
#include "common/house_rules.h"
#include "common/program.h"
#include "common/roster.h"
#include "common/round_history.h"
#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/keno/keno_state.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace keno {

KenoState g;

namespace {

using casino::console;

constexpr int kScreenColour = 10;
constexpr double kCoinValue = 1.00;
constexpr int kEnter = 13;

casino::MachineSettings Settings() {
  casino::MachineSettings m;
  m.coinValue = kCoinValue;
  m.maximumBet = kMaxCoins * kCoinValue;
  m.glassBottom = 255;
  m.panelTop = 297;
  m.glassColour = gfx::kLightCyan;
  m.trayInset = 17;
  m.buttonTop = 265;
  m.buttonCount = 6;
  m.buttonLeft = 86;
  m.buttonPitch = 80;
  m.buttonWidth = 70;
  m.sixthLetter = 'C';
  m.sixthCaption1 = "CLEAR";
  m.sixthCaption2 = "NUMBERS";
  return m;
}

casino::ConsoleSeat& Seat() { return console.seat[console.current]; }
Marks& SeatMarks() { return g.marks[console.current]; }
casino::ButtonState State(int button) { return casino::buttonBar.state[button]; }
int Coins(double amount) { return static_cast<int>(amount / console.settings.coinValue); }
bool Effects() { return casino::roster.EffectsOn == 1; }

// kCoin while the numbers are marked, kCoinTaking once the coins go in:
// the marks can no longer be cleared then, and CLEAR NUMBERS is dark.
enum class Phase { kCoin, kCoinTaking, kAfterPlay, kDraw };

void SetPhase(Phase phase) {
  using enum casino::ButtonState;
  using casino::EnabledIf;
  const casino::ConsoleSeat& s = Seat();
  const bool marked = SeatMarks().count > 0;
  switch (phase) {
    case Phase::kCoin:
    case Phase::kCoinTaking: {
      const casino::ButtonState quit = EnabledIf(console.turnStart || s.bet == 0);
      const casino::ButtonState clear = EnabledIf(phase == Phase::kCoin && marked);
      casino::UpdateButtonStates(quit, EnabledIf(marked), EnabledIf(marked), EnabledIf(s.bet > 0 && marked),
                                 EnabledIf(console.turnStart), clear);
      break;
    }
    case Phase::kAfterPlay: casino::UpdateButtonStates(kEnabled, kAbsent, kAbsent, kAlternate, kAbsent, kAbsent); break;
    case Phase::kDraw: casino::UpdateButtonStates(kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent); break;
  }
}

// One command of the machine: a letter of an enabled button, Enter, an
// extended key's scan code, or a click off the buttons.
struct Command {
  char letter = ' ';
  bool enter = false;
  int scan = 0;
  bool click = false;
  int x = 0, y = 0;
};

// The command wait with the machine's key filter: a key is taken only when
// it is Enter, an extended key, a letter of an enabled button, or N while
// PLAY stands as NEXT PLAYER; every other key is dropped unseen.
Command WaitCommand() {
  for (;;) {
    Command c;
    if (casino::WaitForClickOrKey()) {
      const int i = casino::ButtonAt(casino::pointer.x, casino::pointer.y);
      if (i == 0) {
        c.click = true;
        c.x = casino::pointer.x;
        c.y = casino::pointer.y;
        return c;
      }
      const size_t k = static_cast<size_t>(i - 1);
      if (State(i) == casino::ButtonState::kEnabled && k < casino::buttonBar.keys.size())
        c.letter = casino::buttonBar.keys[k];
      if (State(i) == casino::ButtonState::kAlternate && k < casino::buttonBar.alternateKeys.size())
        c.letter = casino::buttonBar.alternateKeys[k];
      if (c.letter != ' ') return c;
      continue;
    }
    const int key = pc::ReadKey();
    if (key == kEnter) {
      c.enter = true;
      return c;
    }
    if (key == 0) {
      c.scan = pc::ReadKey();
      return c;
    }
    const char letter = static_cast<char>(std::toupper(key & 0xFF));
    static const char kLetters[] = "QOMPSC";
    for (int i = 1; i <= 6; ++i)
      if (letter == kLetters[i - 1] && State(i) == casino::ButtonState::kEnabled) c.letter = letter;
    if (letter == 'N' && State(4) == casino::ButtonState::kAlternate) c.letter = letter;
    if (c.letter != ' ') return c;
  }
}

void MoveCursorTo(int n) {
  if (n == g.cursor) {
    DrawCursor(n, gfx::kLightMagenta);
    return;
  }
  DrawCursor(g.cursor, gfx::kLightCyan);
  g.cursor = n;
  DrawCursor(g.cursor, gfx::kLightMagenta);
}

void ToggleUnderCursor() {
  Marks& m = SeatMarks();
  const int before = m.count;
  const Toggle t = ToggleMark(m, g.cursor);
  if (t == Toggle::kRefused) return;  // no eleventh mark: it stays white
  DrawNumber(g.cursor, t == Toggle::kMarked ? gfx::kLightRed : gfx::kWhite);
  if (before == 0 || m.count == 0) SetPhase(Phase::kCoin);
  RedrawPickCount();
  DrawPays();
}

void ClearNumbers() {
  ClearMarks(SeatMarks());
  DrawSeatNumbers();
  StartDraw(g.draw);
  RedrawHitLine();
  SetPhase(Phase::kCoin);
  DrawBoard();
  RedrawPickCount();
  DrawPays();
}

// The marking that opens every turn. Returns Q, S, or the coin command
// (O, M, P) that ends it.
char Marking() {
  MoveCursorTo(1);
  for (;;) {
    const Command c = WaitCommand();
    if (c.scan) {
      if (c.scan == pc::kRight || c.scan == pc::kLeft || c.scan == pc::kUp || c.scan == pc::kDown)
        MoveCursorTo(MoveCursor(g.cursor, c.scan));
      continue;
    }
    if (c.click) {
      const int n = CellAtPoint(c.x, c.y);
      if (n == 0) continue;
      MoveCursorTo(n);
      casino::Beep(1200, 25, 0);
      ToggleUnderCursor();
      continue;
    }
    if (c.enter) {
      ToggleUnderCursor();
      continue;
    }
    switch (c.letter) {
      case 'C': ClearNumbers(); break;
      case 'Q':
      case 'S':
      case 'O':
      case 'M':
      case 'P': return c.letter;
      default: break;
    }
  }
}

// Coins out of the bank into the machine; the money moves before anything is
// drawn, so a close in between finds bank, bet and the coins taken in step.
void MoveCoins(int n) {
  casino::ConsoleSeat& s = Seat();
  const double amount = n * console.settings.coinValue;
  s.bet += amount;
  s.bank -= amount;
  g.coinsTaken += amount;
  casino::SetSeatBet(s.bet);
  casino::SetSeatBank(s.bank);
}

// The coins of the turn, beginning with the command that ended the marking.
void TakeCoins(char first) {
  casino::ConsoleSeat& s = Seat();
  const double maximum = console.settings.maximumBet;
  console.savedBet = s.bet;
  g.betAtTurnStart = s.bet;
  g.coinsTaken = 0;
  g.stage = Stage::kCoins;
  char c = first;
  for (bool firstPass = true;; firstPass = false) {
    SetPhase(Phase::kCoinTaking);
    if (!firstPass) {
      const Command cmd = WaitCommand();
      if (cmd.letter == ' ') continue;
      c = cmd.letter;
    }
    if (c == 'M') {
      if (console.turnStart) {
        casino::ShowCoinsInCaption();
        casino::EraseBetFigure();  // it shows the last bet
        s.bet = 0;
      }
      const int n = s.bet > 0 ? Coins(maximum - s.bet) : Coins(maximum);
      if (Effects()) {
        for (int i = 0; i < n; ++i) {
          casino::Beep(440, 80, 0);
          MoveCoins(1);
        }
      } else {
        for (int i = 0; i < n; ++i) casino::Beep(440, 80, 0);
        if (n > 0) MoveCoins(n);
      }
      DrawPays();
    } else if (c == 'O') {
      if (console.turnStart) {
        casino::ShowCoinsInCaption();
        s.bet = 0;
      }
      MoveCoins(1);
      console.savedBet = s.bet;
      casino::Beep(480, 80, 0);
      DrawPays();
    } else if (c == 'P' && console.turnStart) {
      // The last bet is played again, taken at once.
      s.bank -= s.bet;
      g.coinsTaken += s.bet;
      casino::SetSeatBank(s.bank);
      casino::ShowCoinsInCaption();
      DrawPays();
    }
    console.turnStart = 0;
    if (s.bet >= maximum) return;
    if (c == 'P' && s.bet > 0) return;
  }
}

int PcRandom(void*, int n) { return pc::Random(n); }

// The rest of the twenty for a draw the window's close cut short, without
// the screen.
void DrawTheRest() {
  for (int n; (n = DrawNext(g.draw, SeatMarks(), PcRandom, nullptr)) != 0;) CountRecord(g.stats, n);
}

void ShowWinner() {
  casino::ConsoleSeat& s = Seat();
  if (Effects()) {
    pc::Delay(20);
    casino::EraseWinningsFigure();
    s.winnings = g.win;
    pc::Delay(20);
    casino::DrawWinningsFigure();
  }
  ShowWinnerText(gfx::kLightBlue);
  if (Effects())
    for (int i = 0; i < 3; ++i) {
      ShowWinnerText(gfx::kLightCyan);
      pc::Delay(250);
      ShowWinnerText(gfx::kLightBlue);
      pc::Delay(250);
    }
}

// Pays a settled draw: the count-up, the winner text, the bank.
void PayWin() {
  const double coin = console.settings.coinValue;
  const int units = Coins(g.win);
  if (Effects() && units > 100)
    casino::CountUpWinnings(10, (units / 10) * coin, ShowWinner);
  else
    casino::CountUpWinnings(units, coin, ShowWinner);
}

// Once the first number shows, the play is committed: a close from here runs
// the draw to its end at once, pays it and saves before the program ends.
void TheDraw() {
  casino::ConsoleSeat& s = Seat();
  const Marks& marks = SeatMarks();
  SetPhase(Phase::kDraw);
  g.stage = Stage::kDrawing;
  casino::BeginCommittedPlay(' ');
  StartDraw(g.draw);
  casino::SetSeatWinnings(0);
  CountRecord(g.stats, kDrawsRecord);
  RedrawHitLine();
  for (int i = 0; i < kDrawCount; ++i) {
    const int n = DrawNext(g.draw, marks, PcRandom, nullptr);
    CountRecord(g.stats, n);
    if (marks.marked[n]) {
      // Blue rather than light blue, which hardly reads on the light cyan
      // cells.
      DrawNumber(n, gfx::kBlue);
      casino::PacedTone(1200, 25);
    } else {
      DrawNumber(n, gfx::kBlack);
      casino::PacedTone(50, 25);
    }
    // Heard or not, each number is seen for its tone and the pause: the
    // draw lasts two and a half seconds with the sound off as well.
    RedrawHitLine();
    pc::Delay(100);
  }
  const int pay = Pay(marks.count, g.draw.hits);
  if (g.draw.hits > 0 && pay > 0) {
    CountRecord(g.stats, kPaidRecord);
    g.win = Settle(marks.count, g.draw.hits, s.bet);
    g.stage = Stage::kPaying;
    PayWin();
  } else {
    CountRecord(g.stats, kUnpaidRecord);
  }
  g.win = 0;
  g.coinsTaken = 0;
  g.stage = Stage::kIdle;
  casino::UpdateSeatListBank();
  console.savedBet = s.bet;
  casino::NoteRoundOutcome("spots " + std::to_string(marks.count) + ", hits " + std::to_string(g.draw.hits));
  casino::NoteRoundStake(console.current, s.bet);
  casino::SaveSettledPlay();
}

void PassTurn() {
  casino::SetSeatWinnings(0);
  if (g.winnerShown) ShowWinnerText(gfx::kLightCyan);
  StartDraw(g.draw);
  DrawSeatNumbers();
  RedrawHitLine();
  if (console.count > 1) {
    casino::NextSeat();
    DrawSeatNumbers();
  }
  RedrawPickCount();
  DrawPays();
}

// After the draw: NEXT PLAYER or QUIT. True for QUIT.
bool AfterPlay() {
  SetPhase(Phase::kAfterPlay);
  for (;;) {
    const Command c = WaitCommand();
    if (c.letter == 'Q') return true;
    if (c.letter == 'N') return false;
  }
}

void RunTurns() {
  console.current = 1;
  for (;;) {
    console.turnStart = 1;
    SetPhase(Phase::kCoin);
    casino::DrawPlayerPanel();
    const char c = Marking();
    if (c == 'Q') break;
    if (c == 'S') {
      PassTurn();
      continue;
    }
    TakeCoins(c);
    TheDraw();
    if (AfterPlay()) break;
    PassTurn();
  }
}

void SaveAndEnd() {
  casino::StoreSeatsInRoster();
  casino::WriteRoster();
  WriteBallpickData();
}

// Closing the window: the play is finished as a close leaves it, then the
// roster and the statistics are written and the program ends.
void OnClose() {
  FinishPlayForClose();
  SaveAndEnd();
}

}  // namespace

void FinishPlayForClose() {
  casino::ConsoleSeat& s = Seat();
  switch (g.stage) {
    case Stage::kCoins:
      s.bank += g.coinsTaken;
      s.bet = g.betAtTurnStart;
      break;
    case Stage::kDrawing: {
      DrawTheRest();
      const int spots = SeatMarks().count;
      if (g.draw.hits > 0 && Pay(spots, g.draw.hits) > 0) {
        CountRecord(g.stats, kPaidRecord);
        s.bank += Settle(spots, g.draw.hits, s.bet);
      } else {
        CountRecord(g.stats, kUnpaidRecord);
      }
      break;
    }
    case Stage::kPaying: s.bank += g.win; break;
    case Stage::kIdle: break;
  }
  g.stage = Stage::kIdle;
  g.coinsTaken = 0;
  g.win = 0;
}

namespace {

void Setup(const casino::GameStart&) {
  g = KenoState{};
  ReadBallpickData();

  casino::DrawBox(0, 0, gfx::kMaxX, gfx::kMaxY, kScreenColour, kScreenColour);
  pc::Randomize();
  casino::SetupConsole(Settings());
  casino::DrawCabinet();
  casino::DrawSeatList();
  DrawPays();
  DrawBoard();
  DrawPickLine(gfx::kLightRed);
  using enum casino::ButtonState;
  casino::DrawCommandRow(kEnabled, kAbsent, kAbsent, kAbsent, kEnabled, kAbsent);
  casino::CopyCabinetSides();
  DrawCursor(g.cursor, gfx::kLightMagenta);
  casino::ShowPointer();
}

int Play() {
  RunTurns();
  SaveAndEnd();
  return 0;
}

}  // namespace

int Run() {
  // The house rules are read as every machine reads them; keno uses none.
  return casino::RunGame({.program = casino::ProgramId::kBallpick,
                          .fallback = casino::Game::kVideoKeno,
                          .houseRules = true,
                          .setup = Setup,
                          .play = Play,
                          .onClose = OnClose,
                          .help = KenoHelp,
                          .hint = KenoHint});
}

}  // namespace keno

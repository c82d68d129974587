// The keno program: start-up, the turn of marking, taking coins, the draw and
// its pay, passing the machine on, and the close of the window at any moment.
#include "games/keno/keno_help.h"
#include "games/keno/keno.h"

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
  m.oneCoinToneAfter = 480;
  m.silentReplay = true;
  m.dropOffButtonKeys = true;
  return m;
}

casino::ConsoleSeat& Seat() { return console.seat[console.current]; }
Marks& SeatMarks() { return g.marks[console.current]; }
int Coins(double amount) { return static_cast<int>(amount / console.settings.coinValue); }
bool Effects() { return casino::roster.EffectsOn == 1; }

// The command row of the coin phase: the coins need marks, and once they go
// in the marks can no longer be cleared (CLEAR NUMBERS goes dark) nor the
// turn skipped.
void CoinRow(bool coinsGoingIn) {
  using casino::EnabledIf;
  const casino::ConsoleSeat& s = Seat();
  const bool marked = SeatMarks().count > 0;
  const casino::ButtonState quit = EnabledIf(console.turnStart || s.bet == 0);
  casino::UpdateButtonStates(quit, EnabledIf(marked), EnabledIf(marked), EnabledIf(s.bet > 0 && marked),
                             EnabledIf(console.turnStart), EnabledIf(!coinsGoingIn && marked));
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
  if (before == 0 || m.count == 0) CoinRow(false);
  RedrawPickCount();
  DrawPays();
}

void ClearNumbers() {
  ClearMarks(SeatMarks());
  DrawSeatNumbers();
  StartDraw(g.draw);
  RedrawHitLine();
  CoinRow(false);
  DrawBoard();
  RedrawPickCount();
  DrawPays();
}

// The marking that opens every turn, until the first coin: the cursor, the
// marks and CLEAR NUMBERS.
void Marking(const casino::Command& c) {
  if (c.key == ' ' && c.scan) {
    if (c.scan == pc::kRight || c.scan == pc::kLeft || c.scan == pc::kUp || c.scan == pc::kDown)
      MoveCursorTo(MoveCursor(g.cursor, c.scan));
  } else if (c.clicked && c.key == ' ') {
    const int n = CellAtPoint(c.x, c.y);
    if (n == 0) return;
    MoveCursorTo(n);
    casino::Beep(1200, 25, 0);
    ToggleUnderCursor();
  } else if (c.key == kEnter) {
    ToggleUnderCursor();
  } else if (c.key == 'C' && casino::buttonBar.state[6] == casino::ButtonState::kEnabled) {
    ClearNumbers();
  }
}

const casino::CoinPhaseHooks kCoinPhase = {
    .resetPlayDisplay = nullptr, .commandRow = CoinRow, .otherCommand = Marking, .coinsIn = DrawPays};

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
    s.winnings = console.winOwed;  // the exact win, after a count-up in tenths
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
  const int units = Coins(console.winOwed);
  if (Effects() && units > 100)
    casino::CountUpWinnings(10, (units / 10) * coin, ShowWinner);
  else
    casino::CountUpWinnings(units, coin, ShowWinner);
}

// The twenty are out: the draw is counted as paid or not, and its win is the
// play's result (a close from here pays it).
bool DecideDraw() {
  const Marks& marks = SeatMarks();
  const bool paid = g.draw.hits > 0 && Pay(marks.count, g.draw.hits) > 0;
  CountRecord(g.stats, paid ? kPaidRecord : kUnpaidRecord);
  g.drawing = false;
  casino::PlayDecided(paid ? Settle(marks.count, g.draw.hits, Seat().bet) : 0);
  return paid;
}

// Once the first number shows, the play is committed: a close from here runs
// the draw to its end at once, pays it and saves before the program ends.
void TheDraw() {
  const Marks& marks = SeatMarks();
  casino::SetConsolePhase(casino::ConsolePhase::PlayPhase);
  g.drawing = true;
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
  if (DecideDraw()) PayWin();
  casino::UpdateSeatListBank();
  casino::NoteRoundOutcome("spots " + std::to_string(marks.count) + ", hits " + std::to_string(g.draw.hits));
  casino::NoteRoundStake(console.current, Seat().bet);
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

void RunTurns() {
  console.current = 1;
  for (;;) {
    casino::DrawPlayerPanel();
    MoveCursorTo(1);
    const char c = casino::CoinEntry(kCoinPhase);
    if (c == 'Q') break;
    if (c == 'S') {
      PassTurn();
      continue;
    }
    TheDraw();
    if (casino::WaitAfterPlay()) break;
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
  if (g.drawing) {
    DrawTheRest();
    DecideDraw();
  }
  casino::SettleForClose();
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

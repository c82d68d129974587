// The slot machine program: start-up, the game prompt, the turns with their
// coin taking, the pull with its spin and pay, and the close.
#include "games/slots/slots_help.h"
#include "games/slots/slots.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "common/committed_play.h"
#include "common/game_program.h"
#include "common/program.h"
#include "common/roster.h"
#include "common/round_history.h"
#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/slots/slots_state.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace slots {

SlotsState g;

const char kGamePrompt[] = "Enter Game ID (41 = fruits, 42 = Bars, 43 = Bars/7s  ";
const char kNoGameLine[] = "\nNo game chosen: the slot machines close without playing.\n";

namespace {

constexpr int kGlassColour = gfx::kDarkGrey;
constexpr int kCoinTone = 440, kCoinToneMs = 80;

casino::MachineSettings Settings() {
  casino::MachineSettings m;
  m.coinValue = kCoinValue;
  m.maximumBet = kMaxCoins * kCoinValue;
  m.glassBottom = 230;
  m.panelTop = 290;
  m.glassColour = kGlassColour;
  m.buttonTop = 240;
  m.buttonCount = 5;
  m.buttonLeft = 86;
  m.buttonPitch = 100;
  m.buttonWidth = 70;
  m.playCaption = "PULL";
  m.panelInCabinet = false;
  m.showWinnings = false;
  m.sides[0] = {561, 626, 0};
  m.sides[1] = {70, 83, 626};
  return m;
}

int OffsetOf(int machine) {
  switch (machine) {
    case kBars: return -35;
    case kBarsAndSevens: return -25;
    default: return 0;
  }
}

int Current() { return casino::console.current; }
casino::ConsoleSeat& Bank(int seat) { return casino::console.seat[seat]; }

// Asks on the text screen until a machine is named. false: the input ended
// first (the program then ends before anything is drawn or written).
bool AskForMachine(casino::Game* machine) {
  for (;;) {
    pc::ConsoleWrite(kGamePrompt);
    std::string line;
    if (!pc::ConsoleReadLine(&line)) {
      pc::ConsoleWrite(kNoGameLine);
      return false;
    }
    int id = 0;
    if (ParseMachineChoice(line, &id)) {
      *machine = casino::FindGame(id)->game;
      return true;
    }
  }
}

void LoadPictures() {
  for (int s = kFirstSymbol; s <= kLastSymbol; ++s)
    LoadPicture(SymbolFile(s), kSymbolSize, kSymbolSize, kBlankSymbolColour, g.symbols[s - kFirstSymbol]);
  // A missing label leaves the glass showing where it would be.
  LoadPicture(LabelFile(g.machine), kLabelWidth, LabelHeight(g.machine), kGlassColour, g.label);
}

// The seats' money as the roster keeps it: the bank, and the coins of the
// seat's latest pull as its bet.
void StoreSeats() {
  for (int k = 1; k <= casino::console.count; ++k) {
    casino::roster.Bank[k] = Bank(k).bank;
    casino::roster.Bet[k] = g.seat[k].lastBet * kCoinValue;
  }
}

void Save() {
  StoreSeats();
  casino::WriteRoster();
}

void SetPhase() {
  using enum casino::ButtonState;
  const SlotSeat& s = g.seat[Current()];
  if (g.afterPull)
    casino::UpdateButtonStates(kEnabled, kAbsent, kAbsent, kAlternate, kAbsent, kAbsent);
  else if (s.bet == 0)
    casino::UpdateButtonStates(kEnabled, kEnabled, kEnabled, casino::EnabledIf(s.lastBet > 0), kEnabled, kAbsent);
  else
    casino::UpdateButtonStates(kAbsent, kEnabled, kEnabled, kEnabled, kAbsent, kAbsent);
}

void StartTurn() {
  const int k = Current();
  g.seat[k].bet = 0;
  g.betAtTurnStart = g.seat[k].lastBet;
  Bank(k).bet = g.seat[k].lastBet * kCoinValue;  // shown under "Last Bet:"
  casino::DrawPlayerPanel();
  g.winningsShown.clear();
}

void ShowCoins(int coins) { casino::SetSeatBet(coins * kCoinValue); }

constexpr int kSpinFrameMs = 20;

void Spin(const int target[kReels + 1]) {
  PlanSpin(g.position, target, g.plan);
  // Each frame holds kSpinFrameMs, its click included, whatever drawing it
  // takes (a small fraction of a millisecond) and with sound on or off:
  // the reels are seen to turn, for one to two and a half seconds.
  for (int k = 1; k <= g.plan.frames; ++k) {
    DrawReels(g.plan.position[k]);
    casino::PacedTone(1500, 2);
    pc::Delay(kSpinFrameMs - 2);
  }
  for (int r = 1; r <= kReels; ++r) g.position[r] = target[r];
}

void SpinTo(const Stops& stops) {
  int target[kReels + 1] = {};
  for (int r = 1; r <= kReels; ++r) target[r] = RestPosition(stops.stop[r]);
  Spin(target);
}

void CountUp(int win) {
  for (int j = 1; j <= win; ++j) {
    // A key or click shows the whole win at once.
    if (j > 1 && j < win && casino::ShowCutShort()) j = win;
    ShowWinningsFigure(j * kCoinValue);
    const int hz = 1000 + 10 * j;
    casino::Beep(hz > 10000 ? 10000 : hz, 10, 0);
  }
}

void PayIn(int seat, int win) {
  if (g.pullPaid) return;
  Bank(seat).bank += win * kCoinValue;
  g.pullPaid = true;
}

// The pay line in words, for the history.
std::string ReelsOutcome(const Stops& stops) {
  static const char* const kNames[kLastSymbol + 1] = {"", "", "lemon", "seven", "bell", "orange", "plum",
                                                       "cherry", "bar", "double bar", "triple bar", "blank"};
  const Line line = PayLine(g.machine, stops);
  std::string text = "reels";
  for (int r = 1; r <= kReels; ++r) {
    const int sym = line.s[r];
    text += " ";
    text += sym >= kFirstSymbol && sym <= kLastSymbol ? kNames[sym] : "?";
  }
  return text;
}

void Pull() {
  const int k = Current();
  SlotSeat& s = g.seat[k];
  // From the draw of the stops on, the pull is played out and paid whatever
  // happens to the window: a close lets the reels run to their stops at
  // once, pays, saves and ends.
  const Stops stops = DrawStops();
  casino::BeginCommittedPlay('N');
  g.pullSeat = k;
  g.pullCoins = s.bet;
  g.pull = Settle(g.machine, PayLine(g.machine, stops), s.bet);
  g.pullPaid = false;
  g.pullCommitted = true;
  g.stops = stops;
  ++g.pulls;

  SpinTo(stops);
  s.winnings = g.pull.win;
  if (g.pull.win > 0) {
    DrawPayCell(g.pull.row, g.pullCoins, gfx::kBlack);
    ShowWinnerText(gfx::kBlack);
    if (casino::roster.EffectsOn == 1) {
      for (int i = 0; i < 3; ++i) {
        ShowWinnerText(gfx::kBrown);
        pc::Delay(100);
        ShowWinnerText(gfx::kBlack);
        pc::Delay(100);
      }
    }
    CountUp(g.pull.win);
    DrawPayCell(g.pull.row, g.pullCoins, gfx::kRed);
  }
  PayIn(k, g.pull.win);
  casino::SetSeatBank(Bank(k).bank);

  casino::NoteRoundOutcome(ReelsOutcome(stops));
  casino::NoteRoundStake(k, g.pullCoins * kCoinValue);
  s.lastBet = s.bet;
  s.bet = 0;
  ShowWinningsFigure(s.winnings * kCoinValue);
  RepaintSeatListBank(k);
  Save();
  g.pullCommitted = false;

  casino::NextSeat();
  g.seat[Current()].bet = 0;
  g.afterPull = true;
  casino::EndCommittedPlay();
}

// ONE COIN: a coin from the bank into the machine; the fifth pulls.
void OneCoin() {
  const int k = Current();
  SlotSeat& s = g.seat[k];
  if (s.bet == 0) casino::ShowCoinsInCaption();
  Bank(k).bank -= kCoinValue;
  s.bet += 1;
  casino::Beep(kCoinTone, kCoinToneMs, 0);
  ShowCoins(s.bet);
  casino::SetSeatBank(Bank(k).bank);
  s.lastBet = 0;
  if (s.bet == kMaxCoins) Pull();
}

// MAXIMUM COINS: the machine filled to five at once, counted in coin by coin.
void MaximumCoins() {
  const int k = Current();
  SlotSeat& s = g.seat[k];
  if (s.bet == 0) casino::ShowCoinsInCaption();
  const int from = s.bet;
  Bank(k).bank -= (kMaxCoins - from) * kCoinValue;
  s.bet = kMaxCoins;
  for (int c = from + 1; c <= kMaxCoins; ++c) {
    casino::Beep(kCoinTone, kCoinToneMs, 0);
    ShowCoins(c);
  }
  casino::SetSeatBank(Bank(k).bank);
  Pull();
}

// PULL: with no coin in, the last bet is played again.
void PullHandle() {
  const int k = Current();
  SlotSeat& s = g.seat[k];
  if (s.bet == 0) {
    casino::ShowCoinsInCaption();
    const int n = s.lastBet;
    // The money moves first, so that a close during the coin tones gives
    // back exactly what was taken.
    Bank(k).bank -= n * kCoinValue;
    s.bet = n;
    for (int i = 1; i <= n; ++i) {
      casino::Beep(kCoinTone, kCoinToneMs, 0);
      ShowCoins(i);
    }
    casino::SetSeatBank(Bank(k).bank);
  }
  Pull();
}

// The turns until QUIT.
void PlayTurns() {
  casino::console.current = 1;
  StartTurn();
  for (;;) {
    SetPhase();
    const char c = casino::WaitForCommand().key;
    using enum casino::ButtonState;
    const casino::ButtonState* state = casino::buttonBar.state;
    if (c == 'Q' && state[1] == kEnabled) return;
    if (g.afterPull) {
      if (c == 'N' && state[4] == kAlternate) {
        g.afterPull = false;
        for (SlotSeat& s : g.seat) s.winnings = 0;
        ShowWinnerText(gfx::kBrown);
        StartTurn();
      }
      continue;
    }
    if (c == 'O' && state[2] == kEnabled) {
      OneCoin();
    } else if (c == 'M' && state[3] == kEnabled) {
      MaximumCoins();
    } else if (c == 'P' && state[4] == kEnabled) {
      PullHandle();
    } else if (c == 'S' && state[5] == kEnabled) {
      casino::NextSeat();
      StartTurn();
    }
  }
}

// Closing the window: coins put in for a pull not yet started go back to the
// bank; then the roster is written and the program ends. (A close during a
// pull is held until the pull is paid; should the handler run in its middle
// all the same, the pull is paid here.)
void OnClose() {
  if (g.pullCommitted) {
    PayIn(g.pullSeat, g.pull.win);
    g.seat[g.pullSeat].lastBet = g.pullCoins;
    g.seat[g.pullSeat].bet = 0;
    g.pullCommitted = false;
  } else {
    SlotSeat& s = g.seat[Current()];
    if (s.bet > 0) {
      Bank(Current()).bank += s.bet * kCoinValue;
      s.bet = 0;
      s.lastBet = g.betAtTurnStart;
    }
  }
  Save();
}

}  // namespace

bool ParseMachineChoice(const std::string& line, int* id) {
  size_t i = 0;
  while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  if (i < line.size() && line[i] == '+') ++i;
  const size_t digits = i;
  long v = 0;
  while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])) && v < 1000) v = 10 * v + (line[i++] - '0');
  if (i == digits) return false;
  while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  if (i != line.size() || !IsMachine(static_cast<int>(v))) return false;
  *id = static_cast<int>(v);
  return true;
}

namespace {

void Setup(const casino::GameStart& start) {
  g = SlotsState{};
  pc::Randomize();
  g.machine = casino::Number(start.game);
  g.offsetY = OffsetOf(g.machine);
  casino::SetupConsole(Settings());
  // This machine keeps the names as the roster holds them, up to 10 letters.
  for (int k = 1; k <= casino::console.count; ++k)
    casino::console.seat[k].name = casino::roster.PlayerName[k].substr(0, casino::kMaxNameLength);

  LoadPictures();
  DrawMachine();
  for (int r = 1; r <= kReels; ++r) ComposeStrip(g.machine, r, g.symbols, g.strip[r]);
  casino::Beep(500, 6, 0);
  casino::CopyCabinetSides();
  using enum casino::ButtonState;
  casino::DrawCommandRow(kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent);
}

int Play() {
  // The opening spin: to a random place, with no coin in and nothing paid.
  for (int r = 1; r <= kReels; ++r) g.position[r] = kFirstStart;
  SpinTo(DrawStops());
  casino::ShowPointer();

  PlayTurns();

  Save();
  return 0;
}

}  // namespace

int Run() {
  return casino::RunGame({.program = casino::ProgramId::kSlots,
                          .fallback = casino::Game::kFruits,  // never used: the program asks
                          .ask = AskForMachine,
                          .setup = Setup,
                          .play = Play,
                          .onClose = OnClose,
                          .help = SlotsHelp,
                          .hint = SlotsHint});
}

}  // namespace slots

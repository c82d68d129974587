// The console's play: the command row, taking coins, counting up a win and
// passing the machine on.
#include "common/video_console.h"

#include <cstdio>
#include <string>

#include "common/committed_play.h"
#include "common/help_screen.h"
#include "common/program.h"
#include "common/round_history.h"
#include "common/screen_kit.h"
#include "platform/pc.h"

namespace casino {

VideoConsole console;

namespace {

ResetHook resetConsole([] { console = VideoConsole{}; });

constexpr int kCoinTone = 440, kCoinToneMs = 80;

ConsoleSeat& Current() { return console.seat[console.current]; }

void Captions(int button, std::string& line1, std::string& line2) {
  const MachineSettings& m = console.settings;
  line2.clear();
  switch (button) {
    case 1: line1 = "QUIT"; break;
    case 2: line1 = "ONE"; line2 = "COIN"; break;
    case 3: line1 = "MAXIMUM"; line2 = "COINS"; break;
    case 4:
      if (buttonBar.state[4] == ButtonState::kAlternate) {
        line1 = "NEXT";
        line2 = "PLAYER";
      } else {
        line1 = m.playCaption;
      }
      break;
    case 5: line1 = "SKIP"; line2 = "TURN"; break;
    case 6: line1 = m.sixthCaption1; line2 = m.sixthCaption2; break;
    default: line1.clear(); break;
  }
}

// n coins out of the bank into the machine, one by one or all at once. The
// money moves in memory before anything is drawn, so that a window closed in
// the middle finds bank, bet and the coins taken in step.
void MoveCoins(int n) {
  ConsoleSeat& s = Current();
  const double amount = n * console.settings.coinValue;
  s.bet += amount;
  s.bank -= amount;
  console.coinsTaken += amount;
  SetSeatBet(s.bet);
  SetSeatBank(s.bank);
}

// The money of coins out of the bank that the bet already shows (the last bet
// played again, at once).
void ChargeBank(double amount) {
  ConsoleSeat& s = Current();
  s.bank -= amount;
  console.coinsTaken += amount;
  SetSeatBank(s.bank);
}

void TakeCoins(int n, bool oneByOne) {
  if (oneByOne) {
    for (int i = 0; i < n; ++i) {
      Beep(kCoinTone, kCoinToneMs, 0);
      MoveCoins(1);
    }
  } else {
    for (int i = 0; i < n; ++i) Beep(kCoinTone, kCoinToneMs, 0);
    if (n > 0) MoveCoins(n);
  }
}

int Coins(double amount) {
  const double coin = console.settings.coinValue;
  return coin > 0 ? static_cast<int>(amount / coin) : 0;
}

bool IsCoinCommand(char c) { return c == 'Q' || c == 'O' || c == 'M' || c == 'P' || c == 'S'; }
// The button of a coin command's letter.
int CoinButton(char c) { return c == 'Q' ? 1 : c == 'O' ? 2 : c == 'M' ? 3 : c == 'P' ? 4 : 5; }

}  // namespace

void SetupConsole(const MachineSettings& settings) {
  console = VideoConsole{};
  console.settings = settings;
  console.count = roster.PlayerCount < 0 ? 0 : (roster.PlayerCount > kMaxSeats ? kMaxSeats : roster.PlayerCount);
  for (int k = 1; k <= kMaxSeats; ++k) {
    ConsoleSeat& s = console.seat[k];
    s.colour = SeatColours[k];
    if (k > console.count) continue;
    s.name = roster.PlayerName[k].substr(0, 8);
    s.bank = roster.Bank[k];
    s.bet = 0;
    s.winnings = 0;
  }
  std::string keys = "QOMPS";
  keys += settings.sixthLetter;
  SetupButtonBar(settings.buttonCount, settings.buttonLeft, settings.buttonPitch, settings.buttonWidth,
                 settings.buttonTop, keys, "   N  ", Captions);
}

void DrawCommandRow(ButtonState s1, ButtonState s2, ButtonState s3, ButtonState s4, ButtonState s5,
                    ButtonState s6) {
  SetButtonStates(s1, s2, s3, s4, s5, s6);
  DrawButtonBar();
}

void SetConsolePhase(ConsolePhase phase) {
  using enum ButtonState;
  const ConsoleSeat& s = Current();
  switch (phase) {
    case ConsolePhase::CoinPhase: {
      const ButtonState quit = EnabledIf(s.bet <= 0 || console.turnStart);
      UpdateButtonStates(quit, kEnabled, kEnabled, EnabledIf(s.bet > 0), quit, kAbsent);
      break;
    }
    case ConsolePhase::PlayPhase:
      UpdateButtonStates(kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, EnabledIf(console.settings.sixthInPlayPhase));
      break;
    case ConsolePhase::AfterPlayPhase:
      UpdateButtonStates(kEnabled, kAbsent, kAbsent, kAlternate, kAbsent, kAbsent);
      break;
  }
}

char CoinEntry(const CoinPhaseHooks& hooks) {
  ConsoleSeat& s = Current();
  const MachineSettings& m = console.settings;
  const bool effects = roster.EffectsOn == 1;
  auto resetDisplay = [&] {
    if (hooks.resetPlayDisplay) hooks.resetPlayDisplay();
  };
  auto commandRow = [&](bool coinsGoingIn) {
    if (hooks.commandRow)
      hooks.commandRow(coinsGoingIn);
    else
      SetConsolePhase(ConsolePhase::CoinPhase);
  };
  auto coinsIn = [&] {
    if (hooks.coinsIn) hooks.coinsIn();
  };

  console.turnStart = 1;
  s.winnings = 0;
  console.betAtTurnStart = s.bet;
  console.coinsTaken = 0;
  // Open from the turn's first command on: a close before the play is decided
  // gives back the coins and the bet the turn began with, even when no coin
  // has gone in yet but the bet was already cleared for a new one.
  console.playOpen = true;
  console.winOwed = 0;

  for (;;) {
    commandRow(console.turnStart == 0);
    const Command command = WaitForCommand();
    const char c = static_cast<char>(command.key);
    const bool taken = IsCoinCommand(c) && buttonBar.state[CoinButton(c)] == ButtonState::kEnabled;
    if (!taken) {
      if (IsCoinCommand(c)) {
        if (!m.dropOffButtonKeys) console.turnStart = 0;  // a letter of a button that is off
      } else if (console.turnStart == 1 && hooks.otherCommand) {
        hooks.otherCommand(command);
      }
      continue;
    }
    if (c == 'Q') return 'Q';
    if (c == 'S') return 'S';
    if (console.turnStart == 1) commandRow(true);

    if (c == 'O') {
      if (console.turnStart == 1 || s.bet == 0) {
        ShowCoinsInCaption();
        resetDisplay();
        SetSeatBet(0);
      }
      if (m.oneCoinToneAfter) {
        MoveCoins(1);
        Beep(m.oneCoinToneAfter, kCoinToneMs, 0);
      } else {
        TakeCoins(1, true);
      }
      coinsIn();
    } else if (c == 'M') {
      resetDisplay();
      if (console.turnStart == 1) {
        ShowCoinsInCaption();
        EraseBetFigure();  // it shows the last bet
        s.bet = 0;
      }
      int n = Coins(m.maximumBet);
      if (s.bet > 0) n = Coins(m.maximumBet - s.bet);
      TakeCoins(n, effects);
      coinsIn();
    } else {  // 'P'
      if (console.turnStart == 1) ShowCoinsInCaption();
      resetDisplay();
      if (console.turnStart == 1) {
        // The last bet is played again.
        const int n = Coins(s.bet);
        if (effects && !m.silentReplay) {
          SetSeatBet(0);
          TakeCoins(n, true);
        } else {
          // At once: the bet stays as it was.
          if (!m.silentReplay)
            for (int i = 0; i < n; ++i) Beep(kCoinTone, kCoinToneMs, 0);
          if (n > 0) ChargeBank(n * m.coinValue);
        }
        coinsIn();
      }
    }
    console.turnStart = 0;
    if (s.bet == m.maximumBet && (c == 'O' || c == 'M')) return c;
    if (c == 'P' && s.bet > 0) return 'P';
  }
}

char CoinEntry(PlayDisplayHook resetPlayDisplay) {
  CoinPhaseHooks hooks;
  hooks.resetPlayDisplay = resetPlayDisplay;
  return CoinEntry(hooks);
}

void CountUpWinnings(int units, double unit, WinnerTextHook showWinner) {
  ConsoleSeat& s = Current();
  if (console.playOpen) console.winOwed = units * unit;
  if (roster.EffectsOn == 1) {
    s.winnings = 0;
    for (int i = 1; i <= units; ++i) {
      // A key or click shows the whole win at once, the same money.
      if (i > 1 && ShowCutShort()) {
        SetSeatWinnings(units * unit);
        break;
      }
      EraseWinningsFigure();
      s.winnings += unit;
      // The rising tick sounds only with sound plainly on.
      const int hz = 1000 + 10 * i;
      if (roster.SoundOn == 1) Beep(hz > 10000 ? 10000 : hz, 10, 0);
      pc::Delay(20);
      DrawWinningsFigure();
      pc::Delay(10);
    }
  } else {
    Beep(1000, 10, 0);
    SetSeatWinnings(units * unit);
  }
  if (showWinner) showWinner();
  const double paid = s.bank + s.winnings;
  console.winOwed = 0;
  console.playOpen = false;
  console.coinsTaken = 0;
  SetSeatBank(paid);
}

void PlayDecided(double win) {
  console.winOwed = win;
  console.playOpen = false;
  console.coinsTaken = 0;
}

void NextSeat() { console.current = console.current >= console.count ? 1 : console.current + 1; }

bool WaitAfterPlay() {
  SetConsolePhase(ConsolePhase::AfterPlayPhase);
  for (;;) {
    const char c = static_cast<char>(WaitForCommand().key);
    if (c == 'N' && buttonBar.state[4] == ButtonState::kAlternate) return false;
    if (c == 'Q' && buttonBar.state[1] == ButtonState::kEnabled) return true;
  }
}

void RunTurnLoop(TurnHook turn) {
  console.current = 1;
  for (;;) {
    SetConsolePhase(ConsolePhase::CoinPhase);
    const char ended = turn();
    if (ended == 'S') {
      if (console.count > 1) {
        NextSeat();
        DrawPlayerPanel();
      }
      continue;
    }
    if (ended == 'Q') break;

    SaveSettledPlay();
    UpdateSeatListBank();
    Current().winnings = 0;
    const bool quit = WaitAfterPlay();
    if (!quit && console.count > 1) NextSeat();
    DrawPlayerPanel();
    if (quit) break;
  }
  StoreSeatsInRoster();
}

void SaveSettledPlay() {
  console.playOpen = false;
  console.coinsTaken = 0;
  console.winOwed = 0;
  if (RoundNoted() && !RoundStakeNoted(console.current)) NoteRoundStake(console.current, Current().bet);
  StoreSeatsInRoster();
  WriteRoster();
  EndCommittedPlay();
}

void StoreSeatsInRoster() {
  for (int k = 1; k <= console.count; ++k) {
    roster.Bank[k] = console.seat[k].bank;
    roster.Bet[k] = console.seat[k].bet;
  }
}

void SettleForClose() {
  ConsoleSeat& s = Current();
  if (console.winOwed != 0) {
    // Closed while a win was counted: the whole win goes into the bank.
    s.bank += console.winOwed;
  } else if (console.playOpen) {
    // Closed with coins in and the play not over: the play is called off.
    s.bank += console.coinsTaken;
    s.bet = console.betAtTurnStart;
  }
  console.winOwed = 0;
  console.playOpen = false;
  console.coinsTaken = 0;
  StoreSeatsInRoster();
}

void AddCoinKeysHelp(HelpText* help, const char* sixth) {
  const MachineSettings& m = console.settings;
  char line[96];
  help->Heading("Keys and clicks (a key or a click on its button)");
  std::snprintf(line, sizeof line, "  O  ONE COIN       puts in one coin of %s", Money2(m.coinValue).c_str());
  help->Add(line);
  std::snprintf(line, sizeof line, "  M  MAXIMUM COINS  puts in coins up to %d and plays",
                static_cast<int>(m.maximumBet / m.coinValue + 0.5));
  help->Add(line);
  help->Add("  P  PLAY           plays the coins put in (at a turn's start: the last bet)");
  help->Add("  N  NEXT PLAYER    after a play: the machine passes to the next seat");
  help->Add("  S  SKIP TURN      passes the machine on without playing");
  help->Add("  Q  QUIT           back to the casino (between plays)");
  if (sixth[0]) help->Add(std::string("  ") + sixth);
  help->Add("  F1 this help      F2 the best play now");
}

}  // namespace casino

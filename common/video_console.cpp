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

char CoinEntry(PlayDisplayHook resetPlayDisplay) {
  ConsoleSeat& s = Current();
  const MachineSettings& m = console.settings;
  const bool effects = roster.EffectsOn == 1;
  auto resetDisplay = [&] {
    if (resetPlayDisplay) resetPlayDisplay();
  };

  console.turnStart = 1;
  s.winnings = 0;
  console.savedBet = s.bet;
  console.betAtTurnStart = s.bet;
  console.coinsTaken = 0;
  // Open from the turn's first command on: a close before the play is decided
  // gives back the coins and the bet the turn began with, even when no coin
  // has gone in yet but the bet was already cleared for a new one.
  console.playOpen = true;
  console.winOwed = 0;

  for (;;) {
    SetConsolePhase(ConsolePhase::CoinPhase);
    const char c = WaitForCommand().key;
    console.lastCommand = c;

    if (c == 'Q' && buttonBar.state[1] == ButtonState::kEnabled) return 'Q';
    if (c == 'O') {
      if (console.turnStart == 1 || s.bet == 0) {
        ShowCoinsInCaption();
        resetDisplay();
        console.savedBet = s.bet;
        SetSeatBet(0);
      }
      TakeCoins(1, true);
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
      console.savedBet = s.bet;
    } else if (c == 'P' && buttonBar.state[4] == ButtonState::kEnabled) {
      if (console.turnStart == 1) ShowCoinsInCaption();
      resetDisplay();
      if (console.turnStart == 1) {
        // The last bet is played again.
        const int n = Coins(s.bet);
        if (effects) {
          SetSeatBet(0);
          TakeCoins(n, true);
        } else {
          for (int i = 0; i < n; ++i) Beep(kCoinTone, kCoinToneMs, 0);
          if (n > 0) {
            const double amount = n * m.coinValue;
            s.bank -= amount;
            console.coinsTaken += amount;
            SetSeatBank(s.bank);
          }
        }
      }
    } else if (c == 'S' && buttonBar.state[5] == ButtonState::kEnabled) {
      return 'S';
    }
    if (IsCoinCommand(c)) console.turnStart = 0;
    if (s.bet == m.maximumBet && (c == 'O' || c == 'M')) return c;
    if (c == 'P' && s.bet > 0) return 'P';
  }
}

void CountUpWinnings(int units, double unit, WinnerTextHook showWinner) {
  ConsoleSeat& s = Current();
  console.winOwed = units * unit;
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
    SetConsolePhase(ConsolePhase::AfterPlayPhase);
    bool quit = false;
    for (;;) {
      const char c = WaitForCommand().key;
      if (c == 'N' && buttonBar.state[4] == ButtonState::kAlternate) break;
      if (c == 'Q' && buttonBar.state[1] == ButtonState::kEnabled) {
        quit = true;
        break;
      }
    }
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

// The slot program's state: the machine, its pictures, the reels, the seats'
// coins, and the pull that runs.
#pragma once
#include <cstdint>
#include <string>

#include "common/roster.h"
#include "games/slots/slots_pictures.h"
#include "games/slots/slots_rules.h"
#include "games/slots/slots_spin.h"

namespace slots {

constexpr double kCoinValue = 1.00;

struct SlotSeat {
  int bet = 0;        // coins in for the coming pull, 0..5
  int lastBet = 0;    // coins of the seat's latest pull
  int winnings = 0;   // coins won by the latest pull
};

struct SlotsState {
  int machine = 0;    // the GameId of one of the three machines (kFruits...)
  int offsetY = 0;       // vertical offset of the reel area and the signs
  uint8_t symbols[kSymbolCount][kSymbolBytes]{};
  uint8_t label[kLabelBytesMax]{};
  uint8_t strip[kReels + 1][kStripBytes]{};
  int position[kReels + 1]{};    // where each reel rests now
  SlotSeat seat[casino::kMaxSeats + 1];
  bool afterPull = false;

  // The pull that runs, for a close in its middle: once the stops are drawn
  // the pull is committed and a close pays it.
  bool pullCommitted = false;
  bool pullPaid = false;
  int pullSeat = 0;
  int pullCoins = 0;
  Settlement pull{};
  Stops stops{};                 // where the last pull stopped
  long pulls = 0;                // pulls played since start
  int betAtTurnStart = 0;        // the last bet a called-off turn keeps

  SpinPlan plan{};
  std::string winningsShown;     // the figure on the panel's winnings place
};
extern SlotsState g;

// The screen (slots_screen.cpp).
void DrawMachine();              // everything but the command row, once at start
void DrawPayCell(int row, int coins, int colour);
void DrawReels(const int position[kReels + 1]);
void ShowWinnerText(int colour);
void ShowWinningsFigure(double amount);
void RepaintSeatListBank(int seat);

}  // namespace slots

// What the slot machines return, worked out exactly from the machines' own
// strips and settlement over every one of the 24 x 24 x 24 stops.
#pragma once
#include <string>
#include <vector>

#include "common/odds_book.h"

namespace slots {

struct SlotOdds {
  std::string bet;          // "Fruits, 5 coins"
  double stake;             // money put in for one pull
  double returnPercent;     // mean pay per money put in, in percent
  double standardError;     // 0: exact
  long rounds;              // 0: exact
  double hitPercent;        // pulls that pay anything
  double jackpotPercent;    // share of the return paid by the top row
};

// The return of one machine at 1..5 coins, with the sums behind it.
struct MachineReturn {
  long combinations;        // 13824
  long totalWin;            // coins paid over all combinations
  long hits;                // combinations that pay
  long jackpotWin;          // coins of those paid on the top row
};
MachineReturn ExactReturn(int machine, int coins);

// The three machines at 1 to 5 coins each.
std::vector<SlotOdds> SlotOddsRows();

// The odds book's rows of the slot machines ("slots"): each machine at 1 to
// 5 coins, its hit frequency and the jackpot's share of the return in the
// bet's name. The strips and pay tables are the program's own, so no file
// of the installation is read.
bool SlotsOddsRows(const char* dir, casino::OddsBook& book);

}  // namespace slots

// What each baccarat bet returns: exact over every coup from a full
// eight-deck shoe, and measured by playing the program's own coup.
#pragma once
#include <string>
#include <vector>

namespace baccarat {

struct OddsRow {
  std::string bet;
  double stake;          // dollars staked per coup
  double returnPercent;  // what comes back per 100 staked, stake included
  double standardError;  // of returnPercent; 0 when exact
  long rounds;           // coups simulated; 0 when exact
};

struct OutcomeChances {
  double player = 0, banker = 0, tie = 0;
  long coups = 0;        // 0 when exact
};

// Every order of the six cards a coup may take from a full shoe, each
// weighted by its chance, through the drawing tableau. valueOfRank gives
// what each rank 1..13 counts (index 0 unused); null: the game's own count.
OutcomeChances ExactOutcomeChances(int decks, const int* valueOfRank = nullptr);

// The rows of the book for the eight-deck shoe: Player, Banker and Tie.
std::vector<OddsRow> BaccaratOddsRows();

// Coups dealt from a shuffled shoe and settled without the screen, the shoe
// reshuffled as the program does. Needs the platform's random numbers.
OutcomeChances SimulateCoups(long coups);

}  // namespace baccarat

// What each baccarat bet returns: exact over every coup from a full
// eight-deck shoe, and measured by playing the program's own coup.
#pragma once
#include "common/odds_book.h"

namespace baccarat {

struct OutcomeChances {
  double player = 0, banker = 0, tie = 0;
  long coups = 0;        // 0 when exact
};

// Every order of the six cards a coup may take from a full shoe, each
// weighted by its chance, through the drawing tableau. valueOfRank gives
// what each rank 1..13 counts (index 0 unused); null: the game's own count.
OutcomeChances ExactOutcomeChances(int decks, const int* valueOfRank = nullptr);

// The book's rows for the eight-deck shoe: Player, Banker and Tie, exact. The
// table's rules are the program's own; nothing in the installation changes
// them.
bool BaccaratOddsRows(const char* dir, casino::OddsBook& book);
// What one unit on the bet returns, stake included, per 100 staked.
double ReturnPercent(int bet, const OutcomeChances& c);  // bet: an Outcome

// Coups dealt from a shuffled shoe and settled without the screen, the shoe
// reshuffled as the program does. Needs the platform's random numbers.
OutcomeChances SimulateCoups(long coups);

}  // namespace baccarat

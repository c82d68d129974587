// The exact long-run return of a pay table when every deal is played with its
// best hold, and the best hold itself. Not used in play: the house checks its
// table with it (the odds book) and the tests play by it.
#pragma once
#include <cstdint>
#include <vector>

#include "games/videopoker/hand_rules.h"

namespace videopoker {

struct ReturnFigure {
  double ratio;          // mean pay per coin bet (0.9954 = 99.54 %)
  double meanPay;        // mean pay in coins per deal
  long deals;            // deals looked at: every one of C(52,5)
};

// For every set of 0..5 cards, the summed pay of all the five-card hands that
// hold the set. From it the expected pay of any hold of any deal follows
// exactly (by inclusion and exclusion over the cards thrown away), so it is
// built once per pay table and coin count (about 14 MB) and then asked for
// deal after deal.
struct HoldBook {
  int coins = 0;
  std::vector<int64_t> small[3];   // sets of 0, 1, 2 cards
  std::vector<int32_t> large[3];   // sets of 3, 4, 5 cards
};

// threads > 1 shares the counting out over that many threads.
void BuildHoldBook(const PayTable& table, int coins, HoldBook& book, int threads = 1);

// The best hold of a dealt hand: bit i - 1 set when place i (hand[i - 1]) is
// held. *expectedPay, when given, gets that hold's expected pay in coins.
unsigned BestHold(const HoldBook& book, const Card hand[kHandSize], double* expectedPay = nullptr);
// The expected pay in coins of one hold of a dealt hand (bits as BestHold's),
// over every draw from the 47 cards not dealt.
double HoldPay(const HoldBook& book, const Card hand[kHandSize], unsigned hold);

// The mean of the best hold's expected pay over all 2,598,960 deals. Deals
// that differ only by a renaming of the suits play alike, so each of the
// 134,459 deals that differ otherwise is counted once with the number of
// deals it stands for. The sums are whole numbers (every expected pay is
// counted over one common number of draws), so the figure is the same to the
// last bit however the deals are shared out.
ReturnFigure ExactReturn(const HoldBook& book, int threads = 1);
ReturnFigure ExactReturn(const PayTable& table, int coins, int threads = 1);
// The figures for several coin counts at once: where the table pays every
// hand but the Royal Flush in proportion to the coins (as a table from the
// house's values does), one book and one pass over the deals serve them all.
void ExactReturns(const PayTable& table, const int* coins, int count, ReturnFigure* out, int threads = 1);

// The number of deals that differ other than by a renaming of the suits.
int SuitClassCount();

// Card 0..51 as the machine deals it: rank 2..14, suit 1..4; and back.
Card CardOfIndex(int index);
inline int IndexOfCard(Card c) { return (c.suit - 1) * 13 + (c.rank - 2); }

}  // namespace videopoker

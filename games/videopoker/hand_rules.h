// The rules of the draw poker machine that draw nothing: classing a hand and
// the pay table built from the house's values.
#pragma once
#include <cstdint>

namespace videopoker {

constexpr int kHandSize = 5;
constexpr int kClassCount = 9;   // winning classes 1..9
constexpr int kPayColumns = 5;   // the pay table pays for 1 to 5 coins

enum HandClass : int {
  kNoWin = 0,
  kJacksOrBetter = 1,
  kTwoPair = 2,
  kThreeOfAKind = 3,
  kStraight = 4,
  kFlush = 5,
  kFullHouse = 6,
  kFourOfAKind = 7,
  kStraightFlush = 8,
  kRoyalFlush = 9,
};

// Rank 2..14 (ace high as dealt), suit 1..4.
struct Card {
  int rank;
  int suit;
};

// The class of five cards, 0 when the hand pays nothing. The cards are sorted
// on a copy; the caller's order is kept.
int EvaluateHand(const Card hand[kHandSize]);

// Names as the pay table shows them, index = class (0 unused).
extern const char* const kClassNames[kClassCount + 1];

// pay[class][coins] in coins, class 1..9, coins 1..5.
struct PayTable {
  int pay[kClassCount + 1][kPayColumns + 1];
};

// Builds the table from the house rules section: values[1..9] the one-coin
// pays, values[10] the Royal Flush with five coins. Only the low 16 bits of
// each value count.
PayTable BuildPayTable(const int32_t* values);

// The most coins a play takes, from house value 11: the pay table has five
// columns, so more than that would be played with no pay to look up; a
// negative value takes none.
int MaximumCoins(const int32_t* values);

// What one coin is worth, in dollars.
constexpr double kCoinValue = 1.00;

// The pay in coins for a final hand; 0 for no win or a coin count the table
// has no column for.
int Pay(const PayTable& table, int handClass, int coins);

}  // namespace videopoker

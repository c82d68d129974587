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

// What one coin is worth, in dollars.
constexpr double kCoinValue = 1.00;

// The house values the machine uses (1..13: the nine one-coin pays, the
// five-coin Royal Flush, the maximum coins, the two display rules).
constexpr int kHouseValues = 13;
constexpr int kMaximumCoinsValue = 11;
// The machine's own values, taken for any the file lacks or the machine
// cannot play: full-pay Jacks or Better, five coins at most, cards dealt
// marked DRAW, a card marked DRAW showing its back.
extern const int32_t kDefaultHouseRules[kHouseValues + 1];
// The longest count-up the machine runs: its own table's largest pay.
constexpr int kLargestPay = 4000;

// values[1..count] as read from the file into rules[1..13]: a value the file
// lacks, a maximum of coins outside 1..5, a negative pay or a pay whose
// largest win passes kLargestPay takes the machine's own. Returns a bit
// (1 << i) for each value i so replaced that the file did give.
int MendHouseRules(const int32_t* values, int count, int32_t rules[kHouseValues + 1]);

// The pay in coins for a final hand; 0 for no win or a coin count the table
// has no column for.
int Pay(const PayTable& table, int handClass, int coins);

}  // namespace videopoker

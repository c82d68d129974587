#include "games/videopoker/hand_rules.h"

namespace videopoker {

const char* const kClassNames[kClassCount + 1] = {
    "",         "Jacks or Better", "2 Pair",      "3 of a Kind",    "Straight",
    "Flush",    "Full House",      "4 of a Kind", "Straight Flush", "Royal Flush",
};

namespace {

// Ranks in a row, or the wheel 2-3-4-5-A where the ace counts low.
bool IsRun(const int r[kHandSize]) {
  bool run = true;
  for (int i = 1; i < kHandSize; ++i) run &= r[i] == r[i - 1] + 1;
  return run | ((r[0] == 2) & (r[1] == 3) & (r[2] == 4) & (r[3] == 5) & (r[4] == 14));
}

// Puts a and b in order without a branch: the sort below runs over every
// deal when the odds book counts the pay table.
inline void Order(int& a, int& b) {
  const int lo = a < b ? a : b;
  b = a < b ? b : a;
  a = lo;
}

}  // namespace

int EvaluateHand(const Card hand[kHandSize]) {
  // Only the ranks need an order; a flush is the same suit five times over
  // in any order.
  int r[kHandSize];
  for (int i = 0; i < kHandSize; ++i) r[i] = hand[i].rank;
  Order(r[0], r[1]);
  Order(r[3], r[4]);
  Order(r[2], r[4]);
  Order(r[2], r[3]);
  Order(r[0], r[3]);
  Order(r[0], r[2]);
  Order(r[1], r[4]);
  Order(r[1], r[3]);
  Order(r[1], r[2]);
  const bool flush = (hand[0].suit == hand[1].suit) & (hand[1].suit == hand[2].suit) &
                     (hand[2].suit == hand[3].suit) & (hand[3].suit == hand[4].suit);
  const bool run = IsRun(r);
  // The class is the best that the hand makes: each test is made, and a
  // better one overrides a lesser one, so no branch hangs on the cards.
  bool jacks = false;
  for (int i = 1; i < kHandSize; ++i) jacks |= (r[i] == r[i - 1]) & (r[i] > 10);
  const bool twoPair = ((r[0] == r[1]) & (r[2] == r[3])) | ((r[1] == r[2]) & (r[3] == r[4])) |
                       ((r[0] == r[1]) & (r[3] == r[4]));
  const bool three = (r[0] == r[2]) | (r[1] == r[3]) | (r[2] == r[4]);
  const bool royal = (r[0] == 10) & (r[1] == 11) & (r[2] == 12) & (r[3] == 13) & (r[4] == 14);
  const bool fullHouse = ((r[0] == r[2]) & (r[3] == r[4])) | ((r[0] == r[1]) & (r[2] == r[4]));
  const bool four = (r[0] == r[3]) | (r[1] == r[4]);
  int c = kNoWin;
  c = jacks ? kJacksOrBetter : c;
  c = twoPair ? kTwoPair : c;
  c = three ? kThreeOfAKind : c;
  c = run ? kStraight : c;
  c = flush ? (royal ? kRoyalFlush : run ? kStraightFlush : kFlush) : c;
  c = fullHouse ? kFullHouse : c;
  c = four ? kFourOfAKind : c;
  return c;
}

PayTable BuildPayTable(const int32_t* values) {
  PayTable t{};
  for (int cls = 1; cls <= kClassCount; ++cls) {
    const int one = static_cast<int16_t>(values[cls] & 0xFFFF);
    for (int coins = 1; coins <= kPayColumns; ++coins) t.pay[cls][coins] = coins * one;
  }
  t.pay[kRoyalFlush][kPayColumns] = static_cast<int16_t>(values[10] & 0xFFFF);
  return t;
}

const int32_t kDefaultHouseRules[kHouseValues + 1] = {0, 1, 2, 3, 4, 6, 9, 25, 50, 250, 4000, 5, 0, 1};

int MendHouseRules(const int32_t* values, int count, int32_t rules[kHouseValues + 1]) {
  int mended = 0;
  rules[0] = 0;
  for (int i = 1; i <= kHouseValues; ++i) {
    if (i > count) {
      rules[i] = kDefaultHouseRules[i];
      continue;
    }
    const int32_t v = values[i];
    bool playable = true;
    if (i <= 10) {
      // The pays count as their low 16 bits; the largest win of a one-coin
      // pay is on four coins for the Royal Flush (five coins pay value 10)
      // and on five coins for the rest.
      const int pay = static_cast<int16_t>(v & 0xFFFF);
      const int most = i == 10 ? 1 : (i == kRoyalFlush ? kPayColumns - 1 : kPayColumns);
      playable = pay >= 0 && pay * most <= kLargestPay;
    } else if (i == kMaximumCoinsValue) {
      playable = v >= 1 && v <= kPayColumns;
    }
    rules[i] = playable ? v : kDefaultHouseRules[i];
    if (!playable) mended |= 1 << i;
  }
  return mended;
}

int Pay(const PayTable& table, int handClass, int coins) {
  if (handClass < 1 || handClass > kClassCount || coins < 1 || coins > kPayColumns) return 0;
  return table.pay[handClass][coins];
}

}  // namespace videopoker

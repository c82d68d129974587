#include "games/videopoker/hand_return.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace videopoker {
namespace {

constexpr int kDeck = 52;

struct Binomials {
  int64_t c[kDeck + 1][kHandSize + 1] = {};
  Binomials() {
    for (int n = 0; n <= kDeck; ++n) {
      c[n][0] = 1;
      for (int k = 1; k <= kHandSize && k <= n; ++k) c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0);
    }
  }
};
const Binomials kBinom;

// Rank of a set of ascending cards in the combinatorial number system: every
// set of k cards gets its own index 0..C(52,k)-1.
inline int64_t SubsetIndex(const int cards[kHandSize], unsigned mask) {
  int64_t index = 0;
  int taken = 0;
  for (int i = 0; i < kHandSize; ++i)
    if (mask & (1u << i)) index += kBinom.c[cards[i]][++taken];
  return index;
}

inline int Bits(unsigned mask) { return __builtin_popcount(mask); }

}  // namespace

Card CardOfIndex(int index) { return {index % 13 + 2, index / 13 + 1}; }

ReturnFigure ExactReturn(const PayTable& table, int coins) {
  // totals[k][set of k cards]: the summed pay of every five-card hand that
  // contains the set. A hold's draws are then counted by inclusion and
  // exclusion over the discarded cards, which must not come back.
  std::vector<int64_t> totals[kHandSize + 1];
  for (int k = 0; k <= kHandSize; ++k) totals[k].assign(static_cast<size_t>(kBinom.c[kDeck][k]), 0);

  int c[kHandSize];
  for (c[0] = 0; c[0] < kDeck; ++c[0])
    for (c[1] = c[0] + 1; c[1] < kDeck; ++c[1])
      for (c[2] = c[1] + 1; c[2] < kDeck; ++c[2])
        for (c[3] = c[2] + 1; c[3] < kDeck; ++c[3])
          for (c[4] = c[3] + 1; c[4] < kDeck; ++c[4]) {
            Card hand[kHandSize];
            for (int i = 0; i < kHandSize; ++i) hand[i] = CardOfIndex(c[i]);
            const int pay = Pay(table, EvaluateHand(hand), coins);
            if (pay == 0) continue;
            for (unsigned mask = 0; mask < 32; ++mask) totals[Bits(mask)][SubsetIndex(c, mask)] += pay;
          }

  double sum = 0;
  long deals = 0;
  for (c[0] = 0; c[0] < kDeck; ++c[0])
    for (c[1] = c[0] + 1; c[1] < kDeck; ++c[1])
      for (c[2] = c[1] + 1; c[2] < kDeck; ++c[2])
        for (c[3] = c[2] + 1; c[3] < kDeck; ++c[3])
          for (c[4] = c[3] + 1; c[4] < kDeck; ++c[4]) {
            int64_t t[32];
            for (unsigned mask = 0; mask < 32; ++mask) t[mask] = totals[Bits(mask)][SubsetIndex(c, mask)];
            // After this, t[hold] is the summed pay of the hands that keep the
            // held cards and take none of the discarded ones back.
            for (int b = 0; b < kHandSize; ++b)
              for (unsigned mask = 0; mask < 32; ++mask)
                if (!(mask & (1u << b))) t[mask] -= t[mask | (1u << b)];
            double best = 0;
            for (unsigned hold = 0; hold < 32; ++hold) {
              const double ev =
                  static_cast<double>(t[hold]) / static_cast<double>(kBinom.c[kDeck - kHandSize][kHandSize - Bits(hold)]);
              if (ev > best) best = ev;
            }
            sum += best;
            ++deals;
          }
  const double meanPay = sum / static_cast<double>(deals);
  return {coins > 0 ? meanPay / coins : 0, meanPay, deals};
}

}  // namespace videopoker

#include "games/videopoker/hand_return.h"

#include <atomic>
#include <cstddef>
#include <thread>

namespace videopoker {
namespace {

constexpr int kDeck = 52;
constexpr int kSets = 1 << kHandSize;  // the 32 holds of a hand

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

// Cards in a hold, by table: the count is asked for in the innermost loops.
constexpr int kBitsOf[kSets] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4,
                                1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5};
inline int Bits(unsigned mask) { return kBitsOf[mask & (kSets - 1)]; }

// Index of every subset of five ascending cards in the combinatorial number
// system: every set of k cards gets its own index 0..C(52,k)-1. Built from the
// subset without its highest card, which is the set's last member.
inline void SubsetIndices(const int cards[kHandSize], int64_t index[kSets]) {
  index[0] = 0;
  for (unsigned mask = 1; mask < kSets; ++mask) {
    const int high = 31 - __builtin_clz(mask);
    index[mask] = index[mask ^ (1u << high)] + kBinom.c[cards[high]][Bits(mask)];
  }
}

inline int64_t Total(const HoldBook& book, int k, int64_t index) {
  return k < 3 ? book.small[k][static_cast<size_t>(index)] : book.large[k - 3][static_cast<size_t>(index)];
}

// The five ascending cards of every deal whose highest card is `last`, the
// lowest card running fastest: then the sets that hold the lowest card follow
// one another in the tables (colex order) and the lookups stream.
template <typename Fn>
void DealsTo(int last, Fn fn) {
  int c[kHandSize];
  c[4] = last;
  for (c[3] = 3; c[3] < c[4]; ++c[3])
    for (c[2] = 2; c[2] < c[3]; ++c[2])
      for (c[1] = 1; c[1] < c[2]; ++c[1])
        for (c[0] = 0; c[0] < c[1]; ++c[0]) fn(c);
}

// Hands the 52 highest cards out to the threads, the ones with most deals
// first, and runs job(thread, last) for each.
template <typename Job>
void ShareOut(int threads, Job job) {
  if (threads < 1) threads = 1;
  if (threads > kDeck) threads = kDeck;
  std::atomic<int> next{0};
  auto worker = [&](int t) {
    for (int k = next++; k < kDeck; k = next++) job(t, kDeck - 1 - k);
  };
  if (threads == 1) {
    worker(0);
    return;
  }
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(worker, t);
  for (std::thread& th : pool) th.join();
}

struct Weights {
  double w[kHandSize + 1];
  Weights() {
    for (int k = 0; k <= kHandSize; ++k) w[k] = 1.0 / static_cast<double>(kBinom.c[kDeck - kHandSize][kHandSize - k]);
  }
};
const Weights kWeights;

// t[set]: the summed pay of the hands that hold the set. Afterwards ev[hold]
// is the expected pay of the hold: the hands that keep the held cards and take
// none of the discarded ones back, over the number of draws.
inline void ValuesOfTotals(int64_t t[kSets], double ev[kSets]) {
  for (int b = 0; b < kHandSize; ++b)
    for (unsigned mask = 0; mask < kSets; ++mask)
      if (!(mask & (1u << b))) t[mask] -= t[mask | (1u << b)];
  for (unsigned hold = 0; hold < kSets; ++hold) ev[hold] = static_cast<double>(t[hold]) * kWeights.w[Bits(hold)];
}

// The inclusion and exclusion over four cards, on 16 sets.
inline void Exclude4(int64_t t[kSets / 2]) {
  for (int b = 0; b < kHandSize - 1; ++b)
    for (unsigned mask = 0; mask < kSets / 2; ++mask)
      if (!(mask & (1u << b))) t[mask] -= t[mask | (1u << b)];
}

inline double BestOfTotals(int64_t t[kSets], unsigned* bestHold = nullptr) {
  double ev[kSets];
  ValuesOfTotals(t, ev);
  unsigned best = 0;
  for (unsigned hold = 1; hold < kSets; ++hold)
    if (ev[hold] > ev[best]) best = hold;
  if (bestHold) *bestHold = best;
  return ev[best];
}

// The 32 sets of the ascending cards c, looked up.
inline void TotalsOfSorted(const HoldBook& book, const int c[kHandSize], int64_t t[kSets]) {
  int64_t index[kSets];
  SubsetIndices(c, index);
  for (unsigned mask = 0; mask < kSets; ++mask) t[mask] = Total(book, Bits(mask), index[mask]);
}

}  // namespace

Card CardOfIndex(int index) { return {index % 13 + 2, index / 13 + 1}; }

void BuildHoldBook(const PayTable& table, int coins, HoldBook& book, int threads) {
  book.coins = coins;
  for (int k = 0; k < 3; ++k) book.small[k].assign(static_cast<size_t>(kBinom.c[kDeck][k]), 0);
  for (int k = 3; k <= kHandSize; ++k) book.large[k - 3].assign(static_cast<size_t>(kBinom.c[kDeck][k]), 0);
  if (threads < 1) threads = 1;
  // A five-card set is one hand and is written once; the smaller sets are
  // shared by many hands, so each thread sums them on its own copy.
  struct Partial {
    std::vector<int64_t> sets[kHandSize];  // sets of 0..4 cards
  };
  std::vector<Partial> partial(static_cast<size_t>(threads));
  for (Partial& p : partial)
    for (int k = 0; k < kHandSize; ++k) p.sets[k].assign(static_cast<size_t>(kBinom.c[kDeck][k]), 0);
  ShareOut(threads, [&](int t, int last) {
    Partial& p = partial[static_cast<size_t>(t)];
    DealsTo(last, [&](const int c[kHandSize]) {
      Card hand[kHandSize];
      for (int i = 0; i < kHandSize; ++i) hand[i] = CardOfIndex(c[i]);
      const int pay = Pay(table, EvaluateHand(hand), coins);
      if (pay == 0) return;
      int64_t index[kSets];
      SubsetIndices(c, index);
      for (unsigned mask = 0; mask < kSets - 1; ++mask) p.sets[Bits(mask)][static_cast<size_t>(index[mask])] += pay;
      book.large[2][static_cast<size_t>(index[kSets - 1])] = pay;
    });
  });
  for (const Partial& p : partial) {
    for (int k = 0; k < 3; ++k)
      for (size_t i = 0; i < p.sets[k].size(); ++i) book.small[k][i] += p.sets[k][i];
    // A set of three or four cards lies in C(49,2) or 48 hands: the sums of
    // 16-bit pays times five coins stay far inside 32 bits.
    for (int k = 3; k < kHandSize; ++k)
      for (size_t i = 0; i < p.sets[k].size(); ++i) book.large[k - 3][i] += static_cast<int32_t>(p.sets[k][i]);
  }
}

unsigned BestHold(const HoldBook& book, const Card hand[kHandSize], double* expectedPay) {
  // Sort the places by card index; the hold comes back over the places.
  int place[kHandSize], c[kHandSize];
  for (int i = 0; i < kHandSize; ++i) {
    place[i] = i;
    c[i] = IndexOfCard(hand[i]);
  }
  for (int i = 1; i < kHandSize; ++i)
    for (int j = i; j > 0 && c[j - 1] > c[j]; --j) {
      const int tc = c[j], tp = place[j];
      c[j] = c[j - 1];
      place[j] = place[j - 1];
      c[j - 1] = tc;
      place[j - 1] = tp;
    }
  unsigned sortedHold = 0;
  int64_t t[kSets];
  TotalsOfSorted(book, c, t);
  const double ev = BestOfTotals(t, &sortedHold);
  if (expectedPay) *expectedPay = ev;
  unsigned hold = 0;
  for (int i = 0; i < kHandSize; ++i)
    if (sortedHold & (1u << i)) hold |= 1u << place[i];
  return hold;
}

ReturnFigure ExactReturn(const HoldBook& book, int threads) {
  // One sum per highest card, added up in order: the figure does not depend
  // on how many threads counted it.
  double sums[kDeck] = {};
  long counts[kDeck] = {};
  ShareOut(threads, [&](int, int last) {
    double sum = 0;
    long n = 0;
    int c[kHandSize];
    c[4] = last;
    for (c[3] = 3; c[3] < c[4]; ++c[3])
      for (c[2] = 2; c[2] < c[3]; ++c[2])
        for (c[1] = 1; c[1] < c[2]; ++c[1]) {
          // The sets without the lowest card stay while it runs; a set with
          // it has the index of the others (each one place further on) plus
          // the lowest card itself. Then the inclusion and exclusion of
          // ValuesOfTotals splits: over the four other cards within each
          // half, and over the lowest card between the halves.
          int64_t fixed[kSets / 2], base[kSets / 2];
          c[0] = 0;
          int64_t index[kSets];
          SubsetIndices(c, index);
          for (unsigned j = 0; j < kSets / 2; ++j) {
            fixed[j] = Total(book, Bits(2 * j), index[2 * j]);
            base[j] = index[2 * j + 1];  // with c[0] = 0, which adds C(0, 1) = 0
          }
          // The sets without the lowest card take their share of the
          // inclusion and exclusion over the other four cards once.
          Exclude4(fixed);
          for (c[0] = 0; c[0] < c[1]; ++c[0]) {
            int64_t with[kSets / 2];
            for (unsigned j = 0; j < kSets / 2; ++j) with[j] = Total(book, Bits(2 * j + 1), base[j] + c[0]);
            Exclude4(with);
            double best = -1e300;
            for (unsigned j = 0; j < kSets / 2; ++j) {
              const double held = static_cast<double>(with[j]) * kWeights.w[Bits(2 * j + 1)];
              const double thrown = static_cast<double>(fixed[j] - with[j]) * kWeights.w[Bits(2 * j)];
              if (held > best) best = held;
              if (thrown > best) best = thrown;
            }
            sum += best;
            ++n;
          }
        }
    sums[last] = sum;
    counts[last] = n;
  });
  double sum = 0;
  long deals = 0;
  for (int i = 0; i < kDeck; ++i) {
    sum += sums[i];
    deals += counts[i];
  }
  const double meanPay = deals ? sum / static_cast<double>(deals) : 0;
  return {book.coins > 0 ? meanPay / book.coins : 0, meanPay, deals};
}

ReturnFigure ExactReturn(const PayTable& table, int coins, int threads) {
  HoldBook book;
  BuildHoldBook(table, coins, book, threads);
  return ExactReturn(book, threads);
}

}  // namespace videopoker

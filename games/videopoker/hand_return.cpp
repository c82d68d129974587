#include "games/videopoker/hand_return.h"

#include <atomic>
#include <climits>
#include <cstddef>
#include <thread>

namespace videopoker {
namespace {

constexpr int kDeck = 52;
constexpr int kRanks = 13;
constexpr int kSuits = 4;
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

// The draws after a hold of k cards, C(47, 5 - k), and a number all of them
// divide (3 x 5 x 11 x 23 x 43 x 47): the expected pay of any hold, times
// kCommonDraws, is a whole number, so holds compare and deals add up exactly.
constexpr int64_t kDraws[kHandSize + 1] = {1533939, 178365, 16215, 1081, 47, 1};
constexpr int64_t kCommonDraws = 7669695;
constexpr int64_t kScale[kHandSize + 1] = {kCommonDraws / kDraws[0], kCommonDraws / kDraws[1],
                                           kCommonDraws / kDraws[2], kCommonDraws / kDraws[3],
                                           kCommonDraws / kDraws[4], kCommonDraws / kDraws[5]};
static_assert(kScale[0] * kDraws[0] == kCommonDraws && kScale[1] * kDraws[1] == kCommonDraws &&
              kScale[2] * kDraws[2] == kCommonDraws && kScale[3] * kDraws[3] == kCommonDraws &&
              kScale[4] * kDraws[4] == kCommonDraws);

// Index of every subset of five ascending cards in the combinatorial number
// system: every set of k cards gets its own index 0..C(52,k)-1. Built from the
// subset without its highest card, which is the set's last member.
inline void SubsetIndices(const int cards[kHandSize], int64_t index[kSets]) {
  index[0] = 0;
#pragma GCC unroll 32
  for (unsigned mask = 1; mask < kSets; ++mask) {
    const int high = 31 - __builtin_clz(mask);
    index[mask] = index[mask ^ (1u << high)] + kBinom.c[cards[high]][Bits(mask)];
  }
}

inline int64_t Total(const HoldBook& book, int k, int64_t index) {
  return k < 3 ? book.small[k][static_cast<size_t>(index)] : book.large[k - 3][static_cast<size_t>(index)];
}

// Runs job(thread, high) for every highest card 0..51 of a set, shared out
// over the threads, the cards with most sets first.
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

// t[set]: the summed pay of the hands that hold the set. Afterwards t[hold]
// is the summed pay of the draws after the hold: the hands that keep the held
// cards and take none of the discarded ones back.
inline void Exclude(int64_t t[kSets]) {
#pragma GCC unroll 5
  for (int b = 0; b < kHandSize; ++b) {
    const unsigned step = 1u << b;
#pragma GCC unroll 16
    for (unsigned j = 0; j < kSets / 2; ++j) {
      // The j-th set without card b, and the same set with it.
      const unsigned without = (j & (step - 1)) | ((j & ~(step - 1)) << 1);
      t[without] -= t[without | step];
    }
  }
}

// The 32 sets of the ascending cards c, looked up.
inline void TotalsOfSorted(const HoldBook& book, const int c[kHandSize], int64_t t[kSets]) {
  int64_t index[kSets];
  SubsetIndices(c, index);
#pragma GCC unroll 32
  for (unsigned mask = 0; mask < kSets; ++mask) t[mask] = Total(book, Bits(mask), index[mask]);
}

// Every k-set of cards whose highest card is `high`, in index order, with the
// indices of its k subsets of k - 1 cards: fn(index, cards, subIndex).
template <typename Fn>
void SetsUnder(int k, int high, Fn fn) {
  int c[kHandSize];
  for (int i = 0; i < k - 1; ++i) c[i] = i;
  c[k - 1] = high;
  if (high < k - 1) return;
  int64_t index = kBinom.c[high][k];
  for (;;) {
    int64_t sub[kHandSize];
    for (int j = 0; j < k; ++j) {
      int64_t s = 0;
      for (int i = 0; i < k; ++i)
        if (i != j) s += kBinom.c[c[i]][i < j ? i + 1 : i];
      sub[j] = s;
    }
    fn(index++, c, sub);
    // The next set below `high` in colex order.
    int i = 0;
    while (i < k - 1 && c[i] + 1 == (i + 1 < k - 1 ? c[i + 1] : high)) ++i;
    if (i == k - 1) return;
    ++c[i];
    for (int j = 0; j < i; ++j) c[j] = j;
  }
}

// The deals that differ other than by a renaming of the suits: one of each,
// its five cards ascending, with the number of deals it stands for.
struct SuitClass {
  uint8_t card[kHandSize];
  uint8_t deals;
};

// A deal is four rank sets, one per suit; the deals that rename suits have
// the same four sets in another order. Taking them in falling order (as
// 13-bit numbers) gives each class once; it stands for 4! deals over the
// orders of equal sets.
class SuitClasses {
 public:
  SuitClasses() {
    for (int m = (1 << kRanks) - 1; m >= 0; --m) {
      const int bits = __builtin_popcount(static_cast<unsigned>(m));
      if (bits <= kHandSize) byBits_[bits].push_back(static_cast<unsigned>(m));
    }
    list_.reserve(134459);
    unsigned chosen[kSuits];
    Choose(0, kHandSize, (1u << kRanks) - 1, chosen);
  }
  const std::vector<SuitClass>& List() const { return list_; }

 private:
  // Suit `suit` gets a set of at most `left` ranks, none above `most`; the
  // last suit takes all that are left.
  void Choose(int suit, int left, unsigned most, unsigned* chosen) {
    if (suit == kSuits) {
      if (left == 0) Add(chosen);
      return;
    }
    for (int bits = suit == kSuits - 1 ? left : 0; bits <= left; ++bits) {
      const std::vector<unsigned>& masks = byBits_[bits];
      // Falling order: skip those above `most`.
      size_t lo = 0, hi = masks.size();
      while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (masks[mid] > most) lo = mid + 1; else hi = mid;
      }
      for (size_t i = lo; i < masks.size(); ++i) {
        chosen[suit] = masks[i];
        Choose(suit + 1, left - bits, masks[i], chosen);
      }
    }
  }
  void Add(const unsigned* chosen) {
    SuitClass sc{};
    int n = 0;
    // The largest set to the highest suit: the classes then come in falling
    // index order of their five cards, and the book is read in one sweep.
    for (int s = 0; s < kSuits; ++s)
      for (int r = 0; r < kRanks; ++r)
        if (chosen[kSuits - 1 - s] >> r & 1u) sc.card[n++] = static_cast<uint8_t>(s * kRanks + r);
    int orders = 24, run = 1;
    for (int s = 1; s <= kSuits; ++s) {
      if (s < kSuits && chosen[s] == chosen[s - 1]) {
        ++run;
        continue;
      }
      for (int f = 2; f <= run; ++f) orders /= f;
      run = 1;
    }
    sc.deals = static_cast<uint8_t>(orders);
    list_.push_back(sc);
  }
  std::vector<unsigned> byBits_[kHandSize + 1];
  std::vector<SuitClass> list_;
};

const std::vector<SuitClass>& Classes() {
  static const SuitClasses classes;
  return classes.List();
}

// What a pass over the deals counts for one coin count, from a book: the
// expected pay of a hold is times x the book's, plus royal x the draws that
// make a Royal Flush (a book of one coin with the Royal Flush's own pay for
// more coins added on).
struct Column {
  int64_t times = 1;
  int64_t royal = 0;
};

constexpr int kRoyalLowRank = 10 - 2;  // the ten, as a rank place 0..12

// For each suit, the places of the sorted hand holding that suit's ten to
// ace: the draws after that very hold (no more, no fewer of those cards)
// include the suit's one Royal Flush.
inline void RoyalHolds(const int c[kHandSize], int royal[kSets], unsigned* holds) {
  unsigned held[kSuits] = {};
  for (int i = 0; i < kHandSize; ++i)
    if (c[i] % kRanks >= kRoyalLowRank) held[c[i] / kRanks] |= 1u << i;
  for (int s = 0; s < kSuits; ++s) {
    ++royal[held[s]];
    *holds |= 1u << held[s];
  }
}

// Sums, over every class of deals, its deals x the best hold's expected pay
// x kCommonDraws, for each column.
void SumBest(const HoldBook& book, const Column* columns, int count, __int128* sums, int threads) {
  const std::vector<SuitClass>& classes = Classes();
  constexpr int kMaxColumns = 8;
  const size_t n = classes.size();
  constexpr size_t kChunks = 64;
  std::vector<__int128> partial(kChunks * kMaxColumns, 0);
  std::atomic<size_t> next{0};
  bool anyRoyal = false;
  for (int v = 0; v < count; ++v) anyRoyal = anyRoyal || columns[v].royal != 0;
  auto worker = [&] {
    for (size_t chunk = next++; chunk < kChunks; chunk = next++) {
      __int128* sum = &partial[chunk * kMaxColumns];
      for (size_t at = chunk * n / kChunks; at < (chunk + 1) * n / kChunks; ++at) {
        const SuitClass& sc = classes[at];
        int c[kHandSize];
        for (int i = 0; i < kHandSize; ++i) c[i] = sc.card[i];
        int64_t t[kSets];
        TotalsOfSorted(book, c, t);
        Exclude(t);
        // Every expected pay over the common number of draws.
#pragma GCC unroll 32
        for (unsigned hold = 0; hold < kSets; ++hold) t[hold] *= kScale[Bits(hold)];
        int royal[kSets] = {};
        unsigned royalHolds = 0;  // the holds whose draws make a Royal Flush
        if (anyRoyal) RoyalHolds(c, royal, &royalHolds);
        // The best of the other holds is the same for every column, times
        // its coins; the few holds that draw to a Royal Flush get its own pay.
        int64_t plain = INT64_MIN;
        for (unsigned hold = 0; hold < kSets; ++hold)
          if (!(royalHolds >> hold & 1u) && t[hold] > plain) plain = t[hold];
        for (int v = 0; v < count; ++v) {
          int64_t best = columns[v].times * plain;
          for (unsigned rest = royalHolds; rest; rest &= rest - 1) {
            const unsigned hold = static_cast<unsigned>(__builtin_ctz(rest));
            const int64_t value = columns[v].times * t[hold] + columns[v].royal * royal[hold] * kScale[Bits(hold)];
            if (value > best) best = value;
          }
          sum[v] += static_cast<__int128>(best) * sc.deals;
        }
      }
    }
  };
  if (threads < 1) threads = 1;
  if (threads > static_cast<int>(kChunks)) threads = static_cast<int>(kChunks);
  if (threads == 1) {
    worker();
  } else {
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (std::thread& th : pool) th.join();
  }
  for (int v = 0; v < count; ++v) {
    sums[v] = 0;
    for (size_t chunk = 0; chunk < kChunks; ++chunk) sums[v] += partial[chunk * kMaxColumns + static_cast<size_t>(v)];
  }
}

long DealCount() {
  long deals = 0;
  for (const SuitClass& sc : Classes()) deals += sc.deals;
  return deals;
}

ReturnFigure FigureOf(__int128 sum, int coins) {
  const long deals = DealCount();
  const long double meanPay =
      static_cast<long double>(sum) / (static_cast<long double>(kCommonDraws) * static_cast<long double>(deals));
  return {coins > 0 ? static_cast<double>(meanPay / coins) : 0, static_cast<double>(meanPay), deals};
}

}  // namespace

Card CardOfIndex(int index) { return {index % 13 + 2, index / 13 + 1}; }

int SuitClassCount() { return static_cast<int>(Classes().size()); }

void BuildHoldBook(const PayTable& table, int coins, HoldBook& book, int threads) {
  book.coins = coins;
  for (int k = 0; k < 3; ++k) book.small[k].assign(static_cast<size_t>(kBinom.c[kDeck][k]), 0);
  for (int k = 3; k <= kHandSize; ++k) book.large[k - 3].assign(static_cast<size_t>(kBinom.c[kDeck][k]), 0);
  if (threads < 1) threads = 1;
  // Every hand is classed and paid once (its five-card set); each hand's pay
  // goes to its five sets of four cards. A set of four is in many threads'
  // hands, so each thread sums on its own copy.
  std::vector<std::vector<int64_t>> fours(static_cast<size_t>(threads));
  for (auto& f : fours) f.assign(static_cast<size_t>(kBinom.c[kDeck][4]), 0);
  int32_t* pays = book.large[2].data();
  ShareOut(threads, [&](int t, int high) {
    int64_t* four = fours[static_cast<size_t>(t)].data();
    int c[kHandSize];
    c[4] = high;
    for (c[3] = 3; c[3] < c[4]; ++c[3])
      for (c[2] = 2; c[2] < c[3]; ++c[2])
        for (c[1] = 1; c[1] < c[2]; ++c[1]) {
          // With the lowest card running, each index is a fixed part plus
          // that card (C(c0, 1) = c0), except the set without it.
          const int64_t upper = kBinom.c[c[2]][3] + kBinom.c[c[3]][4] + kBinom.c[c[4]][5];
          const int64_t index5 = kBinom.c[c[1]][2] + upper;
          const int64_t without0 = c[1] + kBinom.c[c[2]][2] + kBinom.c[c[3]][3] + kBinom.c[c[4]][4];
          const int64_t without1 = kBinom.c[c[2]][2] + kBinom.c[c[3]][3] + kBinom.c[c[4]][4];
          const int64_t without2 = kBinom.c[c[1]][2] + kBinom.c[c[3]][3] + kBinom.c[c[4]][4];
          const int64_t without3 = kBinom.c[c[1]][2] + kBinom.c[c[2]][3] + kBinom.c[c[4]][4];
          const int64_t without4 = kBinom.c[c[1]][2] + kBinom.c[c[2]][3] + kBinom.c[c[3]][4];
          Card hand[kHandSize];
          for (int i = 1; i < kHandSize; ++i) hand[i] = CardOfIndex(c[i]);
          for (c[0] = 0; c[0] < c[1]; ++c[0]) {
            hand[0] = CardOfIndex(c[0]);
            const int pay = Pay(table, EvaluateHand(hand), coins);
            if (pay == 0) continue;
            pays[index5 + c[0]] = pay;
            four[without0] += pay;
            four[without1 + c[0]] += pay;
            four[without2 + c[0]] += pay;
            four[without3 + c[0]] += pay;
            four[without4 + c[0]] += pay;
          }
        }
  });
  std::vector<int64_t>& four = fours[0];
  for (size_t t = 1; t < fours.size(); ++t)
    for (size_t i = 0; i < four.size(); ++i) four[i] += fours[t][i];
  // A set of four cards lies in 48 hands and one of three in C(49, 2): sums of
  // 16-bit pays times five coins stay far inside 32 bits.
  for (size_t i = 0; i < four.size(); ++i) book.large[1][i] = static_cast<int32_t>(four[i]);
  // Each smaller set from the sets one card larger: a hand holding a set of
  // k - 1 cards holds 6 - k of the sets of k cards between them, so the sum
  // over those counts each hand that many times.
  std::vector<int64_t> upper = std::move(four), lower;
  for (int k = 4; k >= 1; --k) {
    lower.assign(static_cast<size_t>(kBinom.c[kDeck][k - 1]), 0);
    for (int high = k - 1; high < kDeck; ++high)
      SetsUnder(k, high, [&](int64_t index, const int*, const int64_t* sub) {
        const int64_t v = upper[static_cast<size_t>(index)];
        if (v == 0) return;
        for (int j = 0; j < k; ++j) lower[static_cast<size_t>(sub[j])] += v;
      });
    for (int64_t& v : lower) v /= 6 - k;
    if (k - 1 >= 3) {
      for (size_t i = 0; i < lower.size(); ++i) book.large[k - 4][i] = static_cast<int32_t>(lower[i]);
    } else {
      book.small[k - 1] = lower;
    }
    upper.swap(lower);
  }
}

namespace {
// The summed pay of the draws after each of the 32 holds of the hand's cards
// sorted by index (t[sorted hold]); place[i] is the place of sorted card i.
void HoldTotals(const HoldBook& book, const Card hand[kHandSize], int place[kHandSize], int64_t t[kSets]) {
  int c[kHandSize];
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
  TotalsOfSorted(book, c, t);
  Exclude(t);
}
}  // namespace

unsigned BestHold(const HoldBook& book, const Card hand[kHandSize], double* expectedPay) {
  // Sort the places by card index; the hold comes back over the places.
  int place[kHandSize];
  int64_t t[kSets];
  HoldTotals(book, hand, place, t);
  unsigned sortedHold = 0;
  for (unsigned hold = 1; hold < kSets; ++hold)
    if (t[hold] * kScale[Bits(hold)] > t[sortedHold] * kScale[Bits(sortedHold)]) sortedHold = hold;
  if (expectedPay)
    *expectedPay = static_cast<double>(t[sortedHold]) / static_cast<double>(kDraws[Bits(sortedHold)]);
  unsigned hold = 0;
  for (int i = 0; i < kHandSize; ++i)
    if (sortedHold & (1u << i)) hold |= 1u << place[i];
  return hold;
}

double HoldPay(const HoldBook& book, const Card hand[kHandSize], unsigned hold) {
  int place[kHandSize];
  int64_t t[kSets];
  HoldTotals(book, hand, place, t);
  unsigned sortedHold = 0;
  for (int i = 0; i < kHandSize; ++i)
    if (hold & (1u << place[i])) sortedHold |= 1u << i;
  return static_cast<double>(t[sortedHold]) / static_cast<double>(kDraws[Bits(sortedHold)]);
}

ReturnFigure ExactReturn(const HoldBook& book, int threads) {
  const Column plain;
  __int128 sum = 0;
  SumBest(book, &plain, 1, &sum, threads);
  return FigureOf(sum, book.coins);
}

ReturnFigure ExactReturn(const PayTable& table, int coins, int threads) {
  ReturnFigure r;
  ExactReturns(table, &coins, 1, &r, threads);
  return r;
}

void ExactReturns(const PayTable& table, const int* coins, int count, ReturnFigure* out, int threads) {
  constexpr int kMaxColumns = 8;
  // One book of one coin serves every coin count that pays each hand but the
  // Royal Flush that many times over.
  bool shared = count <= kMaxColumns;
  Column columns[kMaxColumns];
  for (int v = 0; v < count && shared; ++v) {
    shared = coins[v] >= 1;
    for (int cls = 1; cls <= kClassCount; ++cls)
      if (cls != kRoyalFlush && Pay(table, cls, coins[v]) != coins[v] * Pay(table, cls, 1)) shared = false;
    columns[v].times = coins[v];
    columns[v].royal = Pay(table, kRoyalFlush, coins[v]) - coins[v] * Pay(table, kRoyalFlush, 1);
  }
  if (!shared) {
    for (int v = 0; v < count; ++v) {
      HoldBook book;
      BuildHoldBook(table, coins[v], book, threads);
      out[v] = ExactReturn(book, threads);
    }
    return;
  }
  HoldBook book;
  BuildHoldBook(table, 1, book, threads);
  __int128 sums[kMaxColumns];
  SumBest(book, columns, count, sums, threads);
  for (int v = 0; v < count; ++v) out[v] = FigureOf(sums[v], coins[v]);
}

}  // namespace videopoker

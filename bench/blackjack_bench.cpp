// Blackjack: the engine playing hands with the exact strategy (the odds
// book's simulation of the shoe runs at this speed on each core), the whole
// blackjack book, and one best-play answer.
#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

#include "common/odds_book.h"
#include "games/blackjack/blackjack_exact.h"
#include "games/blackjack/blackjack_odds.h"
#include "games/blackjack/blackjack_strategy.h"

namespace {

void PlayHands(benchmark::State& state, const blackjack::GameRules& rules) {
  static blackjack::Strategy st;
  blackjack::ComputeStrategy(rules, st);
  blackjack::SimShoe shoe;
  shoe.Init(rules.decks, 7);
  double net = 0;
  for (auto _ : state) net += blackjack::PlayRound(rules, st, shoe);
  benchmark::DoNotOptimize(net);
  state.SetItemsProcessed(state.iterations());
}

// The goal: at least 5 million hands a second (items_per_second).
void BM_TableHand(benchmark::State& state) { PlayHands(state, blackjack::TableRules()); }
BENCHMARK(BM_TableHand);

void BM_VideoHand(benchmark::State& state) { PlayHands(state, blackjack::VideoRules(5)); }
BENCHMARK(BM_VideoHand);

// The goal: the whole blackjack book (both games exact, every coin count,
// both ways of play, and the short run of the shoe) in under 0.75 s on one
// thread (the whole odds book under 1 s on one core), and under 0.15 s on
// every core (the whole book under 0.25 s). Arg: threads.
void BM_BlackjackBook(benchmark::State& state) {
  for (auto _ : state) {
    casino::OddsBook book;
    book.threads = static_cast<int>(state.range(0));
    blackjack::BlackjackOddsRows("", book);
    benchmark::DoNotOptimize(book.rows.data());
  }
}
BENCHMARK(BM_BlackjackBook)
    ->Arg(1)
    ->Arg(static_cast<int>(std::thread::hardware_concurrency() > 0 ? std::thread::hardware_concurrency() : 1))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// The exact counts alone, without the simulated shoe.
void BM_BlackjackExact(benchmark::State& state) {
  const int coins[5] = {1, 2, 3, 5, 10};
  for (auto _ : state) {
    auto table = std::make_unique<blackjack::ExactReturn>(blackjack::ExactReturnOf(blackjack::TableRules()));
    auto video = std::make_unique<blackjack::ExactReturn[]>(5);
    blackjack::ExactReturns(blackjack::VideoRules(1), coins, 5, video.get());
    benchmark::DoNotOptimize(table->totalDependent + video[0].totalDependent);
  }
}
BENCHMARK(BM_BlackjackExact)->Unit(benchmark::kMillisecond);

// The goal: one best-play answer in under 20 ms. The hardest hands: a small
// pair against an ace at the table's full shoe (every hand a split and a hit
// can reach), and a table shoe half dealt.
void BestPlay(benchmark::State& state, int pairRank, int upRank, bool halfShoe) {
  blackjack::HandView hand;
  hand.rank[0] = hand.rank[1] = pairRank;
  hand.cards = 2;
  hand.upRank = upRank;
  blackjack::CardCounts seen;
  seen.Add(pairRank);
  seen.Add(pairRank);
  seen.Add(upRank);
  if (halfShoe)
    for (int v = 0; v < 10; ++v) seen.n[v] += v == 9 ? 40 : 14;
  for (auto _ : state) {
    const blackjack::OptionValues o = blackjack::BestOptions(blackjack::TableRules(), seen, hand);
    benchmark::DoNotOptimize(o.ev[0]);
  }
}
void BM_BestPlayTwosAgainstAnAce(benchmark::State& state) { BestPlay(state, 2, 14, false); }
BENCHMARK(BM_BestPlayTwosAgainstAnAce)->Unit(benchmark::kMillisecond);
void BM_BestPlayAcesAgainstAnAce(benchmark::State& state) { BestPlay(state, 14, 14, false); }
BENCHMARK(BM_BestPlayAcesAgainstAnAce)->Unit(benchmark::kMillisecond);
void BM_BestPlayTwosHalfShoe(benchmark::State& state) { BestPlay(state, 2, 6, true); }
BENCHMARK(BM_BestPlayTwosHalfShoe)->Unit(benchmark::kMillisecond);

}  // namespace

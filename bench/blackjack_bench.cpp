// The blackjack engine playing table hands with the computed strategy: the
// odds book's simulation runs at this speed on each core.
#include <benchmark/benchmark.h>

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

}  // namespace

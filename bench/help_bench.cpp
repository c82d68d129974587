// F1 and F2: what keeping and putting back the whole screen costs, and one
// best-play answer of each game that counts one (blackjack's is in
// blackjack_bench.cpp). The goal of an F2 answer: under 20 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "games/cardroom/cardroom_odds.h"
#include "games/videopoker/hand_return.h"
#include "games/videopoker/hand_rules.h"
#include "games/videopoker/poker_help.h"
#include "platform/gfx.h"

namespace {

const int32_t kFullPay[videopoker::kHouseValues + 1] = {0, 1, 2, 3, 4, 6, 9, 25, 50, 250, 4000, 5, 0, 1};

// Both pages, the palette and the drawing settings kept and put back: what
// every help page and hint adds to its drawing.
void BM_ScreenKeptAndPutBack(benchmark::State& state) {
  gfx::InitGraph();
  for (auto _ : state) {
    const std::vector<uint8_t> kept = gfx::SaveWholeScreen();
    gfx::RestoreWholeScreen(kept);
    benchmark::DoNotOptimize(kept.data());
  }
}
BENCHMARK(BM_ScreenKeptAndPutBack)->Unit(benchmark::kMicrosecond);

// Draw poker's first F2 of a run: the hold book for the pay table and coins,
// on one core and on the eight the game uses at most.
void BM_PokerHoldBookBuilt(benchmark::State& state) {
  const videopoker::PayTable table = videopoker::BuildPayTable(kFullPay);
  for (auto _ : state) {
    videopoker::HoldBook book;
    videopoker::BuildHoldBook(table, 5, book, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(book.large[2].data());
  }
}
BENCHMARK(BM_PokerHoldBookBuilt)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every later F2: the best hold and the player's own, exact over the 47 cards.
void BM_PokerBestHoldAnswer(benchmark::State& state) {
  const videopoker::PayTable table = videopoker::BuildPayTable(kFullPay);
  const videopoker::HoldBook& book = videopoker::HoldBookFor(table, 5);
  const videopoker::Card hand[videopoker::kHandSize] = {{11, 1}, {11, 2}, {3, 3}, {7, 4}, {9, 1}};
  unsigned own = 0;
  for (auto _ : state) {
    const videopoker::HoldAdvice a = videopoker::AdviseHold(book, hand, own);
    own = (own + 1) & 31;
    benchmark::DoNotOptimize(a.bestPerCoin);
  }
}
BENCHMARK(BM_PokerBestHoldAnswer)->Unit(benchmark::kMicrosecond);

// Super Pan 9: standing and drawing for a seat's three cards, over the
// dealer's three and the dealer's draw.
void BM_PanDrawOrStand(benchmark::State& state) {
  const int ranks[3] = {2, 3, 14};
  const int seen[6] = {10, 11, 5, 6, 9, 13};
  for (auto _ : state) {
    const cardroom::PanChoice c = cardroom::PanDrawOrStand(ranks, seen, 6);
    benchmark::DoNotOptimize(c.draw);
  }
}
BENCHMARK(BM_PanDrawOrStand)->Unit(benchmark::kMicrosecond);

void BM_RedDogRaiseOrNot(benchmark::State& state) {
  for (auto _ : state) {
    const cardroom::RedDogChoice c = cardroom::RedDogSpreadNets(4, 12);
    benchmark::DoNotOptimize(c.raise);
  }
}
BENCHMARK(BM_RedDogRaiseOrNot)->Unit(benchmark::kMicrosecond);

}  // namespace

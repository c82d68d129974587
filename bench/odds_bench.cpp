// The odds book over the built installation: every exact figure, on one
// thread and on all of them. The goal: under 10 s on one core.
#include <benchmark/benchmark.h>

#include <thread>

#include "common/odds_book.h"
#include "games/roulette/roulette_odds.h"
#include "games/videopoker/poker_odds.h"

namespace {

void ExactBook(benchmark::State& state) {
  for (auto _ : state) {
    casino::OddsBook book;
    book.threads = static_cast<int>(state.range(0));
    if (!videopoker::PokerOddsRows(CASINO_INSTALL_DIR, book) || !roulette::RouletteOddsRows(CASINO_INSTALL_DIR, book))
      state.SkipWithError(book.error.c_str());
    benchmark::DoNotOptimize(book.rows.data());
  }
}
BENCHMARK(ExactBook)->Arg(1)->Arg(static_cast<int>(std::thread::hardware_concurrency()))->Unit(benchmark::kSecond)
    ->Iterations(1)->UseRealTime();

}  // namespace

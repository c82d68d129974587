// The odds book over the built installation: the exact draw poker figures
// (one coin and the most coins), Super Pan 9's row and the whole book, on one
// thread and on all of them. The goals: draw poker under 0.2 s on one core,
// the whole book under 1 s on one core and under 0.25 s on all.
#include <benchmark/benchmark.h>

#include <thread>

#include "common/odds_book.h"
#include "games/cardroom/cardroom_odds.h"
#include "games/roulette/roulette_odds.h"
#include "games/videopoker/poker_odds.h"
#include "tools/odds/odds_games.h"

namespace {

int Cores() {
  const unsigned n = std::thread::hardware_concurrency();
  return n ? static_cast<int>(n) : 1;
}

void ExactBook(benchmark::State& state) {
  for (auto _ : state) {
    casino::OddsBook book;
    book.threads = static_cast<int>(state.range(0));
    if (!videopoker::PokerOddsRows(CASINO_INSTALL_DIR, book) || !roulette::RouletteOddsRows(CASINO_INSTALL_DIR, book))
      state.SkipWithError(book.error.c_str());
    benchmark::DoNotOptimize(book.rows.data());
  }
}
BENCHMARK(ExactBook)->Arg(1)->Arg(Cores())->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Both draw poker rows from the installation's standard.cfg: one book of
// hold totals and one pass over the suit classes of deals serve both.
void PokerBothRows(benchmark::State& state) {
  for (auto _ : state) {
    casino::OddsBook book;
    book.threads = static_cast<int>(state.range(0));
    if (!videopoker::PokerOddsRows(CASINO_INSTALL_DIR, book)) state.SkipWithError(book.error.c_str());
    benchmark::DoNotOptimize(book.rows.data());
  }
}
BENCHMARK(PokerBothRows)->Arg(1)->Arg(Cores())->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void PanRow(benchmark::State& state) {
  for (auto _ : state) {
    const cardroom::PanFigures f = cardroom::PanOdds();
    benchmark::DoNotOptimize(f.bestNet);
  }
}
BENCHMARK(PanRow)->Unit(benchmark::kMillisecond);

// Every game of the book, as `odds DIR` counts them (on all threads the
// games side by side).
void WholeBook(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<casino::OddsBook> books;
    const int failed = casino::CountOddsBooks(CASINO_INSTALL_DIR, kOddsGames, kOddsGameCount,
                                              static_cast<int>(state.range(0)), &books);
    if (failed >= 0) state.SkipWithError(books[static_cast<size_t>(failed)].error.c_str());
    benchmark::DoNotOptimize(books.data());
  }
}
BENCHMARK(WholeBook)->Arg(1)->Arg(Cores())->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

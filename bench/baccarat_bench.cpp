// A baccarat coup dealt from the eight-deck shoe and settled, with nothing
// drawn (goal: under 1 microsecond), and the long simulation of the
// program's own coup against the exact book.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "common/program.h"
#include "games/baccarat/baccarat_odds.h"
#include "games/baccarat/baccarat_rules.h"
#include "platform/backends/test/test_machine.h"

namespace {

void BM_BaccaratCoupDealtAndSettled(benchmark::State& state) {
  pc::test::Machine m;  // the random numbers
  casino::BeginProgram(casino::ProgramId::kBaccarat);
  baccarat::Dealer d;
  baccarat::StartShoe(d);
  const baccarat::Stakes seats[4] = {{10, 0, 5}, {0, 25, 0}, {0, 5, 5}, {100, 0, 0}};
  double bank[4] = {};
  for (auto _ : state) {
    const baccarat::Tableau t = baccarat::PlayCoup(d);
    for (int s = 0; s < 4; ++s) {
      const baccarat::Settlement r = baccarat::Settle(seats[s], t.outcome);
      bank[s] += r.gross - r.recharge;
    }
    benchmark::DoNotOptimize(bank);
  }
}
BENCHMARK(BM_BaccaratCoupDealtAndSettled);

// Ten million coups of the program's own deal, each outcome's share against
// the exact chance: the distance in standard errors is reported, and more
// than three is an error.
void BM_BaccaratTenMillionCoupsMeetTheBook(benchmark::State& state) {
  pc::test::Machine m;
  casino::BeginProgram(casino::ProgramId::kBaccarat);
  const long coups = 10000000;
  const baccarat::OutcomeChances book = baccarat::ExactOutcomeChances(baccarat::kDecks);
  for (auto _ : state) {
    const baccarat::OutcomeChances sim = baccarat::SimulateCoups(coups);
    const double measured[3] = {sim.player, sim.banker, sim.tie}, exact[3] = {book.player, book.banker, book.tie};
    const char* names[3] = {"player_se", "banker_se", "tie_se"};
    for (int i = 0; i < 3; ++i) {
      const double se = std::sqrt(exact[i] * (1 - exact[i]) / coups);
      const double z = (measured[i] - exact[i]) / se;
      state.counters[names[i]] = z;
      if (std::fabs(z) > 3) state.SkipWithError((std::string(names[i]) + " beyond three standard errors").c_str());
    }
  }
}
BENCHMARK(BM_BaccaratTenMillionCoupsMeetTheBook)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

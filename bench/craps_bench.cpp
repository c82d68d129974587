// Settling one roll for a full table: four seats with a stake on every bet
// of the layout (and odds behind every bet on a number). Meant to stay well
// under 2 microseconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "games/craps/craps_rules.h"

namespace {

using namespace craps;

CrapsSeat FullSeat() {
  CrapsSeat s;
  std::memset(&s, 0, sizeof s);
  s.OddsMultiple = 2;
  for (int r = kPass; r <= kDontCome; ++r) {
    s.grid.stake[r][kFlat] = 10;
    for (int n : {4, 5, 6, 8, 9, 10}) {
      s.grid.stake[r][n] = 10;
      if (r == kPass || r == kCome)
        s.TakeOdds.stake[r][n] = TakeOddsAmount(10, 2, n);
      else
        s.LayOdds.stake[r][n] = LayOddsAmount(10, 2, n);
    }
  }
  s.grid.stake[kField][kFlat] = 10;
  for (int n : {4, 5, 6, 8, 9, 10}) s.grid.stake[kPlace][n] = 12;
  s.grid.stake[kBig][6] = s.grid.stake[kBig][8] = 10;
  for (int n : {4, 6, 8, 10}) s.grid.stake[kHard][n] = 5;
  for (int c : {2, 3, 7, 11, 12, kAnyCraps, kHorn}) s.grid.stake[kOneRoll][c] = 4;
  return s;
}

void BM_SettleRollFourSeats(benchmark::State& state) {
  const CrapsSeat full = FullSeat();
  CrapsSeat seats[4] = {full, full, full, full};
  double banks[4] = {};
  FixedOdds ask(2);
  int roll = 0;
  for (auto _ : state) {
    // Every total in turn, the point on (6) so that every bet works.
    const int d1 = 1 + roll % 6, d2 = 1 + (roll / 6) % 6;
    ++roll;
    // Laying the stakes out again is not part of the roll: it is left out of
    // the time.
    for (CrapsSeat& s : seats) {
      s.grid = full.grid;
      s.TakeOdds = full.TakeOdds;
      s.LayOdds = full.LayOdds;
    }
    benchmark::ClobberMemory();
    const auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < 4; ++k) {
      SettleSeat(k + 1, seats[k], banks[k], 6, d1, d2, ask);
      ChargeStandingBets(seats[k], banks[k]);
    }
    benchmark::DoNotOptimize(banks);
    benchmark::ClobberMemory();
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
}
BENCHMARK(BM_SettleRollFourSeats)->UseManualTime();

}  // namespace

// One keno draw of twenty numbers and its settlement, without the screen.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "games/keno/keno_rules.h"
#include "platform/pc.h"

namespace {

uint64_t SplitMix(void* state) {
  uint64_t& s = *static_cast<uint64_t*>(state);
  uint64_t z = (s += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
// Uniform 0..n-1 without bias by the multiply-and-shift method, which needs
// a division only in the rare rejected case.
int Uniform(void* state, int n) {
  const uint64_t range = static_cast<uint64_t>(n);
  unsigned __int128 m = static_cast<unsigned __int128>(SplitMix(state)) * range;
  uint64_t low = static_cast<uint64_t>(m);
  if (low < range) {
    const uint64_t threshold = (0 - range) % range;
    while (low < threshold) {
      m = static_cast<unsigned __int128>(SplitMix(state)) * range;
      low = static_cast<uint64_t>(m);
    }
  }
  return static_cast<int>(m >> 64);
}

// The platform's own bounded draw, for comparison.
int PlatformUniform(void* state, int n) { return pc::UniformBelow(SplitMix, state, n); }

void BM_KenoDrawAndSettle(benchmark::State& state) {
  keno::Marks marks;
  for (int n : {3, 14, 25, 36, 47, 58, 69, 70, 71, 80}) keno::ToggleMark(marks, n);
  uint64_t seed = 42;
  double paid = 0;
  for (auto _ : state) {
    keno::DrawState d;
    keno::StartDraw(d);
    keno::FinishDraw(d, marks, Uniform, &seed);
    paid += keno::Settle(marks.count, d.hits, 4.0);
    benchmark::DoNotOptimize(paid);
  }
}
BENCHMARK(BM_KenoDrawAndSettle);

void BM_KenoDrawAndSettleOnThePlatformDraw(benchmark::State& state) {
  keno::Marks marks;
  for (int n : {3, 14, 25, 36, 47, 58, 69, 70, 71, 80}) keno::ToggleMark(marks, n);
  uint64_t seed = 42;
  double paid = 0;
  for (auto _ : state) {
    keno::DrawState d;
    keno::StartDraw(d);
    keno::FinishDraw(d, marks, PlatformUniform, &seed);
    paid += keno::Settle(marks.count, d.hits, 4.0);
    benchmark::DoNotOptimize(paid);
  }
}
BENCHMARK(BM_KenoDrawAndSettleOnThePlatformDraw);

}  // namespace

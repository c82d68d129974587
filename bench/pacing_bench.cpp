// What one picture of a show costs to draw, and to draw and present as the
// window does: a place of the roulette ball (its background kept, the ball
// laid over and lifted off, the pockets' palette turned) and a number of the
// keno draw (the number and the hit line). Each must take well under the
// pause that holds it (15 ms for the ball, 125 ms for a number), so the
// pauses and not the drawing set how long the shows last.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "games/keno/keno_state.h"
#include "games/roulette/roulette_table.h"
#include "platform/backends/test/test_machine.h"
#include "platform/gfx.h"

namespace {

uint32_t g_rgba[gfx::kWidth * gfx::kHeight];

void BallPlaces(benchmark::State& state, bool presented) {
  pc::test::Machine m;
  gfx::InitGraph();
  roulette::PrepareBall();
  int k = 0;
  for (auto _ : state) {
    const gfx::Point b = roulette::BallPlace(k);
    roulette::LayBall(b);
    if (presented) {
      gfx::ConvertToRgba(gfx::TheScreen().visualPage, g_rgba);
      benchmark::DoNotOptimize(g_rgba[0]);
    }
    roulette::LiftBall(b);
    if (k % 2 == 1) roulette::SetPaletteSetting(roulette::g.paletteSetting + 1);
    k = (k + 1) % 65;
  }
}
void BM_RouletteBallPlace(benchmark::State& state) { BallPlaces(state, false); }
void BM_RouletteBallPlacePresented(benchmark::State& state) { BallPlaces(state, true); }
BENCHMARK(BM_RouletteBallPlace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouletteBallPlacePresented)->Unit(benchmark::kMicrosecond);

void KenoNumbers(benchmark::State& state, bool presented) {
  pc::test::Machine m;
  gfx::InitGraph();
  int n = 1;
  for (auto _ : state) {
    keno::DrawNumber(n, n % 2 ? gfx::kBlue : gfx::kBlack);
    keno::RedrawHitLine();
    if (presented) {
      gfx::ConvertToRgba(gfx::TheScreen().visualPage, g_rgba);
      benchmark::DoNotOptimize(g_rgba[0]);
    }
    n = n % 80 + 1;
  }
}
void BM_KenoDrawnNumber(benchmark::State& state) { KenoNumbers(state, false); }
void BM_KenoDrawnNumberPresented(benchmark::State& state) { KenoNumbers(state, true); }
BENCHMARK(BM_KenoDrawnNumber)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KenoDrawnNumberPresented)->Unit(benchmark::kMicrosecond);

}  // namespace

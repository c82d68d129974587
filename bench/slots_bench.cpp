// Speed of the slot machines' spin: working out a whole spin, drawing one
// frame of it (three 25 x 76 picture transfers), and a frame with the page
// presented as the window does it. A frame must take well under the 20 ms
// that paces it, so the pace and not the drawing sets a spin's length.
#include <benchmark/benchmark.h>

#include "games/slots/slots_pictures.h"
#include "games/slots/slots_spin.h"
#include "games/slots/slots_state.h"
#include "platform/backends/test/test_machine.h"
#include "platform/gfx.h"

namespace {

void SetUpMachine() {
  gfx::InitGraph();
  slots::g.machine = slots::kFruits;
  slots::g.offsetY = 0;
  for (int s = slots::kFirstSymbol; s <= slots::kLastSymbol; ++s) {
    uint8_t* pic = slots::g.symbols[s - slots::kFirstSymbol];
    const char* problem = nullptr;
    slots::PictureFromBytes(nullptr, 0, 25, 25, s, pic, &problem);  // one flat colour each
  }
  for (int r = 1; r <= slots::kReels; ++r) slots::ComposeStrip(slots::g.machine, r, slots::g.symbols, slots::g.strip[r]);
}

void BM_SlotsPlanSpin(benchmark::State& state) {
  const int start[4] = {0, 75, 75, 75};
  const int target[4] = {0, 0, 0, 0};  // the longest spin, 123 frames
  slots::SpinPlan plan;
  for (auto _ : state) {
    slots::PlanSpin(start, target, plan);
    benchmark::DoNotOptimize(plan.frames);
  }
}
BENCHMARK(BM_SlotsPlanSpin)->Unit(benchmark::kMicrosecond);

void BM_SlotsSpinFrame(benchmark::State& state) {
  pc::test::Machine m;
  SetUpMachine();
  const int start[4] = {0, 75, 75, 75};
  const int target[4] = {0, 0, 0, 0};
  slots::SpinPlan plan;
  slots::PlanSpin(start, target, plan);
  int k = 1;
  for (auto _ : state) {
    slots::DrawReels(plan.position[k]);
    k = k % plan.frames + 1;
  }
}
BENCHMARK(BM_SlotsSpinFrame)->Unit(benchmark::kMicrosecond);

void BM_SlotsSpinFramePresented(benchmark::State& state) {
  pc::test::Machine m;
  SetUpMachine();
  const int start[4] = {0, 75, 75, 75};
  const int target[4] = {0, 0, 0, 0};
  slots::SpinPlan plan;
  slots::PlanSpin(start, target, plan);
  static uint32_t out[gfx::kWidth * gfx::kHeight];
  int k = 1;
  for (auto _ : state) {
    slots::DrawReels(plan.position[k]);
    gfx::ConvertToRgba(gfx::TheScreen().visualPage, out);
    benchmark::DoNotOptimize(out[0]);
    k = k % plan.frames + 1;
  }
}
BENCHMARK(BM_SlotsSpinFramePresented)->Unit(benchmark::kMicrosecond);

}  // namespace

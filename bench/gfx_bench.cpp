// Speed of the screen operations the programs lean on: presenting the page,
// box fills, flood fills, thick ellipses and stroked text.
#include <benchmark/benchmark.h>

#include "platform/backends/test/test_machine.h"
#include "platform/gfx.h"

namespace {

using namespace gfx;

// Presenting: the whole visual page through the palette, every frame.
void BM_ConvertToRgba(benchmark::State& state) {
  InitGraph();
  static uint32_t out[kWidth * kHeight];
  for (auto _ : state) {
    ConvertToRgba(0, out);
    benchmark::DoNotOptimize(out[kWidth * kHeight - 1]);
  }
}
BENCHMARK(BM_ConvertToRgba)->Unit(benchmark::kMicrosecond);

// A full-screen box as the screens start: outline and solid fill.
void BM_FullScreenBox(benchmark::State& state) {
  InitGraph();
  const Point box[5] = {{0, 0}, {0, kMaxY}, {kMaxX, kMaxY}, {kMaxX, 0}, {0, 0}};
  SetColor(14);
  SetFillStyle(kSolidFill, 14);
  for (auto _ : state) FillPoly(5, box);
}
BENCHMARK(BM_FullScreenBox)->Unit(benchmark::kMicrosecond);

void BM_FullScreenBar(benchmark::State& state) {
  InitGraph();
  SetFillStyle(kSolidFill, 14);
  for (auto _ : state) Bar(0, 0, kMaxX, kMaxY);
}
BENCHMARK(BM_FullScreenBar)->Unit(benchmark::kMicrosecond);

// The felt: 600 x 250 inside a border, filled again each time.
void BM_FloodFillFelt(benchmark::State& state) {
  InitGraph();
  SetColor(6);
  Rectangle(19, 41, 620, 292);
  int colour = 2;
  for (auto _ : state) {
    SetFillStyle(kSolidFill, colour);
    FloodFill(320, 150, 6);
    colour = colour == 2 ? 3 : 2;
  }
}
BENCHMARK(BM_FloodFillFelt)->Unit(benchmark::kMicrosecond);

void BM_ThickEllipse(benchmark::State& state) {
  InitGraph();
  SetColor(6);
  SetLineStyle(kSolidLine, 0, kThickWidth);
  for (auto _ : state) Ellipse(320, 92, 0, 360, 315, 170);
}
BENCHMARK(BM_ThickEllipse)->Unit(benchmark::kMicrosecond);

void BM_ThickHalfEllipse(benchmark::State& state) {
  InitGraph();
  SetColor(6);
  SetLineStyle(kSolidLine, 0, kThickWidth);
  for (auto _ : state) Ellipse(320, 92, 180, 360, 315, 170);
}
BENCHMARK(BM_ThickHalfEllipse)->Unit(benchmark::kMicrosecond);

void BM_PieSlice(benchmark::State& state) {
  InitGraph();
  SetColor(15);
  SetFillStyle(kSolidFill, 4);
  for (auto _ : state) PieSlice(146, 175, 100, 131, 125);
}
BENCHMARK(BM_PieSlice)->Unit(benchmark::kMicrosecond);

void BM_StrokedTitle(benchmark::State& state) {
  pc::test::Machine m;
  m.InstallData();
  InitGraph();
  SetTextStyle(kTriplexFont, kHorizDir, 6);
  SetTextJustify(kCenterText, kTopText);
  SetColor(15);
  for (auto _ : state) OutTextXY(319, 100, "ROYALE");
}
BENCHMARK(BM_StrokedTitle)->Unit(benchmark::kMicrosecond);

void BM_SmallFontLine(benchmark::State& state) {
  pc::test::Machine m;
  m.InstallData();
  InitGraph();
  SetTextStyle(kSmallFont, kHorizDir, 4);
  SetColor(15);
  for (auto _ : state) OutTextXY(10, 100, "PASS LINE  DONT PASS BAR  8 to 1");
}
BENCHMARK(BM_SmallFontLine)->Unit(benchmark::kMicrosecond);

void BM_Text8x8Line(benchmark::State& state) {
  InitGraph();
  SetColor(15);
  for (auto _ : state) OutTextXY(0, 100, "Name:    Bank:        1,000.00  Bet:      25.00 Win:");
}
BENCHMARK(BM_Text8x8Line)->Unit(benchmark::kMicrosecond);

void BM_PutCardImage(benchmark::State& state) {
  InitGraph();
  static uint8_t img[2182];
  GetImage(0, 0, 60, 67, img);
  for (auto _ : state) PutImage(200, 100, img, sizeof img, kCopyPut);
}
BENCHMARK(BM_PutCardImage)->Unit(benchmark::kMicrosecond);

}  // namespace

// How soon a tone is heard on the real backend's speaker: after a short
// silence (the device still runs) and after a long one (the device rested and
// is opened again). The time is from the call that starts the tone to the end
// of the first audio callback that rendered it. The output is the audio
// library's: SDL_AUDIODRIVER=dummy or =disk (dummy when not set).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>

#include "platform/backends/sdl/sdl_speaker.h"
#include "platform/backends/sdl/sdl_system.h"

namespace {

using pc::sdl::Speaker;

bool OpenSpeaker(Speaker& sp, benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (const char* d = std::getenv("SDL_AUDIODRIVER")) state.SetLabel(d);
  if (sp.Open()) return true;
  state.SkipWithError("no audio output");
  return false;
}

// Waits (up to 100 ms) until the tone started by the last Set was heard.
double HeardMs(Speaker& sp, uint64_t before) {
  const uint64_t give = pc::sdl::SteadyMicros() + 100000;
  while (sp.LastStartUs() == before && pc::sdl::SteadyMicros() < give) SDL_Delay(0);
  return static_cast<double>(sp.LastStartUs()) / 1000.0;
}

void BM_ToneAfterShortSilence(benchmark::State& state) {
  Speaker sp;
  if (!OpenSpeaker(sp, state)) return;
  double worst = 0;
  for (auto _ : state) {
    SDL_Delay(30);  // a short silence, as between the tones of a count
    const uint64_t before = sp.LastStartUs();
    sp.Set(440);
    const double ms = HeardMs(sp, before);
    if (ms > worst) worst = ms;
    state.SetIterationTime(ms / 1000.0);
    SDL_Delay(10);
    sp.Set(0);
  }
  state.counters["worst_ms"] = worst;
  sp.Close();
}
BENCHMARK(BM_ToneAfterShortSilence)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_ToneAfterLongSilence(benchmark::State& state) {
  Speaker sp;
  if (!OpenSpeaker(sp, state)) return;
  sp.SetRestMs(0);  // every silence is long enough to put the device away
  double worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sp.Set(0);
    SDL_Delay(20);
    sp.Rest();
    if (sp.Running()) state.SkipWithError("the device did not rest");
    state.ResumeTiming();
    const uint64_t t0 = pc::sdl::SteadyMicros();
    sp.Set(440);  // opens the device and returns once the tone is rendered
    const double ms = static_cast<double>(pc::sdl::SteadyMicros() - t0) / 1000.0;
    if (ms > worst) worst = ms;
    state.SetIterationTime(ms / 1000.0);
    SDL_Delay(10);
  }
  sp.Set(0);
  state.counters["worst_ms"] = worst;
  sp.Close();
}
BENCHMARK(BM_ToneAfterLongSilence)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

// The processor time of the whole program (the audio thread included) in the
// second after a 50 ms tone, the program waiting as an idle wait does: asking
// the speaker to rest and sleeping until it would. As % of one core.
void BM_CpuInTheSecondAfterATone(benchmark::State& state) {
  Speaker sp;
  if (!OpenSpeaker(sp, state)) return;
  double worst = 0, sum = 0;
  int n = 0;
  for (auto _ : state) {
    sp.Set(440);
    SDL_Delay(50);
    sp.Set(0);
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    const uint64_t t0 = pc::sdl::SteadyMicros();
    while (pc::sdl::SteadyMicros() - t0 < 1000000) {
      const int untilRest = sp.Rest();
      const uint64_t left = 1000000 - (pc::sdl::SteadyMicros() - t0);
      int ms = static_cast<int>(left / 1000) + 1;
      if (ms > 100) ms = 100;
      if (untilRest >= 0 && untilRest < ms) ms = untilRest;
      SDL_Delay(static_cast<Uint32>(ms));
    }
    getrusage(RUSAGE_SELF, &after);
    const double wall = static_cast<double>(pc::sdl::SteadyMicros() - t0) / 1e6;
    auto secs = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    const double cpu = secs(after.ru_utime) + secs(after.ru_stime) - secs(before.ru_utime) - secs(before.ru_stime);
    const double percent = 100 * cpu / wall;
    sum += percent;
    ++n;
    if (percent > worst) worst = percent;
    state.SetIterationTime(cpu);
  }
  state.counters["cpu_percent"] = n ? sum / n : 0;
  state.counters["worst_percent"] = worst;
  sp.Close();
}
BENCHMARK(BM_CpuInTheSecondAfterATone)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

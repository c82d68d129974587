#include "platform/backends/sdl/sdl_speaker.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <new>
#include <thread>

#include "platform/backends/sdl/sdl_system.h"

namespace pc::sdl {
namespace {

// Smooths the square's edges (a polynomial band-limited step) so high tones
// do not alias into whistles.
double Blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

SquareWave::SquareWave(int sampleRate) : rate_(sampleRate > 0 ? sampleRate : 48000) {
  rampStep_ = kVolume / (kRampMs * static_cast<float>(rate_) / 1000.0f);
}

void SquareWave::Render(int16_t* out, int n) {
  const int nyquist = rate_ / 2 - 1;
  for (int i = 0; i < n; ++i) {
    float target = 0.0f;
    if (targetHz_ > 0) {
      // A new frequency takes effect at once but the phase runs on, so the
      // wave never jumps.
      const int hz = targetHz_ < nyquist ? targetHz_ : nyquist;
      step_ = static_cast<double>(hz) / rate_;
      target = kVolume;
    }
    if (amp_ < target) {
      amp_ += rampStep_;
      if (amp_ > target) amp_ = target;
    } else if (amp_ > target) {
      amp_ -= rampStep_;
      if (amp_ < target) amp_ = target;
    }
    if (amp_ <= 0.0f) {
      amp_ = 0.0f;
      phase_ = 0.0;
      out[i] = 0;
      continue;
    }
    double v = phase_ < 0.5 ? 1.0 : -1.0;
    v += Blep(phase_, step_);
    double half = phase_ + 0.5;
    if (half >= 1.0) half -= 1.0;
    v -= Blep(half, step_);
    phase_ += step_;
    if (phase_ >= 1.0) phase_ -= 1.0;
    out[i] = static_cast<int16_t>(v * amp_ * 32767.0);
  }
}

bool Speaker::Open() {
  if (available_) return true;
  // Looking for a sound device on a machine without one makes the audio
  // libraries print pages of errors; the program runs on silently anyway.
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  available_ = true;
  if (!OpenDevice()) {
    available_ = false;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

bool Speaker::OpenDevice() {
  QuietStderr quiet;  // some outputs announce themselves at every opening
  SDL_AudioSpec want{}, have{};
  want.freq = 48000;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  // 192 samples, 4 ms exactly: a tone starts and stops within 5 ms of its
  // call, and outputs that pace themselves in whole milliseconds keep time.
  want.samples = 192;
  want.callback = Callback;
  want.userdata = this;
  dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (dev_ == 0) return false;
  delete wave_;
  wave_ = new (std::nothrow) SquareWave(have.freq);
  if (!wave_) {
    SDL_CloseAudioDevice(dev_);
    dev_ = 0;
    return false;
  }
  ++opens_;
  silentSinceUs_ = SteadyMicros();
  SDL_PauseAudioDevice(dev_, 0);
  return true;
}

void Speaker::CloseDevice() {
  if (!dev_) return;
  // Waits for the callback in progress and ends the device's thread.
  SDL_CloseAudioDevice(dev_);
  dev_ = 0;
  delete wave_;
  wave_ = nullptr;
}

void Speaker::Close() {
  if (!available_) return;
  if (dev_ && hz_.load() != 0) {
    hz_.store(0);
    SDL_Delay(static_cast<Uint32>(SquareWave::kRampMs) + 12);  // let the fade-out play
  }
  hz_.store(0);
  CloseDevice();
  available_ = false;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Set(int hz) {
  if (hz < 0) hz = 0;
  const int was = hz_.load();
  if (hz == was) return;
  if (hz == 0) {
    hz_.store(0);
    silentSinceUs_ = SteadyMicros();
    return;
  }
  if (was == 0) toneSetUs_.store(SteadyMicros());
  if (dev_ || !available_) {
    hz_.store(hz);
    return;
  }
  // The device rested: open it again with the tone already asked for, and
  // return once its first buffer is rendered, so the tone lasts from now as
  // long as the caller keeps it on.
  hz_.store(hz);
  const unsigned before = callbacks_.load();
  if (!OpenDevice()) {
    available_ = false;  // the device went away: silence from now on
    hz_.store(0);
    return;
  }
  const uint64_t give = SteadyMicros() + 50000;
  while (callbacks_.load() == before && SteadyMicros() < give) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

int Speaker::Rest() {
  if (!dev_ || hz_.load() != 0) return -1;
  const uint64_t quiet = SteadyMicros() - silentSinceUs_;
  const uint64_t rest = static_cast<uint64_t>(restMs_) * 1000;
  if (quiet < rest) return static_cast<int>((rest - quiet + 999) / 1000);
  CloseDevice();
  return -1;
}

void Speaker::Callback(void* self, Uint8* stream, int len) {
  Speaker* s = static_cast<Speaker*>(self);
  const int hz = s->hz_.load();
  s->wave_->SetHz(hz);
  s->wave_->Render(reinterpret_cast<int16_t*>(stream), len / 2);
  if (hz) {
    const uint64_t asked = s->toneSetUs_.exchange(0);
    if (asked) s->lastStartUs_.store(SteadyMicros() - asked);
  }
  s->callbacks_.fetch_add(1);
}

}  // namespace pc::sdl

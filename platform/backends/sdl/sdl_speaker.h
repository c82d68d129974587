// The PC speaker: a square wave at the requested frequency, made in the audio
// callback. It fades in and out over a few milliseconds and keeps its phase
// when the frequency changes, so tones start and stop without a click.
// Without an audio device the program runs silently with the same timing.
#pragma once
#include <SDL2/SDL_audio.h>

#include <atomic>
#include <cstdint>

namespace pc::sdl {

// The wave itself, apart from the device so it can be checked sample by sample.
class SquareWave {
 public:
  static constexpr float kVolume = 0.12f;    // of full scale
  static constexpr float kRampMs = 4.0f;

  explicit SquareWave(int sampleRate);
  void SetHz(int hz) { targetHz_ = hz; }      // 0 = off
  void Render(int16_t* out, int n);
  bool Silent() const { return amp_ == 0.0f && targetHz_ == 0; }

 private:
  int rate_;
  int targetHz_ = 0;
  double phase_ = 0.0, step_ = 0.0;  // in cycles
  float amp_ = 0.0f, rampStep_;
};

class Speaker {
 public:
  // Opens the default audio device; false (and silence) when there is none.
  bool Open();
  void Close();
  bool IsOpen() const { return dev_ != 0; }
  void Set(int hz);  // 0 = off

 private:
  static void Callback(void* self, Uint8* stream, int len);
  SDL_AudioDeviceID dev_ = 0;
  SquareWave* wave_ = nullptr;
  std::atomic<int> hz_{0};
};

}  // namespace pc::sdl

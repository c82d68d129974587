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

// The device runs only while it is needed: after kRestMs of silence it is
// closed, so a program waiting for input has no audio thread waking it (an
// open device wakes it every buffer, 250 times a second, even in silence),
// and the next tone opens it again (the call waits for the device's first
// buffer, so the tone keeps its length). The rest is long enough for
// the tones of a sequence (a count, a roll, a draw) to follow one another on
// the running device: a tone after a shorter silence starts at the device's
// next callback (one 192-sample buffer, 4 ms).
class Speaker {
 public:
  static constexpr int kRestMs = 100;
  void SetRestMs(int ms) { restMs_ = ms; }  // for checks of the rest itself

  // Starts the audio system and opens the default device; false (and
  // silence from then on) when there is none.
  bool Open();
  void Close();
  bool IsOpen() const { return available_; }
  // The device is open and its callbacks run.
  bool Running() const { return dev_ != 0; }
  // 0 = off. A tone while the device rests opens it again: the call returns
  // once the device has rendered the tone's first buffer.
  void Set(int hz);
  // For the program's idle moments: closes the device once it has been
  // silent kRestMs (or what SetRestMs gave). Returns the milliseconds until it would, or -1 when the
  // device is not running or a tone sounds.
  int Rest();

  // Microseconds from the Set that started the latest tone to the end of the
  // first callback that rendered it (0 until a tone was heard), and the
  // number of times the device was opened.
  uint64_t LastStartUs() const { return lastStartUs_.load(); }
  int Opens() const { return opens_; }

 private:
  bool OpenDevice();
  void CloseDevice();
  static void Callback(void* self, Uint8* stream, int len);
  SDL_AudioDeviceID dev_ = 0;
  SquareWave* wave_ = nullptr;
  bool available_ = false;
  int opens_ = 0;
  int restMs_ = kRestMs;
  uint64_t silentSinceUs_ = 0;
  std::atomic<int> hz_{0};
  std::atomic<uint64_t> toneSetUs_{0};   // when the sounding tone was asked for; 0 when heard
  std::atomic<uint64_t> lastStartUs_{0};
  std::atomic<unsigned> callbacks_{0};
};

}  // namespace pc::sdl

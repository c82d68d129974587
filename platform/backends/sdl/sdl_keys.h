// Turning window key events into the PC keyboard's codes, and the type-ahead
// buffer they wait in.
//
// Each key gives exactly one character: printable keys arrive as text (so the
// keyboard layout and Shift are honoured), the control and extended keys as
// key presses. Both events come for a printable key; only the text counts.
#pragma once
#include <SDL2/SDL_keycode.h>

#include <cstdint>

namespace pc::sdl {

// The codes a key press gives when it is a control or extended key: Enter 13,
// Backspace 8, Tab 9, Escape 27, or 0 followed by the scan code. Returns how
// many codes were written to out (0 for keys that come as text or mean
// nothing here).
int KeyDownCodes(SDL_Keycode sym, uint16_t mod, uint8_t out[2]);

// The codes of typed text (UTF-8): printable ASCII only; other characters
// have no single code the programs could show and are dropped.
int TextCodes(const char* utf8, uint8_t* out, int max);

// The type-ahead buffer: full means further keys are dropped, as on the PC.
class KeyQueue {
 public:
  bool Empty() const { return head_ == tail_; }
  // Both codes of an extended key go in or neither.
  bool Push(const uint8_t* codes, int n);
  int Pop();  // -1 when empty
  void Clear() { head_ = tail_ = 0; }

 private:
  static constexpr int kSize = 64;
  uint8_t buf_[kSize] = {};
  int head_ = 0, tail_ = 0;
};

}  // namespace pc::sdl

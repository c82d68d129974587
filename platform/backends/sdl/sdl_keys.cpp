/*
 * Turns SDL key presses and typed text into byte codes and holds them in a ring buffer until they
 * are read. KeyDownCodes answers 0 for a printable key, so that the text event supplies it through
 * TextCodes instead. The backend pushes both results into one KeyQueue, so they come out in the
 * order the events were handled.
 */
#include "platform/backends/sdl/sdl_keys.h"

#include "platform/pc.h"

namespace pc::sdl {
namespace {

// Scan code of an extended key, or 0.
int ExtendedScan(SDL_Keycode sym, bool numLock) {
  switch (sym) {
    case SDLK_HOME: return kHome;
    case SDLK_UP: return kUp;
    case SDLK_PAGEUP: return kPgUp;
    case SDLK_LEFT: return kLeft;
    case SDLK_RIGHT: return kRight;
    case SDLK_END: return kEnd;
    case SDLK_DOWN: return kDown;
    case SDLK_PAGEDOWN: return kPgDn;
    case SDLK_INSERT: return kInsert;
    case SDLK_DELETE: return kDelete;
    default: break;
  }
  // SDL numbers these keys consecutively, so F3 gives kF1 + 2; F11 ends up as 0.
  if (sym >= SDLK_F1 && sym <= SDLK_F10) return kF1 + static_cast<int>(sym - SDLK_F1);
  // With Num Lock off the keypad is the cursor block; with it on the digits
  // come as text.
  if (!numLock) {
    switch (sym) {
      case SDLK_KP_7: return kHome;
      case SDLK_KP_8: return kUp;
      case SDLK_KP_9: return kPgUp;
      case SDLK_KP_4: return kLeft;
      case SDLK_KP_6: return kRight;
      case SDLK_KP_1: return kEnd;
      case SDLK_KP_2: return kDown;
      case SDLK_KP_3: return kPgDn;
      case SDLK_KP_0: return kInsert;
      case SDLK_KP_PERIOD: return kDelete;
      default: break;
    }
  }
  return 0;
}

}  // namespace

int KeyDownCodes(SDL_Keycode sym, uint16_t mod, uint8_t out[2]) {
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: out[0] = 13; return 1;
    case SDLK_BACKSPACE: out[0] = 8; return 1;
    case SDLK_ESCAPE: out[0] = 27; return 1;
    case SDLK_TAB:
      if (mod & KMOD_SHIFT) {  // back-tab is an extended key
        out[0] = 0;
        out[1] = 15;
        return 2;
      }
      out[0] = 9;
      return 1;
    default: break;
  }
  const int scan = ExtendedScan(sym, (mod & KMOD_NUM) != 0);
  if (scan == 0) return 0;
  out[0] = 0;
  out[1] = static_cast<uint8_t>(scan);
  return 2;
}

int TextCodes(const char* utf8, uint8_t* out, int max) {
  int n = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); *p && n < max; ++p) {
    // Bytes of multi-byte characters are all 0x80 and above: skipped.
    if (*p >= 32 && *p < 127) out[n++] = *p;
  }
  return n;
}

bool KeyQueue::Push(const uint8_t* codes, int n) {
  // Adding kSize keeps the difference positive after tail_ wraps: head_ 60 and tail_ 3 give 7
  // codes waiting.
  int used = (tail_ - head_ + kSize) % kSize;
  // One slot stays free, because a full ring would otherwise look empty; with 62 waiting, a single
  // code fits but a pair is refused.
  if (used + n > kSize - 1) return false;
  for (int i = 0; i < n; ++i) {
    buf_[tail_] = codes[i];
    tail_ = (tail_ + 1) % kSize;
  }
  return true;
}

int KeyQueue::Pop() {
  // A queued 0 is a real code, the first of an extended key's pair, so empty needs -1.
  if (Empty()) return -1;
  const int c = buf_[head_];
  head_ = (head_ + 1) % kSize;
  return c;
}

}  // namespace pc::sdl

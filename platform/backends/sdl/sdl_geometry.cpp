#include "platform/backends/sdl/sdl_geometry.h"

#include "platform/gfx.h"

namespace pc::sdl {

Rect Letterbox(int w, int h) {
  if (w < 1) w = 1;
  if (h < 1) h = 1;
  Rect r;
  if (w * 3 <= h * 4) {  // narrower than 4:3: bars above and below
    r.w = w;
    r.h = w * 3 / 4;
  } else {
    r.h = h;
    r.w = h * 4 / 3;
  }
  if (r.w < 1) r.w = 1;
  if (r.h < 1) r.h = 1;
  r.x = (w - r.w) / 2;
  r.y = (h - r.h) / 2;
  return r;
}

namespace {
int Clamp(int v, int hi) { return v < 0 ? 0 : v > hi ? hi : v; }
// Floor division so that points just left of or above the picture do not
// round to its first pixel from the wrong side.
int FloorDiv(long a, long b) { return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b)); }
}  // namespace

void OutputToScreen(const Rect& picture, int ox, int oy, int* x, int* y) {
  // The screen pixel under the centre of output pixel o, as the scaler
  // samples it: floor((o + 1/2) * 640 / w).
  *x = Clamp(FloorDiv((2L * (ox - picture.x) + 1) * gfx::kWidth, 2L * picture.w), gfx::kMaxX);
  *y = Clamp(FloorDiv((2L * (oy - picture.y) + 1) * gfx::kHeight, 2L * picture.h), gfx::kMaxY);
}

void DefaultWindowSize(int usableW, int usableH, int* w, int* h) {
  static const int kSizes[][2] = {{1280, 960}, {960, 720}};
  for (const auto& s : kSizes) {
    // Keep some room for the title bar and the desktop's panels.
    if (s[0] <= usableW - 32 && s[1] <= usableH - 48) {
      *w = s[0];
      *h = s[1];
      return;
    }
  }
  // A small desktop: the largest 4:3 window that fits, but not below 640x480.
  int fh = usableH - 48;
  if ((usableW - 32) * 3 / 4 < fh) fh = (usableW - 32) * 3 / 4;
  if (fh < 480) fh = 480;
  *w = fh * 4 / 3;
  *h = fh;
}

}  // namespace pc::sdl

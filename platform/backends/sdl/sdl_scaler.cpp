/*
 * Converts the indexed page to window pixels, redrawing just the output rows whose source row
 * differs from the copy kept from the previous call. Draw first decides what changed, then paints
 * the bars if needed, scales the picture and gathers the drawn rows into bands. Unless everything
 * is redrawn, the rows it skips must still hold what the previous call put in pixels.
 */
#include "platform/backends/sdl/sdl_scaler.h"

#include <cstring>

namespace pc::sdl {

int Scaler::Draw(const Page& page, const uint32_t lut[16], uint32_t black, uint32_t* pixels, int pitchBytes,
                 int w, int h, bool full, Rect* bands, int maxBands) {
  const Rect pic = Letterbox(w, h);
  // A palette change alters colours without altering any index in the page, so the row comparison
  // would miss it.
  if (!have_ || w != w_ || h != h_ || std::memcmp(lut, lastLut_, sizeof lastLut_) != 0) full = true;
  if (w != w_ || h != h_ || col_.size() != static_cast<size_t>(pic.w)) {
    col_.resize(static_cast<size_t>(pic.w));  // only when the window changes size
    for (int x = 0; x < pic.w; ++x)
      col_[x] = static_cast<uint16_t>((2L * x + 1) * gfx::kWidth / (2L * pic.w));
    w_ = w;
    h_ = h;
  }
  auto row = [&](int y) { return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) + static_cast<long>(y) * pitchBytes); };

  bool changed[gfx::kHeight];
  for (int y = 0; y < gfx::kHeight; ++y)
    changed[y] = full || std::memcmp(page[y], last_[y], gfx::kWidth) != 0;

  if (full) {  // the bars
    for (int y = 0; y < h; ++y) {
      uint32_t* d = row(y);
      if (y < pic.y || y >= pic.y + pic.h) {
        for (int x = 0; x < w; ++x) d[x] = black;
      } else {
        for (int x = 0; x < pic.x; ++x) d[x] = black;
        for (int x = pic.x + pic.w; x < w; ++x) d[x] = black;
      }
    }
  }

  int n = 0;
  int prevSrc = -1;
  bool prevDrawn = false;
  for (int oy = 0; oy < pic.h; ++oy) {
    // At a picture height of 960, oy 0 to 2 show row 0 and oy 3 gives 2450 / 1920 = 1.
    const int sy = static_cast<int>((2L * oy + 1) * gfx::kHeight / (2L * pic.h));
    uint32_t* d = row(pic.y + oy) + pic.x;
    const bool draw = changed[sy];
    if (draw) {
      if (sy == prevSrc && prevDrawn) {
        std::memcpy(d, row(pic.y + oy - 1) + pic.x, static_cast<size_t>(pic.w) * 4);
      } else {
        const uint8_t* s = page[sy];
        for (int x = 0; x < pic.w; ++x) d[x] = lut[s[col_[x]] & 15];
      }
      // Grow the current band or start a new one.
      if (n > 0 && bands[n - 1].y + bands[n - 1].h == pic.y + oy) {
        ++bands[n - 1].h;
      } else if (n < maxBands) {
        bands[n++] = Rect{pic.x, pic.y + oy, pic.w, 1};
      } else {  // too many: one band from the first to here
        // Unchanged rows in between are taken in too: a first band at y 10 merged at output row 40
        // becomes 31 high.
        bands[0].h = pic.y + oy + 1 - bands[0].y;
        n = 1;
      }
    }
    prevSrc = sy;
    prevDrawn = draw;
  }
  if (full) {
    n = 1;
    bands[0] = Rect{0, 0, w, h};
  }
  std::memcpy(last_, page, sizeof last_);
  std::memcpy(lastLut_, lut, sizeof lastLut_);
  have_ = true;
  return n;
}

}  // namespace pc::sdl

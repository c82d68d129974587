// Scales the palette-indexed page straight into the window's 32-bit pixels:
// each output pixel shows the screen pixel under its centre (sharp, no
// blending), inside the letterbox, with black bars. It remembers what it last
// drew and redraws only the rows of the screen that changed, so a small change
// (a counter, a card) sends only a few lines of pixels to the display.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/backends/sdl/sdl_geometry.h"
#include "platform/gfx.h"

namespace pc::sdl {

class Scaler {
 public:
  using Page = uint8_t[gfx::kHeight][gfx::kWidth];

  // Draws page through lut (palette index -> pixel value) into a w x h output
  // of pitchBytes per row. full redraws everything, bars included (a new or
  // resized output). Returns the number of horizontal bands of the output
  // that changed, written to bands; when there are more than maxBands the
  // first one grows to take in the rest.
  int Draw(const Page& page, const uint32_t lut[16], uint32_t black, uint32_t* pixels, int pitchBytes,
           int w, int h, bool full, Rect* bands, int maxBands);

 private:
  uint8_t last_[gfx::kHeight][gfx::kWidth] = {};
  uint32_t lastLut_[16] = {};
  bool have_ = false;
  int w_ = 0, h_ = 0;
  std::vector<uint16_t> col_;  // screen column of each output column of the picture
};

}  // namespace pc::sdl

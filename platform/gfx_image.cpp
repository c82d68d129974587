// Saved images: a rectangle of the active page as width-1, height-1 (16-bit
// little-endian) and per row four plane slices, intensity, red, green, blue
// (colour bits 3, 2, 1, 0), bit 7 of a slice's first byte leftmost. The
// picture files keep two spare bytes after the rows; ImageSize counts them.
#include <algorithm>
#include <cstring>

#include "platform/gfx.h"
#include "platform/gfx_internal.h"

namespace gfx {

using detail::St;

size_t ImageSize(int x1, int y1, int x2, int y2) {
  const int w = (x2 > x1 ? x2 - x1 : x1 - x2) + 1;
  const int h = (y2 > y1 ? y2 - y1 : y1 - y2) + 1;
  const size_t bpr = static_cast<size_t>((w - 1) / 8 + 1);
  return 4 + static_cast<size_t>(h) * 4 * bpr + 2;
}

void GetImage(int x1, int y1, int x2, int y2, uint8_t* buffer) {
  if (!buffer) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  const int bpr = (w - 1) / 8 + 1;
  buffer[0] = static_cast<uint8_t>((w - 1) & 0xFF);
  buffer[1] = static_cast<uint8_t>((w - 1) >> 8);
  buffer[2] = static_cast<uint8_t>((h - 1) & 0xFF);
  buffer[3] = static_cast<uint8_t>((h - 1) >> 8);
  uint8_t* out = buffer + 4;
  const int ox = x1 + St().vx1, oy = y1 + St().vy1;
  for (int r = 0; r < h; ++r) {
    std::memset(out, 0, static_cast<size_t>(4 * bpr));
    const int y = oy + r;
    if (y >= 0 && y <= kMaxY) {
      const uint8_t* row = detail::ActiveRow(y);
      for (int i = 0; i < w; ++i) {
        const int x = ox + i;
        if (x < 0 || x > kMaxX) continue;
        const int c = row[x];
        const uint8_t bit = static_cast<uint8_t>(0x80 >> (i & 7));
        const int byte = i >> 3;
        if (c & 8) out[byte] |= bit;
        if (c & 4) out[bpr + byte] |= bit;
        if (c & 2) out[2 * bpr + byte] |= bit;
        if (c & 1) out[3 * bpr + byte] |= bit;
      }
    }
    out += 4 * bpr;
  }
  // The spare bytes are left alone: a buffer sized for the rows alone is safe.
}

namespace {

void PutRows(int x, int y, const uint8_t* buffer, int w, int h, int mode) {
  const int bpr = (w - 1) / 8 + 1;
  const int ox = x + St().vx1, oy = y + St().vy1;
  // Only the part on the screen is drawn.
  const int i0 = std::max(0, -ox), i1 = std::min(w, kWidth - ox);
  const int r0 = std::max(0, -oy), r1 = std::min(h, kHeight - oy);
  for (int r = r0; r < r1; ++r) {
    const uint8_t* in = buffer + 4 + static_cast<size_t>(r) * 4 * bpr;
    uint8_t* row = detail::ActiveRow(oy + r) + ox;
    for (int i = i0; i < i1; ++i) {
      const int byte = i >> 3, sh = 7 - (i & 7);
      const int c = (((in[byte] >> sh) & 1) << 3) | (((in[bpr + byte] >> sh) & 1) << 2) |
                    (((in[2 * bpr + byte] >> sh) & 1) << 1) | ((in[3 * bpr + byte] >> sh) & 1);
      uint8_t& p = row[i];
      switch (mode) {
        case kXorPut: p = static_cast<uint8_t>(p ^ c); break;
        case kOrPut: p = static_cast<uint8_t>(p | c); break;
        case kAndPut: p = static_cast<uint8_t>(p & c); break;
        case kNotPut: p = static_cast<uint8_t>(~c & 15); break;
        default: p = static_cast<uint8_t>(c); break;
      }
    }
  }
  detail::Touch();
}

}  // namespace

bool PutImage(int x, int y, const uint8_t* buffer, size_t size, int mode) {
  if (!buffer || size < 4) return false;
  const int w = (buffer[0] | (buffer[1] << 8)) + 1;
  const int h = (buffer[2] | (buffer[3] << 8)) + 1;
  // A header larger than the screen is no picture this screen ever saved.
  if (w > kWidth || h > kHeight) return false;
  const size_t row = 4 * static_cast<size_t>((w - 1) / 8 + 1);
  const size_t rows = (size - 4) / row;
  const int drawn = rows < static_cast<size_t>(h) ? static_cast<int>(rows) : h;
  if (drawn > 0) PutRows(x, y, buffer, w, drawn, mode);
  return drawn == h;
}

}  // namespace gfx

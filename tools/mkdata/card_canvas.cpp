// The card art's canvas, text bitmaps and packing into file bytes.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "tools/mkdata/card_art.h"

namespace card_art {

// Both corners are included, so x1 == x2 still gives one column, and reversed corners draw
// nothing. Plot drops points outside the canvas, so the rectangle may hang over the edge.
void Canvas::FillRect(int x1, int y1, int x2, int y2, int c) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) Plot(x, y, c);
}

void Canvas::Rect(int x1, int y1, int x2, int y2, int c) {
  // The corner pixels are plotted by both loops, which is harmless because Plot simply overwrites.
  for (int x = x1; x <= x2; ++x) Plot(x, y1, c), Plot(x, y2, c);
  for (int y = y1; y <= y2; ++y) Plot(x1, y, c), Plot(x2, y, c);
}

// Bresenham's line in integers, both ends included. From (0, 0) to (3, 1), err starts at 3 - 1 = 2
// and the points are (0, 0), (1, 0), (2, 1), (3, 1).
void Canvas::Line(int x1, int y1, int x2, int y2, int c) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Plot(x1, y1, c);
    if (x1 == x2 && y1 == y2) break;
    // Both tests need the error from before this step; reading err again after the x step would
    // spoil the choice of a diagonal move.
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x1 += sx;
    if (e2 <= dx) err += dx, y1 += sy;
  }
}

void Canvas::FillEllipse(double cx, double cy, double rx, double ry, int c) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Pixels are measured at their whole coordinates, so a centre such as 33.5 lies between two
      // rows and gives an even height.
      const double u = (x - cx) / rx, v = (y - cy) / ry;
      if (u * u + v * v <= 1.0) Plot(x, y, c);
    }
}

void Stamp(Canvas& c, int x, int y, const char* const* rows, int count, const Ink* inks, int inkCount) {
  // Each row ends at its own terminator, so rows may differ in length. A character with no entry
  // in the table leaves the canvas alone, just as colour -1 does.
  for (int r = 0; r < count; ++r)
    for (int i = 0; rows[r][i]; ++i)
      for (int k = 0; k < inkCount; ++k)
        if (inks[k].ch == rows[r][i]) {
          if (inks[k].colour >= 0) c.Plot(x + i, y + r, inks[k].colour);
          break;
        }
}

std::vector<uint8_t> PackMask(const std::vector<bool>& ink, int w, int h) {
  const int rowBytes = (w - 1) / 8 + 1;
  // Starting from all ones makes the bits past the width background without further work. With w =
  // 9 a row takes 2 bytes, and ink at x = 8 turns the second into 0x7F.
  std::vector<uint8_t> out(size_t(rowBytes) * h, 0xFF);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (ink[size_t(y) * w + x]) out[size_t(y) * rowBytes + x / 8] &= uint8_t(~(0x80 >> (x % 8)));
  return out;
}

std::vector<uint8_t> PackGlyph(const char* const* rows, int w, int h) {
  std::vector<bool> ink(size_t(w) * h, false);
  // A row shorter than w is filled up with background, and characters past w are ignored.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w && rows[y][x]; ++x) ink[size_t(y) * w + x] = rows[y][x] == '#';
  return PackMask(ink, w, h);
}

std::vector<uint8_t> PackImage(const Canvas& c) {
  // A 61 x 68 card has 8-byte slices, so the image takes 4 + 68 * 4 * 8 = 2180 bytes.
  const int slice = (c.w - 1) / 8 + 1;
  std::vector<uint8_t> out(4 + size_t(c.h) * 4 * slice, 0);
  // The header holds width and height less one, low byte first.
  out[0] = uint8_t((c.w - 1) & 0xFF);
  out[1] = uint8_t((c.w - 1) >> 8);
  out[2] = uint8_t((c.h - 1) & 0xFF);
  out[3] = uint8_t((c.h - 1) >> 8);
  for (int y = 0; y < c.h; ++y)
    for (int p = 0; p < 4; ++p) {
      uint8_t* row = &out[4 + (size_t(y) * 4 + p) * slice];
      // Slice 0 carries colour bit 8 and slice 3 bit 1, so colour 14 sets its bit in the first
      // three slices only. Unlike in the glyphs, a 1 bit here means the colour bit is set.
      for (int x = 0; x < c.w; ++x)
        if (c.At(x, y) & (8 >> p)) row[x / 8] |= uint8_t(0x80 >> (x % 8));
    }
  return out;
}

namespace {

bool InCircle(double u, double v, double cu, double cv, double r) {
  return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= r * r;
}

// Inside the triangle (a, b, c), any winding.
bool InTriangle(double u, double v, double au, double av, double bu, double bv, double cu, double cv) {
  const double d1 = (u - bu) * (av - bv) - (au - bu) * (v - bv);
  const double d2 = (u - cu) * (bv - cv) - (bu - cu) * (v - cv);
  const double d3 = (u - au) * (cv - av) - (cu - au) * (v - av);
  // Each d tells on which side of one edge the point lies. Mixed signs mean outside; a zero, on an
  // edge, counts as inside.
  const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// A heart filling the unit square, point downwards.
bool InHeart(double u, double v) {
  const double r = 0.26;
  // The lobes are centred at u = 0.26 and 0.74, so they touch the sides of the square and overlap
  // slightly in the middle.
  if (InCircle(u, v, 0.5 - r + 0.02, 0.28, r) || InCircle(u, v, 0.5 + r - 0.02, 0.28, r)) return true;
  return InTriangle(u, v, 0.015, 0.36, 0.985, 0.36, 0.5, 0.99) ||
         InTriangle(u, v, 0.05, 0.28, 0.95, 0.28, 0.5, 0.6);
}

// The stem of the black suits: a flared foot under the centre.
bool InFoot(double u, double v, double top) {
  if (v < top || v > 1.0) return false;
  const double t = (v - top) / (1.0 - top);  // 0 at the top of the stem, 1 at the foot
  // The half width grows with the square of t, from 0.05 at the top to 0.27 at the foot.
  const double half = 0.05 + 0.22 * t * t;
  return std::fabs(u - 0.5) <= half;
}

}  // namespace

bool InsideSuit(int suit, double u, double v) {
  switch (suit) {
    case 1:  // clubs: three leaves and a stem
      return InCircle(u, v, 0.5, 0.24, 0.22) || InCircle(u, v, 0.25, 0.56, 0.22) ||
             InCircle(u, v, 0.75, 0.56, 0.22) || InTriangle(u, v, 0.5, 0.3, 0.3, 0.6, 0.7, 0.6) ||
             InFoot(u, v, 0.45);
    case 2:  // diamonds
      return std::fabs(u - 0.5) / 0.43 + std::fabs(v - 0.5) / 0.5 <= 1.0;
    case 3:
      return InHeart(u, v);
    case 4: {  // spades: a heart turned over, and a stem
      // Turns v over: v = 0.78 maps to the heart's top and v = 0 to its point. The stem starts at
      // 0.6, inside the heart, so no gap shows.
      const double hv = (0.78 - v) / 0.78;  // the heart fills the top three quarters and more
      return (hv >= 0 && hv <= 1 && InHeart(u, hv)) || InFoot(u, v, 0.6);
    }
    default:
      return false;
  }
}

std::vector<bool> SuitMask(int suit, int w, int h) {
  constexpr int kSub = 5;
  std::vector<bool> m(size_t(w) * h, false);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int hits = 0;
      for (int j = 0; j < kSub; ++j)
        for (int i = 0; i < kSub; ++i)
          hits += InsideSuit(suit, (x + (i + 0.5) / kSub) / w, (y + (j + 0.5) / kSub) / h);
      // Of 25 sample points at least 13 must be inside, as 12 * 2 = 24 falls short of 25.
      m[size_t(y) * w + x] = hits * 2 >= kSub * kSub;
    }
  return m;
}

}  // namespace card_art

// State and pixel helpers shared by the gfx_*.cpp files. Not for programs:
// they use only platform/gfx.h.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

namespace gfx::detail {

struct State {
  int color = 15;
  int fillPattern = kSolidFill;
  int fillColor = 15;
  uint8_t userPattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  int lineStyle = kSolidLine;
  uint16_t linePattern = 0xFFFF;
  int thickness = kNormWidth;
  int writeMode = kCopyPut;
  // Viewport in screen coordinates and whether drawing is clipped to it.
  int vx1 = 0, vy1 = 0, vx2 = kMaxX, vy2 = kMaxY;
  bool clip = true;
  int cpX = 0, cpY = 0;  // current position, viewport-relative
  int xasp = 7750, yasp = 10000;
  int font = kDefaultFont, direction = kHorizDir, charSize = 1;
  int multX = 1, divX = 1, multY = 1, divY = 1;
  int hjust = kLeftText, vjust = kTopText;
  int error = kGraphOk;
};
State& St();

// Visits every pixel of the straight line from (x1, y1) to (x2, y2) in
// order, both ends included: plot(x, y, step).
template <typename Plot>
inline void WalkLine(int x1, int y1, int x2, int y2, Plot&& plot) {
  const int dx = x2 > x1 ? x2 - x1 : x1 - x2, dy = y2 > y1 ? y2 - y1 : y1 - y2;
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx - dy;
  for (int step = 0;; ++step) {
    plot(x1, y1, step);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x1 += sx;
    }
    if (e2 < dx) {
      err += dx;
      y1 += sy;
    }
  }
}

// The clipping rectangle in screen coordinates: the viewport when it clips,
// the whole screen otherwise.
struct Clip {
  int x1, y1, x2, y2;
};
inline Clip CurrentClip() {
  const State& s = St();
  if (s.clip) return {s.vx1, s.vy1, s.vx2, s.vy2};
  return {0, 0, kMaxX, kMaxY};
}

// Marks the screen changed when the active page is the one shown.
inline void Touch() {
  Screen& sc = TheScreen();
  if (sc.activePage == sc.visualPage) sc.dirty = true;
}

inline uint8_t* ActiveRow(int y) { return TheScreen().page[TheScreen().activePage][y]; }

// One pixel in screen coordinates, clipped, in the given write mode.
inline void Plot(const Clip& c, int x, int y, int colour, int mode) {
  if (x < c.x1 || x > c.x2 || y < c.y1 || y > c.y2) return;
  uint8_t& p = ActiveRow(y)[x];
  if (mode == kXorPut)
    p = static_cast<uint8_t>((p ^ colour) & 15);
  else
    p = static_cast<uint8_t>(colour & 15);
}

// The 8x8 pattern of the current fill style.
const uint8_t* FillPatternBits();
// Fills screen row y from x1 to x2 (screen coordinates, already clipped)
// with the current fill style: pattern bits in the fill colour, the rest in
// colour 0. Patterns are anchored to the screen so neighbouring fills match.
void FillSpan(int y, int x1, int x2);
// Same, clipping against c first.
void FillSpanClipped(const Clip& c, int y, int x1, int x2);

// A line in screen coordinates with the current style, thickness, colour and
// write mode.
void ScreenLine(const Clip& c, int x1, int y1, int x2, int y2);
// Joins of a thick outline: fills the 3x3 block round a vertex so that the
// corners of thick rectangles and polygons are square.
void ThickJoin(const Clip& c, int x, int y);

// Stroked fonts (gfx_stroked.cpp).
bool StrokedLoaded(int font);  // loads the font's file the first time
void ForgetStrokedFonts();     // graphics restart: read the files again
int StrokedWidth(int font, std::string_view s);
int StrokedHeight(int font);
// Draws s with its layout origin (left end of the baseline-less top line:
// the top of the capitals) at screen (x, y), horizontal or reading upward.
void StrokedDraw(int font, int x, int y, std::string_view s, bool vertical);

}  // namespace gfx::detail

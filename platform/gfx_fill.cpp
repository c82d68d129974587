// Fill patterns, bars and filled polygons.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/gfx.h"
#include "platform/gfx_internal.h"

namespace gfx {
namespace detail {
namespace {
// Our 8x8 fill patterns, top row first, bit 7 leftmost.
const uint8_t kPatterns[12][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // light slashes
    {0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1, 0x83},  // slashes
    {0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83, 0xC1},  // back slashes
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // light back slashes
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // cross hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleave
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // wide dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // close dots
};
}  // namespace

const uint8_t* FillPatternBits() {
  const State& s = St();
  if (s.fillPattern == kUserFill) return s.userPattern;
  return kPatterns[s.fillPattern];
}

void FillSpan(int y, int x1, int x2) {
  const State& s = St();
  uint8_t* row = ActiveRow(y);
  if (s.fillPattern == kSolidFill) {
    std::memset(row + x1, s.fillColor, static_cast<size_t>(x2 - x1 + 1));
    return;
  }
  const uint8_t bits = FillPatternBits()[y & 7];
  const uint8_t fc = static_cast<uint8_t>(s.fillColor);
  for (int x = x1; x <= x2; ++x) row[x] = ((bits >> (7 - (x & 7))) & 1) ? fc : 0;
}

void FillSpanClipped(const Clip& c, int y, int x1, int x2) {
  if (y < c.y1 || y > c.y2) return;
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1, c.x1);
  x2 = std::min(x2, c.x2);
  if (x1 <= x2) FillSpan(y, x1, x2);
}

}  // namespace detail

using detail::St;

void Bar(int x1, int y1, int x2, int y2) {
  const detail::State& s = St();
  const detail::Clip c = detail::CurrentClip();
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 += s.vx1;
  x2 += s.vx1;
  y1 = std::max(y1 + s.vy1, c.y1);
  y2 = std::min(y2 + s.vy1, c.y2);
  for (int y = y1; y <= y2; ++y) detail::FillSpanClipped(c, y, x1, x2);
  detail::Touch();
}

namespace {
// Every pixel of the edge from (x1, y1) to (x2, y2) in the fill style.
void FillEdge(const detail::Clip& c, int x1, int y1, int x2, int y2) {
  detail::WalkLine(x1, y1, x2, y2, [&](int x, int y, int) { detail::FillSpanClipped(c, y, x, x); });
}
}  // namespace

void FillPoly(int n, const Point* pts) {
  if (n < 2 || !pts) return;
  const detail::State& s = St();
  const detail::Clip c = detail::CurrentClip();
  const int ox = s.vx1, oy = s.vy1;
  int minY = pts[0].y, maxY = pts[0].y;
  for (int i = 1; i < n; ++i) {
    minY = std::min(minY, pts[i].y);
    maxY = std::max(maxY, pts[i].y);
  }
  minY = std::max(minY + oy, c.y1) - oy;
  maxY = std::min(maxY + oy, c.y2) - oy;
  // Interior by scanlines: an edge counts on the rows from its upper end up
  // to but not including its lower end, so shared vertices pair up right.
  constexpr int kMaxCross = 512;
  double xs[kMaxCross];
  for (int y = minY; y <= maxY; ++y) {
    int k = 0;
    for (int i = 0; i < n && k < kMaxCross; ++i) {
      const Point& a = pts[i];
      const Point& b = pts[(i + 1) % n];
      if (a.y == b.y) continue;
      const int lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
      if (y < lo || y >= hi) continue;
      xs[k++] = a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y);
    }
    std::sort(xs, xs + k);
    for (int i = 0; i + 1 < k; i += 2)
      detail::FillSpanClipped(c, y + oy, static_cast<int>(std::lround(xs[i])) + ox,
                              static_cast<int>(std::lround(xs[i + 1])) + ox);
  }
  for (int i = 0; i < n; ++i) {
    const Point& a = pts[i];
    const Point& b = pts[(i + 1) % n];
    FillEdge(c, a.x + ox, a.y + oy, b.x + ox, b.y + oy);
  }
  // The outline, closed.
  for (int i = 0; i < n; ++i) {
    const Point& a = pts[i];
    const Point& b = pts[(i + 1) % n];
    if (i == n - 1 && a.x == b.x && a.y == b.y) break;
    detail::ScreenLine(c, a.x + ox, a.y + oy, b.x + ox, b.y + oy);
  }
  if (s.writeMode == kCopyPut)
    for (int i = 0; i < n; ++i) detail::ThickJoin(c, pts[i].x + ox, pts[i].y + oy);
  detail::Touch();
}

}  // namespace gfx

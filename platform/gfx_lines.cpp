// Pixels, the current position, lines, rectangles and open polygons.
#include <cstdlib>

#include "platform/gfx.h"
#include "platform/gfx_internal.h"

namespace gfx {
namespace detail {
namespace {
constexpr int kFar = 1 << 20;
}  // namespace

void ScreenLine(const Clip& c, int x1, int y1, int x2, int y2) {
  const State& s = St();
  // Nothing to draw when both ends lie beyond one side of the clip area
  // (thick lines reach one pixel further); absurd coordinates are dropped
  // rather than walked.
  if ((x1 < c.x1 - 1 && x2 < c.x1 - 1) || (x1 > c.x2 + 1 && x2 > c.x2 + 1) ||
      (y1 < c.y1 - 1 && y2 < c.y1 - 1) || (y1 > c.y2 + 1 && y2 > c.y2 + 1))
    return;
  if (std::abs(x1) > kFar || std::abs(x2) > kFar || std::abs(y1) > kFar || std::abs(y2) > kFar) return;
  // A flat line thickens up and down, a steep one left and right.
  const bool flat = std::abs(x2 - x1) >= std::abs(y2 - y1);
  const bool thick = s.thickness == kThickWidth;
  const uint16_t pat = s.linePattern;
  const int colour = s.color, mode = s.writeMode;
  WalkLine(x1, y1, x2, y2, [&](int x, int y, int step) {
    if (!((pat >> (15 - (step & 15))) & 1)) return;
    if (!thick) {
      Plot(c, x, y, colour, mode);
    } else if (flat) {
      for (int k = -1; k <= 1; ++k) Plot(c, x, y + k, colour, mode);
    } else {
      for (int k = -1; k <= 1; ++k) Plot(c, x + k, y, colour, mode);
    }
  });
}

void ThickJoin(const Clip& c, int x, int y) {
  const State& s = St();
  if (s.thickness != kThickWidth || s.lineStyle != kSolidLine) return;
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) Plot(c, x + i, y + j, s.color, s.writeMode);
}

}  // namespace detail

using detail::St;

void PutPixel(int x, int y, int c) {
  const detail::State& s = St();
  detail::Plot(detail::CurrentClip(), x + s.vx1, y + s.vy1, c, kCopyPut);
  detail::Touch();
}

int GetPixel(int x, int y) {
  const detail::State& s = St();
  x += s.vx1;
  y += s.vy1;
  if (x < 0 || y < 0 || x > kMaxX || y > kMaxY) return 0;
  return detail::ActiveRow(y)[x];
}

void MoveTo(int x, int y) {
  St().cpX = x;
  St().cpY = y;
}
void MoveRel(int dx, int dy) {
  St().cpX += dx;
  St().cpY += dy;
}
int GetX() { return St().cpX; }
int GetY() { return St().cpY; }

void Line(int x1, int y1, int x2, int y2) {
  const detail::State& s = St();
  detail::ScreenLine(detail::CurrentClip(), x1 + s.vx1, y1 + s.vy1, x2 + s.vx1, y2 + s.vy1);
  detail::Touch();
}

void LineTo(int x, int y) {
  Line(St().cpX, St().cpY, x, y);
  MoveTo(x, y);
}

void LineRel(int dx, int dy) { LineTo(St().cpX + dx, St().cpY + dy); }

void Rectangle(int x1, int y1, int x2, int y2) {
  const Point p[5] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
  DrawPoly(5, p);
}

void DrawPoly(int n, const Point* pts) {
  if (n <= 0 || !pts) return;
  const detail::State& s = St();
  const detail::Clip c = detail::CurrentClip();
  const int ox = s.vx1, oy = s.vy1;
  if (n == 1) detail::ScreenLine(c, pts[0].x + ox, pts[0].y + oy, pts[0].x + ox, pts[0].y + oy);
  for (int i = 0; i + 1 < n; ++i)
    detail::ScreenLine(c, pts[i].x + ox, pts[i].y + oy, pts[i + 1].x + ox, pts[i + 1].y + oy);
  // Square joins: an XOR outline would cancel itself where the blocks
  // overlap the edges, so joins are only made when copying.
  if (s.writeMode == kCopyPut)
    for (int i = 0; i < n; ++i) {
      const bool closedEnd = (i == 0 || i == n - 1) && pts[0].x == pts[n - 1].x && pts[0].y == pts[n - 1].y;
      if ((i > 0 && i < n - 1) || closedEnd) detail::ThickJoin(c, pts[i].x + ox, pts[i].y + oy);
    }
  detail::Touch();
}

}  // namespace gfx

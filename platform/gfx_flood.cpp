// Flood fill: from a seed, every pixel reachable without crossing the border
// colour (or leaving the clip area) gets the fill style. Span by span, with
// a mark per pixel so a fill whose colour matches what it covers still ends.
#include <cstring>

#include "platform/gfx.h"
#include "platform/gfx_internal.h"

namespace gfx {

namespace {
uint8_t g_done[kHeight][kWidth];
constexpr int kStack = kWidth * kHeight;
int32_t g_stack[kStack];
}  // namespace

void FloodFill(int x, int y, int border) {
  const detail::State& s = detail::St();
  const detail::Clip c = detail::CurrentClip();
  x += s.vx1;
  y += s.vy1;
  if (x < c.x1 || x > c.x2 || y < c.y1 || y > c.y2) return;
  border &= 15;
  uint8_t(*page)[kWidth] = TheScreen().page[TheScreen().activePage];
  if (page[y][x] == border) return;
  std::memset(g_done, 0, sizeof g_done);
  const uint8_t b = static_cast<uint8_t>(border);
  int top = 0;
  g_stack[top++] = y * kWidth + x;
  while (top > 0) {
    const int32_t v = g_stack[--top];
    const int sy = v / kWidth, sx = v - sy * kWidth;
    const uint8_t* prow = page[sy];
    uint8_t* drow = g_done[sy];
    if (prow[sx] == b || drow[sx]) continue;
    int l = sx, r = sx;
    while (l > c.x1 && prow[l - 1] != b && !drow[l - 1]) --l;
    while (r < c.x2 && prow[r + 1] != b && !drow[r + 1]) ++r;
    std::memset(drow + l, 1, static_cast<size_t>(r - l + 1));
    detail::FillSpan(sy, l, r);
    // One seed per open run in the rows above and below.
    for (int ny = sy - 1; ny <= sy + 1; ny += 2) {
      if (ny < c.y1 || ny > c.y2) continue;
      const uint8_t* nrow = page[ny];
      const uint8_t* ndone = g_done[ny];
      bool inRun = false;
      for (int nx = l; nx <= r; ++nx) {
        const bool o = nrow[nx] != b && !ndone[nx];
        if (o && !inRun && top < kStack) g_stack[top++] = ny * kWidth + nx;
        inRun = o;
      }
    }
  }
  detail::Touch();
}

}  // namespace gfx

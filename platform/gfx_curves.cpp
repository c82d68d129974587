// Circles, arcs, ellipses, pie slices and sectors. Angles are degrees
// counter-clockwise from 3 o'clock and pick points by their angle on the
// ellipse's own parameter (x = xr cos a, y = -yr sin a), so an arc's ends
// meet the radii that PieSlice and Sector draw to the same angles.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gfx.h"
#include "platform/gfx_internal.h"

namespace gfx {

using detail::St;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kFarRadius = 1 << 16;  // larger radii are not drawn

// An angle range as [start, start + span] degrees, span in 0..360, tested
// by cross products against the directions of its two ends (no arc
// tangent per pixel).
struct Range {
  double start, span;
  double sx, sy, ex, ey;  // unit vectors of the ends, y up
  // Whether the direction (x, y), y up, lies in the range.
  bool Holds(double x, double y) const {
    if (span >= 360) return true;
    const double eps = 1e-9 * (std::fabs(x) + std::fabs(y));
    const double fromStart = sx * y - sy * x;  // >= 0: counter-clockwise of the start
    const double toEnd = x * ey - y * ex;      // >= 0: clockwise of the end
    if (span <= 180) return fromStart >= -eps && toEnd >= -eps;
    return fromStart >= -eps || toEnd >= -eps;
  }
};

Range MakeRange(double s, double span) {
  const double a = s * kPi / 180, b = (s + span) * kPi / 180;
  return {s, span, std::cos(a), std::sin(a), std::cos(b), std::sin(b)};
}

Range MakeRange(int startAngle, int endAngle) {
  double s = std::fmod(static_cast<double>(startAngle), 360.0);
  if (s < 0) s += 360;
  double span = endAngle - startAngle;
  if (span >= 360 || span <= -360) return MakeRange(s, 360.0);
  span = std::fmod(span, 360.0);
  if (span < 0) span += 360;
  if (span == 0 && endAngle != startAngle) span = 360;
  return MakeRange(s, span);
}

// Whether the offset (dx, dy) from the centre (screen y down) of an ellipse
// of radii xr, yr lies in the range, by its parameter angle.
bool InRange(const Range& r, int dx, int dy, int xr, int yr) {
  return r.Holds(static_cast<double>(dx) * (yr > 0 ? yr : 1), -static_cast<double>(dy) * (xr > 0 ? xr : 1));
}

int VerticalRadius(int r) {
  return static_cast<int>(std::lround(static_cast<double>(r) * St().xasp / St().yasp));
}

// Plots one point of the outline; flat parts of the curve thicken up and
// down, steep parts left and right, like lines.
void CurvePoint(const detail::Clip& c, int x, int y, bool flat) {
  const detail::State& s = St();
  if (s.thickness != kThickWidth) {
    detail::Plot(c, x, y, s.color, s.writeMode);
  } else if (flat) {
    for (int k = -1; k <= 1; ++k) detail::Plot(c, x, y + k, s.color, s.writeMode);
  } else {
    for (int k = -1; k <= 1; ++k) detail::Plot(c, x + k, y, s.color, s.writeMode);
  }
}

void QuadPoints(const detail::Clip& c, int xc, int yc, int x, int y, int xr, int yr, const Range& r,
                bool flat) {
  const int px[4] = {x, -x, -x, x}, py[4] = {-y, -y, y, y};
  for (int q = 0; q < 4; ++q) {
    // Points on an axis belong to one quadrant only, so XOR outlines stay whole.
    if ((x == 0 && (q == 1 || q == 2)) || (y == 0 && (q == 2 || q == 3))) continue;
    if (!InRange(r, px[q], py[q], xr, yr)) continue;
    CurvePoint(c, xc + px[q], yc + py[q], flat);
  }
}

// The outline of an elliptical arc in screen coordinates, by the midpoint
// method over the first quadrant mirrored into the others.
void EllipseOutline(int xc, int yc, int xr, int yr, const Range& r) {
  const detail::Clip c = detail::CurrentClip();
  xr = std::abs(xr);
  yr = std::abs(yr);
  if (xr > kFarRadius || yr > kFarRadius) return;
  if (xr == 0 || yr == 0) {
    // Degenerate: a straight stroke along the remaining axis.
    for (int k = -xr; k <= xr; ++k)
      if (InRange(r, k, 0, xr, yr)) CurvePoint(c, xc + k, yc, true);
    for (int k = -yr; k <= yr; ++k)
      if (yr && InRange(r, 0, k, xr, yr)) CurvePoint(c, xc, yc + k, false);
    return;
  }
  const double a2 = static_cast<double>(xr) * xr, b2 = static_cast<double>(yr) * yr;
  int x = 0, y = yr;
  double dx = 0, dy = 2 * a2 * y;
  double d1 = b2 - a2 * yr + a2 / 4;
  while (dx < dy) {
    QuadPoints(c, xc, yc, x, y, xr, yr, r, true);
    ++x;
    dx += 2 * b2;
    if (d1 < 0) {
      d1 += dx + b2;
    } else {
      --y;
      dy -= 2 * a2;
      d1 += dx - dy + b2;
    }
  }
  double d2 = b2 * (x + 0.5) * (x + 0.5) + a2 * (y - 1.0) * (y - 1.0) - a2 * b2;
  while (y >= 0) {
    QuadPoints(c, xc, yc, x, y, xr, yr, r, false);
    --y;
    dy -= 2 * a2;
    if (d2 > 0) {
      d2 += a2 - dy;
    } else {
      ++x;
      dx += 2 * b2;
      d2 += dx - dy + a2;
    }
  }
}

// Half-width of the ellipse's row dy.
int RowHalfWidth(int dy, int xr, int yr) {
  if (yr == 0) return dy == 0 ? xr : -1;
  const double t = 1.0 - (static_cast<double>(dy) * dy) / (static_cast<double>(yr) * yr);
  if (t < 0) return -1;
  return static_cast<int>(std::lround(xr * std::sqrt(t)));
}

// The inside of the ellipse, or of its sector, in the fill style.
void FillInside(int xc, int yc, int xr, int yr, const Range& r) {
  const detail::Clip c = detail::CurrentClip();
  xr = std::abs(xr);
  yr = std::abs(yr);
  if (xr > kFarRadius || yr > kFarRadius) return;
  for (int dy = std::max(-yr, c.y1 - yc); dy <= std::min(yr, c.y2 - yc); ++dy) {
    const int y = yc + dy;
    const int w = RowHalfWidth(dy, xr, yr);
    if (w < 0) continue;
    if (r.span >= 360) {
      detail::FillSpanClipped(c, y, xc - w, xc + w);
      continue;
    }
    // Runs of the row whose angles lie in the range.
    int runStart = 0;
    bool in = false;
    for (int dx = -w; dx <= w + 1; ++dx) {
      const bool hold = dx <= w && InRange(r, dx, dy, xr, yr);
      if (hold && !in) {
        runStart = dx;
        in = true;
      } else if (!hold && in) {
        detail::FillSpanClipped(c, y, xc + runStart, xc + dx - 1);
        in = false;
      }
    }
  }
}

// Ends of an arc at angle a on the ellipse, in screen coordinates.
Point ArcEnd(int xc, int yc, double a, int xr, int yr) {
  const double rad = a * kPi / 180;
  return {xc + static_cast<int>(std::lround(xr * std::cos(rad))),
          yc - static_cast<int>(std::lround(yr * std::sin(rad)))};
}

void SectorShape(int x, int y, int startAngle, int endAngle, int xr, int yr) {
  const detail::State& s = St();
  const int xc = x + s.vx1, yc = y + s.vy1;
  const Range r = MakeRange(startAngle, endAngle);
  FillInside(xc, yc, xr, yr, r);
  EllipseOutline(xc, yc, xr, yr, r);
  if (r.span < 360) {
    const detail::Clip c = detail::CurrentClip();
    const Point a = ArcEnd(xc, yc, r.start, std::abs(xr), std::abs(yr));
    const Point b = ArcEnd(xc, yc, r.start + r.span, std::abs(xr), std::abs(yr));
    detail::ScreenLine(c, xc, yc, a.x, a.y);
    detail::ScreenLine(c, xc, yc, b.x, b.y);
  }
  detail::Touch();
}

}  // namespace

void Circle(int x, int y, int r) { Ellipse(x, y, 0, 360, r, VerticalRadius(r)); }

void Arc(int x, int y, int startAngle, int endAngle, int r) {
  Ellipse(x, y, startAngle, endAngle, r, VerticalRadius(r));
}

void Ellipse(int x, int y, int startAngle, int endAngle, int xr, int yr) {
  const detail::State& s = St();
  EllipseOutline(x + s.vx1, y + s.vy1, xr, yr, MakeRange(startAngle, endAngle));
  detail::Touch();
}

void FillEllipse(int x, int y, int xr, int yr) {
  const detail::State& s = St();
  const Range whole = MakeRange(0.0, 360.0);
  FillInside(x + s.vx1, y + s.vy1, xr, yr, whole);
  EllipseOutline(x + s.vx1, y + s.vy1, xr, yr, whole);
  detail::Touch();
}

void PieSlice(int x, int y, int startAngle, int endAngle, int r) {
  SectorShape(x, y, startAngle, endAngle, r, VerticalRadius(r));
}

void Sector(int x, int y, int startAngle, int endAngle, int xr, int yr) {
  SectorShape(x, y, startAngle, endAngle, xr, yr);
}

}  // namespace gfx

// The desktop icon: the title picture's emblem (a crown over a fan of three
// cards) drawn again at each icon size from the same shapes, in square
// pixels, smoothed by sampling every pixel many times, on a rounded blue
// tile like the title screen's. mkdata --icons DIR writes
// DIR/<n>x<n>/apps/royale-casino.png for the usual sizes.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "tools/mkdata/mkdata.h"

namespace mkdata {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Rgba {
  double r, g, b, a;
};
constexpr Rgba kTile = {0.09, 0.16, 0.56, 1}, kTileEdge = {0.30, 0.42, 0.86, 1};
constexpr Rgba kCardFace = {1, 1, 1, 1}, kCardEdge = {0.22, 0.22, 0.25, 1};
constexpr Rgba kRed = {0.84, 0.10, 0.16, 1}, kBlack = {0.10, 0.10, 0.12, 1};
constexpr Rgba kGold = {0.98, 0.80, 0.14, 1}, kGoldEdge = {0.62, 0.42, 0.05, 1};
constexpr Rgba kCyan = {0.20, 0.85, 0.90, 1};

// A shape answers whether a point of the 256 x 256 design lies inside it.
using Shape = std::function<bool(double x, double y)>;

struct Pt {
  double x, y;
};

bool InPolygon(const std::vector<Pt>& p, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
      in = !in;
  }
  return in;
}

Shape Polygon(std::vector<Pt> p) {
  return [p = std::move(p)](double x, double y) { return InPolygon(p, x, y); };
}

Shape Disc(double cx, double cy, double r) {
  return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

// A rectangle of half-size hw x hh with rounded corners of radius r, centred
// on (cx, cy) and turned by deg (positive leans left, as the title's fan).
Shape RoundRect(double cx, double cy, double hw, double hh, double r, double deg) {
  const double a = deg * kPi / 180, c = std::cos(a), s = std::sin(a);
  return [=](double x, double y) {
    // Into the rectangle's own frame.
    const double dx = x - cx, dy = y - cy;
    const double u = std::fabs(dx * c - dy * s), v = std::fabs(dx * s + dy * c);
    if (u > hw || v > hh) return false;
    if (u <= hw - r || v <= hh - r) return true;
    const double ex = u - (hw - r), ey = v - (hh - r);
    return ex * ex + ey * ey <= r * r;
  };
}

// A point on a card of the fan: u across from its centre line, v up from
// its bottom edge, the card turned by deg about the fan's pivot.
constexpr double kPivotX = 128, kPivotY = 232;
Pt OnCard(double u, double v, double deg) {
  const double a = deg * kPi / 180;
  return {kPivotX + u * std::cos(a) - v * std::sin(a), kPivotY - (u * std::sin(a) + v * std::cos(a))};
}

struct Layer {
  Shape shape;
  Rgba colour;
};

void Heart(std::vector<Layer>& out, Pt c, double s, double deg, const Rgba& colour) {
  const double a = deg * kPi / 180;
  auto at = [&](double u, double v) { return Pt{c.x + u * std::cos(a) + v * std::sin(a), c.y - u * std::sin(a) + v * std::cos(a)}; };
  const double r = s * 0.27;
  const Pt l = at(-r, -r * 0.4), rr = at(r, -r * 0.4);
  out.push_back({Disc(l.x, l.y, r), colour});
  out.push_back({Disc(rr.x, rr.y, r), colour});
  out.push_back({Polygon({at(-2 * r * 0.97, -r * 0.1), at(2 * r * 0.97, -r * 0.1), at(0, s * 0.62)}), colour});
}

void Diamond(std::vector<Layer>& out, Pt c, double s, double deg, const Rgba& colour) {
  const double a = deg * kPi / 180;
  auto at = [&](double u, double v) { return Pt{c.x + u * std::cos(a) + v * std::sin(a), c.y - u * std::sin(a) + v * std::cos(a)}; };
  out.push_back({Polygon({at(0, -s * 0.62), at(s * 0.42, 0), at(0, s * 0.62), at(-s * 0.42, 0)}), colour});
}

void Spade(std::vector<Layer>& out, Pt c, double s, const Rgba& colour) {
  const double r = s * 0.26;
  out.push_back({Disc(c.x - r, c.y + r * 0.35, r), colour});
  out.push_back({Disc(c.x + r, c.y + r * 0.35, r), colour});
  out.push_back({Polygon({{c.x, c.y - s * 0.6}, {c.x + 2 * r * 0.98, c.y + r * 0.2}, {c.x - 2 * r * 0.98, c.y + r * 0.2}}),
                 colour});
  out.push_back({Polygon({{c.x, c.y + r * 0.2}, {c.x + r * 0.8, c.y + s * 0.62}, {c.x - r * 0.8, c.y + s * 0.62}}), colour});
}

// The card: its dark edge, then the white face inside it.
void Card(std::vector<Layer>& out, double deg, double lift) {
  constexpr double kW = 86, kH = 120, kEdge = 4;
  const Pt centre = OnCard(0, lift + kH / 2, deg);
  out.push_back({RoundRect(centre.x, centre.y, kW / 2, kH / 2, 11, deg), kCardEdge});
  out.push_back({RoundRect(centre.x, centre.y, kW / 2 - kEdge, kH / 2 - kEdge, 11 - kEdge, deg), kCardFace});
}

std::vector<Layer> Emblem() {
  std::vector<Layer> e;
  // The tile: a lighter rim round the title screen's blue.
  e.push_back({RoundRect(128, 128, 124, 124, 44, 0), kTileEdge});
  e.push_back({RoundRect(128, 128, 116, 116, 38, 0), kTile});
  // The fan: the back cards stand a little higher.
  constexpr double kLift = 14;
  Card(e, 26, kLift);
  Heart(e, OnCard(-20, kLift + 86, 26), 30, 26, kRed);
  Card(e, -26, kLift);
  Diamond(e, OnCard(20, kLift + 86, -26), 32, -26, kRed);
  Card(e, 0, 0);
  Spade(e, OnCard(0, 56, 0), 58, kBlack);
  // The crown over the cards: three points on a band, a darker rim, jewels.
  const std::vector<Pt> crown = {{58, 108}, {58, 42}, {93, 76}, {128, 30}, {163, 76}, {198, 42}, {198, 108}};
  std::vector<Pt> inner;
  for (const Pt& p : crown) inner.push_back({128 + (p.x - 128) * 0.93, 72 + (p.y - 72) * 0.90});
  e.push_back({Polygon(crown), kGoldEdge});
  e.push_back({Polygon(inner), kGold});
  e.push_back({Polygon({{62, 88}, {194, 88}, {194, 93}, {62, 93}}), kGoldEdge});
  e.push_back({Disc(58, 38, 9), kGoldEdge});
  e.push_back({Disc(128, 25, 10), kGoldEdge});
  e.push_back({Disc(198, 38, 9), kGoldEdge});
  e.push_back({Disc(58, 38, 6.5), kRed});
  e.push_back({Disc(128, 25, 7.5), kRed});
  e.push_back({Disc(198, 38, 6.5), kRed});
  e.push_back({Disc(128, 100, 7), kRed});
  e.push_back({Disc(96, 100, 5.5), kCyan});
  e.push_back({Disc(160, 100, 5.5), kCyan});
  return e;
}

// The emblem at n x n pixels, each pixel sampled on a grid of s x s points.
std::vector<uint8_t> Render(int n) {
  const std::vector<Layer> layers = Emblem();
  const int s = n <= 32 ? 12 : n <= 64 ? 8 : 4;
  std::vector<uint8_t> rgba(static_cast<size_t>(n) * n * 4);
  const double scale = 256.0 / n;
  for (int py = 0; py < n; ++py)
    for (int px = 0; px < n; ++px) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < s; ++sy)
        for (int sx = 0; sx < s; ++sx) {
          const double x = (px + (sx + 0.5) / s) * scale, y = (py + (sy + 0.5) / s) * scale;
          // The topmost layer that holds the point gives its colour.
          for (size_t i = layers.size(); i-- > 0;) {
            if (!layers[i].shape(x, y)) continue;
            r += layers[i].colour.r;
            g += layers[i].colour.g;
            b += layers[i].colour.b;
            a += 1;
            break;
          }
        }
      uint8_t* out = &rgba[(static_cast<size_t>(py) * n + px) * 4];
      const double samples = static_cast<double>(s) * s;
      // Colours averaged over the covered samples; coverage as alpha.
      out[0] = static_cast<uint8_t>(std::lround(a > 0 ? 255 * r / a : 0));
      out[1] = static_cast<uint8_t>(std::lround(a > 0 ? 255 * g / a : 0));
      out[2] = static_cast<uint8_t>(std::lround(a > 0 ? 255 * b / a : 0));
      out[3] = static_cast<uint8_t>(std::lround(255 * a / samples));
    }
  return rgba;
}

}  // namespace

bool WriteIcons(const std::string& dir) {
  static const int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
  for (int n : kSizes) {
    const std::string sub = dir + "/" + std::to_string(n) + "x" + std::to_string(n) + "/apps";
    std::error_code ec;
    std::filesystem::create_directories(sub, ec);
    if (ec || !gfx::WritePngImage((sub + "/royale-casino.png").c_str(), n, n, true, Render(n).data())) {
      std::fprintf(stderr, "mkdata: cannot write the %dx%d icon in %s\n", n, n, sub.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace mkdata

// The slot machines' pictures: the ten reel symbols (25 x 25) and the three
// pay-table label pictures, drawn here pixel by pixel and saved in the
// saved-image form the program reads.
//
// A pixel of the screen is about 1.37 times taller than wide, so round
// fruit are drawn as ellipses flatter by that much. The symbols stand on the
// reel's light grey; every shape gets a one-pixel outline of its own colour
// so that it reads at a glance on the moving reel.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "tools/mkdata/mkdata.h"

namespace {

constexpr int kSymbol = 25;
constexpr double kAspect = 1.37;

struct Canvas {
  int w, h;
  std::vector<uint8_t> px;
  Canvas(int width, int height, int background) : w(width), h(height), px(static_cast<size_t>(width * height), static_cast<uint8_t>(background)) {}
  uint8_t& at(int x, int y) { return px[static_cast<size_t>(y * w + x)]; }
  uint8_t get(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
  void set(int x, int y, int c) {
    if (x >= 0 && y >= 0 && x < w && y < h) at(x, y) = static_cast<uint8_t>(c);
  }
};

using Inside = std::function<bool(double x, double y)>;

// Fills the pixels whose centres lie inside; those with a neighbour outside
// take the outline colour (-1: none). fill may be a function of the pixel
// for the dithered orange.
void Shape(Canvas& c, const Inside& in, std::function<int(int, int)> fill, int outline) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      if (!in(x + 0.5, y + 0.5)) continue;
      const bool edge = !in(x - 0.5, y + 0.5) || !in(x + 1.5, y + 0.5) || !in(x + 0.5, y - 0.5) ||
                        !in(x + 0.5, y + 1.5);
      c.set(x, y, edge && outline >= 0 ? outline : fill(x, y));
    }
}
void Shape(Canvas& c, const Inside& in, int fill, int outline) {
  Shape(c, in, [fill](int, int) { return fill; }, outline);
}

Inside Ellipse(double cx, double cy, double rx, double ry) {
  return [=](double x, double y) {
    const double u = (x - cx) / rx, v = (y - cy) / ry;
    return u * u + v * v <= 1.0;
  };
}
// A round spot of radius r (in pixels across) as it looks on the monitor.
Inside Round(double cx, double cy, double r) { return Ellipse(cx, cy, r, r / kAspect); }

Inside Polygon(std::vector<std::pair<double, double>> p) {
  return [p](double x, double y) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
      const double xi = p[i].first, yi = p[i].second, xj = p[j].first, yj = p[j].second;
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
}

Inside Stroke(double x1, double y1, double x2, double y2, double halfWidth) {
  return [=](double x, double y) {
    const double dx = x2 - x1, dy = y2 - y1;
    double t = ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy);
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const double ex = x - (x1 + t * dx), ey = y - (y1 + t * dy);
    return ex * ex + ey * ey <= halfWidth * halfWidth;
  };
}

Inside Union(Inside a, Inside b) {
  return [a, b](double x, double y) { return a(x, y) || b(x, y); };
}

void Rect(Canvas& c, int x1, int y1, int x2, int y2, int colour) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) c.set(x, y, colour);
}

// Letters 3 pixels wide and 5 tall for the words on the bars.
void TinyText(Canvas& c, int x, int y, const char* s, int colour) {
  static const char* const kGlyphs[][5] = {
      {"##.", "#.#", "##.", "#.#", "##."},   // B
      {".#.", "#.#", "###", "#.#", "#.#"},   // A
      {"##.", "#.#", "##.", "#.#", "#.#"},   // R
      {"#.#", "###", "###", "#.#", "#.#"},   // N
      {"#.#", "#.#", ".#.", ".#.", ".#."},   // Y
  };
  for (; *s; ++s, x += 4) {
    const char* letters = "BARNY";
    const char* at = std::strchr(letters, *s);
    if (!at) continue;
    const auto& g = kGlyphs[at - letters];
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < 3; ++k)
        if (g[r][k] == '#') c.set(x + k, y + r, colour);
  }
}

// The 8x8 font's text on a canvas.
void Text8(Canvas& c, int x, int y, const char* s, int colour) {
  for (; *s; ++s, x += 8) {
    const uint8_t* g = gfx::Font8x8Glyph(static_cast<unsigned char>(*s));
    for (int r = 0; r < 8; ++r)
      for (int k = 0; k < 8; ++k)
        if ((g[r] >> (7 - k)) & 1) c.set(x + k, y + r, colour);
  }
}

// --- the symbols -----------------------------------------------------------

void Leaf(Canvas& c, double cx, double cy) { Shape(c, Ellipse(cx, cy, 4, 1.7), gfx::kLightGreen, gfx::kGreen); }

void Lemon(Canvas& c) {
  const Inside body = Union(Ellipse(12.5, 13, 9.8, 7.2),
                            Union(Ellipse(2.6, 13, 2.2, 1.6), Ellipse(22.4, 13, 2.2, 1.6)));
  Shape(c, body, gfx::kYellow, gfx::kBrown);
  Shape(c, Ellipse(9, 10, 3.2, 1.3), gfx::kWhite, -1);
  c.set(15, 15, gfx::kBrown);
  c.set(11, 16, gfx::kBrown);
  c.set(18, 12, gfx::kBrown);
}

void Seven(Canvas& c) {
  Shape(c, Polygon({{3, 2}, {22, 2}, {22, 7}, {14.5, 23}, {8, 23}, {15.5, 7.5}, {6.5, 7.5}, {6.5, 9}, {3, 9}}),
        gfx::kLightRed, gfx::kRed);
  // A dark edge on the right and below gives the figure some body.
  Shape(c, Polygon({{20.2, 7.8}, {22, 7}, {14.5, 23}, {13, 23}}), gfx::kRed, -1);
}

void Bell(Canvas& c) {
  auto half = [](double y) {
    const double ys[] = {4, 7, 11, 15, 18, 20.5};
    const double hw[] = {3.0, 5.5, 6.6, 7.6, 9.5, 10.5};
    if (y < ys[0] || y > 21) return -1.0;
    for (int i = 0; i + 1 < 6; ++i)
      if (y <= ys[i + 1]) return hw[i] + (hw[i + 1] - hw[i]) * (y - ys[i]) / (ys[i + 1] - ys[i]);
    return hw[5];
  };
  const Inside body = [half](double x, double y) {
    const double h = half(y);
    return h > 0 && std::fabs(x - 12.5) <= h;
  };
  Shape(c, Union(body, Round(12.5, 3.2, 2.2)), gfx::kYellow, gfx::kBrown);
  Shape(c, Stroke(8.5, 9, 7.6, 16, 0.7), gfx::kWhite, -1);
  Shape(c, Stroke(2.5, 19.5, 22.5, 19.5, 0.5), gfx::kBrown, -1);
  Shape(c, Ellipse(12.5, 22.6, 2.6, 1.7), gfx::kBrown, gfx::kBrown);
}

void Orange(Canvas& c) {
  // The screen has no orange: yellow and light red in a fine checker read
  // as one at the reel's size.
  Shape(
      c, Round(12.5, 14, 10.3), [](int x, int y) { return (x + y) % 2 ? gfx::kYellow : gfx::kLightRed; }, gfx::kBrown);
  Shape(c, Ellipse(8.5, 11, 2.6, 1.4), gfx::kYellow, -1);
  Shape(c, Stroke(12.5, 6.8, 12.5, 4.5, 0.6), gfx::kBrown, -1);
  Leaf(c, 16.5, 4.5);
}

void Plum(Canvas& c) {
  Shape(c, Ellipse(12.5, 14.5, 8.6, 8.2), gfx::kMagenta, gfx::kBlue);
  Shape(c, Ellipse(9.4, 11.5, 1.8, 2.6), gfx::kLightMagenta, -1);
  Shape(c, Stroke(12.5, 14, 12.5, 21, 0.5), gfx::kBlue, -1);  // the plum's seam
  Shape(c, Stroke(12.5, 6.5, 14, 2.5, 0.6), gfx::kBrown, -1);
  Leaf(c, 18, 4);
}

void Cherry(Canvas& c) {
  Shape(c, Stroke(7, 14, 13, 3.5, 0.75), gfx::kGreen, -1);
  Shape(c, Stroke(18, 15, 13, 3.5, 0.75), gfx::kGreen, -1);
  Leaf(c, 17.5, 3.5);
  Shape(c, Round(7, 18, 6), gfx::kRed, gfx::kBlack);
  Shape(c, Round(18, 19, 6), gfx::kRed, gfx::kBlack);
  Shape(c, Ellipse(5, 16.6, 1.5, 1), gfx::kLightRed, -1);
  Shape(c, Ellipse(16, 17.6, 1.5, 1), gfx::kLightRed, -1);
}

// Black bars with white lettering, each 7 rows tall.
void Bars(Canvas& c, int count) {
  const int tops[4][3] = {{0, 0, 0}, {9, 0, 0}, {5, 13, 0}, {1, 9, 17}};
  for (int i = 0; i < count; ++i) {
    const int t = tops[count][i];
    Rect(c, 1, t, 23, t + 6, gfx::kBlack);
    TinyText(c, 7, t + 1, "BAR", gfx::kWhite);
  }
}

void DrawSymbol(Canvas& c, int code) {
  switch (code) {
    case 2: Lemon(c); break;
    case 3: Seven(c); break;
    case 4: Bell(c); break;
    case 5: Orange(c); break;
    case 6: Plum(c); break;
    case 7: Cherry(c); break;
    case 8: Bars(c, 1); break;
    case 9: Bars(c, 2); break;
    case 10: Bars(c, 3); break;
    default: break;  // 11: the blank
  }
}

Canvas SymbolCanvas(int code) {
  Canvas c(kSymbol, kSymbol, gfx::kLightGrey);
  DrawSymbol(c, code);
  return c;
}

// --- the labels ------------------------------------------------------------

// A symbol made smaller to fit a box of the label: the part of the picture
// with ink, scaled by one factor both ways, each small pixel taking the
// colour that covers most of it (ink counts a little more than the reel's
// grey, so thin parts survive).
void MiniSymbol(Canvas& label, int code, int x0, int y0, int bw, int bh) {
  const Canvas s = SymbolCanvas(code);
  int minX = kSymbol, minY = kSymbol, maxX = -1, maxY = -1;
  for (int y = 0; y < kSymbol; ++y)
    for (int x = 0; x < kSymbol; ++x)
      if (s.get(x, y) != gfx::kLightGrey) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  if (maxX < 0) return;
  const double sw = maxX - minX + 1, sh = maxY - minY + 1;
  const double f = std::min(bw / sw, bh / sh);
  const int tw = static_cast<int>(std::lround(sw * f)), th = static_cast<int>(std::lround(sh * f));
  const int ox = x0 + (bw - tw) / 2, oy = y0 + (bh - th) / 2;
  for (int ty = 0; ty < th; ++ty)
    for (int tx = 0; tx < tw; ++tx) {
      double weight[16] = {};
      const double sx0 = minX + tx / f, sx1 = minX + (tx + 1) / f;
      const double sy0 = minY + ty / f, sy1 = minY + (ty + 1) / f;
      for (int y = static_cast<int>(sy0); y < sy1 && y <= maxY; ++y)
        for (int x = static_cast<int>(sx0); x < sx1 && x <= maxX; ++x) {
          const double ax = std::min<double>(x + 1, sx1) - std::max<double>(x, sx0);
          const double ay = std::min<double>(y + 1, sy1) - std::max<double>(y, sy0);
          if (ax <= 0 || ay <= 0) continue;
          const int col = s.get(x, y);
          weight[col] += ax * ay * (col == gfx::kLightGrey ? 0.6 : 1.0);
        }
      int best = gfx::kLightGrey;
      for (int col = 0; col < 16; ++col)
        if (weight[col] > weight[best]) best = col;
      // The orange's checker falls apart when made smaller (one of its two
      // colours wins whole stretches): it is laid again at the small size.
      if (code == 5 && (best == gfx::kYellow || best == gfx::kLightRed))
        best = (ox + tx + oy + ty) % 2 ? gfx::kYellow : gfx::kLightRed;
      if (best != gfx::kLightGrey) label.set(ox + tx, oy + ty, best);
    }
}

// Thin bars for the label: 2 rows each with 2 rows between, clear of the
// row's lines.
void MiniBars(Canvas& label, int count, int x0, int y0, int bw, int bh) {
  const int height = 4 * count - 2;
  const int top = y0 + (bh - height + 1) / 2;
  for (int i = 0; i < count; ++i) Rect(label, x0 + 2, top + 4 * i, x0 + bw - 3, top + 4 * i + 1, gfx::kBlack);
}

void MiniItem(Canvas& label, int code, int x0, int y0, int bw, int bh) {
  if (code >= 8 && code <= 10)
    MiniBars(label, code - 7, x0, y0, bw, bh);
  else
    MiniSymbol(label, code, x0, y0, bw, bh);
}

// What a row of a label shows, left to right.
enum Item : int { kAny = -1, kAnyBar = -2, kOrBar = -3 };
struct Row {
  int items[3];
};

constexpr int kRowHeight = 13, kLabelWidth = 72, kContentWidth = 67;

void DrawRow(Canvas& label, int k, const Row& row) {
  const int y0 = kRowHeight * (k - 1) + 1, bh = kRowHeight - 1;
  if (row.items[0] == kAnyBar) {
    Text8(label, 1 + (kContentWidth - 56) / 2, y0 + 2, "ANY BAR", gfx::kBlack);
    return;
  }
  if (row.items[1] == kAny && row.items[2] == kAny) {
    MiniSymbol(label, row.items[0], 1, y0, 10, bh);
    Text8(label, 12, y0 + 2, "ANY ANY", gfx::kBlack);
    return;
  }
  // The three places: 21 pixels each, or 19 where "ANY" stands beside.
  const int any = row.items[2] == kAny;
  const int symbolWidth = any ? 19 : 21;
  int x = 1;
  for (int i = 0; i < 3; ++i) {
    const int item = row.items[i];
    if (item == kAny) {
      Text8(label, x, y0 + 2, "ANY", gfx::kBlack);
      x += 25;
      continue;
    }
    if (item < 0) {
      // The pair's own symbol or any bar, as "symbol/bar": the symbol small,
      // a slash, and one bar as the bar rows draw it.
      MiniSymbol(label, row.items[0], x, y0, 10, bh);
      for (int i = 0; i < 8; ++i) label.set(x + 13 - i / 3, y0 + 2 + i, gfx::kBlack);
      Rect(label, x + 15, y0 + 5, x + symbolWidth - 1, y0 + 6, gfx::kBlack);
    } else {
      MiniItem(label, item, x, y0, symbolWidth, bh);
    }
    x += symbolWidth + 2;
  }
}

std::vector<Row> LabelRows(int machine) {
  switch (machine) {
    case 41:
      return {{{10, 10, 10}}, {{9, 9, 9}},          {{8, 8, 8}},          {{kAnyBar, 0, 0}}, {{4, 4, kOrBar}},
              {{6, 6, kOrBar}}, {{5, 5, kOrBar}}, {{7, 7, kAny}}, {{7, kAny, kAny}}};
    case 42:
      return {{{10, 10, 10}}, {{9, 9, 9}}, {{8, 8, 8}}, {{kAnyBar, 0, 0}}};
    default:
      return {{{3, 3, 3}}, {{10, 10, 10}}, {{9, 9, 9}}, {{8, 8, 8}}, {{kAnyBar, 0, 0}}};
  }
}

Canvas LabelCanvas(int machine) {
  const std::vector<Row> rows = LabelRows(machine);
  const int R = static_cast<int>(rows.size());
  Canvas c(kLabelWidth, kRowHeight * R + 1, gfx::kWhite);
  for (int k = 0; k <= R; ++k) Rect(c, 0, kRowHeight * k, kLabelWidth - 1, kRowHeight * k, gfx::kBlack);
  Rect(c, 0, 0, 0, c.h - 1, gfx::kBlack);
  for (int k = 1; k <= R; ++k) DrawRow(c, k, rows[static_cast<size_t>(k - 1)]);
  return c;
}

// --- saving ----------------------------------------------------------------

std::vector<uint8_t> SavedImage(const Canvas& c) {
  const int bpr = (c.w - 1) / 8 + 1;
  std::vector<uint8_t> b(4 + static_cast<size_t>(c.h) * 4 * static_cast<size_t>(bpr) + 2, 0);
  b[0] = static_cast<uint8_t>((c.w - 1) & 0xFF);
  b[1] = static_cast<uint8_t>((c.w - 1) >> 8);
  b[2] = static_cast<uint8_t>((c.h - 1) & 0xFF);
  b[3] = static_cast<uint8_t>((c.h - 1) >> 8);
  for (int y = 0; y < c.h; ++y) {
    uint8_t* row = &b[4 + static_cast<size_t>(y) * 4 * static_cast<size_t>(bpr)];
    for (int x = 0; x < c.w; ++x) {
      const int col = c.get(x, y);
      const uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
      for (int plane = 0; plane < 4; ++plane)
        if (col & (8 >> plane)) row[plane * bpr + (x >> 3)] |= bit;
    }
  }
  return b;
}

bool WriteSlotPictures(const std::string& dir) {
  static const char* const kFiles[] = {"le.grf", "se.grf",    "be.grf",    "or.grf",    "Pl.grf",
                                       "Ch.grf", "1bars.grf", "2bars.grf", "3bars.grf", "clear.grf"};
  bool ok = true;
  for (int code = 2; code <= 11; ++code)
    ok = mkdata::WriteBytes(dir, kFiles[code - 2], SavedImage(SymbolCanvas(code))) && ok;
  ok = mkdata::WriteBytes(dir, "slot1.grf", SavedImage(LabelCanvas(41))) && ok;
  ok = mkdata::WriteBytes(dir, "barslot.grf", SavedImage(LabelCanvas(42))) && ok;
  ok = mkdata::WriteBytes(dir, "testfil.grf", SavedImage(LabelCanvas(43))) && ok;
  return ok;
}

mkdata::Writer slotPictures("slot pictures", WriteSlotPictures);

}  // namespace

// The stroked fonts: vector glyphs read from the installation's font files
// (trip.jhf, the triplex font; litt.jhf, the small font) in the current
// directory, the first time the font is selected. A missing file leaves the
// font empty: its text draws nothing and measures 0 wide. A damaged or short
// file keeps the glyphs before the damage (the rest draw nothing) and is
// named on stderr.
//
// File format, per glyph of ASCII 32..126 in order: a 5-character number, a
// 3-character vertex count, then that many coordinate pairs, each coordinate
// a character offset by 'R'; the first pair is the glyph's left and right
// bounds, " R" lifts the pen. Long glyphs may wrap onto further lines.
//
// Metrics: the capitals span kCapTop..kBaseline in font units (21 units).
// Size n scales them to n * 31 / 4 pixels for the triplex font and
// n * 9 / 4 for the small font; the triplex letters are drawn at 0.8 of
// that scale across, which keeps a title line of fifteen letters at size 6
// on the screen. Size 0 is the size-4 scale times the user character size
// factors.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/gfx_internal.h"

namespace gfx::detail {
namespace {

constexpr int kFirst = 32, kCount = 95;
constexpr int kPool = 8192;
constexpr int kPenUp = -128;
constexpr int kCapTop = -12, kBaseline = 9;

struct Glyph {
  int8_t left = 0, right = 0;
  uint16_t start = 0, count = 0;  // vertices in the pool
};

struct StrokedFont {
  const char* file;
  int heightAt4;  // capital height in pixels at size 4
  double narrow;  // width scale relative to height scale
  bool tried = false, loaded = false;  // one attempt per graphics start
  Glyph glyphs[kCount];
  int8_t xs[kPool], ys[kPool];
};

constexpr StrokedFont MakeFont(const char* file, int heightAt4, double narrow) {
  StrokedFont f{};
  f.file = file;
  f.heightAt4 = heightAt4;
  f.narrow = narrow;
  return f;
}

StrokedFont g_fonts[2] = {MakeFont("trip.jhf", 31, 0.8), MakeFont("litt.jhf", 9, 1.0)};

StrokedFont* FontOf(int font) {
  if (font == kTriplexFont) return &g_fonts[0];
  if (font == kSmallFont) return &g_fonts[1];
  return nullptr;
}

// The glyphs the file holds whole, from the first; false when it holds none.
bool Load(StrokedFont& f) {
  for (Glyph& g : f.glyphs) g = Glyph{};
  std::FILE* in = pc::OpenRegularFile(f.file);
  if (!in) return false;
  // The whole file without line ends: wrapped glyphs join up.
  static char text[65536];
  size_t n = 0;
  for (int ch; (ch = std::fgetc(in)) != EOF && n < sizeof text;)
    if (ch != '\n' && ch != '\r') text[n++] = static_cast<char>(ch);
  std::fclose(in);
  size_t pos = 0;
  int used = 0, g = 0;
  for (; g < kCount; ++g) {
    if (pos + 10 > n) break;
    char num[4] = {text[pos + 5], text[pos + 6], text[pos + 7], 0};
    const int pairs = std::atoi(num);
    if (pairs < 1 || pos + 8 + 2 * static_cast<size_t>(pairs) > n || used + pairs > kPool) break;
    pos += 8;
    Glyph& gl = f.glyphs[g];
    gl.left = static_cast<int8_t>(text[pos] - 'R');
    gl.right = static_cast<int8_t>(text[pos + 1] - 'R');
    if (gl.right < gl.left) gl.right = gl.left;  // no letter is narrower than nothing
    pos += 2;
    gl.start = static_cast<uint16_t>(used);
    gl.count = static_cast<uint16_t>(pairs - 1);
    for (int k = 1; k < pairs; ++k, pos += 2) {
      if (text[pos] == ' ' && text[pos + 1] == 'R') {
        f.xs[used] = kPenUp;
        f.ys[used] = kPenUp;
      } else {
        f.xs[used] = static_cast<int8_t>(text[pos] - 'R');
        f.ys[used] = static_cast<int8_t>(text[pos + 1] - 'R');
      }
      ++used;
    }
  }
  if (g < kCount) pc::ReportFile(f.file, "is damaged or short; the letters after the damage are not drawn");
  return g > 0;
}

const Glyph* GlyphOf(const StrokedFont& f, unsigned char c) {
  if (c < kFirst || c >= kFirst + kCount) c = '?';
  return &f.glyphs[c - kFirst];
}

// Pixels per font unit, across and down.
void Scale(const StrokedFont& f, double* sx, double* sy) {
  const State& s = St();
  const double base = f.heightAt4 / 4.0 / (kBaseline - kCapTop);
  if (s.charSize == kUserCharSize) {
    *sx = 4 * base * f.narrow * s.multX / s.divX;
    *sy = 4 * base * s.multY / s.divY;
  } else {
    *sx = s.charSize * base * f.narrow;
    *sy = s.charSize * base;
  }
}

// A line in the current colour with a square pen of pen x pen pixels
// (strokes ignore line styles). Large sizes use a wider pen so the
// triplex font's parallel strokes close up into solid letters.
void Stroke(const Clip& c, int x1, int y1, int x2, int y2, int colour, int pen) {
  WalkLine(x1, y1, x2, y2, [&](int x, int y, int) {
    for (int j = 0; j < pen; ++j)
      for (int i = 0; i < pen; ++i) Plot(c, x + i, y + j, colour, kCopyPut);
  });
}

}  // namespace

void ForgetStrokedFonts() {
  for (StrokedFont& f : g_fonts) f.tried = f.loaded = false;
}

bool StrokedLoaded(int font) {
  StrokedFont* f = FontOf(font);
  if (!f) return false;
  if (!f->tried) {
    f->tried = true;
    f->loaded = Load(*f);
  }
  return f->loaded;
}

int StrokedWidth(int font, std::string_view s) {
  StrokedFont* f = FontOf(font);
  if (!f || !StrokedLoaded(font)) return 0;
  double sx, sy;
  Scale(*f, &sx, &sy);
  int units = 0;
  for (unsigned char c : s) units += GlyphOf(*f, c)->right - GlyphOf(*f, c)->left;
  return static_cast<int>(std::lround(units * sx));
}

int StrokedHeight(int font) {
  StrokedFont* f = FontOf(font);
  if (!f) return 0;
  double sx, sy;
  Scale(*f, &sx, &sy);
  return static_cast<int>(sy * (kBaseline - kCapTop));
}

void StrokedDraw(int font, int x, int y, std::string_view s, bool vertical) {
  StrokedFont* f = FontOf(font);
  if (!f || !StrokedLoaded(font)) return;
  double sx, sy;
  Scale(*f, &sx, &sy);
  const Clip c = CurrentClip();
  const int colour = St().color;
  const double big = sx > sy ? sx : sy;
  const int penSize = big > 1.3 ? static_cast<int>(std::ceil(big - 0.3)) : 1;
  double pen = 0;  // font units along the text
  for (unsigned char ch : s) {
    const Glyph* g = GlyphOf(*f, ch);
    bool down = false;
    int px = 0, py = 0;
    for (int k = 0; k < g->count; ++k) {
      const int vx = f->xs[g->start + k], vy = f->ys[g->start + k];
      if (vx == kPenUp) {
        down = false;
        continue;
      }
      // u along the text, v down from the top of the capitals.
      const int u = static_cast<int>(std::lround((pen + vx - g->left) * sx));
      const int v = static_cast<int>(std::lround((vy - kCapTop) * sy));
      const int qx = vertical ? x + v : x + u;
      const int qy = vertical ? y - u : y + v;
      if (down) Stroke(c, px, py, qx, qy, colour, penSize);
      px = qx;
      py = qy;
      down = true;
    }
    pen += g->right - g->left;
  }
}

}  // namespace gfx::detail

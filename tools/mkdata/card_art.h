// Drawing the card art: a small colour canvas, bitmaps written as text rows,
// and packing both into the saved-image and glyph bytes of the card files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace card_art {

// A picture of w x h palette colours, (0, 0) top-left.
struct Canvas {
  int w, h;
  std::vector<uint8_t> px;
  Canvas(int width, int height, int fill) : w(width), h(height), px(size_t(width) * height, uint8_t(fill)) {}
  int At(int x, int y) const { return (x >= 0 && x < w && y >= 0 && y < h) ? px[size_t(y) * w + x] : -1; }
  void Plot(int x, int y, int c) {
    if (x >= 0 && x < w && y >= 0 && y < h) px[size_t(y) * w + x] = uint8_t(c);
  }
  void FillRect(int x1, int y1, int x2, int y2, int c);
  void Rect(int x1, int y1, int x2, int y2, int c);
  void Line(int x1, int y1, int x2, int y2, int c);
  void FillEllipse(double cx, double cy, double rx, double ry, int c);
};

// A colour for each character of a text bitmap; -1 leaves the canvas alone.
struct Ink {
  char ch;
  int colour;
};
// Plots rows of text at (x, y): each character through the ink table.
void Stamp(Canvas& c, int x, int y, const char* const* rows, int count, const Ink* inks, int inkCount);

// A one-colour glyph from text rows ('#' ink): rows of (w - 1) / 8 + 1 bytes,
// a 0 bit for ink, 1 for background and for the bits past the width.
std::vector<uint8_t> PackGlyph(const char* const* rows, int w, int h);
// The same from a boolean mask (true = ink), w x h.
std::vector<uint8_t> PackMask(const std::vector<bool>& ink, int w, int h);

// The canvas as a saved image: header, then per row the four plane slices.
std::vector<uint8_t> PackImage(const Canvas& c);

// Suit shapes at any size: true where the point (u, v) of the unit square
// (v downwards) lies inside the sign of suit 1..4.
bool InsideSuit(int suit, double u, double v);
// The suit shape rendered into a w x h mask by supersampling.
std::vector<bool> SuitMask(int suit, int w, int h);

// The glyph table as written to graphics.dat (780 bytes).
std::vector<uint8_t> BuildGlyphTable();

// Records 1..16 of cards.grf, 2182 bytes each, needs the glyph table for the corners.
std::vector<uint8_t> BuildCardFile(const std::vector<uint8_t>& glyphs);

// Face pictures, drawn with their corners left empty.
Canvas DrawFaceCard(int rank, int suit);

}  // namespace card_art

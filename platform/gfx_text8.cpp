// Text settings, justification and the 8x8 bitmap font. The stroked fonts
// are drawn by gfx_stroked.cpp; this file places them.
#include "font8x8_table.h"
#include "platform/gfx.h"
#include "platform/gfx_internal.h"

namespace gfx {

using detail::St;

const uint8_t* Font8x8Glyph(int c) { return kFont8x8Table[c & 255]; }

void SetTextStyle(int font, int direction, int size) {
  detail::State& s = St();
  if (font != kTriplexFont && font != kSmallFont) font = kDefaultFont;
  s.font = font;
  s.direction = direction == kVertDir ? kVertDir : kHorizDir;
  if (size < 0) size = 1;
  if (size > 10) size = 10;
  s.charSize = size;
  if (font != kDefaultFont && !detail::StrokedLoaded(font)) s.error = kGraphFileNotFound;
}

void SetUserCharSize(int multX, int divX, int multY, int divY) {
  detail::State& s = St();
  if (multX <= 0 || divX <= 0 || multY <= 0 || divY <= 0) return;
  s.multX = multX;
  s.divX = divX;
  s.multY = multY;
  s.divY = divY;
}

void SetTextJustify(int horiz, int vert) {
  detail::State& s = St();
  s.hjust = (horiz == kCenterText || horiz == kRightText) ? horiz : kLeftText;
  s.vjust = (vert == kBottomText || vert == kVCenterText) ? vert : kTopText;
}

void GetTextSettings(int* font, int* direction, int* size, int* horiz, int* vert) {
  const detail::State& s = St();
  if (font) *font = s.font;
  if (direction) *direction = s.direction;
  if (size) *size = s.charSize;
  if (horiz) *horiz = s.hjust;
  if (vert) *vert = s.vjust;
}

namespace {
int BitmapScale() { return St().charSize < 1 ? 1 : St().charSize; }
}  // namespace

int TextWidth(std::string_view s) {
  if (St().font == kDefaultFont) return 8 * BitmapScale() * static_cast<int>(s.size());
  return detail::StrokedWidth(St().font, s);
}

int TextHeight(std::string_view) {
  if (St().font == kDefaultFont) return 8 * BitmapScale();
  return detail::StrokedHeight(St().font);
}

namespace {
// 8x8 text with the top-left of its (unrotated) box at screen (bx, by);
// vertical text is turned a quarter counter-clockwise inside a box of
// height x length, so it reads upward with the first character lowest.
void DrawBitmapText(int bx, int by, std::string_view s, bool vertical) {
  const detail::Clip c = detail::CurrentClip();
  const int n = BitmapScale();
  const int colour = St().color;
  const int len = 8 * n * static_cast<int>(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const uint8_t* g = Font8x8Glyph(static_cast<unsigned char>(s[i]));
    for (int row = 0; row < 8; ++row) {
      if (!g[row]) continue;
      for (int col = 0; col < 8; ++col) {
        if (!((g[row] >> (7 - col)) & 1)) continue;
        const int u = 8 * n * static_cast<int>(i) + col * n;  // along the text
        const int v = row * n;                                 // down the text
        for (int a = 0; a < n; ++a)
          for (int b = 0; b < n; ++b) {
            if (vertical)
              detail::Plot(c, bx + v + b, by + len - 1 - (u + a), colour, kCopyPut);
            else
              detail::Plot(c, bx + u + a, by + v + b, colour, kCopyPut);
          }
      }
    }
  }
}
}  // namespace

void OutTextXY(int x, int y, std::string_view s) {
  const detail::State& st = St();
  if (s.empty()) return;
  const bool vertical = st.direction == kVertDir;
  const int w = TextWidth(s), h = TextHeight(s);
  // The box the text covers on the screen; justification places that box.
  const int bw = vertical ? h : w, bh = vertical ? w : h;
  int bx = x + st.vx1, by = y + st.vy1;
  if (st.hjust == kCenterText) bx -= bw / 2;
  if (st.hjust == kRightText) bx -= bw;
  if (st.vjust == kVCenterText) by -= bh / 2;
  if (st.vjust == kBottomText) by -= bh;
  if (st.font == kDefaultFont) {
    DrawBitmapText(bx, by, s, vertical);
  } else if (vertical) {
    // The stroked layout origin is the top-left of the capitals; turned,
    // that is the box's bottom-left corner.
    detail::StrokedDraw(st.font, bx, by + bh - 1, s, true);
  } else {
    detail::StrokedDraw(st.font, bx, by, s, false);
  }
  detail::Touch();
}

void OutText(std::string_view s) {
  detail::State& st = St();
  OutTextXY(st.cpX, st.cpY, s);
  if (st.hjust == kLeftText && st.direction == kHorizDir) st.cpX += TextWidth(s);
}

}  // namespace gfx

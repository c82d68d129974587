// Composing the face of a number card or an ace from the blank face and the
// glyphs, working on the picture's bytes plane by plane.
#include <cstring>

#include "common/cards.h"

namespace casino {

namespace {

constexpr int kPipW = 11, kPipH = 12;
constexpr int kLeftX = 13, kRightX = 39, kCentreX = 26;

// Copies, in the selected planes, the bytes covering pixels 9..56 of row
// `from` to row `to`: both side columns at once.
inline void CopyPipRow(uint8_t* picture, int from, int to, int planeMask) {
  for (int p = 0; p < 4; ++p) {
    if (!(planeMask & (1 << p))) continue;
    const uint8_t* s = picture + 4 + (from - 1) * kCardRowBytes + p * kCardPlaneBytes + 1;
    uint8_t* d = picture + 4 + (to - 1) * kCardRowBytes + p * kCardPlaneBytes + 1;
    std::memcpy(d, s, 6);
  }
}

// The side-column pair at row y as a copy of the top pair (rows 8..19),
// reversed for an upside-down pair.
inline void CopyPair(uint8_t* picture, int fromTop, int toTop, bool reversed, int planeMask) {
  for (int k = 0; k < kPipH; ++k)
    CopyPipRow(picture, fromTop + k, reversed ? toTop + kPipH - 1 - k : toTop + k, planeMask);
}

// Which side-column pairs a rank has below its top pair, and its centre pips.
struct Layout {
  bool sides;           // top pair at y = 8
  bool at22, at29, at36, at50;
  int centres;
  struct { int y, dir; } centre[3];
};

constexpr Layout kLayout[11] = {
    {},  // 0
    {},  // 1 (the ace has its own step)
    {false, false, false, false, false, 2, {{8, 1}, {50, -1}, {}}},
    {false, false, false, false, false, 3, {{8, 1}, {29, 1}, {50, -1}}},
    {true, false, false, false, true, 0, {}},
    {true, false, false, false, true, 1, {{29, 1}, {}, {}}},
    {true, false, true, false, true, 0, {}},
    {true, false, true, false, true, 1, {{18, 1}, {}, {}}},
    {true, false, true, false, true, 2, {{18, 1}, {40, -1}, {}}},
    {true, true, false, true, true, 1, {{29, 1}, {}, {}}},
    {true, true, false, true, true, 2, {{18, 1}, {40, -1}, {}}},
};

}  // namespace

void ComposeCardFace(uint8_t* picture, int rank, int suit) {
  std::memcpy(picture, cardPictures.blank, kCardImageBytes);
  // The layout below is that of a 61 x 68 picture, whatever the file said.
  picture[0] = kCardWidth - 1;
  picture[1] = 0;
  picture[2] = kCardHeight - 1;
  picture[3] = 0;
  if (suit < 1 || suit > 4) return;
  const int planes = InkPlanes(SuitInk(suit));
  const bool ace = rank == 1 || rank == 14;
  if (ace) {
    if (suit == 4)
      BlitPicture(picture, 19, 22);
    else
      BlitGlyph(picture, 27, 27, 19, 22, 1, kBigPipGlyph + (suit - 1) * 108, planes);
  } else if (rank >= 2 && rank <= 10) {
    const Layout& l = kLayout[rank];
    const int pip = kPipGlyph + (suit - 1) * 24;
    if (l.sides) {
      BlitGlyph(picture, kPipW, kPipH, kLeftX, 8, 1, pip, planes);
      BlitGlyph(picture, kPipW, kPipH, kRightX, 8, 1, pip, planes);
      if (l.at50) CopyPair(picture, 8, 50, true, planes);
      if (l.at29) CopyPair(picture, 8, 29, false, planes);
      if (l.at22) CopyPair(picture, 8, 22, false, planes);
      if (l.at36) CopyPair(picture, 50, 36, false, planes);
    }
    for (int i = 0; i < l.centres; ++i)
      BlitGlyph(picture, kPipW, kPipH, kCentreX, l.centre[i].y, l.centre[i].dir, pip, planes);
  } else {
    return;  // not a composed card
  }
  const int r = ace ? 1 : rank;
  BlitGlyph(picture, 8, 7, 2, 6, 1, kTopRankGlyph + (r - 1) * 7, planes);
  BlitGlyph(picture, 8, 7, 53, 57, 1, kBottomRankGlyph + (r - 1) * 7, planes);
  BlitGlyph(picture, 9, 8, 2, 16, 1, kCornerSuitGlyph + (suit - 1) * 16, planes);
  BlitGlyph(picture, 9, 8, 52, 47, -1, kCornerSuitGlyph + (suit - 1) * 16, planes);
}

}  // namespace casino

#include <cstdio>
#include <cstring>
#include <string>

#include "common/data_file.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "games/roulette/roulette_table.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace roulette {

namespace {

constexpr int kRowTop[4] = {0, 124, 160, 196};  // top, middle and bottom row

struct Rect {
  int x1, y1, x2, y2;
};

// Frames 1..36 are the number boxes, three to a column with the highest on top. Frame 17 gives c =
// 6 and r = 2, so its box runs from (400, 160) to (420, 196).
Rect FrameRect(int f) {
  if (f >= 1 && f <= 36) {
    const int c = (f + 2) / 3, r = f % 3 == 0 ? 1 : (f % 3 == 2 ? 2 : 3);
    const int x = 300 + 20 * (c - 1);
    return {x, kRowTop[r], x + 20, kRowTop[r] + 36};
  }
  if (f == kZero) return {270, 178, 300, 232};
  if (f == kDoubleZero) return {270, 124, 300, 178};
  if (f > kColumnFrame && f <= kColumnFrame + 3) {
    const int r = f - kColumnFrame;
    return {540, kRowTop[r], 560, kRowTop[r] + 36};
  }
  if (f > kDozenFrame && f <= kDozenFrame + 3) {
    const int d = f - kDozenFrame - 1;
    return {300 + 80 * d, 232, 380 + 80 * d, 255};
  }
  // Whatever matched no test above is taken for an even-money box, so f has to be a valid frame
  // number.
  const int k = f - kEvenMoneyFrame - 1;
  return {300 + 40 * k, 255, 340 + 40 * k, 280};
}

void DrawFrames(FrameSet frames, int colour) {
  for (int f = 1; f <= kFrames; ++f)
    if (frames & FrameBit(f)) DrawFrame(f, colour);
}

void DrawChip(int x, int y, int colour) {
  gfx::SetPen(gfx::kNormWidth);
  gfx::SetColor(colour);
  gfx::SetFillStyle(gfx::kSolidFill, colour);
  gfx::PieSlice(x, y, 0, 360, 4);
  gfx::PieSlice(x + 1, y, 0, 360, 4);
  gfx::SetColor(gfx::kWhite);
  gfx::Circle(x, y, 5);
}

void DrawChips() {
  for (int k = 1; k <= kSpots; ++k)
    if (g.chipColour[k] != 0) DrawChip(Spot(k).x, Spot(k).y, g.chipColour[k]);
}

// The colour a spot's chip shows: the current seat's when it has a chip
// there, else the highest-numbered seat's.
int ChipColourOf(int spot) {
  // If seats 1 and 3 have chips here, seat 1 sees its own colour on its turn, while on seat 2's
  // turn seat 3's colour shows. A result of 0 means no chip, so no seat may have colour 0.
  const int seats = g.SpotSeats[spot];
  const int cur = casino::table.current;
  if (cur >= 1 && cur <= casino::kMaxSeats && (seats & (1 << (cur - 1))))
    return casino::table.seat[cur].colour;
  for (int s = casino::kMaxSeats; s >= 1; --s)
    if (seats & (1 << (s - 1))) return casino::table.seat[s].colour;
  return 0;
}

}  // namespace

// A pocket's number is also its frame's number. Outside bets add their own box, worked out from
// the spot's place: the dozen at x = 420 gives (420 - 340) / 80 = 1, the second dozen box. Spot 0
// covers nothing and gives an empty set.
FrameSet FramesOf(int spot) {
  const BetSpot& s = Spot(spot);
  FrameSet f = 0;
  for (int p = 1; p <= kPockets; ++p)
    if (s.pockets & PocketBit(p)) f |= FrameBit(p);
  switch (s.kind) {
    case SpotKind::kColumn: f |= FrameBit(kColumnFrame + (s.y == 142 ? 1 : (s.y == 178 ? 2 : 3))); break;
    case SpotKind::kDozen: f |= FrameBit(kDozenFrame + 1 + (s.x - 340) / 80); break;
    case SpotKind::kEvenMoney: f |= FrameBit(kEvenMoneyFrame + 1 + (s.x - 320) / 40); break;
    default: break;
  }
  return f;
}

void DrawFrame(int frame, int colour) {
  casino::HidePointer();
  const Rect r = FrameRect(frame);
  gfx::SetPen(gfx::kNormWidth);
  gfx::SetColor(colour);
  gfx::Rectangle(r.x1, r.y1, r.x2, r.y2);
  casino::ShowPointer();
}

constexpr char kWheelFile[] = "wheel.dat";

// The table's picture: the layout the chips go on and the wheel. Without it
// whole (its size and its header exactly the picture's) nobody could see
// where a chip lies, so nothing is played: the file is named in one line and
// the program ends with status 1 before anything is shown or written.
void LoadWheelPicture() {
  std::memset(g.picture, 0, sizeof g.picture);
  const long got = casino::ReadDataFile(kWheelFile, g.picture, sizeof g.picture);
  const bool header = got >= 4 && g.picture[0] == ((kWheelPictureWidth - 1) & 0xFF) &&
                      g.picture[1] == ((kWheelPictureWidth - 1) >> 8) &&
                      g.picture[2] == ((kWheelPictureHeight - 1) & 0xFF) &&
                      g.picture[3] == ((kWheelPictureHeight - 1) >> 8);
  const long whole = static_cast<long>(gfx::ImageSize(0, 0, kWheelPictureWidth - 1, kWheelPictureHeight - 1));
  // The two spare bytes after the rows may be missing.
  if (header && got >= whole - 2 && got <= whole) return;
  const std::string why = got < 0    ? "is missing or cannot be read"
                          : !header ? "is not the table's picture (its header)"
                                    : "holds " + std::to_string(got) + " bytes, not " + std::to_string(whole);
  pc::ReportFile(kWheelFile, (why + "; the layout cannot be shown, and nothing is played").c_str());
  pc::Exit(1);
}

void DrawWheelPicture() {
  casino::HidePointer();
  gfx::PutImage(0, 101, g.picture, sizeof g.picture, gfx::kCopyPut);
  casino::ShowPointer();
}

void SaveChipBackgrounds() {
  for (int k = 1; k <= kSpots; ++k)
    gfx::GetImage(Spot(k).x - 5, Spot(k).y - 5, Spot(k).x + 5, Spot(k).y + 5, g.chipBackground[k]);
}

void DrawSpotChip(int spot) {
  casino::HidePointer();
  const int colour = ChipColourOf(spot);
  if (colour == 0) {
    if (g.chipColour[spot] != 0) {
      gfx::PutImage(Spot(spot).x - 5, Spot(spot).y - 5, g.chipBackground[spot], sizeof g.chipBackground[spot], gfx::kCopyPut);
      g.chipColour[spot] = 0;
      // The saved background has the picture's yellow frames and cuts into
      // the rings of neighbouring chips: put both back on top.
      RedrawOverlay();
    }
  } else {
    g.chipColour[spot] = static_cast<uint8_t>(colour);
    DrawChip(Spot(spot).x, Spot(spot).y, colour);
  }
  casino::ShowPointer();
}

void RedrawOverlay() {
  casino::HidePointer();
  DrawFrames(g.winFrames, gfx::kMagenta);
  if (g.selectionShown) DrawFrames(g.selectionFrames, gfx::kDarkGrey);
  DrawChips();
  casino::ShowPointer();
}

void SelectSpot(Point p) {
  casino::HidePointer();
  const FrameSet old = g.selectionShown ? g.selectionFrames : 0;
  const FrameSet now = FramesOf(SpotAtSelection(p));
  DrawFrames(old, gfx::kYellow);
  g.winFrames &= ~old;
  DrawFrames(g.winFrames & ~now, gfx::kMagenta);
  DrawFrames(now, gfx::kDarkGrey);
  g.selection = p;
  g.selectionFrames = now;
  g.selectionShown = true;
  DrawChips();  // chips stay on top of the frames
  casino::ShowPointer();
}

void HideSelection() {
  if (!g.selectionShown) return;
  casino::HidePointer();
  DrawFrames(g.selectionFrames, gfx::kYellow);
  g.selectionShown = false;
  RedrawOverlay();
  casino::ShowPointer();
}

}  // namespace roulette

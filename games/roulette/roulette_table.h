// The roulette program's state and the pieces of its screen: the frames on
// the layout, the chips, the selection, the result window and the spin.
#pragma once
#include <cstdint>

#include "common/roster.h"
#include "games/roulette/roulette_rules.h"
#include "platform/gfx.h"

namespace roulette {

// Frames the program draws over the picture: the 38 pockets (1..36, 37 for
// 0, 38 for 00), the column boxes (top, middle, bottom row), the dozens and
// the six even-money boxes.
constexpr int kColumnFrame = 38;     // + 1..3
constexpr int kDozenFrame = 41;      // + 1..3
constexpr int kEvenMoneyFrame = 44;  // + 1..6
constexpr int kFrames = 50;
using FrameSet = uint64_t;
constexpr FrameSet FrameBit(int f) { return FrameSet{1} << f; }

constexpr int kPictureBytes = 60199;
// The table's picture in wheel.dat: the layout and the wheel.
constexpr int kWheelPictureWidth = 568, kWheelPictureHeight = 211;
// Saved images of the screen: header, rows of four plane slices, two spare bytes.
constexpr int kChipImageBytes = 4 + 11 * 4 * 2 + 2;  // an 11 x 11 square
constexpr int kStripBytes = 4 + 17 * 4 * 63 + 2;     // the message strip (1, 81)-(500, 97)

struct State {
  SeatChips chips[casino::kMaxSeats + 1];
  uint8_t SpotSeats[kSpots + 1];    // bit s - 1 for seat s
  uint8_t chipColour[kSpots + 1];   // colour of the chip shown on a spot, 0 none
  int32_t tableTotal;               // all stakes on the layout
  Point selection;
  bool selectionShown;
  FrameSet selectionFrames;         // framed in dark grey
  FrameSet winFrames;               // framed in magenta after a spin
  int lastPocket;                   // 0 before the first spin
  int paletteSetting;               // 0..3
  uint8_t picture[kPictureBytes];
  uint8_t chipBackground[kSpots + 1][kChipImageBytes];
  uint8_t ball[kChipImageBytes];
  uint8_t ballBackground[kChipImageBytes];
  uint8_t strip[kStripBytes];
  // While a seat bets its stakes stand in the strip; what they cover is kept.
  bool stakesShown;
  uint8_t stakesUnder[kStripBytes];
};
extern State g;

// --- the layout (roulette_layout.cpp) -----------------------------------------
FrameSet FramesOf(int spot);
void DrawFrame(int frame, int colour);
void LoadWheelPicture();       // wheel.dat, or the program ends
void DrawWheelPicture();       // at (0, 101)
void SaveChipBackgrounds();
// The chip of a spot as its seats' bits say; the background when none.
void DrawSpotChip(int spot);
// Frames that are not yellow, and then the chips on top of them.
void RedrawOverlay();
// Snaps nothing: p must be a selection point. Frames what it covers.
void SelectSpot(Point p);
void HideSelection();

// --- the spin (roulette_spin.cpp) ------------------------------------------------
void SetPaletteSetting(int setting);
void PrepareBall();
// One place of the ball's run round the wheel (step 0 at the top, each next
// step further round), laid over the picture with the background under it
// kept, and lifted off again.
gfx::Point BallPlace(int step);
void LayBall(gfx::Point b);
void LiftBall(gfx::Point b);
void DrawResultWindow(int pocket);  // 0: three empty black pockets
void SpinWheel();

}  // namespace roulette

// The craps program's state and the pieces of its screen: the table picture,
// the dice, the point marker, the stake markers and the number bar.
#pragma once
#include <cstdint>

#include "common/roster.h"
#include "games/craps/craps_rules.h"
#include "platform/gfx.h"

namespace craps {

constexpr int kFelt = gfx::kGreen, kScreenColour = gfx::kLightGreen;

struct State {
  CrapsSeat seats[casino::kMaxSeats + 1];
  int point;          // 0 while off
  int d1, d2;         // the dice on the table
  // The table as drawn, without dice, markers or point marker: what a marker
  // leaves when it is taken away.
  uint8_t background[gfx::kHeight][gfx::kWidth];
};
extern State g;

// --- the table (craps_layout.cpp) --------------------------------------------
void DrawTable();           // felt, rail, every region and its texts
void SaveBackground();      // the table as it is now, for RestoreArea
void RestoreArea(int x1, int y1, int x2, int y2);
// A die of w x h at (x, y) showing v, red with white pips.
void DrawDie(int x, int y, int w, int h, int v);
void DrawDice();            // g.d1, g.d2 at their places
void DrawTotal();           // the total between the dice, in red
void ClearTotal();
void DrawPointMarker();     // on both halves, as g.point says

// --- markers and the number bar (craps_markers.cpp) ------------------------------
// Marker kinds beyond the grid's own rows: a line marker sums the line and
// its numbers.
void DrawCellMarker(int seat, int row, int col);
void DrawSeatMarkers(int seat);
// The number bar: box k (1..15) lit when bit k of `lit` is set.
void DrawNumberBar(uint32_t lit);
void EraseNumberBar();
constexpr uint32_t BoxBit(int k) { return uint32_t{1} << k; }
// The number bar box under (x, y), or 0.
int NumberBarBoxAt(int x, int y);
// The place of a seat's marker for a cell; false when the cell has none.
bool MarkerPlace(int seat, int row, int col, int* x, int* y);

// --- the message line -----------------------------------------------------------
void ShowMessageWithTone(const char* text);
// The same line without the message tone: what the table tells in passing.
void ShowNote(const char* text);
void ClearMessage();

}  // namespace craps

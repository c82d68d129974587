// Each seat's stakes on the layout, shown by a small disc in the seat colour
// (with an "O" when odds stand behind a bet on a number), and the number bar
// under the buttons.
#include <string>

#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "games/craps/craps_state.h"
#include "platform/gfx.h"

namespace craps {

namespace {

// Index 1..6 of a point number in the boxes (4, 5, 6, 8, 9, 10), else 0.
int BoxIndex(int n) {
  switch (n) {
    case 4: return 1;
    case 5: return 2;
    case 6: return 3;
    case 8: return 4;
    case 9: return 5;
    case 10: return 6;
    default: return 0;
  }
}

constexpr int kLineX[5] = {0, 521, 421, 211, 101};

int NumberStripX(int seat, int j) {
  static const int kBase[5] = {0, 361, 351, 71, 61};
  return 30 * j + kBase[seat];
}

int LeftColumnX(int seat) { return 256 + 8 * (5 - seat); }
int RightColumnX(int seat) { return 374 - 8 * seat; }

}  // namespace

bool MarkerPlace(int seat, int row, int col, int* x, int* y) {
  if (seat < 1 || seat > 4) return false;
  const int j = BoxIndex(col);
  switch (row) {
    case kPass:
    case kDontPass:
      *x = kLineX[seat];
      *y = row == kPass ? 230 : 210;
      return true;
    case kCome:
    case kDontCome:
      if (col == kFlat) {
        static const int kDontComeX[5] = {0, 566, 556, 76, 66};
        *x = row == kCome ? kLineX[seat] : kDontComeX[seat];
        *y = row == kCome ? 153 : 85;
        return true;
      }
      if (j == 0) return false;
      *x = NumberStripX(seat, j);
      *y = row == kCome ? 65 : 75;
      return true;
    case kField:
      if (col != kFlat) return false;
      *x = kLineX[seat];
      *y = 190;
      return true;
    case kPlace:
      if (j == 0) return false;
      *x = NumberStripX(seat, j);
      *y = 115;
      return true;
    case kBig: {
      static const int kBig8X[5] = {0, 585, 564, 86, 66}, kBig8Y[5] = {0, 185, 185, 205, 205};
      static const int kBig6X[5] = {0, 566, 546, 66, 46}, kBig6Y[5] = {0, 205, 205, 185, 185};
      if (col == 8) {
        *x = kBig8X[seat];
        *y = kBig8Y[seat];
      } else if (col == 6) {
        *x = kBig6X[seat];
        *y = kBig6Y[seat];
      } else {
        return false;
      }
      return true;
    }
    case kHard:
      if (col == 4 || col == 6) {
        *x = LeftColumnX(seat);
        *y = col == 4 ? 163 : 143;
      } else if (col == 8 || col == 10) {
        *x = RightColumnX(seat);
        *y = col == 10 ? 163 : 143;
      } else {
        return false;
      }
      return true;
    case kOneRoll:
      switch (col) {
        case 2: case 3:
          *x = LeftColumnX(seat);
          *y = col == 2 ? 232 : 252;
          return true;
        case 11: case 12:
          *x = RightColumnX(seat);
          *y = col == 12 ? 232 : 252;
          return true;
        case kAnySeven: case kHorn: case kAnyCraps:
          *x = seat <= 2 ? RightColumnX(seat) : 296 - 8 * seat;
          *y = col == kAnySeven ? 195 : (col == kHorn ? 205 : 265);
          return true;
        default:
          return false;
      }
    default:
      return false;
  }
}

void DrawCellMarker(int seat, int row, int col) {
  if (seat < 1 || seat > casino::table.n) return;
  // A line marker stands for the line and every number of it.
  if (row == kPass || row == kDontPass) col = kFlat;
  int x, y;
  if (!MarkerPlace(seat, row, col, &x, &y)) return;
  const CrapsSeat& s = g.seats[seat];
  int32_t stake = 0;
  bool odds = false;
  if (row == kPass || row == kDontPass) {
    stake = LineTotal(s, row);
    for (int c = 2; c <= kColumns; ++c) odds = odds || s.TakeOdds.stake[row][c] + s.LayOdds.stake[row][c] != 0;
  } else {
    stake = s.grid.stake[row][col];
    if (row <= kOddsRows && col != kFlat) odds = s.TakeOdds.stake[row][col] + s.LayOdds.stake[row][col] != 0;
  }
  casino::HidePointer();
  RestoreArea(x - 3, y - 3, x + 4, y + 4);
  if (stake != 0) {
    const int colour = casino::table.seat[seat].colour;
    gfx::SetPen(gfx::kNormWidth);
    gfx::SetColor(colour);
    for (int r = 1; r <= 3; ++r) gfx::Circle(x, y, r);
    gfx::SetFillStyle(gfx::kSolidFill, colour);
    gfx::Bar(x - 2, y - 2, x + 2, y + 2);
    if (odds) {
      gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
      gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
      gfx::SetColor(gfx::kBlack);
      gfx::OutTextXY(x - 3, y - 3, "O");
    }
  }
  casino::ShowPointer();
}

void DrawSeatMarkers(int seat) {
  casino::HidePointer();
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= kColumns; ++col) {
      if ((row == kPass || row == kDontPass) && col != kFlat) continue;
      int x, y;
      if (MarkerPlace(seat, row, col, &x, &y)) DrawCellMarker(seat, row, col);
    }
  casino::ShowPointer();
}

namespace {
const char* const kBoxLabels[16] = {"", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "C", "H", "F", "O"};
}

void DrawNumberBar(uint32_t lit) {
  casino::HidePointer();
  gfx::SetPen(gfx::kNormWidth);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kCenterText, gfx::kTopText);
  for (int k = 1; k <= 15; ++k) {
    const int x1 = 30 * k + 81;
    casino::DrawBox(x1, 337, x1 + 20, 349, gfx::kLightRed, (lit & BoxBit(k)) ? gfx::kWhite : gfx::kDarkGrey);
    gfx::SetColor(gfx::kBlack);
    gfx::OutTextXY(x1 + 11, 340, kBoxLabels[k]);
  }
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  casino::ShowPointer();
}

void EraseNumberBar() {
  casino::HidePointer();
  for (int k = 1; k <= 15; ++k) {
    const int x1 = 30 * k + 81;
    casino::DrawPlainBox(x1, 337, x1 + 20, 349, kScreenColour);
  }
  casino::ShowPointer();
}

int NumberBarBoxAt(int x, int y) {
  if (y < 338 || y > 349) return 0;
  for (int k = 1; k <= 15; ++k)
    if (x >= 30 * k + 81 && x <= 30 * k + 101) return k;
  return 0;
}

void ClearMessage() {
  casino::HidePointer();
  casino::DrawPlainBox(0, 290, 630, 299, kScreenColour);
  casino::ShowPointer();
}

void ShowNote(const char* text) {
  ClearMessage();
  casino::HidePointer();
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::SetColor(gfx::kLightRed);
  gfx::OutTextXY(316, 291, text);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  casino::ShowPointer();
}

void ShowMessageWithTone(const char* text) {
  ShowNote(text);
  casino::Beep(440, 35, 0);
}

}  // namespace craps

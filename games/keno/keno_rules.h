// The rules of the keno machine that draw nothing: the pay table, the marks
// of a seat, the board's cells and cursor, the draw of twenty numbers, the
// settlement and the counting of the statistics records.
#pragma once
#include <cstdint>

namespace keno {

constexpr int kNumbers = 80;      // the board: numbers 1..80
constexpr int kColumns = 10, kRows = 8;
constexpr int kDrawCount = 20;    // numbers drawn in one draw
constexpr int kMaxSpots = 10;     // most numbers a seat may mark
constexpr int kMaxCoins = 4;

// pay[spots][hits] in coins for one coin; entries not in the house's table are 0.
extern const int kPayTable[kMaxSpots + 1][kMaxSpots + 1];
// 0 for spots or hits outside the table.
int Pay(int spots, int hits);

// --- marks -----------------------------------------------------------------
struct Marks {
  uint8_t marked[kNumbers + 1] = {};   // 1..80: 1 marked
  int count = 0;
};

enum class Toggle { kMarked, kUnmarked, kRefused };
// A marked number is unmarked; an unmarked one is marked while fewer than ten
// are marked, else refused (it stays unmarked). Numbers off the board are refused.
Toggle ToggleMark(Marks& marks, int n);
void ClearMarks(Marks& marks);

// --- the board -------------------------------------------------------------
int RowOf(int n);      // 1..8
int ColumnOf(int n);   // 1..10
int NumberAt(int row, int column);
// The top-left corner of number n's cell: a gap of ten pixels lies between
// rows 4 and 5.
int CellX(int n);
int CellY(int n);
// The two characters of number n: " 1" .. " 9", "10" .. "80".
void NumberText(int n, char out[3]);
// The cell a click at (x, y) takes: the nearest one, a click in a gap counts
// for the cell it rounds down to. 0 outside the board's area.
int CellAtPoint(int x, int y);

// The cursor moved by an arrow's scan code (77 right, 75 left, 72 up,
// 80 down), wrapping at the board's edges; other codes leave it.
int MoveCursor(int n, int scan);

// --- the draw --------------------------------------------------------------
// Uniform 0..n-1.
using RandomFn = int (*)(void* state, int n);

struct DrawState {
  uint8_t drawn[kNumbers + 1] = {};
  int order[kDrawCount + 1] = {};   // the numbers in the order drawn, 1..count
  int count = 0;
  int hits = 0;
};

void StartDraw(DrawState& d);
// Draws the next number (1..80 uniformly, chosen again while it is already
// out) and counts a hit when the seat marked it. Returns it, or 0 once all
// twenty are out.
int DrawNext(DrawState& d, const Marks& marks, RandomFn random, void* state);
// Draws what is left of the twenty.
void FinishDraw(DrawState& d, const Marks& marks, RandomFn random, void* state);

// The win of a draw: pay[spots][hits] x bet.
double Settle(int spots, int hits, double bet);

// --- the statistics records of ballpick.dat ----------------------------------
constexpr int kStatRecords = 100;
constexpr int kDrawsRecord = 81, kPaidRecord = 82, kUnpaidRecord = 83;

struct Statistics {
  int32_t record[kStatRecords + 1] = {};   // 1..100
};

// Counts one up, wrapping as the 4-byte record does.
void CountRecord(Statistics& s, int r);

}  // namespace keno

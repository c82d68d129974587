#include "games/keno/keno_rules.h"

namespace keno {

const int kPayTable[kMaxSpots + 1][kMaxSpots + 1] = {
    {0},
    {0, 3},
    {0, 0, 15},
    {0, 0, 2, 46},
    {0, 0, 2, 5, 91},
    {0, 0, 0, 3, 12, 810},
    {0, 0, 0, 3, 4, 70, 1600},
    {0, 0, 0, 2, 3, 21, 400, 7000},
    {0, 0, 0, 0, 2, 12, 98, 1652, 10000},
    {0, 0, 0, 0, 1, 6, 44, 335, 4700, 10000},
    {0, 0, 0, 0, 0, 5, 24, 142, 1000, 4500, 10000},
};

int Pay(int spots, int hits) {
  if (spots < 1 || spots > kMaxSpots || hits < 0 || hits > kMaxSpots) return 0;
  return kPayTable[spots][hits];
}

Toggle ToggleMark(Marks& marks, int n) {
  if (n < 1 || n > kNumbers) return Toggle::kRefused;
  if (marks.marked[n]) {
    marks.marked[n] = 0;
    --marks.count;
    return Toggle::kUnmarked;
  }
  if (marks.count >= kMaxSpots) return Toggle::kRefused;
  marks.marked[n] = 1;
  ++marks.count;
  return Toggle::kMarked;
}

void ClearMarks(Marks& marks) { marks = Marks{}; }

int RowOf(int n) { return (n - 1) / kColumns + 1; }
int ColumnOf(int n) { return n - kColumns * (RowOf(n) - 1); }
int NumberAt(int row, int column) { return kColumns * (row - 1) + column; }

int CellX(int n) { return 46 * ColumnOf(n) + 46; }
int CellY(int n) {
  const int row = RowOf(n);
  return 24 * row + (row <= 4 ? 26 : 36);
}

void NumberText(int n, char out[3]) {
  out[0] = n >= 10 ? static_cast<char>('0' + n / 10 % 10) : ' ';
  out[1] = static_cast<char>('0' + n % 10);
  out[2] = '\0';
}

int CellAtPoint(int x, int y) {
  if (x < 92 || x > 546 || y < 50 || y > 247) return 0;
  const int column = (x - 92) / 46 + 1;
  if (y > 141) y -= 10;
  const int row = (y - 50) / 24 + 1;
  return NumberAt(row, column);
}

int MoveCursor(int n, int scan) {
  int row = RowOf(n), column = ColumnOf(n);
  switch (scan) {
    case 77: column = column == kColumns ? 1 : column + 1; break;
    case 75: column = column == 1 ? kColumns : column - 1; break;
    case 72: row = row == 1 ? kRows : row - 1; break;
    case 80: row = row == kRows ? 1 : row + 1; break;
    default: break;
  }
  return NumberAt(row, column);
}

void StartDraw(DrawState& d) { d = DrawState{}; }

int DrawNext(DrawState& d, const Marks& marks, RandomFn random, void* state) {
  if (d.count >= kDrawCount) return 0;
  int n;
  do {
    n = random(state, kNumbers) + 1;
    // A generator that leaves its range cannot stop the draw: fold it back.
    if (n < 1 || n > kNumbers) n = (n % kNumbers + kNumbers) % kNumbers + 1;
  } while (d.drawn[n]);
  d.drawn[n] = 1;
  d.order[++d.count] = n;
  if (marks.marked[n]) ++d.hits;
  return n;
}

void FinishDraw(DrawState& d, const Marks& marks, RandomFn random, void* state) {
  while (DrawNext(d, marks, random, state) != 0) {
  }
}

double Settle(int spots, int hits, double bet) { return Pay(spots, hits) * bet; }

void CountRecord(Statistics& s, int r) {
  if (r < 1 || r > kStatRecords) return;
  s.record[r] = static_cast<int32_t>(static_cast<uint32_t>(s.record[r]) + 1u);
}

}  // namespace keno

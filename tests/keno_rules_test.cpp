// The keno rules apart from the screen: the pay table, marks, the board's
// cells, clicks and cursor moves, the draw, the settlement, the statistics
// records and their bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/keno/keno_rules.h"
#include "games/keno/keno_state.h"

namespace {

using namespace keno;

// Runs table-driven and scripted cases against the rules, with every test building its own state,
// so none depends on another having run. In the draw tests the marks made by ToggleMark go with a
// DrawState into DrawNext or FinishDraw, after StartDraw has prepared that state. The random
// source is a callback with an untyped state pointer, which lets a test dictate the numbers. Spots
// and hits then pick a pay from the table, and Settle multiplies it by the bet.
TEST(KenoRules, PayTableAsTheHouseGivesIt) {
  struct Case {
    int spots, hits, pay;
  } cases[] = {
      {1, 1, 3},     {1, 0, 0},      {2, 1, 0},       {2, 2, 15},      {3, 2, 2},       {3, 3, 46},
      {4, 2, 2},     {4, 3, 5},      {4, 4, 91},      {5, 2, 0},       {5, 3, 3},       {5, 5, 810},
      {6, 3, 3},     {6, 6, 1600},   {7, 3, 2},       {7, 4, 3},       {7, 5, 21},      {7, 6, 400},
      {7, 7, 7000},  {8, 3, 0},      {8, 4, 2},       {8, 7, 1652},    {8, 8, 10000},   {9, 4, 1},
      {9, 8, 4700},  {9, 9, 10000},  {10, 4, 0},      {10, 5, 5},      {10, 9, 4500},   {10, 10, 10000},
      // Off the table: nothing, never a read outside it.
      {0, 0, 0},     {11, 10, 0},    {10, 11, 0},     {-1, 1, 0},      {5, -1, 0},      {3, 4, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Pay(c.spots, c.hits), c.pay) << c.spots << " spots, " << c.hits << " hits";
}

// Eight spots with seven hits pay 1652, so a bet of 3.00 wins 4956.00. The products are whole
// numbers that a double holds exactly, so plain equality is enough.
TEST(KenoRules, SettlementPaysTheTableTimesTheBet) {
  struct Case {
    int spots, hits;
    double bet, win;
  } cases[] = {
      {10, 10, 4.00, 40000.00}, {1, 1, 1.00, 3.00}, {5, 2, 4.00, 0.00}, {7, 3, 3.00, 6.00},
      {8, 7, 3.00, 4956.00},    {10, 0, 4.00, 0.00}, {0, 0, 1.00, 0.00},
  };
  for (const Case& c : cases) EXPECT_EQ(Settle(c.spots, c.hits, c.bet), c.win) << c.spots << "/" << c.hits;
}

TEST(KenoRules, MarksStopAtTenAndToggle) {
  Marks m;
  // Gives 7, 14, up to 70: ten different numbers, all on the board.
  for (int n = 1; n <= 10; ++n) ASSERT_EQ(ToggleMark(m, 7 * n), Toggle::kMarked) << n;
  EXPECT_EQ(m.count, 10);
  EXPECT_EQ(ToggleMark(m, 80), Toggle::kRefused);  // no eleventh
  EXPECT_EQ(m.marked[80], 0);
  EXPECT_EQ(m.count, 10);
  // The limit holds back new marks only. A full card still lets 14 go, and that makes room for 80.
  EXPECT_EQ(ToggleMark(m, 14), Toggle::kUnmarked);
  EXPECT_EQ(m.count, 9);
  EXPECT_EQ(ToggleMark(m, 80), Toggle::kMarked);
  EXPECT_EQ(m.count, 10);
  for (int off : {0, 81, -3}) EXPECT_EQ(ToggleMark(m, off), Toggle::kRefused) << off;
  ClearMarks(m);
  EXPECT_EQ(m.count, 0);
  for (int n = 1; n <= 80; ++n) EXPECT_EQ(m.marked[n], 0);
}

// Columns are 46 pixels apart and rows 24, but row 5 starts 34 below row 4 (122 to 156). Number 55
// is in the fifth column of row 6: x = 92 + 4 * 46 = 276, y = 156 + 24 = 180.
TEST(KenoRules, CellsLieInEightRowsWithAGapAfterTheFourth) {
  struct Case {
    int n, x, y;
    const char* text;
  } cases[] = {
      {1, 92, 50, " 1"}, {9, 460, 50, " 9"}, {10, 506, 50, "10"}, {11, 92, 74, "11"},
      {40, 506, 122, "40"}, {41, 92, 156, "41"}, {80, 506, 228, "80"}, {55, 276, 180, "55"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellX(c.n), c.x) << c.n;
    EXPECT_EQ(CellY(c.n), c.y) << c.n;
    // Two characters and the terminator; numbers below 10 get a leading space.
    char s[3];
    NumberText(c.n, s);
    EXPECT_STREQ(s, c.text);
    EXPECT_EQ(NumberAt(RowOf(c.n), ColumnOf(c.n)), c.n);
  }
}

// A cell owns the gap to its right and below it, so x = 137 still means 1 although 2 begins at
// 138. The last column and row have no neighbour and end at x = 546 and y = 247.
TEST(KenoRules, AClickTakesTheNearestCell) {
  struct Case {
    int x, y, n;
  } cases[] = {
      {92, 50, 1},     {112, 60, 1},    {133, 60, 1},   // the cell and the gap to its right
      {137, 69, 1},    {138, 50, 2},    {546, 247, 80}, {546, 50, 10},
      {92, 73, 1},     {92, 74, 11},                   // one pixel row decides
      {300, 141, 35},  {300, 142, 35},  {300, 155, 35}, // the ten-pixel gap counts for row 4
      {300, 156, 45},  {300, 247, 75},
      // Outside the board's area: nothing.
      {91, 100, 0},    {547, 100, 0},   {300, 49, 0},   {300, 248, 0}, {300, 280, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CellAtPoint(c.x, c.y), c.n) << c.x << "," << c.y;
}

// Left and right stay within the row, so 80 goes right to 71 and not to 1. Up and down move by ten
// and keep the column: 75 goes down to 5.
TEST(KenoRules, TheCursorWrapsAtTheEdges) {
  constexpr int kRight = 77, kLeft = 75, kUp = 72, kDown = 80;
  struct Case {
    int from, scan, to;
  } cases[] = {
      {80, kRight, 71}, {71, kLeft, 80}, {75, kDown, 5},  {5, kUp, 75},  {1, kUp, 71},   {1, kLeft, 10},
      {10, kRight, 1},  {34, kRight, 35}, {34, kLeft, 33}, {34, kUp, 24}, {34, kDown, 44}, {40, kDown, 50},
      {34, 71, 34},  // Home: no move
  };
  for (const Case& c : cases) EXPECT_EQ(MoveCursor(c.from, c.scan), c.to) << c.from << " scan " << c.scan;
}

// The state behind the scripted generator: the values to hand out and how many calls have been
// made.
struct Script {
  std::vector<int> values;
  size_t next = 0;
};
// Starts over when the values run out, so the list must not be empty. The remainder keeps a
// non-negative value within 0 to n - 1.
int Scripted(void* state, int n) {
  Script& s = *static_cast<Script*>(state);
  const int v = s.values[s.next % s.values.size()];
  ++s.next;
  return v % n;
}

// A generator value v stands for the number v + 1. The script's 2, 2, 4, 2, 79 thus gives 3, 5 and
// 80, with both repeats passed over.
TEST(KenoRules, ADrawGivesTwentyDifferentNumbersAndCountsTheHits) {
  Marks marks;
  for (int n : {3, 5, 80, 44}) ToggleMark(marks, n);
  // Values that come again and again: every repeat is chosen anew.
  Script s{{2, 2, 4, 2, 79, 4, 0, 0, 1, 1, 5, 6, 7, 2, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}};
  DrawState d;
  StartDraw(d);
  std::vector<int> drawn;
  for (int i = 0; i < 20; ++i) drawn.push_back(DrawNext(d, marks, Scripted, &s));
  // A full draw answers 0, which is no number on the board, and leaves the count at twenty.
  EXPECT_EQ(DrawNext(d, marks, Scripted, &s), 0) << "a twenty-first number";
  EXPECT_EQ(drawn, (std::vector<int>{3, 5, 80, 1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  EXPECT_EQ(d.count, 20);
  EXPECT_EQ(d.hits, 3);  // 3, 5 and 80; 44 stays out
  // Twenty flags set means twenty different numbers, since a repeat would set the same flag again.
  int flags = 0;
  for (int n = 1; n <= 80; ++n) flags += d.drawn[n];
  EXPECT_EQ(flags, 20);
  // The order is kept from index 1, the vector from 0.
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(d.order[i], drawn[static_cast<size_t>(i - 1)]);

  // A generator off its range still ends the draw with twenty numbers in range.
  Script wild{{-7, 85, 1000, -1}};
  DrawState w;
  StartDraw(w);
  auto offRange = [](void* st, int) {
    Script& s = *static_cast<Script*>(st);
    // Adding the call count shifts the values on each round: -7, 86, 1002, 2, then -3, 90 and so
    // on. The generator therefore never settles into repeating the same four.
    const int v = s.values[s.next % 4] + static_cast<int>(s.next);
    ++s.next;
    return v;
  };
  FinishDraw(w, marks, offRange, &wild);
  EXPECT_EQ(w.count, 20);
  for (int i = 1; i <= 20; ++i) EXPECT_TRUE(w.order[i] >= 1 && w.order[i] <= 80) << w.order[i];
}

TEST(KenoRules, StatisticsRecordsCountUpAndWrap) {
  Statistics s;
  // One more than the largest value must wrap to the smallest. A plain signed increment would be
  // undefined here.
  s.record[81] = INT32_MAX;
  CountRecord(s, 81);
  EXPECT_EQ(s.record[81], INT32_MIN);
  CountRecord(s, 1);
  CountRecord(s, 1);
  EXPECT_EQ(s.record[1], 2);
  // Records run from 1 to 100; numbers on either side are ignored.
  CountRecord(s, 0);
  CountRecord(s, 101);
  EXPECT_EQ(s.record[0], 0);
}

TEST(KenoRules, StatisticsBytesRoundTripAndShortOnesFillWhatTheyHold) {
  Statistics s;
  // Signs alternate, so negative records make the trip too. The largest size, 100 * 1000003, still
  // fits in 32 bits.
  for (int r = 1; r <= 100; ++r) s.record[r] = r * 1000003 * (r % 2 ? 1 : -1);
  uint8_t bytes[kStatsFileSize];
  StatisticsToBytes(s, bytes);
  // The file begins with record 1, not record 0, low byte first.
  EXPECT_EQ(bytes[0], 1000003 & 0xFF);
  Statistics back;
  EXPECT_EQ(StatisticsFromBytes(bytes, sizeof bytes, back), 100);
  for (int r = 1; r <= 100; ++r) EXPECT_EQ(back.record[r], s.record[r]) << r;

  // Only whole four-byte records count: 41 bytes fill ten and the odd byte is dropped.
  struct Case {
    size_t size;
    int filled;
  } cases[] = {{0, 0}, {3, 0}, {4, 1}, {41, 10}, {399, 99}, {400, 100}, {404, 100}};
  for (const Case& c : cases) {
    // The buffer is longer than the size passed for the short cases, and filled throughout.
    // Reading past that size would show up as 0x11111111 in a record that should be untouched.
    std::vector<uint8_t> file(c.size < 404 ? 404 : c.size, 0x11);
    Statistics t;
    // A value set beforehand shows that records the file doesn't reach keep what they had.
    t.record[100] = -5;
    EXPECT_EQ(StatisticsFromBytes(file.data(), c.size, t), c.filled) << c.size;
    for (int r = 1; r <= 100; ++r) EXPECT_EQ(t.record[r], r <= c.filled ? 0x11111111 : (r == 100 ? -5 : 0)) << r;
  }
}

}  // namespace

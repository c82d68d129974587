// The slot machines' rules: settlement in its order, the pay tables, the
// stops, the reel positions and the precomputed spin, and the exact return.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "games/slots/slots_odds.h"
#include "games/slots/slots_pictures.h"
#include "games/slots/slots_rules.h"
#include "games/slots/slots_spin.h"
#include "platform/backends/test/test_machine.h"

namespace {

using namespace slots;

struct SettleCase {
  int machine;
  int s1, s2, s3;
  int coins;
  int row;
  int win;
};

TEST(SlotsRules, SettlementFollowsTheRulesInTheirOrder) {
  const SettleCase cases[] = {
      // Fruits: the cherry pair outranks the single cherry; a cherry counts only on reel 1.
      {kFruits, kCherry, kCherry, kLemon, 1, 8, 5},
      {kFruits, kLemon, kCherry, kCherry, 1, 0, 0},
      {kFruits, kCherry, kCherry, kCherry, 3, 8, 15},
      {kFruits, kCherry, kLemon, kBell, 2, 9, 4},
      // A pair on reels 1 and 2 is completed by its own symbol or any bar, nothing else.
      {kFruits, kBell, kBell, kTwoBars, 1, 5, 18},
      {kFruits, kBell, kTwoBars, kBell, 1, 0, 0},
      {kFruits, kBell, kBell, kBell, 2, 5, 36},
      {kFruits, kBell, kBell, kPlum, 1, 0, 0},
      {kFruits, kOrange, kOrange, kThreeBars, 1, 7, 10},
      {kFruits, kPlum, kPlum, kPlum, 4, 6, 56},
      {kFruits, kPlum, kPlum, kOneBar, 1, 6, 14},
      // Three of one bar outrank any three bars.
      {kFruits, kOneBar, kOneBar, kOneBar, 1, 3, 50},
      {kFruits, kOneBar, kTwoBars, kThreeBars, 1, 4, 20},
      {kFruits, kTwoBars, kTwoBars, kTwoBars, 2, 2, 200},
      {kFruits, kThreeBars, kThreeBars, kThreeBars, 4, 1, 800},
      {kFruits, kThreeBars, kThreeBars, kThreeBars, 5, 1, 1500},
      {kFruits, kLemon, kLemon, kLemon, 5, 0, 0},
      // Bars.
      {kBars, kThreeBars, kThreeBars, kThreeBars, 4, 1, 400},
      {kBars, kThreeBars, kThreeBars, kThreeBars, 5, 1, 1000},
      {kBars, kOneBar, kTwoBars, kThreeBars, 1, 4, 3},
      {kBars, kOneBar, kOneBar, kOneBar, 2, 3, 50},
      {kBars, kTwoBars, kTwoBars, kTwoBars, 5, 2, 250},
      {kBars, kOneBar, kBlank, kOneBar, 5, 0, 0},
      // Bars & Sevens: sevens pay only as three; a seven spoils a line of bars.
      {kBarsAndSevens, kSeven, kSeven, kOneBar, 1, 0, 0},
      {kBarsAndSevens, kOneBar, kTwoBars, kThreeBars, 1, 5, 10},
      {kBarsAndSevens, kOneBar, kSeven, kThreeBars, 1, 0, 0},
      {kBarsAndSevens, kSeven, kSeven, kSeven, 1, 1, 200},
      {kBarsAndSevens, kSeven, kSeven, kSeven, 5, 1, 1500},
      {kBarsAndSevens, kThreeBars, kThreeBars, kThreeBars, 5, 2, 500},
      {kBarsAndSevens, kTwoBars, kTwoBars, kTwoBars, 1, 3, 50},
      {kBarsAndSevens, kOneBar, kOneBar, kOneBar, 3, 4, 60},
      {kBarsAndSevens, kOneBar, kOneBar, kBlank, 3, 0, 0},
  };
  for (const SettleCase& c : cases) {
    Line l{};
    l.s[1] = c.s1;
    l.s[2] = c.s2;
    l.s[3] = c.s3;
    const Settlement s = Settle(c.machine, l, c.coins);
    EXPECT_EQ(s.row, c.row) << c.machine << ": " << c.s1 << " " << c.s2 << " " << c.s3 << " x" << c.coins;
    EXPECT_EQ(s.win, c.win) << c.machine << ": " << c.s1 << " " << c.s2 << " " << c.s3 << " x" << c.coins;
  }
}

TEST(SlotsRules, PayTablesAsTheMachinesShowThem) {
  struct Table {
    int machine;
    std::vector<std::vector<int>> rows;
  };
  const Table tables[] = {
      {kFruits,
       {{200, 400, 600, 800, 1500},
        {100, 200, 300, 400, 500},
        {50, 100, 150, 200, 250},
        {20, 40, 60, 80, 100},
        {18, 36, 54, 72, 90},
        {14, 28, 42, 56, 70},
        {10, 20, 30, 40, 50},
        {5, 10, 15, 20, 25},
        {2, 4, 6, 8, 10}}},
      {kBars, {{100, 200, 300, 400, 1000}, {50, 100, 150, 200, 250}, {25, 50, 75, 100, 125}, {3, 6, 9, 12, 15}}},
      {kBarsAndSevens,
       {{200, 400, 600, 800, 1500},
        {100, 200, 300, 400, 500},
        {50, 100, 150, 200, 250},
        {20, 40, 60, 80, 100},
        {10, 20, 30, 40, 50}}},
  };
  for (const Table& t : tables) {
    ASSERT_EQ(PayRows(t.machine), static_cast<int>(t.rows.size())) << t.machine;
    for (size_t k = 0; k < t.rows.size(); ++k)
      for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(Pay(t.machine, static_cast<int>(k) + 1, n), t.rows[k][static_cast<size_t>(n - 1)])
            << t.machine << " row " << k + 1 << " coins " << n;
    // Nothing outside the table.
    EXPECT_EQ(Pay(t.machine, 0, 1), 0);
    EXPECT_EQ(Pay(t.machine, static_cast<int>(t.rows.size()) + 1, 1), 0);
    EXPECT_EQ(Pay(t.machine, 1, 6), 0);
  }
}

TEST(SlotsRules, PayLineReadsTheStripsAtTheStops) {
  struct Case {
    int machine, a, b, c;
    int s1, s2, s3;
  };
  const Case cases[] = {
      {kFruits, 1, 1, 1, kCherry, kPlum, kOneBar},
      {kFruits, 24, 24, 24, kLemon, kOrange, kLemon},
      {kFruits, 23, 22, 6, kThreeBars, kThreeBars, kThreeBars},
      {kBars, 7, 23, 1, kThreeBars, kThreeBars, kThreeBars},
      {kBars, 2, 2, 2, kBlank, kBlank, kBlank},
      {kBarsAndSevens, 11, 17, 3, kSeven, kSeven, kSeven},
  };
  for (const Case& c : cases) {
    Stops st{};
    st.stop[1] = c.a;
    st.stop[2] = c.b;
    st.stop[3] = c.c;
    const Line l = PayLine(c.machine, st);
    EXPECT_EQ(l.s[1], c.s1) << c.machine << " " << c.a;
    EXPECT_EQ(l.s[2], c.s2) << c.machine << " " << c.b;
    EXPECT_EQ(l.s[3], c.s3) << c.machine << " " << c.c;
  }
}

// How many of each symbol every reel carries. The return depends on these
// alone; they also hold the symbols that never pay (Fruits' lemons, the
// blanks), which a pinned return cannot see: a lemon turned into a seven,
// or a blank into a cherry, shows on the glass and pays the same.
TEST(SlotsRules, EachReelCarriesItsSymbolsInTheseNumbers) {
  struct Census {
    int machine, reel;
    // lemon, seven, bell, orange, plum, cherry, one bar, two bars, three bars, blank
    int count[kSymbolCount];
  };
  const Census census[] = {
      {kFruits, 1, {5, 0, 3, 5, 4, 2, 2, 2, 1, 0}},
      {kFruits, 2, {0, 0, 6, 6, 6, 3, 1, 1, 1, 0}},
      {kFruits, 3, {5, 0, 5, 5, 5, 0, 2, 1, 1, 0}},
      {kBars, 1, {0, 0, 0, 0, 0, 0, 7, 4, 1, 12}},
      {kBars, 2, {0, 0, 0, 0, 0, 0, 6, 4, 2, 12}},
      {kBars, 3, {0, 0, 0, 0, 0, 0, 2, 5, 5, 12}},
      {kBarsAndSevens, 1, {0, 2, 0, 0, 0, 0, 5, 4, 1, 12}},
      {kBarsAndSevens, 2, {0, 1, 0, 0, 0, 0, 4, 4, 3, 12}},
      {kBarsAndSevens, 3, {0, 5, 0, 0, 0, 0, 1, 1, 5, 12}},
  };
  static_assert(kLemon == kFirstSymbol && kSeven == kLemon + 1 && kBell == kLemon + 2 && kOrange == kLemon + 3 &&
                kPlum == kLemon + 4 && kCherry == kLemon + 5 && kOneBar == kLemon + 6 && kTwoBars == kLemon + 7 &&
                kThreeBars == kLemon + 8 && kBlank == kLemon + 9 && kBlank == kLastSymbol);
  for (const Census& c : census) {
    int seen[kSymbolCount] = {};
    for (int stop = 1; stop <= kStops; ++stop) {
      const int s = StripSymbol(c.machine, c.reel, stop);
      ASSERT_GE(s, kFirstSymbol) << c.machine << " reel " << c.reel << " stop " << stop;
      ASSERT_LE(s, kLastSymbol) << c.machine << " reel " << c.reel << " stop " << stop;
      ++seen[s - kFirstSymbol];
    }
    for (int k = 0; k < kSymbolCount; ++k)
      EXPECT_EQ(seen[k], c.count[k]) << c.machine << " reel " << c.reel << " symbol " << k + kFirstSymbol;
  }
}

TEST(SlotsRules, EachReelTakesItsOwnUniformDrawOverAllTwentyFourStops) {
  pc::test::Machine m;
  // The generator's 0 and 23 are stops 1 and 24, one draw per reel in order.
  m.RandomValues({0, 23, 11, 23, 0, 5});
  const Stops a = DrawStops();
  const Stops b = DrawStops();
  EXPECT_EQ(a.stop[1], 1);
  EXPECT_EQ(a.stop[2], 24);
  EXPECT_EQ(a.stop[3], 12);
  EXPECT_EQ(b.stop[1], 24);
  EXPECT_EQ(b.stop[2], 1);
  EXPECT_EQ(b.stop[3], 6);
  // Unscripted: every stop comes up, 1 and 24 as often as the others.
  int seen[kStops + 1] = {};
  const int kDraws = 24000;
  for (int i = 0; i < kDraws / 3; ++i) {
    const Stops s = DrawStops();
    for (int r = 1; r <= 3; ++r) {
      ASSERT_GE(s.stop[r], 1);
      ASSERT_LE(s.stop[r], kStops);
      ++seen[s.stop[r]];
    }
  }
  // 1000 expected per stop, standard deviation about 31.
  for (int stop = 1; stop <= kStops; ++stop) EXPECT_NEAR(seen[stop], 1000, 130) << stop;
}

// A picture of one colour, 25 x 25, as the symbol files hold them.
void FlatSymbol(int colour, uint8_t* out) {
  std::memset(out, 0, kSymbolBytes);
  out[0] = 24;
  out[2] = 24;
  for (int r = 0; r < kSymbolSize; ++r)
    for (int plane = 0; plane < 4; ++plane)
      if (colour & (8 >> plane)) std::memset(out + 4 + 16 * r + 4 * plane, 0xFF, 4);
}

int WindowColour(const uint8_t* window, int row) {
  int c = 0;
  for (int plane = 0; plane < 4; ++plane)
    if (window[4 + 16 * row + 4 * plane] & 0x80) c |= 8 >> plane;
  return c;
}

TEST(SlotsSpin, AReelAtRestShowsItsStopUnderThePayLineWithItsNeighbours) {
  // Each symbol its own colour, so the window tells which stop shows where.
  uint8_t symbols[kSymbolCount][kSymbolBytes];
  for (int s = kFirstSymbol; s <= kLastSymbol; ++s) FlatSymbol(s, symbols[s - kFirstSymbol]);
  static uint8_t strip[kStripBytes];
  uint8_t window[kWindowBytes];
  ComposeStrip(kFruits, 1, symbols, strip);
  struct Case {
    int stop, above, below;
  };
  const Case cases[] = {{1, 24, 2}, {2, 1, 3}, {24, 23, 1}, {12, 11, 13}};
  for (const Case& c : cases) {
    CutWindow(strip, RestPosition(c.stop), window);
    EXPECT_EQ(window[0], 24);
    EXPECT_EQ(window[2], kWindowRows - 1);
    EXPECT_EQ(WindowColour(window, 0), StripSymbol(kFruits, 1, c.above)) << c.stop;
    EXPECT_EQ(WindowColour(window, 24), StripSymbol(kFruits, 1, c.above)) << c.stop;
    EXPECT_EQ(WindowColour(window, 25), StripSymbol(kFruits, 1, c.stop)) << c.stop;
    EXPECT_EQ(WindowColour(window, 49), StripSymbol(kFruits, 1, c.stop)) << c.stop;
    EXPECT_EQ(WindowColour(window, 50), StripSymbol(kFruits, 1, c.below)) << c.stop;
    EXPECT_EQ(WindowColour(window, 74), StripSymbol(kFruits, 1, c.below)) << c.stop;
  }
  EXPECT_EQ(RestPosition(1), 575);
  EXPECT_EQ(RestPosition(2), 0);
  EXPECT_EQ(RestPosition(24), 550);
}

struct SpinCase {
  int start[4];
  int target[4];
  int frames;
  int stopFrame[4];   // when each reel comes to rest
};

// The first frame from which the reel shows its target for good.
int StopFrame(const SpinPlan& plan, int r, int target) {
  int k = plan.frames;
  while (k > 1 && plan.position[k - 1][r] == target) --k;
  return k;
}

TEST(SlotsSpin, ReelsStopOneAfterAnotherByTheWrapAndCatchRule) {
  const SpinCase cases[] = {
      // From the first start, reel 1 lands on 0 exactly at frame 30 with no
      // wrap; reel 2 wraps on its first look and runs round to 0; so does 3.
      {{0, 600, 600, 600}, {0, 0, 0, 0}, 90, {0, 30, 60, 90}},
      // After the wrap, reels 2 and 3 are caught below their target at once
      // and jump back up to it.
      {{0, 600, 600, 600}, {0, 0, 550, 550}, 33, {0, 30, 32, 33}},
      // Reel 1 wraps at frame 4, before anyone looks; the wrap seen at 34
      // stops it at 63, and 2 and 3 run a full turn each: the longest spin
      // the rule allows (a search over every start and target finds none
      // longer).
      {{0, 75, 75, 75}, {0, 0, 0, 0}, 123, {0, 63, 93, 123}},
      // Every reel caught at its first look after reel 1's wrap.
      {{0, 0, 0, 0}, {0, 575, 575, 575}, 33, {0, 31, 32, 33}},
  };
  for (const SpinCase& c : cases) {
    SpinPlan plan;
    PlanSpin(c.start, c.target, plan);
    EXPECT_EQ(plan.frames, c.frames);
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(plan.position[plan.frames][r], c.target[r]) << r;
      EXPECT_EQ(StopFrame(plan, r, c.target[r]), c.stopFrame[r]) << r;
    }
  }
}

TEST(SlotsSpin, EverySpinMovesTwentyRowsAFrameAndEndsWithin125Frames) {
  // Starts and targets are rest positions (or the first start, 600); a
  // sweep over reel 1 and a spread of the others covers the rule's turns.
  std::vector<int> rests;
  for (int s = 1; s <= kStops; ++s) rests.push_back(RestPosition(s));
  int longest = 0;
  SpinPlan plan;
  for (int s1 : rests)
    for (int t1 : rests)
      for (int j = 0; j < 24; ++j) {
        const int start[4] = {0, s1, rests[static_cast<size_t>((j * 7) % 24)], rests[static_cast<size_t>((j * 5 + 3) % 24)]};
        const int target[4] = {0, t1, rests[static_cast<size_t>((j * 11 + 1) % 24)], rests[static_cast<size_t>(j)]};
        PlanSpin(start, target, plan);
        ASSERT_GE(plan.frames, kFirstExaminedFrame);
        ASSERT_LE(plan.frames, kMaxFrames);
        longest = std::max(longest, plan.frames);
        for (int r = 1; r <= 3; ++r) {
          ASSERT_EQ(plan.position[plan.frames][r], target[r]);
          // Running down 20 rows a frame until the frame it stops at (where a
          // caught reel may jump), at its target from then on.
          const int stopped = StopFrame(plan, r, target[r]);
          ASSERT_GE(stopped, kFirstExaminedFrame);
          int before = start[r];
          for (int k = 1; k <= plan.frames; ++k) {
            const int p = plan.position[k][r];
            ASSERT_GE(p, 0);
            ASSERT_LE(p, kStripRows - kWindowRows);
            if (k >= stopped)
              ASSERT_EQ(p, target[r]);
            else
              ASSERT_EQ((before - p + kCycleRows) % kCycleRows, kRowsPerFrame) << r << " frame " << k;
            before = p;
          }
        }
      }
  EXPECT_GT(longest, 60);
}

TEST(SlotsOdds, ExactReturnsOverEveryStop) {
  // Bars by hand: 12 bars on each reel of 24; one-bars 7, 6, 2; two-bars
  // 4, 4, 5; three-bars 1, 2, 5 on reels 1, 2, 3.
  const MachineReturn bars = ExactReturn(kBars, 1);
  EXPECT_EQ(bars.combinations, 13824);
  EXPECT_EQ(bars.hits, 12 * 12 * 12);
  EXPECT_EQ(bars.totalWin, 3 * (1728 - 84 - 80 - 10) + 25 * 84 + 50 * 80 + 100 * 10);
  EXPECT_EQ(bars.jackpotWin, 100 * 10);
  const MachineReturn bars5 = ExactReturn(kBars, 5);
  EXPECT_EQ(bars5.totalWin, 5 * bars.totalWin + 10 * 500);

  const std::vector<SlotOdds> rows = SlotOddsRows();
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_EQ(rows[5].bet, "Bars, 1 coin");
  EXPECT_NEAR(rows[5].returnPercent, 100.0 * 11762 / 13824, 1e-9);
  EXPECT_NEAR(rows[5].hitPercent, 12.5, 1e-9);
  EXPECT_NEAR(rows[9].returnPercent, 100.0 * 63810 / 69120, 1e-9);
  for (const SlotOdds& r : rows) {
    EXPECT_EQ(r.standardError, 0) << r.bet;
    EXPECT_EQ(r.rounds, 0) << r.bet;
    EXPECT_GT(r.returnPercent, 80) << r.bet;
    EXPECT_LT(r.returnPercent, 100) << r.bet;
  }
}

// Every machine's return, worked out once over all 13824 stops and written
// down: a wrong symbol on any strip that changes what a machine pays moves
// one of these sums. Coins 2 to 4 pay two to four times one coin's table.
TEST(SlotsOdds, EveryMachinesExactReturnIsPinned) {
  struct Case {
    int machine, coins;
    long totalWin, hits, jackpotWin;
  };
  const Case cases[] = {
      {kFruits, 1, 13036, 1860, 200},          {kFruits, 5, 65680, 1860, 1500},
      {kBars, 1, 11762, 1728, 1000},           {kBars, 5, 63810, 1728, 10000},
      {kBarsAndSevens, 1, 11890, 780, 2000},   {kBarsAndSevens, 5, 64450, 780, 15000},
  };
  const std::vector<SlotOdds> rows = SlotOddsRows();
  ASSERT_EQ(rows.size(), 15u);
  for (const Case& c : cases) {
    for (int coins = c.coins; coins <= (c.coins == 1 ? 4 : 5); ++coins) {
      const MachineReturn r = ExactReturn(c.machine, coins);
      EXPECT_EQ(r.combinations, 13824) << c.machine;
      EXPECT_EQ(r.totalWin, c.totalWin * coins / c.coins) << c.machine << " x" << coins;
      EXPECT_EQ(r.hits, c.hits) << c.machine << " x" << coins;
      EXPECT_EQ(r.jackpotWin, c.jackpotWin * coins / c.coins) << c.machine << " x" << coins;
      // The odds book's row says the same.
      const SlotOdds& row = rows[static_cast<size_t>(5 * (c.machine - kFruits) + coins - 1)];
      EXPECT_NEAR(row.returnPercent, 100.0 * c.totalWin / (13824.0 * c.coins), 1e-9) << row.bet;
      EXPECT_NEAR(row.hitPercent, 100.0 * c.hits / 13824, 1e-9) << row.bet;
    }
  }
}

TEST(SlotsOdds, TheProgramsOwnStopsAndSettlementMeetTheBook) {
  pc::test::Machine m;
  const std::vector<SlotOdds> rows = SlotOddsRows();
  for (const SlotOdds& row : rows) {
    const int coins = static_cast<int>(row.stake);
    if (coins != 1 && coins != 5) continue;
    const int machine = kFruits + static_cast<int>(&row - &rows[0]) / 5;
    const int kPulls = 60000;
    double sum = 0, squares = 0;
    for (int i = 0; i < kPulls; ++i) {
      const double win = Settle(machine, PayLine(machine, DrawStops()), coins).win / static_cast<double>(coins);
      sum += win;
      squares += win * win;
    }
    const double mean = sum / kPulls;
    const double se = std::sqrt((squares / kPulls - mean * mean) / kPulls);
    EXPECT_NEAR(100 * mean, row.returnPercent, 3 * 100 * se) << row.bet;
  }
}

}  // namespace

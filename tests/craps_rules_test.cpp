// The craps bets on scripted rolls: each case puts stakes on one seat, rolls
// the dice against a point and checks the win, the bank, what stands on the
// layout afterwards and the new point. Every case also checks that the win is
// the change of the seat's money (bank plus layout) over the roll.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "games/craps/craps_rules.h"

using namespace craps;

namespace {

// Settles single throws on a seat built from a short list of cells, and compares win, bank, layout
// and point with the expected values. Seat turns such lists into both the starting layout and the
// wanted one, so one notation serves for both. The scripted cases run SettleSeat first and
// ChargeStandingBets second, and look at the money only after both. ScriptedOdds takes the
// player's place when a roll asks for an odds multiple. The later tests cover odds amounts, the
// order of questions, place 6 payouts and taking bets down.
struct Cell {
  // A line or come bet not yet on a number is in column 1; once moved, its column is the number.
  // {kPass, 6, 10, 50} is $10 on the 6 with $50 odds taken.
  int row, col;
  int32_t stake;
  int32_t take = 0, lay = 0;
};

// Listing the same cell twice keeps the last stake; the amounts are not added.
CrapsSeat Seat(const std::vector<Cell>& cells, int multiple = 5) {
  CrapsSeat s;
  // Clearing everything makes each unlisted cell empty, so a wanted seat also states that nothing
  // else stands.
  std::memset(&s, 0, sizeof s);
  s.OddsMultiple = multiple;
  for (const Cell& c : cells) {
    s.grid.stake[c.row][c.col] = c.stake;
    // Odds are stored just for rows up to kOddsRows; a take or lay given for a later row is
    // ignored.
    if (c.row <= kOddsRows) {
      s.TakeOdds.stake[c.row][c.col] = c.take;
      s.LayOdds.stake[c.row][c.col] = c.lay;
    }
  }
  return s;
}

// Records every question and answers from a script.
struct ScriptedOdds final : OddsChooser {
  std::vector<int> answers;
  std::vector<std::string> asked;
  int Multiple(int seat, int row, int number) override {
    // Recorded before the answer is chosen, so a question beyond the script still shows up.
    // "1:3:8" is seat 1, row 3, the number 8.
    asked.push_back(std::to_string(seat) + ":" + std::to_string(row) + ":" + std::to_string(number));
    // An exhausted script answers 0, which means no odds.
    if (answers.empty()) return 0;
    const int m = answers.front();
    answers.erase(answers.begin());
    return m;
  }
};

struct Roll {
  const char* name;
  std::vector<Cell> before;
  int multiple;
  int point, d1, d2;
  // Profit or loss alone: a pass bet that moves to the 6 and takes $50 odds has a win of 0 and a
  // bank change of -50.
  double win;
  double bankChange;          // over settlement and the standing bets
  std::vector<Cell> after;    // every stake and odds that stands afterwards
  int newPoint;
};

// Sums are written out where a case has several parts. The later 6 on $10 with $50 odds wins 10 +
// 60, while the bank also gets back the 10 and 50 that were staked. Place 4 with $7 pays 9 on the
// first $5 and even money on the other $2, giving 11. Bets that are bought again leave the layout
// as it was, so their loss shows in the bank alone.
const Roll kRolls[] = {
    {"come-out 7 pays the pass line, which stays", {{kPass, 1, 10}}, 5, 0, 3, 4, 10, 10, {{kPass, 1, 10}}, 0},
    {"come-out 2: pass bought again, don't pass paid", {{kPass, 1, 10}, {kDontPass, 1, 10}}, 5, 0, 1, 1, 0, 0,
     {{kPass, 1, 10}, {kDontPass, 1, 10}}, 0},
    {"come-out 12 bars the don't pass", {{kDontPass, 1, 10}}, 5, 0, 6, 6, 0, 0, {{kDontPass, 1, 10}}, 0},
    {"come-out 11 pays pass, loses don't pass", {{kPass, 1, 10}, {kDontPass, 1, 5}}, 5, 0, 5, 6, 5, 5,
     {{kPass, 1, 10}, {kDontPass, 1, 5}}, 0},
    {"come-out 6 moves the pass line with 5x odds", {{kPass, 1, 10}}, 5, 0, 2, 4, 0, -50,
     {{kPass, 6, 10, 50}}, 6},
    {"the later 6 pays the stake and the odds, the line stays empty", {{kPass, 6, 10, 50}}, 5, 6, 3, 3, 70,
     10 + 60 + 10 + 50, {}, 0},
    {"seven-out: come bets and odds lose, the come box is paid and taken down",
     {{kPass, 8, 5, 25}, {kCome, 5, 5, 6}, {kCome, 9, 5, 6}, {kCome, 1, 5}}, 5, 8, 3, 4, -5 - 25 - 11 - 11 + 5,
     10, {}, 0},
    {"a come-out 7 returns the odds before the come bets lose", {{kCome, 5, 5, 6}}, 5, 0, 5, 2, -5, 6, {}, 0},
    {"a come-out on the come number returns the odds and pays the flat bet", {{kCome, 5, 5, 6}}, 5, 0, 1, 4, 5,
     5 + 5 + 6, {}, 5},
    {"point on: the come box moves with odds and is bought again", {{kPass, 6, 5, 5}, {kCome, 1, 5}}, 1, 6, 4,
     1, 0, -5 - 6, {{kPass, 6, 5, 5}, {kCome, 1, 5}, {kCome, 5, 5, 6}}, 6},
    {"point made: the come box moves to the point and is not bought again", {{kPass, 6, 5}, {kCome, 1, 5}}, 1,
     6, 2, 4, 5, -5 + 10, {{kCome, 6, 5, 5}}, 0},
    {"seven-out pays don't come and its lay", {{kDontCome, 6, 5, 0, 6}, {kDontPass, 4, 5, 0, 10}}, 5, 4, 6, 1,
     5 + 5 + 5 + 5, 5 * 2 + 11 + 5 * 2 + 15, {}, 0},
    {"the number loses don't pass with its lay", {{kDontPass, 4, 5, 0, 10}}, 5, 4, 3, 1, -15, 0, {}, 0},
    {"$5 don't pass lays $6 on 6", {{kDontPass, 1, 5}}, 1, 0, 3, 3, 0, -6, {{kDontPass, 6, 5, 0, 6}}, 6},
    {"$5 don't pass lays $9 on 5", {{kDontPass, 1, 5}}, 1, 0, 3, 2, 0, -9, {{kDontPass, 5, 5, 0, 9}}, 5},
    {"$5 don't pass lays $10 on 4", {{kDontPass, 1, 5}}, 1, 0, 3, 1, 0, -10, {{kDontPass, 4, 5, 0, 10}}, 4},
    {"$5 pass takes $6 on 5", {{kPass, 1, 5}}, 1, 0, 2, 3, 0, -6, {{kPass, 5, 5, 6}}, 5},
    {"hard 8 pays 9 to 1", {{kHard, 8, 10}}, 5, 6, 4, 4, 90, 90, {{kHard, 8, 10}}, 6},
    {"easy 8 loses the hardway", {{kHard, 8, 10}}, 5, 6, 5, 3, -10, -10, {{kHard, 8, 10}}, 6},
    {"a come-out 7 loses the hardway", {{kHard, 8, 10}, {kBig, 6, 5}}, 5, 0, 1, 6, -15, -15,
     {{kHard, 8, 10}, {kBig, 6, 5}}, 0},
    {"$7 on place 4 wins $11 with the point on", {{kPlace, 4, 7}}, 5, 9, 1, 3, 11, 11, {{kPlace, 4, 7}}, 9},
    {"place bets are off on the come-out", {{kPlace, 4, 7}}, 5, 0, 2, 2, 0, 0, {{kPlace, 4, 7}}, 4},
    {"place bets survive a come-out 7", {{kPlace, 6, 6}}, 5, 0, 2, 5, 0, 0, {{kPlace, 6, 6}}, 0},
    {"$6 on place 6 wins $7", {{kPlace, 6, 6}, {kPlace, 8, 12}}, 5, 4, 5, 1, 7, 7,
     {{kPlace, 6, 6}, {kPlace, 8, 12}}, 4},
    {"$3 on place 5 wins $3, a seven takes the place bets", {{kPlace, 5, 3}}, 5, 6, 4, 1, 3, 3, {{kPlace, 5, 3}}, 6},
    {"a seven-out takes the place bets, bought again", {{kPlace, 5, 3}, {kPlace, 10, 5}}, 5, 6, 4, 3, -8, -8,
     {{kPlace, 5, 3}, {kPlace, 10, 5}}, 0},
    {"horn $4 on a 2 returns 30", {{kOneRoll, kHorn, 4}}, 5, 0, 1, 1, 26, 26, {{kOneRoll, kHorn, 4}}, 0},
    {"horn $4 on a 3 returns 15", {{kOneRoll, kHorn, 4}}, 5, 0, 1, 2, 11, 11, {{kOneRoll, kHorn, 4}}, 0},
    {"horn $4 on a 7 loses", {{kOneRoll, kHorn, 4}}, 5, 0, 3, 4, -4, -4, {{kOneRoll, kHorn, 4}}, 0},
    {"one-roll 11 pays 14 to 1, the others lose", {{kOneRoll, 11, 2}, {kOneRoll, 2, 1}, {kOneRoll, kAnyCraps, 1}},
     5, 5, 5, 6, 28 - 2, 26, {{kOneRoll, 11, 2}, {kOneRoll, 2, 1}, {kOneRoll, kAnyCraps, 1}}, 5},
    {"any craps 7 to 1 and any seven lost on a 12", {{kOneRoll, kAnyCraps, 5}, {kOneRoll, 7, 5}}, 5, 0, 6, 6, 30,
     30, {{kOneRoll, kAnyCraps, 5}, {kOneRoll, 7, 5}}, 0},
    {"any seven 4 to 1, field lost on a 7", {{kOneRoll, 7, 5}, {kField, 1, 5}}, 5, 4, 2, 5, 15, 15,
     {{kOneRoll, 7, 5}, {kField, 1, 5}}, 0},
    {"field pays double on 2 and triple on 12", {{kField, 1, 7}}, 5, 0, 6, 6, 21, 21, {{kField, 1, 7}}, 0},
    {"field 2 and big 6 untouched by a 2", {{kField, 1, 7}, {kBig, 6, 5}}, 5, 0, 1, 1, 14, 14,
     {{kField, 1, 7}, {kBig, 6, 5}}, 0},
    {"big 8 pays even money on an 8, big 6 stands", {{kBig, 8, 5}, {kBig, 6, 5}}, 5, 0, 4, 4, 5, 5,
     {{kBig, 8, 5}, {kBig, 6, 5}}, 8},
};

// The case's own words in test listings, not its bytes.
void PrintTo(const Roll& r, std::ostream* os) { *os << r.name; }

// Each row of kRolls becomes a test of its own, so a failing case does not hide the others.
class CrapsRoll : public ::testing::TestWithParam<Roll> {};

TEST_P(CrapsRoll, SettlesAsTheTableDoes) {
  const Roll& r = GetParam();
  CrapsSeat s = Seat(r.before, r.multiple);
  const double bank0 = 1000;
  double bank = bank0;
  // Taken before settling, because the settlement changes both the seat and the bank.
  const double money0 = bank + SeatTotal(s);
  ScriptedOdds ask;
  const SettleResult res = SettleSeat(1, s, bank, r.point, r.d1, r.d2, ask);
  // Buying the standing bets again completes the roll; without it the bank and the layout would
  // not yet match the expected end state.
  ChargeStandingBets(s, bank);
  EXPECT_EQ(res.win, r.win);
  EXPECT_EQ(bank - bank0, r.bankChange);
  EXPECT_EQ(res.point, r.newPoint);
  // Ties the win to the money independently of the table's figures. For the later 6, the start is
  // 1000 + 60 and the end is 1130 with an empty layout, a change of 70.
  EXPECT_EQ(res.win, bank + SeatTotal(s) - money0) << "the win is the change of money";
  const CrapsSeat want = Seat(r.after, r.multiple);
  // Goes through every cell rather than the listed ones, so a stake left behind by mistake fails
  // too.
  for (int row = 1; row <= kRows; ++row)
    for (int c = 1; c <= kColumns; ++c) {
      EXPECT_EQ(s.grid.stake[row][c], want.grid.stake[row][c]) << "row " << row << " col " << c;
      if (row <= kOddsRows) {
        EXPECT_EQ(s.TakeOdds.stake[row][c], want.TakeOdds.stake[row][c]) << "take row " << row << " col " << c;
        EXPECT_EQ(s.LayOdds.stake[row][c], want.LayOdds.stake[row][c]) << "lay row " << row << " col " << c;
      }
    }
  // Every case has a multiple above 0, and a fixed multiple must settle without a question.
  EXPECT_TRUE(ask.asked.empty());
}

// Test names may not contain spaces, so the index is used; a row inserted in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Scripted, CrapsRoll, ::testing::ValuesIn(kRolls),
                         [](const ::testing::TestParamInfo<Roll>& i) { return "case" + std::to_string(i.index); });

// Amounts rise to the next stake that pays whole dollars. $7 at 1x on the 8 becomes 10 taken,
// paying 12, or 12 laid, paying 10. $3 on the 9 becomes 4 taken, paying 6, or 6 laid, paying 4.
TEST(CrapsOdds, TakeAndLayAmountsRoundToWholePayouts) {
  struct Case {
    int32_t stake;
    int m, n;
    int32_t take, lay;
  } const cases[] = {
      {5, 1, 6, 5, 6},   {5, 1, 5, 6, 9},    {5, 1, 4, 5, 10},  {5, 5, 6, 25, 30}, {10, 5, 6, 50, 60},
      {10, 1, 6, 10, 12}, {6, 1, 6, 10, 12},  {7, 1, 8, 10, 12}, {3, 1, 9, 4, 6},   {7, 3, 10, 21, 42},
      {5, 0, 6, 0, 0},   {999, 5, 5, 4996, 7494},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TakeOddsAmount(c.stake, c.m, c.n), c.take) << c.stake << " x" << c.m << " on " << c.n;
    EXPECT_EQ(LayOddsAmount(c.stake, c.m, c.n), c.lay) << c.stake << " x" << c.m << " on " << c.n;
    // Whatever the rounding, the odds pay whole dollars at the true odds.
    const double takeWin = c.take * TrueOdds(c.n), layWin = c.lay * LayPays(c.n);
    // Compares each payout with its own whole-dollar part, so this checks for fractions; the
    // amounts themselves are fixed by the two lines above.
    EXPECT_NEAR(takeWin, static_cast<int>(takeWin), 1e-2);
    EXPECT_NEAR(layWin, static_cast<int>(layWin), 1e-2);
  }
}

TEST(CrapsOdds, MultipleZeroAsksOncePerMovedBetInSeatOrder) {
  // Two seats, both with pass and don't pass on the come-out; seat 2 with a
  // fixed multiple is never asked.
  CrapsSeat a = Seat({{kPass, 1, 10}, {kDontPass, 1, 5}}, 0);
  CrapsSeat b = Seat({{kPass, 1, 5}}, 2);
  CrapsSeat c = Seat({{kPass, 1, 5}}, 0);
  ScriptedOdds ask;
  // One script is shared by all seats and used up in the order of the SettleSeat calls: 3 for seat
  // 1's pass bet, 0 for its don't pass, 1 for seat 3.
  ask.answers = {3, 0, 1};
  // Starting at 0 and leaving out ChargeStandingBets, each bank ends as minus the odds bought: 3 x
  // 10, 2 x 5 and 1 x 5.
  double bankA = 0, bankB = 0, bankC = 0;
  SettleSeat(1, a, bankA, 0, 4, 4, ask);
  SettleSeat(2, b, bankB, 0, 4, 4, ask);
  SettleSeat(3, c, bankC, 0, 4, 4, ask);
  EXPECT_EQ(ask.asked, (std::vector<std::string>{"1:1:8", "1:3:8", "3:1:8"}));
  EXPECT_EQ(a.TakeOdds.stake[kPass][8], 30);
  EXPECT_EQ(a.LayOdds.stake[kDontPass][8], 0);
  EXPECT_EQ(b.TakeOdds.stake[kPass][8], 10);
  EXPECT_EQ(c.TakeOdds.stake[kPass][8], 5);
  EXPECT_EQ(bankA, -30);
  EXPECT_EQ(bankB, -10);
  EXPECT_EQ(bankC, -5);
}

TEST(CrapsPayouts, DoublePrecisionPaysPlaceSixInFullForEveryStake) {
  // 7/6 in single precision falls below the ratio; ours pays every multiple
  // of six to the dollar.
  for (int32_t b = 6; b <= 996; b += 6) {
    // A new seat for each stake keeps the wins apart. With the point on 4, place bets are working,
    // and 3 + 3 neither makes the point nor sevens out, so the place bet alone decides the win.
    CrapsSeat s = Seat({{kPlace, 6, b}});
    double bank = 0;
    ScriptedOdds ask;
    const SettleResult r = SettleSeat(1, s, bank, 4, 3, 3, ask);
    // Dividing first is exact because b is a multiple of six: 6 wins 7, and 996 wins 1162.
    EXPECT_EQ(r.win, b / 6 * 7) << b;
  }
}

TEST(CrapsTakingDown, CommittedStakesAreTheLineAndComeBetsOnNumbers) {
  // Holds both kinds side by side: 86 committed on numbers with their odds, and 18 that may come
  // down, including the $5 in the come box that has no number yet.
  CrapsSeat s = Seat({{kPass, 6, 10, 50}, {kCome, 1, 5}, {kCome, 9, 5, 6}, {kDontCome, 4, 5, 0, 10},
                      {kField, 1, 3}, {kPlace, 8, 6}, {kOneRoll, kHorn, 4}});
  EXPECT_TRUE(HasLineBetOnNumber(s));
  EXPECT_EQ(SeatTotal(s), 10 + 50 + 5 + 5 + 6 + 5 + 10 + 3 + 6 + 4);
  EXPECT_EQ(CommittedTotal(s), 10 + 50 + 5 + 6 + 5 + 10);
  // Counts the flat bet without its $50 odds.
  EXPECT_EQ(LineTotal(s, kPass), 10);
  // Returns the sum it removes and alters the seat, so the checks on the full layout have to come
  // before it.
  EXPECT_EQ(TakeDownRemovable(s), 5 + 3 + 6 + 4);
  EXPECT_EQ(SeatTotal(s), CommittedTotal(s));
}

}  // namespace

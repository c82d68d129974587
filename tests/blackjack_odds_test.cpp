// The blackjack odds: the strategy computed for each game's rules, and the
// engine played with it meeting the book's figures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "games/blackjack/blackjack_odds.h"
#include "games/blackjack/blackjack_strategy.h"

using namespace blackjack;

namespace {

// The book's figures from the full run below (1e9 table rounds, 1e8 video
// rounds per row, eight threads): return percent and its standard error.
constexpr double kBookTable = 99.47396, kBookTableError = 0.00350;
constexpr double kBookVideo1 = 97.57611, kBookVideo3 = 99.09925, kBookVideoError = 0.0114;

// The full run behind the book's figures, by hand:
//   build/casino_tests --gtest_also_run_disabled_tests --gtest_filter='BlackjackOdds.DISABLED_FullRun'
TEST(BlackjackOdds, DISABLED_FullRun) {
  static Strategy st;
  ComputeStrategy(TableRules(), st);
  std::printf("table, six decks:\n%s\n", StrategyChart(st).c_str());
  for (int coins : {1, 2}) {
    ComputeStrategy(VideoRules(coins), st);
    std::printf("video, %d coin(s):\n%s\n", coins, StrategyChart(st).c_str());
  }
  casino::OddsBook book;
  book.threads = 8;
  BlackjackRows(book, 1000000000, 100000000);
  for (const casino::OddsRow& r : book.rows)
    std::printf("%-28s %6.2f  %.5f%%  se %.5f%%  %ld rounds\n", r.bet.c_str(), r.stake, r.returnPercent,
                r.standardError, r.rounds);
}

}  // namespace

namespace {

// The strategy as every chart of these rules has it where it is plain.
TEST(BlackjackOdds, StrategyOfTheTableRules) {
  static Strategy st;
  ComputeStrategy(TableRules(), st);
  struct Case {
    int total, soft, up;
    Action a;
  } cases[] = {
      {16, 0, 10, kSurrender}, {12, 0, 4, kStand}, {12, 0, 2, kHit}, {11, 0, 6, kDouble}, {17, 0, 10, kStand},
      {18, 1, 9, kHit},        {18, 1, 7, kStand}, {13, 1, 6, kDouble}, {8, 0, 5, kHit}, {20, 0, 11, kStand},
  };
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<int>(st.first[c.total][c.soft][c.up]), static_cast<int>(c.a)) << c.total << " " << c.soft << " " << c.up;
  EXPECT_TRUE(st.split[11][11]);
  EXPECT_TRUE(st.split[8][6]);
  EXPECT_FALSE(st.split[10][6]);
  EXPECT_FALSE(st.split[5][6]);
  // Three cards: hit 16 against a ten, stand on 17.
  EXPECT_EQ(st.more[16][0][10], kHit);
  EXPECT_EQ(st.more[17][0][10], kStand);
  // One coin at the machine: a surrender gives back nothing.
  ComputeStrategy(VideoRules(1), st);
  for (int t = 4; t <= 20; ++t)
    for (int up = 2; up <= 11; ++up) EXPECT_NE(st.first[t][0][up], kSurrender) << t << " " << up;
}

// A short run of the engine with the strategy meets the book's figures
// (from the long run, DISABLED_FullRun) within three standard errors.
TEST(BlackjackOdds, ShortSimulationMeetsTheBook) {
  struct Case {
    GameRules rules;
    double book, bookError;
  } cases[] = {
      {TableRules(), kBookTable, kBookTableError},
      {VideoRules(1), kBookVideo1, kBookVideoError},
      {VideoRules(3), kBookVideo3, kBookVideoError},
  };
  for (const Case& c : cases) {
    const SimulatedReturn r = SimulateReturn(c.rules, 200000, 2, 99);
    const double se = std::sqrt(r.standardError * r.standardError + c.bookError * c.bookError);
    EXPECT_NEAR(r.returnPercent, c.book, 3 * se) << c.rules.coins;
  }
}

}  // namespace

// The blackjack odds: the fixed strategy the exact count starts from, the
// exact strategy's chart, and the table's shoe as dealt meeting the long run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "games/blackjack/blackjack_exact.h"
#include "games/blackjack/blackjack_odds.h"
#include "games/blackjack/blackjack_strategy.h"

using namespace blackjack;

namespace {

// The table's shoe as dealt (a shuffle below 52 cards) played with the exact
// strategy, from the full run below (1e9 rounds, eight threads): return
// percent and its standard error.
constexpr double kShoeAsDealt = 99.47373, kShoeAsDealtError = 0.00351;

// The full run behind the README's figures, by hand:
//   build/casino_tests --gtest_also_run_disabled_tests --gtest_filter='BlackjackOdds.DISABLED_FullRun'
// The exact rows, the shoe as dealt to a small standard error, and every
// game off the top against its exact figure.
TEST(BlackjackOdds, DISABLED_FullRun) {
  std::printf("%s\n", BlackjackCharts("").c_str());
  casino::OddsBook book;
  book.threads = 8;
  BlackjackRows(book, 1000000000);
  for (const casino::OddsRow& r : book.rows)
    std::printf("%-48s %6.2f  %.5f%%  se %.5f%%  %ld rounds\n", r.bet.c_str(), r.stake, r.returnPercent,
                r.standardError, r.rounds);
  for (const GameRules& rules : {TableRules(), VideoRules(1), VideoRules(2), VideoRules(3), VideoRules(5)}) {
    const auto exact = std::make_unique<ExactReturn>(ExactReturnOf(rules));
    const SimulatedReturn s = SimulateReturn(rules, exact->strategy, 200000000, 8, 3, true);
    std::printf("off the top, %d coins: exact %.5f%%, simulated %.5f%% se %.5f%% (%+.2f se)\n", rules.coins,
                exact->totalDependent, s.returnPercent, s.standardError,
                (s.returnPercent - exact->totalDependent) / s.standardError);
  }
}

// Both strategies as every chart of these rules has it where it is plain.
TEST(BlackjackOdds, StrategyOfTheTableRules) {
  static Strategy fixed;
  ComputeStrategy(TableRules(), fixed);
  const auto exact = std::make_unique<ExactReturn>(ExactReturnOf(TableRules()));
  for (const Strategy* st : {&fixed, &exact->strategy}) {
    SCOPED_TRACE(st == &fixed ? "fixed" : "exact");
    struct Case {
      int total, soft, up;
      Action a;
    } cases[] = {
        {16, 0, 10, kSurrender}, {12, 0, 4, kStand}, {12, 0, 2, kHit},     {11, 0, 6, kDouble}, {17, 0, 10, kStand},
        {18, 1, 9, kHit},        {18, 1, 7, kStand}, {13, 1, 6, kDouble}, {8, 0, 5, kHit},     {20, 0, 11, kStand},
    };
    for (const Case& c : cases)
      EXPECT_EQ(static_cast<int>(st->first[c.total][c.soft][c.up]), static_cast<int>(c.a))
          << c.total << " " << c.soft << " " << c.up;
    EXPECT_TRUE(st->split[11][11]);
    EXPECT_TRUE(st->split[8][6]);
    EXPECT_FALSE(st->split[10][6]);
    EXPECT_FALSE(st->split[5][6]);
    // Three cards: hit 12 against a ten, stand on 17.
    EXPECT_EQ(st->more[12][0][10], kHit);
    EXPECT_EQ(st->more[17][0][10], kStand);
  }
  // A 16 of three cards or more against a ten: hit with the proportions of
  // a fresh shoe; the exact count stands (its small cards are gone).
  EXPECT_EQ(fixed.more[16][0][10], kHit);
  EXPECT_EQ(exact->strategy.more[16][0][10], kStand);
  // No look under a ten: a double of 11 there risks two stakes on a
  // blackjack; the exact count hits it, and doubles it against an ace (the
  // dealer looked).
  EXPECT_EQ(exact->strategy.first[11][0][10], kHit);
  EXPECT_EQ(exact->strategy.first[11][0][11], kDouble);
  // One coin at the machine: a surrender gives back nothing.
  const auto one = std::make_unique<ExactReturn>(ExactReturnOf(VideoRules(1)));
  ComputeStrategy(VideoRules(1), fixed);
  for (int t = 4; t <= 20; ++t)
    for (int up = 2; up <= 11; ++up) {
      EXPECT_NE(fixed.first[t][0][up], kSurrender) << t << " " << up;
      EXPECT_NE(one->strategy.first[t][0][up], kSurrender) << t << " " << up;
    }
}

// A short run of the shoe as dealt meets the long run's figure within three
// standard errors.
TEST(BlackjackOdds, ShortRunOfTheShoeMeetsTheLongRun) {
  const auto exact = std::make_unique<ExactReturn>(ExactReturnOf(TableRules()));
  const SimulatedReturn r = SimulateReturn(TableRules(), exact->strategy, 1000000, 2, 99);
  const double se = std::sqrt(r.standardError * r.standardError + kShoeAsDealtError * kShoeAsDealtError);
  EXPECT_NEAR(r.returnPercent, kShoeAsDealt, 3 * se);
}

}  // namespace

// The book's baccarat rows and the program's own coup measured against them.
#include <gtest/gtest.h>

#include <cmath>

#include "common/program.h"
#include "games/baccarat/baccarat_odds.h"
#include "platform/backends/test/test_machine.h"

namespace {

TEST(BaccaratOdds, ExactRowsOfTheEightDeckShoe) {
  const baccarat::OutcomeChances c = baccarat::ExactOutcomeChances(8);
  EXPECT_NEAR(c.player + c.banker + c.tie, 1.0, 1e-10);
  EXPECT_NEAR(c.banker, 0.458597, 5e-7);
  EXPECT_NEAR(c.player, 0.446247, 5e-7);
  EXPECT_NEAR(c.tie, 0.095156, 5e-7);
  casino::OddsBook book;
  ASSERT_TRUE(baccarat::BaccaratOddsRows("", book));
  const auto& rows = book.rows;
  ASSERT_EQ(rows.size(), 3u);
  const struct {
    const char* bet;
    double percent;
  } want[3] = {{"Player", 98.7650}, {"Banker", 98.9421}, {"Tie", 85.6404}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i].game, "baccarat");
    EXPECT_EQ(rows[i].bet, want[i].bet);
    EXPECT_EQ(rows[i].stake, 1.00);
    EXPECT_NEAR(rows[i].returnPercent, want[i].percent, 1e-3) << want[i].bet;
    EXPECT_EQ(rows[i].standardError, 0);
    EXPECT_EQ(rows[i].rounds, 0);
  }
}

TEST(BaccaratOdds, ProgramsCoupMeetsTheBook) {
  pc::test::Machine m;
  casino::BeginProgram(casino::ProgramId::kBaccarat);
  const long coups = 400000;
  const baccarat::OutcomeChances sim = baccarat::SimulateCoups(coups);
  const baccarat::OutcomeChances book = baccarat::ExactOutcomeChances(8);
  auto within = [coups](double measured, double p) {
    return std::fabs(measured - p) <= 3 * std::sqrt(p * (1 - p) / coups);
  };
  EXPECT_TRUE(within(sim.player, book.player)) << sim.player << " against " << book.player;
  EXPECT_TRUE(within(sim.banker, book.banker)) << sim.banker << " against " << book.banker;
  EXPECT_TRUE(within(sim.tie, book.tie)) << sim.tie << " against " << book.tie;
}

}  // namespace

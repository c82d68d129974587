// Roulette in the odds book: every kind of spot of the layout returns what
// the house pays on a double-zero wheel, and the seat's own settlement, spun
// at random, meets the book.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/odds_book.h"
#include "games/roulette/roulette_odds.h"
#include "games/roulette/roulette_rules.h"
#include "platform/backends/test/test_machine.h"
#include "platform/pc.h"
#include "tests/support.h"

namespace roulette {
namespace {

// The house's pays, stake included, and the pockets each kind covers.
struct KindCase {
  SpotKind kind;
  int pockets;
  int back;  // per unit when one of them wins
};
const KindCase kKinds[] = {
    {SpotKind::kStraight, 1, 36},  {SpotKind::kZero, 1, 36},       {SpotKind::kSplit, 2, 18},
    {SpotKind::kZeroSplit, 2, 18}, {SpotKind::kTrio, 3, 12},       {SpotKind::kStreet, 3, 12},
    {SpotKind::kCorner, 4, 9},     {SpotKind::kFiveNumber, 5, 7},  {SpotKind::kSixLine, 6, 6},
    {SpotKind::kColumn, 12, 3},    {SpotKind::kDozen, 12, 3},      {SpotKind::kEvenMoney, 18, 2},
};

TEST(RouletteOdds, EveryKindOfSpotReturnsTheHousePay) {
  casino::OddsBook book;
  ASSERT_TRUE(RouletteOddsRows("", book));
  ASSERT_EQ(book.rows.size(), sizeof kKinds / sizeof kKinds[0]);
  for (size_t i = 0; i < book.rows.size(); ++i) {
    const KindCase& k = kKinds[i];
    const casino::OddsRow& r = book.rows[i];
    SCOPED_TRACE(r.bet);
    EXPECT_EQ(r.game, "roulette");
    EXPECT_EQ(r.bet, SpotKindName(k.kind));
    EXPECT_EQ(r.stake, 1.00);
    EXPECT_EQ(r.rounds, 0);
    EXPECT_NEAR(r.returnPercent, 100.0 * k.pockets * k.back / 38, 1e-9);
  }
}

// Each kind: a one-dollar chip on a random spot of the kind, the ball by the
// machine's random numbers as the program spins it, the seat settled by the
// program's own settlement.
TEST(RouletteOdds, TheSeatsSettlementMeetsTheBook) {
  constexpr int kRounds = testing_support::SanitizedOr(20000, 200000);
  pc::test::Machine m;
  casino::OddsBook book;
  ASSERT_TRUE(RouletteOddsRows("", book));
  for (size_t i = 0; i < book.rows.size(); ++i) {
    std::vector<int> spots;
    for (int k = 1; k <= kSpots; ++k)
      if (Spot(k).kind == kKinds[i].kind) spots.push_back(k);
    ASSERT_FALSE(spots.empty());
    double sum = 0, squares = 0;
    for (int round = 0; round < kRounds; ++round) {
      SeatChips chips;
      ClearChips(chips);
      ToggleStake(chips, spots[static_cast<size_t>(pc::Random(static_cast<int>(spots.size())))], 1);
      double bank = 0, bet = 1, win = 0;
      SettleSeat(chips, pc::Random(kPockets) + 1, &bank, &bet, &win);
      const double back = win + 1;
      sum += back;
      squares += back * back;
    }
    const double mean = sum / kRounds;
    const double error = std::sqrt((squares / kRounds - mean * mean) / kRounds);
    EXPECT_LT(std::fabs(100 * mean - book.rows[i].returnPercent), 3 * 100 * error) << book.rows[i].bet;
  }
}

}  // namespace
}  // namespace roulette

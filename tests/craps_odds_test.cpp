// The craps book: its exact figures against the fractions of the dice, and
// the game's own settlement, rolled at random, meeting them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>

#include "games/craps/craps_odds.h"
#include "games/craps/craps_rules.h"

using namespace craps;

namespace {

TEST(CrapsBook, ExactFiguresAreTheDiceFractions) {
  std::map<std::string, double> book5, book10;
  for (const CrapsOddsRow& r : CrapsOddsTable()) {
    EXPECT_EQ(r.standardError, 0) << r.bet;
    EXPECT_EQ(r.rounds, 0) << r.bet;
    (r.bet.find("($10)") != std::string::npos || (r.stake == 10 && r.bet.find("($") == std::string::npos)
         ? book10
         : book5)[r.bet] = r.returnPercent;
  }
  struct Want {
    const char* bet;
    double at5, at10;  // per 100 staked
  } const wants[] = {
      {"pass line", 100 * 488.0 / 495, 100 * 488.0 / 495},
      {"come", 100 * 488.0 / 495, 100 * 488.0 / 495},
      // Per bet made: the bar 12 (one roll in 36) a push, the stake back.
      {"don't pass", 100 * 1953.0 / 1980, 100 * 1953.0 / 1980},
      {"don't come", 100 * 1953.0 / 1980, 100 * 1953.0 / 1980},
      // Per decision: the bar 12 not counted.
      {"don't pass, per decision", 200 * 949.0 / 1925, 200 * 949.0 / 1925},
      {"don't come, per decision", 200 * 949.0 / 1925, 200 * 949.0 / 1925},
      {"field", 100 * 35.0 / 36, 100 * 35.0 / 36},
      {"place 4", 100 * 14.0 / 15, 100 * 14.0 / 15},
      {"place 5", 96, 96},
      // $5 on the 6 is under six dollars: even money. $10 is $6 at 7 to 6 and $4 even.
      {"place 6", 100 * 10.0 / 11, 100 * 21.0 / 22},
      {"place 8", 100 * 10.0 / 11, 100 * 21.0 / 22},
      {"big 6", 100 * 10.0 / 11, 100 * 10.0 / 11},
      {"hard 4", 100 * 8.0 / 9, 100 * 8.0 / 9},
      {"hard 8", 100 * 10.0 / 11, 100 * 10.0 / 11},
      {"one roll 2", 100 * 5.0 / 6, 100 * 5.0 / 6},
      {"one roll 11", 100 * 5.0 / 6, 100 * 5.0 / 6},
      {"any seven", 100 * 5.0 / 6, 100 * 5.0 / 6},
      {"any craps", 100 * 8.0 / 9, 100 * 8.0 / 9},
      // A quarter of $5 is $1.25: the 2 and 12 return 37, the 3 and 11 return 18.
      {"horn", 100 * (2 * 37.0 + 4 * 18.0) / 36 / 5, 100 * (2 * 75.0 + 4 * 37.0) / 36 / 10},
      {"take 3x on 5 ($5)", 100, 100},
      {"lay 5x on 6 ($5)", 100, 100},
  };
  for (const Want& w : wants) {
    ASSERT_TRUE(book5.count(w.bet)) << w.bet;
    EXPECT_NEAR(book5[w.bet], w.at5, 1e-9) << w.bet;
    std::string ten = w.bet;
    const size_t dollar = ten.find("$5");
    if (dollar != std::string::npos) ten.replace(dollar, 2, "$10");
    ASSERT_TRUE(book10.count(ten)) << ten;
    EXPECT_NEAR(book10[ten], w.at10, 1e-9) << ten;
  }
  // Place 6 and 8 at the stakes a player would choose pay 7 to 6 in full.
  for (const char* bet : {"place 6 ($6)", "place 8 ($6)", "place 6 ($12)", "place 8 ($12)"}) {
    ASSERT_TRUE(book5.count(bet)) << bet;
    EXPECT_NEAR(book5[bet], 100 * 65.0 / 66, 1e-9) << bet;
  }
  // Every odds bet pays at the true odds to the dollar.
  for (const auto* book : {&book5, &book10})
    for (const auto& [bet, ret] : *book) {
      if (bet.rfind("take ", 0) == 0 || bet.rfind("lay ", 0) == 0) {
        EXPECT_NEAR(ret, 100, 1e-9) << bet;
      }
    }
}

// The void pointer must hold the address of a std::mt19937_64, as the cast has no way to check it.
int Die(void* rng) { return std::uniform_int_distribution<int>(1, 6)(*static_cast<std::mt19937_64*>(rng)); }

TEST(CrapsBook, RolledSettlementMeetsTheBook) {
  struct Bet {
    const char* name;
    CrapsSeat seat;
    int point;
    bool hold;
    // Must equal the amount given to OneBet, since it scales the money back to a percentage.
    double stake;
  } const bets[] = {
      {"pass line", OneBet(kPass, kFlat, 5), 0, false, 5},
      {"don't pass", OneBet(kDontPass, kFlat, 5), 0, false, 5},
      {"field", OneBet(kField, kFlat, 5), 4, true, 5},
      {"place 6", OneBet(kPlace, 6, 6), 4, true, 6},
  };
  // One generator serves every bet in turn, so changing the order or the number of decisions
  // changes the rolls of the bets after it.
  std::mt19937_64 rng(20261218);
  for (const Bet& b : bets) {
    const double exact = 100 * ExpectedBack(b.seat, b.point, b.hold) / b.stake;
    constexpr int kDecisions = 15000;
    double sum = 0, sum2 = 0;
    for (int i = 0; i < kDecisions; ++i) {
      const double r = 100 * PlayDecision(b.seat, b.point, b.hold, Die, &rng) / b.stake;
      sum += r;
      sum2 += r * r;
    }
    const double mean = sum / kDecisions;
    // The variance is the mean square less the square of the mean. A bet returning 0 or 200 about
    // equally often deviates by about 100, so 15000 decisions give an error near 0.82 and a
    // permitted gap near 2.4.
    const double se = std::sqrt((sum2 / kDecisions - mean * mean) / kDecisions);
    EXPECT_LT(std::fabs(mean - exact), 3 * se) << b.name << ": " << mean << " against " << exact << " (se " << se
                                                << ")";
  }
  // Place 6 at $6 pays 7 to 6 in full.
  EXPECT_NEAR(100 * ExpectedBack(OneBet(kPlace, 6, 6), 4, true) / 6, 100 * 65.0 / 66, 1e-9);
}

}  // namespace

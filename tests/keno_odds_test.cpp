// The keno odds: the hypergeometric chances of each number of hits, the
// exact return of every number of spots from the machine's own pay table,
// and a simulation of the machine's own draw and settlement against it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "games/keno/keno_odds.h"
#include "games/keno/keno_rules.h"
#include "platform/pc.h"
#include "tests/support.h"

namespace {

using namespace keno;

TEST(KenoOdds, EveryDrawIsCountedOnceForEveryNumberOfSpots) {
  EXPECT_EQ(AllDraws(), 3535316142212174320ull);  // C(80, 20)
  for (int spots = 1; spots <= 10; ++spots) {
    uint64_t sum = 0;
    for (int h = 0; h <= spots; ++h) sum += DrawsWithHits(spots, h);
    EXPECT_EQ(sum, AllDraws()) << spots;
  }
  struct Case {
    int spots, hits;
    double chance;
  } cases[] = {
      {1, 1, 0.25},                       // 20 of 80
      {2, 2, 190.0 / 3160.0},             // C(20,2) / C(80,2)
      {10, 10, 184756.0 / 1646492110120.0},  // C(20,10) / C(80,10)
      {5, 2, 0.27045739},
      {10, 11, 0.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(HitChance(c.spots, c.hits), c.chance, 1e-8 * c.chance + 1e-15);
}

TEST(KenoOdds, TheReturnOfEachNumberOfSpots) {
  // Worked out by hand from the pay table: sum over hits of chance x pay.
  const double want[11] = {0,       75.0,    90.189873, 91.577410, 92.027909, 91.930222,
                           92.668091, 115.161655, 92.310490, 92.001419, 92.551062};
  casino::OddsBook book;
  ASSERT_TRUE(KenoOddsRows("/nonexistent", book));  // nothing of the installation is read
  // Each number of spots, then its hits 0..spots whose shares add up to it.
  size_t i = 0;
  for (int spots = 1; spots <= 10; ++spots) {
    ASSERT_LT(i, book.rows.size());
    const casino::OddsRow& r = book.rows[i++];
    EXPECT_EQ(r.game, "keno");
    EXPECT_EQ(r.bet, std::to_string(spots) + (spots == 1 ? " spot" : " spots"));
    EXPECT_NEAR(r.returnPercent, want[spots], 5e-6) << r.bet;
    EXPECT_EQ(r.standardError, 0);
    EXPECT_EQ(r.rounds, 0);
    double shares = 0;
    for (int h = 0; h <= spots; ++h) {
      ASSERT_LT(i, book.rows.size());
      const casino::OddsRow& hit = book.rows[i++];
      EXPECT_EQ(hit.bet.rfind(r.bet + ", " + std::to_string(h) + (h == 1 ? " hit (" : " hits ("), 0), 0u) << hit.bet;
      EXPECT_NEAR(hit.returnPercent, 100 * HitChance(spots, h) * Pay(spots, h), 1e-9) << hit.bet;
      shares += hit.returnPercent;
    }
    EXPECT_NEAR(shares, r.returnPercent, 1e-9);
  }
  EXPECT_EQ(i, book.rows.size());
  // The house's seven-spot row returns more than it takes.
  EXPECT_GT(100 * MeanPay(7), 100);
  EXPECT_EQ(book.rows[1].bet, "1 spot, 0 hits (75 % of draws)");
  EXPECT_EQ(book.rows[2].bet, "1 spot, 1 hit (25 % of draws)");
}

struct Generator {
  std::mt19937_64 rng;
};
uint64_t Next(void* g) { return static_cast<Generator*>(g)->rng(); }
int Uniform(void* g, int n) { return pc::UniformBelow(Next, g, n); }

// The machine's own draw and settlement, fresh marks every round, meet the
// exact return within three standard errors.
TEST(KenoOdds, ASimulatedSessionMeetsTheBook) {
  constexpr long kRounds = testing_support::SanitizedOr<long>(60000, 200000);
  for (int spots : {1, 5, 10}) {
    Generator gen{std::mt19937_64(static_cast<uint64_t>(1234 + spots))};
    double paid = 0;
    long hitsSeen[11] = {};
    for (long r = 0; r < kRounds; ++r) {
      Marks marks;
      while (marks.count < spots) ToggleMark(marks, Uniform(&gen, kNumbers) + 1);
      DrawState d;
      StartDraw(d);
      FinishDraw(d, marks, Uniform, &gen);
      ++hitsSeen[d.hits];
      paid += Settle(marks.count, d.hits, 1.0);
    }
    const double mean = paid / kRounds;
    const double se = std::sqrt(PayVariance(spots) / kRounds);
    EXPECT_NEAR(mean, MeanPay(spots), 3 * se) << spots << " spots";
    // The commonest counts of hits come as often as the law says.
    for (int h = 0; h <= spots && h <= 4; ++h) {
      const double p = HitChance(spots, h);
      EXPECT_NEAR(hitsSeen[h] / static_cast<double>(kRounds), p, 3 * std::sqrt(p * (1 - p) / kRounds))
          << spots << " spots, " << h << " hits";
    }
  }
}

}  // namespace

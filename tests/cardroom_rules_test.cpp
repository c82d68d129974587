// The card room's rules on their own: Red Dog's spreads, cells, raises and
// settlement; Super Pan 9's scores, the dealer's draw and settlement; and the
// exact returns of both against a simulation of the same rule functions.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "games/cardroom/cardroom_odds.h"
#include "games/cardroom/cardroom_rules.h"

namespace {

using namespace cardroom;

constexpr int J = 11, Q = 12, K = 13, A = 14;

TEST(RedDogRules, SpreadsCellsAndOdds) {
  struct Case {
    int first, second;
    int cell, spread, multiplier;
    bool raise;
  } cases[] = {
      {7, 8, kConsecutiveCell, 0, 1, false},
      {K, A, kConsecutiveCell, 0, 1, false},  // the ace is high
      {2, A, 11, 11, 1, true},
      {9, 5, 3, 3, 2, true},
      {5, 7, 1, 1, 5, true},
      {Q, 9, 2, 2, 4, true},
      {3, 10, 6, 6, 1, true},
      {J, J, kPairCell, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << "-" << c.second);
    const RedDogSpread s = SpreadOf(c.first, c.second);
    EXPECT_EQ(s.cell, c.cell);
    EXPECT_EQ(s.spread, c.spread);
    EXPECT_EQ(s.multiplier, c.multiplier);
    EXPECT_EQ(s.raiseAllowed, c.raise);
    EXPECT_EQ(ThirdCardDealt(s), c.cell != kConsecutiveCell);
  }
}

TEST(RedDogRules, TheThirdCardDecides) {
  struct Case {
    int first, second, third;
    Outcome outcome;
    int cell, multiplier;
  } cases[] = {
      {5, 9, 7, Outcome::kWin, 3, 2},
      {5, 9, 9, Outcome::kLoss, 3, 2},   // on the edge of the spread: lost
      {5, 9, 5, Outcome::kLoss, 3, 2},
      {5, 9, K, Outcome::kLoss, 3, 2},
      {J, J, J, Outcome::kWin, kThreeOfAKindCell, 11},
      {J, J, 4, Outcome::kTie, kPairCell, 1},
      {7, 8, 7, Outcome::kTie, kConsecutiveCell, 1},
      {2, A, K, Outcome::kWin, 11, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << "-" << c.second << "-" << c.third);
    RedDogSpread s = SpreadOf(c.first, c.second);
    EXPECT_EQ(RedDogOutcome(s, c.third), c.outcome);
    EXPECT_EQ(s.cell, c.cell);
    EXPECT_EQ(s.multiplier, c.multiplier);
  }
}

// 5-9 with $10 standing: raised and won with a 7 pays 2 x 20 into the win;
// the next coup takes the extra stake back. Lost with a 9: the circle is
// cleared, and the next coup takes the standing bet from the bank again.
TEST(RedDogRules, RaiseWinLossAndTheNextCoupsMoney) {
  double bank = 990, circle = 10, win = 0;
  Raise(10, &bank, &circle);
  EXPECT_EQ(bank, 980);
  EXPECT_EQ(circle, 20);
  RedDogSpread s = SpreadOf(5, 9);
  SettleRedDogSeat(RedDogOutcome(s, 7), s.multiplier, &circle, &win);
  EXPECT_EQ(win, 40);
  EXPECT_EQ(circle, 20);
  CollectWin(&bank, &win);
  CircleToStandingBet(10, &bank, &circle);
  EXPECT_EQ(bank, 1030);
  EXPECT_EQ(circle, 10);
  EXPECT_EQ(win, 0);

  s = SpreadOf(5, 9);
  SettleRedDogSeat(RedDogOutcome(s, 9), s.multiplier, &circle, &win);
  EXPECT_EQ(circle, 0);
  EXPECT_EQ(win, 0);
  CircleToStandingBet(10, &bank, &circle);
  EXPECT_EQ(bank, 1020);
  EXPECT_EQ(circle, 10);
}

TEST(PanRules, ScoresDealerDrawAndSettlement) {
  EXPECT_EQ(PanAdd(PanAdd(PanAdd(0, 7), 8), 9), 4);
  EXPECT_EQ(PanAdd(PanAdd(PanAdd(0, A), K), 8), 9);
  EXPECT_EQ(PanAdd(PanAdd(PanAdd(0, J), Q), K), 0);
  EXPECT_EQ(PanAdd(PanAdd(PanAdd(0, 10), 10), 10), 0);
  EXPECT_EQ(PanValue(1), 1);  // an ace not yet recoded counts 1 as well
  EXPECT_TRUE(DealerDraws(0));
  EXPECT_TRUE(DealerDraws(5));
  EXPECT_FALSE(DealerDraws(6));
  EXPECT_FALSE(DealerDraws(9));

  double circle = 10, win = 0;
  SettlePanSeat(PanOutcome(7, 7), &circle, &win);
  EXPECT_EQ(circle, 10);
  EXPECT_EQ(win, 0);
  SettlePanSeat(PanOutcome(8, 3), &circle, &win);
  EXPECT_DOUBLE_EQ(win, 9.5);
  EXPECT_EQ(circle, 10);
  SettlePanSeat(PanOutcome(2, 3), &circle, &win);
  EXPECT_EQ(circle, 0);
  EXPECT_DOUBLE_EQ(win, 9.5);
}

TEST(CardRoomOdds, TheBestRaiseRuleAndItsNeighbours) {
  const unsigned best = BestRedDogRaises();
  EXPECT_EQ(SpreadList(best), "7-11");
  const double bestNet = RedDogNet(best);
  EXPECT_GT(bestNet, RedDogNet(0));
  EXPECT_GT(bestNet, RedDogNet(0xFFEu));
  // No single change of the rule does better.
  for (int c = 1; c <= 11; ++c) EXPECT_LE(RedDogNet(best ^ (1u << c)), bestNet) << c;
  EXPECT_EQ(SpreadList(0), "none");
  EXPECT_EQ(SpreadList((1u << 1) | (1u << 3) | (1u << 4)), "1,3-4");
}

// A shoe of the game's decks, dealt from the top; reshuffled when short.
struct SimShoe {
  std::vector<int> cards;
  size_t next = 0;
  std::mt19937_64 rng;
  int decks;
  SimShoe(int d, uint64_t seed) : rng(seed), decks(d) { Shuffle(); }
  void Shuffle() {
    cards.clear();
    for (int k = 0; k < decks * 4; ++k)
      for (int r = 2; r <= 14; ++r) cards.push_back(r);
    std::shuffle(cards.begin(), cards.end(), rng);
    next = 0;
  }
  int Deal() { return cards[next++]; }
};

// Red Dog coups, each from a fresh shoe as the book counts them, played by the
// best raise rule through the same rule functions as the table.
TEST(CardRoomOdds, RedDogSimulationMeetsTheBook) {
  const unsigned best = BestRedDogRaises();
  const double exact = RedDogNet(best);
  SimShoe shoe(kRedDogDecks, 7);
  const int rounds = 200000;
  double sum = 0, sum2 = 0;
  for (int i = 0; i < rounds; ++i) {
    // Only the top three cards of a fresh shoe matter: a partial shuffle.
    for (int k = 0; k < 3; ++k) {
      std::uniform_int_distribution<size_t> pick(k, shoe.cards.size() - 1);
      std::swap(shoe.cards[k], shoe.cards[pick(shoe.rng)]);
    }
    const int a = shoe.cards[0], b = shoe.cards[1], t = shoe.cards[2];
    RedDogSpread s = SpreadOf(a, b);
    double bank = 0, circle = 1, win = 0;
    if (s.raiseAllowed && (best >> s.cell & 1u)) Raise(1, &bank, &circle);
    const Outcome o = RedDogOutcome(s, t);
    SettleRedDogSeat(o, s.multiplier, &circle, &win);
    const double net = bank + circle + win - 1;
    sum += net;
    sum2 += net * net;
  }
  const double mean = sum / rounds;
  const double se = std::sqrt((sum2 / rounds - mean * mean) / rounds);
  EXPECT_NEAR(mean, exact, 3 * se);
}

// A shoe by Super Pan 9 value, dealt from one card at a time.
struct PanValueShoe {
  int count[10];
  int total = 52 * kPanDecks;
  PanValueShoe() {
    for (int v = 0; v <= 9; ++v) count[v] = 4 * kPanDecks * (v == 0 ? 4 : 1);
  }
  // The chance of value v next, and v out of the shoe (Put puts it back).
  double Take(int v) {
    const double p = static_cast<double>(count[v]) / total;
    --count[v], --total;
    return p;
  }
  void Put(int v) { ++count[v], ++total; }
};

constexpr int kRankOfPanValue[10] = {10, 14, 2, 3, 4, 5, 6, 7, 8, 9};

double PanSettled(int seat, int dealer) {
  double circle = 1, win = 0;
  SettlePanSeat(PanOutcome(seat, dealer), &circle, &win);
  return circle + win;
}

// The seat's money back on its final score against the dealer's three cards,
// the dealer drawing by its rule.
double PanDealerPlays(PanValueShoe& shoe, int seat, int dealer) {
  if (!DealerDraws(dealer)) return PanSettled(seat, dealer);
  double back = 0;
  for (int v = 0; v <= 9; ++v) {
    if (!shoe.count[v]) continue;
    const double p = shoe.Take(v);
    back += p * PanSettled(seat, PanAdd(dealer, kRankOfPanValue[v]));
    shoe.Put(v);
  }
  return back;
}

// Super Pan 9 counted the long way: every seat card and every dealer card in
// the order dealt, each with its chance off the shoe as it stands, every
// draw settled by the rule functions. The book, which counts which values
// were dealt whatever their order, meets it to rounding.
TEST(CardRoomOdds, PanBookMeetsEveryOrderOfTheCards) {
  PanValueShoe shoe;
  double best = 0, never = 0, chance[10] = {}, drawing[10] = {};
  const int v[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (int a : v) for (int b : v) for (int c : v) {
    double w = shoe.Take(a);
    w *= shoe.Take(b);
    w *= shoe.Take(c);
    const int seat = PanAdd(PanAdd(PanAdd(0, kRankOfPanValue[a]), kRankOfPanValue[b]), kRankOfPanValue[c]);
    double stand = 0, draw = 0;
    for (int x : v) for (int y : v) for (int z : v) {
      if (!shoe.count[x]) continue;
      const double px = shoe.Take(x);
      const double py = shoe.count[y] ? shoe.Take(y) : 0;
      const double pz = py > 0 && shoe.count[z] ? shoe.Take(z) : 0;
      if (pz > 0) {
        const int dealer = PanAdd(PanAdd(PanAdd(0, kRankOfPanValue[x]), kRankOfPanValue[y]), kRankOfPanValue[z]);
        const double wd = px * py * pz;
        stand += wd * PanDealerPlays(shoe, seat, dealer);
        for (int d : v) {
          if (!shoe.count[d]) continue;
          const double pd = shoe.Take(d);
          draw += wd * pd * PanDealerPlays(shoe, PanAdd(seat, kRankOfPanValue[d]), dealer);
          shoe.Put(d);
        }
        shoe.Put(z);
      }
      if (py > 0) shoe.Put(y);
      shoe.Put(x);
    }
    chance[seat] += w;
    never += w * (stand - 1);
    best += w * ((draw > stand ? draw : stand) - 1);
    if (draw > stand) drawing[seat] += w;
    shoe.Put(c), shoe.Put(b), shoe.Put(a);
  }
  const PanFigures f = PanOdds();
  EXPECT_NEAR(f.bestNet, best, 1e-13);
  EXPECT_NEAR(f.neverDrawNet, never, 1e-13);
  for (int s = 0; s <= 9; ++s) {
    EXPECT_NEAR(f.scoreChance[s], chance[s], 1e-13) << s;
    EXPECT_NEAR(f.drawShare[s], drawing[s] / chance[s], 1e-13) << s;
  }
}

TEST(CardRoomOdds, PanSimulationMeetsTheBook) {
  const PanFigures f = PanOdds();
  // The best rule draws on 0 to 5 whatever the cards.
  for (int s = 0; s <= 9; ++s) EXPECT_EQ(f.drawShare[s], s <= 5 ? 1.0 : 0.0) << s;
  std::mt19937_64 rng(11);
  std::vector<int> cards;
  for (int k = 0; k < kPanDecks * 4; ++k)
    for (int r = 2; r <= 14; ++r) cards.push_back(r);
  const int rounds = 200000;
  double sum = 0, sum2 = 0;
  for (int i = 0; i < rounds; ++i) {
    for (int k = 0; k < 8; ++k) {
      std::uniform_int_distribution<size_t> pick(k, cards.size() - 1);
      std::swap(cards[k], cards[pick(rng)]);
    }
    // Three passes: seat, dealer; then the seat's and the dealer's draws.
    int seat = 0, dealer = 0;
    for (int pass = 0; pass < 3; ++pass) {
      seat = PanAdd(seat, cards[2 * pass]);
      dealer = PanAdd(dealer, cards[2 * pass + 1]);
    }
    int next = 6;
    if (seat <= 5) seat = PanAdd(seat, cards[next++]);
    if (DealerDraws(dealer)) dealer = PanAdd(dealer, cards[next++]);
    double circle = 1, win = 0;
    SettlePanSeat(PanOutcome(seat, dealer), &circle, &win);
    const double net = circle + win - 1;
    sum += net;
    sum2 += net * net;
  }
  const double mean = sum / rounds;
  const double se = std::sqrt((sum2 / rounds - mean * mean) / rounds);
  EXPECT_NEAR(mean, f.bestNet, 3 * se);
  EXPECT_LT(f.bestNet, 0);
}

}  // namespace

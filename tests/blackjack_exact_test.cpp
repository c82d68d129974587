// The exact blackjack count against a plain enumeration written here from
// the rules (its own totals, the hole card dealt first and the dealer's look
// taken as knowledge, a split played hand after hand from the same cards),
// over small shoes; and the engine played with the exact strategy meeting
// the exact figures.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "games/blackjack/blackjack_exact.h"
#include "games/blackjack/blackjack_odds.h"

using namespace blackjack;

namespace {

// --- the enumeration ----------------------------------------------------------------------
// Values 1..10 (1 the ace); an urn counts the cards not seen, the hole card
// among them.
using Urn = std::array<int, 11>;

struct Cards {
  int sum = 0, aces = 0, count = 0;
  int Total() const { return aces > 0 && sum + 10 <= 21 ? sum + 10 : sum; }
  bool Soft() const { return aces > 0 && sum + 10 <= 21; }
  Cards With(int v) const { return Cards{sum + v, aces + (v == 1), count + 1}; }
};

int Size(const Urn& u) {
  int n = 0;
  for (int v = 1; v <= 10; ++v) n += u[v];
  return n;
}

struct Game {
  int up;            // 1..10
  bool look;         // the dealer has looked: no blackjack beneath
  double blackjack;  // net pay of a player's blackjack
  double surrender;  // net result of a surrender
  int insuranceCoins = 0, coins = 0;  // video
};

bool MakesBlackjack(int up, int hole) { return (up == 1 && hole == 10) || (up == 10 && hole == 1); }

// The dealer's expected result against a standing hand of `total` (stake 1),
// the dealer playing out from `dealer` with the urn (the hole card already
// out): +1 the hand wins, 0 a push, -1 the dealer wins.
// Each function below is a plain function of its arguments; what it found
// is kept for the same arguments (a case at a time), nothing else.
std::map<std::array<int, 15>, double> dealerSeen, standSeen, bestSeen;

std::array<int, 15> KeyOf(const Urn& urn, int a, int b, int c, int d) {
  std::array<int, 15> k{};
  for (int v = 1; v <= 10; ++v) k[static_cast<size_t>(v)] = urn[static_cast<size_t>(v)];
  k[0] = a;
  k[11] = b;
  k[12] = c;
  k[13] = d;
  return k;
}

double DealerAgainst(Cards dealer, Urn& urn, int total) {
  if (dealer.count == 2 && dealer.Total() == 21) return -1;  // a dealer blackjack beats every hand
  const int t = dealer.Total();
  if (t < 17 || (t == 17 && dealer.Soft())) {
    const auto key = KeyOf(urn, dealer.sum, dealer.aces, dealer.count, total);
    const auto found = dealerSeen.find(key);
    if (found != dealerSeen.end()) return found->second;
    const int n = Size(urn);
    double ev = 0;
    for (int v = 1; v <= 10; ++v) {
      if (urn[v] == 0) continue;
      const double p = static_cast<double>(urn[v]) / n;
      urn[v] -= 1;
      ev += p * DealerAgainst(dealer.With(v), urn, total);
      urn[v] += 1;
    }
    dealerSeen[key] = ev;
    return ev;
  }
  if (t > 21) return 1;
  return total > t ? 1 : total == t ? 0 : -1;
}

// The chance of each hole card given what the player knows.
using Belief = std::array<double, 11>;

Belief StartBelief(const Game& g, const Urn& urn) {
  Belief b{};
  for (int h = 1; h <= 10; ++h) b[h] = g.look && MakesBlackjack(g.up, h) ? 0 : urn[h];
  double s = 0;
  for (int h = 1; h <= 10; ++h) s += b[h];
  for (int h = 1; h <= 10; ++h) b[h] /= s;
  return b;
}

// The chance the next card is v, and what the player then believes.
double Next(const Urn& urn, const Belief& b, int v, Belief* after) {
  const int n = Size(urn);
  double p = 0;
  Belief a{};
  for (int h = 1; h <= 10; ++h) {
    const int left = urn[v] - (h == v);
    a[h] = b[h] * left / (n - 1);
    p += a[h];
  }
  if (p > 0)
    for (int h = 1; h <= 10; ++h) a[h] /= p;
  *after = a;
  return p;
}

// Within one case the belief follows from the urn (which cards were drawn).
double Stand(const Game& g, int total, const Urn& urn, const Belief& b) {
  const auto key = KeyOf(urn, total, 0, 0, 0);
  const auto found = standSeen.find(key);
  if (found != standSeen.end()) return found->second;
  double ev = 0;
  for (int h = 1; h <= 10; ++h) {
    if (b[h] == 0) continue;
    Urn rest = urn;
    rest[h] -= 1;
    const Cards dealer = Cards{}.With(g.up).With(h);
    ev += b[h] * DealerAgainst(dealer, rest, total);
  }
  standSeen[key] = ev;
  return ev;
}

enum Choice { kS, kH, kD };

double Best(const Game& g, Cards hand, const Urn& urn, const Belief& b, bool mayDouble, Choice* choice = nullptr);

double HitThen(const Game& g, Cards hand, const Urn& urn, const Belief& b) {
  double ev = 0;
  for (int v = 1; v <= 10; ++v) {
    if (urn[v] == 0) continue;
    Belief a;
    const double p = Next(urn, b, v, &a);
    if (p == 0) continue;
    const Cards n = hand.With(v);
    Urn rest = urn;
    rest[v] -= 1;
    ev += p * (n.Total() > 21 ? -1 : Best(g, n, rest, a, false));
  }
  return ev;
}

double DoubleThen(const Game& g, Cards hand, const Urn& urn, const Belief& b) {
  double ev = 0;
  for (int v = 1; v <= 10; ++v) {
    if (urn[v] == 0) continue;
    Belief a;
    const double p = Next(urn, b, v, &a);
    if (p == 0) continue;
    const Cards n = hand.With(v);
    Urn rest = urn;
    rest[v] -= 1;
    ev += p * 2 * (n.Total() > 21 ? -1 : Stand(g, n.Total(), rest, a));
  }
  return ev;
}

double Best(const Game& g, Cards hand, const Urn& urn, const Belief& b, bool mayDouble, Choice* choice) {
  const auto key = KeyOf(urn, hand.sum, hand.aces, hand.count, mayDouble);
  if (!choice) {
    const auto found = bestSeen.find(key);
    if (found != bestSeen.end()) return found->second;
  }
  double best = Stand(g, hand.Total(), urn, b);
  Choice c = kS;
  if (hand.Total() < 21) {
    const double hit = HitThen(g, hand, urn, b);
    if (hit > best) best = hit, c = kH;
    if (mayDouble) {
      const double d = DoubleThen(g, hand, urn, b);
      if (d > best) best = d, c = kD;
    }
  }
  if (choice) *choice = c;
  bestSeen[key] = best;
  return best;
}

// A split, played as the table deals it: hand 1 to its end, then hand 2,
// then the dealer, every card from the one shoe; each hand decides by its
// own cards (what the player knows of its own hand and the pair).
struct Split {
  const Game& g;
  int pair;
  Urn start;      // not seen before the split (the hole card in it)
  Belief belief;  // of the hole card then
  mutable std::map<std::array<int, 11>, Choice> decided;

  // The best choice of a split hand from its own cards: as if its draws
  // were the only ones seen since the split.
  Choice Decide(const Cards& hand, const std::array<int, 11>& drawn) const {
    const auto found = decided.find(drawn);
    if (found != decided.end()) return found->second;
    Urn u = start;
    Belief b = belief;
    for (int v = 1; v <= 10; ++v)
      for (int k = 0; k < drawn[v]; ++k) {
        Belief a;
        Next(u, b, v, &a);
        u[v] -= 1;
        b = a;
      }
    Choice c;
    Best(g, hand, u, b, hand.count == 2, &c);
    decided[drawn] = c;
    return c;
  }

  // Hand `which` (1 or 2) from its pair card; the urn is the real one with
  // the hole card out. Returns the sum of both hands' results.
  double Play(int which, Cards hand, std::array<int, 11> drawn, Urn& urn, int hole, int t1, int s1) const {
    const bool aces = pair == 1;
    if (hand.count == 1 || (!aces && hand.Total() < 21 && Decide(hand, drawn) != kS)) {
      const bool doubled = hand.count == 2 && Decide(hand, drawn) == kD;
      const int n = Size(urn);
      double ev = 0;
      for (int v = 1; v <= 10; ++v) {
        if (urn[v] == 0) continue;
        const double p = static_cast<double>(urn[v]) / n;
        urn[v] -= 1;
        Cards next = hand.With(v);
        std::array<int, 11> d = drawn;
        d[v] += 1;
        if (next.Total() > 21) {
          ev += p * Finish(which, 0, doubled ? 2 : 1, urn, hole, t1, s1);
        } else if (doubled || (aces && next.count == 2)) {
          ev += p * Finish(which, next.Total(), doubled ? 2 : 1, urn, hole, t1, s1);
        } else {
          ev += p * Play(which, next, d, urn, hole, t1, s1);
        }
        urn[v] += 1;
      }
      return ev;
    }
    return Finish(which, hand.Total(), 1, urn, hole, t1, s1);
  }

  double Finish(int which, int total, int stake, Urn& urn, int hole, int t1, int s1) const {
    if (which == 1) return Play(2, Cards{}.With(pair), {}, urn, hole, total, stake);
    // Both hands done: the dealer plays out against both.
    double ev = 0;
    const Cards dealer = Cards{}.With(g.up).With(hole);
    for (auto [t, s] : {std::pair{t1, s1}, std::pair{total, stake}})
      ev += t == 0 ? -s : s * DealerAgainst(dealer, urn, t);
    return ev;
  }

  double Value() const {
    double ev = 0;
    for (int h = 1; h <= 10; ++h) {
      if (belief[h] == 0) continue;
      Urn u = start;
      u[h] -= 1;
      ev += belief[h] * Play(1, Cards{}.With(pair), {}, u, h, 0, 0);
    }
    return ev;
  }
};

struct Case {
  const char* what;
  GameRules rules;
  int up;                   // a rank
  std::vector<int> hand;    // ranks
  Urn unseen;               // by value 1..10
  bool afterSplit = false, beforeCheck = false;
};

int ValueOf(int rank) { return rank == 14 ? 1 : rank >= 10 ? 10 : rank; }

// {_, A, 2, 3, 4, 5, 6, 7, 8, 9, T}
const Urn kSmallShoe = {0, 2, 2, 1, 2, 1, 2, 1, 1, 1, 6};
const Urn kSmallDeck = {0, 2, 1, 1, 2, 1, 1, 1, 1, 1, 8};

TEST(BlackjackExact, EveryOptionMeetsAPlainEnumeration) {
  const Case cases[] = {
      {"table, eights against an ace (the dealer looked)", TableRules(), 14, {8, 8}, kSmallShoe},
      {"table, twos against a ten (no look: a blackjack takes the splits)", TableRules(), 10, {2, 2}, kSmallShoe},
      {"table, aces against a six (one card each)", TableRules(), 6, {14, 14}, kSmallShoe},
      {"table, 11 against a five", TableRules(), 5, {5, 6}, kSmallShoe},
      {"table, soft 17 against a seven", TableRules(), 7, {14, 6}, kSmallShoe},
      {"table, three cards against a nine", TableRules(), 9, {2, 3, 4}, kSmallShoe},
      {"table, a split hand against a ten", TableRules(), 10, {7, 2}, kSmallShoe, true},
      {"table, kings against a four", TableRules(), 4, {13, 12}, kSmallShoe},
      {"table, the insurance question on 16", TableRules(), 14, {10, 6}, kSmallShoe, false, true},
      {"table, the insurance question on a blackjack", TableRules(), 14, {14, 13}, kSmallShoe, false, true},
      {"video 3 coins, 16 against an ace", VideoRules(3), 14, {9, 7}, kSmallDeck},
      {"video 1 coin, threes against a ten", VideoRules(1), 10, {3, 3}, kSmallDeck},
      {"video 5 coins, fours against a five", VideoRules(5), 5, {4, 4}, kSmallDeck},
      {"video 2 coins, nines against an ace", VideoRules(2), 14, {9, 9}, kSmallDeck},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dealerSeen.clear();
    standSeen.clear();
    bestSeen.clear();
    // What the player has seen: the shoe less the cards not seen.
    CardCounts seen = FullShoe(c.rules.decks);
    for (int v = 1; v <= 10; ++v) seen.n[v == 1 ? 0 : v - 1] -= c.unseen[v];
    HandView view;
    for (int r : c.hand) view.rank[view.cards++] = r;
    view.upRank = c.up;
    view.afterSplit = c.afterSplit;
    view.beforeCheck = c.beforeCheck;
    const OptionValues got = BestOptions(c.rules, seen, view);
    ASSERT_TRUE(got.valid);

    const bool video = c.rules.coins > 0;
    Game g{ValueOf(c.up), false, 1.5, -0.5};
    if (video) {
      const int coins = c.rules.coins;
      g.blackjack = static_cast<double>(static_cast<int>(coins * 2.5)) / coins - 1;
      g.surrender = static_cast<double>(coins / 2) / coins - 1;
      g.insuranceCoins = coins / 2 > 0 ? coins / 2 : 1;
      g.coins = coins;
    }
    g.look = !c.beforeCheck && (g.up == 1 || (video && g.up == 10));
    Cards hand;
    for (int r : c.hand) hand = hand.With(ValueOf(r));
    const Belief belief = StartBelief(g, c.unseen);
    double want[kHintOptions] = {};
    bool offered[kHintOptions] = {};
    const bool first = !c.afterSplit && hand.count == 2;
    if (c.beforeCheck) {
      // The hole card unknown: a blackjack beneath ends the round.
      double q = 0;
      for (int h = 1; h <= 10; ++h) q += MakesBlackjack(g.up, h) ? belief[h] : 0;
      double after;
      if (hand.Total() == 21) {
        after = (1 - q) * g.blackjack;
      } else {
        Game looked = g;
        looked.look = true;
        const Belief b = StartBelief(looked, c.unseen);
        double best = std::fmax(Best(looked, hand, c.unseen, b, true), looked.surrender);
        Split split{looked, ValueOf(c.hand[0]), c.unseen, b, {}};
        if (ValueOf(c.hand[0]) == ValueOf(c.hand[1])) best = std::fmax(best, split.Value());
        after = -q + (1 - q) * best;
      }
      offered[kInsuranceOption] = offered[kNoInsuranceOption] = true;
      want[kNoInsuranceOption] = after;
      want[kInsuranceOption] = after + q * 1.0 - (1 - q) * 0.5;
    } else {
      offered[kHitOption] = offered[kStandOption] = true;
      want[kStandOption] = Stand(g, hand.Total(), c.unseen, belief);
      want[kHitOption] = HitThen(g, hand, c.unseen, belief);
      if (hand.count == 2) {
        offered[kDoubleOption] = true;
        want[kDoubleOption] = DoubleThen(g, hand, c.unseen, belief);
      }
      if (first) {
        offered[kSurrenderOption] = true;
        want[kSurrenderOption] = g.surrender;
      }
      if (first && ValueOf(c.hand[0]) == ValueOf(c.hand[1])) {
        offered[kSplitOption] = true;
        want[kSplitOption] = Split{g, ValueOf(c.hand[0]), c.unseen, belief, {}}.Value();
      }
      if (video && g.up == 1 && hand.count == 2) {
        offered[kInsuranceOption] = true;
        double best = -9;
        for (int o = 0; o < kHintOptions; ++o)
          if (offered[o] && o != kInsuranceOption) best = std::fmax(best, want[o]);
        want[kInsuranceOption] = best - static_cast<double>(g.insuranceCoins) / g.coins;
      }
    }
    int wantBest = -1;
    for (int o = 0; o < kHintOptions; ++o) {
      EXPECT_EQ(got.offered[o], offered[o]) << HintOptionName(o);
      if (!offered[o]) continue;
      EXPECT_NEAR(got.ev[o], want[o], 1e-12) << HintOptionName(o);
      if (wantBest < 0 || want[o] > want[wantBest]) wantBest = o;
    }
    EXPECT_EQ(got.best, wantBest);
  }
}

TEST(BlackjackExact, CardsThatCannotBeInTheShoeGiveNoAnswer) {
  HandView view;
  view.rank[0] = 14;
  view.rank[1] = 14;
  view.cards = 2;
  view.upRank = 14;
  CardCounts seen;
  seen.n[0] = 3;
  EXPECT_TRUE(BestOptions(VideoRules(1), seen, view).valid);
  seen.n[0] = 5;  // five aces in one deck
  EXPECT_FALSE(BestOptions(VideoRules(1), seen, view).valid);
  seen.n[0] = 2;  // the hand's and the up card's aces not all seen
  EXPECT_FALSE(BestOptions(VideoRules(1), seen, view).valid);
}

// The dealer's finals sum to one and follow the dealer's rule: a ten over a
// seven stands; an ace over a six is a soft 17 and hits (A,6,6 is 13, then
// 19); tens under an ace are blackjacks.
TEST(BlackjackExact, DealerFinalsFollowTheDealersRule) {
  double f[7];
  CardCounts sevens;
  sevens.n[6] = 5;  // sevens only: a ten up stands on 17 at once
  DealerFinals(10, sevens, f);
  EXPECT_DOUBLE_EQ(f[0], 1.0);
  CardCounts sixes;
  sixes.n[5] = 5;  // sixes only under an ace: A,6 soft 17 hits, A,6,6 = 13, then 19
  DealerFinals(14, sixes, f);
  EXPECT_DOUBLE_EQ(f[2], 1.0);
  CardCounts tens;
  tens.n[9] = 3;  // tens only under an ace: always a blackjack
  DealerFinals(14, tens, f);
  EXPECT_DOUBLE_EQ(f[6], 1.0);
  DealerFinals(6, FullShoe(6), f);
  double sum = 0;
  for (double x : f) sum += x;
  EXPECT_NEAR(sum, 1.0, 1e-12);
  EXPECT_EQ(f[6], 0.0);
  EXPECT_GT(f[5], 0.40);  // a six up busts more than four times in ten
}

// The engine, played with the exact strategy through the game's own
// settlement, meets the exact figures off the top within three standard
// errors.
TEST(BlackjackExact, ThePlayedStrategyMeetsTheExactFigure) {
  for (const GameRules& rules : {TableRules(), VideoRules(1), VideoRules(3)}) {
    SCOPED_TRACE(rules.coins);
    const auto exact = std::make_unique<ExactReturn>(ExactReturnOf(rules));
    const SimulatedReturn r = SimulateReturn(rules, exact->strategy, 2000000, 4, 5, true);
    EXPECT_NEAR(r.returnPercent, exact->totalDependent, 3 * r.standardError);
    // Every hand by its own cards does at least as well as the chart.
    EXPECT_GE(exact->compositionDependent, exact->totalDependent - 1e-12);
  }
}

}  // namespace

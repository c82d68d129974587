#include "games/cardroom/cardroom_odds.h"

#include "games/cardroom/cardroom_rules.h"

namespace cardroom {
namespace {

constexpr int kLowRank = 2, kHighRank = 14;

}  // namespace

namespace {

// The expected net result of a coup after its first two cards a and b, per
// unit of standing bet, with or without a raise, over the third card from the
// full shoe without those two.
double RedDogCoupNet(int a, int b, bool raise) {
  const int perRank = 4 * kRedDogDecks;
  const int total = 13 * perRank;
  const RedDogSpread first = SpreadOf(a, b);
  if (!ThirdCardDealt(first)) return 0;  // a tie: nothing changes
  const double stake = raise && first.raiseAllowed ? 2 : 1;
  double coup = 0;
  for (int t = kLowRank; t <= kHighRank; ++t) {
    const int left = perRank - (t == a) - (t == b);
    const double pThird = static_cast<double>(left) / (total - 2);
    RedDogSpread s = first;
    const Outcome o = RedDogOutcome(s, t);
    double circle = stake, win = 0;
    SettleRedDogSeat(o, s.multiplier, &circle, &win);
    coup += pThird * (circle + win - stake);
  }
  return coup;
}

}  // namespace

RedDogChoice RedDogSpreadNets(int first, int second) {
  return {RedDogCoupNet(first, second, false), RedDogCoupNet(first, second, true)};
}

double RedDogNet(unsigned raiseMask) {
  const int perRank = 4 * kRedDogDecks;  // 16 of each rank
  const int total = 13 * perRank;
  double net = 0;
  for (int a = kLowRank; a <= kHighRank; ++a) {
    for (int b = kLowRank; b <= kHighRank; ++b) {
      const double pFirst = static_cast<double>(perRank) / total;
      const double pSecond = static_cast<double>(perRank - (a == b)) / (total - 1);
      const RedDogSpread first = SpreadOf(a, b);
      const bool raise = first.raiseAllowed && (raiseMask >> first.cell & 1u);
      const double coup = RedDogCoupNet(a, b, raise);
      net += pFirst * pSecond * coup;
    }
  }
  return net;
}

unsigned BestRedDogRaises() {
  // The cells are independent: a raise on one spread changes only the coups
  // of that spread, so each is taken when it adds to the return.
  unsigned mask = 0;
  const double none = RedDogNet(0);
  for (int c = 1; c <= 11; ++c)
    if (RedDogNet(1u << c) > none) mask |= 1u << c;
  return mask;
}

std::string SpreadList(unsigned raiseMask) {
  std::string out;
  for (int c = 1; c <= 11; ++c) {
    if (!(raiseMask >> c & 1u)) continue;
    int last = c;
    while (last < 11 && (raiseMask >> (last + 1) & 1u)) ++last;
    if (!out.empty()) out += ",";
    out += std::to_string(c);
    if (last > c) out += "-" + std::to_string(last);
    c = last;
  }
  return out.empty() ? "none" : out;
}

namespace {

// Eight decks by Super Pan 9 value: ten and the faces count 0.
struct PanShoe {
  int count[10];
  int total;
};

// A rank of each value, for the rule functions.
constexpr int kRankOfValue[10] = {10, 14, 2, 3, 4, 5, 6, 7, 8, 9};

PanShoe FullPanShoe() {
  PanShoe s;
  const int perRank = 4 * kPanDecks;
  s.count[0] = 4 * perRank;
  for (int v = 1; v <= 9; ++v) s.count[v] = perRank;
  s.total = 52 * kPanDecks;
  return s;
}

// What the rule functions say, as tables: the score after a card of each
// value, whether the dealer draws, and a unit's money back (circle and win)
// for a seat's final score against the dealer's.
struct PanTables {
  int add[10][10];
  bool dealerDraws[10];
  double back[10][10];
  PanTables() {
    for (int s = 0; s <= 9; ++s) {
      for (int v = 0; v <= 9; ++v) add[s][v] = PanAdd(s, kRankOfValue[v]);
      dealerDraws[s] = DealerDraws(s);
      for (int d = 0; d <= 9; ++d) {
        double circle = 1, win = 0;
        SettlePanSeat(PanOutcome(s, d), &circle, &win);
        back[s][d] = circle + win;
      }
    }
  }
};

// The seat's money back per unit staked against a dealer's three cards
// (dealer score d), the seat standing on score p or drawing.
double StandBack(const PanTables& t, const PanShoe& shoe, int p, int d) {
  if (!t.dealerDraws[d]) return t.back[p][d];
  double back = 0;
  for (int v = 0; v <= 9; ++v) back += shoe.count[v] * t.back[p][t.add[d][v]];
  return back / shoe.total;
}

double DrawBack(const PanTables& t, PanShoe& shoe, int p, int d) {
  double back = 0;
  for (int v = 0; v <= 9; ++v) {
    if (!shoe.count[v]) continue;
    const int n = shoe.count[v];
    --shoe.count[v];
    --shoe.total;
    back += n * StandBack(t, shoe, t.add[p][v], d);
    ++shoe.count[v];
    ++shoe.total;
  }
  return back / shoe.total;
}

// Every set of three card values off the shoe, whatever their order: fn(score,
// chance), the chance that three cards dealt in turn are these, in any
// order, with the three taken out of the shoe while fn runs.
template <typename Fn>
void ThreeCards(const PanTables& t, PanShoe& shoe, Fn fn) {
  for (int a = 0; a <= 9; ++a) {
    if (!shoe.count[a]) continue;
    const double pa = static_cast<double>(shoe.count[a]) / shoe.total;
    --shoe.count[a], --shoe.total;
    for (int b = a; b <= 9; ++b) {
      if (!shoe.count[b]) continue;
      const double pb = static_cast<double>(shoe.count[b]) / shoe.total;
      --shoe.count[b], --shoe.total;
      for (int c = b; c <= 9; ++c) {
        if (!shoe.count[c]) continue;
        const double pc = static_cast<double>(shoe.count[c]) / shoe.total;
        --shoe.count[c], --shoe.total;
        // The orders of the three: 6, 3 with a pair, 1 for three alike.
        const int orders = a == c ? 1 : (a == b || b == c) ? 3 : 6;
        fn(t.add[t.add[t.add[0][a]][b]][c], orders * pa * pb * pc);
        ++shoe.count[c], ++shoe.total;
      }
      ++shoe.count[b], ++shoe.total;
    }
    ++shoe.count[a], ++shoe.total;
  }
}

}  // namespace

PanFigures PanOdds() {
  static const PanTables t;
  PanFigures f;
  PanShoe shoe = FullPanShoe();
  double drawWeight[10] = {};
  // The seat's three cards, then the dealer's three (the dealer's cards fall
  // between the seat's, which changes no chance). Only which values were
  // dealt matters to the score and the shoe, not their order.
  ThreeCards(t, shoe, [&](int p, double w) {
    double stand = 0, draw = 0;
    ThreeCards(t, shoe, [&](int d, double wd) {
      stand += wd * StandBack(t, shoe, p, d);
      draw += wd * DrawBack(t, shoe, p, d);
    });
    f.scoreChance[p] += w;
    f.neverDrawNet += w * (stand - 1);
    f.bestNet += w * ((draw > stand ? draw : stand) - 1);
    if (draw > stand) drawWeight[p] += w;
  });
  for (int s = 0; s <= 9; ++s)
    f.drawShare[s] = f.scoreChance[s] > 0 ? drawWeight[s] / f.scoreChance[s] : 0;
  return f;
}

PanChoice PanDrawOrStand(const int ranks[3], const int* seen, int seenCount) {
  static const PanTables t;
  PanShoe shoe = FullPanShoe();
  int p = 0;
  for (int i = 0; i < 3; ++i) {
    const int v = PanValue(ranks[i]);
    if (shoe.count[v] > 0) --shoe.count[v], --shoe.total;
    p = PanAdd(p, ranks[i]);
  }
  for (int i = 0; i < seenCount; ++i) {
    const int v = PanValue(seen[i]);
    if (shoe.count[v] > 0) --shoe.count[v], --shoe.total;
  }
  PanChoice c;
  ThreeCards(t, shoe, [&](int d, double wd) {
    c.stand += wd * StandBack(t, shoe, p, d);
    c.draw += wd * DrawBack(t, shoe, p, d);
  });
  return c;
}

bool CardRoomOddsRows(const char*, casino::OddsBook& book) {
  const unsigned best = BestRedDogRaises();
  casino::AddExactRow(book, "cardroom", "Red Dog, raising on spreads " + SpreadList(best), 1.00,
                      100 * (1 + RedDogNet(best)));
  casino::AddExactRow(book, "cardroom", "Red Dog, never raising", 1.00, 100 * (1 + RedDogNet(0)));
  casino::AddExactRow(book, "cardroom", "Red Dog, always raising", 1.00, 100 * (1 + RedDogNet(0xFFEu)));
  const PanFigures pan = PanOdds();
  std::string rule;
  for (int s = 0; s <= 9; ++s)
    if (pan.drawShare[s] >= 0.5) rule += std::to_string(s);
  const std::string drawOn = rule.empty() ? "never drawing"
                                          : "drawing on " + std::string(1, rule.front()) +
                                                (rule.size() > 1 ? "-" + std::string(1, rule.back()) : "");
  casino::AddExactRow(book, "cardroom", "Super Pan 9, " + drawOn + " (the best rule)", 1.00,
                      100 * (1 + pan.bestNet));
  casino::AddExactRow(book, "cardroom", "Super Pan 9, never drawing", 1.00, 100 * (1 + pan.neverDrawNet));
  return true;
}

}  // namespace cardroom

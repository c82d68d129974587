#include "games/cardroom/cardroom_odds.h"

#include "games/cardroom/cardroom_rules.h"

namespace cardroom {
namespace {

constexpr int kLowRank = 2, kHighRank = 14;

}  // namespace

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
      const double stake = raise ? 2 : 1;
      if (!ThirdCardDealt(first)) continue;  // a tie: nothing changes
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

// The seat's money back per unit staked against a dealer's three cards
// (dealer score d), the seat standing on score p or drawing.
double StandBack(PanShoe& shoe, int p, int d) {
  double back = 0;
  if (DealerDraws(d)) {
    for (int v = 0; v <= 9; ++v) {
      if (!shoe.count[v]) continue;
      const double pr = static_cast<double>(shoe.count[v]) / shoe.total;
      double circle = 1, win = 0;
      SettlePanSeat(PanOutcome(p, PanAdd(d, kRankOfValue[v])), &circle, &win);
      back += pr * (circle + win);
    }
  } else {
    double circle = 1, win = 0;
    SettlePanSeat(PanOutcome(p, d), &circle, &win);
    back = circle + win;
  }
  return back;
}

double DrawBack(PanShoe& shoe, int p, int d) {
  double back = 0;
  for (int v = 0; v <= 9; ++v) {
    if (!shoe.count[v]) continue;
    const double pr = static_cast<double>(shoe.count[v]) / shoe.total;
    --shoe.count[v];
    --shoe.total;
    back += pr * StandBack(shoe, PanAdd(p, kRankOfValue[v]), d);
    ++shoe.count[v];
    ++shoe.total;
  }
  return back;
}

}  // namespace

PanFigures PanOdds() {
  PanFigures f;
  PanShoe shoe = FullPanShoe();
  double drawWeight[10] = {};
  // The seat's three cards in deal order (the dealer's cards fall between
  // them, which changes no chance), then the dealer's three.
  for (int a = 0; a <= 9; ++a) {
    const double pa = static_cast<double>(shoe.count[a]) / shoe.total;
    --shoe.count[a], --shoe.total;
    for (int b = 0; b <= 9; ++b) {
      const double pb = static_cast<double>(shoe.count[b]) / shoe.total;
      --shoe.count[b], --shoe.total;
      for (int c = 0; c <= 9; ++c) {
        const double pc = static_cast<double>(shoe.count[c]) / shoe.total;
        --shoe.count[c], --shoe.total;
        const int p = PanAdd(PanAdd(PanAdd(0, kRankOfValue[a]), kRankOfValue[b]), kRankOfValue[c]);
        double stand = 0, draw = 0;
        for (int x = 0; x <= 9; ++x) {
          const double px = static_cast<double>(shoe.count[x]) / shoe.total;
          --shoe.count[x], --shoe.total;
          for (int y = 0; y <= 9; ++y) {
            const double py = static_cast<double>(shoe.count[y]) / shoe.total;
            --shoe.count[y], --shoe.total;
            for (int z = 0; z <= 9; ++z) {
              if (!shoe.count[z]) continue;
              const double pz = static_cast<double>(shoe.count[z]) / shoe.total;
              --shoe.count[z], --shoe.total;
              const int d = PanAdd(PanAdd(PanAdd(0, kRankOfValue[x]), kRankOfValue[y]), kRankOfValue[z]);
              const double w = px * py * pz;
              stand += w * StandBack(shoe, p, d);
              draw += w * DrawBack(shoe, p, d);
              ++shoe.count[z], ++shoe.total;
            }
            ++shoe.count[y], ++shoe.total;
          }
          ++shoe.count[x], ++shoe.total;
        }
        const double w = pa * pb * pc;
        f.scoreChance[p] += w;
        f.neverDrawNet += w * (stand - 1);
        f.bestNet += w * ((draw > stand ? draw : stand) - 1);
        if (draw > stand) drawWeight[p] += w;
        ++shoe.count[c], ++shoe.total;
      }
      ++shoe.count[b], ++shoe.total;
    }
    ++shoe.count[a], ++shoe.total;
  }
  for (int s = 0; s <= 9; ++s)
    f.drawShare[s] = f.scoreChance[s] > 0 ? drawWeight[s] / f.scoreChance[s] : 0;
  return f;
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

#include "games/blackjack/blackjack_strategy.h"

#include <cstdio>
#include <cstring>

namespace blackjack {

namespace {

// A rank of each value 2..11, and the chance of a value in a fresh shoe.
int RankOf(int v) { return v == 11 ? 14 : v; }
double Chance(int v) { return v == 10 ? 4.0 / 13.0 : 1.0 / 13.0; }

// Dealer outcomes: 17..21 at index 0..4, bust 5, blackjack 6.
constexpr int kBust = 5, kDealerBlackjack = 6, kOutcomes = 7;

void DealerDraws(const HandState& h, double p, double out[kOutcomes]) {
  if (!DealerHits(h)) {
    out[h.total > 21 ? kBust : h.total - 17] += p;
    return;
  }
  for (int v = 2; v <= 11; ++v) {
    HandState n = h;
    n.cards += 1;
    AddCardToHand(n, RankOf(v));
    DealerDraws(n, p * Chance(v), out);
  }
}

// The dealer's final totals under an up card; with `peek` the hands with a
// blackjack are left out (the round ended before any choice).
void DealerOutcomes(int up, bool peek, double out[kOutcomes]) {
  for (int i = 0; i < kOutcomes; ++i) out[i] = 0;
  HandState d;
  d.cards = 1;
  AddCardToHand(d, RankOf(up));
  double kept = 0;
  for (int v = 2; v <= 11; ++v) {
    HandState h = d;
    h.cards = 2;
    AddCardToHand(h, RankOf(v));
    if (DealerBlackjack(h)) {
      if (!peek) out[kDealerBlackjack] += Chance(v);
      if (!peek) kept += Chance(v);
      continue;
    }
    kept += Chance(v);
    DealerDraws(h, Chance(v), out);
  }
  for (int i = 0; i < kOutcomes; ++i) out[i] /= kept;
}

struct Solver {
  const GameRules* rules;
  double dealer[kOutcomes];
  double moreEv[22][2];
  bool moreDone[22][2];
  double surrender;

  double Stand(int total) const {
    if (total > 21 || total == 0) return -1;
    double ev = -dealer[kDealerBlackjack] + dealer[kBust];
    for (int t = 17; t <= 21; ++t) {
      const Result r = Compare(total, t);
      ev += dealer[t - 17] * (r == Result::kWin ? 1 : r == Result::kLoss ? -1 : 0);
    }
    return ev;
  }

  // Three or more cards: hit or stand, whichever is better; 21 stands.
  double More(const HandState& h) {
    if (h.total > 21) return -1;
    const int soft = h.softAces > 0;
    if (moreDone[h.total][soft]) return moreEv[h.total][soft];
    double best = Stand(h.total);
    if (h.total < 21) {
      const double hit = Hit(h);
      if (hit > best) best = hit;
    }
    moreDone[h.total][soft] = true;
    moreEv[h.total][soft] = best;
    return best;
  }

  double Hit(const HandState& h) {
    double ev = 0;
    for (int v = 2; v <= 11; ++v) {
      HandState n = h;
      n.cards = 3;
      AddCardToHand(n, RankOf(v));
      ev += Chance(v) * More(n);
    }
    return ev;
  }

  double Double(const HandState& h) const {
    double ev = 0;
    for (int v = 2; v <= 11; ++v) {
      HandState n = h;
      n.cards = 3;
      AddCardToHand(n, RankOf(v));
      ev += Chance(v) * Stand(n.total);
    }
    return 2 * ev;
  }

  // The options of a two-card hand; returns the best and its value.
  Action Best(const HandState& h, bool mayDouble, bool maySurrender, double* value) {
    Action a = kStand;
    double best = Stand(h.total);
    if (h.total < 21) {
      const double hit = Hit(h);
      if (hit > best) {
        best = hit;
        a = kHit;
      }
      if (mayDouble) {
        const double d = Double(h);
        if (d > best) {
          best = d;
          a = kDouble;
        }
      }
    }
    if (maySurrender && surrender > best) {
      best = surrender;
      a = kSurrender;
    }
    *value = best;
    return a;
  }
};

HandState TwoCards(int a, int b) {
  HandState h;
  h.cards = 1;
  AddCardToHand(h, RankOf(a));
  h.cards = 2;
  AddCardToHand(h, RankOf(b));
  return h;
}

}  // namespace

GameRules TableRules() { return GameRules{kTableDecks, false, 0}; }
GameRules VideoRules(int coins) { return GameRules{kVideoDecks, true, coins}; }

void ComputeStrategy(const GameRules& rules, Strategy& out) {
  std::memset(&out, 0, sizeof out);
  for (int up = 2; up <= 11; ++up) {
    Solver s{};
    s.rules = &rules;
    // Under an ace the table looks at the hole card before anyone acts; the
    // video machine settles a dealer blackjack under any card first.
    DealerOutcomes(up, rules.peekUnderEveryCard || up == 11, s.dealer);
    s.surrender = rules.coins > 0 ? static_cast<double>(VideoCoins(rules.coins, 0.5)) / rules.coins - 1 : -0.5;
    // Three or more cards.
    for (int t = 4; t <= 21; ++t)
      for (int soft = 0; soft <= 1; ++soft) {
        if (soft && t < 12) continue;
        HandState h;
        h.cards = 3;
        h.total = t;
        h.softAces = soft;
        const double stand = s.Stand(t);
        const double hit = t < 21 ? s.Hit(h) : -2;
        out.more[t][soft][up] = hit > stand ? kHit : kStand;
      }
    // Every two-card hand by its total: first cards and split hands.
    for (int a = 2; a <= 11; ++a)
      for (int b = a; b <= 11; ++b) {
        const HandState h = TwoCards(a, b);
        const int soft = h.softAces > 0;
        double ev;
        out.afterSplit[h.total][soft][up] = s.Best(h, true, false, &ev);
        if (h.total == 21) continue;  // a blackjack asks nothing
        out.first[h.total][soft][up] = s.Best(h, true, true, &ev);
        out.firstEv[h.total][soft][up] = ev;
      }
    // Pairs: each split hand starts from one card (an ace takes one more only).
    for (int v = 2; v <= 11; ++v) {
      double hand = 0;
      for (int w = 2; w <= 11; ++w) {
        const HandState h = TwoCards(v, w);
        double ev;
        if (v == 11)
          ev = s.Stand(h.total);
        else
          s.Best(h, true, false, &ev);
        hand += Chance(w) * ev;
      }
      const HandState pair = TwoCards(v, v);
      out.split[v][up] = 2 * hand > out.firstEv[pair.total][pair.softAces > 0][up];
    }
  }
}

Action Decide(const Strategy& st, const SeatRound& s, int hand, int upRank) {
  const int up = CardValue(upRank);
  const HandState& h = s.hand[hand];
  const int soft = h.softAces > 0;
  if (h.cards == 2 && s.hands == 1) {
    if (CanSplit(s) && st.split[CardValue(h.first[0].rank)][up]) return kSplit;
    return st.first[h.total][soft][up];
  }
  if (h.cards == 2) return st.afterSplit[h.total][soft][up];
  return st.more[h.total][soft][up];
}

std::string StrategyChart(const Strategy& st) {
  static const char kCode[] = {'S', 'H', 'D', 'P', 'R'};
  std::string out;
  char line[128];
  auto header = [&](const char* title) {
    out += title;
    out += "   2  3  4  5  6  7  8  9 10  A\n";
  };
  header("hard ");
  for (int t = 5; t <= 19; ++t) {
    std::snprintf(line, sizeof line, "  %2d ", t);
    out += line;
    for (int up = 2; up <= 11; ++up) {
      out += "  ";
      out += kCode[st.first[t][0][up]];
    }
    out += "\n";
  }
  header("soft ");
  for (int t = 13; t <= 20; ++t) {
    std::snprintf(line, sizeof line, " A,%d ", t - 11);
    out += line;
    for (int up = 2; up <= 11; ++up) {
      out += "  ";
      out += kCode[st.first[t][1][up]];
    }
    out += "\n";
  }
  header("pair ");
  for (int v = 2; v <= 11; ++v) {
    if (v == 11)
      std::snprintf(line, sizeof line, " A,A ");
    else
      std::snprintf(line, sizeof line, "%2d,%-2d", v, v);
    out += line;
    const HandState h = TwoCards(v, v);
    for (int up = 2; up <= 11; ++up) {
      out += "  ";
      out += st.split[v][up] ? 'P' : kCode[st.first[h.total][h.softAces > 0][up]];
    }
    out += "\n";
  }
  // Three cards or more: hit or stand.
  header("more ");
  for (int t = 12; t <= 17; ++t) {
    std::snprintf(line, sizeof line, "  %2d ", t);
    out += line;
    for (int up = 2; up <= 11; ++up) {
      out += "  ";
      out += kCode[st.more[t][0][up]];
    }
    out += "\n";
  }
  for (int t = 17; t <= 19; ++t) {
    std::snprintf(line, sizeof line, " s%2d ", t);
    out += line;
    for (int up = 2; up <= 11; ++up) {
      out += "  ";
      out += kCode[st.more[t][1][up]];
    }
    out += "\n";
  }
  // A split hand's two cards, where they are not played as the first two.
  std::string split;
  for (int soft = 0; soft <= 1; ++soft)
    for (int t = soft ? 13 : 5; t <= 20; ++t)
      for (int up = 2; up <= 11; ++up) {
        if (st.afterSplit[t][soft][up] == st.first[t][soft][up]) continue;
        std::snprintf(line, sizeof line, "%s%s %d v %s %c", split.empty() ? "" : ", ", soft ? "soft" : "hard", t,
                      up == 11 ? "A" : std::to_string(up).c_str(), kCode[st.afterSplit[t][soft][up]]);
        split += line;
      }
  if (!split.empty()) {
    out += "after a split:";
    size_t column = 14;
    size_t at = 0;
    while (at < split.size()) {
      size_t next = split.find(", ", at);
      const std::string item = split.substr(at, next == std::string::npos ? std::string::npos : next + 1 - at);
      if (column + item.size() + 1 > 78) {
        out += "\n ";
        column = 1;
      }
      out += " " + item;
      column += item.size() + 1;
      at = next == std::string::npos ? split.size() : next + 2;
    }
    out += "\n";
  }
  out += "S stand, H hit, D double, P split, R surrender; more: three cards or more\n";
  return out;
}

// --- the simulation ---------------------------------------------------------------------

void SimShoe::Init(int decks, uint64_t seed) {
  size = decks * 52;
  int k = 0;
  for (int d = 0; d < decks; ++d)
    for (int suit = 1; suit <= 4; ++suit)
      for (int r = 2; r <= 14; ++r) card[k++] = static_cast<uint8_t>(r);
  rng = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
  left = 0;
}

int SimShoe::Draw() {
  // wyrand, then a draw among the cards left by a multiply. Everything is
  // read before the cards move: a byte store may alias any field.
  const uint64_t state = rng + 0xA0761D6478BD642Full;
  const unsigned __int128 t = static_cast<unsigned __int128>(state) * (state ^ 0xE7037ED1A0B428DBull);
  const uint64_t z = static_cast<uint64_t>(t >> 64) ^ static_cast<uint64_t>(t);
  const int n = left;
  rng = state;
  left = n - 1;
  const int i = static_cast<int>((static_cast<unsigned __int128>(z) * static_cast<unsigned>(n)) >> 64);
  uint8_t* c = card;
  const uint8_t r = c[i];
  c[i] = c[n - 1];
  c[n - 1] = r;
  return r;
}

namespace {

void Take(HandState& h, SimShoe& shoe) {
  h.cards += 1;
  AddCardToHand(h, shoe.Draw());
}

}  // namespace

double PlayRound(const GameRules& rules, const Strategy& st, SimShoe& shoe) {
  const bool video = rules.coins > 0;
  if (video || shoe.freshEachRound || TableShuffleDue(shoe.left)) shoe.Shuffle();
  const double stake = video ? rules.coins * kCoinValue : 1.0;
  SeatRound s;
  s.hand[2].done = true;  // a fresh round, as ResetSeatRound leaves it
  s.active = true;
  s.hand[1].stake = stake;
  s.onTable = video ? 0 : stake;
  double bank = -stake;
  double paid = 0;  // video: the coins counted back
  HandState d;
  Take(s.hand[1], shoe);
  Take(d, shoe);
  Take(s.hand[1], shoe);
  Take(d, shoe);
  s.blackjack = IsBlackjack(s);
  const int up = d.first[1].rank;
  const bool dealerBlackjack = DealerBlackjack(d);
  int live = 1;

  bool played = true;
  if (video) {
    played = !(s.blackjack || dealerBlackjack);
  } else {
    if (up == 14) InsuranceOutcome(s, stake, dealerBlackjack);
    if (s.blackjack) {
      s.hand[1].done = true;
      live = 0;
    }
    if (up == 14 && dealerBlackjack) {
      played = false;
      live = 0;
    }
  }
  if (played && !s.hand[1].done) {
    for (int hand = 1; hand <= 2; ++hand) {
      HandState& h = s.hand[hand];
      while (!h.done) {
        if (h.cards == 1) {
          Take(h, shoe);
          AfterPlayerCard(h);
          if (h.first[0].rank == 14) h.done = true;
          continue;
        }
        switch (Decide(st, s, hand, up)) {
          case kStand: h.done = true; break;
          case kHit:
            Take(h, shoe);
            if (AfterPlayerCard(h) && !video) CircleFromStakes(s);
            break;
          case kDouble:
            DoubleStake(s, hand, stake, bank);
            if (!video) CircleFromStakes(s);
            Take(h, shoe);
            if (AfterPlayerCard(h) && !video) CircleFromStakes(s);
            h.done = true;
            break;
          case kSplit:
            SplitHands(s, bank);
            if (!video) CircleFromStakes(s);
            break;
          case kSurrender: {
            const double m = SurrenderHand(h);
            if (video)
              paid += VideoCoins(h.stake, m) * kCoinValue;
            else
              s.win += h.stake * m;
            break;
          }
        }
      }
      if (h.total > 21) h.total = 0;
    }
    if (s.hand[1].total == 0 && s.hand[2].total == 0) live = 0;
  }
  if (played && live > 0)
    while (DealerHits(d)) Take(d, shoe);
  if (d.total > 21) d.total = 0;

  for (int hand = 1; hand <= s.hands; ++hand) {
    if (video) {
      const double m = VideoMultiplier(s, hand, d, dealerBlackjack);
      paid += VideoCoins(s.hand[hand].stake, m) * kCoinValue;
    } else {
      SettleTableHand(s, hand, d, dealerBlackjack);
    }
  }
  const double net = video ? bank + paid : bank + s.win + s.onTable;
  return net / stake;
}

}  // namespace blackjack

#include "games/blackjack/blackjack_exact.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace blackjack {

namespace {

constexpr int kAce = 0, kTen = 9;
// Dealer finals: 17..21 at 0..4, bust 5, blackjack 6.
constexpr int kDealerBust = 5, kDealerBlackjack = 6, kFinals = 7;

int RankOfIndex(int i) { return i == kAce ? 14 : i + 1; }
// The strategy tables' index of a value: 2..10, 11 the ace.
int ChartValue(int i) { return i == kAce ? 11 : i + 1; }

// A multiset of cards packed 5 bits a value; a player's node adds the split
// pair card (4 bits, 0 none) and a split-hand flag above.
using Key = uint64_t;
constexpr Key Unit(int i) { return Key{1} << (5 * i); }
constexpr int kExtraShift = 50, kSplitShift = 54;
constexpr Key kEmptyKey = ~Key{0};

int CountIn(Key k, int i) { return static_cast<int>((k >> (5 * i)) & 31); }
Key CardsOf(Key k) { return k & ((Key{1} << kExtraShift) - 1); }

// Open addressing from a key to an index.
class KeyIndex {
 public:
  explicit KeyIndex(int capacity = 1024) { Reset(capacity); }
  void Reset(int capacity) {
    int n = 16;
    while (n < 2 * capacity) n *= 2;
    keys_.assign(static_cast<size_t>(n), kEmptyKey);
    values_.assign(static_cast<size_t>(n), -1);
    used_ = 0;
  }
  int Find(Key k) const {
    const size_t mask = keys_.size() - 1;
    for (size_t i = Hash(k) & mask;; i = (i + 1) & mask) {
      if (keys_[i] == k) return values_[i];
      if (keys_[i] == kEmptyKey) return -1;
    }
  }
  void Insert(Key k, int v) {
    if (2 * (used_ + 1) > keys_.size()) Grow();
    Place(k, v);
  }

 private:
  static size_t Hash(Key k) {
    k ^= k >> 31;
    k *= 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(k ^ (k >> 29));
  }
  void Place(Key k, int v) {
    const size_t mask = keys_.size() - 1;
    size_t i = Hash(k) & mask;
    while (keys_[i] != kEmptyKey) i = (i + 1) & mask;
    keys_[i] = k;
    values_[i] = v;
    ++used_;
  }
  void Grow() {
    std::vector<Key> k;
    std::vector<int> v;
    k.swap(keys_);
    v.swap(values_);
    keys_.assign(2 * k.size(), kEmptyKey);
    values_.assign(2 * k.size(), -1);
    used_ = 0;
    for (size_t i = 0; i < k.size(); ++i)
      if (k[i] != kEmptyKey) Place(k[i], v[i]);
  }
  std::vector<Key> keys_;
  std::vector<int> values_;
  size_t used_ = 0;
};

// --- the dealer ---------------------------------------------------------------------------

// Every multiset of cards the dealer can hold below the up card while still
// drawing, in order of the number of cards; a draw leads to another state or
// to a final (-1 - final).
struct DealerGraph {
  struct State {
    uint8_t drawn[10];
    int16_t cards;  // drawn below the up card (the hole card the first)
    int32_t next[10];
  };
  std::vector<State> states;
};

DealerGraph BuildDealerGraph(int up) {
  DealerGraph g;
  KeyIndex index(2048);
  std::vector<HandState> hands;
  std::vector<Key> keys;
  HandState h;
  h.cards = 1;
  AddCardToHand(h, RankOfIndex(up));
  g.states.push_back(DealerGraph::State{});
  hands.push_back(h);
  keys.push_back(0);
  index.Insert(0, 0);
  for (size_t s = 0; s < g.states.size(); ++s) {
    for (int c = 0; c < 10; ++c) {
      HandState n = hands[s];
      n.cards += 1;
      AddCardToHand(n, RankOfIndex(c));
      int next;
      if (DealerBlackjack(n)) {
        next = -1 - kDealerBlackjack;
      } else if (!DealerHits(n)) {
        next = -1 - (n.total > 21 ? kDealerBust : n.total - 17);
      } else {
        const Key k = keys[s] + Unit(c);
        next = index.Find(k);
        if (next < 0) {
          next = static_cast<int>(g.states.size());
          DealerGraph::State st = g.states[s];
          st.drawn[c] += 1;
          st.cards = static_cast<int16_t>(g.states[s].cards + 1);
          g.states.push_back(st);
          hands.push_back(n);
          keys.push_back(k);
          index.Insert(k, next);
        }
      }
      g.states[s].next[c] = next;
    }
  }
  return g;
}

// Each up card's graph is built once, the first time it is asked for (up
// cards solved side by side build their own at the same time).
const DealerGraph& GraphOf(int up) {
  static DealerGraph graphs[10];
  static std::once_flag once[10];
  std::call_once(once[up], [up] { graphs[up] = BuildDealerGraph(up); });
  return graphs[up];
}

// The dealer's finals from the cards left (the up card out, the hole card in).
void Finals(const DealerGraph& g, const int left[10], double out[kFinals], std::vector<double>& reach) {
  for (int i = 0; i < kFinals; ++i) out[i] = 0;
  int total = 0;
  for (int c = 0; c < 10; ++c) total += left[c];
  double inverse[40];
  for (int k = 0; k < 40; ++k) inverse[k] = total - k > 0 ? 1.0 / (total - k) : 0;
  reach.assign(g.states.size(), 0.0);
  reach[0] = 1;
  for (size_t s = 0; s < g.states.size(); ++s) {
    const double r = reach[s];
    if (r == 0) continue;
    const DealerGraph::State& st = g.states[s];
    const double w = r * inverse[st.cards];
    for (int c = 0; c < 10; ++c) {
      const int a = left[c] - st.drawn[c];
      if (a <= 0) continue;
      const double p = w * a;
      const int n = st.next[c];
      if (n >= 0)
        reach[static_cast<size_t>(n)] += p;
      else
        out[-1 - n] += p;
    }
  }
}

// --- the player ---------------------------------------------------------------------------

struct Payouts {
  double blackjack = 1.5;   // net, per unit of the bet
  double surrender = -0.5;
};

Payouts PayoutsOf(const GameRules& rules, int coins) {
  Payouts p;
  if (coins > 0) {
    p.blackjack = static_cast<double>(VideoCoins(coins, 2.5)) / coins - 1;
    p.surrender = static_cast<double>(VideoCoins(coins, 0.5)) / coins - 1;
  }
  (void)rules;
  return p;
}

// The kinds of decision of a hand.
enum Kind : uint8_t { kFirst, kSplitStart, kSplitTwo, kMore };

struct Node {
  Key key;
  int8_t total, soft, cards, kind;
  bool forcedStand;   // 21, or a split ace with its one card
  bool pair;          // a first hand of two equal values
  int8_t pairValue;
  int16_t left;
  uint8_t avail[10];
  int32_t child[10];  // >= 0 a node; -1 a bust; -2 no such card or no draw
  int32_t finals;     // the dealer's finals against it (-1 none)
  double stand;       // per unit, as standing now
  double bustHit;     // the busts' share of a hit, per unit
};

// One up card over one composition: every hand that play can reach from the
// roots, with its stand value.
class UpSolver {
 public:
  UpSolver(const GameRules& rules, const CardCounts& base, int up) : up_(up), graph_(GraphOf(up)) {
    for (int c = 0; c < 10; ++c) upLeft_[c] = base.n[c] - (c == up ? 1 : 0);
    blackjackPossible_ = up == kAce || up == kTen;
    peek_ = blackjackPossible_ && (rules.peekUnderEveryCard || up == kAce);
  }

  bool Peek() const { return peek_; }

  // The chance the hole card makes a dealer blackjack, with `left` cards out.
  double HoleBlackjack(const int left[10], int total) const {
    if (!blackjackPossible_ || total <= 0) return 0;
    return static_cast<double>(left[up_ == kAce ? kTen : kAce]) / total;
  }

  // A first hand, a split hand's start (the pair card and its twin out) or
  // a hand of a split in play (splitHand without a pair card).
  int Root(const int hand[10], int splitCard, bool splitHand) {
    Key k = 0;
    for (int c = 0; c < 10; ++c) k += Unit(c) * static_cast<Key>(hand[c]);
    if (splitCard >= 0) k |= static_cast<Key>(splitCard + 1) << kExtraShift;
    if (splitHand || splitCard >= 0) k |= Key{1} << kSplitShift;
    return NodeOf(k);
  }

  // Builds the nodes the roots reach (breadth first: a node's children come
  // after it), with their stand values.
  void Grow() {
    GrowNodes();
    ComputeFinals(0, FinalsCount(), reach_);
    FillStands();
  }

  // Grow in three steps, the middle one divisible among threads: the nodes
  // (each naming the dealer's finals it stands against), the dealer's
  // finals for each composition named, the stand values.
  void GrowNodes() {
    for (; built_ < nodes_.size(); ++built_) Expand(static_cast<int>(built_));
  }
  int FinalsCount() const { return static_cast<int>(finalsLeft_.size() / 10); }
  void ComputeFinals(int begin, int end, std::vector<double>& reach) {
    for (int f = begin; f < end; ++f)
      Finals(graph_, &finalsLeft_[static_cast<size_t>(f) * 10], &finals_[static_cast<size_t>(f) * kFinals], reach);
  }
  void FillStands() {
    for (Node& n : nodes_)
      if (n.finals >= 0) n.stand = StandValue(n.total, &finals_[static_cast<size_t>(n.finals) * kFinals]);
  }

  std::vector<Node>& Nodes() { return nodes_; }

  double HitValue(const Node& n, const std::vector<double>& v) const {
    double hit = n.bustHit;
    const double inv = 1.0 / n.left;
    for (int c = 0; c < 10; ++c)
      if (n.child[c] >= 0) hit += n.avail[c] * inv * v[static_cast<size_t>(n.child[c])];
    return hit;
  }
  double DoubleValue(const Node& n) const {
    double d = n.bustHit;
    const double inv = 1.0 / n.left;
    for (int c = 0; c < 10; ++c)
      if (n.child[c] >= 0) d += n.avail[c] * inv * nodes_[static_cast<size_t>(n.child[c])].stand;
    return 2 * d;
  }
  double SurrenderValue(const Node& n, const Payouts& pay) const {
    if (!peek_) return pay.surrender;
    int left[10];
    for (int c = 0; c < 10; ++c) left[c] = n.avail[c];
    return pay.surrender * (1 - HoleBlackjack(left, n.left));
  }

 private:
  int NodeOf(Key k) {
    const int found = index_.Find(k);
    if (found >= 0) return found;
    Node n{};
    n.key = k;
    const int extra = static_cast<int>((k >> kExtraShift) & 15) - 1;
    const bool split = (k >> kSplitShift) & 1;
    int sum = 0, cards = 0;
    HandState h;
    for (int c = 0; c < 10; ++c) {
      const int m = CountIn(k, c);
      cards += m;
      sum += m * (c + 1);
      for (int j = 0; j < m; ++j) {
        h.cards += 1;
        AddCardToHand(h, RankOfIndex(c));
      }
      n.avail[c] = static_cast<uint8_t>(upLeft_[c] - m - (c == extra ? 1 : 0));
      n.left = static_cast<int16_t>(n.left + n.avail[c]);
    }
    (void)sum;
    n.total = static_cast<int8_t>(h.total);
    n.soft = h.softAces > 0;
    n.cards = static_cast<int8_t>(cards);
    n.kind = cards >= 3 ? kMore : cards == 1 ? kSplitStart : split ? kSplitTwo : kFirst;
    n.forcedStand = h.total == 21 || (n.kind == kSplitTwo && extra == kAce);
    n.pair = n.kind == kFirst && h.pair;
    n.pairValue = -1;
    if (n.pair)
      for (int c = 0; c < 10; ++c)
        if (CountIn(k, c) == 2) n.pairValue = static_cast<int8_t>(c);
    const int id = static_cast<int>(nodes_.size());
    nodes_.push_back(n);
    index_.Insert(k, id);
    return id;
  }

  // Stand value, the busts of a hit and the children of node i.
  void Expand(int i) {
    Node n = nodes_[static_cast<size_t>(i)];
    int left[10];
    for (int c = 0; c < 10; ++c) left[c] = n.avail[c];
    n.finals = n.kind != kSplitStart ? FinalsOf(CardsOf(n.key) + ExtraUnit(n.key), left) : -1;
    n.bustHit = 0;
    for (int c = 0; c < 10; ++c) n.child[c] = -2;
    if (!n.forcedStand && n.left > 0) {
      for (int c = 0; c < 10; ++c) {
        if (n.avail[c] == 0) continue;
        HandState h;
        h.cards = 3;
        h.total = n.total;
        h.softAces = n.soft;
        AddCardToHand(h, RankOfIndex(c));
        if (h.total > 21) {
          n.child[c] = -1;
          left[c] -= 1;
          const double bust = peek_ ? -(1 - HoleBlackjack(left, n.left - 1)) : -1;
          left[c] += 1;
          n.bustHit += static_cast<double>(n.avail[c]) / n.left * bust;
        } else {
          n.child[c] = -3;  // filled below: NodeOf may move the vector
        }
      }
      for (int c = 0; c < 10; ++c)
        if (n.child[c] == -3) n.child[c] = NodeOf(n.key + Unit(c));
    }
    nodes_[static_cast<size_t>(i)] = n;
  }

  static Key ExtraUnit(Key k) {
    const int extra = static_cast<int>((k >> kExtraShift) & 15) - 1;
    return extra >= 0 ? Unit(extra) : 0;
  }

  // Standing on `total` against the dealer drawing from `left`, per unit:
  // with the dealer's look, a blackjack counts nothing (the values are the
  // expectation times the chance of no dealer blackjack); without it, a
  // blackjack takes the stake.
  double StandValue(int total, const double* d) const {
    double ev = d[kDealerBust];
    for (int t = 17; t <= 21; ++t) {
      const Result r = Compare(total, t);
      ev += d[t - 17] * (r == Result::kWin ? 1 : r == Result::kLoss ? -1 : 0);
    }
    if (!peek_) ev -= d[kDealerBlackjack];
    return ev;
  }

  // The dealer's finals for the cards out (counted once for every hand of
  // those cards, whatever its split).
  int FinalsOf(Key out, const int left[10]) {
    int f = dealerIndex_.Find(out);
    if (f < 0) {
      f = FinalsCount();
      finalsLeft_.insert(finalsLeft_.end(), left, left + 10);
      finals_.resize(finals_.size() + kFinals);
      dealerIndex_.Insert(out, f);
    }
    return f;
  }

  int up_;
  const DealerGraph& graph_;
  int upLeft_[10];
  bool blackjackPossible_ = false, peek_ = false;
  std::vector<Node> nodes_;
  size_t built_ = 0;
  KeyIndex index_{4096};
  KeyIndex dealerIndex_{4096};
  std::vector<int> finalsLeft_;  // 10 a composition
  std::vector<double> finals_;
  std::vector<double> reach_;
};

// Every hand's value under composition-dependent play (the first hands'
// value without the surrender, which the coin count decides).
std::vector<double> BestValues(UpSolver& s) {
  std::vector<Node>& nodes = s.Nodes();
  std::vector<double> v(nodes.size(), 0.0);
  for (size_t i = nodes.size(); i-- > 0;) {
    const Node& n = nodes[i];
    if (n.kind == kSplitStart) {
      v[i] = s.HitValue(n, v);
      continue;
    }
    double best = n.stand;
    if (!n.forcedStand) {
      const double hit = s.HitValue(n, v);
      if (hit > best) best = hit;
      if (n.kind != kMore) {
        const double d = s.DoubleValue(n);
        if (d > best) best = d;
      }
    }
    v[i] = best;
  }
  return v;
}

// --- the best total-dependent strategy ------------------------------------------------------------

// One up card's strategy: one action per kind of hand, total and softness
// (and whether to split each pair), improved one decision at a time, each
// weighed by how often play reaches its hands, until no single change gains.
struct UpStrategy {
  bool moreHit[22][2] = {};
  Action splitTwo[22][2] = {};
  Action first[22][2] = {};
  bool split[10] = {};
};

struct Deal {
  int node;        // the first hand's node (-1 for a blackjack)
  int splitStart;  // its split hand's node, -1 if no pair
  double p;        // the chance of the deal with this up card
  double q;        // the chance of a dealer blackjack beneath, given the deal
};

class TotalDependent {
 public:
  TotalDependent(UpSolver& s, const std::vector<Deal>& deals, const Payouts& pay)
      : s_(s), nodes_(s.Nodes()), deals_(deals), pay_(pay), v_(nodes_.size(), 0.0), w_(nodes_.size(), 0.0) {}

  void Start(const Strategy& st, int up) {
    const int u = ChartValue(up);
    for (int t = 0; t < 22; ++t)
      for (int soft = 0; soft < 2; ++soft) {
        st_.moreHit[t][soft] = st.more[t][soft][u] == kHit;
        st_.splitTwo[t][soft] = st.afterSplit[t][soft][u];
        st_.first[t][soft] = st.first[t][soft][u];
      }
    for (int c = 0; c < 10; ++c) st_.split[c] = st.split[ChartValue(c)][u];
  }

  void Solve() {
    // Each sweep leaves the values in step with the decisions it took.
    for (int sweep = 0; sweep < 50; ++sweep) {
      Weigh();
      if (!Sweep()) break;
    }
  }

  const UpStrategy& Result() const { return st_; }

  // The round's value with this up card, summed over the deals (each times
  // its chance).
  double Value() const {
    double ev = 0;
    for (const Deal& d : deals_) {
      if (d.node < 0) {
        ev += d.p * (1 - d.q) * pay_.blackjack;
        continue;
      }
      const Node& n = nodes_[static_cast<size_t>(d.node)];
      double x = FirstValue(d.node, st_.first[n.total][n.soft]);
      if (n.pair && st_.split[n.pairValue]) x = 2 * v_[static_cast<size_t>(d.splitStart)];
      ev += d.p * ((s_.Peek() ? -d.q : 0) + x);
    }
    return ev;
  }

 private:
  double FirstValue(int i, Action a) const {
    const Node& n = nodes_[static_cast<size_t>(i)];
    switch (a) {
      case kHit: return n.forcedStand ? n.stand : s_.HitValue(n, v_);
      case kDouble: return n.forcedStand ? n.stand : s_.DoubleValue(n);
      case kSurrender: return s_.SurrenderValue(n, pay_);
      default: return n.stand;
    }
  }

  Action Chosen(const Node& n) const {
    switch (n.kind) {
      case kMore: return st_.moreHit[n.total][n.soft] && !n.forcedStand ? kHit : kStand;
      case kSplitTwo: return n.forcedStand ? kStand : st_.splitTwo[n.total][n.soft];
      case kSplitStart: return kHit;
      default: return st_.first[n.total][n.soft];
    }
  }

  // How often play reaches each hand under the strategy.
  void Weigh() {
    std::fill(w_.begin(), w_.end(), 0.0);
    for (const Deal& d : deals_) {
      if (d.node < 0) continue;
      const Node& n = nodes_[static_cast<size_t>(d.node)];
      if (n.pair && st_.split[n.pairValue])
        w_[static_cast<size_t>(d.splitStart)] += 2 * d.p;
      else
        w_[static_cast<size_t>(d.node)] += d.p;
    }
    for (size_t i = 0; i < nodes_.size(); ++i) {
      const double w = w_[i];
      if (w == 0) continue;
      const Node& n = nodes_[i];
      if (n.forcedStand || Chosen(n) != kHit) continue;
      const double inv = 1.0 / n.left;
      for (int c = 0; c < 10; ++c)
        if (n.child[c] >= 0) w_[static_cast<size_t>(n.child[c])] += w * n.avail[c] * inv;
    }
  }

  // One pass over every decision, the later hands first. Returns whether a
  // decision changed.
  bool Sweep() {
    bool changed = false;
    // Three or more cards: hard 21..11, soft 21..12, hard 10..4 (each draw
    // leads to a decision already taken).
    std::vector<std::pair<int, int>> order;
    for (int t = 21; t >= 11; --t) order.push_back({t, 0});
    for (int t = 21; t >= 12; --t) order.push_back({t, 1});
    for (int t = 10; t >= 4; --t) order.push_back({t, 0});
    for (const auto& [t, soft] : order) {
      double gain = 0, plain = 0;
      bool any = false;
      for (int i : Group(kMore, t, soft)) {
        const Node& n = nodes_[static_cast<size_t>(i)];
        if (n.forcedStand) continue;
        const double hit = s_.HitValue(n, v_);
        gain += w_[static_cast<size_t>(i)] * (hit - n.stand);
        plain += hit - n.stand;
        any = true;
      }
      if (any) {
        const bool hit = Prefer(gain, plain, st_.moreHit[t][soft]);
        changed |= hit != st_.moreHit[t][soft];
        st_.moreHit[t][soft] = hit;
      }
      for (int i : Group(kMore, t, soft)) {
        const Node& n = nodes_[static_cast<size_t>(i)];
        v_[static_cast<size_t>(i)] = !n.forcedStand && st_.moreHit[t][soft] ? s_.HitValue(n, v_) : n.stand;
      }
    }
    // A split hand's two cards, then its start.
    for (int t = 21; t >= 4; --t)
      for (int soft = 0; soft < 2; ++soft) {
        changed |= Choose(kSplitTwo, t, soft, &st_.splitTwo[t][soft], false);
        for (int i : Group(kSplitTwo, t, soft)) {
          const Node& n = nodes_[static_cast<size_t>(i)];
          v_[static_cast<size_t>(i)] = n.forcedStand ? n.stand : Option(i, st_.splitTwo[t][soft]);
        }
      }
    for (size_t i = 0; i < nodes_.size(); ++i)
      if (nodes_[i].kind == kSplitStart) v_[i] = s_.HitValue(nodes_[i], v_);
    // The first two cards, then the pairs.
    for (int t = 4; t <= 21; ++t)
      for (int soft = 0; soft < 2; ++soft) changed |= Choose(kFirst, t, soft, &st_.first[t][soft], true);
    for (const Deal& d : deals_) {
      if (d.node < 0 || d.splitStart < 0) continue;
      const Node& n = nodes_[static_cast<size_t>(d.node)];
      if (!n.pair) continue;
      const double whole = FirstValue(d.node, st_.first[n.total][n.soft]);
      const double split = 2 * v_[static_cast<size_t>(d.splitStart)];
      const bool choose = Prefer(split - whole, split - whole, st_.split[n.pairValue]);
      changed |= choose != st_.split[n.pairValue];
      st_.split[n.pairValue] = choose;
    }
    return changed;
  }

  // A change is taken only for a gain beyond rounding; a decision no play
  // reaches is taken by the plain sum over its hands.
  static bool Prefer(double gain, double plain, bool now) {
    constexpr double kTiny = 1e-15;
    if (gain > kTiny) return true;
    if (gain < -kTiny) return false;
    if (gain == 0 && plain != 0) return plain > 0;
    return now;
  }

  double Option(int i, Action a) const {
    const Node& n = nodes_[static_cast<size_t>(i)];
    switch (a) {
      case kHit: return s_.HitValue(n, v_);
      case kDouble: return s_.DoubleValue(n);
      case kSurrender: return s_.SurrenderValue(n, pay_);
      default: return n.stand;
    }
  }

  bool Choose(Kind kind, int t, int soft, Action* now, bool mayGiveUp) {
    const std::vector<int>& group = Group(kind, t, soft);
    double sum[5] = {}, plain[5] = {};
    bool any = false;
    for (int i : group) {
      const Node& n = nodes_[static_cast<size_t>(i)];
      if (n.forcedStand) continue;
      any = true;
      double w = w_[static_cast<size_t>(i)];
      if (kind == kFirst) {
        // A pair that is split is not played as a first hand.
        w = 0;
        for (const Deal& d : deals_)
          if (d.node == i && !(n.pair && st_.split[n.pairValue])) w += d.p;
      }
      for (int a : {kStand, kHit, kDouble, kSurrender}) {
        if (a == kSurrender && !mayGiveUp) continue;
        const double x = Option(i, static_cast<Action>(a));
        sum[a] += w * x;
        plain[a] += x;
      }
    }
    if (!any) return false;
    Action best = *now;
    for (int a : {kStand, kHit, kDouble, kSurrender}) {
      if (a == kSurrender && !mayGiveUp) continue;
      if (a == best) continue;
      if (Prefer(sum[a] - sum[best], plain[a] - plain[best], false)) best = static_cast<Action>(a);
    }
    const bool changed = best != *now;
    *now = best;
    return changed;
  }

  const std::vector<int>& Group(Kind kind, int t, int soft) {
    if (groups_.empty()) {
      groups_.resize(4 * 22 * 2);
      for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        if (n.kind == kSplitStart) continue;
        groups_[static_cast<size_t>((n.kind * 22 + n.total) * 2 + n.soft)].push_back(static_cast<int>(i));
      }
    }
    return groups_[static_cast<size_t>((kind * 22 + t) * 2 + soft)];
  }

  UpSolver& s_;
  std::vector<Node>& nodes_;
  const std::vector<Deal>& deals_;
  Payouts pay_;
  UpStrategy st_;
  std::vector<double> v_, w_;
  std::vector<std::vector<int>> groups_;
};

}  // namespace

CardCounts FullShoe(int decks) {
  CardCounts c;
  for (int i = 0; i < 10; ++i) c.n[i] = 4 * decks;
  c.n[kTen] = 16 * decks;
  return c;
}

const char* HintOptionName(int option) {
  static const char* const kNames[kHintOptions] = {"hit",       "stand",     "double",      "split",
                                                   "surrender", "insurance", "no insurance"};
  return option >= 0 && option < kHintOptions ? kNames[option] : "";
}

void DealerFinals(int upRank, const CardCounts& left, double out[7]) {
  std::vector<double> reach;
  Finals(GraphOf(CardCounts::ValueIndex(upRank)), left.n, out, reach);
}

namespace {

// One up card's share of the book: its deals played every way, for every
// coin count. Each up card has its own column of the strategies, so up
// cards can be solved side by side.
// Runs f(i, scratch) for every i below count on up to `threads` threads
// (this one among them), each with its own scratch vector; the lower i start
// first.
template <typename F>
void ForEach(int count, int threads, F f) {
  std::atomic<int> next{0};
  auto work = [&] {
    std::vector<double> scratch;
    for (int i; (i = next.fetch_add(1)) < count;) f(i, scratch);
  };
  if (threads > count) threads = count;
  std::vector<std::thread> workers;
  for (int t = 1; t < threads; ++t) workers.emplace_back(work);
  work();
  for (std::thread& w : workers) w.join();
}

struct UpCard {
  UpCard(const GameRules& rules, const CardCounts& base, int up) : s(rules, base, up) {}
  UpSolver s;
  std::vector<Deal> deals;
};

// The deals with this up card and the hands they reach (the stand values
// not yet counted).
void DealUpCard(const CardCounts& base, int up, UpCard& card) {
  const int total = base.Total();
  UpSolver& s = card.s;
  std::vector<Deal>& deals = card.deals;
  for (int a = 0; a < 10; ++a)
    for (int b = a; b < 10; ++b) {
      int left[10];
      for (int c = 0; c < 10; ++c) left[c] = base.n[c];
      const double pa = static_cast<double>(left[a]) / total;
      left[a] -= 1;
      const double pb = static_cast<double>(left[b]) / (total - 1);
      left[b] -= 1;
      const double pu = static_cast<double>(left[up]) / (total - 2);
      left[up] -= 1;
      if (pa <= 0 || pb <= 0 || pu <= 0) continue;
      Deal d{};
      d.p = pa * pb * pu * (a == b ? 1 : 2);
      d.q = s.HoleBlackjack(left, total - 3);
      if (a == kAce && b == kTen) {
        d.node = d.splitStart = -1;
      } else {
        int hand[10] = {};
        hand[a] += 1;
        hand[b] += 1;
        d.node = s.Root(hand, -1, false);
        d.splitStart = -1;
        if (a == b) {
          int one[10] = {};
          one[a] = 1;
          if (left[a] + 1 >= 1) d.splitStart = s.Root(one, a, true);
        }
      }
      deals.push_back(d);
    }
  s.GrowNodes();
}

// Every way of play with this up card, for every coin count, once the stand
// values are in.
void SolveUpCard(int up, UpCard& card, const std::vector<Payouts>& pays, ExactReturn* out, double* td, double* cd) {
  const int count = static_cast<int>(pays.size());
  UpSolver& s = card.s;
  const std::vector<Deal>& deals = card.deals;
  // Composition-dependent play.
  const std::vector<double> v = BestValues(s);
  for (int k = 0; k < count; ++k) {
    double ev = 0;
    for (const Deal& d : deals) {
      if (d.node < 0) {
        ev += d.p * (1 - d.q) * pays[static_cast<size_t>(k)].blackjack;
        continue;
      }
      const Node& n = s.Nodes()[static_cast<size_t>(d.node)];
      double best = v[static_cast<size_t>(d.node)];
      const double give = s.SurrenderValue(n, pays[static_cast<size_t>(k)]);
      if (give > best) best = give;
      if (n.pair && d.splitStart >= 0) {
        const double split = 2 * v[static_cast<size_t>(d.splitStart)];
        if (split > best) best = split;
      }
      ev += d.p * ((s.Peek() ? -d.q : 0) + best);
    }
    cd[k] = ev;
    // The best total-dependent strategy, from the fixed strategy's start.
    TotalDependent t(s, deals, pays[static_cast<size_t>(k)]);
    t.Start(out[k].strategy, up);
    t.Solve();
    td[k] = t.Value();
    const UpStrategy& r = t.Result();
    Strategy& st = out[k].strategy;
    const int u = ChartValue(up);
    for (int tt = 0; tt < 22; ++tt)
      for (int soft = 0; soft < 2; ++soft) {
        st.more[tt][soft][u] = r.moreHit[tt][soft] ? kHit : kStand;
        st.afterSplit[tt][soft][u] = r.splitTwo[tt][soft];
        st.first[tt][soft][u] = r.first[tt][soft];
      }
    for (int c = 0; c < 10; ++c) st.split[ChartValue(c)][u] = r.split[c];
  }
}

}  // namespace

void ExactReturns(const GameRules& rules, const int* coins, int count, ExactReturn* out, int threads) {
  const CardCounts base = FullShoe(rules.decks);
  std::vector<Payouts> pays;
  for (int k = 0; k < count; ++k) {
    pays.push_back(PayoutsOf(rules, coins[k]));
    out[k] = ExactReturn{};
    GameRules r = rules;
    r.coins = coins[k];
    ComputeStrategy(r, out[k].strategy);
  }
  // Each up card's figures are kept apart and added in the order of the up
  // cards, so the sums are the same however many threads share the work.
  const size_t n = static_cast<size_t>(count);
  std::vector<double> tdUp(10 * n, 0.0), cdUp(10 * n, 0.0);
  std::vector<std::unique_ptr<UpCard>> cards(10);
  for (int up = 0; up < 10; ++up) cards[static_cast<size_t>(up)] = std::make_unique<UpCard>(rules, base, up);
  // The hands of every up card; then the dealer's finals for the hands'
  // compositions, in slices (the small up cards have the most and the
  // longest draws, and would hold up the rest); then each up card's play.
  ForEach(10, threads, [&](int up, std::vector<double>&) { DealUpCard(base, up, *cards[static_cast<size_t>(up)]); });
  constexpr int kSlice = 256;
  std::vector<std::pair<int, int>> slices;  // up card, first composition
  for (int up = 0; up < 10; ++up)
    for (int f = 0; f < cards[static_cast<size_t>(up)]->s.FinalsCount(); f += kSlice) slices.push_back({up, f});
  ForEach(static_cast<int>(slices.size()), threads, [&](int i, std::vector<double>& reach) {
    const auto [up, f] = slices[static_cast<size_t>(i)];
    UpSolver& s = cards[static_cast<size_t>(up)]->s;
    s.ComputeFinals(f, std::min(f + kSlice, s.FinalsCount()), reach);
  });
  ForEach(10, threads, [&](int up, std::vector<double>&) {
    UpCard& card = *cards[static_cast<size_t>(up)];
    card.s.FillStands();
    SolveUpCard(up, card, pays, out, &tdUp[static_cast<size_t>(up) * n], &cdUp[static_cast<size_t>(up) * n]);
  });
  std::vector<double> td(n, 0.0), cd(n, 0.0);
  for (int up = 0; up < 10; ++up)
    for (size_t k = 0; k < n; ++k) {
      td[k] += tdUp[static_cast<size_t>(up) * n + k];
      cd[k] += cdUp[static_cast<size_t>(up) * n + k];
    }
  for (int k = 0; k < count; ++k) {
    out[k].totalDependent = 100 * (1 + td[static_cast<size_t>(k)]);
    out[k].compositionDependent = 100 * (1 + cd[static_cast<size_t>(k)]);
  }
}

ExactReturn ExactReturnOf(const GameRules& rules, int threads) {
  const int coins = rules.coins;
  ExactReturn r;
  ExactReturns(rules, &coins, 1, &r, threads);
  return r;
}

OptionValues BestOptions(const GameRules& rules, const CardCounts& seen, const HandView& hand) {
  OptionValues out;
  if (hand.cards < 1 || hand.cards > 15) return out;
  const CardCounts full = FullShoe(rules.decks);
  CardCounts base;  // the shoe as it was before this hand and the up card came
  int mine[10] = {};
  for (int i = 0; i < hand.cards; ++i) mine[CardCounts::ValueIndex(hand.rank[i])] += 1;
  const int up = CardCounts::ValueIndex(hand.upRank);
  for (int c = 0; c < 10; ++c) {
    const int unseen = full.n[c] - seen.n[c];
    if (unseen < 0 || seen.n[c] < mine[c] + (c == up ? 1 : 0)) return out;
    base.n[c] = unseen + mine[c] + (c == up ? 1 : 0);
  }
  if (full.Total() - seen.Total() < 1) return out;
  out.valid = true;

  UpSolver s(rules, base, up);
  const int root = s.Root(mine, -1, hand.afterSplit);
  int splitStart = -1;
  const Node& r0 = s.Nodes()[static_cast<size_t>(root)];
  const bool first = r0.kind == kFirst;
  const bool blackjack = first && r0.total == 21;
  if (first && r0.pair) {
    int one[10] = {};
    one[r0.pairValue] = 1;
    splitStart = s.Root(one, r0.pairValue, true);
  }
  s.Grow();
  const std::vector<double> v = BestValues(s);
  const Node& n = s.Nodes()[static_cast<size_t>(root)];
  const Payouts pay = PayoutsOf(rules, rules.coins);
  int left[10];
  for (int c = 0; c < 10; ++c) left[c] = n.avail[c];
  const double q = s.HoleBlackjack(left, n.left);

  double value[kHintOptions] = {};
  bool offered[kHintOptions] = {};
  if (!blackjack && n.total < 21 && n.cards >= 2) {
    offered[kStandOption] = offered[kHitOption] = true;
    value[kStandOption] = n.stand;
    value[kHitOption] = s.HitValue(n, v);
    if (n.cards == 2) {
      offered[kDoubleOption] = true;
      value[kDoubleOption] = s.DoubleValue(n);
    }
    if (first) {
      offered[kSurrenderOption] = true;
      value[kSurrenderOption] = s.SurrenderValue(n, pay);
    }
    if (splitStart >= 0) {
      offered[kSplitOption] = true;
      value[kSplitOption] = 2 * v[static_cast<size_t>(splitStart)];
    }
  }
  double bestPlay = -1e9;
  for (int o = 0; o < kHintOptions; ++o)
    if (offered[o] && value[o] > bestPlay) bestPlay = value[o];
  const bool video = rules.coins > 0;
  if (hand.beforeCheck && !video && up == kAce && first) {
    // The insurance question: the whole hand with and without it.
    const double handOnly = blackjack ? (1 - q) * pay.blackjack : -q + bestPlay;
    for (int o = 0; o < kHintOptions; ++o) out.offered[o] = false;
    out.offered[kInsuranceOption] = out.offered[kNoInsuranceOption] = true;
    out.ev[kNoInsuranceOption] = handOnly;
    out.ev[kInsuranceOption] = handOnly + 0.5 * (3 * q - 1);
    out.best = out.ev[kInsuranceOption] > out.ev[kNoInsuranceOption] ? kInsuranceOption : kNoInsuranceOption;
    return out;
  }
  // Given the dealer's look: the values were times the chance of no blackjack.
  const double scale = s.Peek() && q < 1 ? 1 / (1 - q) : 1;
  for (int o = 0; o < kHintOptions; ++o) {
    out.offered[o] = offered[o];
    out.ev[o] = offered[o] ? value[o] * scale : 0;
  }
  if (video && up == kAce && hand.cards == 2 && !hand.insuranceTaken && !blackjack && n.total < 21) {
    int coins = VideoCoins(rules.coins, 0.5);
    if (coins < 1) coins = 1;
    out.offered[kInsuranceOption] = true;
    out.ev[kInsuranceOption] = bestPlay * scale - static_cast<double>(coins) / rules.coins;
  }
  double best = -1e9;
  for (int o = 0; o < kHintOptions; ++o)
    if (out.offered[o] && out.ev[o] > best) {
      best = out.ev[o];
      out.best = o;
    }
  return out;
}

}  // namespace blackjack

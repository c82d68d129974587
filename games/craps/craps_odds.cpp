#include "games/craps/craps_odds.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace craps {

namespace {

bool SameStakes(const CrapsSeat& a, const CrapsSeat& b) {
  return std::memcmp(&a.grid, &b.grid, sizeof a.grid) == 0 &&
         std::memcmp(&a.TakeOdds, &b.TakeOdds, sizeof a.TakeOdds) == 0 &&
         std::memcmp(&a.LayOdds, &b.LayOdds, sizeof a.LayOdds) == 0;
}

// One roll of the seat's stakes: what came back to the bank or off the
// layout, and what is left on a number.
struct Step {
  bool noAction;   // the roll left the bet as it was
  double back;     // money paid, plus every stake that may come down
  CrapsSeat left;  // the bets on a number still to be decided
  int point;
};

Step RollOnce(const CrapsSeat& s, int point, bool holdPoint, int d1, int d2) {
  Step st;
  st.left = s;
  double bank = 0;
  FixedOdds none(0);
  const SettleResult r = SettleSeat(1, st.left, bank, point, d1, d2, none);
  ChargeStandingBets(st.left, bank);
  st.point = holdPoint ? point : r.point;
  st.noAction = bank == 0 && SameStakes(st.left, s) && st.point == point;
  st.back = bank + TakeDownRemovable(st.left);
  return st;
}

struct Edge {
  double p;
  double reward;
  int next;  // -1: decided
};

struct Chain {
  std::vector<CrapsSeat> seats;
  std::vector<int> points;
  std::vector<std::vector<Edge>> edges;

  int Find(const CrapsSeat& s, int point) const {
    for (size_t i = 0; i < seats.size(); ++i)
      if (points[i] == point && SameStakes(seats[i], s)) return static_cast<int>(i);
    return -1;
  }
  int Add(const CrapsSeat& s, int point) {
    seats.push_back(s);
    points.push_back(point);
    edges.emplace_back();
    return static_cast<int>(seats.size()) - 1;
  }
};

}  // namespace

CrapsSeat OneBet(int row, int col, int32_t stake, int32_t takeOdds, int32_t layOdds) {
  CrapsSeat s;
  std::memset(&s, 0, sizeof s);
  s.OddsMultiple = 0;
  s.grid.stake[row][col] = stake;
  if (row <= kOddsRows) {
    s.TakeOdds.stake[row][col] = takeOdds;
    s.LayOdds.stake[row][col] = layOdds;
  }
  return s;
}

double ExpectedBack(const CrapsSeat& start, int point, bool holdPoint, bool pushIsBet) {
  Chain c;
  CrapsSeat first = start;
  first.OddsMultiple = 0;  // a move asks, and the answer is no odds
  c.Add(first, point);
  for (size_t i = 0; i < c.seats.size(); ++i) {
    double live = 0;
    std::vector<Edge> edges;
    for (int d1 = 1; d1 <= 6; ++d1)
      for (int d2 = 1; d2 <= 6; ++d2) {
        const Step st = RollOnce(c.seats[i], c.points[i], holdPoint, d1, d2);
        if (st.noAction && pushIsBet && i == 0) {
          edges.push_back({1.0 / 36, static_cast<double>(SeatTotal(first)), -1});
          live += 1.0 / 36;
          continue;
        }
        if (st.noAction) continue;
        int next = -1;
        if (CommittedTotal(st.left) != 0) {
          next = c.Find(st.left, st.point);
          if (next < 0) next = c.Add(st.left, st.point);
        }
        edges.push_back({1.0 / 36, st.back, next});
        live += 1.0 / 36;
      }
    for (Edge& e : edges) e.p /= live;
    c.edges[i] = edges;
  }
  // The few states of a bet on a number (its point wherever the dice take
  // it) lead round to each other: iterate to the fixed point.
  std::vector<double> v(c.seats.size(), 0.0);
  for (int iter = 0; iter < 100000; ++iter) {
    double change = 0;
    for (size_t i = c.seats.size(); i-- > 0;) {
      double x = 0;
      for (const Edge& e : c.edges[i]) x += e.p * (e.reward + (e.next >= 0 ? v[e.next] : 0));
      change = std::fmax(change, std::fabs(x - v[i]));
      v[i] = x;
    }
    if (change < 1e-13) break;
  }
  return v[0];
}

double PlayDecision(const CrapsSeat& seat, int point, bool holdPoint, int (*die)(void*), void* rng) {
  CrapsSeat s = seat;
  s.OddsMultiple = 0;
  double back = 0;
  for (;;) {
    const int d1 = die(rng), d2 = die(rng);
    Step st = RollOnce(s, point, holdPoint, d1, d2);
    if (st.noAction) continue;
    back += st.back;
    if (CommittedTotal(st.left) == 0) return back;
    s = st.left;
    point = st.point;
  }
}

namespace {

void Add(std::vector<CrapsOddsRow>& rows, const std::string& bet, double stake, double back) {
  CrapsOddsRow r;
  r.bet = bet;
  r.stake = stake;
  r.returnPercent = 100.0 * back / stake;
  rows.push_back(r);
}

const int kPointNumbers[6] = {4, 5, 6, 8, 9, 10};

}  // namespace

std::vector<CrapsOddsRow> CrapsOddsTable(const std::vector<int>& stakes) {
  std::vector<CrapsOddsRow> rows;
  for (int b : stakes) {
    Add(rows, "pass line", b, ExpectedBack(OneBet(kPass, kFlat, b), 0, false));
    Add(rows, "don't pass", b, ExpectedBack(OneBet(kDontPass, kFlat, b), 0, false, true));
    Add(rows, "don't pass, per decision", b, ExpectedBack(OneBet(kDontPass, kFlat, b), 0, false));
    // A come bet with the point on 6 (any point gives the same figure).
    Add(rows, "come", b, ExpectedBack(OneBet(kCome, kFlat, b), 6, false));
    Add(rows, "don't come", b, ExpectedBack(OneBet(kDontCome, kFlat, b), 6, false, true));
    Add(rows, "don't come, per decision", b, ExpectedBack(OneBet(kDontCome, kFlat, b), 6, false));
    // The odds behind a line bet on the point, at each multiple: what the
    // bet with odds brings beyond the bet alone, per dollar of odds.
    for (int n : kPointNumbers)
      for (int m = 1; m <= kMostOddsMultiple; ++m) {
        const int32_t take = TakeOddsAmount(b, m, n);
        const double flat = ExpectedBack(OneBet(kPass, n, b), n, false);
        const double both = ExpectedBack(OneBet(kPass, n, b, take), n, false);
        char name[64];
        std::snprintf(name, sizeof name, "take %dx on %d ($%d)", m, n, b);
        Add(rows, name, take, both - flat);
      }
    for (int n : kPointNumbers)
      for (int m = 1; m <= kMostOddsMultiple; ++m) {
        const int32_t lay = LayOddsAmount(b, m, n);
        const double flat = ExpectedBack(OneBet(kDontPass, n, b), n, false);
        const double both = ExpectedBack(OneBet(kDontPass, n, b, 0, lay), n, false);
        char name[64];
        std::snprintf(name, sizeof name, "lay %dx on %d ($%d)", m, n, b);
        Add(rows, name, lay, both - flat);
      }
    Add(rows, "field", b, ExpectedBack(OneBet(kField, kFlat, b), 4, true));
    for (int n : kPointNumbers) {
      // Place bets work while a point is on; which point does not matter.
      const int point = n == 4 ? 5 : 4;
      Add(rows, "place " + std::to_string(n), b, ExpectedBack(OneBet(kPlace, n, b), point, true));
      // 6 and 8 pay 7 to 6 on whole sixes of dollars: the stake a player
      // would put there beside the table's.
      if ((n == 6 || n == 8) && b % 6 != 0) {
        const int sixes = (b + 5) / 6 * 6;
        Add(rows, "place " + std::to_string(n) + " ($" + std::to_string(sixes) + ")", sixes,
            ExpectedBack(OneBet(kPlace, n, sixes), point, true));
      }
    }
    Add(rows, "big 6", b, ExpectedBack(OneBet(kBig, 6, b), 0, true));
    Add(rows, "big 8", b, ExpectedBack(OneBet(kBig, 8, b), 0, true));
    for (int n : {4, 6, 8, 10})
      Add(rows, "hard " + std::to_string(n), b, ExpectedBack(OneBet(kHard, n, b), 0, true));
    for (int t : {2, 3, 11, 12})
      Add(rows, "one roll " + std::to_string(t), b, ExpectedBack(OneBet(kOneRoll, t, b), 0, true));
    Add(rows, "any seven", b, ExpectedBack(OneBet(kOneRoll, kAnySeven, b), 0, true));
    Add(rows, "any craps", b, ExpectedBack(OneBet(kOneRoll, kAnyCraps, b), 0, true));
    Add(rows, "horn", b, ExpectedBack(OneBet(kOneRoll, kHorn, b), 0, true));
  }
  return rows;
}

bool CrapsOddsRows(const char*, casino::OddsBook& book) {
  for (const CrapsOddsRow& r : CrapsOddsTable()) casino::AddExactRow(book, "craps", r.bet, r.stake, r.returnPercent);
  return true;
}

}  // namespace craps

#include "games/craps/craps_rules.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace craps {

namespace {

// Whole dollars of a payout computed in real arithmetic.
int32_t Trunc(double v) { return static_cast<int32_t>(std::trunc(v)); }

}  // namespace

bool IsPointNumber(int t) { return t == 4 || t == 5 || t == 6 || t == 8 || t == 9 || t == 10; }

double FieldPays(int t) {
  switch (t) {
    case 2: return 3.00001;
    case 12: return 4.00001;
    case 3: case 4: case 9: case 10: case 11: return 2;
    default: return 0;
  }
}

double PlacePays(int n) {
  switch (n) {
    case 4: case 10: return 1.80000001;
    case 5: case 9: return 1.40000001;
    case 6: case 8: return 1.16666667;
    default: return 0;
  }
}

double HardwayPays(int n) {
  switch (n) {
    case 4: case 10: return 8.000001;
    case 6: case 8: return 10.000001;
    default: return 0;
  }
}

double OneRollPays(int t) {
  switch (t) {
    case 2: case 12: return 30.000001;
    case 3: case 11: return 15.000001;
    case 7: return 5.000001;
    default: return 0;
  }
}

double TrueOdds(int n) {
  switch (n) {
    case 4: case 10: return 2.0000001;
    case 5: case 9: return 1.5000001;
    case 6: case 8: return 1.2000001;
    default: return 0;
  }
}

double LayPays(int n) {
  switch (n) {
    case 4: case 10: return 0.5000001;
    case 5: case 9: return 0.666667;
    case 6: case 8: return 0.833334;
    default: return 0;
  }
}

int32_t TakeOddsAmount(int32_t stake, int m, int n) {
  int32_t odds = stake * m;
  if ((n == 6 || n == 8) && odds % 5 != 0) odds = (odds + 5) / 5 * 5;
  if ((n == 5 || n == 9) && odds % 2 != 0) odds = odds + 1;
  return odds;
}

int32_t LayOddsAmount(int32_t stake, int m, int n) {
  const double lay = LayPays(n);
  if (lay <= 0) return 0;
  double x = static_cast<double>(stake) * m / lay;
  if (x != std::trunc(x)) {
    if (n == 6 || n == 8)
      x = std::trunc((x + 6) / 6) * 6;
    else if (n == 5 || n == 9)
      x = std::trunc((x + 3) / 3) * 3;
    else
      x = std::trunc(x + 1);
  }
  return Trunc(x);
}

namespace {

int ChosenMultiple(int seatNumber, const CrapsSeat& s, int row, int n, OddsChooser& ask) {
  if (s.OddsMultiple >= 1 && s.OddsMultiple <= kMostOddsMultiple) return s.OddsMultiple;
  int m = ask.Multiple(seatNumber, row, n);
  if (m < 0) m = 0;
  if (m > kMostOddsMultiple) m = kMostOddsMultiple;
  return m;
}

}  // namespace

int32_t TakeOddsPrompt(int seatNumber, CrapsSeat& s, double& bank, int row, int n, OddsChooser& ask) {
  const int m = ChosenMultiple(seatNumber, s, row, n, ask);
  const int32_t odds = TakeOddsAmount(s.grid.stake[row][n], m, n);
  s.TakeOdds.stake[row][n] = odds;
  bank -= odds;
  return odds;
}

int32_t LayOddsPrompt(int seatNumber, CrapsSeat& s, double& bank, int row, int n, OddsChooser& ask) {
  const int m = ChosenMultiple(seatNumber, s, row, n, ask);
  const int32_t lay = LayOddsAmount(s.grid.stake[row][n], m, n);
  s.LayOdds.stake[row][n] = lay;
  bank -= lay;
  return lay;
}

SettleResult SettleSeat(int seatNumber, CrapsSeat& s, double& bank, int P, int d1, int d2, OddsChooser& ask) {
  const int T = d1 + d2;
  int32_t (&g)[kRows + 1][kColumns + 1] = s.grid.stake;
  int32_t (&take)[kOddsRows + 1][kColumns + 1] = s.TakeOdds.stake;
  int32_t (&lay)[kOddsRows + 1][kColumns + 1] = s.LayOdds.stake;
  StakeSnapshot& snap = s.snapshot;

  // 1. What the seat had before the roll.
  std::memcpy(snap.stake, g, sizeof snap.stake);
  for (int r = 1; r <= kOddsRows; ++r)
    for (int c = 1; c <= kColumns; ++c) snap.odds[r][c] = take[r][c] + lay[r][c];
  for (int r = 1; r <= kOddsRows; ++r) snap.flat[r] = g[r][kFlat] >= 1 ? g[r][kFlat] : 0;

  // 2. A seven takes the place bets (only while they work), big 6/8 and hardways.
  if (T == 7) {
    if (P != 0)
      for (int c = 1; c <= kColumns; ++c) g[kPlace][c] = 0;
    g[kBig][6] = g[kBig][8] = 0;
    for (int c = 1; c <= kColumns; ++c) g[kHard][c] = 0;
  }
  // 3. Place bets: the multiple of 5 (6 for the 6 and 8) at the place odds,
  // the rest at even money.
  if (P != 0 && IsPointNumber(T) && g[kPlace][T] != 0) {
    const int32_t b = g[kPlace][T];
    const int32_t r = (T == 6 || T == 8) ? b % 6 : b % 5;
    g[kPlace][T] = b + r + Trunc(static_cast<double>(b - r) * PlacePays(T));
  }
  // 4. Big 6 and big 8 at even money.
  if (T == 6 || T == 8) g[kBig][T] *= 2;
  // 5. Field.
  g[kField][kFlat] = Trunc(g[kField][kFlat] * FieldPays(T));
  // 6. Hardways: paid on the hard total, lost on the easy one.
  if (T == 4 || T == 6 || T == 8 || T == 10) {
    g[kHard][T] = Trunc(g[kHard][T] * HardwayPays(T));
    if (d1 != d2) g[kHard][T] = 0;
  }
  // 7. One-roll bets.
  for (int c = 1; c <= 12; ++c) {
    if (c == T && (c == 2 || c == 3 || c == 7 || c == 11 || c == 12))
      g[kOneRoll][c] = Trunc(g[kOneRoll][c] * OneRollPays(T));
    else
      g[kOneRoll][c] = 0;
  }
  if (T == 2 || T == 12)
    g[kOneRoll][kHorn] = Trunc(g[kOneRoll][kHorn] / 4.0 * 30);
  else if (T == 3 || T == 11)
    g[kOneRoll][kHorn] = Trunc(g[kOneRoll][kHorn] / 4.0 * 15);
  else
    g[kOneRoll][kHorn] = 0;
  if (T == 2 || T == 3 || T == 12)
    g[kOneRoll][kAnyCraps] *= 8;
  else
    g[kOneRoll][kAnyCraps] = 0;

  // 8. Odds are off on the come-out: they go back to the bank.
  int32_t oddsReturned = 0;
  if (P == 0) {
    for (int r = 1; r <= kOddsRows; ++r)
      for (int c = 2; c <= kColumns; ++c)
        if (T == 7 || c == T) {
          oddsReturned += take[r][c] + lay[r][c];
          take[r][c] = lay[r][c] = 0;
        }
    bank += oddsReturned;
  }

  // 9. Line and come decisions.
  if (T == 7) {
    g[kPass][kFlat] *= 2;
    g[kCome][kFlat] *= 2;
    g[kDontPass][kFlat] = 0;
    g[kDontCome][kFlat] = 0;
    for (int c = 2; c <= kColumns; ++c) {
      g[kPass][c] = g[kCome][c] = 0;
      take[kPass][c] = take[kCome][c] = 0;
      for (int r : {kDontPass, kDontCome}) {
        g[r][c] *= 2;
        if (lay[r][c] != 0) lay[r][c] = Trunc(lay[r][c] * (1 + LayPays(c)));
        bank += g[r][c] + lay[r][c];
      }
    }
  } else if (T == 2 || T == 3 || T == 12) {
    g[kPass][kFlat] = g[kCome][kFlat] = 0;
    if (T != 12) {
      g[kDontPass][kFlat] *= 2;
      g[kDontCome][kFlat] *= 2;
    }
  } else if (T == 11) {
    g[kPass][kFlat] *= 2;
    g[kCome][kFlat] *= 2;
    g[kDontPass][kFlat] = g[kDontCome][kFlat] = 0;
  } else {  // a number
    for (int r : {kPass, kCome}) {
      g[r][T] *= 2;
      take[r][T] = Trunc(take[r][T] * TrueOdds(T) + take[r][T]);
      bank += g[r][T] + take[r][T];
    }
    for (int r : {kDontPass, kDontCome}) g[r][T] = lay[r][T] = 0;
  }

  // 10. The win: every change on the layout, plus the odds that went back to
  // the bank at step 8 (they were returned, not lost).
  double win = oddsReturned;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) win += g[r][c] - snap.stake[r][c];
  for (int r = 1; r <= kOddsRows; ++r)
    for (int c = 1; c <= kColumns; ++c) win += take[r][c] + lay[r][c] - snap.odds[r][c];

  // 11. What was decided on a number leaves the layout.
  auto clearCell = [&](int r, int c) {
    g[r][c] = snap.stake[r][c] = 0;
    snap.odds[r][c] = take[r][c] = lay[r][c] = 0;
  };
  if (T == 7)
    for (int r = 1; r <= kOddsRows; ++r)
      for (int c = 2; c <= kColumns; ++c) clearCell(r, c);
  for (int r = 1; r <= kOddsRows; ++r) clearCell(r, T);

  // 12. Moves onto the number, by the pre-roll point.
  bool moved = false;
  if (IsPointNumber(T)) {
    const int from = P != 0 ? kCome : kPass;
    const int fromDont = P != 0 ? kDontCome : kDontPass;
    auto move = [&](int r) {
      g[r][T] = g[r][kFlat];
      snap.stake[r][T] = snap.stake[r][kFlat];
      g[r][kFlat] = snap.stake[r][kFlat] = 0;
      return g[r][T] > 0;
    };
    if (move(from)) {
      moved = true;
      TakeOddsPrompt(seatNumber, s, bank, from, T, ask);
    }
    if (move(fromDont)) {
      moved = true;
      LayOddsPrompt(seatNumber, s, bank, fromDont, T, ask);
    }
  }

  // 13. The point.
  int point = P;
  if (P == T || T == 7)
    point = 0;
  else if (P == 0 && IsPointNumber(T))
    point = T;

  // 14. Which flat bets stand for the next roll.
  snap.stake[kCome][kFlat] = snap.flat[kCome];
  snap.stake[kDontCome][kFlat] = snap.flat[kDontCome];
  if (point == 0) {
    snap.stake[kPass][kFlat] = snap.flat[kPass];
    snap.stake[kDontPass][kFlat] = snap.flat[kDontPass];
  }
  if (point == 0 || (P == 0 && point == T)) snap.stake[kCome][kFlat] = snap.stake[kDontCome][kFlat] = 0;
  if (point != 0 && IsPointNumber(T)) snap.stake[kPass][kFlat] = snap.stake[kDontPass][kFlat] = 0;

  return SettleResult{win, point, moved};
}

double ChargeStandingBets(CrapsSeat& s, double& bank) {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) {
      int32_t& stake = s.grid.stake[r][c];
      const int32_t before = s.snapshot.stake[r][c];
      bank += stake - before;
      if ((r > kOddsRows || c == kFlat) && stake != before) stake = before;
    }
  return SeatTotal(s);
}

int32_t SeatTotal(const CrapsSeat& s) {
  int32_t sum = 0;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) sum += s.grid.stake[r][c];
  for (int r = 1; r <= kOddsRows; ++r)
    for (int c = 1; c <= kColumns; ++c) sum += s.TakeOdds.stake[r][c] + s.LayOdds.stake[r][c];
  return sum;
}

int32_t CommittedTotal(const CrapsSeat& s) {
  int32_t sum = 0;
  for (int r = 1; r <= kOddsRows; ++r)
    for (int c = 2; c <= kColumns; ++c)
      sum += s.grid.stake[r][c] + s.TakeOdds.stake[r][c] + s.LayOdds.stake[r][c];
  return sum;
}

bool HasLineBetOnNumber(const CrapsSeat& s) {
  for (int c = 2; c <= kColumns; ++c)
    if (s.grid.stake[kPass][c] != 0 || s.grid.stake[kDontPass][c] != 0) return true;
  return false;
}

void ClearSeat(CrapsSeat& s) {
  std::memset(&s.grid, 0, sizeof s.grid);
  std::memset(&s.TakeOdds, 0, sizeof s.TakeOdds);
  std::memset(&s.LayOdds, 0, sizeof s.LayOdds);
  std::memset(&s.snapshot, 0, sizeof s.snapshot);
}

int32_t TakeDownRemovable(CrapsSeat& s) {
  int32_t back = 0;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) {
      if (r <= kOddsRows && c != kFlat) continue;
      back += s.grid.stake[r][c];
      s.grid.stake[r][c] = 0;
    }
  return back;
}

int32_t LineTotal(const CrapsSeat& s, int row) {
  int32_t sum = 0;
  for (int c = 1; c <= kColumns; ++c) sum += s.grid.stake[row][c];
  return sum;
}

}  // namespace craps

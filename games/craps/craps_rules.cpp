#include "games/craps/craps_rules.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace craps {

namespace {

// Whole dollars of a payout computed in real arithmetic: the conversion
// truncates toward zero (and needs no call into the maths library).
int32_t Trunc(double v) { return static_cast<int32_t>(v); }
double TruncReal(double v) { return static_cast<double>(static_cast<int64_t>(v)); }

// The cells of the layout that can hold a stake; every other cell stays 0.
// The sums of a roll visit these alone, row by row, with the columns fixed
// at compile time so the loops unroll.
constexpr int kNumberColumns[6] = {4, 5, 6, 8, 9, 10};
constexpr int kBigColumns[2] = {6, 8};
constexpr int kHardColumns[4] = {4, 6, 8, 10};
constexpr int kOneRollColumns[7] = {2, 3, 7, 11, 12, 13, 14};

// Calls f(row, col, standing) for every cell that can hold a stake.
template <typename F>
inline void ForEachCell(F&& f) {
#pragma GCC unroll 8
  for (int r = 1; r <= kOddsRows; ++r) {
    f(r, kFlat, true);
#pragma GCC unroll 8
    for (int c : kNumberColumns) f(r, c, false);
  }
  f(kField, kFlat, true);
#pragma GCC unroll 8
  for (int c : kNumberColumns) f(kPlace, c, true);
#pragma GCC unroll 8
  for (int c : kBigColumns) f(kBig, c, true);
#pragma GCC unroll 8
  for (int c : kHardColumns) f(kHard, c, true);
#pragma GCC unroll 8
  for (int c : kOneRollColumns) f(kOneRoll, c, true);
}
// The cells odds can stand in: behind a bet on a number.
template <typename F>
inline void ForEachOddsCell(F&& f) {
#pragma GCC unroll 8
  for (int r = 1; r <= kOddsRows; ++r)
#pragma GCC unroll 8
    for (int c : kNumberColumns) f(r, c);
}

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
  if (x != TruncReal(x)) {
    if (n == 6 || n == 8)
      x = TruncReal((x + 6) / 6) * 6;
    else if (n == 5 || n == 9)
      x = TruncReal((x + 3) / 3) * 3;
    else
      x = TruncReal(x + 1);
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

SettleResult SettleSeat(int seatNumber, CrapsSeat& s, double& bank, int pointBefore, int d1, int d2, OddsChooser& ask) {
  const int total = d1 + d2;
  int32_t (&g)[kRows + 1][kColumns + 1] = s.grid.stake;
  int32_t (&take)[kOddsRows + 1][kColumns + 1] = s.TakeOdds.stake;
  int32_t (&lay)[kOddsRows + 1][kColumns + 1] = s.LayOdds.stake;
  StakeSnapshot& snap = s.snapshot;

  // 1. What the seat had before the roll.
  std::memcpy(snap.stake, g, sizeof snap.stake);
  // Cells behind which no odds can stand are 0 in the snapshot as well.
  ForEachOddsCell([&](int r, int c) { snap.odds[r][c] = take[r][c] + lay[r][c]; });
  for (int r = 1; r <= kOddsRows; ++r) snap.flat[r] = g[r][kFlat] >= 1 ? g[r][kFlat] : 0;

  // The win is counted as the stakes change: each change of a cell adds its
  // difference (step 10 below).
  int64_t net = 0;
  auto put = [&net](int32_t& cell, int32_t v) {
    net += v - cell;
    cell = v;
  };
  const int(&kNumbers)[6] = kNumberColumns;

  // 2. A seven takes the place bets (only while they work), big 6/8 and hardways.
  if (total == 7) {
    if (pointBefore != 0)
      for (int c : kNumbers) put(g[kPlace][c], 0);
    put(g[kBig][6], 0);
    put(g[kBig][8], 0);
    for (int c : {4, 6, 8, 10}) put(g[kHard][c], 0);
  }
  // 3. Place bets: the multiple of 5 (6 for the 6 and 8) at the place odds,
  // the rest at even money.
  if (pointBefore != 0 && IsPointNumber(total) && g[kPlace][total] != 0) {
    const int32_t b = g[kPlace][total];
    const int32_t r = (total == 6 || total == 8) ? b % 6 : b % 5;
    put(g[kPlace][total], b + r + Trunc(static_cast<double>(b - r) * PlacePays(total)));
  }
  // 4. Big 6 and big 8 at even money.
  if (total == 6 || total == 8) put(g[kBig][total], 2 * g[kBig][total]);
  // 5. Field.
  put(g[kField][kFlat], Trunc(g[kField][kFlat] * FieldPays(total)));
  // 6. Hardways: paid on the hard total, lost on the easy one.
  if (total == 4 || total == 6 || total == 8 || total == 10) put(g[kHard][total], d1 != d2 ? 0 : Trunc(g[kHard][total] * HardwayPays(total)));
  // 7. One-roll bets.
  for (int c : {2, 3, 7, 11, 12}) put(g[kOneRoll][c], c == total ? Trunc(g[kOneRoll][c] * OneRollPays(total)) : 0);
  if (total == 2 || total == 12)
    put(g[kOneRoll][kHorn], Trunc(g[kOneRoll][kHorn] / 4.0 * 30));
  else if (total == 3 || total == 11)
    put(g[kOneRoll][kHorn], Trunc(g[kOneRoll][kHorn] / 4.0 * 15));
  else
    put(g[kOneRoll][kHorn], 0);
  put(g[kOneRoll][kAnyCraps], (total == 2 || total == 3 || total == 12) ? 8 * g[kOneRoll][kAnyCraps] : 0);

  // Amounts paid at once, added to the bank in one go below.
  int64_t paid = 0;

  // 8. Odds are off on the come-out: they go back to the bank. Returned,
  // not lost: they leave the win as it is.
  if (pointBefore == 0) {
    for (int r = 1; r <= kOddsRows; ++r)
      for (int c : kNumbers)
        if (total == 7 || c == total) {
          paid += take[r][c] + lay[r][c];
          take[r][c] = lay[r][c] = 0;
        }
  }

  // 9. Line and come decisions.
  if (total == 7) {
    put(g[kPass][kFlat], 2 * g[kPass][kFlat]);
    put(g[kCome][kFlat], 2 * g[kCome][kFlat]);
    put(g[kDontPass][kFlat], 0);
    put(g[kDontCome][kFlat], 0);
    for (int c : kNumbers) {
      for (int r : {kPass, kCome}) {
        put(g[r][c], 0);
        put(take[r][c], 0);
      }
      for (int r : {kDontPass, kDontCome}) {
        put(g[r][c], 2 * g[r][c]);
        if (lay[r][c] != 0) put(lay[r][c], Trunc(lay[r][c] * (1 + LayPays(c))));
        paid += g[r][c] + lay[r][c];
      }
    }
  } else if (total == 2 || total == 3 || total == 12) {
    put(g[kPass][kFlat], 0);
    put(g[kCome][kFlat], 0);
    if (total != 12) {
      put(g[kDontPass][kFlat], 2 * g[kDontPass][kFlat]);
      put(g[kDontCome][kFlat], 2 * g[kDontCome][kFlat]);
    }
  } else if (total == 11) {
    put(g[kPass][kFlat], 2 * g[kPass][kFlat]);
    put(g[kCome][kFlat], 2 * g[kCome][kFlat]);
    put(g[kDontPass][kFlat], 0);
    put(g[kDontCome][kFlat], 0);
  } else {  // a number
    for (int r : {kPass, kCome}) {
      put(g[r][total], 2 * g[r][total]);
      put(take[r][total], Trunc(take[r][total] * TrueOdds(total) + take[r][total]));
      paid += g[r][total] + take[r][total];
    }
    for (int r : {kDontPass, kDontCome}) {
      put(g[r][total], 0);
      put(lay[r][total], 0);
    }
  }

  // 10. The win: every change on the layout (counted above as it was made),
  // with the odds that went back to the bank at step 8 not counted as lost.
  const double win = static_cast<double>(net);
  bank += static_cast<double>(paid);

  // 11. What was decided on a number leaves the layout.
  auto clearCell = [&](int r, int c) {
    g[r][c] = snap.stake[r][c] = 0;
    snap.odds[r][c] = take[r][c] = lay[r][c] = 0;
  };
  if (total == 7)
    for (int r = 1; r <= kOddsRows; ++r)
      for (int c : kNumbers) clearCell(r, c);
  if (IsPointNumber(total))
    for (int r = 1; r <= kOddsRows; ++r) clearCell(r, total);

  // 12. Moves onto the number, by the pre-roll point.
  bool moved = false;
  if (IsPointNumber(total)) {
    const int from = pointBefore != 0 ? kCome : kPass;
    const int fromDont = pointBefore != 0 ? kDontCome : kDontPass;
    auto move = [&](int r) {
      g[r][total] = g[r][kFlat];
      snap.stake[r][total] = snap.stake[r][kFlat];
      g[r][kFlat] = snap.stake[r][kFlat] = 0;
      return g[r][total] > 0;
    };
    if (move(from)) {
      moved = true;
      TakeOddsPrompt(seatNumber, s, bank, from, total, ask);
    }
    if (move(fromDont)) {
      moved = true;
      LayOddsPrompt(seatNumber, s, bank, fromDont, total, ask);
    }
  }

  // 13. The point.
  int point = pointBefore;
  if (pointBefore == total || total == 7)
    point = 0;
  else if (pointBefore == 0 && IsPointNumber(total))
    point = total;

  // 14. Which flat bets stand for the next roll.
  snap.stake[kCome][kFlat] = snap.flat[kCome];
  snap.stake[kDontCome][kFlat] = snap.flat[kDontCome];
  if (point == 0) {
    snap.stake[kPass][kFlat] = snap.flat[kPass];
    snap.stake[kDontPass][kFlat] = snap.flat[kDontPass];
  }
  if (point == 0 || (pointBefore == 0 && point == total)) snap.stake[kCome][kFlat] = snap.stake[kDontCome][kFlat] = 0;
  if (point != 0 && IsPointNumber(total)) snap.stake[kPass][kFlat] = snap.stake[kDontPass][kFlat] = 0;

  return SettleResult{win, point, moved};
}

double ChargeStandingBets(CrapsSeat& s, double& bank) {
  int32_t(&g)[kRows + 1][kColumns + 1] = s.grid.stake;
  const int32_t(&before)[kRows + 1][kColumns + 1] = s.snapshot.stake;
  int32_t delta = 0, total = 0;
  ForEachCell([&](int r, int c, bool standing) {
    delta += g[r][c] - before[r][c];
    // The standing bets go back to their size; a bet on a number stays.
    if (standing) g[r][c] = before[r][c];
    total += g[r][c];
  });
  bank += static_cast<double>(delta);
  ForEachOddsCell([&](int r, int c) { total += s.TakeOdds.stake[r][c] + s.LayOdds.stake[r][c]; });
  return total;
}

std::string StakesText(const CrapsSeat& s) {
  static const char* const kRowName[kRows + 1] = {"",      "Pass",  "Come",  "Don't Pass", "Don't Come",
                                                  "Field", "Place", "Big",   "Hard",       ""};
  std::string text;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) {
      const int32_t stake = s.grid.stake[r][c];
      if (stake <= 0) continue;
      std::string bet = kRowName[r];
      if (r == kOneRoll) {
        bet = c == kAnyCraps ? "Any Craps" : c == kHorn ? "Horn" : c == kAnySeven ? "Any 7" : std::to_string(c);
      } else if (c != kFlat) {
        bet += " " + std::to_string(c);
      }
      bet += " $" + std::to_string(stake);
      if (r <= kOddsRows) {
        const int32_t odds = s.TakeOdds.stake[r][c] + s.LayOdds.stake[r][c];
        if (odds > 0) bet += " odds $" + std::to_string(odds);
      }
      text += (text.empty() ? "" : ", ") + bet;
    }
  return text.empty() ? "no bets" : text;
}

int32_t OddsTotal(const CrapsSeat& s) {
  int32_t total = 0;
  ForEachOddsCell([&](int r, int c) { total += s.TakeOdds.stake[r][c] + s.LayOdds.stake[r][c]; });
  return total;
}

int32_t SeatTotal(const CrapsSeat& s) {
  int32_t sum = 0;
  ForEachCell([&](int r, int c, bool) { sum += s.grid.stake[r][c]; });
  ForEachOddsCell([&](int r, int c) { sum += s.TakeOdds.stake[r][c] + s.LayOdds.stake[r][c]; });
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

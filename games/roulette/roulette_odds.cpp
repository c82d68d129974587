#include "games/roulette/roulette_odds.h"

#include <cstdint>
#include <string>

namespace roulette {
namespace {

constexpr SpotKind kKinds[] = {SpotKind::kStraight,  SpotKind::kZero,      SpotKind::kSplit,
                               SpotKind::kZeroSplit, SpotKind::kTrio,      SpotKind::kStreet,
                               SpotKind::kCorner,    SpotKind::kFiveNumber, SpotKind::kSixLine,
                               SpotKind::kColumn,    SpotKind::kDozen,     SpotKind::kEvenMoney};

// What a one-dollar chip on spot k brings back, stake included, summed over
// the 38 pockets the ball may fall in, by the seat's own settlement.
int64_t BackOverAllPockets(int k) {
  SeatChips chips;
  ClearChips(chips);
  ToggleStake(chips, k, 1);
  int64_t back = 0;
  for (int w = 1; w <= kPockets; ++w) {
    double bank = 0, bet = StakeTotal(chips), win = 0;
    SettleSeat(chips, w, &bank, &bet, &win);
    back += static_cast<int64_t>(win) + StakeTotal(chips);
  }
  return back;
}

}  // namespace

const char* SpotKindName(SpotKind kind) {
  switch (kind) {
    case SpotKind::kStraight: return "straight-up";
    case SpotKind::kZero: return "0 or 00 straight-up";
    case SpotKind::kSplit: return "split";
    case SpotKind::kZeroSplit: return "split with 0 or 00";
    case SpotKind::kTrio: return "trio";
    case SpotKind::kStreet: return "street";
    case SpotKind::kCorner: return "corner";
    case SpotKind::kFiveNumber: return "five-number";
    case SpotKind::kSixLine: return "six-line";
    case SpotKind::kColumn: return "column";
    case SpotKind::kDozen: return "dozen";
    case SpotKind::kEvenMoney: return "even money";
  }
  return "?";
}

bool RouletteOddsRows(const char*, casino::OddsBook& book) {
  // The table's rules are the program's own; nothing in the installation
  // changes them. The wheel takes every pocket alike.
  for (SpotKind kind : kKinds) {
    // The spots of a kind return alike on this layout; should one ever not,
    // each return of the kind gets its own row.
    int64_t seen[kSpots];
    int count[kSpots];
    int distinct = 0, spots = 0;
    for (int k = 1; k <= kSpots; ++k) {
      if (Spot(k).kind != kind) continue;
      ++spots;
      const int64_t back = BackOverAllPockets(k);
      int d = 0;
      while (d < distinct && seen[d] != back) ++d;
      if (d == distinct) {
        seen[distinct] = back;
        count[distinct++] = 0;
      }
      ++count[d];
    }
    for (int d = 0; d < distinct; ++d) {
      std::string bet = SpotKindName(kind);
      if (distinct > 1) bet += " (" + std::to_string(count[d]) + " of " + std::to_string(spots) + " spots)";
      casino::AddExactRow(book, "roulette", bet, 1.00, 100.0 * static_cast<double>(seen[d]) / kPockets);
    }
  }
  return true;
}

}  // namespace roulette

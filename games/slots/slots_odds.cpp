#include "games/slots/slots_odds.h"

#include <cstdio>

#include "games/slots/slots_rules.h"
#include "games/slots/slots_state.h"

namespace slots {

MachineReturn ExactReturn(int machine, int coins) {
  MachineReturn r{};
  Stops stops{};
  for (int a = 1; a <= kStops; ++a)
    for (int b = 1; b <= kStops; ++b)
      for (int c = 1; c <= kStops; ++c) {
        stops.stop[1] = a;
        stops.stop[2] = b;
        stops.stop[3] = c;
        const Settlement s = Settle(machine, PayLine(machine, stops), coins);
        ++r.combinations;
        r.totalWin += s.win;
        if (s.win > 0) ++r.hits;
        if (s.row == kJackpotRow) r.jackpotWin += s.win;
      }
  return r;
}

std::vector<SlotOdds> SlotOddsRows() {
  static const char* const kNames[] = {"Fruits", "Bars", "Bars & Sevens"};
  std::vector<SlotOdds> rows;
  for (int machine = kFruits; machine <= kBarsAndSevens; ++machine)
    for (int coins = 1; coins <= kMaxCoins; ++coins) {
      const MachineReturn r = ExactReturn(machine, coins);
      SlotOdds row;
      row.bet = std::string(kNames[machine - kFruits]) + ", " + std::to_string(coins) + (coins == 1 ? " coin" : " coins");
      row.stake = coins * kCoinValue;
      row.returnPercent = 100.0 * r.totalWin / (static_cast<double>(r.combinations) * coins);
      row.standardError = 0;
      row.rounds = 0;
      row.hitPercent = 100.0 * r.hits / r.combinations;
      row.jackpotPercent = r.totalWin ? 100.0 * r.jackpotWin / r.totalWin : 0;
      rows.push_back(row);
    }
  return rows;
}

bool SlotsOddsRows(const char*, casino::OddsBook& book) {
  for (const SlotOdds& r : SlotOddsRows()) {
    char name[128];
    std::snprintf(name, sizeof name, "%s: hits %.2f %%, jackpot %.2f %% of return", r.bet.c_str(), r.hitPercent,
                  r.jackpotPercent);
    casino::AddExactRow(book, "slots", name, r.stake, r.returnPercent);
  }
  return true;
}

}  // namespace slots

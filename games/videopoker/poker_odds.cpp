#include "games/videopoker/poker_odds.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/house_rules.h"
#include "games/videopoker/hand_return.h"
#include "games/videopoker/hand_rules.h"

namespace videopoker {
namespace {

constexpr int kGameId = 13;          // the machine's section of standard.cfg
constexpr int kNeededValues = 11;    // the pays and the most coins; 12 and 13 only change the screen
constexpr size_t kMaxRulesFile = 1u << 20;  // far past the last record a section can name

}  // namespace

bool PokerOddsRows(const char* dir, casino::OddsBook& book) {
  std::vector<uint8_t> bytes;
  if (!casino::ReadInstallationFile(book, dir, "standard.cfg", kMaxRulesFile, &bytes)) return false;
  int32_t values[casino::kHouseRulesSize + 1] = {};
  int announced = 0;
  const int filled = casino::ReadHouseRulesFromBytes(bytes.data(), bytes.size(), kGameId, values, &announced);
  if (announced == 0)
    return casino::OddsFail(book, "%s/standard.cfg: no section for draw poker (game %d): the file is cut short or empty",
                            dir, kGameId);
  if (filled < announced)
    return casino::OddsFail(book, "%s/standard.cfg: cut short: the draw poker section holds %d of its %d values", dir,
                            filled, announced);
  if (filled < kNeededValues)
    return casino::OddsFail(book, "%s/standard.cfg: the draw poker section has %d values, the pay table needs %d",
                            dir, filled, kNeededValues);
  const PayTable table = BuildPayTable(values);
  const int most = MaximumCoins(values);
  if (most < 1)
    return casino::OddsFail(book, "%s/standard.cfg: the draw poker machine takes no coins (value 11 is %d)", dir,
                            values[11]);
  // Only the top column can differ from the others (the Royal Flush's own
  // pay), so one coin and the most coins cover every case.
  for (int coins = 1;; coins = most) {
    const ReturnFigure r = ExactReturn(table, coins, book.threads);
    const std::string bet = std::to_string(coins) + (coins == 1 ? " coin" : " coins");
    casino::AddExactRow(book, "poker", bet, coins * kCoinValue, 100 * r.ratio);
    if (coins == most) break;
  }
  return true;
}

}  // namespace videopoker

#include "games/videopoker/poker_odds.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/catalogue.h"
#include "common/house_rules.h"
#include "games/videopoker/hand_return.h"
#include "games/videopoker/hand_rules.h"

namespace videopoker {
namespace {

constexpr int kNeededValues = 11;    // the pays and the most coins; 12 and 13 only change the screen
constexpr size_t kMaxRulesFile = 1u << 20;  // far past the last record a section can name
constexpr casino::Game kGame = casino::Game::kVideoPoker;

}  // namespace

bool ReadPokerBookRules(const uint8_t* data, size_t size, const char* path, PayTable* table, int* mostCoins,
                        casino::OddsBook& book) {
  int32_t values[casino::kHouseRulesSize + 1] = {};
  int announced = 0;
  const int filled = casino::ReadHouseRulesFromBytes(data, size, casino::InfoOf(kGame).rulesSection, values,
                                                          &announced);
  if (announced == 0)
    return casino::OddsFail(book, "%s: no section for draw poker (game %d): the file is cut short or empty", path,
                            casino::Number(kGame));
  if (filled < announced)
    return casino::OddsFail(book, "%s: cut short: the draw poker section holds %d of its %d values", path, filled,
                            announced);
  if (filled < kNeededValues)
    return casino::OddsFail(book, "%s: the draw poker section has %d values, the pay table needs %d", path, filled,
                            kNeededValues);
  // The machine plays what it can of the house's values and its own for the
  // rest: the book counts what it plays.
  int32_t rules[kHouseValues + 1];
  MendHouseRules(values, filled, rules);
  *table = BuildPayTable(rules);
  *mostCoins = rules[kMaximumCoinsValue];
  return true;
}

bool PokerOddsRows(const char* dir, casino::OddsBook& book) {
  std::vector<uint8_t> bytes;
  if (!casino::ReadInstallationFile(book, dir, "standard.cfg", kMaxRulesFile, &bytes)) return false;
  PayTable table;
  int most = 0;
  const std::string path = std::string(dir) + "/standard.cfg";
  if (!ReadPokerBookRules(bytes.data(), bytes.size(), path.c_str(), &table, &most, book)) return false;
  // Only the top column can differ from the others (the Royal Flush's own
  // pay), so one coin and the most coins cover every case; one pass over
  // the deals counts both.
  const int coins[2] = {1, most};
  const int columns = most == 1 ? 1 : 2;
  ReturnFigure figures[2];
  ExactReturns(table, coins, columns, figures, book.threads);
  for (int i = 0; i < columns; ++i) {
    const std::string bet = std::to_string(coins[i]) + (coins[i] == 1 ? " coin" : " coins");
    casino::AddExactRow(book, "poker", bet, coins[i] * kCoinValue, 100 * figures[i].ratio);
  }
  return true;
}

}  // namespace videopoker

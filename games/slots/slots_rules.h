// The three slot machines' rules as plain data and functions: the symbols,
// the reel strips, drawing the stops, the settlement in its order and the
// pay tables. Nothing here draws.
#pragma once
#include "common/catalogue.h"

namespace slots {

// Symbol codes, each with a picture file of its own.
enum Symbol : int {
  kLemon = 2,
  kSeven = 3,
  kBell = 4,
  kOrange = 5,
  kPlum = 6,
  kCherry = 7,
  kOneBar = 8,
  kTwoBars = 9,
  kThreeBars = 10,
  kBlank = 11,
};
constexpr int kFirstSymbol = kLemon, kLastSymbol = kBlank;
constexpr int kSymbolCount = kLastSymbol - kFirstSymbol + 1;
// The picture file of a symbol code ("le.grf" ...), or nullptr.
const char* SymbolFile(int symbol);
inline bool IsBar(int s) { return s == kOneBar || s == kTwoBars || s == kThreeBars; }

// The machines, by GameId: three numbers in a row.
constexpr int kFruits = casino::Number(casino::Game::kFruits);
constexpr int kBars = casino::Number(casino::Game::kBars);
constexpr int kBarsAndSevens = casino::Number(casino::Game::kBarsAndSevens);
static_assert(kBars == kFruits + 1 && kBarsAndSevens == kBars + 1);
inline bool IsMachine(int gameId) { return gameId >= kFruits && gameId <= kBarsAndSevens; }

constexpr int kReels = 3;
constexpr int kStops = 24;
constexpr int kMaxCoins = 5;
constexpr int kMaxPayRows = 9;

// The symbol at stop 1..24 of reel 1..3 of a machine.
int StripSymbol(int machine, int reel, int stop);

// One stop per reel, 1..24, each uniform over the strip (pc::Random).
struct Stops {
  int stop[kReels + 1];  // 1..3
};
Stops DrawStops();

// The pay line's symbols for the stops.
struct Line {
  int s[kReels + 1];  // 1..3
};
Line PayLine(int machine, const Stops& stops);

// What a pull pays: the pay row (0 when nothing pays) and the win in coins.
struct Settlement {
  int row;
  int win;
};
// The machine's rules in their order, each holding rule replacing what an
// earlier one set; the win is the pay table's figure for the row and coins.
Settlement Settle(int machine, const Line& line, int coins);

// Rows of the machine's pay table (9, 4, 5), and the coins a row pays at
// 1..5 coins played (the top row's five-coin figure is its jackpot).
int PayRows(int machine);
int Pay(int machine, int row, int coins);
constexpr int kJackpotRow = 1;

}  // namespace slots

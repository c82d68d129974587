#include "games/slots/slots_rules.h"

#include "platform/pc.h"

namespace slots {
namespace {

// The strips, stop 1 first.
constexpr int kStrips[3][kReels][kStops] = {
    // Fruits
    {{7, 4, 5, 6, 9, 5, 2, 8, 4, 6, 5, 7, 2, 9, 5, 6, 2, 4, 5, 6, 2, 8, 10, 2},
     {6, 5, 4, 7, 6, 5, 4, 5, 6, 4, 7, 8, 6, 5, 4, 9, 6, 7, 4, 5, 6, 10, 4, 5},
     {8, 4, 5, 2, 6, 10, 4, 5, 9, 6, 2, 4, 5, 8, 6, 5, 4, 2, 6, 2, 4, 5, 6, 2}},
    // Bars
    {{8, 11, 9, 11, 8, 11, 10, 11, 8, 11, 9, 11, 8, 11, 9, 11, 8, 11, 8, 11, 9, 11, 8, 11},
     {8, 11, 9, 11, 8, 11, 10, 11, 8, 11, 9, 11, 8, 11, 9, 11, 8, 11, 9, 11, 8, 11, 10, 11},
     {10, 11, 9, 11, 10, 11, 8, 11, 9, 11, 9, 11, 10, 11, 9, 11, 10, 11, 8, 11, 10, 11, 9, 11}},
    // Bars & Sevens
    {{8, 11, 9, 11, 8, 11, 9, 11, 8, 11, 3, 11, 8, 11, 9, 11, 10, 11, 8, 11, 9, 11, 3, 11},
     {8, 11, 9, 11, 10, 11, 8, 11, 9, 11, 10, 11, 8, 11, 9, 11, 3, 11, 8, 11, 9, 11, 10, 11},
     {10, 11, 3, 11, 10, 11, 8, 11, 3, 11, 10, 11, 3, 11, 9, 11, 10, 11, 3, 11, 10, 11, 3, 11}},
};

// Coins per coin played, by row; the top row's five-coin figure apart.
constexpr int kMultipliers[3][kMaxPayRows + 1] = {
    {0, 200, 100, 50, 20, 18, 14, 10, 5, 2},
    {0, 100, 50, 25, 3},
    {0, 200, 100, 50, 20, 10},
};
constexpr int kRows[3] = {9, 4, 5};
constexpr int kFiveCoinJackpot[3] = {1500, 1000, 1500};

int Index(int machine) { return IsMachine(machine) ? machine - kFruits : -1; }

bool AllThree(const Line& l, int s) { return l.s[1] == s && l.s[2] == s && l.s[3] == s; }
bool AllBars(const Line& l) { return IsBar(l.s[1]) && IsBar(l.s[2]) && IsBar(l.s[3]); }
// A pair on reels 1 and 2, completed by the same symbol or any bar.
bool PairWithBar(const Line& l, int s) {
  return l.s[1] == s && l.s[2] == s && (l.s[3] == s || IsBar(l.s[3]));
}

int FruitsRow(const Line& l) {
  int row = 0;
  if (AllBars(l)) row = 4;
  if (AllThree(l, kOneBar)) row = 3;
  if (AllThree(l, kTwoBars)) row = 2;
  if (AllThree(l, kThreeBars)) row = 1;
  if (PairWithBar(l, kBell)) row = 5;
  if (PairWithBar(l, kOrange)) row = 7;
  if (PairWithBar(l, kPlum)) row = 6;
  if (l.s[1] == kCherry) row = 9;
  if (l.s[1] == kCherry && l.s[2] == kCherry) row = 8;
  return row;
}

int BarsRow(const Line& l) {
  int row = 0;
  // The strips hold only bars and blanks: no blank means three bars.
  if (l.s[1] != kBlank && l.s[2] != kBlank && l.s[3] != kBlank) row = 4;
  if (AllThree(l, kOneBar)) row = 3;
  if (AllThree(l, kTwoBars)) row = 2;
  if (AllThree(l, kThreeBars)) row = 1;
  return row;
}

int BarsAndSevensRow(const Line& l) {
  int row = 0;
  if (AllBars(l)) row = 5;
  if (AllThree(l, kOneBar)) row = 4;
  if (AllThree(l, kTwoBars)) row = 3;
  if (AllThree(l, kThreeBars)) row = 2;
  if (AllThree(l, kSeven)) row = 1;
  return row;
}

}  // namespace

const char* SymbolFile(int symbol) {
  static const char* const kFiles[kSymbolCount] = {"le.grf",    "se.grf",    "be.grf",    "or.grf",
                                                    "Pl.grf",    "Ch.grf",    "1bars.grf", "2bars.grf",
                                                    "3bars.grf", "clear.grf"};
  if (symbol < kFirstSymbol || symbol > kLastSymbol) return nullptr;
  return kFiles[symbol - kFirstSymbol];
}

int StripSymbol(int machine, int reel, int stop) {
  const int m = Index(machine);
  if (m < 0 || reel < 1 || reel > kReels || stop < 1 || stop > kStops) return kBlank;
  return kStrips[m][reel - 1][stop - 1];
}

Stops DrawStops() {
  Stops s{};
  for (int r = 1; r <= kReels; ++r) s.stop[r] = 1 + pc::Random(kStops);
  return s;
}

Line PayLine(int machine, const Stops& stops) {
  Line l{};
  for (int r = 1; r <= kReels; ++r) l.s[r] = StripSymbol(machine, r, stops.stop[r]);
  return l;
}

int PayRows(int machine) {
  const int m = Index(machine);
  return m < 0 ? 0 : kRows[m];
}

int Pay(int machine, int row, int coins) {
  const int m = Index(machine);
  if (m < 0 || row < 1 || row > kRows[m] || coins < 1 || coins > kMaxCoins) return 0;
  if (row == kJackpotRow && coins == kMaxCoins) return kFiveCoinJackpot[m];
  return kMultipliers[m][row] * coins;
}

Settlement Settle(int machine, const Line& line, int coins) {
  int row = 0;
  switch (machine) {
    case kFruits: row = FruitsRow(line); break;
    case kBars: row = BarsRow(line); break;
    case kBarsAndSevens: row = BarsAndSevensRow(line); break;
    default: break;
  }
  return {row, Pay(machine, row, coins)};
}

}  // namespace slots

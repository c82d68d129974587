#include "games/roulette/roulette_rules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace roulette {
namespace {

constexpr bool kRed[kPockets + 1] = {
    false,                                            // unused
    true,  false, true,  false, true,  false, true,  false, true,  false,  // 1..10
    false, true,  false, true,  false, true,  false, true,  true,  false,  // 11..20
    true,  false, true,  false, true,  false, true,  false, false, true,   // 21..30
    false, true,  false, true,  false, true,                               // 31..36
    false, false};                                                         // 0, 00

const char* const kLabels[kPockets + 1] = {
    "",   "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12",
    "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25",
    "26", "27", "28", "29", "30", "31", "32", "33", "34", "35", "36", "0",  "00"};

// The number in column c (1..12) and row r (1 top, 2 middle, 3 bottom).
constexpr int Number(int c, int r) { return 3 * c - (r - 1); }

constexpr int kRowCentre[4] = {0, 142, 178, 214};

struct SpotTable {
  BetSpot spot[kSpots + 1];
  int count;
};

constexpr void Add(SpotTable& t, int x, int y, SpotKind kind, PocketSet pockets) {
  t.spot[++t.count] = BetSpot{x, y, kind, pockets};
}

constexpr PocketSet Bits(std::initializer_list<int> pockets) {
  PocketSet s = 0;
  for (int p : pockets) s |= PocketBit(p);
  return s;
}

constexpr SpotTable BuildSpots() {
  SpotTable t{};
  t.spot[0] = BetSpot{0, 0, SpotKind::kStraight, 0};
  t.count = 0;
  for (int c = 1; c <= 12; ++c)
    for (int r = 1; r <= 3; ++r)
      Add(t, 310 + 20 * (c - 1), kRowCentre[r], SpotKind::kStraight, PocketBit(Number(c, r)));
  Add(t, 290, 196, SpotKind::kZero, PocketBit(kZero));
  Add(t, 290, 160, SpotKind::kZero, PocketBit(kDoubleZero));
  for (int c = 1; c <= 11; ++c)
    for (int r = 1; r <= 3; ++r)
      Add(t, 320 + 20 * (c - 1), kRowCentre[r], SpotKind::kSplit,
          PocketBit(Number(c, r)) | PocketBit(Number(c, r) + 3));
  for (int c = 1; c <= 12; ++c) {
    Add(t, 310 + 20 * (c - 1), 160, SpotKind::kSplit, Bits({3 * c - 1, 3 * c}));
    Add(t, 310 + 20 * (c - 1), 196, SpotKind::kSplit, Bits({3 * c - 2, 3 * c - 1}));
  }
  Add(t, 290, 178, SpotKind::kZeroSplit, Bits({kZero, kDoubleZero}));
  Add(t, 300, 142, SpotKind::kZeroSplit, Bits({kDoubleZero, 3}));
  Add(t, 300, 214, SpotKind::kZeroSplit, Bits({kZero, 1}));
  Add(t, 300, 160, SpotKind::kTrio, Bits({kDoubleZero, 2, 3}));
  Add(t, 300, 178, SpotKind::kTrio, Bits({kZero, kDoubleZero, 2}));
  Add(t, 300, 196, SpotKind::kTrio, Bits({kZero, 1, 2}));
  for (int c = 1; c <= 12; ++c)
    Add(t, 310 + 20 * (c - 1), 124, SpotKind::kStreet, Bits({3 * c - 2, 3 * c - 1, 3 * c}));
  for (int c = 1; c <= 11; ++c) {
    Add(t, 320 + 20 * (c - 1), 160, SpotKind::kCorner, Bits({3 * c - 1, 3 * c, 3 * c + 2, 3 * c + 3}));
    Add(t, 320 + 20 * (c - 1), 196, SpotKind::kCorner,
        Bits({3 * c - 2, 3 * c - 1, 3 * c + 1, 3 * c + 2}));
  }
  Add(t, 300, 124, SpotKind::kFiveNumber, Bits({kZero, kDoubleZero, 1, 2, 3}));
  for (int c = 1; c <= 11; ++c) {
    PocketSet s = 0;
    for (int n = 3 * c - 2; n <= 3 * c + 3; ++n) s |= PocketBit(n);
    Add(t, 320 + 20 * (c - 1), 124, SpotKind::kSixLine, s);
  }
  for (int r = 1; r <= 3; ++r) {
    PocketSet s = 0;
    for (int c = 1; c <= 12; ++c) s |= PocketBit(Number(c, r));
    Add(t, 550, kRowCentre[r], SpotKind::kColumn, s);
  }
  for (int d = 0; d < 3; ++d) {
    PocketSet s = 0;
    for (int n = 12 * d + 1; n <= 12 * d + 12; ++n) s |= PocketBit(n);
    Add(t, 340 + 80 * d, 250, SpotKind::kDozen, s);
  }
  PocketSet even[6] = {};
  for (int n = 1; n <= 36; ++n) {
    if (n <= 18) even[0] |= PocketBit(n);
    if (n % 2 == 0) even[1] |= PocketBit(n);
    if (kRed[n]) even[2] |= PocketBit(n);
    if (!kRed[n]) even[3] |= PocketBit(n);
    if (n % 2 == 1) even[4] |= PocketBit(n);
    if (n >= 19) even[5] |= PocketBit(n);
  }
  for (int k = 0; k < 6; ++k) Add(t, 320 + 40 * k, 273, SpotKind::kEvenMoney, even[k]);
  return t;
}

constexpr SpotTable kTable = BuildSpots();
static_assert(kTable.count == kSpots, "the layout has 159 places for chips");

// The zero, the numbers and the outside bets together tile the layout.
bool InLayout(int x, int y) {
  const bool upper = x >= 278 && x <= 559 && y >= 124 && y <= 232;
  const bool lower = x >= 301 && x <= 539 && y >= 232 && y <= 275;
  if (!upper && !lower) return false;
  if (x >= 540 && (y < 127 || y > 229 || y == 160 || y == 196)) return false;
  return true;
}

int SnapGridX(int x) {
  if (x <= 301) return 300;
  if (x <= 318) return 310;
  const int k = (x - 319) / 20;
  return (x - 319) % 20 <= 3 ? 320 + 20 * k : 330 + 20 * k;
}

int SnapGridY(int y) {
  if (y <= 125) return 124;
  if (y <= 157) return 142;
  if (y <= 161) return 160;
  if (y <= 193) return 178;
  if (y <= 197) return 196;
  if (y <= 230) return 214;
  return 232;
}

bool InBand(int x, int from, int to) { return x >= from && x <= to; }

}  // namespace

const int kWheelOrder[kPockets] = {kZero, 28, 9,  26, 30, 11, 7,  20, 32, 17, 5,  22, 34,
                                   15,    3,  24, 36, 13, 1,  kDoubleZero, 27, 10, 25, 29,
                                   12,    8,  19, 31, 18, 6,  21, 33, 16, 4,  23, 35, 14, 2};

bool IsRed(int pocket) { return pocket >= 1 && pocket <= 36 && kRed[pocket]; }
bool IsBlack(int pocket) { return pocket >= 1 && pocket <= 36 && !kRed[pocket]; }
const char* PocketLabel(int pocket) {
  return (pocket >= 1 && pocket <= kPockets) ? kLabels[pocket] : "";
}

namespace {
int WheelIndex(int pocket) {
  for (int i = 0; i < kPockets; ++i)
    if (kWheelOrder[i] == pocket) return i;
  return 0;
}
}  // namespace

int WheelLeft(int pocket) { return kWheelOrder[(WheelIndex(pocket) + kPockets - 1) % kPockets]; }
int WheelRight(int pocket) { return kWheelOrder[(WheelIndex(pocket) + 1) % kPockets]; }

int PocketCount(PocketSet s) { return std::popcount(s & ~PocketSet{1}); }

const BetSpot& Spot(int k) { return kTable.spot[(k >= 1 && k <= kSpots) ? k : 0]; }

int SpotAtPlace(int x, int y) {
  for (int k = 1; k <= kSpots; ++k)
    if (kTable.spot[k].x == x && kTable.spot[k].y == y) return k;
  return 0;
}

int ReturnMultiple(int q) {
  if (q <= 0) return 0;
  const int m = 35 / q + 1;
  return m == 8 ? 7 : m;
}

bool SnapToSpot(int x, int y, Point* snapped) {
  if (!InLayout(x, y)) return false;
  // Dead bands: the borders between boxes, where a click could mean either.
  if (y > 232 && (x < 303 || x >= 538)) return false;
  if (y >= 253 && y <= 257) return false;
  if (InBand(x, 538, 542)) return false;
  Point p{x, y};
  if (y >= 235 && y <= 252) {
    if (InBand(x, 378, 382) || InBand(x, 458, 462)) return false;
    p = {x < 380 ? 340 : (x < 460 ? 420 : 500), 250};
  } else if (y >= 258) {
    for (int line = 340; line <= 500; line += 40)
      if (InBand(x, line - 2, line + 2)) return false;
    p = {320 + 40 * ((x - 300) / 40), 273};
  } else if (x >= 543) {
    p = {550, y < 160 ? 142 : (y < 196 ? 178 : 214)};
  } else if (x <= 297) {
    p = {290, y <= 175 ? 160 : (y <= 180 ? 178 : 196)};
  } else {
    p = {SnapGridX(x), SnapGridY(y)};
  }
  *snapped = p;
  return true;
}

int SpotAtSelection(Point p) { return SpotAtPlace(p.x, p.y == 232 ? 124 : p.y); }

Point MoveSelection(Point p, int scan) {
  enum { kUp = 72, kLeft = 75, kRight = 77, kDown = 80 };
  const bool column = p.x == 550, dozen = p.y == 250, even = p.y == 273;
  Point q = p;
  switch (scan) {
    case kUp: q.y -= column ? 36 : (even ? 23 : 18); break;
    case kDown: q.y += column ? 36 : 18; break;
    case kLeft: q.x -= column ? 20 : (dozen ? 80 : (even ? 40 : 10)); break;
    case kRight: q.x += (column || p.x == 530) ? 20 : (dozen ? 80 : (even ? 40 : 10)); break;
    default: return p;
  }
  if (!InLayout(q.x, q.y)) return p;
  if (q.y >= 235 && q.y <= 252) {
    q = {q.x <= 380 ? 340 : (q.x <= 460 ? 420 : 500), 250};
  } else if (q.y >= 258) {
    q = {320 + 40 * ((q.x - 301) / 40), 273};
  } else if (q.x >= 540) {
    q.x = 550;
  }
  Point s;
  if (!SnapToSpot(q.x, q.y, &s) || SpotAtSelection(s) == 0) return p;
  return s;
}

void ClearChips(SeatChips& c) {
  for (int32_t& s : c.SpotStake) s = 0;
  for (int32_t& r : c.PocketReturn) r = 0;
}

int32_t StakeTotal(const SeatChips& c) {
  int32_t total = 0;
  for (int k = 1; k <= kSpots; ++k) total += c.SpotStake[k];
  return total;
}

int32_t ToggleStake(SeatChips& c, int spot, int32_t amount) {
  if (spot < 1 || spot > kSpots) return 0;
  const PocketSet covered = kTable.spot[spot].pockets;
  const int32_t m = ReturnMultiple(PocketCount(covered));
  const int32_t old = c.SpotStake[spot];
  int32_t change = 0;
  if (old != 0) {
    change = -old;
  } else if (amount > 0) {
    change = amount;
  } else {
    return 0;
  }
  for (int p = 1; p <= kPockets; ++p)
    if (covered & PocketBit(p)) c.PocketReturn[p] += change * m;
  c.SpotStake[spot] = old + change;
  return change;
}

namespace {

// The pockets a spot covers in reading order: 0 and 00 first, then the
// numbers upwards.
std::vector<int> CoveredInOrder(PocketSet s) {
  std::vector<int> out;
  for (int p : {kZero, kDoubleZero})
    if (s & PocketBit(p)) out.push_back(p);
  for (int p = 1; p <= 36; ++p)
    if (s & PocketBit(p)) out.push_back(p);
  return out;
}

std::string Joined(const std::vector<int>& pockets) {
  std::string text;
  for (int p : pockets) text += (text.empty() ? "" : "/") + std::string(PocketLabel(p));
  return text;
}

std::string Range(const std::vector<int>& pockets) {
  return std::string(PocketLabel(pockets.front())) + "-" + PocketLabel(pockets.back());
}

}  // namespace

std::string SpotName(int spot) {
  if (spot < 1 || spot > kSpots) return "";
  const PocketSet s = kTable.spot[spot].pockets;
  const std::vector<int> p = CoveredInOrder(s);
  const bool numbersOnly = !(s & (PocketBit(kZero) | PocketBit(kDoubleZero)));
  switch (p.size()) {
    case 1: return PocketLabel(p[0]);
    case 2: return "Split " + Joined(p);
    case 3: return "Street " + (numbersOnly ? Range(p) : Joined(p));
    case 4: return "Corner " + Joined(p);
    case 5: return "Five Numbers";
    case 6: return "Line " + Range(p);
    case 12: {
      static const char* const kOrdinal[4] = {"", "1st", "2nd", "3rd"};
      if (p[1] == p[0] + 1) return std::string(kOrdinal[DozenOf(p[0])]) + " 12";
      return std::string(kOrdinal[p[0]]) + " Column";
    }
    case 18: {
      auto all = [&](auto test) { return std::all_of(p.begin(), p.end(), test); };
      if (all([](int n) { return n <= 18; })) return "1-18";
      if (all([](int n) { return n >= 19; })) return "19-36";
      if (all([](int n) { return n % 2 == 0; })) return "Even";
      if (all([](int n) { return n % 2 == 1; })) return "Odd";
      return IsRed(p[0]) ? "Red" : "Black";
    }
    default: return "";
  }
}

std::string StakesText(const SeatChips& c) {
  std::vector<int> spots;
  for (int k = 1; k <= kSpots; ++k)
    if (c.SpotStake[k] > 0) spots.push_back(k);
  // Fewer pockets first; among equals the first pocket in reading order.
  auto key = [](int k) {
    const std::vector<int> p = CoveredInOrder(kTable.spot[k].pockets);
    const int first = p.empty() ? 0 : (p[0] > 36 ? p[0] - 38 : p[0]);
    return std::pair<int, int>(static_cast<int>(p.size()), first);
  };
  std::stable_sort(spots.begin(), spots.end(), [&](int a, int b) { return key(a) < key(b); });
  std::string text;
  for (int k : spots) text += (text.empty() ? "" : ", ") + SpotName(k) + " $" + std::to_string(c.SpotStake[k]);
  return text.empty() ? "no bets" : text;
}

int ColumnBoxOf(int n) {
  if (n < 1 || n > 36) return 0;
  return n % 3 == 0 ? 1 : (n % 3 == 2 ? 2 : 3);
}
int DozenOf(int n) { return (n < 1 || n > 36) ? 0 : (n - 1) / 12 + 1; }
int LowHighBoxOf(int n) { return (n < 1 || n > 36) ? 0 : (n <= 18 ? 1 : 6); }
int EvenOddBoxOf(int n) { return (n < 1 || n > 36) ? 0 : (n % 2 == 0 ? 2 : 5); }
int RedBlackBoxOf(int n) { return (n < 1 || n > 36) ? 0 : (kRed[n] ? 3 : 4); }

void SettleSeat(const SeatChips& c, int w, double* bank, double* bet, double* win) {
  const int32_t back = ReturnFor(c, w);
  *win = back - *bet;
  *bank += back;
  *bet = StakeTotal(c);
  *bank -= *bet;
}

}  // namespace roulette

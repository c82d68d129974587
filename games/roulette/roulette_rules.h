// The rules of the double-zero table as plain data and plain functions: the
// pockets, the 159 places a chip can lie, what each covers and returns, how a
// pointer position or an arrow key picks a place, and the settlement of a
// seat. Nothing here draws.
#pragma once
#include <cstdint>
#include <string>

namespace roulette {

// Pockets 1..36 are the numbers, 37 the single zero "0", 38 the double zero "00".
constexpr int kPockets = 38;
constexpr int kZero = 37;
constexpr int kDoubleZero = 38;
constexpr int kSpots = 159;

bool IsRed(int pocket);
bool IsBlack(int pocket);
const char* PocketLabel(int pocket);  // "1".."36", "0", "00"

// The pockets in their order round the wheel, and a pocket's neighbours there.
extern const int kWheelOrder[kPockets];
int WheelLeft(int pocket);
int WheelRight(int pocket);

// One bit per pocket (bit p for pocket p).
using PocketSet = uint64_t;
constexpr PocketSet PocketBit(int p) { return PocketSet{1} << p; }
int PocketCount(PocketSet s);

enum class SpotKind : uint8_t {
  kStraight, kZero, kSplit, kZeroSplit, kTrio, kStreet, kCorner, kFiveNumber, kSixLine,
  kColumn, kDozen, kEvenMoney
};

struct BetSpot {
  int x, y;          // chip place
  SpotKind kind;
  PocketSet pockets;  // the pockets the spot covers
};

// Spots 1..kSpots (index 0 is an empty spot that covers nothing).
const BetSpot& Spot(int k);
// The spot whose chip place is (x, y), or 0.
int SpotAtPlace(int x, int y);

// What a chip comes back as, stake included, for each unit staked when one of
// q covered pockets wins: 35 div q + 1, the five-number spot 7 instead of 8.
int ReturnMultiple(int coveredPockets);

// --- selection -----------------------------------------------------------
struct Point {
  int x, y;
};
constexpr Point kStartSelection = {310, 142};

// Snaps a pointer position to a selection point; false when the position lies
// outside the layout or in one of its dead bands.
bool SnapToSpot(int x, int y, Point* snapped);
// The spot a snapped selection point picks (the bottom line of the grid picks
// the same spots as the top line), or 0.
int SpotAtSelection(Point p);
// The selection after one arrow key (scan code Up, Down, Left, Right); the
// point is unchanged when the step would leave the layout.
Point MoveSelection(Point p, int scan);

// --- a seat's chips --------------------------------------------------------
struct SeatChips {
  int32_t SpotStake[kSpots + 1];
  int32_t PocketReturn[kPockets + 1];
};
void ClearChips(SeatChips& c);
int32_t StakeTotal(const SeatChips& c);

// A spot's bet as players call it, from the pockets it covers: the number,
// "Split 8/9", "Street 1-3", "Corner 1/2/4/5", "Five Numbers", "Line 1-6",
// "1st 12", "2nd Column", "Red", "1-18"...; "" for no spot.
std::string SpotName(int spot);
// Every chip of a seat as "17 $5, Red $10, Split 8/9 $5": the single
// numbers first, then the bets that cover more; "no bets" when none.
std::string StakesText(const SeatChips& c);

// Puts a chip of `amount` on the spot, or takes the seat's chip off if it has
// one there. Returns the change in money on the table: +amount placed,
// -stake taken off, 0 when nothing happened (an amount of 0 on a free spot).
int32_t ToggleStake(SeatChips& c, int spot, int32_t amount);

// The money a seat gets back (stakes included) when pocket w wins.
inline int32_t ReturnFor(const SeatChips& c, int w) {
  return (w >= 1 && w <= kPockets) ? c.PocketReturn[w] : 0;
}

// The outside boxes a number wins (for its frames): column 1..3 from the top
// row, dozen 1..3, and the even-money boxes 1..6 (1-18, EVEN, RED, BLACK, ODD,
// 19-36). Zero for 0 and 00.
int ColumnBoxOf(int pocket);
int DozenOf(int pocket);
int LowHighBoxOf(int pocket);   // 1 or 6
int EvenOddBoxOf(int pocket);   // 2 or 5
int RedBlackBoxOf(int pocket);  // 3 or 4

// Settles one seat after pocket w won: what comes back goes to the bank, the
// chips stay on the layout and are bought again, and win is the seat's net
// result of the spin.
void SettleSeat(const SeatChips& c, int w, double* bank, double* bet, double* win);

}  // namespace roulette

// The craps bets and the settlement of a roll, as plain functions over plain
// data: nothing here draws or reads a key. The screen calls them and shows
// what they did.
#pragma once
#include <cstdint>
#include <string>

namespace craps {

// Rows of the bet grid.
enum BetRow : int {
  kPass = 1, kCome = 2, kDontPass = 3, kDontCome = 4,
  kField = 5, kPlace = 6, kBig = 7, kHard = 8, kOneRoll = 9,
};
constexpr int kRows = 9, kColumns = 14;
constexpr int kOddsRows = 4;
constexpr int kFlat = 1;       // column of a line, come box or field stake
constexpr int kAnySeven = 7;   // one-roll columns: 2, 3, 7, 11, 12 and these two
constexpr int kAnyCraps = 13;
constexpr int kHorn = 14;
constexpr int kMostOddsMultiple = 5;

// Stakes in whole dollars. Cells are indexed from 1 like the rows and columns
// of the layout; index 0 is unused.
struct CrapsBetGrid {
  int32_t stake[kRows + 1][kColumns + 1];
};
struct OddsGrid {
  int32_t stake[kOddsRows + 1][kColumns + 1];
};
// What a seat had before its settlement: every stake, the take plus lay odds
// of rows 1 to 4, and the four flat stakes of the lines and boxes.
struct StakeSnapshot {
  int32_t stake[kRows + 1][kColumns + 1];
  int32_t odds[kOddsRows + 1][kColumns + 1];
  int32_t flat[kOddsRows + 1];
};

struct CrapsSeat {
  CrapsBetGrid grid;
  OddsGrid TakeOdds;   // behind pass and come bets on a number
  OddsGrid LayOdds;    // behind don't pass and don't come bets on a number
  StakeSnapshot snapshot;
  int OddsMultiple;    // 0..5; 0 asks at every odds bet
};

// --- payout constants (a hair above the exact ratios) ------------------------
double FieldPays(int total);        // returned per dollar, stake included
double PlacePays(int number);       // winnings per dollar
double HardwayPays(int number);     // returned per dollar
double OneRollPays(int total);      // returned per dollar (2, 3, 7, 11, 12)
double TrueOdds(int number);        // take odds winnings per dollar
double LayPays(int number);         // lay odds winnings per dollar laid

bool IsPointNumber(int total);      // 4, 5, 6, 8, 9, 10

// --- the odds prompts -------------------------------------------------------------
// How a seat's odds multiple is chosen when its OddsMultiple is 0: the screen
// asks the player; a simulation answers at once. Returns 0..5.
struct OddsChooser {
  virtual int Multiple(int seatNumber, int row, int number) = 0;
 protected:
  ~OddsChooser() = default;
};
// A chooser that always answers the same multiple.
struct FixedOdds final : OddsChooser {
  int m = 0;
  explicit FixedOdds(int multiple) : m(multiple) {}
  int Multiple(int, int, int) override { return m; }
};

// The odds stake behind a bet of `stake` on `number` at multiple m, rounded up
// so it pays whole dollars at 6 to 5 and 3 to 2.
int32_t TakeOddsAmount(int32_t stake, int m, int number);
// The lay stake that wins stake x m on `number`, rounded up to what pays whole.
int32_t LayOddsAmount(int32_t stake, int m, int number);

// Stakes the odds behind the bet of row (pass or come) on number n and charges
// the bank. The multiple is the seat's OddsMultiple, or the chooser's answer
// when that is 0. Returns the odds stake.
int32_t TakeOddsPrompt(int seatNumber, CrapsSeat& s, double& bank, int row, int n, OddsChooser& ask);
// The same for don't pass and don't come.
int32_t LayOddsPrompt(int seatNumber, CrapsSeat& s, double& bank, int row, int n, OddsChooser& ask);

// --- a roll ----------------------------------------------------------------------
struct SettleResult {
  double win;     // the seat's net result of the roll
  int point;      // the point after this roll
  bool movedTo;   // a line or come bet moved onto the number
};
// Settles one seat on the dice against the pre-roll point: paid amounts go
// into the bank at once, stakes change in place, line and come bets move onto
// the number (asking for their odds). The win equals the change of the
// seat's money (bank plus everything on the layout) over the roll, once
// ChargeStandingBets has run.
SettleResult SettleSeat(int seatNumber, CrapsSeat& s, double& bank, int point, int d1, int d2,
                        OddsChooser& ask);
// Moves the roll's result into the bank and buys the standing bets back at
// their pre-roll size. Returns the seat's bet total (every stake and odds).
double ChargeStandingBets(CrapsSeat& s, double& bank);

// --- sums and taking down ------------------------------------------------------
int32_t SeatTotal(const CrapsSeat& s);               // every stake and odds
int32_t OddsTotal(const CrapsSeat& s);               // the take and lay odds alone
// Every stake of a seat in words, in the layout's order, odds with the bet
// they stand behind: "Pass 6 $5 odds $10, Big 8 $5, 11 $5"; "no bets".
std::string StakesText(const CrapsSeat& s);
// Line and come bets on a number with their odds: what a player may not take
// down.
int32_t CommittedTotal(const CrapsSeat& s);
bool HasLineBetOnNumber(const CrapsSeat& s);         // pass or don't pass on a number
void ClearSeat(CrapsSeat& s);                        // every stake and odds 0
// Every stake a player may take down off the layout; returns the amount.
int32_t TakeDownRemovable(CrapsSeat& s);
// The total a pass or don't pass marker shows: the line and every number.
int32_t LineTotal(const CrapsSeat& s, int row);

}  // namespace craps

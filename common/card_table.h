// The card table shared by table blackjack and the card room (Red Dog, Super
// Pan 9): the green felt with its four betting circles, the six command
// buttons with their captions and states, the bet entry over a seat's button,
// the YES/NO question box and the placing of the standing bets.
//
// The seats' money is the seat panel's (casino::table): TableSeat::bank is the
// bank, TableSeat::bet the seat's standing bet; the money lying in a seat's
// circle is cardTable.circle[seat]. A program calls, in this order:
//
//   casino::SetupTable(TableGame::kBlackjack);        // seats from the roster
//   casino::SetupCardTable(casino::kBlackjackTable);  // or kCardRoomTable
//   casino::DrawCardTable();                          // felt and circles
//   casino::DrawSeatPanel();
//   casino::SetupCardTableButtons();                  // states all 0, drawn
//   ... casino::CardTableBetEntry() each round, then casino::PlaceStandingBets(),
//   the round, casino::SaveSettledCardTableRound(), casino::CardTableAfterRound()
//
// What differs between the two programs is held in a CardTableStyle.
#pragma once
#include <string>

#include "common/roster.h"
#include "common/screen_kit.h"

namespace casino {

struct CardTableStyle {
  int fill;                 // screen fill colour (14)
  int feltLeft, feltRight;  // x of the felt's straight sides
  int feltRadiusX;          // horizontal radius of the felt's lower edge
  int floodX;               // x of the felt's flood-fill seed (y 44)
  bool buttonOneFromCircles;  // button 1 in betting: from the circles' total (else the bets')
  bool afterRoundBothSecond;  // after a round: QUIT and PLAY AGAIN both in their second meaning
  // The command buttons (top 320, height 27 in both programs).
  int buttonLeft = 66, buttonPitch = 86, buttonWidth = 76;
};
// Table blackjack: felt x 5..634, radius 315, seed x 7; button 1 from the bets.
extern const CardTableStyle kBlackjackTable;
// The card room: felt x 19..620, radius 301, seed x 21; button 1 from the
// circles; after a round QUIT and PLAY AGAIN; buttons left 61, pitch 90,
// width 70.
extern const CardTableStyle kCardRoomTable;

// Betting circle centres of table blackjack, seats 1..4 (index 0 unused).
// The card room's games lay theirs elsewhere (SetCirclePlaces).
extern const int kCircleX[kMaxSeats + 1];
extern const int kCircleY[kMaxSeats + 1];

enum class CardTablePhase { kBetting, kPlay, kAfterRound };

struct CardTable {
  CardTableStyle style = {14, 5, 634, 315, 7, false, false};
  double circle[kMaxSeats + 1] = {};   // money lying in each seat's circle
  double circleShown[kMaxSeats + 1] = {};
  bool active[kMaxSeats + 1] = {};     // the seat takes part in the round
  int circleX[kMaxSeats + 1] = {};   // circle centres (SetupCardTable)
  int circleY[kMaxSeats + 1] = {};
  // The wait for a command: WaitForCommand unless the program sets its own.
  Command (*wait)() = nullptr;
};
extern CardTable cardTable;

// Resets the circles and the active flags and takes the style.
void SetupCardTable(const CardTableStyle& style);
// Other circle centres than blackjack's (seats 1..4; index 0 unused).
void SetCirclePlaces(const int x[kMaxSeats + 1], const int y[kMaxSeats + 1]);

// --- the felt -----------------------------------------------------------------
void DrawCardTable();      // the whole screen: fill, felt edge, felt, circles
void DrawBetCircles();
void ShowCircleAmount(int seat);           // width 4, no decimals, black
void SetCircleAmount(int seat, double amount);  // old text erased in green
// The circle's money back to the bank; the seat's bet 0; figures replaced.
void ReturnCircleToBank(int seat);

// --- the command buttons --------------------------------------------------------
// Six buttons at the style's places, top 320, keys "RD1234" and second keys
// "QP    ". States all 0 and drawn.
void SetupCardTableButtons();
void CardTableCaptions(int button, std::string& line1, std::string& line2);
// The states of a phase (only buttons whose state changes are redrawn).
void SetCardTablePhase(CardTablePhase phase);
double SeatBetsTotal();    // the seats' standing bets
double CircleTotal();      // the money in the circles
// One command: a key or a click on an enabled button.
Command WaitCardTableCommand();

// The bet phase: repeats until DEAL (returns 'D') or QUIT (returns 'Q').
// R removes every bet; 1..4 types the seat's new bet (at most 4 digits) over
// its button; a click on a seat's circle raises its bet by 5. A seat takes
// part when its bet is above 0.
// The seat whose betting circle lies at (x, y), or 0.
int CircleAt(int x, int y);
char CardTableBetEntry();

// --- the question box -----------------------------------------------------------
// The current seat's name (table.current) followed by text, with YES and NO.
// Returns 'Y' or 'N'.
char AskYesNo(const std::string& text);
void EraseQuestion();
// The YES/NO box's answer at a click, or ' ' (for callers with their own wait).
char YesNoAt(int x, int y);

// Every active seat whose circle differs from its bet has its bet placed: the
// circle holds the bet and the bank pays the difference.
void PlaceStandingBets();
// The deal of a new round: every seat's Win row, which showed the last
// round's net result until now, reads 0.00.
void ClearRoundResults();

// --- after a round ---------------------------------------------------------------
// A round is settled (every hand or coup paid, the circles and the seats'
// wins shown): the roster takes what a close at this moment would leave,
// every circle and every win in its bank and no bet standing, and is
// written. The one place a card-table round is saved.
void SaveSettledCardTableRound();

// After a round: PLAY AGAIN ('P') or QUIT ('Q'), whichever the players give.
// While button 1 reads REMOVE ALL BETS (table blackjack with bets standing)
// it calls removeAll, which takes every bet down; button 1 then reads QUIT.
char CardTableAfterRound(void (*removeAll)());

}  // namespace casino

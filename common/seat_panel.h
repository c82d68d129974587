// The table games' seat panel ("Name:", "Bank:", "Bet:", "Win:" with one
// column per seat), the per-seat money behind it, the bet amount, the
// place-or-remove rule, the command button captions and the command frame of
// the betting tables. The tables differ only in a few numbers, held in one
// style per game.
#pragma once
#include <optional>
#include <string>

#include "common/roster.h"
#include "common/screen_kit.h"

namespace casino {

enum class TableGame { kCraps, kRoulette, kBaccarat, kBlackjack, kCardRoom };
enum class TableMode { SeatChoice, SeatBetting, NumberChoice };

struct TableSeat {
  std::string name;
  int colour = 0;
  double bank = 0, bet = 0, win = 0;
  // The card tables keep in win the money a round paid that has not yet gone
  // to the bank (it is collected when the next round begins), so their Win
  // row shows this instead: the round's net result, what came back less what
  // the round's bets cost, negative for a loss.
  double result = 0;
  // What the panel figures showed when last drawn: a figure is replaced by
  // drawing the shown text in the seat colour, then the new one in the
  // seat's ink (SeatInk).
  double shownBank = 0, shownBet = 0, shownWin = 0;
  int BetAmount = 5;
};

// What differs between the tables.
struct TableStyle {
  int leftBase;        // L = leftBase - 88 n
  int top;             // T
  int frameColour;
  int labelDx;         // label x = L + labelDx
  int columnTopDy;     // seat columns start at T + columnTopDy
  int nameY;           // y of the names; -1: T + 2
  bool wholeBet;       // Bet shown as a whole number in 3 characters
  int amountButton;    // button of the bet amount entry; 0: the seat's own
  int amountDigits;    // digits of the bet amount entry
  char coupKey;        // 'S' spin or shoot, 'D' deal; 0 for the card tables
  const char* coupCaption;
  bool escapeQuits;    // Escape ends the program like "Q" (craps)
  bool escapeEndsBetting;  // Escape ends a seat's betting like "Q" (roulette, baccarat)
  bool winRowIsResult;     // the Win row shows TableSeat::result (the card tables)
};
const TableStyle& StyleOf(TableGame g);

struct Table {
  TableGame game = TableGame::kRoulette;
  int n = 0;                  // seats 1..n are at the table
  int current = 1;
  TableMode mode = TableMode::SeatChoice;
  TableSeat seat[kMaxSeats + 1];
  bool anyBet = false;        // money lies on the table (for the captions)
  bool seatHasBet = false;    // the current seat has money on the table
  // Captions last drawn on each button, so a button is redrawn only when
  // its state or its text changes (RedrawChangedButtons).
  std::string drawn1[7], drawn2[7];
  std::optional<ButtonState> drawnState[7];  // none: not drawn since forgotten
};
extern Table table;

const TableStyle& Style();  // of table.game

// Seats from the roster (names, colours, banks), bets and wins 0, the shown
// figures equal to the real ones, BetAmount 5, SeatChoice.
void SetupTable(TableGame game);

// --- the panel ------------------------------------------------------------
int PanelLeft();  // L for the current game and seat count
void DrawSeatPanel();
void DrawSeatFigures(int seat, int colour);
void RefreshBank(int seat);
void RefreshBet(int seat);
void RefreshWin(int seat);
// What the Win row of a seat shows: its win, or at the card tables its result.
double WinFigure(const TableSeat& s);
void ClearWin(int seat);
void ClearAllWins();

// --- money ---------------------------------------------------------------------
// The place-or-remove rule on one stake of a seat, without drawing: a stake
// already there comes off (back to the bank), otherwise BetAmount goes on.
// Returns the change of the money on the table (0: nothing happened).
double PlaceOrRemove(TableSeat& s, double* stake);
// The same followed by RefreshBet and RefreshBank.
double ToggleBet(int seat, double* stake);
// Money coming back from the table to the bank, without drawing.
void ReturnToBank(TableSeat& s, double amount);
// Reads a new BetAmount on the game's button and redraws it.
void EnterBetAmount(int seat);
// Banks and bets into the roster, then WriteRoster.
void WriteTableRoster();
// A coup, spin or roll is settled and every seat's bet shows what stands on
// the table: the roster takes what a close at this moment would leave, and
// is written. What a player may take down counts in the bank; what the rules
// keep out until it is decided (craps' line and come bets on a number with
// their odds: `committed`, null for none) stays out as the seat's bet. The
// one place a betting table's settled round is saved.
void WriteSettledTableRoster(double (*committed)(int seat) = nullptr);

// --- buttons and input ---------------------------------------------------------
void TableButtonCaptions(int button, std::string& line1, std::string& line2);
// The six button states of the current mode (roulette and baccarat scheme).
void TableButtonStates(ButtonState states[7]);
// Sets up the button bar of the game (geometry, captions).
void SetupTableButtons(int count, int left, int pitch, int width, int top);
// Brings the buttons up to date with the mode and the money on the table:
// only buttons whose state or captions change are drawn again.
void UpdateTableButtons(bool anyBet, bool seatHasBet);
// Draws every button afresh.
void DrawTableButtons(bool anyBet, bool seatHasBet);
// Draws one button and remembers what it shows.
void DrawTableButton(int button, ButtonState state);
// The redraw-what-changed rule of every table's buttons, for a game with
// states and captions of its own (craps): each button whose state, or whose
// captions (the bar's caption function at the new state), differ from what
// it shows is drawn again.
void RedrawChangedButtons(const ButtonState states[7]);
// Forgets what the buttons show: the next RedrawChangedButtons draws all.
void ForgetDrawnButtons();

// The tables' name for the screen kit's Command.
using TableCommand = Command;
// Waits for a key or a click. A click on an enabled button gives its
// command letter; an extended key is read whole (0 and its scan code).
TableCommand WaitTableCommand();

// --- the command frame ------------------------------------------------------------
// What each betting table adds to the frame. Any hook may be null.
struct TableHooks {
  TableCommand (*wait)() = nullptr;          // default WaitTableCommand
  bool (*anyBet)() = nullptr;                // money lies on the table
  bool (*seatHasBet)(int seat) = nullptr;
  void (*onCommand)(const TableCommand&) = nullptr;  // after the wins are cleared
  void (*removeAll)() = nullptr;
  bool (*canRemoveAll)() = nullptr;
  void (*removeSeat)(int seat) = nullptr;    // null: no per-seat remove
  void (*coup)() = nullptr;
  void (*enterBetting)(int seat) = nullptr;
  void (*leaveBetting)(int seat) = nullptr;
  void (*choiceOther)(const TableCommand&) = nullptr;   // other commands in SeatChoice
  void (*bettingOther)(const TableCommand&) = nullptr;  // the game's bet keys and clicks
  // A game whose buttons read otherwise (craps) brings them up to date
  // itself; null: the roulette and baccarat captions and states.
  void (*buttons)() = nullptr;
};
// Runs the frame until the players quit with no money on the table; the
// roster has then been written. Returns the exit code (0).
int RunBettingTable(const TableHooks& hooks);

}  // namespace casino

// The console every video machine shares: the cabinet, the seat list, the
// player panel, the coin tray, the command row, taking coins, counting up a
// win and passing the machine from player to player. The games plug in their
// play through hooks and their few layout numbers through MachineSettings.
#pragma once
#include <string>

#include "common/roster.h"
#include "common/screen_kit.h"

namespace casino {

struct ConsoleSeat {
  std::string name;      // at most 8 characters
  double bank = 0;
  double bet = 0;        // money in the machine for the current or latest play
  double winnings = 0;   // the latest play's win while it is paid
  int colour = 0;
};

// The cabinet's outline: the usual one, and the narrower, shorter one of the
// blackjack machine.
struct CabinetShape {
  int left, right;        // outer x of the posts, bar and lower box
  int postOffset;         // the posts end at glass bottom + this; the bar follows
  int sideLines;          // side lines left and right of the lower box
  int slatRows;           // rows of grey slats on the console front
};
extern const CabinetShape kStandardCabinet;
extern const CabinetShape kVideoBlackjackCabinet;

// The strips copied to the screen edges at the end of the start-up drawing.
struct SideCopy {
  int fromLeft, fromRight, toLeft;
};

// The defaults are the draw poker machine's. The others, for reference:
//   keno:      maximumBet 4, glassBottom 255, panelTop 297, glassColour 11,
//              trayInset 17, buttonTop 265, sixth 'C' "CLEAR"/"NUMBERS",
//              oneCoinToneAfter 480, silentReplay and dropOffButtonKeys
//   slots:     maximumBet 5, glassBottom 230, glassColour 8, buttonTop 240,
//              buttonCount 5, buttonPitch 100, playCaption "PULL",
//              panelInCabinet and showWinnings false,
//              sides {561, 626, 0} and {70, 83, 626}
//   blackjack: UseVideoBlackjackCabinet, maximumBet 10, buttonTop 210,
//              buttonCount 5, buttonLeft 106, buttonPitch 88, buttonWidth 78
struct MachineSettings {
  double coinValue = 1.00;
  double maximumBet = 0;
  int glassBottom = 240;   // G
  int panelTop = 290;      // P
  int glassColour = 9;
  const CabinetShape* cabinet = &kStandardCabinet;
  int trayInset = 13;      // k of the coin tray: 17 in keno
  // Command row.
  int buttonTop = 250;     // T
  int buttonCount = 6;
  int buttonLeft = 86, buttonPitch = 80, buttonWidth = 70;
  const char* playCaption = "PLAY";   // "PULL" on the slot machines
  char sixthLetter = ' ';             // 'D' in draw poker, 'C' in keno
  const char* sixthCaption1 = "";
  const char* sixthCaption2 = "";
  bool sixthInPlayPhase = false;      // the sixth button is the play's own command
  // Coins. The coin tone (440 Hz) sounds before each coin goes in, and the
  // last bet played again goes in with its tones. Keno's ONE COIN sounds its
  // own tone once the coin is in, its last bet goes in at once without a
  // tone, and keys of buttons that are off are dropped unseen (elsewhere any
  // coin letter, taken or not, ends the turn's start).
  int oneCoinToneAfter = 0;           // Hz; 0: the coin tone, before the coin
  bool silentReplay = false;
  bool dropOffButtonKeys = false;
  // The slot machines draw their panel themselves and show no winnings.
  bool panelInCabinet = true;
  bool showWinnings = true;
  SideCopy sides[2] = {{541, 571, 0}, {70, 100, 609}};
};

// The blackjack machine's cabinet: its own outline, glass bottom 201, green
// glass, and its own strips at the screen edges. The command row is the
// caller's (five buttons of the card program's geometry).
void UseVideoBlackjackCabinet(MachineSettings& settings);

enum class ConsolePhase { CoinPhase, PlayPhase, AfterPlayPhase };

// The game's hooks. ResetPlayDisplay clears the play area for a new play (may
// be null); a turn runs CoinEntry and then the play, and returns the letter
// CoinEntry returned.
using PlayDisplayHook = void (*)();
using WinnerTextHook = void (*)();
using TurnHook = char (*)();

// A game's own part in the coin phase; every hook may be null.
struct CoinPhaseHooks {
  PlayDisplayHook resetPlayDisplay = nullptr;
  // Sets the command row in place of the console's CoinPhase: before every
  // wait, and once more when the turn's first coin command is taken (then
  // with coinsGoingIn true, as at every wait after it).
  void (*commandRow)(bool coinsGoingIn) = nullptr;
  // Every other command while no coin has gone in yet: a key, an extended
  // key (key ' ' and its scan code), a click off the enabled buttons.
  void (*otherCommand)(const Command& c) = nullptr;
  // After coins went in (the pays the game shows follow the bet).
  void (*coinsIn)() = nullptr;
};

struct VideoConsole {
  MachineSettings settings;
  ConsoleSeat seat[kMaxSeats + 1];   // 1..4
  int count = 0;                     // seated players
  int current = 1;
  int turnStart = 1;
  // What is on the screen, so that a figure can be erased by drawing it again
  // in the colour beneath it.
  std::string listBankShown[kMaxSeats + 1];
  std::string panelBankShown, panelBetShown, panelWinningsShown;
  // Money out of the bank in the play that runs now, and a win counted but
  // not yet in the bank: what closing the window gives back.
  double coinsTaken = 0;
  double betAtTurnStart = 0;
  bool playOpen = false;   // from the coin phase until the play is decided
  double winOwed = 0;
};
extern VideoConsole console;

// Takes the seats from the roster (bets and winnings 0), sets up the command
// row with the machine's letters and captions. Call after ReadRoster.
void SetupConsole(const MachineSettings& settings);

// The screen.
void DrawCabinet();
void CopyCabinetSides();
void DrawSeatList();
void UpdateSeatListBank();
void DrawPlayerPanel();
void DrawCoinTray();
void SetSeatBank(double amount);
void SetSeatBet(double amount);
// The coins figure shows an amount at stake other than the bet (a doubled or
// split hand's coins); the bet itself, played again next turn, is unchanged.
void ShowCoinsFigure(double amount);
void SetSeatWinnings(double amount);
void ShowCoinsInCaption();
// The single figures, for the coin and win counting.
void EraseBetFigure();
void EraseWinningsFigure();
void DrawWinningsFigure();
// The command row as it is at start-up: states as given, drawn in full.
void DrawCommandRow(ButtonState s1, ButtonState s2, ButtonState s3, ButtonState s4, ButtonState s5,
                    ButtonState s6);
void SetConsolePhase(ConsolePhase phase);

// The coin phase of one turn. Returns 'Q', 'S', or 'O' / 'M' / 'P' when a
// play starts.
char CoinEntry(const CoinPhaseHooks& hooks);
char CoinEntry(PlayDisplayHook resetPlayDisplay);
// Pays units x unit into the winnings, counting it up, shows the game's
// winner text, then puts the winnings in the bank. A play already decided
// (PlayDecided) keeps its win for a close meanwhile: the winner text may set
// the exact win after a count-up in larger steps.
void CountUpWinnings(int units, double unit, WinnerTextHook showWinner);
void NextSeat();
// After a play: the after-play phase, and the wait for NEXT PLAYER or QUIT.
// True for QUIT.
bool WaitAfterPlay();
// The game has the play's result: from here on a closed window pays the win
// (or leaves the loss) instead of calling the play off.
void PlayDecided(double win);

// The turns until QUIT; every play a turn starts is saved when the turn
// returns (SaveSettledPlay). Afterwards every seat's bank and bet are in the
// roster, ready for WriteRoster.
void RunTurnLoop(TurnHook turn);

// A play is over and settled, its win in the bank: a close from here on
// changes nothing, the seats go into the roster and it is written (with the
// round the game noted; the current seat's stake is its bet unless the game
// noted one of its own), and a close that came while the play ran ends the
// program here. The one place a video machine's settled play is saved:
// RunTurnLoop calls it after each play, keno after its draw.
void SaveSettledPlay();

// Copies the seats' banks and bets into the roster.
void StoreSeatsInRoster();
// For the window's close: gives back what the play that runs now took (or
// the win being counted) and stores the seats in the roster, so that nothing
// is lost when the program ends there.
void SettleForClose();

// The help page's lines on the coin commands every machine shares; `sixth`
// names the game's own sixth button ("" without one).
struct HelpText;
void AddCoinKeysHelp(HelpText* help, const char* sixth);

}  // namespace casino

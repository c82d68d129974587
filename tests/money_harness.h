// The money harness every game's tests share: a long random session through
// the test machine with one to four players, checking after every move that
//
//   - no money appears or vanishes outside a settlement: every seat's money
//     (its bank plus everything it has on the table or in the machine) is
//     unchanged by a move that settles nothing;
//   - a move that settles a round changes each seat's money by exactly the
//     result the screen shows for that seat (its Win);
//   - after a settled round the roster file already holds every seat's
//     money (its bank, and its stakes where the roster keeps them), as
//     closing the window then would leave it;
//   - the roster written when the program ends holds exactly those banks,
//     every stake taken back first.
//
// A game supplies a MoneyGame:
//
//   run        the program's run function (the harness writes the roster
//              with the players and GameId, installs the data and starts it)
//   move       queues one random move (keys, clicks, random numbers for the
//              program's draws), runs the machine, answers any prompt the
//              move opened, and says what it did (for the failure message)
//   money      a seat's bank plus all it has at stake, read from the
//              program's state
//   settled    whether the move just run settled a round (called once per
//              move, after it ran; it may keep its own record of the last
//              state to see a change)
//   shownWin   a settled seat's result as the screen shows it: the hook
//              checks the screen shows it, then returns it
//   check      optional: the game's own checks after every move
//   quitMove   one move towards the end, checked like any other: takes the
//              stakes back (or plays a round out where nothing can be taken
//              back) and at last quits; the harness calls it until the
//              program ends
//
// and calls PlaySession for each seat count (a few hundred rounds each:
// seconds, not minutes). Failures are gtest failures with the seed, the move
// and what it was in the trace.
#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "platform/backends/test/test_machine.h"

namespace money_harness {

struct MoneyGame {
  int gameId = 0;
  std::function<int()> run;
  std::function<std::string(pc::test::Machine&, std::mt19937&)> move;
  std::function<double(int seat)> money;
  std::function<bool(const pc::test::Machine&)> settled;
  std::function<double(const pc::test::Machine&, int seat)> shownWin;
  std::function<void(const pc::test::Machine&, int players)> check;
  std::function<std::string(pc::test::Machine&)> quitMove;
  // The roster's Bet field holds money at stake (a table game's bets, to be
  // 0 once every stake is back), not a machine's last bet.
  bool rosterBetIsStake = true;
};

struct SessionResult {
  int moves = 0;
  int rounds = 0;       // settled rounds
  bool endedEarly = false;  // the random moves quit the program
  std::string lastMove;
};

// --- pieces for the video machines (the shared console) --------------------
// A money text as the console draws it ("  1,234.50") as a number.
double ParseMoney(const std::string& text);
// The figure drawn at (x, y) in the ink of its seat as the console drew it:
// its leading blanks stand beneath the panel's label.
bool FigureShown(const pc::test::Machine& m, int x, int y, const std::string& text, int ink);
// A play's result as the player panel of `seat` shows it: the winnings figure
// less the coins figure times the coin, both checked on the screen (panel
// top P) in the seat's ink.
double PanelResult(const pc::test::Machine& m, int seat, int panelTop, const std::string& winnings, double coinValue);
// `settled` for a machine whose play is paid and over when NEXT PLAYER
// comes up (button 4 in its second meaning).
std::function<bool(const pc::test::Machine&)> SettledWhenNextPlayerComesUp();

// A video machine on the shared console, its player panel's top at
// panelTop: a play is paid and over when NEXT PLAYER comes up; the player
// playing wins what the panel shows, the others nothing; the pointer shows
// after every move; the roster's Bet is the last bet, not money at stake.
// The caller adds its quitMove (and may widen check).
MoneyGame ConsoleMachine(int gameId, std::function<int()> run,
                         std::function<std::string(pc::test::Machine&, std::mt19937&)> move,
                         std::function<double(int seat)> money, int panelTop);

// `quitMove` for a video machine: while `inPlay()` the play's own key
// (`finishKey`, named `finishName`: DRAW, STAND) plays it out; coins in are
// played (PLAY); a play of no coins takes the most (MAXIMUM COINS); then QUIT.
std::function<std::string(pc::test::Machine&)> ConsoleQuitMove(std::function<bool()> inPlay, char finishKey,
                                                              std::string finishName);

// `quitMove` for a seat-panel table whose stakes may all be taken down: out
// of a seat's betting (Q), every stake back (R, named `stakesBack`) while
// `anyStake()`, then QUIT.
std::function<std::string(pc::test::Machine&)> TableQuitMove(std::function<bool()> anyStake, std::string stakesBack);

// players 1..4 with banks 20, 40, 60, 80 (small, so that some go below zero);
// runs until `rounds` rounds settled or maxMoves moves.
SessionResult PlaySession(const MoneyGame& game, int players, uint32_t seed, int rounds, int maxMoves);

// One evening in one game directory: the launcher's seating, then every
// game registered below in turn (by name), each for `roundsPerGame` rounds
// or `maxMovesPerGame` moves and then quit, the banks carried from game to
// game by the roster, every game checked as PlaySession checks it, the
// history's rounds numbered on from game to game. Returns the rounds played.
int PlayEvening(int players, uint32_t seed, int roundsPerGame, int maxMovesPerGame);
// A game's test file registers its MoneyGame for the evening:
//   const money_harness::EveningGame kEvening("video poker", PokerMachine);
// `make` gives a game whose hooks hold everything they use.
struct EveningGame {
  EveningGame(const char* name, std::function<MoneyGame()> make);
};

// `sessions` sessions of `players` (seeds seedBase * players + 1, + 2, ...),
// each expected to settle rounds; stops at the first failure.
void PlaySessions(const MoneyGame& game, int players, int sessions, uint32_t seedBase, int rounds, int maxMoves);

}  // namespace money_harness

// Which program of the suite is running, and the few things the shared
// routines do differently for each. A program calls BeginProgram first thing;
// it resets every piece of shared state, so a test can run programs one after
// another in one process.
#pragma once
#include <string>

namespace casino {

enum class ProgramId { kLobby, kCardshoe, kDrawhand, kBallpick, kSlots, kCraps, kRoulette,
                       kBaccarat, kCardroom };

struct ProgramTraits {
  ProgramId id;
  const char* folder;     // its source folder (with the program's main.cpp)
  const char* file;       // the file name the launcher starts
  const char* title;      // window title
  int nameLength;         // longest name kept from the roster (8 or 10)
  int disabledFace;       // face colour of a disabled button (0 or 8)
};

// The table of programs is in common/catalogue.cpp.
const ProgramTraits& Traits(ProgramId id);
const ProgramTraits& CurrentProgram();

// Resets the roster, pointer, button bar, house rules and input state to their
// start values and remembers the program for the routines that differ.
void BeginProgram(ProgramId id);

// --- A game program started on its own ---------------------------------
// The launcher puts the chosen game's number into roster.GameId before it
// starts a program. A game program started by hand finds whatever the roster
// file holds there: 0 in a fresh installation, or the number of the game that
// ran last. RunGame (common/game_program.h) reads the roster, ends the
// program with no players, and takes the game from the catalogue before
// graphics starts and before anything else reads GameId.

// With no players in the roster (roster.PlayerCount 0, as in a fresh
// installation or with iddata.dat missing) there is nobody to seat: writes the
// one line kNoPlayersLine on the text screen and ends the program with exit
// code 1 (pc::Exit), having written no file. With players it returns at once.
// Call it before graphics starts and before any close handler is set.
void RequirePlayers();
extern const char kNoPlayersLine[];

// Every piece of shared state registers a reset here (called by BeginProgram,
// in the order of registration; there is no limit to their number).
struct ResetHook {
  explicit ResetHook(void (*fn)());
};

}  // namespace casino

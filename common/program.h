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
  const char* title;      // window title
  int nameLength;         // longest name kept from the roster (8 or 10)
  int disabledFace;       // face colour of a disabled button (0 or 8)
};

const ProgramTraits& Traits(ProgramId id);
const ProgramTraits& CurrentProgram();

// Resets the roster, pointer, button bar, house rules and input state to their
// start values and remembers the program for the routines that differ.
void BeginProgram(ProgramId id);

// Every piece of shared state registers a reset here (called by BeginProgram).
struct ResetHook {
  explicit ResetHook(void (*fn)());
};

}  // namespace casino

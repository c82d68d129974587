#include "common/program.h"

#include <vector>

#include "common/roster.h"
#include "platform/pc.h"

namespace casino {
namespace {

ProgramId g_current = ProgramId::kLobby;

// Built on first use: hooks register themselves while the program's static
// objects are constructed, in no fixed order between files.
std::vector<void (*)()>& Hooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}

}  // namespace

ResetHook::ResetHook(void (*fn)()) { Hooks().push_back(fn); }

const ProgramTraits& CurrentProgram() { return Traits(g_current); }

void BeginProgram(ProgramId id) {
  g_current = id;
  // By index: a hook may register another one.
  for (size_t i = 0; i < Hooks().size(); ++i) Hooks()[i]();
}

const char kNoPlayersLine[] =
    "No players are seated: the casino starts from the launcher (lobby).\n";

void RequirePlayers() {
  if (roster.PlayerCount > 0) return;
  pc::ConsoleWrite(kNoPlayersLine);
  pc::Exit(1);
}

}  // namespace casino

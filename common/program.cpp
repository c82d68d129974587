#include "common/program.h"

#include "common/roster.h"
#include "platform/pc.h"

namespace casino {
namespace {

ProgramId g_current = ProgramId::kLobby;

constexpr int kMaxHooks = 64;
void (*g_hooks[kMaxHooks])();
int g_hookCount = 0;

}  // namespace

ResetHook::ResetHook(void (*fn)()) {
  if (g_hookCount < kMaxHooks) g_hooks[g_hookCount++] = fn;
}

const ProgramTraits& CurrentProgram() { return Traits(g_current); }

void BeginProgram(ProgramId id) {
  g_current = id;
  for (int i = 0; i < g_hookCount; ++i) g_hooks[i]();
}

int TakeOwnGameId(std::initializer_list<int> own, int fallback) {
  for (const int id : own)
    if (roster.GameId == id) return id;
  roster.GameId = fallback;
  return fallback;
}

const char kNoPlayersLine[] =
    "No players are seated: the casino starts from the launcher (lobby).\n";

void RequirePlayers() {
  if (roster.PlayerCount > 0) return;
  pc::ConsoleWrite(kNoPlayersLine);
  pc::Exit(1);
}

}  // namespace casino

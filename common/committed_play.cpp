#include "common/committed_play.h"

#include <cstdio>

#include "common/program.h"
#include "common/round_journal.h"
#include "platform/pc.h"

namespace casino {
namespace {

bool g_committed = false;
bool g_closing = false;
char g_default = ' ';
long g_defaultsGiven = 0;

// More waits than any play has, answered by default without the play ending.
constexpr long kMostDefaults = 100000;

void EndNow() {
  g_committed = false;
  pc::SetHurry(false);
  if (void (*handler)() = pc::CloseHandler()) handler();
  pc::Exit(0);
}

// Asked by the backend when the window is closed.
bool HoldTheClose() {
  if (!g_committed) return false;
  g_closing = true;
  pc::SetHurry(true);
  return true;
}

void Reset() {
  g_committed = false;
  g_closing = false;
  g_default = ' ';
  g_defaultsGiven = 0;
  pc::SetHurry(false);
  pc::SetCloseGate(HoldTheClose);
}
const ResetHook kReset(Reset);

}  // namespace

void BeginCommittedPlay(char defaultKey) {
  // Noted before anything of the outcome shows.
  if (!g_committed) JournalCommitted();
  g_committed = true;
  g_default = defaultKey;
  g_defaultsGiven = 0;
}

void SetCloseDefault(char key) { g_default = key; }

void EndCommittedPlay() {
  const bool closing = g_closing;
  if (g_committed) JournalSettled();
  g_committed = false;
  g_default = ' ';
  if (closing) EndNow();
}

bool Closing() { return g_closing; }
bool PlayCommitted() { return g_committed; }

char CloseDefaultKey() {
  if (++g_defaultsGiven > kMostDefaults) {
    std::fprintf(stderr, "The play could not finish by itself after the window was closed.\n");
    EndNow();
  }
  return g_default;
}

}  // namespace casino

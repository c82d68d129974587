// The reset registry: every hook registered, however many, is called by each
// BeginProgram, and the shared state's own hooks still run beside them.
#include <gtest/gtest.h>

#include <vector>

#include "common/program.h"
#include "common/roster.h"

namespace {

int g_calls = 0;
void CountCall() { ++g_calls; }

TEST(ResetHook, EveryHookRunsHoweverManyAreRegistered) {
  // Far more than the shared state registers on its own, so that a registry
  // of fixed size would drop some.
  constexpr int kExtra = 300;
  static std::vector<casino::ResetHook> extra;
  extra.reserve(kExtra);
  for (int i = 0; i < kExtra; ++i) extra.emplace_back(CountCall);

  casino::roster.PlayerCount = 3;
  g_calls = 0;
  casino::BeginProgram(casino::ProgramId::kLobby);
  EXPECT_EQ(g_calls, kExtra);
  EXPECT_EQ(casino::roster.PlayerCount, 0);  // the roster's own reset ran too

  casino::BeginProgram(casino::ProgramId::kLobby);
  EXPECT_EQ(g_calls, 2 * kExtra);
}

}  // namespace

// One evening over every game in one game directory, as the launcher runs
// them: the banks carried from game to game by the roster, every round
// checked by the money harness, and the history kept with them from the
// seating on (after every round each seat's last line holds the bank the
// roster holds, the rounds numbered on from program to program).
#include <gtest/gtest.h>

#include "tests/money_harness.h"
#include "tests/support.h"

namespace {

constexpr int kRoundsPerGame = testing_support::SanitizedOr(8, 30);

TEST(MoneyEvening, EveryGameInTurnKeepsTheHistoryWithTheRoster) {
  for (const int players : {2, 4}) {
    const int rounds = money_harness::PlayEvening(players, 2027u + static_cast<uint32_t>(players), kRoundsPerGame, 1500);
    if (::testing::Test::HasFailure()) return;
    EXPECT_GT(rounds, 0);
  }
}

}  // namespace

// Long random sessions at the three slot machines through the money harness:
// coins one by one or all at once, PULL with coins in or replaying the last
// bet, NEXT PLAYER and SKIP TURN in any order, by key and by click. No money
// appears or vanishes outside a pull, a pull moves the seat's money by the
// winnings shown less the coins shown, and the roster at the end holds the
// banks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/slots/slots.h"
#include "games/slots/slots_state.h"
#include "tests/money_harness.h"
#include "tests/support.h"

namespace {

using pc::test::Machine;

constexpr int P = 290;

double Money(int s) {
  return casino::console.seat[s].bank + slots::g.seat[s].bet * slots::kCoinValue;
}

std::string RandomMove(Machine& m, std::mt19937& rng) {
  std::string what;
  const int r = static_cast<int>(rng() % 10);
  if (r < 6) {
    const char k = "OOOMPPNNNSX"[rng() % 11];
    m.Key(k);
    what = std::string("key ") + k;
  } else if (r < 9) {
    int b = 1 + static_cast<int>(rng() % 5);
    if (b == 1 && rng() % 300) b = 2;  // QUIT, rarely
    m.Click(86 + 100 * (b - 1) + 5 + static_cast<int>(rng() % 60), 242 + static_cast<int>(rng() % 22));
    what = "button " + std::to_string(b);
  } else {
    const int x = static_cast<int>(rng() % 640), y = static_cast<int>(rng() % 350);
    m.Click(x, y);
    what = "click " + std::to_string(x) + "," + std::to_string(y);
  }
  m.Run();
  return what;
}

money_harness::MoneyGame SlotMachine(int machine) {
  money_harness::MoneyGame game;
  game.gameId = machine;
  game.run = slots::Run;
  game.move = RandomMove;
  game.money = Money;
  auto pulls = std::make_shared<long>(0);
  game.settled = [pulls](const Machine&) {
    const bool settled = slots::g.pulls != *pulls;
    *pulls = slots::g.pulls;
    return settled;
  };
  // The panel still shows the player who pulled: the winnings counted in
  // less the coins played, both read off the screen.
  game.shownWin = [](const Machine& m, int s) {
    if (s != slots::g.pullSeat) return 0.0;
    EXPECT_EQ(money_harness::ParseMoney(slots::g.winningsShown), slots::g.pull.win * slots::kCoinValue);
    return money_harness::PanelResult(m, s, P, slots::g.winningsShown, slots::kCoinValue);
  };
  game.check = [](const Machine& m, int) { EXPECT_TRUE(m.PointerVisible()); };
  // Coins in are pulled, then QUIT.
  game.quitMove = [](Machine& m) {
    std::string what;
    if (!slots::g.afterPull && slots::g.seat[casino::console.current].bet > 0) {
      m.Key('P');
      what = "PULL the coins in";
    } else {
      m.Key('Q');
      what = "QUIT";
    }
    m.Run();
    return what;
  };
  game.rosterBetIsStake = false;  // the roster's bet is the last pull's coins
  return game;
}

const money_harness::EveningGame kFruits("slots: fruits", [] { return SlotMachine(slots::kFruits); });
const money_harness::EveningGame kBars("slots: bars", [] { return SlotMachine(slots::kBars); });
const money_harness::EveningGame kSevens("slots: bars & sevens", [] { return SlotMachine(slots::kBarsAndSevens); });

void PlaySessions(int players) {
  constexpr int kRounds = testing_support::SanitizedOr(25, 60);
  for (int machine = slots::kFruits; machine <= slots::kBarsAndSevens; ++machine) {
    SCOPED_TRACE(machine);
    const money_harness::SessionResult r =
        money_harness::PlaySession(SlotMachine(machine), players, 1000 * machine + players, kRounds, 2000);
    if (::testing::Test::HasFailure()) return;
    EXPECT_GT(r.rounds, 0);
  }
}

TEST(SlotsRandomMoney, OnePlayer) { PlaySessions(1); }
TEST(SlotsRandomMoney, TwoPlayers) { PlaySessions(2); }
TEST(SlotsRandomMoney, ThreePlayers) { PlaySessions(3); }
TEST(SlotsRandomMoney, FourPlayers) { PlaySessions(4); }

}  // namespace

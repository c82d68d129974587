// Random play at the keno machine through the money harness: marks by
// clicks, Enter and arrows, coins one by one or all at once, the last bet
// again, CLEAR NUMBERS, SKIP TURN and NEXT PLAYER in any order. No money
// appears or vanishes outside a draw, a draw moves the seat's money by the
// winnings shown less the coins shown, and the roster at the end holds the
// banks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/keno/keno.h"
#include "games/keno/keno_state.h"
#include "tests/money_harness.h"
#include "tests/support.h"

namespace {

using pc::test::Machine;

constexpr int P = 297;

// Coins of the turn are in the machine, the draw not yet decided.
bool CoinsIn() { return casino::console.playOpen && casino::console.coinsTaken > 0; }

// A seat's money: its bank, and the coins in the machine while they go in.
double Money(int s) {
  const bool inMachine = s == casino::console.current && CoinsIn();
  return casino::console.seat[s].bank + (inMachine ? casino::console.coinsTaken : 0);
}

std::string RandomMove(Machine& m, std::mt19937& rng) {
  std::string what;
  const int r = static_cast<int>(rng() % 20);
  if (r < 7) {
    const int x = 86 + static_cast<int>(rng() % 470), y = 45 + static_cast<int>(rng() % 210);
    m.Click(x, y, rng() % 4 ? 1 : 2);
    what = "click " + std::to_string(x) + "," + std::to_string(y);
  } else if (r < 9) {
    m.Key(13);
    what = "Enter";
  } else if (r < 11) {
    const int scans[] = {pc::kUp, pc::kDown, pc::kLeft, pc::kRight, pc::kPgDn, pc::kF10};
    const int k = scans[rng() % 6];
    m.ExtKey(k);
    what = "scan " + std::to_string(k);
  } else if (r < 18) {
    char k = "OOOMMPPNNNSCmx"[rng() % 14];
    if (rng() % 400 == 0) k = 'Q';  // QUIT, rarely
    m.Key(k);
    what = std::string("key ") + k;
  } else {
    int b = 1 + static_cast<int>(rng() % 6);
    if (b == 1 && rng() % 400) b = 4;
    m.Click(86 + 80 * (b - 1) + 10 + static_cast<int>(rng() % 50), 270 + static_cast<int>(rng() % 18));
    what = "button " + std::to_string(b);
  }
  m.Run();
  return what;
}

money_harness::MoneyGame KenoMachine() {
  // A draw is paid and over when NEXT PLAYER comes up; the panel's winnings
  // less the coins it shows, both read off the screen.
  money_harness::MoneyGame g = money_harness::ConsoleMachine(12, keno::Run, RandomMove, Money, P);
  g.check = [](const Machine& m, int) {
    EXPECT_TRUE(m.PointerVisible());
    const keno::Statistics& st = keno::g.stats;
    int32_t numbers = 0;
    for (int r = 1; r <= 80; ++r) numbers += st.record[r];
    EXPECT_EQ(numbers, 20 * st.record[keno::kDrawsRecord]);
    EXPECT_EQ(st.record[keno::kDrawsRecord], st.record[keno::kPaidRecord] + st.record[keno::kUnpaidRecord]);
  };
  // Coins in: the draw is played out; then QUIT.
  g.quitMove = [](Machine& m) {
    std::string what;
    if (CoinsIn()) {
      m.Key('M');
      what = "MAXIMUM COINS";
    } else {
      m.Key('Q');
      what = "QUIT";
    }
    m.Run();
    return what;
  };
  return g;
}

const money_harness::EveningGame kEvening("video keno", KenoMachine);

// Some dozens of draws per seat count (fewer under the sanitizers).
void PlaySessions(int players) {
  constexpr int kRounds = testing_support::SanitizedOr(20, 60);
  const money_harness::MoneyGame game = KenoMachine();
  const money_harness::SessionResult r = money_harness::PlaySession(game, players, 1200 + players, kRounds, 1500);
  if (::testing::Test::HasFailure()) return;
  EXPECT_GT(r.rounds, 0);
}

TEST(KenoMoney, OnePlayer) { PlaySessions(1); }
TEST(KenoMoney, TwoPlayers) { PlaySessions(2); }
TEST(KenoMoney, ThreePlayers) { PlaySessions(3); }
TEST(KenoMoney, FourPlayers) { PlaySessions(4); }

}  // namespace

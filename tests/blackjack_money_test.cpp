// Random play at the video blackjack machine through the money harness: coins
// in one by one or all at once, the last bet again, HIT, STAND and SURRENDER
// by key and by click, NEXT PLAYER and SKIP TURN in any order. No money
// appears or vanishes outside a paid hand, a hand moves the seat's money by
// the winnings shown less the coins shown (whole coins: a surrender of an odd
// bet, a blackjack on one), and the roster after every hand holds the banks.
// Doubles, splits and insurance take stakes the panel does not show, so they
// are left to the random play test.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/blackjack/blackjack.h"
#include "games/blackjack/blackjack_state.h"
#include "tests/money_harness.h"
#include "tests/support.h"

namespace {

using pc::test::Machine;

constexpr int P = 290;

double Money(int s) {
  const casino::ConsoleSeat& seat = casino::console.seat[s];
  const bool inMachine = s == casino::console.current && casino::console.playOpen;
  return seat.bank + (inMachine ? casino::console.coinsTaken : 0);
}

// The hand waits for the player's option (HIT is always offered then).
bool HandOpen() { return blackjack::g.offered[4]; }

std::string RandomMove(Machine& m, std::mt19937& rng) {
  std::string what;
  if (HandOpen()) {
    const int r = static_cast<int>(rng() % 10);
    if (r < 6) {
      const char k = "HHSSUQ"[rng() % 6];  // Q means nothing while a hand is played
      m.Key(k);
      what = std::string("option key ") + k;
    } else if (r < 9) {
      const int i = 4 + static_cast<int>(rng() % 3);  // HIT, STAND, SURRENDER
      m.Click(82 * i + static_cast<int>(rng() % 70), 245 + static_cast<int>(rng() % 25));
      what = "option field " + std::to_string(i);
    } else {
      const int x = static_cast<int>(rng() % 640), y = static_cast<int>(rng() % 240);
      m.Click(x, y);
      what = "click " + std::to_string(x) + "," + std::to_string(y);
    }
  } else {
    const int r = static_cast<int>(rng() % 10);
    if (r < 6) {
      char k = "OOOMPPNNS"[rng() % 9];
      if (rng() % 300 == 0) k = 'Q';
      m.Key(k);
      what = std::string("key ") + k;
    } else {
      int b = 2 + static_cast<int>(rng() % 4);
      if (rng() % 300 == 0) b = 1;  // QUIT, rarely
      m.Click(106 + 88 * (b - 1) + 5 + static_cast<int>(rng() % 65), 212 + static_cast<int>(rng() % 22));
      what = "button " + std::to_string(b);
    }
  }
  m.Run();
  return what;
}

money_harness::MoneyGame BlackjackMachine() {
  money_harness::MoneyGame g = money_harness::ConsoleMachine(11, blackjack::Run, RandomMove, Money, P);
  // A hand that runs is stood on, coins in are played, then QUIT.
  g.quitMove = money_harness::ConsoleQuitMove(HandOpen, 'S', "STAND");
  return g;
}

const money_harness::EveningGame kEvening("video blackjack", BlackjackMachine);

void PlaySessions(int players) {
  constexpr int kSessions = testing_support::SanitizedOr(1, 2);
  money_harness::PlaySessions(BlackjackMachine(), players, kSessions, 100, 200, 3000);
}

TEST(BlackjackMoney, VideoOnePlayer) { PlaySessions(1); }
TEST(BlackjackMoney, VideoFourPlayers) { PlaySessions(4); }

}  // namespace

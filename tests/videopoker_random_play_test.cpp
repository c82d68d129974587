// Random play at the draw poker machine through the money harness: coins in
// one by one or all at once, the last bet again, holds by key and by click,
// DRAW, NEXT PLAYER and SKIP TURN in any order. No money appears or vanishes
// outside a paid play, a play moves the seat's money by the winnings shown
// less the coins shown, and the roster at the end holds the banks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/videopoker/videopoker.h"
#include "tests/money_harness.h"
#include "tests/support.h"

namespace {

using pc::test::Machine;

constexpr int P = 290;

// A seat's money: its bank, and the coins in the machine while its play runs.
double Money(int s) {
  const casino::ConsoleSeat& seat = casino::console.seat[s];
  const bool inMachine = s == casino::console.current && casino::console.playOpen;
  return seat.bank + (inMachine ? casino::console.coinsTaken : 0);
}


std::string RandomMove(Machine& m, std::mt19937& rng) {
  std::string what;
  const int r = static_cast<int>(rng() % 20);
  if (r < 10) {
    char k = "OOMPPDDDNNS12345"[rng() % 16];
    m.Key(k);
    what = std::string("key ") + k;
  } else if (r < 11) {
    m.Key(rng() % 500 ? 'N' : 'Q');
    what = "N, or QUIT";
  } else if (r < 15) {
    const int place = 1 + static_cast<int>(rng() % 5);
    m.Click(100 * place + static_cast<int>(rng() % 50), 140 + static_cast<int>(rng() % 90));
    what = "click on place " + std::to_string(place);
  } else if (r < 19) {
    int b = 1 + static_cast<int>(rng() % 6);
    if (b == 1 && rng() % 500) b = 6;  // QUIT, rarely
    m.Click(86 + 80 * (b - 1) + 10 + static_cast<int>(rng() % 50), 255 + static_cast<int>(rng() % 20));
    what = "button " + std::to_string(b);
  } else {
    const int x = static_cast<int>(rng() % 640), y = static_cast<int>(rng() % 250);
    m.Click(x, y);
    what = "click " + std::to_string(x) + "," + std::to_string(y);
  }
  m.Run();
  return what;
}

money_harness::MoneyGame PokerMachine() {
  // A play is paid and over when NEXT PLAYER comes up; the panel's winnings
  // less the coins it shows as the bet, both checked on the screen.
  money_harness::MoneyGame g = money_harness::ConsoleMachine(13, videopoker::Run, RandomMove, Money, P);
  // A play that runs is played out (its cards are dealt or its coins are
  // in), then QUIT.
  g.quitMove = money_harness::ConsoleQuitMove([] { return casino::buttonBar.state[6] == casino::ButtonState::kEnabled; }, 'D', "DRAW");
  return g;
}

const money_harness::EveningGame kEvening("video poker", PokerMachine);

// A few hundred plays per seat count (fewer under the sanitizers).
void PlaySessions(int players) {
  constexpr int kSessions = testing_support::SanitizedOr(1, 2);
  money_harness::PlaySessions(PokerMachine(), players, kSessions, 100, 200, 3000);
}

TEST(VideoPokerRandomPlay, OnePlayer) { PlaySessions(1); }
TEST(VideoPokerRandomPlay, TwoPlayers) { PlaySessions(2); }
TEST(VideoPokerRandomPlay, ThreePlayers) { PlaySessions(3); }
TEST(VideoPokerRandomPlay, FourPlayers) { PlaySessions(4); }

}  // namespace

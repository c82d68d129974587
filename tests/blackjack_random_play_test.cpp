// Random play at both blackjack games: whatever keys and clicks come, no
// money appears or vanishes outside a dealt round, every round's change of a
// seat's money stays within what its bet can win or lose, and the roster
// written after a round holds exactly the money the table or machine shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "common/card_table.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "common/video_console.h"
#include "games/blackjack/blackjack.h"
#include "games/blackjack/blackjack_state.h"
#include "tests/support.h"

using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::Player;
using testing_support::RosterBank;
using testing_support::RosterBet;

namespace {

std::vector<Player> Seats(int n) {
  static const char* kNames[4] = {"ANN", "BOB", "CAT", "DAN"};
  std::vector<Player> p;
  for (int i = 0; i < n; ++i) p.push_back({kNames[i], 1000.0 + 250 * i});
  return p;
}

bool CardsDealt(const Machine& m) {
  for (int d : m.Delays())
    if (d == 200) return true;
  return false;
}

// A seat's money at the table: bank, circle and winnings not yet banked.
double TableMoney(int s) {
  return casino::table.seat[s].bank + casino::cardTable.circle[s] + casino::table.seat[s].win;
}

TEST(BlackjackRandomPlay, TableKeepsEveryDollar) {
  for (int players = 1; players <= 4; ++players) {
    SCOPED_TRACE(players);
    std::mt19937 rng(1234 + players);
    Machine m;
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster(Seats(players), 31));
    ASSERT_TRUE(m.Start(blackjack::Run));
    double money[5] = {}, bet[5] = {};
    for (int s = 1; s <= players; ++s) money[s] = TableMoney(s);
    const std::string keys = "1234RDDDPPPHSPDUYNHSSH";
    bool wasOutside = true;
    int dealtSteps = 0;
    for (int step = 0; step < 1000; ++step) {
      std::string k(1, keys[rng() % keys.size()]);
      if (k[0] >= '1' && k[0] <= '4') k += std::to_string(rng() % 60) + "\r";
      m.ClearTimeline();
      if (rng() % 8 == 0) {
        m.Click(145 + static_cast<int>(rng() % 375), 272 + static_cast<int>(rng() % 75));  // never on QUIT
        m.Run();
      } else {
        m.Keys(k);
        m.Run();
      }
      ASSERT_FALSE(m.Ended()) << "step " << step << " key " << k << " exit " << m.ExitCode() << " " << m.ConsoleOutput();
      const bool dealt = CardsDealt(m);
      dealtSteps += dealt;
      const bool waitingOutsideRound = casino::buttonBar.state[2] != casino::ButtonState::kAbsent || casino::buttonBar.state[1] != casino::ButtonState::kAbsent;
      for (int s = 1; s <= players; ++s) {
        const double now = TableMoney(s);
        if (!dealt && wasOutside && waitingOutsideRound) {
          ASSERT_DOUBLE_EQ(now, money[s]) << "seat " << s << " step " << step << " keys " << k << " bank "
                                           << casino::table.seat[s].bank << " circle " << casino::cardTable.circle[s]
                                           << " win " << casino::table.seat[s].win << " buttons "
                                           << casino::buttonBar.state[1] << casino::buttonBar.state[2];
        }
        // The most one step moves: a split, both hands doubled, plus insurance.
        const double most = 4.5 * std::max(bet[s], casino::table.seat[s].bet);
        ASSERT_LE(std::fabs(now - money[s]), most) << "seat " << s << " step " << step;
        if (waitingOutsideRound) {
          const std::vector<uint8_t> r = m.ReadFile("iddata.dat");
          // Before the first round the roster is the one the test wrote.
          ASSERT_NEAR(RosterBank(r, s), now, 1e-6) << "seat " << s << " step " << step;
          ASSERT_EQ(RosterBet(r, s), 0);
        }
        money[s] = now;
        bet[s] = casino::table.seat[s].bet;
      }
      wasOutside = waitingOutsideRound;
    }
    EXPECT_GT(dealtSteps, 100) << "the session played rounds";
    // Leave: take everything down and quit.
    for (int i = 0; i < 20 && !m.Ended(); ++i) {
      m.Keys("\rNSPR");
      m.Run();
      if (casino::buttonBar.state[1] == casino::ButtonState::kAlternate) {
        m.Key('Q');
        m.Run();
      }
    }
    ASSERT_TRUE(m.Ended());
    const std::vector<uint8_t> r = m.ReadFile("iddata.dat");
    for (int s = 1; s <= players; ++s) {
      EXPECT_NEAR(RosterBank(r, s), TableMoney(s), 1e-6);
      EXPECT_EQ(RosterBet(r, s), 0);
    }
  }
}

TEST(BlackjackRandomPlay, VideoKeepsEveryCoin) {
  for (int players = 1; players <= 4; ++players) {
    SCOPED_TRACE(players);
    std::mt19937 rng(99 + players);
    Machine m;
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster(Seats(players), 11));
    ASSERT_TRUE(m.Start(blackjack::Run));
    const std::string keys = "OOMPSNNIHSDUPHSO";
    double atTurnStart[5] = {};
    for (int s = 1; s <= players; ++s) atTurnStart[s] = casino::console.seat[s].bank;
    for (int step = 0; step < 400; ++step) {
      m.ClearTimeline();
      if (rng() % 5 == 0) {
        m.Click(190 + static_cast<int>(rng() % 370), 210 + static_cast<int>(rng() % 62));  // never on QUIT
        m.Run();
      } else {
        m.Key(keys[rng() % keys.size()]);
        m.Run();
      }
      ASSERT_FALSE(m.Ended()) << "step " << step << " exit " << m.ExitCode() << " " << m.ConsoleOutput();
      if (casino::buttonBar.state[4] != casino::ButtonState::kAlternate) continue;  // not after a hand
      const std::vector<uint8_t> r = m.ReadFile("iddata.dat");
      for (int s = 1; s <= players; ++s) {
        const double bank = casino::console.seat[s].bank;
        ASSERT_NEAR(RosterBank(r, s), bank, 1e-9) << "seat " << s << " step " << step;
        // Ten coins split and doubled twice lose at most 40 coins and 5 of
        // insurance; a blackjack on ten coins wins 15.
        ASSERT_GE(bank - atTurnStart[s], -45) << "seat " << s;
        ASSERT_LE(bank - atTurnStart[s], 30) << "seat " << s;
        ASSERT_EQ(bank, std::floor(bank)) << "whole coins only";
        atTurnStart[s] = bank;
      }
    }
    for (int i = 0; i < 20 && !m.Ended(); ++i) {
      m.Keys("SPSQ");
      m.Run();
    }
    ASSERT_TRUE(m.Ended());
  }
}

}  // namespace

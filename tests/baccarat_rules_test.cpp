// Baccarat's rules as plain functions: what a card counts, the tableau, the
// stakes, the settlement and the reshuffle count.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/cards.h"
#include "common/program.h"
#include "games/baccarat/baccarat_rules.h"

using baccarat::Outcome;
using baccarat::Stakes;
using baccarat::Tableau;

namespace {

TEST(BaccaratCards, AceCountsOneTensAndFacesNothing) {
  const int expected[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0};
  for (int rank = 1; rank <= 13; ++rank) EXPECT_EQ(baccarat::CardValue(rank), expected[rank]) << rank;
  // In baccarat the queue keeps an ace at 1; the other card games see 14.
  casino::BeginProgram(casino::ProgramId::kBaccarat);
  EXPECT_EQ(casino::QueueRank(1), 1);
  EXPECT_EQ(casino::QueueRank(13), 13);
  casino::BeginProgram(casino::ProgramId::kCardroom);
  EXPECT_EQ(casino::QueueRank(1), 14);
  casino::BeginProgram(casino::ProgramId::kBaccarat);
}

// The Banker's third card: one row per two-card Banker score, first the case
// where the Player stood, then the Player's third card counting 0 to 9.
TEST(BaccaratTableau, BankerRuleForEveryScoreAndThirdCard) {
  const char* rows[8] = {
      //  stood  0123456789
      "D DDDDDDDDDD", "D DDDDDDDDDD", "D DDDDDDDDDD", "D DDDDDDDDSD",
      "D SSDDDDDDSS", "D SSSSDDDDSS", "S SSSSSSDDSS", "S SSSSSSSSSS",
  };
  for (int score = 0; score <= 7; ++score) {
    const std::string r = rows[score];
    EXPECT_EQ(baccarat::BankerDraws(score, false, 0), r[0] == 'D') << "banker " << score << " player stood";
    for (int third = 0; third <= 9; ++third)
      EXPECT_EQ(baccarat::BankerDraws(score, true, third), r[2 + third] == 'D')
          << "banker " << score << " player's third " << third;
  }
  for (int score = 0; score <= 9; ++score) EXPECT_EQ(baccarat::PlayerDraws(score), score <= 5) << score;
}

TEST(BaccaratTableau, CoupsOfTheEdgeCases) {
  struct Case {
    const char* what;
    int next[6];  // P1 B1 P2 B2, then the cards drawn in turn
    int P3, B3;   // -1: not drawn
    int player, banker;
    Outcome outcome;
    int cardsUsed;
  } cases[] = {
      {"six against six: nobody draws", {3, 4, 3, 2, 9, 9}, -1, -1, 6, 6, Outcome::kTie, 4},
      {"player 5 draws a king, banker 3 draws", {2, 1, 3, 2, 0, 5}, 0, 5, 5, 8, Outcome::kBanker, 6},
      {"player 5 draws a king, banker 4 stands", {2, 1, 3, 3, 0, 5}, 0, -1, 5, 4, Outcome::kPlayer, 5},
      {"player 5 draws a king, banker 5 stands", {2, 2, 3, 3, 0, 5}, 0, -1, 5, 5, Outcome::kTie, 5},
      {"player 5 draws a king, banker 6 stands", {2, 3, 3, 3, 0, 5}, 0, -1, 5, 6, Outcome::kBanker, 5},
      {"player stands on 7, banker 5 draws with the fifth card", {4, 2, 3, 3, 4, 0}, -1, 4, 7, 9, Outcome::kBanker, 5},
      {"player stands on 7, banker 6 stands", {4, 3, 3, 3, 4, 0}, -1, -1, 7, 6, Outcome::kPlayer, 4},
      {"natural 8 against 9", {5, 4, 3, 5, 1, 1}, -1, -1, 8, 9, Outcome::kBanker, 4},
      {"banker natural stops a player on 0", {0, 9, 0, 0, 1, 1}, -1, -1, 0, 9, Outcome::kBanker, 4},
      {"both draw: the sixth card is the banker's", {1, 1, 1, 1, 7, 6}, 7, 6, 9, 8, Outcome::kPlayer, 6},
  };
  for (const Case& c : cases) {
    const Tableau t = baccarat::DrawTableau(c.next);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(t.playerDrew, c.P3 >= 0);
    EXPECT_EQ(t.bankerDrew, c.B3 >= 0);
    EXPECT_EQ(t.playerCards[3], c.P3 >= 0 ? c.P3 : 0);
    EXPECT_EQ(t.bankerCards[3], c.B3 >= 0 ? c.B3 : 0);
    EXPECT_EQ(t.playerScore, c.player);
    EXPECT_EQ(t.bankerScore, c.banker);
    EXPECT_EQ(t.outcome, c.outcome);
    EXPECT_EQ(t.cardsUsed, c.cardsUsed);
  }
}

TEST(BaccaratStakes, CommandsMoveMoneyBetweenBankAndSpots) {
  struct Case {
    const char* what;
    Stakes before;
    const char* keys;
    int amount;
    Stakes after;
    double bankChange;
  } cases[] = {
      {"P on an empty seat", {0, 0, 0}, "P", 5, {0, 5, 0}, -5},
      {"B after P replaces the player stake", {0, 0, 0}, "PB", 5, {5, 0, 0}, -5},
      {"P again puts BetAmount anew", {0, 10, 0}, "P", 25, {0, 25, 0}, -15},
      {"T twice leaves no tie stake", {0, 0, 0}, "TT", 5, {0, 0, 0}, 0},
      {"T beside a banker stake", {5, 0, 0}, "T", 7, {5, 0, 7}, -7},
      {"BetAmount 0: P clears both sides", {5, 0, 3}, "P", 0, {0, 0, 3}, 5},
      {"BetAmount 0: B clears both sides", {0, 8, 0}, "B", 0, {0, 0, 0}, 8},
      {"BetAmount 0: T places nothing", {0, 0, 0}, "T", 0, {0, 0, 0}, 0},
      {"R takes everything back", {4, 0, 6}, "R", 5, {0, 0, 0}, 10},
      {"a negative stake counts as none", {-3, 0, -2}, "BT", 5, {5, 0, 5}, -10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stakes s = c.before;
    double bank = 100;
    for (const char* k = c.keys; *k; ++k) {
      if (*k == 'P') baccarat::StakeOnPlayer(s, bank, c.amount);
      if (*k == 'B') baccarat::StakeOnBanker(s, bank, c.amount);
      if (*k == 'T') baccarat::ToggleTie(s, bank, c.amount);
      if (*k == 'R') baccarat::RemoveStakes(s, bank);
    }
    EXPECT_EQ(s.banker, c.after.banker);
    EXPECT_EQ(s.player, c.after.player);
    EXPECT_EQ(s.tie, c.after.tie);
    EXPECT_DOUBLE_EQ(bank - 100, c.bankChange);
    EXPECT_FALSE(s.banker > 0 && s.player > 0);
  }
}

TEST(BaccaratSettlement, PaysAndChargesTheStandingStakes) {
  struct Case {
    const char* what;
    Stakes s;
    Outcome o;
    double gross, win, recharge;
  } cases[] = {
      {"banker 10 wins: 19.50 back, Win 9.50", {10, 0, 0}, Outcome::kBanker, 19.5, 9.5, 10},
      {"player 10 wins even money", {0, 10, 0}, Outcome::kPlayer, 20, 10, 10},
      {"tie: 9 times the tie stake, sides untouched", {0, 20, 5}, Outcome::kTie, 45, 40, 5},
      {"tie with no tie stake: nothing moves", {7, 0, 0}, Outcome::kTie, 0, 0, 0},
      {"player wins against banker and tie stakes", {0, 10, 5}, Outcome::kPlayer, 20, 5, 15},
      {"banker loses", {10, 0, 5}, Outcome::kPlayer, 0, -15, 15},
      {"banker 1 wins: to the cent", {1, 0, 0}, Outcome::kBanker, 1.95, 0.95, 1},
      {"banker 999 wins", {999, 0, 0}, Outcome::kBanker, 1948.05, 949.05, 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const baccarat::Settlement r = baccarat::Settle(c.s, c.o);
    EXPECT_NEAR(r.gross, c.gross, 1e-9);
    EXPECT_NEAR(r.win, c.win, 1e-9);
    EXPECT_NEAR(r.recharge, c.recharge, 1e-9);
  }
}

// The seat's money on and off the table moves by the Win figure, and by the
// net the rules give for each outcome.
TEST(BaccaratSettlement, MoneyChangesByTheWin) {
  std::mt19937 rng(7);
  for (int i = 0; i < 2000; ++i) {
    Stakes s;
    if (rng() % 2)
      s.banker = static_cast<int>(rng() % 1000);
    else
      s.player = static_cast<int>(rng() % 1000);
    s.tie = static_cast<int>(rng() % 1000);
    const Outcome o = static_cast<Outcome>(rng() % 3);
    const baccarat::Settlement r = baccarat::Settle(s, o);
    const double net = o == Outcome::kTie     ? 8.0 * s.tie
                       : o == Outcome::kPlayer ? s.player - s.banker - s.tie
                                               : 0.95 * s.banker - s.player - s.tie;
    ASSERT_NEAR(r.gross - r.recharge, r.win, 1e-9);
    ASSERT_NEAR(r.win, net, 1e-9);
  }
}

TEST(BaccaratShoe, ReshuffleAfterTheFirstAndLaterShoes) {
  baccarat::ShoeCount c;
  EXPECT_EQ(c.CardsToReshuffle, 336);
  baccarat::CardsDealt(c, 326);
  EXPECT_FALSE(baccarat::ReshuffleDue(c));
  baccarat::CardsDealt(c, 1);  // 327 dealt: 9 left
  EXPECT_TRUE(baccarat::ReshuffleDue(c));
  baccarat::Reshuffled(c);
  EXPECT_EQ(c.CardsToReshuffle, 400);
  baccarat::CardsDealt(c, 390);
  EXPECT_FALSE(baccarat::ReshuffleDue(c));
  baccarat::CardsDealt(c, 1);
  EXPECT_TRUE(baccarat::ReshuffleDue(c));
}

TEST(BaccaratStakes, InWords) {
  struct Case { Stakes s; const char* text; };
  const Case cases[] = {
      {{}, "no bets"},
      {{.banker = 0, .player = 10, .tie = 5}, "Player $10, Tie $5"},
      {{.banker = 25, .player = 0, .tie = 0}, "Banker $25"},
      {{.banker = 0, .player = 0, .tie = 100}, "Tie $100"},
      {{.banker = -5, .player = 0, .tie = 0}, "no bets"},
  };
  for (const Case& c : cases) EXPECT_EQ(baccarat::StakesText(c.s), c.text);
}


}  // namespace

// The blackjack engine on scripted hands: totals and soft aces, pairs, the
// options offered, the dealer's rule, and how every outcome moves money.
#include <gtest/gtest.h>

#include <vector>

#include "games/blackjack/blackjack_rules.h"

using namespace blackjack;

namespace {

HandState Hand(const std::vector<int>& ranks) {
  HandState h;
  for (int r : ranks) {
    h.cards += 1;
    AddCardToHand(h, r);
  }
  return h;
}

SeatRound Seat(const std::vector<int>& ranks, double stake = 10) {
  SeatRound s;
  ResetSeatRound(s);
  s.active = true;
  s.hand[1] = Hand(ranks);
  s.hand[1].stake = stake;
  s.blackjack = IsBlackjack(s);
  s.onTable = stake;
  return s;
}

TEST(BlackjackRules, TotalsSoftAcesAndPairs) {
  struct Case {
    std::vector<int> ranks;
    int total, soft;
    bool pair;
  } cases[] = {
      {{13, 12}, 20, 0, true},       // king and queen pair
      {{10, 13}, 20, 0, true},       // ten and king pair
      {{14, 14}, 12, 1, true},       // two aces: 12 with one soft ace
      {{14, 6}, 17, 1, false},       // soft 17
      {{14, 6, 10}, 17, 0, false},   // ace-6 then 10 is hard 17
      {{14, 6, 14}, 18, 1, false},   // ace-6-ace
      {{9, 9}, 18, 0, true},
      {{9, 8, 14}, 18, 0, false},
      {{5, 6, 10, 10}, 31, 0, false},
      {{14, 10}, 21, 1, false},
      {{8, 9}, 17, 0, false},
  };
  for (const Case& c : cases) {
    const HandState h = Hand(c.ranks);
    EXPECT_EQ(h.total, c.total) << c.ranks.size() << " cards, first " << c.ranks[0];
    EXPECT_EQ(h.softAces, c.soft);
    EXPECT_EQ(h.pair, c.pair);
  }
}

TEST(BlackjackRules, DealerHitsSoftSeventeenOnly) {
  struct Case {
    std::vector<int> ranks;
    bool hits;
  } cases[] = {{{14, 6}, true}, {{10, 7}, false}, {{14, 6, 14}, false}, {{10, 6}, true},
               {{14, 6, 10}, false}, {{9, 9}, false}, {{5, 14, 14}, true}, {{10, 5, 2}, false}};
  for (const Case& c : cases) EXPECT_EQ(DealerHits(Hand(c.ranks)), c.hits) << c.ranks[0] << "," << c.ranks[1];
}

TEST(BlackjackRules, OptionsOfferedByCardsAndHands) {
  SeatRound pair = Seat({13, 12});
  EXPECT_TRUE(CanSplit(pair));
  EXPECT_TRUE(CanDouble(pair, 1));
  EXPECT_TRUE(CanSurrender(pair, 1));
  double bank = 100;
  SplitHands(pair, bank);
  EXPECT_EQ(bank, 90);
  EXPECT_EQ(pair.hands, 2);
  EXPECT_EQ(pair.hand[1].total, 10);
  EXPECT_EQ(pair.hand[2].total, 10);
  EXPECT_FALSE(pair.hand[2].done);
  EXPECT_EQ(pair.hand[2].stake, 10);
  // Each split hand is hit to two cards: it may double, never split or surrender.
  pair.hand[1].cards = 2;
  AddCardToHand(pair.hand[1], 14);
  pair.hand[1].cards = 2;
  EXPECT_FALSE(CanSplit(pair));
  EXPECT_TRUE(CanDouble(pair, 1));
  EXPECT_FALSE(CanSurrender(pair, 1));
  EXPECT_FALSE(CanSurrender(pair, 2));

  // Two aces split hold one soft ace of 11 each.
  SeatRound aces = Seat({14, 14});
  SplitHands(aces, bank);
  EXPECT_EQ(aces.hand[1].total, 11);
  EXPECT_EQ(aces.hand[1].softAces, 1);
  EXPECT_EQ(aces.hand[2].total, 11);
  EXPECT_EQ(aces.hand[2].softAces, 1);

  // Three cards: no double, no surrender, no split.
  SeatRound three = Seat({2, 2, 3});
  EXPECT_FALSE(CanSplit(three));
  EXPECT_FALSE(CanDouble(three, 1));
  EXPECT_FALSE(CanSurrender(three, 1));

  // Insurance (video): an ace up, two open cards, none taken yet.
  SeatRound s = Seat({10, 6});
  EXPECT_TRUE(CanInsure(s, 14));
  EXPECT_FALSE(CanInsure(s, 13));
  s.insurance = 2;
  EXPECT_FALSE(CanInsure(s, 14));
}

TEST(BlackjackRules, TwentyOneEndsTheHandAndABustLosesTheStake) {
  HandState h = Hand({5, 6});
  h.stake = 10;
  h.cards += 1;
  AddCardToHand(h, 10);
  EXPECT_FALSE(AfterPlayerCard(h));
  EXPECT_TRUE(h.done);
  EXPECT_EQ(h.total, 21);
  HandState b = Hand({10, 6});
  b.stake = 10;
  b.cards += 1;
  AddCardToHand(b, 12);
  EXPECT_TRUE(AfterPlayerCard(b));
  EXPECT_EQ(b.total, 0);
  EXPECT_EQ(b.stake, 0);
  // A double takes its stake from the bank: even a 4 doubles.
  SeatRound four = Seat({2, 2});
  double bank = 50;
  DoubleStake(four, 1, 10, bank);
  EXPECT_EQ(bank, 40);
  EXPECT_EQ(four.hand[1].stake, 20);
}

TEST(BlackjackRules, VideoPaysInWholeCoins) {
  struct Case {
    std::vector<int> player, dealer;
    double coins;
    int paid;
  } cases[] = {
      {{14, 10}, {10, 9}, 3, 7},     // 3 x 2.5 = 7.5: 7 coins
      {{14, 10}, {10, 9}, 2, 5},
      {{14, 13}, {14, 12}, 3, 3},    // two blackjacks push
      {{10, 9}, {10, 9}, 4, 4},      // 19 against 19 returns the stake
      {{10, 9}, {10, 8}, 4, 8},
      {{10, 9}, {10, 10}, 4, 0},
      {{10, 9}, {10, 6, 10}, 5, 10}, // a dealer bust counts 0
      {{10, 10}, {14, 10}, 5, 0},    // dealer blackjack
  };
  for (const Case& c : cases) {
    SeatRound s = Seat(c.player, c.coins);
    const HandState d = Hand(c.dealer);
    const double m = VideoMultiplier(s, 1, d, DealerBlackjack(d));
    EXPECT_EQ(VideoCoins(c.coins, m), c.paid) << c.player[0] << c.player[1] << " vs " << c.dealer[0] << c.dealer[1];
  }
  // A surrender of 3 coins returns 1 coin.
  HandState h = Hand({10, 6});
  EXPECT_EQ(VideoCoins(3, SurrenderHand(h)), 1);
  EXPECT_EQ(h.total, 0);
  // Split aces: an ace and a ten is an ordinary 21 paid at 2.
  SeatRound aces = Seat({14, 14}, 2);
  double bank = 0;
  SplitHands(aces, bank);
  aces.hand[1].cards = 2;
  AddCardToHand(aces.hand[1], 10);
  aces.blackjack = IsBlackjack(aces);
  EXPECT_FALSE(aces.blackjack);
  EXPECT_EQ(aces.hand[1].total, 21);
  EXPECT_EQ(VideoMultiplier(aces, 1, Hand({10, 8}), false), 2.0);
}

// A table hand's settlement: the circle and the win afterwards.
TEST(BlackjackRules, TableSettlementMovesCircleAndWin) {
  struct Case {
    std::vector<int> player, dealer;
    Result result;
    double circle, win;
  } cases[] = {
      {{14, 10}, {10, 9}, Result::kWin, 10, 15},    // blackjack pays 3 to 2, the bet stays
      {{14, 10}, {14, 13}, Result::kPush, 10, 0},   // two blackjacks
      {{10, 10}, {14, 10}, Result::kLoss, 0, 0},    // dealer blackjack
      {{10, 9}, {10, 8}, Result::kWin, 10, 10},
      {{10, 8}, {10, 8}, Result::kPush, 10, 0},
      {{10, 7}, {10, 8}, Result::kLoss, 0, 0},
      {{10, 7}, {10, 6, 9}, Result::kWin, 10, 10},  // dealer bust
  };
  for (const Case& c : cases) {
    SeatRound s = Seat(c.player);
    HandState d = Hand(c.dealer);
    if (d.total > 21) d.total = 0;
    EXPECT_EQ(SettleTableHand(s, 1, d, DealerBlackjack(d)), c.result) << c.player[0] << c.player[1];
    EXPECT_EQ(s.onTable, c.circle);
    EXPECT_EQ(s.win, c.win);
  }
}

TEST(BlackjackRules, SurrenderReturnsHalfWhateverTheDealerHolds) {
  for (const std::vector<int>& dealer : {std::vector<int>{10, 6, 10}, {10, 9}, {10, 14}}) {
    SeatRound s = Seat({10, 6});
    s.win += s.hand[1].stake * SurrenderHand(s.hand[1]);
    HandState d = Hand(dealer);
    const bool bj = DealerBlackjack(d);
    if (d.total > 21) d.total = 0;
    SettleTableHand(s, 1, d, bj);
    double bank = 100;
    TableMoneyBetweenRounds(s, 10, bank);
    EXPECT_EQ(bank, 95) << dealer.size();  // half back, the bet placed again
    EXPECT_EQ(s.onTable, 10);
  }
}

TEST(BlackjackRules, TableMoneyBetweenRounds) {
  struct Case {
    double circle, win, bank;
    double bankAfter, circleAfter;
  } cases[] = {
      {40, 40, 100, 160, 20},  // a won double: extra stake and winnings back, the bet stands
      {20, 20, 100, 120, 20},  // a plain win
      {0, 0, 100, 80, 20},     // a lost bet is placed again
      {0, 10, 100, 90, 20},    // a surrender's half comes back
      {20, 0, 100, 100, 20},   // a push
  };
  for (const Case& c : cases) {
    SeatRound s;
    s.onTable = c.circle;
    s.win = c.win;
    double bank = c.bank;
    TableMoneyBetweenRounds(s, 20, bank);
    EXPECT_EQ(bank, c.bankAfter) << c.circle << " " << c.win;
    EXPECT_EQ(s.onTable, c.circleAfter);
    EXPECT_EQ(s.win, 0);
  }
}

TEST(BlackjackRules, TableInsuranceNetsTwoToOne) {
  struct Case {
    std::vector<int> player;
    bool insured, dealerBlackjack;
    double bankAfter;  // bank 100 before the bet of 20 and the insurance
  } cases[] = {
      {{10, 9}, true, true, 100},    // even: the bet lost, insurance 10 back and 20 won
      {{10, 9}, false, true, 80},
      {{14, 13}, true, true, 120},   // blackjack pushes and the insurance pays
      {{10, 9}, true, false, 70},    // insurance lost, the hand plays on (a loss below)
  };
  for (const Case& c : cases) {
    double bank = 100 - 20;
    SeatRound s = Seat(c.player, 20);
    if (c.insured) {
      s.insurance = 10;
      s.onTable += 10;
      bank -= 10;
    }
    InsuranceOutcome(s, 20, c.dealerBlackjack);
    HandState d = c.dealerBlackjack ? Hand({14, 13}) : Hand({14, 9});
    SettleTableHand(s, 1, d, c.dealerBlackjack);
    TableMoneyBetweenRounds(s, 20, bank);
    // The standing bet is on the table again: count it back.
    EXPECT_EQ(bank + s.onTable, c.bankAfter) << c.player[0] << c.insured << c.dealerBlackjack;
  }
}

TEST(BlackjackRules, TableShufflePolicy) {
  EXPECT_TRUE(TableShuffleDue(0));
  EXPECT_TRUE(TableShuffleDue(51));
  EXPECT_FALSE(TableShuffleDue(52));
  EXPECT_FALSE(TableShuffleDue(312));
}

}  // namespace

/*
 * Changes a seat's round and money in place, where several fields must move together. A reset
 * keeps the circle and the win for the settlement between rounds, which pays the win into the
 * bank. A split charges the bank at once, while insurance winnings gather in the win first.
 */
#include "games/blackjack/blackjack_rules.h"

namespace blackjack {

void ResetSeatRound(SeatRound& s) {
  // The circle and the win carry over: they are settled between rounds.
  const double onTable = s.onTable, win = s.win;
  s = SeatRound{};
  s.onTable = onTable;
  s.win = win;
  s.hand[2].done = true;
}

bool CanInsure(const SeatRound& s, int dealerUpRank) {
  return dealerUpRank == 14 && s.hand[1].cards == 2 && !s.hand[1].done && s.insurance == 0;
}

void SplitHands(SeatRound& s, double& bank) {
  HandState& a = s.hand[1];
  HandState& b = s.hand[2];
  const HandCard second = a.first[1];
  const HandCard first = a.first[0];
  const int v = CardValue(first.rank);
  a.cards = 1;
  a.total = v;
  // Two aces stand at 12 with one soft, so the hand is rebuilt from its single card: 11 and 1.
  a.softAces = v == 11 ? 1 : 0;
  a.pair = false;
  b = HandState{};
  b.cards = 1;
  b.total = CardValue(second.rank);
  b.softAces = b.total == 11 ? 1 : 0;
  b.first[0] = second;
  b.done = false;
  b.stake = a.stake;
  bank -= a.stake;
  s.hands = 2;
}

void InsuranceOutcome(SeatRound& s, double bet, bool dealerBlackjack) {
  if (!dealerBlackjack) {
    s.onTable = bet;
    return;
  }
  s.hand[1].done = true;
  // Insurance pays 2 to 1: the stake comes back with twice it.
  s.win += 3 * s.insurance;
  if (s.blackjack) {
    s.onTable = bet;
  } else {
    s.hand[1].stake = 0;
    s.onTable = 0;
  }
}

void TableMoneyBetweenRounds(SeatRound& s, double bet, double& bank) {
  // After a doubled win on a bet of 10, circle and win are 20 each: the bank gets 30 and 10 stays.
  if (s.onTable > 0 && s.onTable != bet) {
    bank += s.win + s.onTable - bet;
    s.onTable = bet;
    s.win = 0;
  }
  if (s.win > 0) {
    bank += s.win;
    s.win = 0;
  }
  if (s.onTable == 0) {
    bank -= bet;
    s.onTable = bet;
  }
}

}  // namespace blackjack

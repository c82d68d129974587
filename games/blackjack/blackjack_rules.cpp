#include "games/blackjack/blackjack_rules.h"

namespace blackjack {

int CardValue(int rank) {
  if (rank == 14 || rank == 1) return 11;
  if (rank >= 10) return 10;
  return rank;
}

void AddCardToHand(HandState& h, int rank, int suit) {
  const int value = CardValue(rank);
  if (h.cards >= 1 && h.cards <= 2) h.first[h.cards - 1] = {rank, suit};
  if (h.cards == 2 && h.total == value) h.pair = true;
  if (value == 11) h.softAces += 1;
  h.total += value;
  if (h.total > 21 && h.softAces > 0) {
    h.total -= 10;
    h.softAces -= 1;
  }
}

void ResetSeatRound(SeatRound& s) {
  // The circle and the win carry over: they are settled between rounds.
  const double onTable = s.onTable, win = s.win;
  s = SeatRound{};
  s.onTable = onTable;
  s.win = win;
  s.hand[2].done = true;
}

bool IsBlackjack(const SeatRound& s) { return s.hands == 1 && s.hand[1].cards == 2 && s.hand[1].total == 21; }

bool DealerBlackjack(const HandState& dealer) { return dealer.cards == 2 && dealer.total == 21; }

bool AfterPlayerCard(HandState& h) {
  if (h.total > 21) {
    h.done = true;
    h.total = 0;
    h.stake = 0;
    return true;
  }
  if (h.total == 21) h.done = true;
  return false;
}

bool CanSplit(const SeatRound& s) { return s.hands == 1 && s.hand[1].pair && s.hand[1].cards == 2; }

bool CanDouble(const SeatRound& s, int hand) { return hand >= 1 && hand <= 2 && s.hand[hand].cards == 2; }

bool CanSurrender(const SeatRound& s, int hand) { return s.hands == 1 && hand == 1 && s.hand[1].cards == 2; }

bool CanInsure(const SeatRound& s, int dealerUpRank) {
  return dealerUpRank == 14 && s.hand[1].cards == 2 && !s.hand[1].done && s.insurance == 0;
}

bool DealerHits(const HandState& d) { return d.total < 17 || (d.total == 17 && d.softAces > 0); }

void DoubleStake(SeatRound& s, int hand, double /*bet*/, double& bank) {
  HandState& h = s.hand[hand];
  bank -= h.stake;
  h.stake = 2 * h.stake;
}

void SplitHands(SeatRound& s, double& bank) {
  HandState& a = s.hand[1];
  HandState& b = s.hand[2];
  const HandCard second = a.first[1];
  const HandCard first = a.first[0];
  const int v = CardValue(first.rank);
  a.cards = 1;
  a.total = v;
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

double SurrenderHand(HandState& h) {
  h.done = true;
  h.total = 0;
  return 0.5;
}

void CircleFromStakes(SeatRound& s) { s.onTable = s.hand[1].stake + (s.hands == 2 ? s.hand[2].stake : 0); }

Result Compare(int handTotal, int dealerTotal) {
  if (handTotal < 1 || handTotal > 21) return Result::kLoss;
  if (handTotal > dealerTotal) return Result::kWin;
  if (handTotal == dealerTotal) return Result::kPush;
  return Result::kLoss;
}

double VideoMultiplier(const SeatRound& s, int hand, const HandState& dealer, bool dealerBlackjack) {
  const int d = dealer.total > 21 ? 0 : dealer.total;
  const HandState& h = s.hand[hand];
  if (dealerBlackjack && !s.blackjack) return 0;
  switch (Compare(h.total, d)) {
    case Result::kWin: return s.blackjack ? 2.5 : 2.0;
    case Result::kPush: return 1.0;
    case Result::kLoss: return 0;
  }
  return 0;
}

int VideoCoins(double stake, double multiplier) {
  // A hair above the exact product, so that 3 x 2.5 counts 7 whole coins and
  // never 6 through a rounding of the real arithmetic.
  return static_cast<int>(stake * multiplier / kCoinValue + 1e-9);
}

Result SettleTableHand(SeatRound& s, int hand, const HandState& dealer, bool dealerBlackjack) {
  HandState& h = s.hand[hand];
  if (dealerBlackjack && s.blackjack) return Result::kPush;
  if (s.blackjack) {
    s.win += h.stake * 1.5;
    return Result::kWin;
  }
  if (dealerBlackjack) {
    h.stake = 0;
    CircleFromStakes(s);
    return Result::kLoss;
  }
  const int d = dealer.total > 21 ? 0 : dealer.total;
  const Result r = Compare(h.total, d);
  if (r == Result::kWin) {
    s.win += h.stake * 1.0;
  } else if (r == Result::kLoss) {
    h.stake = 0;
    CircleFromStakes(s);
  }
  return r;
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

// The blackjack hand engine: card values, totals and soft aces, the pair
// flag, blackjack, which options a hand is offered, the dealer's rule, what
// every outcome pays and the table money between rounds. Plain functions over
// plain data; nothing here draws. The program, the odds and the simulation
// all play through these.
#pragma once

namespace blackjack {

constexpr int kDealer = 5;
constexpr int kSeats = 5;            // 1..4 players, 5 the dealer
enum class BlackjackMode { kVideo = 1, kTable = 2 };
constexpr int kVideoDecks = 1, kTableDecks = 6;
constexpr int kTableReshuffleBelow = 52;
constexpr double kCoinValue = 1.00;
constexpr int kMaxCoins = 10;
constexpr int kBetDigits = 4;

struct HandCard {
  int rank = 0, suit = 0;   // ranks 2..14 (14 the ace), suits 1..4
};

struct HandState {
  int cards = 0;
  int total = 0;        // best total; 0 once busted or surrendered
  int softAces = 0;     // aces still counted as 11
  bool pair = false;
  bool done = false;
  double stake = 0;
  HandCard first[2];    // the first two cards
};

struct SeatRound {
  bool active = false;
  int hands = 1;
  bool blackjack = false;
  double onTable = 0;   // table: the money in the betting circle
  double insurance = 0;
  double win = 0;
  HandState hand[3];    // 1..2
};

// Value of a rank: 2..9 their rank, tens and faces 10, the ace 11.
inline int CardValue(int rank) {
  static constexpr int kValue[15] = {0, 11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 11};
  return rank >= 0 && rank <= 14 ? kValue[rank] : 0;
}

// Counts a card just dealt into the hand (the pair flag, soft aces, one
// adjustment of a soft ace when the total passes 21).
inline void AddCardToHand(HandState& h, int rank, int suit = 0) {
  const int value = CardValue(rank);
  if (h.cards >= 1 && h.cards <= 2) h.first[h.cards - 1] = {rank, suit};
  // Written without branches on the card: the simulations deal millions.
  h.pair = h.pair | ((h.cards == 2) & (h.total == value));
  h.softAces += value == 11;
  h.total += value;
  const int soften = (h.total > 21) & (h.softAces > 0);
  h.total -= 10 * soften;
  h.softAces -= soften;
}

// Resets one seat for a new round: hand 1 open, hand 2 done. The circle and
// the win are kept (the money between rounds settles them).
void ResetSeatRound(SeatRound& s);

// Blackjack right after the deal: 21 with two cards and one hand.
inline bool IsBlackjack(const SeatRound& s) { return s.hands == 1 && s.hand[1].cards == 2 && s.hand[1].total == 21; }
// The dealer's two cards total 21.
inline bool DealerBlackjack(const HandState& dealer) { return dealer.cards == 2 && dealer.total == 21; }

// After a card was hit into a player's hand: a total above 21 busts (total
// and stake 0, done), exactly 21 ends the hand. Returns true on a bust.
inline bool AfterPlayerCard(HandState& h) {
  if (h.total > 21) {
    h.done = true;
    h.total = 0;
    h.stake = 0;
    return true;
  }
  if (h.total == 21) h.done = true;
  return false;
}

// Options of the current hand.
inline bool CanSplit(const SeatRound& s) { return s.hands == 1 && s.hand[1].pair && s.hand[1].cards == 2; }
inline bool CanDouble(const SeatRound& s, int hand) { return hand >= 1 && hand <= 2 && s.hand[hand].cards == 2; }
inline bool CanSurrender(const SeatRound& s, int hand) { return s.hands == 1 && hand == 1 && s.hand[1].cards == 2; }
// Video only: the dealer's face-up card is an ace, hand 1 has two cards and
// is open, and no insurance was taken.
bool CanInsure(const SeatRound& s, int dealerUpRank);

// The dealer draws while below 17 or on a soft 17.
inline bool DealerHits(const HandState& d) { return d.total < 17 || (d.total == 17 && d.softAces > 0); }

// The money of the options, for the hand's seat and its bank.
// Double: the bank pays the stake again, the stake doubles.
inline void DoubleStake(SeatRound& s, int hand, double /*bet*/, double& bank) {
  HandState& h = s.hand[hand];
  bank -= h.stake;
  h.stake = 2 * h.stake;
}
// Split: hand 2 takes the second card; both hands hold one card and its
// value; the bank pays the second stake.
void SplitHands(SeatRound& s, double& bank);
// Surrender: the hand is done with total 0; returns the multiplier (0.5).
inline double SurrenderHand(HandState& h) {
  h.done = true;
  h.total = 0;
  return 0.5;
}
// The circle after a change of stakes (table): the sum of the seat's stakes.
inline void CircleFromStakes(SeatRound& s) { s.onTable = s.hand[1].stake + (s.hands == 2 ? s.hand[2].stake : 0); }

// A hand's result against the dealer's total (a bust counted 0).
enum class Result { kLoss, kPush, kWin };
inline Result Compare(int handTotal, int dealerTotal) {
  if (handTotal < 1 || handTotal > 21) return Result::kLoss;
  if (handTotal > dealerTotal) return Result::kWin;
  if (handTotal == dealerTotal) return Result::kPush;
  return Result::kLoss;
}

// The multiplier a video hand is settled at: 2.5 for a blackjack win, 2.0 a
// win, 1.0 a push, 0 a loss (the stake was paid when the coins went in).
inline double VideoMultiplier(const SeatRound& s, int hand, const HandState& dealer, bool dealerBlackjack) {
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
// The whole coins a video payment counts: trunc(stake x multiplier / coin).
inline int VideoCoins(double stake, double multiplier) {
  // A hair above the exact product, so that 3 x 2.5 counts 7 whole coins and
  // never 6 through a rounding of the real arithmetic.
  return static_cast<int>(stake * multiplier / kCoinValue + 1e-9);
}

// A table hand settled after the dealer. Moves the circle and the win as the
// table's settlement does and returns the label's result.
inline Result SettleTableHand(SeatRound& s, int hand, const HandState& dealer, bool dealerBlackjack) {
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

// The dealer shows an ace and has blackjack (table): every insured seat gets
// back its insurance stake and twice it, the circles are emptied except a
// blackjack's (a push). Without blackjack the insurance stakes are lost and
// every circle goes back to the seat's bet.
void InsuranceOutcome(SeatRound& s, double bet, bool dealerBlackjack);

// The table money between rounds for one seat: an extra stake comes back, the
// win goes to the bank, a lost bet is placed again from the bank.
void TableMoneyBetweenRounds(SeatRound& s, double bet, double& bank);

// The table deals a round from a fresh shuffle when fewer than 52 cards are
// left (and at the start, with 0 left).
inline bool TableShuffleDue(int cardsLeft) { return cardsLeft < kTableReshuffleBelow; }

}  // namespace blackjack

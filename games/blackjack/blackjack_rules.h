// The blackjack hand engine: card values, totals and soft aces, the pair
// flag, blackjack, which options a hand is offered, the dealer's rule, what
// every outcome pays and the table money between rounds. Plain functions over
// plain data; nothing here draws. The program, the odds and the simulation
// all play through these.
#pragma once

namespace blackjack {

constexpr int kDealer = 5;
constexpr int kSeats = 5;            // 1..4 players, 5 the dealer
constexpr int kVideo = 1, kTable = 2;   // BlackjackMode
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
int CardValue(int rank);

// Counts a card just dealt into the hand (the pair flag, soft aces, one
// adjustment of a soft ace when the total passes 21).
void AddCardToHand(HandState& h, int rank, int suit = 0);

// Resets one seat for a new round: hand 1 open, hand 2 done. The circle and
// the win are kept (the money between rounds settles them).
void ResetSeatRound(SeatRound& s);

// Blackjack right after the deal: 21 with two cards and one hand.
bool IsBlackjack(const SeatRound& s);
// The dealer's two cards total 21.
bool DealerBlackjack(const HandState& dealer);

// After a card was hit into a player's hand: a total above 21 busts (total
// and stake 0, done), exactly 21 ends the hand. Returns true on a bust.
bool AfterPlayerCard(HandState& h);

// Options of the current hand.
bool CanSplit(const SeatRound& s);
bool CanDouble(const SeatRound& s, int hand);
bool CanSurrender(const SeatRound& s, int hand);
// Video only: the dealer's face-up card is an ace, hand 1 has two cards and
// is open, and no insurance was taken.
bool CanInsure(const SeatRound& s, int dealerUpRank);

// The dealer draws while below 17 or on a soft 17.
bool DealerHits(const HandState& dealer);

// The money of the options, for the hand's seat and its bank.
// Double: the bank pays the stake again, the stake doubles.
void DoubleStake(SeatRound& s, int hand, double bet, double& bank);
// Split: hand 2 takes the second card; both hands hold one card and its
// value; the bank pays the second stake.
void SplitHands(SeatRound& s, double& bank);
// Surrender: the hand is done with total 0; returns the multiplier (0.5).
double SurrenderHand(HandState& h);
// The circle after a change of stakes (table): the sum of the seat's stakes.
void CircleFromStakes(SeatRound& s);

// A hand's result against the dealer's total (a bust counted 0).
enum class Result { kLoss, kPush, kWin };
Result Compare(int handTotal, int dealerTotal);

// The multiplier a video hand is settled at: 2.5 for a blackjack win, 2.0 a
// win, 1.0 a push, 0 a loss (the stake was paid when the coins went in).
double VideoMultiplier(const SeatRound& s, int hand, const HandState& dealer, bool dealerBlackjack);
// The whole coins a video payment counts: trunc(stake x multiplier / coin).
int VideoCoins(double stake, double multiplier);

// A table hand settled after the dealer. Moves the circle and the win as the
// table's settlement does and returns the label's result.
Result SettleTableHand(SeatRound& s, int hand, const HandState& dealer, bool dealerBlackjack);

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

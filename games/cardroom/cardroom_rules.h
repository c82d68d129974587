// The rules of the card room's two games as plain functions over plain data:
// Red Dog's spread, pay cell, raise and settlement, and Super Pan 9's card
// values, scores, the dealer's draw and settlement. Nothing here draws.
// Ranks are as dealt from the queue: 2..10, jack 11, queen 12, king 13 and
// the ace 14.
#pragma once

namespace cardroom {

constexpr int kRedDogDecks = 4;
constexpr int kPanDecks = 8;
// Red Dog counts six cards off the shoe every coup; it is shuffled again when
// fewer than this are left. Super Pan 9 likewise under a deck.
constexpr int kRedDogReshuffleBelow = 8;
constexpr int kPanReshuffleBelow = 52;
constexpr int kRedDogCardsPerCoup = 6;

// --- Red Dog --------------------------------------------------------------
// The pay table's cells: 1..11 the spreads, then these.
constexpr int kConsecutiveCell = 12;
constexpr int kPairCell = 13;
constexpr int kThreeOfAKindCell = 14;
constexpr int kThreeOfAKindPays = 11;

struct RedDogSpread {
  int low = 0, high = 0;  // the first two cards' ranks, ace high
  int spread = 0;         // ranks strictly between them
  int cell = 0;           // the pay table cell marked
  int multiplier = 0;     // what a win pays per unit in the circle
  bool raiseAllowed = false;
};
RedDogSpread SpreadOf(int firstRank, int secondRank);

// A spread's odds: 5 to 1 for 1, 4 to 1 for 2, 2 to 1 for 3, even otherwise.
int SpreadMultiplier(int spread);

enum class Outcome { kWin, kLoss, kTie };
// The third card decides: a win strictly inside the spread, or on a pair's
// rank (three of a kind: the cell becomes 14, 11 to 1). Consecutive cards
// and a pair without the third of its rank tie; otherwise the coup is lost.
// For consecutive cards no third card is dealt: thirdRank is not looked at.
Outcome RedDogOutcome(RedDogSpread& s, int thirdRank);
bool ThirdCardDealt(const RedDogSpread& s);  // not for consecutive cards

// The stake a raise puts in: circle := 2 x bet, the bank pays one more bet.
void Raise(double bet, double* bank, double* circle);
// A seat's money after the coup: a win adds circle x multiplier to the win
// (the circle stays for the next coup); a loss clears the circle; a tie
// leaves both.
void SettleRedDogSeat(Outcome o, int multiplier, double* circle, double* win);

// --- money between coups (both games) --------------------------------------
// Winnings go to the bank.
void CollectWin(double* bank, double* win);
// The circle brought back to the standing bet: after a raise the extra stake
// goes back, after a loss the bet is taken from the bank again.
void CircleToStandingBet(double bet, double* bank, double* circle);

// --- Super Pan 9 ------------------------------------------------------------
// Ace 1, two to nine their rank, ten and the faces 0.
int PanValue(int rank);
// The score after a card: the last digit of the sum.
int PanAdd(int score, int rank);
// The dealer takes one more card on 0 to 5 and stands on 6 or more.
bool DealerDraws(int dealerScore);
// A seat against the dealer: higher wins 0.95 x circle into the win (the
// circle stays), lower loses the circle, equal changes nothing.
constexpr double kPanPays = 0.95;
Outcome PanOutcome(int seatScore, int dealerScore);
void SettlePanSeat(Outcome o, double* circle, double* win);

}  // namespace cardroom

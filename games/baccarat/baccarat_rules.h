// Punto banco as plain functions: what a card counts, the drawing tableau,
// the stakes a seat may put down, the settlement of a coup and the count that
// decides when the shoe is shuffled. Nothing here draws.
#pragma once
#include <cstdint>
#include <string>

#include "common/cards.h"

namespace baccarat {

constexpr int kDecks = 8;
constexpr int kCardsAfterFirstShuffle = 336;
constexpr int kCardsAfterLaterShuffle = 400;
constexpr int kReshuffleBelow = 10;
constexpr int kCoupCards = 6;  // the most a coup can take

// Ace 1, two to nine their rank, ten and the faces 0. A rank outside 1..13
// counts 0.
int CardValue(int rank);
int HandScore(int first, int second, int third);  // (sum) mod 10
bool IsNatural(int score);                        // 8 or 9
// The Player draws a third card on 0 to 5.
bool PlayerDraws(int playerScore);
// The Banker's rule on its two-card score, given whether the Player drew and
// the value (0..9) of the Player's third card.
bool BankerDraws(int bankerScore, bool playerDrew, int playerThird);

enum class Outcome : uint8_t { kPlayer, kBanker, kTie };

// The cards of one coup. playerCards[1..3] and bankerCards[1..3] are the values, 0 for a third
// card not dealt.
struct Tableau {
  int playerCards[4] = {};
  int bankerCards[4] = {};
  bool natural = false;   // 8 or 9 on either side after two cards: no draws
  bool playerDrew = false, bankerDrew = false;
  int playerScore = 0, bankerScore = 0;
  int cardsUsed = 0;   // 4, 5 or 6
  Outcome outcome = Outcome::kTie;
};

// Plays the tableau on the values of the next six cards in dealing order
// (P1, B1, P2, B2, then the third cards as they are drawn): cards 5 and 6
// are taken only as the rules ask for them.
Tableau DrawTableau(const int next[kCoupCards]);

// The money on a seat's three spots: at most one of banker and player is
// above zero.
struct Stakes {
  int banker = 0, player = 0, tie = 0;
};
int StakeTotal(const Stakes& s);
// The stakes in words, "Player $10, Tie $5"; "no bets" when none.
std::string StakesText(const Stakes& s);

// The seat's commands on its stakes. Each moves money between the bank and
// the spots; a negative stake counts as none.
void StakeOnPlayer(Stakes& s, double& bank, int amount);
void StakeOnBanker(Stakes& s, double& bank, int amount);
void ToggleTie(Stakes& s, double& bank, int amount);
void RemoveStakes(Stakes& s, double& bank);

// One seat's settlement. The stakes stay where they are and are charged
// again for the next coup: on a tie only the tie stake was paid, so only it
// is charged again.
struct Settlement {
  double gross = 0;     // paid into the bank
  double win = 0;       // what the panel's Win shows
  double recharge = 0;  // taken from the bank again
};
Settlement Settle(const Stakes& s, Outcome outcome);
// What one unit staked returns, stake included (push 1): the book's figures.
double GrossPerUnit(Outcome bet, Outcome outcome);

// When the shoe is shuffled: a count of its own, started at 336 after the
// shuffle at start-up and at 400 after every later one.
struct ShoeCount {
  int CardsToReshuffle = kCardsAfterFirstShuffle;
};
void CardsDealt(ShoeCount& c, int cards);
bool ReshuffleDue(const ShoeCount& c);
void Reshuffled(ShoeCount& c);

// A coup dealt from the shoe and settled with nothing drawn: the program's
// own coup as its odds and its speed are measured. The six-card look-ahead
// keeps what a coup did not take for the next one, as the deal queue does.
struct Dealer {
  ShoeCount count;
  int ahead[kCoupCards] = {};
  int aheadCount = 0;
  // What each card number of the shoe counts, as the deal queue ranks it:
  // worked out once at StartShoe.
  uint8_t valueOfCard[casino::kMaxShoe + 1] = {};
};
// Shuffles the eight-deck shoe (casino::shoe) and starts the count.
void StartShoe(Dealer& d);
Tableau PlayCoup(Dealer& d);

}  // namespace baccarat

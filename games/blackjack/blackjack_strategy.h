// The best fixed strategy for the rules of either game, computed from the
// engine's own totals, dealer rule and payouts, and the plain card source and
// round player that the odds, the simulation test and the benchmark share.
//
// The strategy depends on the hand's total, whether it is soft, whether it is
// the first two cards (all options), a two-card split hand (no surrender, no
// split) or a hand of three or more cards (hit or stand), and the dealer's up
// card. It is computed with the card proportions of a fresh shoe (no removal
// of the cards seen), which is what a fixed strategy for a whole shoe is.
#pragma once
#include <cstdint>
#include <string>

#include "games/blackjack/blackjack_rules.h"

namespace blackjack {

enum Action : uint8_t { kStand, kHit, kDouble, kSplit, kSurrender };

struct GameRules {
  int decks = kTableDecks;
  bool peekUnderEveryCard = false;  // video: a dealer blackjack ends the hand before any option
  int coins = 0;                    // video: whole-coin payouts of this many coins; 0 at the table
};
GameRules TableRules();
GameRules VideoRules(int coins);

// Value index of an up card or a hand card: 2..11 (11 the ace).
struct Strategy {
  // [total][soft][up value]
  Action first[22][2][12];   // the first two cards of the seat (split not counted)
  bool split[12][12];        // [pair card value][up value]: split the pair
  Action afterSplit[22][2][12];  // a two-card hand after a split
  Action more[22][2][12];    // three or more cards
  double firstEv[22][2][12];     // expected result of the first-two-card choice, per unit
};

// Computes the strategy for the rules.
void ComputeStrategy(const GameRules& rules, Strategy& out);

// What the strategy does with hand `hand` of the seat against the up card.
Action Decide(const Strategy& st, const SeatRound& s, int hand, int upRank);

// The usual chart: hard totals, soft totals and pairs against the up card.
std::string StrategyChart(const Strategy& st);

// A fast shoe of card ranks for simulations: uniform draws without
// replacement, reshuffled by the caller's policy.
struct SimShoe {
  uint8_t card[kTableDecks * 52];
  int size = 52, left = 0;
  uint64_t rng = 0;
  bool freshEachRound = false;  // the table's shoe shuffled before every round (off the top)
  void Init(int decks, uint64_t seed);
  void Shuffle() { left = size; }
  int Draw();   // a rank 2..14
};

// One round for one seat, played with the strategy through the engine: the
// money back minus the money staked, in units of the initial bet (video: of
// the coins in).
double PlayRound(const GameRules& rules, const Strategy& st, SimShoe& shoe);

}  // namespace blackjack

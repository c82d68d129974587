// Blackjack counted exactly over the cards left: the dealer's final totals for
// an up card and a composition, and the player's expected result of every
// option by recursion over the cards that can come, with the game's own
// totals, dealer rule, splits (once, split aces one card), doubles,
// surrender, insurance and payouts (the video machine's whole coins
// included).
//
// Two uses:
//   - the book: the return of a round off the top of a fresh shoe under the
//     best total-dependent strategy (one action per total, softness, kind of
//     hand and up card, as a chart has it) and under composition-dependent
//     play (every hand played by its own cards), and that strategy's charts;
//   - the best play for one hand now (BestOptions): the value of every option
//     offered, exact for the cards the player has seen.
//
// Values are expected net results in units of the hand's initial stake.
// Where the dealer has looked at the hole card (an ace up at the table, an
// ace or a ten up at the machine) they are given that the dealer has no
// blackjack. A split hand is valued by its own play: each of the two hands
// is played by its own cards and the two pair cards, so the pair's value is
// twice one hand's (the two hands are alike by symmetry).
#pragma once
#include <cstdint>
#include <string>

#include "games/blackjack/blackjack_strategy.h"

namespace blackjack {

// Cards by value: [0] aces, [1] twos ... [8] nines, [9] tens and faces.
struct CardCounts {
  int n[10] = {};
  int Total() const {
    int t = 0;
    for (int v : n) t += v;
    return t;
  }
  void Add(int rank) { n[ValueIndex(rank)] += 1; }
  // 2..10 and faces, 14 the ace -> 0..9.
  static int ValueIndex(int rank) { return rank == 14 || rank == 1 ? 0 : rank >= 10 ? 9 : rank - 1; }
};
CardCounts FullShoe(int decks);

// The options a hint can name.
enum HintOption { kHitOption, kStandOption, kDoubleOption, kSplitOption, kSurrenderOption, kInsuranceOption,
                  kNoInsuranceOption, kHintOptions };
const char* HintOptionName(int option);

// The hand a player is to decide, as the player sees it.
struct HandView {
  int rank[16] = {};      // the hand's cards, ranks 2..14
  int cards = 0;
  int upRank = 0;         // the dealer's face-up card
  bool afterSplit = false;      // one of the two hands of a split
  bool insuranceTaken = false;  // video: insurance coins are in
  bool beforeCheck = false;     // table, ace up: the insurance question, before the dealer looks
};

struct OptionValues {
  bool valid = false;   // false: the cards given cannot be in the shoe
  bool offered[kHintOptions] = {};
  double ev[kHintOptions] = {};
  int best = kStandOption;
};

// The value of every option offered for the hand, exact over the cards not
// seen. `seen` counts every card the player has seen since the shoe was
// shuffled: this hand's, the up card, the other hands'. At the table's
// insurance question the offered options are insurance and no insurance,
// each the value of the whole hand played best afterwards; at the machine
// an insurance is half the bet in whole coins (at least one), lost in every
// case (the dealer has looked already).
OptionValues BestOptions(const GameRules& rules, const CardCounts& seen, const HandView& hand);

// The book's figures for one game's rules, off the top of a fresh shoe.
struct ExactReturn {
  double totalDependent = 0;        // per 100 of the initial bet, best total-dependent strategy
  double compositionDependent = 0;  // every hand played by its own cards
  Strategy strategy;                // the best total-dependent strategy
};
// The video machine's coin counts change only the blackjack and surrender
// payments: one count of the cards serves every coin count in `coins`
// (out[i] for coins[i]; for the table rules pass one entry, 0). The up cards
// are shared among `threads` threads; the figures do not depend on how many.
void ExactReturns(const GameRules& rules, const int* coins, int count, ExactReturn* out, int threads = 1);
ExactReturn ExactReturnOf(const GameRules& rules, int threads = 1);

// The dealer's final totals for an up card and the cards left (the up card
// already out), the hole card among them: [0..4] 17..21, [5] bust, [6] a
// blackjack.
void DealerFinals(int upRank, const CardCounts& left, double out[7]);

}  // namespace blackjack

// What the card room's games return, counted exactly over a full shoe with
// the games' own rule functions.
#pragma once
#include <string>

#include "common/odds_book.h"

namespace cardroom {

// The odds book's rows: Red Dog under the best raise rule, never raising and
// always raising; Super Pan 9 under the best draw rule and never drawing.
// The card room reads no rule data of the installation.
bool CardRoomOddsRows(const char* dir, casino::OddsBook& book);

// Red Dog from a full four-deck shoe: the expected net result of one coup
// per unit of standing bet, raising on the cells (1..11) of raiseMask (bit c).
double RedDogNet(unsigned raiseMask);
// The raise rule that returns most: bit c set when raising on spread cell c
// gains.
unsigned BestRedDogRaises();
// "7-11", "none", "1-11"...: the spreads of a raise mask.
std::string SpreadList(unsigned raiseMask);

// Super Pan 9 from a full eight-deck shoe, one seat against the dealer: the
// expected net result per unit in the circle when the seat draws by the best
// rule (each three-card hand drawing or standing, whichever returns more),
// and the chance that the best rule draws for each score (drawShare[s]).
struct PanFigures {
  double bestNet = 0;
  double neverDrawNet = 0;
  double drawShare[10] = {};   // of the hands with that score, the share that draws
  double scoreChance[10] = {};
};
PanFigures PanOdds();

// The choices open in a coup, counted as the book counts them (the shoe full
// but for the cards the player sees). Red Dog after its first two cards (ranks
// as dealt, aces 14): the expected net result per unit of standing bet,
// standing pat and raising.
struct RedDogChoice {
  double stand = 0, raise = 0;
};
RedDogChoice RedDogSpreadNets(int first, int second);
// Super Pan 9, a seat's three cards (ranks as dealt): the money back per unit
// in the circle standing and drawing one card, over the dealer's three cards
// (and the dealer's draw) from the shoe without the seat's cards and the
// other cards seen face up on the felt.
struct PanChoice {
  double stand = 0, draw = 0;
};
PanChoice PanDrawOrStand(const int ranks[3], const int* seen = nullptr, int seenCount = 0);

}  // namespace cardroom

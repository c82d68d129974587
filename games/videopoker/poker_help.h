// Draw poker's F1 page and F2 hint (common/help_screen.h).
#pragma once

#include "common/help_screen.h"
#include "games/videopoker/hand_return.h"

namespace videopoker {

void PokerHelp(casino::HelpText* help);
// The best hold for the dealt hand while the player holds; none otherwise.
bool PokerHint(casino::Hint* hint);

// What the hint says: the best hold (bits as BestHold's) and the return per
// coin of it and of the player's own hold.
struct HoldAdvice {
  unsigned best = 0;
  double bestPerCoin = 0;
  double ownPerCoin = 0;
};
HoldAdvice AdviseHold(const HoldBook& book, const Card hand[kHandSize], unsigned ownHold);
// The hold book of a pay table at a coin count, built once and kept.
const HoldBook& HoldBookFor(const PayTable& table, int coins);

}  // namespace videopoker

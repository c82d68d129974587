// The exact long-run return of a pay table when every deal is played with its
// best hold. Not used in play: the house checks its table with it.
#pragma once
#include "games/videopoker/hand_rules.h"

namespace videopoker {

struct ReturnFigure {
  double ratio;          // mean pay per coin bet (0.9954 = 99.54 %)
  double meanPay;        // mean pay in coins per deal
  long deals;            // deals looked at: every one of C(52,5)
};

// Goes through all 2,598,960 deals and, for each, all 32 holds, with the
// expected pay of a hold counted exactly over every possible draw.
ReturnFigure ExactReturn(const PayTable& table, int coins);

// Card 0..51 as the machine deals it: rank 2..14, suit 1..4.
Card CardOfIndex(int index);

}  // namespace videopoker

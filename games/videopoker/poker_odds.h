// Draw poker in the odds book: the return of the installation's pay table at
// one coin and at the most coins the machine takes, every deal played with
// its best hold.
#pragma once
#include "common/odds_book.h"

namespace videopoker {

bool PokerOddsRows(const char* dir, casino::OddsBook& book);

}  // namespace videopoker

// Draw poker in the odds book: the return of the installation's pay table at
// one coin and at the most coins the machine takes, every deal played with
// its best hold.
#pragma once
#include <cstddef>
#include <cstdint>

#include "common/odds_book.h"
#include "games/videopoker/hand_rules.h"

namespace videopoker {

bool PokerOddsRows(const char* dir, casino::OddsBook& book);

// The pay table and the most coins the machine plays from the bytes of a
// standard.cfg (named `path` in messages), the section checked whole: false,
// with a one-line error in book, when it is missing or cut short.
bool ReadPokerBookRules(const uint8_t* data, size_t size, const char* path, PayTable* table, int* mostCoins,
                        casino::OddsBook& book);

}  // namespace videopoker

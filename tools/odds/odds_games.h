// The games of the odds book, in the order it prints them.
#pragma once
#include "common/odds_book.h"

extern const casino::OddsGame kOddsGames[];
extern const int kOddsGameCount;

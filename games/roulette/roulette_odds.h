// Roulette in the odds book: every kind of spot of the layout, from the
// program's own spot table and settlement.
#pragma once
#include "common/odds_book.h"
#include "games/roulette/roulette_rules.h"

namespace roulette {

bool RouletteOddsRows(const char* dir, casino::OddsBook& book);

// The name of a kind of spot as the book prints it.
const char* SpotKindName(SpotKind kind);

}  // namespace roulette

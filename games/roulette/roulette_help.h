// Roulette's F1 page and F2 hint (common/help_screen.h).
#pragma once

#include "common/help_screen.h"

namespace roulette {

void RouletteHelp(casino::HelpText* help);
bool RouletteHint(casino::Hint* hint);

}  // namespace roulette

// Slots's F1 page and F2 hint (common/help_screen.h).
#pragma once

#include "common/help_screen.h"

namespace slots {

void SlotsHelp(casino::HelpText* help);
bool SlotsHint(casino::Hint* hint);

}  // namespace slots

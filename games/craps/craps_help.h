// Craps's F1 page and F2 hint (common/help_screen.h).
#pragma once

#include "common/help_screen.h"

namespace craps {

void CrapsHelp(casino::HelpText* help);
bool CrapsHint(casino::Hint* hint);

}  // namespace craps

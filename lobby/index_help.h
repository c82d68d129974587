// The launcher's F1 page (common/help_screen.h).
#pragma once

#include "common/help_screen.h"

namespace lobby {

void IndexHelp(casino::HelpText* help);

}  // namespace lobby

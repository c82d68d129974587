// Video keno's F1 page and F2 hint (common/help_screen.h).
#pragma once

#include "common/help_screen.h"

namespace keno {

void KenoHelp(casino::HelpText* help);
bool KenoHint(casino::Hint* hint);

}  // namespace keno

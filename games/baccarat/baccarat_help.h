// Baccarat's F1 page and F2 hint (common/help_screen.h).
#pragma once

#include "common/help_screen.h"

namespace baccarat {

void BaccaratHelp(casino::HelpText* help);
bool BaccaratHint(casino::Hint* hint);

}  // namespace baccarat

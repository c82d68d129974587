// CardRoom's F1 page and F2 hint (common/help_screen.h).
#pragma once

#include "common/help_screen.h"

namespace cardroom {

void CardRoomHelp(casino::HelpText* help);
bool CardRoomHint(casino::Hint* hint);

}  // namespace cardroom

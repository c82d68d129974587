#include "games/blackjack/blackjack.h"
#include "platform/backends/sdl/sdl_backend.h"

int main() { return pc::RunOnSdl(blackjack::Run); }

#include "games/blackjack/blackjack.h"
#include "platform/backends/sdl/sdl_backend.h"

int main(int argc, char** argv) { return pc::RunOnSdl(blackjack::Run, argc, argv); }

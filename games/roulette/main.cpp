#include "games/roulette/roulette.h"
#include "platform/backends/sdl/sdl_backend.h"

int main() { return pc::RunOnSdl(roulette::Run); }

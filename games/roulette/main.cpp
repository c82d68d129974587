#include "games/roulette/roulette.h"
#include "platform/backends/sdl/sdl_backend.h"

int main(int argc, char** argv) { return pc::RunOnSdl(roulette::Run, argc, argv); }

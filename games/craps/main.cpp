#include "games/craps/craps.h"
#include "platform/backends/sdl/sdl_backend.h"

int main(int argc, char** argv) { return pc::RunOnSdl(craps::Run, argc, argv); }

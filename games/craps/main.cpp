#include "games/craps/craps.h"
#include "platform/backends/sdl/sdl_backend.h"

int main() { return pc::RunOnSdl(craps::Run); }

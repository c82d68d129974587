#include "games/keno/keno.h"
#include "platform/backends/sdl/sdl_backend.h"

int main(int argc, char** argv) { return pc::RunOnSdl(keno::Run, argc, argv); }

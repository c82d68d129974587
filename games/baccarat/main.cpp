#include "games/baccarat/baccarat.h"
#include "platform/backends/sdl/sdl_backend.h"

int main(int argc, char** argv) { return pc::RunOnSdl(baccarat::Run, argc, argv); }

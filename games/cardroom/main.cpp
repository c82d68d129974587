#include "games/cardroom/cardroom.h"
#include "platform/backends/sdl/sdl_backend.h"

int main(int argc, char** argv) { return pc::RunOnSdl(cardroom::Run, argc, argv); }

#include "games/videopoker/videopoker.h"
#include "platform/backends/sdl/sdl_backend.h"

int main(int argc, char** argv) { return pc::RunOnSdl(videopoker::Run, argc, argv); }

#include "games/videopoker/videopoker.h"
#include "platform/backends/sdl/sdl_backend.h"

int main() { return pc::RunOnSdl(videopoker::Run); }

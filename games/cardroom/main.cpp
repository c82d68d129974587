#include "games/cardroom/cardroom.h"
#include "platform/backends/sdl/sdl_backend.h"

int main() { return pc::RunOnSdl(cardroom::Run); }

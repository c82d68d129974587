#include "games/baccarat/baccarat.h"
#include "platform/backends/sdl/sdl_backend.h"

int main() { return pc::RunOnSdl(baccarat::Run); }

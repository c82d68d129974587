#include "games/keno/keno.h"
#include "platform/backends/sdl/sdl_backend.h"

int main() { return pc::RunOnSdl(keno::Run); }

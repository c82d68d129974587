#include "games/slots/slots.h"
#include "platform/backends/sdl/sdl_backend.h"

int main() { return pc::RunOnSdl(slots::Run); }

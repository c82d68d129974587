#include "games/slots/slots.h"
#include "platform/backends/sdl/sdl_backend.h"

int main(int argc, char** argv) { return pc::RunOnSdl(slots::Run, argc, argv); }

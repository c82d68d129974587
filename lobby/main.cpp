/*
 * Runs the launcher inside the SDL backend, which ends the process itself.
 */
#include "lobby/lobby.h"
#include "platform/backends/sdl/sdl_backend.h"

int main() { return pc::RunOnSdl(lobby::Run); }

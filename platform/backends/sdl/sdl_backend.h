// The real PC: an SDL2 window showing the screen, the system pointer, the
// keyboard, a square-wave speaker and the terminal as the text screen.
#pragma once

namespace pc {

// Installs the SDL backend and runs the program; returns its exit code.
int RunOnSdl(int (*run)());

}  // namespace pc

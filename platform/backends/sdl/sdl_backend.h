// The real PC: an SDL2 window showing the screen, the system pointer, the
// keyboard, a square-wave speaker and the terminal as the text screen.
//
// The window keeps two keys for itself: Alt+Enter toggles full screen and F12
// saves the screen as it looks to the next free screenNNN.png in the current
// directory. Neither reaches the program.
#pragma once

namespace pc {

// Installs the SDL backend and runs the program; returns its exit code.
int RunOnSdl(int (*run)());

}  // namespace pc

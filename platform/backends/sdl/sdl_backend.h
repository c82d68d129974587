// The real PC: an SDL2 window showing the screen, the system pointer, the
// keyboard, a square-wave speaker and the terminal as the text screen.
//
// The window keeps two keys for itself: Alt+Enter toggles full screen and F12
// saves the screen as it looks to the next free screenNNN.png in the current
// directory. Neither reaches the program.
#pragma once

namespace pc {

// Installs the SDL backend and runs the program; returns its exit code.
// Started with --finish-round the program runs on the headless backend
// instead, finishes the round its journal holds and ends.
int RunOnSdl(int (*run)(), int argc = 0, char** argv = nullptr);

}  // namespace pc

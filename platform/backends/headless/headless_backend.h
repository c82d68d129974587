// The PC with no window, no speaker and no player: what a program runs on
// when it finishes a cut-short round from its journal. Drawing goes into the
// screen's memory as always and is never shown; pauses and tones take no
// time; every read of the keyboard, the mouse and the text screen is given
// by the journal's tape (platform/input_tape.h). Should a program wait for
// input with no tape playing, the wait is taken as a close of the window.
#pragma once

namespace pc {

// Installs the headless backend and runs the program; returns its exit code.
int RunHeadless(int (*run)());

}  // namespace pc

// The parts of the real PC that are not the window: the terminal as the text
// screen, starting a program, the clock and the random numbers.
#pragma once
#include <cstdint>
#include <string>

#include "platform/rng.h"

namespace pc::sdl {

// Reads one line from a file descriptor without stdio buffering, so that
// waiting for it can be mixed with keeping the window alive: idle() is called
// while nothing has arrived. Returns false at end of input with nothing read.
bool ReadLine(int fd, std::string* line, void (*idle)(void*), void* ctx);

// The number at the start of a line ("  42 ", "-7"); 0 when there is none.
long ParseNumber(const std::string& line);

// Starts ./fileName from the current directory (no shell, no arguments).
// False when it could not be started (also for a name with a directory part).
bool Spawn(const std::string& fileName, int* pid);
// Waits up to timeoutMs (forever when negative) for the program to end; true
// with its exit code when it has.
bool WaitExit(int pid, int timeoutMs, int* code);
// Both: the exit code, or -1 when it could not be started.
int SpawnAndWait(const std::string& fileName);

// The first free "screenNNN.png" in the current directory ("" if all 999 are taken).
std::string NextScreenshotName();

// The generator lives with the rest of the PC (platform/rng.h).
using Rng = pc::Rng;

uint64_t SteadyMicros();

// Keeps what libraries print on stderr out of the terminal while it lives;
// used around probing for devices, whose failures are reported in one line
// of our own.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

}  // namespace pc::sdl

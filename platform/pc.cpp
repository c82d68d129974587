#include "platform/pc.h"

#include "platform/input_tape.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <deque>

namespace pc {
namespace {
Backend* g_backend = nullptr;
void (*g_closeHandler)() = nullptr;
bool (*g_closeGate)() = nullptr;
bool g_hurry = false;
int (*g_exitFilter)(int) = nullptr;
void (*g_displayLost)() = nullptr;
StartMode g_startMode = StartMode::kPlay;
bool g_ownExecutable = false;
// Keys put back, read again before the backend's (and never taped twice: the
// tape holds each key as it first came).
std::deque<int> g_unread;

Backend& B() {
  if (!g_backend) {
    std::fprintf(stderr, "no platform backend installed\n");
    std::abort();
  }
  return *g_backend;
}
}  // namespace

void SetBackend(Backend* b) {
  g_backend = b;
  g_closeHandler = nullptr;
  g_closeGate = nullptr;
  g_hurry = false;
  g_unread.clear();
}
Backend* CurrentBackend() { return g_backend; }
void SetCloseHandler(void (*handler)()) { g_closeHandler = handler; }
void (*CloseHandler())() { return g_closeHandler; }
void SetCloseGate(bool (*gate)()) { g_closeGate = gate; }
bool HoldClose() { return g_closeGate && g_closeGate(); }
void SetHurry(bool on) {
  g_hurry = on;
  if (on && g_backend) g_backend->NoSound();
}
bool Hurried() { return g_hurry; }
void SetExitFilter(int (*filter)(int code)) { g_exitFilter = filter; }
int FinalExitCode(int code) { return g_exitFilter ? g_exitFilter(code) : code; }
void SetStartMode(StartMode mode) { g_startMode = mode; }
StartMode GetStartMode() { return g_startMode; }
bool FinishingRound() { return g_startMode != StartMode::kPlay; }
void SetOwnExecutable(bool on) { g_ownExecutable = on; }
bool OwnExecutable() { return g_ownExecutable; }
void SetDisplayLostHandler(void (*handler)()) { g_displayLost = handler; }
void (*DisplayLostHandler())() { return g_displayLost; }

bool KeyPressed() { return !g_unread.empty() || tape::KeyPressed(B()); }
int ReadKey() {
  if (!g_unread.empty()) {
    const int k = g_unread.front();
    g_unread.pop_front();
    return k;
  }
  return tape::ReadKey(B());
}
void UnreadKey(int key) { g_unread.push_front(key); }
void MouseReset() { B().MouseReset(); }
void MouseShow() { B().MouseShow(); }
void MouseHide() { B().MouseHide(); }
void MouseRead(int* x, int* y, int* buttons) { tape::MouseRead(B(), x, y, buttons); }
bool MouseVisible() { return B().MouseVisible(); }
void IdleWait() { tape::IdleWait(B()); }
void Sound(int hz) {
  if (!g_hurry) B().Sound(hz);
}
void NoSound() { B().NoSound(); }
void Delay(int ms) {
  if (ms > 0 && !g_hurry) B().Delay(ms);
}
uint64_t Micros() { return B().Micros(); }
void Randomize() { tape::Randomize(B()); }
int Random(int n) { return n <= 0 ? 0 : B().Random(n); }
void ConsoleClear() { B().ConsoleClear(); }
void ConsoleWrite(const std::string& s) { B().ConsoleWrite(s); }
long ConsoleReadNumber() { return tape::ConsoleReadNumber(B()); }
bool ConsoleReadLine(std::string* line) { return tape::ConsoleReadLine(B(), line); }
bool ConsoleReadNumberOrEnd(long* number) {
  std::string line;
  if (!ConsoleReadLine(&line)) return false;
  errno = 0;
  const long v = std::strtol(line.c_str(), nullptr, 10);
  *number = errno == ERANGE ? 0 : v;
  return true;
}
int RunProgram(const std::string& fileName) { return B().RunProgram(fileName); }
int OpenDisplay() { return B().OpenDisplay(); }
void CloseDisplay() { B().CloseDisplay(); }
void SetTitle(const std::string& title) { B().SetTitle(title); }
void Exit(int code) {
  B().Exit(code);
  std::abort();  // a backend's Exit never returns
}

int UniformBelow(uint64_t (*next)(void*), void* state, int n) {
  if (n <= 1) return 0;
  // Reject the top partial block so every value is equally likely.
  const uint64_t range = static_cast<uint64_t>(n);
  for (;;) {
    const uint64_t v = next(state);
    // The rejected block lies above UINT64_MAX - range: below that a value
    // is taken without working out where the block starts.
    if (v <= UINT64_MAX - range || v < UINT64_MAX - (UINT64_MAX % range)) return static_cast<int>(v % range);
  }
}

}  // namespace pc

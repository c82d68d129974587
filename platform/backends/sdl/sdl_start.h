// What the display libraries are told before the video system starts, so
// that it starts without the parts the program has no use for: a search for
// a session bus that is not there (which starts a bus launcher process), and
// the locale's whole compose table (thousands of lines the input method
// parses, where the program takes only printable ASCII keys). Each is set in
// the environment for the moment of the start only: the programs this one
// starts, and anything else, see the user's own environment.
#pragma once
#include <string>

namespace pc::sdl {

// Sets name to value (nothing changes for a null value) while it lives, then
// puts back what was there, or takes the name out again.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_, old_;
  bool set_ = false, had_ = false;
};

// True when a session bus cannot be reached the ordinary ways: no address in
// DBUS_SESSION_BUS_ADDRESS and no socket at $XDG_RUNTIME_DIR/bus.
bool NoSessionBus();
// The address that says there is no bus, for the bus library to fail on at
// once.
constexpr char kNoBusAddress[] = "disabled:";

// The dead-key sequences that make a printable ASCII character (a dead key
// and the space bar, or the same dead key twice), in the compose table's
// own syntax.
extern const char kAsciiComposeTable[];

// While it lives, XCOMPOSEFILE names a file in memory holding
// kAsciiComposeTable, unless the user has chosen a table (XCOMPOSEFILE set,
// or a ~/.XCompose).
class SmallComposeTable {
 public:
  SmallComposeTable();
  ~SmallComposeTable();
  SmallComposeTable(const SmallComposeTable&) = delete;
  SmallComposeTable& operator=(const SmallComposeTable&) = delete;
  // The file named, or "" when the user's choice stands.
  const std::string& Path() const { return path_; }

 private:
  int fd_ = -1;
  std::string path_;
  ScopedEnv* env_ = nullptr;
};

}  // namespace pc::sdl

#include "platform/backends/sdl/sdl_start.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace pc::sdl {

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  if (!value) return;
  if (const char* old = std::getenv(name)) {
    had_ = true;
    old_ = old;
  }
  set_ = setenv(name, value, 1) == 0;
}

ScopedEnv::~ScopedEnv() {
  if (!set_) return;
  if (had_)
    setenv(name_.c_str(), old_.c_str(), 1);
  else
    unsetenv(name_.c_str());
}

bool NoSessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return false;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return true;
  struct stat st;
  const std::string bus = std::string(runtime) + "/bus";
  return stat(bus.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode);
}

const char kAsciiComposeTable[] =
    "<dead_acute> <space> : \"'\" apostrophe\n"
    "<dead_grave> <space> : \"`\" grave\n"
    "<dead_grave> <dead_grave> : \"`\" grave\n"
    "<dead_circumflex> <space> : \"^\" asciicircum\n"
    "<dead_circumflex> <dead_circumflex> : \"^\" asciicircum\n"
    "<dead_tilde> <space> : \"~\" asciitilde\n"
    "<dead_tilde> <dead_tilde> : \"~\" asciitilde\n"
    "<dead_diaeresis> <space> : \"\\\"\" quotedbl\n";

namespace {

bool UserChoseComposeTable() {
  const char* file = std::getenv("XCOMPOSEFILE");
  if (file && *file) return true;
  const char* home = std::getenv("HOME");
  if (!home || !*home) return false;
  struct stat st;
  return stat((std::string(home) + "/.XCompose").c_str(), &st) == 0;
}

}  // namespace

SmallComposeTable::SmallComposeTable() {
  if (UserChoseComposeTable()) return;
  fd_ = memfd_create("compose", MFD_CLOEXEC);
  if (fd_ < 0) return;
  const size_t n = std::strlen(kAsciiComposeTable);
  if (write(fd_, kAsciiComposeTable, n) != static_cast<ssize_t>(n)) {
    close(fd_);
    fd_ = -1;
    return;
  }
  path_ = "/proc/self/fd/" + std::to_string(fd_);
  env_ = new ScopedEnv("XCOMPOSEFILE", path_.c_str());
}

SmallComposeTable::~SmallComposeTable() {
  delete env_;
  if (fd_ >= 0) close(fd_);
}

}  // namespace pc::sdl

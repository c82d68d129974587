#include "platform/backends/sdl/sdl_system.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace pc::sdl {

bool ReadLine(int fd, std::string* line, void (*idle)(void*), void* ctx) {
  line->clear();
  bool any = false;
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    const int r = poll(&p, 1, 15);
    if (r < 0 && errno == EINTR) continue;
    if (r == 0) {
      if (idle) idle(ctx);
      continue;
    }
    if (r < 0 || (p.revents & POLLNVAL)) return any;  // no usable input: as at its end
    char c;
    const ssize_t n = read(fd, &c, 1);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return any;
    any = true;
    if (c == '\n') return true;
    if (c != '\r' && line->size() < 4096) line->push_back(c);
  }
}

long ParseNumber(const std::string& line) {
  errno = 0;
  const long v = std::strtol(line.c_str(), nullptr, 10);
  return errno == ERANGE ? 0 : v;
}

bool Spawn(const std::string& fileName, int* pid) {
  if (fileName.empty() || fileName.find('/') != std::string::npos || fileName == "." ||
      fileName == "..")
    return false;
  const std::string path = "./" + fileName;
  char* argv[] = {const_cast<char*>(fileName.c_str()), nullptr};
  pid_t p;
  if (posix_spawn(&p, path.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  *pid = p;
  return true;
}

bool WaitExit(int pid, int timeoutMs, int* code) {
  const uint64_t end = SteadyMicros() + static_cast<uint64_t>(timeoutMs < 0 ? 0 : timeoutMs) * 1000;
  for (;;) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, timeoutMs < 0 ? 0 : WNOHANG);
    if (r == pid) {
      *code = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
      return true;
    }
    if (r < 0 && errno != EINTR) {
      *code = -1;
      return true;
    }
    if (timeoutMs >= 0) {
      if (SteadyMicros() >= end) return false;
      const timespec nap{0, 5000000};
      nanosleep(&nap, nullptr);
    }
  }
}

int SpawnAndWait(const std::string& fileName) {
  int pid, code;
  if (!Spawn(fileName, &pid)) return -1;
  WaitExit(pid, -1, &code);
  return code;
}

std::string NextScreenshotName() {
  char name[32];
  for (int n = 1; n <= 999; ++n) {
    std::snprintf(name, sizeof name, "screen%03d.png", n);
    struct stat st;
    if (stat(name, &st) != 0 && errno == ENOENT) return name;
  }
  return "";
}

uint64_t SteadyMicros() {
  using namespace std::chrono;
  static const steady_clock::time_point start = steady_clock::now();
  return static_cast<uint64_t>(duration_cast<microseconds>(steady_clock::now() - start).count());
}

QuietStderr::QuietStderr() {
  std::fflush(stderr);
  saved_ = dup(2);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved_ >= 0 && null >= 0) dup2(null, 2);
  if (null >= 0) close(null);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, 2);
  close(saved_);
}

}  // namespace pc::sdl

// One program per roster. The lock is an advisory one on iddata.lck beside
// the roster (the roster itself is replaced by every write, so a lock on it
// would go with the old file). Should the lock file be impossible to make or
// open (a read-only directory, something that is no file in its place), the
// directory itself is locked instead.
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "common/program.h"
#include "common/roster.h"
#include "platform/pc.h"

namespace casino {
namespace {

constexpr char kRosterFile[] = "iddata.dat";
constexpr char kLockFile[] = "iddata.lck";

int g_lockFd = -1;

void Release() {
  if (g_lockFd >= 0) close(g_lockFd);  // closing lets the lock go
  g_lockFd = -1;
}

ResetHook resetLock([] { Release(); });

// Close-on-exec: a program started later inherits the lock only when it is
// handed on.
int OpenLockFile(bool create) {
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = open(kLockFile, O_RDWR | flags | (create ? O_CREAT : 0), 0644);
  if (fd < 0 && errno != ENOENT) fd = open(kLockFile, O_RDONLY | flags);
  if (fd >= 0) {
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
    close(fd);
  }
  return open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The lock the program that started this one handed on: a descriptor of the
// same lock file (or directory) this program would lock, already holding the
// lock. Anything else named in the variable is left alone.
int InheritedLock() {
  const char* named = std::getenv(kRosterLockVariable);
  if (!named) return -1;
  char* end = nullptr;
  const long fd = std::strtol(named, &end, 10);
  unsetenv(kRosterLockVariable);  // for this program only, not the ones it starts
  if (end == named || *end != '\0' || fd < 0 || fd > 1 << 20) return -1;
  struct stat held, here;
  if (fstat(static_cast<int>(fd), &held) != 0) return -1;
  const bool same = (S_ISREG(held.st_mode) && stat(kLockFile, &here) == 0) ||
                    (S_ISDIR(held.st_mode) && stat(".", &here) == 0);
  if (!same || held.st_dev != here.st_dev || held.st_ino != here.st_ino) return -1;
  // The same open file description as the holder's: this succeeds only
  // because the lock is the one handed on.
  if (flock(static_cast<int>(fd), LOCK_EX | LOCK_NB) != 0) return -1;
  fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
  return static_cast<int>(fd);
}

}  // namespace

void OpenRoster() {
  if (g_lockFd >= 0) return;
  if ((g_lockFd = InheritedLock()) >= 0) return;
  const bool launcher = CurrentProgram().id == ProgramId::kLobby;
  struct stat st;
  // A game with no roster has nothing to guard and creates no file.
  if (!launcher && lstat(kRosterFile, &st) != 0) return;
  const int fd = OpenLockFile(true);
  if (fd < 0) return;  // nothing to lock with: go on unguarded
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool busy = errno == EWOULDBLOCK;
    close(fd);
    if (!busy) return;  // locks not supported here: go on unguarded
    pc::ConsoleWrite(std::string(kCasinoOpenText) + "\n");
    pc::Exit(1);
  }
  g_lockFd = fd;
}

void ReleaseRoster() { Release(); }

void HandOnRosterLock() {
  if (g_lockFd < 0) return;
  fcntl(g_lockFd, F_SETFD, 0);
  setenv(kRosterLockVariable, std::to_string(g_lockFd).c_str(), 1);
}

void KeepRosterLock() {
  unsetenv(kRosterLockVariable);
  if (g_lockFd >= 0) fcntl(g_lockFd, F_SETFD, FD_CLOEXEC);
}
bool RosterLockHeld() { return g_lockFd >= 0; }

}  // namespace casino

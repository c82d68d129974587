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

// Close-on-exec: a program the launcher starts must not inherit the lock.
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

}  // namespace

void OpenRoster() {
  if (g_lockFd >= 0) return;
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
bool RosterLockHeld() { return g_lockFd >= 0; }

}  // namespace casino

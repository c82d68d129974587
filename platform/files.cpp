#include "platform/files.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace pc {
namespace {

int SysOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t SysWrite(int fd, const void* bytes, size_t size) { return ::write(fd, bytes, size); }
int SysFsync(int fd) { return ::fsync(fd); }
int SysClose(int fd) { return ::close(fd); }
int SysRename(const char* from, const char* to) { return ::rename(from, to); }

constexpr FileOps kSystemOps = {SysOpen, SysWrite, SysFsync, SysClose, SysRename};
const FileOps* g_ops = &kSystemOps;

// Opens without waiting for a writer (a FIFO) or taking a terminal, checks
// that what was opened is a regular file, then goes back to blocking reads.
int OpenRegularFd(const char* name) {
  const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) {
      const std::string what = std::string("cannot be read (") + std::strerror(errno) + ")";
      ReportFile(name, what.c_str());
    }
    return -1;
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    ReportFile(name, "is not a regular file; not read");
    return -1;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

std::string DirectoryOf(const char* name) {
  const char* slash = std::strrchr(name, '/');
  if (!slash) return ".";
  if (slash == name) return "/";
  return std::string(name, static_cast<size_t>(slash - name));
}

bool Fail(std::string* why, const char* step, int err) {
  if (why) *why = std::string(step) + " (" + std::strerror(err) + ")";
  return false;
}

}  // namespace

bool g_reports = true;

void ReportFile(const char* name, const char* what) {
  if (g_reports) std::fprintf(stderr, "%s: %s\n", name, what);
}
void SetFileReports(bool on) { g_reports = on; }

std::FILE* OpenRegularFile(const char* name) {
  const int fd = OpenRegularFd(name);
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, "rb");
  if (!f) ::close(fd);
  return f;
}

long ReadRegularFile(const char* name, void* buffer, size_t maxSize) {
  const int fd = OpenRegularFd(name);
  if (fd < 0) return -1;
  size_t got = 0;
  uint8_t* out = static_cast<uint8_t*>(buffer);
  while (got < maxSize) {
    const ssize_t n = ::read(fd, out + got, maxSize - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  return static_cast<long>(got);
}

const FileOps& SystemFileOps() { return kSystemOps; }
void SetFileOps(const FileOps* ops) { g_ops = ops ? ops : &kSystemOps; }
const FileOps& CurrentFileOps() { return *g_ops; }

bool WriteFileAtomically(const char* name, const void* bytes, size_t size, std::string* why) {
  const FileOps& os = *g_ops;
  mode_t mode = 0644;
  struct stat st;
  if (lstat(name, &st) == 0) {
    // Only a regular file is replaced; a read-only one was made so on purpose.
    if (!S_ISREG(st.st_mode)) return Fail(why, "not a regular file", EINVAL);
    if (access(name, W_OK) != 0) return Fail(why, "the file is read-only", errno);
    mode = st.st_mode & 07777;
  }
  const std::string temp = std::string(name) + ".new";
  // What a crash left behind under the temporary name goes first.
  if (lstat(temp.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) unlink(temp.c_str());
  const int fd = os.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return Fail(why, "cannot make a new file beside it", errno);
  fchmod(fd, mode);  // the umask must not narrow what the old file allowed
  const uint8_t* p = static_cast<const uint8_t*>(bytes);
  size_t done = 0;
  int err = 0;
  while (done < size) {
    const ssize_t n = os.write(fd, p + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<size_t>(n);
  }
  const char* step = "cannot write";
  if (!err && os.fsync(fd) != 0) {
    err = errno;
    step = "cannot flush to the disk";
  }
  if (os.close(fd) != 0 && !err) {
    err = errno;
    step = "cannot write";
  }
  if (!err && os.rename(temp.c_str(), name) != 0) {
    err = errno;
    step = "cannot replace the old file";
  }
  if (err) {
    unlink(temp.c_str());
    return Fail(why, step, err);
  }
  // The rename is only safe from a power loss once the directory is on disk.
  const std::string dir = DirectoryOf(name);
  const int dfd = os.open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (dfd >= 0) {
    const int r = os.fsync(dfd);
    const int e = errno;
    os.close(dfd);
    if (r != 0 && e != EINVAL) return Fail(why, "cannot flush the directory", e);
  }
  return true;
}

}  // namespace pc

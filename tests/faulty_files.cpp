#include "tests/faulty_files.h"

#include <errno.h>
#include <fcntl.h>

#include <cstring>

#include "platform/files.h"

namespace testing_support {
namespace {

FileFault g_fault = FileFault::kNone;
const char* g_onlyFile = nullptr;  // nullptr: every file
int g_onlyFd = -1;                 // the descriptor g_onlyFile was last opened as

bool IsTarget(const char* path) {
  if (!g_onlyFile) return true;
  const size_t n = std::strlen(path), k = std::strlen(g_onlyFile);
  return n >= k && std::strcmp(path + n - k, g_onlyFile) == 0;
}

int FaultyOpen(const char* path, int flags, mode_t mode) {
  const bool target = IsTarget(path);
  if (target && g_fault == FileFault::kReadOnlyDirectory && (flags & O_CREAT)) {
    errno = EROFS;
    return -1;
  }
  if (target && g_fault == FileFault::kNoPermission) {
    errno = EACCES;
    return -1;
  }
  const int fd = pc::SystemFileOps().open(path, flags, mode);
  if (g_onlyFile) {
    if (target)
      g_onlyFd = fd;
    else if (fd == g_onlyFd)
      g_onlyFd = -1;  // that descriptor was closed and its number is another file's now
  }
  return fd;
}

ssize_t FaultyWrite(int fd, const void* bytes, size_t size) {
  if (!g_onlyFile || fd == g_onlyFd) {
    if (g_fault == FileFault::kWriteFails) {
      errno = EIO;
      return -1;
    }
    if (g_fault == FileFault::kDiskFull) {
      static bool some = true;
      some = !some;
      if (some || size <= 10) {
        errno = ENOSPC;
        return -1;
      }
      return pc::SystemFileOps().write(fd, bytes, 10);
    }
  }
  return pc::SystemFileOps().write(fd, bytes, size);
}

int FaultyRename(const char* from, const char* to) {
  if (g_fault == FileFault::kRenameFails && (IsTarget(from) || IsTarget(to))) {
    errno = EPERM;
    return -1;
  }
  return pc::SystemFileOps().rename(from, to);
}

const pc::FileOps kFaultyOps = {FaultyOpen, FaultyWrite, pc::SystemFileOps().fsync, pc::SystemFileOps().close,
                                FaultyRename};

}  // namespace

FaultyFiles::FaultyFiles(FileFault fault, const char* onlyFile) {
  g_fault = fault;
  g_onlyFile = onlyFile;
  g_onlyFd = -1;
  pc::SetFileOps(&kFaultyOps);
}

FaultyFiles::~FaultyFiles() {
  g_fault = FileFault::kNone;
  g_onlyFile = nullptr;
  pc::SetFileOps(nullptr);
}

}  // namespace testing_support

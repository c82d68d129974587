// A file layer that fails on purpose, in place of the system calls the
// atomic writer uses (pc::SetFileOps): a write that fails, a disk that fills
// up, a directory that is read-only or forbidden, a rename refused. The
// roster and history tests put it in for a block of a test:
//
//   { FaultyFiles faulty(FileFault::kDiskFull); ... }                // every file
//   { FaultyFiles faulty(FileFault::kDiskFull, "history.csv"); ... }  // that file only
#pragma once

namespace testing_support {

enum class FileFault {
  kNone,               // every call goes through
  kWriteFails,         // every write fails (EIO)
  kDiskFull,           // room for 10 bytes of a write, then none, in turn (ENOSPC): a torn file
  kReadOnlyDirectory,  // no file can be created (EROFS); files already there open
  kNoPermission,       // no open at all (EACCES)
  kRenameFails,        // every rename fails (EPERM, as for an immutable file)
};

// While it lives, the file calls fail as `fault` says: on every file, or
// with `onlyFile` on the calls about the file whose path ends in that name
// (its open, the writes to its descriptor, a rename to or from it). One at a
// time; the system's own calls come back when it goes.
class FaultyFiles {
 public:
  explicit FaultyFiles(FileFault fault, const char* onlyFile = nullptr);
  ~FaultyFiles();
  FaultyFiles(const FaultyFiles&) = delete;
  FaultyFiles& operator=(const FaultyFiles&) = delete;
};

}  // namespace testing_support

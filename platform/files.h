// Files as the programs meet them: a data file is read only when it is a
// regular file (a FIFO, device or directory in its place neither blocks nor
// is read), and a file that must never be torn (the roster, the keno
// statistics) is replaced whole: a temporary file beside it, written,
// flushed to the disk, renamed over the old one, and the directory flushed.
// A crash or a full disk at any moment leaves either the old file or the new
// one, never a mixture.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace pc {

// Opens name for reading when it is a regular file. A missing file gives
// nullptr silently (a missing data file is no fault); anything else that is
// not a readable regular file gives nullptr and one line on stderr naming it.
std::FILE* OpenRegularFile(const char* name);

// The whole of a regular file, at most maxSize bytes, into buffer. Returns
// the bytes read, or -1 when the file is missing or not a regular file (the
// buffer then is untouched).
long ReadRegularFile(const char* name, void* buffer, size_t maxSize);

// Replaces name with size bytes as described above; the file keeps the
// permissions the old one had. False when any step failed: the old file is
// then as it was, the temporary file is gone, and *why (when given) says
// what went wrong in a few words.
bool WriteFileAtomically(const char* name, const void* bytes, size_t size,
                         std::string* why = nullptr);

// One line on stderr about a data file: "<name>: <what>". The fuzz targets,
// which make millions of damaged files, turn the lines off.
void ReportFile(const char* name, const char* what);
void SetFileReports(bool on);

// The system calls the writer uses. Tests put in their own to make a write
// fail, the disk fill up or the directory turn read-only; nullptr gives back
// the system's own.
struct FileOps {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* bytes, size_t size);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
};
const FileOps& SystemFileOps();
void SetFileOps(const FileOps* ops);
// The calls in use now (the system's, or a test's).
const FileOps& CurrentFileOps();

}  // namespace pc

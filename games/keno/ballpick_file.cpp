// ballpick.dat, the draw statistics: 100 records of 4-byte little-endian
// signed integers, read once at start and written back at the end. Only a
// regular file that is there is read or written; a missing one is never
// made. The write goes through a temporary file beside it, synced and renamed
// over it, so the file is either the old one or the new one whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "games/keno/keno_state.h"

namespace keno {
namespace {

// What the file held beyond our 100 records is put back as it was, up to
// this much; a bigger file is written over in place.
constexpr off_t kLargestKeptFile = 1 << 20;

bool ReadAll(int fd, std::vector<uint8_t>& out, size_t size) {
  out.assign(size, 0);
  size_t got = 0;
  while (got < size) {
    const ssize_t r = ::read(fd, out.data() + got, size - got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    got += static_cast<size_t>(r);
  }
  out.resize(got);
  return got == size;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t w = ::write(fd, data + done, size - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    done += static_cast<size_t>(w);
  }
  return true;
}

// Opens the file for reading only when it is a regular file; -1 otherwise.
int OpenRegular(const char* name, struct stat* st) {
  const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool WriteInPlace(const uint8_t* bytes) {
  const int fd = ::open(kStatsFile, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && WriteAll(fd, bytes, kStatsFileSize);
  ok = ::fsync(fd) == 0 && ok;
  return ::close(fd) == 0 && ok;
}

}  // namespace

int StatisticsFromBytes(const uint8_t* data, size_t size, Statistics& s) {
  size_t records = size / 4;
  if (records > static_cast<size_t>(kStatRecords)) records = kStatRecords;
  for (size_t r = 0; r < records; ++r) {
    const uint8_t* b = data + 4 * r;
    s.record[r + 1] = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
  }
  return static_cast<int>(records);
}

void StatisticsToBytes(const Statistics& s, uint8_t out[kStatsFileSize]) {
  for (int r = 0; r < kStatRecords; ++r) {
    const uint32_t v = static_cast<uint32_t>(s.record[r + 1]);
    for (int i = 0; i < 4; ++i) out[4 * r + i] = static_cast<uint8_t>(v >> (8 * i));
  }
}

void ReadBallpickData() {
  g.statsFileThere = false;
  struct stat st;
  const int fd = OpenRegular(kStatsFile, &st);
  if (fd < 0) {
    struct stat any;
    if (::stat(kStatsFile, &any) == 0)
      std::fprintf(stderr, "%s: not a regular file; the draws are not counted in it\n", kStatsFile);
    return;
  }
  g.statsFileThere = true;
  std::vector<uint8_t> bytes;
  const size_t want = st.st_size < kStatsFileSize ? static_cast<size_t>(st.st_size) : kStatsFileSize;
  ReadAll(fd, bytes, want);
  ::close(fd);
  const int filled = StatisticsFromBytes(bytes.data(), bytes.size(), g.stats);
  if (filled < kStatRecords || bytes.size() % 4 != 0)
    std::fprintf(stderr, "%s: %d of %d records read; the rest start at 0\n", kStatsFile, filled, kStatRecords);
}

void WriteBallpickData() {
  if (!g.statsFileThere) return;
  struct stat st;
  const int fd = OpenRegular(kStatsFile, &st);
  if (fd < 0) return;  // gone or replaced by something else meanwhile: leave it
  uint8_t head[kStatsFileSize];
  StatisticsToBytes(g.stats, head);
  if (::access(kStatsFile, W_OK) != 0) {
    ::close(fd);
    std::fprintf(stderr, "%s: cannot be written; the draws of this run are not kept\n", kStatsFile);
    return;
  }
  if (st.st_size > kLargestKeptFile) {
    ::close(fd);
    if (!WriteInPlace(head)) std::fprintf(stderr, "%s: could not be written\n", kStatsFile);
    return;
  }
  // The whole file: our records over its start, the rest as it was.
  std::vector<uint8_t> bytes;
  ReadAll(fd, bytes, static_cast<size_t>(st.st_size));
  ::close(fd);
  if (bytes.size() < kStatsFileSize) bytes.resize(kStatsFileSize, 0);
  std::memcpy(bytes.data(), head, kStatsFileSize);

  const std::string temp = std::string(kStatsFile) + ".new";
  ::unlink(temp.c_str());  // left over from a run that was cut short
  const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_EXCL | O_CLOEXEC, 0600);
  bool ok = out >= 0;
  if (ok) {
    ok = WriteAll(out, bytes.data(), bytes.size());
    ok = ::fchmod(out, st.st_mode & 07777) == 0 && ok;
    ok = ::fsync(out) == 0 && ok;
    ok = ::close(out) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), kStatsFile) == 0;
    if (!ok) ::unlink(temp.c_str());
  }
  if (!ok) {
    // No temporary file could be made beside it (a directory we may not
    // write, a full disk): the records still go back over the old ones.
    if (!WriteInPlace(head)) std::fprintf(stderr, "%s: could not be written\n", kStatsFile);
    return;
  }
  // The rename is kept once the directory is synced.
  const int dir = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace keno

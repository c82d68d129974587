// ballpick.dat, the draw statistics: 100 records of 4-byte little-endian
// signed integers, read once at start and written back at the end. Only a
// regular file that is there is read or written; a missing one is never
// made. The write replaces the file whole (the shared atomic writer), so it
// is either the old file or the new one.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "common/data_file.h"
#include "games/keno/keno_state.h"

namespace keno {
namespace {

// What the file held beyond our 100 records is written back as it was; a
// file bigger than this is no statistics file of ours and is left alone.
constexpr size_t kLargestKeptFile = 1 << 20;

}  // namespace

bool StatisticsAddUp(const Statistics& s) {
  // In the records' own 4-byte arithmetic, which wraps as they do.
  uint32_t numbers = 0;
  for (int n = 1; n <= 80; ++n) numbers += static_cast<uint32_t>(s.record[n]);
  const uint32_t draws = static_cast<uint32_t>(s.record[kDrawsRecord]);
  return numbers == 20u * draws &&
         draws == static_cast<uint32_t>(s.record[kPaidRecord]) + static_cast<uint32_t>(s.record[kUnpaidRecord]);
}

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
  uint8_t bytes[kStatsFileSize];
  const long got = casino::ReadDataFile(kStatsFile, bytes, sizeof bytes);
  g.statsFileThere = got >= 0;
  if (got < 0) return;  // missing (silently) or not a regular file (named by the reader)
  const int filled = StatisticsFromBytes(bytes, static_cast<size_t>(got), g.stats);
  if (filled < kStatRecords || got % 4 != 0)
    std::fprintf(stderr, "%s: %d of %d records read; the rest start at 0\n", kStatsFile, filled, kStatRecords);
  else if (!StatisticsAddUp(g.stats))
    std::fprintf(stderr, "%s: its counts do not add up; the draws are counted afresh from 0\n", kStatsFile);
  // Counts that do not add up are no record of the draws: they start again,
  // and what the file holds past them is kept.
  if (!StatisticsAddUp(g.stats))
    for (int r = 1; r <= kUnpaidRecord; ++r) g.stats.record[r] = 0;
}

void WriteBallpickData() {
  if (!g.statsFileThere) return;
  // The file as it is now: a regular file still, and its bytes past ours.
  std::vector<uint8_t> bytes(kLargestKeptFile + 1);
  const long got = casino::ReadDataFile(kStatsFile, bytes.data(), bytes.size());
  if (got < 0) return;  // gone or replaced by something else meanwhile: leave it
  if (static_cast<size_t>(got) > kLargestKeptFile) {
    std::fprintf(stderr, "%s: larger than any statistics file; left as it is\n", kStatsFile);
    return;
  }
  if (::access(kStatsFile, W_OK) != 0) {
    std::fprintf(stderr, "%s: may not be written; the draws of this run are not kept\n", kStatsFile);
    return;
  }
  bytes.resize(static_cast<size_t>(got) < kStatsFileSize ? kStatsFileSize : static_cast<size_t>(got), 0);
  StatisticsToBytes(g.stats, bytes.data());
  casino::WriteFileAtomically(kStatsFile, bytes.data(), bytes.size());
}

}  // namespace keno

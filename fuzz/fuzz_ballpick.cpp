// Any bytes as ballpick.dat: the reader fills whole records only, at most
// 100, leaves the others as they were, and what it read comes back byte for
// byte when written.
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_check.h"
#include "games/keno/keno_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr int32_t kUntouched = 0x5EED5EED;
  keno::Statistics s;
  for (int32_t& r : s.record) r = kUntouched;
  const int n = keno::StatisticsFromBytes(size ? data : nullptr, size, s);
  const size_t whole = size / 4;
  FUZZ_CHECK(n == static_cast<int>(whole < 100 ? whole : 100));
  FUZZ_CHECK(s.record[0] == kUntouched);
  for (int r = n + 1; r <= keno::kStatRecords; ++r) FUZZ_CHECK(s.record[r] == kUntouched);
  uint8_t out[keno::kStatsFileSize];
  keno::StatisticsToBytes(s, out);
  if (n > 0) FUZZ_CHECK(std::memcmp(out, data, 4 * static_cast<size_t>(n)) == 0);
  // Counting into any record the file gave never leaves the 4-byte range.
  for (int r = 1; r <= keno::kStatRecords; ++r) keno::CountRecord(s, r);
  return 0;
}

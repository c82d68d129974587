// Any bytes as standard.cfg and any game: the reader fills at most the
// table, only from records the file holds whole, and leaves the rest.
#include <cstdint>
#include <cstring>

#include "common/house_rules.h"
#include "fuzz/fuzz_check.h"

namespace {
int32_t Record(const uint8_t* file, size_t size, uint32_t n, bool* there) {
  const uint64_t at = uint64_t{n} * 4;
  *there = at + 4 <= size;
  if (!*there) return 0;
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= uint32_t{file[at + static_cast<uint64_t>(i)]} << (8 * i);
  return static_cast<int32_t>(v);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int gameId = data[0];  // the roster holds it in one byte
  const uint8_t* file = data + 1;
  const size_t fileSize = size - 1;

  constexpr int32_t kUntouched = 0x5EED5EED;
  int32_t rules[casino::kHouseRulesSize + 1];
  for (int32_t& r : rules) r = kUntouched;
  int announced = -1;
  const int n = casino::ReadHouseRulesFromBytes(fileSize ? file : nullptr, fileSize, gameId, rules, &announced);
  FUZZ_CHECK(n >= 0 && n <= casino::kHouseRulesSize);
  FUZZ_CHECK(rules[0] == kUntouched);

  // The same section worked out on its own: start and count from the index.
  bool t1, t2, t3;
  const int32_t base = Record(file, fileSize, 1, &t1);
  const int32_t offset = Record(file, fileSize, 2u * static_cast<uint32_t>(gameId), &t2);
  const int32_t count = Record(file, fileSize, 2u * static_cast<uint32_t>(gameId) + 1, &t3);
  if (!(t1 && t2 && t3)) {
    FUZZ_CHECK(n == 0);
    FUZZ_CHECK(announced == 0);
  } else {
    const uint32_t start = (static_cast<uint32_t>(base) + static_cast<uint32_t>(offset) - 1) & 0xFFFF;
    const int want = static_cast<int>(static_cast<uint32_t>(count) & 0xFFFF);
    const int fit = want < casino::kHouseRulesSize ? want : casino::kHouseRulesSize;
    FUZZ_CHECK(announced == fit);
    int expected = 0;
    for (int i = 1; i <= fit; ++i) {
      bool there;
      const int32_t v = Record(file, fileSize, start + static_cast<uint32_t>(i) - 1, &there);
      if (!there) break;
      FUZZ_CHECK(rules[i] == v);
      ++expected;
    }
    FUZZ_CHECK(n == expected);
  }
  for (int i = n + 1; i <= casino::kHouseRulesSize; ++i) FUZZ_CHECK(rules[i] == kUntouched);
  return 0;
}

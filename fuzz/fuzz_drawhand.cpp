// Any bytes as drawhand.dat, and as a video poker house section: the table
// fills only from whole records, and the mended house values are always ones
// the machine can play.
#include <cstdint>
#include <cstring>

#include "common/program.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_machine.h"
#include "games/videopoker/hand_rules.h"
#include "games/videopoker/poker_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::Setup();
  fuzzing::WriteFile("drawhand.dat", data, size);
  videopoker::poker = videopoker::PokerState{};
  videopoker::ReadDrawhandData();
  const size_t whole = size / 4 < 100 ? size / 4 : 100;
  for (size_t r = 1; r <= 100; ++r) {
    int32_t want = 0;
    if (r <= whole) {
      uint32_t v = 0;
      for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data[4 * (r - 1) + i]) << (8 * i);
      want = static_cast<int32_t>(v);
    }
    FUZZ_CHECK(videopoker::poker.drawhandTable[r] == want);
  }

  int32_t values[videopoker::kHouseValues + 1] = {};
  const int count = static_cast<int>(size / 4 < 13 ? size / 4 : 13);
  for (int i = 1; i <= count; ++i) std::memcpy(&values[i], data + 4 * (i - 1), 4);
  int32_t rules[videopoker::kHouseValues + 1];
  videopoker::MendHouseRules(values, count, rules);
  FUZZ_CHECK(rules[videopoker::kMaximumCoinsValue] >= 1 && rules[videopoker::kMaximumCoinsValue] <= 5);
  const videopoker::PayTable t = videopoker::BuildPayTable(rules);
  for (int cls = 1; cls <= videopoker::kClassCount; ++cls)
    for (int coins = 1; coins <= videopoker::kPayColumns; ++coins)
      FUZZ_CHECK(t.pay[cls][coins] >= 0 && t.pay[cls][coins] <= videopoker::kLargestPay);
  return 0;
}

// Any bytes as a roster record: the seats read stay within the record and
// the table, every amount is one the format can hold, and a record written
// from what was read reads back the same.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/roster.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int maxName = data[0] % 12;  // 8 and 10 are the programs'; the rest must be safe too
  uint8_t record[casino::kRosterSize] = {};
  const size_t n = size - 1 < sizeof record ? size - 1 : sizeof record;  // a short record too
  if (n) std::memcpy(record, data + 1, n);

  casino::Roster a;
  casino::RosterFromRecord(record, maxName, a);
  FUZZ_CHECK(a.PlayerCount >= 0 && a.PlayerCount <= casino::kMaxSeats);
  for (int k = 1; k <= casino::kMaxSeats; ++k) {
    FUZZ_CHECK(static_cast<int>(a.PlayerName[k].size()) <= (maxName < 10 ? maxName : 10));
    FUZZ_CHECK(std::isfinite(a.Bank[k]) && std::fabs(a.Bank[k]) <= casino::kLargestReal48);
    FUZZ_CHECK(std::isfinite(a.Bet[k]) && std::fabs(a.Bet[k]) <= casino::kLargestReal48);
    if (k > a.PlayerCount) FUZZ_CHECK(a.PlayerName[k].empty() && a.Bank[k] == 0 && a.Bet[k] == 0);
  }

  uint8_t again[casino::kRosterSize];
  std::memcpy(again, record, sizeof again);
  casino::RosterToRecord(a, again);
  FUZZ_CHECK(again[0] == a.PlayerCount);
  casino::Roster b;
  casino::RosterFromRecord(again, maxName, b);
  FUZZ_CHECK(b.PlayerCount == a.PlayerCount && b.GameId == a.GameId && b.SoundOn == a.SoundOn &&
             b.EffectsOn == a.EffectsOn);
  for (int k = 1; k <= casino::kMaxSeats; ++k) {
    FUZZ_CHECK(b.PlayerName[k] == a.PlayerName[k]);
    FUZZ_CHECK(b.Bank[k] == a.Bank[k] && b.Bet[k] == a.Bet[k]);
    FUZZ_CHECK(b.TablePosition[k] == a.TablePosition[k]);
  }
  // A figure no game could have written goes back as it was.
  for (int k = 1; k <= a.PlayerCount; ++k) {
    const uint8_t* bank = record + 48 + 6 * (k - 1);
    const uint8_t* bet = record + 72 + 6 * (k - 1);
    if (bank[0] > casino::kLargestReal48Exponent) FUZZ_CHECK(std::memcmp(again + 48 + 6 * (k - 1), bank, 6) == 0);
    if (bet[0] > casino::kLargestReal48Exponent) FUZZ_CHECK(std::memcmp(again + 72 + 6 * (k - 1), bet, 6) == 0);
  }
  // Seats beyond the count go back as they were.
  for (int k = a.PlayerCount + 1; k <= casino::kMaxSeats; ++k) {
    FUZZ_CHECK(std::memcmp(again + 4 + 11 * (k - 1), record + 4 + 11 * (k - 1), 11) == 0);
    FUZZ_CHECK(std::memcmp(again + 48 + 6 * (k - 1), record + 48 + 6 * (k - 1), 6) == 0);
    FUZZ_CHECK(std::memcmp(again + 72 + 6 * (k - 1), record + 72 + 6 * (k - 1), 6) == 0);
    FUZZ_CHECK(again[96 + k - 1] == record[96 + k - 1]);
  }
  return 0;
}

// ballpick.dat: the keno machine's draw statistics, 100 records of 4-byte
// integers. A new installation has seen no draw, so records 1..83 (how often
// each number came out, the draws, the draws that paid and those that did
// not) start at 0. The machine keeps records 84..100 as it finds them; we put
// the board's shape and the top pay of each number of spots there, so the
// file says what machine counted into it:
//   84 numbers on the board, 85 numbers drawn, 86 most spots, 87 most coins,
//   88..97 the one-coin pay for all hits on 1..10 spots, 98..100 0.
#include <cstdint>
#include <vector>

#include "games/keno/keno_rules.h"
#include "games/keno/keno_state.h"
#include "tools/mkdata/mkdata.h"

namespace {

bool WriteBallpickData(const std::string& dir) {
  keno::Statistics s;
  s.record[84] = keno::kNumbers;
  s.record[85] = keno::kDrawCount;
  s.record[86] = keno::kMaxSpots;
  s.record[87] = keno::kMaxCoins;
  for (int spots = 1; spots <= keno::kMaxSpots; ++spots) s.record[87 + spots] = keno::Pay(spots, spots);
  std::vector<uint8_t> file(keno::kStatsFileSize);
  keno::StatisticsToBytes(s, file.data());
  return mkdata::WriteBytes(dir, keno::kStatsFile, file);
}

mkdata::Writer writer("ballpick.dat", WriteBallpickData);

}  // namespace

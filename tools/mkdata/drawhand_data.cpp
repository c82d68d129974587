// drawhand.dat: the draw poker machine's 100-record table. No rule of the game
// reads it; we keep in it how many of the 2,598,960 possible deals fall in
// each hand class (records 1..10 for classes 0..9), the rest 0, so the file
// carries something a person can check.
#include <cstdint>
#include <vector>

#include "games/videopoker/hand_return.h"
#include "games/videopoker/hand_rules.h"
#include "tools/mkdata/mkdata.h"

namespace {

constexpr int kRecords = 100;

bool WriteDrawhandData(const std::string& dir) {
  int32_t table[kRecords] = {};
  int c[videopoker::kHandSize];
  for (c[0] = 0; c[0] < 52; ++c[0])
    for (c[1] = c[0] + 1; c[1] < 52; ++c[1])
      for (c[2] = c[1] + 1; c[2] < 52; ++c[2])
        for (c[3] = c[2] + 1; c[3] < 52; ++c[3])
          for (c[4] = c[3] + 1; c[4] < 52; ++c[4]) {
            videopoker::Card hand[videopoker::kHandSize];
            for (int i = 0; i < videopoker::kHandSize; ++i) hand[i] = videopoker::CardOfIndex(c[i]);
            ++table[videopoker::EvaluateHand(hand)];
          }
  std::vector<uint8_t> file(kRecords * 4, 0);
  for (int r = 0; r < kRecords; ++r)
    for (int i = 0; i < 4; ++i) file[4 * r + i] = static_cast<uint8_t>(static_cast<uint32_t>(table[r]) >> (8 * i));
  return mkdata::WriteBytes(dir, "drawhand.dat", file);
}

mkdata::Writer writer("drawhand.dat", WriteDrawhandData);

}  // namespace

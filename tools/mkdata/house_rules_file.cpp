// standard.cfg: the house's rules, one section per game found through an index.
// Only the draw poker machine has values that matter; every other game gets an
// index entry to one shared section so that its reader finds a defined record.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/catalogue.h"
#include "games/videopoker/hand_rules.h"
#include "tools/mkdata/mkdata.h"

namespace {

// The index has an entry for every section from the catalogue's lowest to its
// highest; it ends with the count record of the last, and the sections follow.
int FirstSection() {
  int first = casino::Games().front().rulesSection;
  for (const casino::GameInfo& g : casino::Games()) first = std::min(first, g.rulesSection);
  return first;
}
int LastSection() {
  int last = 0;
  for (const casino::GameInfo& g : casino::Games()) last = std::max(last, g.rulesSection);
  return last;
}

// The machine's own values: full-pay Jacks or Better, per coin: Jacks or
// Better up to Royal Flush, then the Royal Flush on five coins, five coins at
// most, cards dealt marked DRAW, a card marked DRAW shows its back.
const int32_t* const kVideoPokerSection = videopoker::kDefaultHouseRules + 1;
constexpr int kVideoPokerCount = videopoker::kHouseValues;
// What the other games read: one value, 0. None of them uses it.
constexpr int32_t kSharedSection[] = {0};
constexpr int kSharedCount = 1;

void Put(std::vector<uint8_t>& file, int record, int32_t value) {
  const size_t at = static_cast<size_t>(record) * 4;
  if (file.size() < at + 4) file.resize(at + 4, 0);
  const uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

bool WriteHouseRules(const std::string& dir) {
  const int first = FirstSection(), last = LastSection();
  const int base = 2 * last + 2;
  const int pokerSection = casino::InfoOf(casino::Game::kVideoPoker).rulesSection;
  std::vector<uint8_t> file;
  Put(file, 0, 0);
  Put(file, 1, base);
  // A section of offset o starts at record base + o - 1.
  const int pokerOffset = 1;
  const int sharedOffset = pokerOffset + kVideoPokerCount;
  for (int g = first; g <= last; ++g) {
    const bool poker = g == pokerSection;
    Put(file, 2 * g, poker ? pokerOffset : sharedOffset);
    Put(file, 2 * g + 1, poker ? kVideoPokerCount : kSharedCount);
  }
  for (int i = 0; i < kVideoPokerCount; ++i) Put(file, base + pokerOffset - 1 + i, kVideoPokerSection[i]);
  for (int i = 0; i < kSharedCount; ++i) Put(file, base + sharedOffset - 1 + i, kSharedSection[i]);
  return mkdata::WriteBytes(dir, "standard.cfg", file);
}

mkdata::Writer writer("standard.cfg", WriteHouseRules);

}  // namespace

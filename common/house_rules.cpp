#include "common/house_rules.h"

#include <cstdio>
#include <cstring>

#include "common/catalogue.h"
#include "common/data_file.h"
#include "common/program.h"
#include "common/roster.h"

namespace casino {

int32_t HouseRules[kHouseRulesSize + 1];

namespace {

constexpr char kHouseRulesFile[] = "standard.cfg";
constexpr int kRecordSize = 4;

ResetHook resetHouseRules([] { std::memset(HouseRules, 0, sizeof HouseRules); });

int32_t LittleEndian32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

bool FileRecord(void* store, uint32_t record, int32_t* value) {
  std::FILE* f = static_cast<std::FILE*>(store);
  uint8_t b[kRecordSize];
  if (std::fseek(f, static_cast<long>(record) * kRecordSize, SEEK_SET) != 0) return false;
  if (std::fread(b, 1, kRecordSize, f) != kRecordSize) return false;
  *value = LittleEndian32(b);
  return true;
}

struct Bytes {
  const uint8_t* data;
  size_t size;
};

bool ByteRecord(void* store, uint32_t record, int32_t* value) {
  const Bytes& b = *static_cast<const Bytes*>(store);
  const size_t at = static_cast<size_t>(record) * kRecordSize;
  if (at > b.size || b.size - at < kRecordSize) return false;
  *value = LittleEndian32(b.data + at);
  return true;
}

}  // namespace

int ReadHouseRulesFrom(HouseRecordFn readRecord, void* store, int gameId,
                       int32_t rules[kHouseRulesSize + 1], int* announced) {
  if (announced) *announced = 0;
  if (gameId < 0) return 0;
  int32_t base = 0, offset = 0, count = 0;
  // Without its index entry the section is unknown: read nothing.
  if (!readRecord(store, 1, &base)) return 0;
  const uint32_t entry = 2u * static_cast<uint32_t>(gameId);
  if (!readRecord(store, entry, &offset) || !readRecord(store, entry + 1, &count)) return 0;
  // Only the low 16 bits of the start and of the count count; unsigned
  // arithmetic so that any base and offset wrap instead of overflowing.
  const uint32_t start =
      (static_cast<uint32_t>(base) + static_cast<uint32_t>(offset) - 1u) & 0xFFFFu;
  uint32_t n = static_cast<uint32_t>(count) & 0xFFFFu;
  // The table holds kHouseRulesSize values; the rest of a longer section is
  // of no use to any game.
  if (n > kHouseRulesSize) n = kHouseRulesSize;
  if (announced) *announced = static_cast<int>(n);
  int filled = 0;
  for (uint32_t i = 1; i <= n; ++i) {
    int32_t v = 0;
    if (!readRecord(store, start + i - 1, &v)) break;  // short file: the rest stays
    rules[i] = v;
    ++filled;
  }
  return filled;
}

int ReadHouseRulesFromBytes(const uint8_t* data, size_t size, int gameId,
                            int32_t rules[kHouseRulesSize + 1], int* announced) {
  Bytes b{data, size};
  return ReadHouseRulesFrom(ByteRecord, &b, gameId, rules, announced);
}

int ReadHouseRules() {
  // The file is never written: read only.
  std::FILE* f = OpenDataFile(kHouseRulesFile);
  if (!f) return 0;
  // A game's section is the catalogue's; any other number reads its own.
  const GameInfo* game = FindGame(roster.GameId);
  const int section = game ? game->rulesSection : roster.GameId;
  const int n = ReadHouseRulesFrom(FileRecord, f, section, HouseRules);
  std::fclose(f);
  return n;
}

}  // namespace casino

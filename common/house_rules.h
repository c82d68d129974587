// The house rules file standard.cfg: one section of whole numbers per game.
#pragma once
#include <cstddef>
#include <cstdint>

namespace casino {

constexpr int kHouseRulesSize = 64;
// HouseRules[1..count] of the current game's section (index 0 unused).
extern int32_t HouseRules[kHouseRulesSize + 1];

// Reads the section of the game roster.GameId names (common/catalogue.h). Call after ReadRoster. Returns how many
// values the file gave (the entries after them keep their values).
int ReadHouseRules();

// The reader over any store of 4-byte records: readRecord gives record n
// (false when the store does not hold it whole). Fills rules[1..] with at
// most kHouseRulesSize values of section gameId, stops at the first record
// missing, and returns how many it filled. ReadHouseRules uses it on the file.
// *announced, when given, gets how many values the section's index entry
// promises (at most kHouseRulesSize; 0 without an entry): more than were
// filled means the file is cut short.
using HouseRecordFn = bool (*)(void* store, uint32_t record, int32_t* value);
int ReadHouseRulesFrom(HouseRecordFn readRecord, void* store, int gameId,
                       int32_t rules[kHouseRulesSize + 1], int* announced = nullptr);

// The same over the bytes of a whole file.
int ReadHouseRulesFromBytes(const uint8_t* data, size_t size, int gameId,
                            int32_t rules[kHouseRulesSize + 1], int* announced = nullptr);

}  // namespace casino

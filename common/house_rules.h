// The house rules file standard.cfg: one section of whole numbers per game.
#pragma once
#include <cstdint>

namespace casino {

constexpr int kHouseRulesSize = 64;
// HouseRules[1..count] of the current game's section (index 0 unused).
extern int32_t HouseRules[kHouseRulesSize + 1];

// Reads the section of roster.GameId. Call after ReadRoster.
void ReadHouseRules();

}  // namespace casino

// The installation's standard.cfg and drawhand.dat as the writers lay them out.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/house_rules.h"
#include "common/program.h"
#include "common/roster.h"
#include "platform/backends/test/test_machine.h"

namespace {

// Record r counts from 0 and is a little-endian signed 32-bit number, so record 1 is bytes 4 to 7.
int32_t Record(const std::vector<uint8_t>& f, int r) {
  const size_t at = static_cast<size_t>(r) * 4;
  // A record past the end gives INT32_MIN, which no check here accepts, so a short file fails
  // instead of being read out of bounds.
  if (f.size() < at + 4) return INT32_MIN;
  // The top byte is widened to unsigned first, since shifting it as an int could reach the sign
  // bit.
  return static_cast<int32_t>(f[at] | f[at + 1] << 8 | f[at + 2] << 16 | static_cast<uint32_t>(f[at + 3]) << 24);
}

TEST(StandardCfgFile, EveryGameNumberHasASectionInsideTheFile) {
  pc::test::Machine m;
  m.InstallData();
  const std::vector<uint8_t> f = m.ReadFile("standard.cfg");
  ASSERT_FALSE(f.empty());
  const int base = Record(f, 1);
  EXPECT_EQ(base, 88);  // right after the index of games 11..43
  const int records = static_cast<int>(f.size() / 4);
  for (int g = 11; g <= 43; ++g) {
    // Game 11 uses records 22 and 23, game 43 records 86 and 87, so values start at 88.
    const int offset = Record(f, 2 * g), count = Record(f, 2 * g + 1);
    // Offsets count from 1: offset 1 gives start 88.
    const int start = base + offset - 1;
    EXPECT_GE(start, 88) << "game " << g << " reads the index as its values";
    EXPECT_GE(count, 1) << "game " << g;
    EXPECT_LE(start + count, records) << "game " << g << " runs past the file";
  }
  EXPECT_EQ(Record(f, 2 * 13 + 1), 13);
}

TEST(StandardCfgFile, TheOtherGamesReadTheSharedSectionNotThePokerValues) {
  pc::test::Machine m;
  m.InstallData();
  for (int g : {11, 12, 21, 22, 23, 31, 32, 33, 35, 41, 42, 43}) {
    casino::BeginProgram(casino::ProgramId::kCardshoe);
    casino::roster.GameId = g;
    casino::ReadHouseRules();
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(casino::HouseRules[i], 0) << "game " << g << " value " << i;
  }
}

TEST(DrawhandDatFile, HoldsOneHundredRecordsOfDealCounts) {
  pc::test::Machine m;
  m.InstallData();
  const std::vector<uint8_t> f = m.ReadFile("drawhand.dat");
  ASSERT_EQ(f.size(), 400u);
  // The ten counts add up to 2598960, the number of five-card hands from 52 cards.
  const int32_t counts[10] = {1302540 + 501120 + 259200, 337920, 123552, 54912, 10200, 5108, 3744, 624, 36, 4};
  for (int r = 0; r < 10; ++r) EXPECT_EQ(Record(f, r), counts[r]) << "record " << r + 1;
  for (int r = 10; r < 100; ++r) EXPECT_EQ(Record(f, r), 0) << "record " << r + 1;
}

}  // namespace

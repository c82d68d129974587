// The house rules reader: the index, the record arithmetic, the low 16 bits,
// and files too short or sections too long.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/house_rules.h"
#include "common/program.h"
#include "common/roster.h"
#include "tests/support.h"

using casino::HouseRules;
using casino::kHouseRulesSize;
using pc::test::Machine;

namespace {

// A file of 4-byte records; record n holds 1000 + n unless set.
struct RulesFile {
  std::vector<int32_t> records;
  explicit RulesFile(int n) : records(static_cast<size_t>(n)) {
    for (int i = 0; i < n; ++i) records[static_cast<size_t>(i)] = 1000 + i;
  }
  RulesFile& Set(int record, int32_t v) {
    if (record >= static_cast<int>(records.size())) records.resize(static_cast<size_t>(record) + 1);
    records[static_cast<size_t>(record)] = v;
    return *this;
  }
  RulesFile& Game(int g, int32_t offset, int32_t count) { return Set(2 * g, offset).Set(2 * g + 1, count); }
  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> b;
    for (int32_t v : records) {
      const uint32_t u = static_cast<uint32_t>(v);
      for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    return b;
  }
};

struct HouseRulesRead : ::testing::Test {
  Machine m;
  // Reads game g's section from the file, with HouseRules holding 7 before.
  void Read(int g, const std::vector<uint8_t>& file) {
    casino::BeginProgram(casino::ProgramId::kDrawhand);
    for (int i = 1; i <= kHouseRulesSize; ++i) HouseRules[i] = 7;
    m.WriteFile("standard.cfg", file);
    casino::roster.GameId = g;
    casino::ReadHouseRules();
  }
  // HouseRules[from..to] hold records first, first + 1, ...
  void ExpectRecords(int from, int to, int first) {
    for (int i = from; i <= to; ++i) EXPECT_EQ(HouseRules[i], 1000 + first + i - from) << "entry " << i;
  }
  void ExpectUnchanged(int from, int to) {
    for (int i = from; i <= to; ++i) EXPECT_EQ(HouseRules[i], 7) << "entry " << i;
  }
};

TEST_F(HouseRulesRead, VideoPokerSectionFromRecord88) {
  Read(13, RulesFile(120).Set(1, 88).Game(13, 1, 13).Bytes());
  ExpectRecords(1, 13, 88);  // records 88 to 100
  ExpectUnchanged(14, kHouseRulesSize);
}

TEST_F(HouseRulesRead, OffsetZeroStartsAtTheRecordBeforeTheBase) {
  RulesFile f(120);
  f.Set(1, 88).Game(13, 0, 3).Game(43, 555, 666);
  Read(13, f.Bytes());
  EXPECT_EQ(HouseRules[1], 666);   // record 87: the count of game 43
  EXPECT_EQ(HouseRules[2], 1088);
  EXPECT_EQ(HouseRules[3], 1089);
  ExpectUnchanged(4, kHouseRulesSize);
}

TEST_F(HouseRulesRead, GamesSharingASectionReadTheSameValues) {
  RulesFile f(120);
  f.Set(1, 88).Game(11, 5, 4).Game(31, 5, 4);
  Read(11, f.Bytes());
  ExpectRecords(1, 4, 92);
  Read(31, f.Bytes());
  ExpectRecords(1, 4, 92);
}

// Only the low 16 bits of the start and of the count are used.
TEST_F(HouseRulesRead, LowSixteenBits) {
  struct Case {
    int32_t base, offset, count;
    int values, firstRecord;
  };
  const Case kCases[] = {
      {88, 1, 0x10000 + 3, 3, 88},       // count 65539 is 3
      {88, 1, 0x10000, 0, 0},            // count 65536 is none
      {0x10000 + 88, 1, 2, 2, 88},       // start 65624 is 88
      {88, -87, 2, 2, 0},                // start 0: record 0 too
      {0x7FFFFFFF, 0x7FFFFFFF, 2, 2, 0xFFFD},  // wraps, no overflow
      {88, 1, -1, kHouseRulesSize, 88},  // 65535 wanted: the table's worth
  };
  // Each case on its own file, long enough for its section.
  for (const Case& c : kCases) {
    RulesFile f(c.firstRecord + 70 > 120 ? c.firstRecord + 70 : 120);
    f.Set(1, c.base).Game(13, c.offset, c.count);
    const std::vector<uint8_t> bytes = f.Bytes();
    Read(13, bytes);
    SCOPED_TRACE(testing::Message() << "base " << c.base << " offset " << c.offset << " count " << c.count);
    for (int i = 1; i <= c.values; ++i) {
      const int record = c.firstRecord + i - 1;
      EXPECT_EQ(HouseRules[i], f.records[static_cast<size_t>(record)]) << "entry " << i;
    }
    ExpectUnchanged(c.values + 1, kHouseRulesSize);
  }
}

// A section longer than the table fills the table and stops.
TEST_F(HouseRulesRead, CountLargerThanTheTable) {
  RulesFile f(400);
  f.Set(1, 88).Game(13, 101, 300);
  Read(13, f.Bytes());
  ExpectRecords(1, kHouseRulesSize, 188);
  int32_t rules[kHouseRulesSize + 1] = {};
  const std::vector<uint8_t> bytes = f.Bytes();
  EXPECT_EQ(casino::ReadHouseRulesFromBytes(bytes.data(), bytes.size(), 13, rules), kHouseRulesSize);
}

TEST_F(HouseRulesRead, ShortFilesLeaveWhatIsNotThere) {
  {
    SCOPED_TRACE("section starting past the end");
    Read(13, RulesFile(100).Set(1, 88).Game(13, 5000, 13).Bytes());
    ExpectUnchanged(1, kHouseRulesSize);
  }
  {
    SCOPED_TRACE("section cut by the end");
    Read(13, RulesFile(95).Set(1, 88).Game(13, 1, 13).Bytes());
    ExpectRecords(1, 7, 88);
    ExpectUnchanged(8, kHouseRulesSize);
  }
  {
    SCOPED_TRACE("a last record of two bytes");
    std::vector<uint8_t> b = RulesFile(95).Set(1, 88).Game(13, 1, 13).Bytes();
    b.push_back(1);
    b.push_back(2);
    Read(13, b);
    ExpectRecords(1, 7, 88);
    ExpectUnchanged(8, kHouseRulesSize);
  }
  {
    SCOPED_TRACE("index entry past the end");
    Read(43, RulesFile(60).Set(1, 88).Bytes());
    ExpectUnchanged(1, kHouseRulesSize);
  }
  {
    SCOPED_TRACE("empty file");
    Read(13, {});
    ExpectUnchanged(1, kHouseRulesSize);
  }
}

TEST_F(HouseRulesRead, MissingFileReadsNothing) {
  casino::BeginProgram(casino::ProgramId::kDrawhand);
  HouseRules[1] = 42;
  casino::roster.GameId = 13;
  casino::ReadHouseRules();
  EXPECT_EQ(HouseRules[1], 42);
  EXPECT_FALSE(m.FileExists("standard.cfg"));
}

TEST_F(HouseRulesRead, EveryProgramStartsWithZeros) {
  Read(13, RulesFile(120).Set(1, 88).Game(13, 1, 13).Bytes());
  ASSERT_EQ(HouseRules[1], 1088);
  casino::BeginProgram(casino::ProgramId::kCardshoe);
  for (int i = 0; i <= kHouseRulesSize; ++i) EXPECT_EQ(HouseRules[i], 0) << i;
}

// Through the roster: the GameId the launcher wrote picks the section.
TEST_F(HouseRulesRead, SectionOfTheRosterGame) {
  casino::BeginProgram(casino::ProgramId::kDrawhand);
  m.WriteFile("iddata.dat", testing_support::MakeRoster({{"ANN", 100}}, 12));
  m.WriteFile("standard.cfg", RulesFile(120).Set(1, 88).Game(12, 3, 2).Game(13, 1, 13).Bytes());
  casino::ReadRoster();
  casino::ReadHouseRules();
  EXPECT_EQ(HouseRules[1], 1090);
  EXPECT_EQ(HouseRules[2], 1091);
  EXPECT_EQ(HouseRules[3], 0);
}

}  // namespace

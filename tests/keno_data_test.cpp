// ballpick.dat as the keno program finds it: the installation's file, a
// missing one (never made), a short one, a damaged one, something that is
// not a file, one that may not be written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/video_console.h"
#include "games/keno/keno.h"
#include "games/keno/keno_state.h"
#include "platform/backends/test/test_machine.h"
#include "tests/support.h"

namespace {

using pc::test::Machine;
using testing_support::MakeRoster;

// Records count from 1, four bytes each with the lowest byte first, so record 81 is bytes 320 to
// 323. The length isn't checked here: the file must hold at least 4 * r bytes.
int32_t Record(const std::vector<uint8_t>& f, int r) {
  const uint8_t* b = &f[4 * static_cast<size_t>(r - 1)];
  // The top byte is widened to unsigned before the shift, because 0x80 or more moved up 24 bits
  // doesn't fit an int. The negative records below need this.
  return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
}

// The inverse of Record. Shifting the value as unsigned gives a negative one its two's complement
// bytes: -3 becomes FD FF FF FF.
std::vector<uint8_t> Records(const std::vector<int32_t>& values) {
  std::vector<uint8_t> b;
  for (int32_t v : values)
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  return b;
}

// One draw of one number on one coin, then QUIT.
void PlayOneDrawAndQuit(Machine& m) {
  m.Click(92 + 20, 50 + 10);  // number 1
  m.Keys("OPQ");
  m.Run();
  // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
  ASSERT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
}

// Has to run before the program starts; a test that wants another ballpick.dat replaces it after
// this call.
void Start(Machine& m) {
  m.InstallData();
  m.WriteFile("iddata.dat", MakeRoster({{"ANN", 100}}, 12));
}

TEST(KenoData, TheInstallationsFileIsCountedIntoAndKeepsItsOtherRecords) {
  Machine m;
  Start(m);
  const std::vector<uint8_t> before = m.ReadFile("ballpick.dat");
  ASSERT_EQ(before.size(), 400u);
  // All counters start at zero, so the sums after the draws are exact counts.
  for (int r = 1; r <= 83; ++r) EXPECT_EQ(Record(before, r), 0) << r;
  EXPECT_EQ(Record(before, 84), 80);
  EXPECT_EQ(Record(before, 85), 20);
  EXPECT_EQ(Record(before, 97), 10000);
  ASSERT_TRUE(m.Start(keno::Run));
  PlayOneDrawAndQuit(m);
  const std::vector<uint8_t> after = m.ReadFile("ballpick.dat");
  ASSERT_EQ(after.size(), 400u);
  int32_t sum = 0;
  for (int r = 1; r <= 80; ++r) sum += Record(after, r);
  EXPECT_EQ(sum, 20);
  EXPECT_EQ(Record(after, 81), 1);
  // The draw isn't scripted, so number 1 may or may not come up. Either way just one of records 82
  // (paid) and 83 (not paid) goes up.
  EXPECT_EQ(Record(after, 82) + Record(after, 83), 1);
  for (int r = 84; r <= 100; ++r) EXPECT_EQ(Record(after, r), Record(before, r)) << r;

  // The next run goes on from there.
  ASSERT_TRUE(m.Start(keno::Run));
  PlayOneDrawAndQuit(m);
  const std::vector<uint8_t> again = m.ReadFile("ballpick.dat");
  EXPECT_EQ(Record(again, 81), 2);
  sum = 0;
  for (int r = 1; r <= 80; ++r) sum += Record(again, r);
  EXPECT_EQ(sum, 40);
  EXPECT_FALSE(m.FileExists("ballpick.dat.new"));
}

TEST(KenoData, AMissingFileIsNotMade) {
  Machine m;
  Start(m);
  ASSERT_EQ(std::remove((m.Dir() + "/ballpick.dat").c_str()), 0);
  ASSERT_TRUE(m.Start(keno::Run));
  PlayOneDrawAndQuit(m);
  EXPECT_FALSE(m.FileExists("ballpick.dat"));
  // The roster is still written.
  EXPECT_EQ(testing_support::RosterBank(m.ReadFile("iddata.dat"), 1), casino::console.seat[1].bank);
  // One coin was bet whatever the draw brought; the bank depends on the draw, so it is compared
  // with the console's.
  EXPECT_EQ(testing_support::RosterBet(m.ReadFile("iddata.dat"), 1), 1);
}

TEST(KenoData, ShortDamagedAndLongFilesKeepWhatTheyHoldPastTheCounts) {
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    int32_t draws;          // record 81 after one draw
    size_t size;            // the file's size afterwards
  } cases[] = {
      {"empty", {}, 1, 400},
      // Counts that do not add up (twenty numbers a draw, each draw paid or
      // not) are counted afresh.
      {"81 records", Records(std::vector<int32_t>(81, 7)), 1, 400},
      {"a torn record", [] { std::vector<uint8_t> b = Records(std::vector<int32_t>(90, 5)); b.push_back(1); return b; }(), 1, 400},
      {"longer than 100 records", [] { std::vector<uint8_t> b = Records(std::vector<int32_t>(100, -3)); b.push_back(0xAB); b.push_back(0xCD); return b; }(), 1, 402},
      // Counts that do add up go on from where they were: 3 draws, each of
      // numbers 1-20 out in each (60 = 20 x 3), 2 paid and 1 not.
      {"counts that add up", [] {
         std::vector<int32_t> r(100, 0);
         for (int n = 0; n < 20; ++n) r[n] = 3;
         r[80] = 3, r[81] = 2, r[82] = 1, r[90] = 55;
         return Records(r);
       }(), 4, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Machine m;
    Start(m);
    m.WriteFile("ballpick.dat", c.file);
    ASSERT_TRUE(m.Start(keno::Run));
    PlayOneDrawAndQuit(m);
    const std::vector<uint8_t> after = m.ReadFile("ballpick.dat");
    ASSERT_EQ(after.size(), c.size);
    EXPECT_EQ(Record(after, 81), c.draws);
    for (size_t i = 400; i < c.size; ++i) EXPECT_EQ(after[i], c.file[i]) << "byte " << i;
    // What the file held is kept where no draw counted into it.
    const size_t held = c.file.size() / 4;
    for (int r = 84; r <= 100; ++r)
      EXPECT_EQ(Record(after, r), static_cast<size_t>(r) <= held ? Record(c.file, r) : 0) << r;
  }
}

TEST(KenoData, SomethingThatIsNotAWritableFileIsLeftAlone) {
  {
    SCOPED_TRACE("a directory");
    Machine m;
    Start(m);
    // mkdir fails while the name is taken, so the installed file goes first.
    ASSERT_EQ(std::remove((m.Dir() + "/ballpick.dat").c_str()), 0);
    ASSERT_EQ(::mkdir((m.Dir() + "/ballpick.dat").c_str(), 0755), 0);
    ASSERT_TRUE(m.Start(keno::Run));
    PlayOneDrawAndQuit(m);
    struct stat st;
    ASSERT_EQ(::stat((m.Dir() + "/ballpick.dat").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
  }
  if (::geteuid() != 0) {  // the superuser writes any file
    SCOPED_TRACE("a file that may not be written");
    Machine m;
    Start(m);
    const std::vector<uint8_t> before = m.ReadFile("ballpick.dat");
    ASSERT_EQ(::chmod((m.Dir() + "/ballpick.dat").c_str(), 0444), 0);
    ASSERT_TRUE(m.Start(keno::Run));
    PlayOneDrawAndQuit(m);
    // The round was played to its end, yet not one byte of the file changed.
    EXPECT_EQ(m.ReadFile("ballpick.dat"), before);
  }
}

}  // namespace

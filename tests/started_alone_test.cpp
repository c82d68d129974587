// A game program started by hand with nobody seated: it says in one line that
// the casino starts from the launcher and ends, without a window and without
// touching the roster.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/program.h"
#include "common/roster.h"
#include "games/baccarat/baccarat.h"
#include "games/cardroom/cardroom.h"
#include "games/craps/craps.h"
#include "games/keno/keno.h"
#include "games/roulette/roulette.h"
#include "games/videopoker/videopoker.h"
#include "platform/backends/test/test_machine.h"
#include "tests/support.h"

namespace {

using pc::test::Machine;

// One entry of the table below: run is the entry point handed to Machine::Start, while name only
// labels failures through SCOPED_TRACE, so that a failing loop tells which program it was at.
struct GameProgram {
  const char* name;
  int (*run)();
};
const GameProgram kPrograms[] = {{"drawhand", videopoker::Run}, {"roulette", roulette::Run},
                                 {"cardroom", cardroom::Run},   {"ballpick", keno::Run},
                                 {"craps", craps::Run},         {"baccarat", baccarat::Run}};

// The outcome common to the three roster tests: exit code 1, the console text equal to
// kNoPlayersLine with nothing before or after it, no display and no tone. A failed ASSERT_TRUE
// returns from this helper only, so the caller still goes on to its check of the roster file.
void ExpectRefused(Machine& m) {
  ASSERT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 1);
  EXPECT_EQ(m.ConsoleOutput(), casino::kNoPlayersLine);
  EXPECT_FALSE(m.DisplayOpen());
  EXPECT_TRUE(m.Tones().empty());
}

TEST(StartedAlone, TheInstallationsEmptyRosterSaysWhyAndLeavesTheFile) {
  for (const GameProgram& p : kPrograms) {
    SCOPED_TRACE(p.name);
    Machine m;
    m.InstallData();
    // Taken before the start, so that the comparison at the end covers all 100 bytes and not just
    // the player count.
    const std::vector<uint8_t> before = m.ReadFile("iddata.dat");
    ASSERT_EQ(before.size(), 100u);
    ASSERT_EQ(before[0], 0);  // nobody seated
    m.Keys("Q");              // a key waiting changes nothing
    m.Start(p.run);
    ExpectRefused(m);
    EXPECT_EQ(m.ReadFile("iddata.dat"), before);
  }
}

TEST(StartedAlone, ARosterOfNoPlayersLeftByAGameIsLeftAsItIs) {
  for (const GameProgram& p : kPrograms) {
    SCOPED_TRACE(p.name);
    Machine m;
    m.InstallData();
    // Names and banks beyond the count are bytes of an earlier record.
    std::vector<uint8_t> roster = testing_support::MakeRoster({{"ANN", 1000}}, 23);
    // MakeRoster wrote a count of 1; setting only byte 0 to zero leaves ANN at bytes 4 to 7 and
    // her bank at 48, so a program that tidied the record would be noticed.
    roster[0] = 0;
    m.WriteFile("iddata.dat", roster);
    m.Start(p.run);
    ExpectRefused(m);
    EXPECT_EQ(m.ReadFile("iddata.dat"), roster);
  }
}

TEST(StartedAlone, WithoutARosterFileNoneIsMade) {
  for (const GameProgram& p : kPrograms) {
    SCOPED_TRACE(p.name);
    Machine m;
    m.InstallData();
    // InstallData has put a roster in place, so it must be deleted after that call and before the
    // start.
    std::remove((m.Dir() + "/iddata.dat").c_str());
    m.Start(p.run);
    ExpectRefused(m);
    EXPECT_FALSE(m.FileExists("iddata.dat"));
  }
}

TEST(StartedAlone, TheMessageIsOnePlainLineNamingTheLauncher) {
  const std::string line = casino::kNoPlayersLine;
  ASSERT_FALSE(line.empty());
  // The first newline must be the last character: a second line would put it earlier, and a
  // missing one gives npos, which fails too. The check above keeps size() - 1 from wrapping round
  // on an empty string.
  EXPECT_EQ(line.find('\n'), line.size() - 1);
  EXPECT_NE(line.find("lobby"), std::string::npos);
  for (const char c : line.substr(0, line.size() - 1)) EXPECT_TRUE(c >= ' ' && c <= '~') << int(c);
}

}  // namespace

// The roster against faults: a write that fails (an I/O error, a full disk,
// a read-only directory) keeps the old file whole, is said at once, is tried
// again at the next settled round, and a program that ends with it unwritten
// ends with status 1; one program per roster; figures no game could write
// kept as they were.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <cstring>
#include <string>
#include <vector>

#include "common/data_file.h"
#include "common/program.h"
#include "common/roster.h"
#include "common/video_console.h"
#include "games/craps/craps.h"
#include "games/roulette/roulette.h"
#include "games/videopoker/videopoker.h"
#include "lobby/lobby.h"
#include "tests/faulty_files.h"
#include "tests/poker_deal.h"
#include "tests/support.h"

namespace {

using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::RosterBank;
using testing_support::RosterBet;
using Bytes = std::vector<uint8_t>;

// --- the fault-injecting file layer (tests/faulty_files.h) -------------------

using Fault = testing_support::FileFault;
using testing_support::FaultyFiles;

const char* Name(Fault f) {
  switch (f) {
    case Fault::kWriteFails: return "write fails";
    case Fault::kDiskFull: return "disk full";
    case Fault::kReadOnlyDirectory: return "read-only directory";
    case Fault::kRenameFails: return "rename fails";
    default: return "none";
  }
}

constexpr Fault kFaults[] = {Fault::kWriteFails, Fault::kDiskFull, Fault::kReadOnlyDirectory,
                             Fault::kRenameFails};

std::vector<std::string> g_messages;
void RecordMessage(const char* text) { g_messages.push_back(text); }

// --- the roster's own calls ----------------------------------------------

TEST(RosterWrite, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
  for (Fault fault : kFaults) {
    Machine m;
    casino::BeginProgram(casino::ProgramId::kDrawhand);
    casino::SetMessageHook(RecordMessage);
    g_messages.clear();
    const Bytes before = MakeRoster({{"ANN", 1000}, {"BOB", 500}}, 13);
    m.WriteFile("iddata.dat", before);
    casino::ReadRoster();
    casino::roster.Bank[1] = 1234.5;
    testing::internal::CaptureStderr();
    {
      FaultyFiles faulty(fault);
      EXPECT_FALSE(casino::WriteRoster()) << Name(fault);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(m.ReadFile("iddata.dat"), before) << Name(fault);
    EXPECT_FALSE(m.FileExists("iddata.dat.new")) << Name(fault);
    EXPECT_NE(err.find("iddata.dat: could not be saved"), std::string::npos) << err;
    ASSERT_EQ(g_messages.size(), 1u) << Name(fault);
    EXPECT_EQ(g_messages[0], "THE PLAYERS' MONEY COULD NOT BE SAVED!");
    EXPECT_TRUE(casino::RosterUnsaved());
    // Ending now is no success, and says why.
    testing::internal::CaptureStderr();
    EXPECT_EQ(pc::FinalExitCode(0), 1) << Name(fault);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be written"), std::string::npos);
    // The next settlement writes it.
    casino::roster.Bank[2] = 77;
    EXPECT_TRUE(casino::WriteRoster()) << Name(fault);
    const Bytes after = m.ReadFile("iddata.dat");
    EXPECT_EQ(RosterBank(after, 1), 1234.5);
    EXPECT_EQ(RosterBank(after, 2), 77);
    EXPECT_FALSE(casino::RosterUnsaved());
    EXPECT_EQ(pc::FinalExitCode(0), 0);
    EXPECT_EQ(g_messages.size(), 1u);
  }
}

// The display is gone: a write still owed is tried once more, without a
// word on the screen; with nothing owed the file is left alone.
TEST(RosterWrite, ALostDisplayWritesWhatTheLastSettledRoundLeft) {
  Machine m;
  casino::BeginProgram(casino::ProgramId::kDrawhand);
  casino::SetMessageHook(RecordMessage);
  g_messages.clear();
  m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, 13));
  casino::ReadRoster();
  casino::roster.Bank[1] = 990;
  testing::internal::CaptureStderr();
  {
    FaultyFiles faulty(Fault::kDiskFull);
    EXPECT_FALSE(casino::WriteRoster());
  }
  testing::internal::GetCapturedStderr();
  casino::roster.Bank[1] = 5;  // a play under way: not settled, not to be saved
  ASSERT_NE(pc::DisplayLostHandler(), nullptr);
  pc::DisplayLostHandler()();
  EXPECT_EQ(RosterBank(m.ReadFile("iddata.dat"), 1), 990);
  EXPECT_FALSE(casino::RosterUnsaved());
  EXPECT_EQ(g_messages.size(), 1u);  // only the failure itself was shown
  const Bytes now = m.ReadFile("iddata.dat");
  pc::DisplayLostHandler()();
  EXPECT_EQ(m.ReadFile("iddata.dat"), now);
}

TEST(RosterWrite, NoGameCreatesAMissingRosterButTheLaunchersFirstDoes) {
  Machine m;
  casino::BeginProgram(casino::ProgramId::kDrawhand);
  casino::SetMessageHook(RecordMessage);
  g_messages.clear();
  casino::ReadRoster();
  EXPECT_TRUE(casino::WriteRoster());  // no players: nothing to keep
  EXPECT_FALSE(m.FileExists("iddata.dat"));
  EXPECT_FALSE(m.FileExists("iddata.lck"));  // nor a lock for a roster that is not there
  // Players whose file went away: that is a failure, and still no file.
  casino::roster.PlayerCount = 1;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(casino::WriteRoster());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("the file is missing"), std::string::npos);
  EXPECT_FALSE(m.FileExists("iddata.dat"));

  casino::BeginProgram(casino::ProgramId::kLobby);
  casino::roster.PlayerCount = 1;
  casino::roster.PlayerName[1] = "ANN";
  casino::roster.Bank[1] = 2500;
  EXPECT_TRUE(casino::WriteNewRoster());
  EXPECT_EQ(RosterBank(m.ReadFile("iddata.dat"), 1), 2500);
  // On a full disk the first roster is not left as an empty file.
  std::remove((m.Dir() + "/iddata.dat").c_str());
  testing::internal::CaptureStderr();
  {
    FaultyFiles faulty(Fault::kDiskFull);
    EXPECT_FALSE(casino::WriteNewRoster());
  }
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(m.FileExists("iddata.dat"));
  EXPECT_FALSE(m.FileExists("iddata.dat.new"));
}

// Seated on a full disk, the players are not in the file: the launcher
// starts no game on the older roster the file still holds (another evening's
// players and banks), says so, and starts it once the roster is written.
TEST(RosterWrite, TheLauncherStartsNoGameOnARosterItCouldNotWrite) {
  Machine m;
  m.InstallData();
  const Bytes before = MakeRoster({{"OLD", 5000}}, 13);
  m.WriteFile("iddata.dat", before);
  std::vector<std::string> seatedAtStart;
  m.OnRunProgram([&](const std::string&) {
    const Bytes file = m.ReadFile("iddata.dat");
    seatedAtStart.push_back(file.size() >= 100 ? std::string(file.begin() + 5, file.begin() + 5 + file[4]) : "");
    return 0;
  });
  // The line the players read while the index waits, taken at every pause.
  auto strip = [] {
    std::vector<uint8_t> rows;
    for (int y = 222; y <= 235; ++y)
      for (int x = 0; x < 640; ++x) rows.push_back(static_cast<uint8_t>(gfx::GetPixel(x, y)));
    return rows;
  };
  std::vector<std::vector<uint8_t>> shown;
  m.OnPause([&] { shown.push_back(strip()); });
  testing::internal::CaptureStderr();
  {
    FaultyFiles faulty(Fault::kDiskFull);
    m.Keys(" ZED\r\rCC");
    ASSERT_TRUE(m.Start(lobby::Run));
    m.Keys("C");
    m.Run();
    m.OnPause(nullptr);
    // The message stands alone on its strip: nothing of "One moment,
    // please..." shows through it.
    // (drawn on the page nobody sees, the launcher's colour put back)
    const int colour = gfx::GetColor();
    gfx::SetActivePage(1);
    casino::DrawPlainBox(0, 222, 639, 235, 9);
    lobby::CentredText(320, 225, 15, "The game cannot start: the players' money could not be saved.");
    EXPECT_NE(std::find(shown.begin(), shown.end(), strip()), shown.end());
    gfx::SetActivePage(0);
    gfx::SetColor(colour);
    EXPECT_TRUE(seatedAtStart.empty());
    EXPECT_FALSE(m.Ended());
    EXPECT_EQ(m.ReadFile("iddata.dat"), before);
    EXPECT_EQ(casino::roster.PlayerName[1], "ZED");
  }
  m.Keys("C");
  m.Run();
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(seatedAtStart.size(), 1u);
  EXPECT_EQ(seatedAtStart[0], "ZED");
}

// A file in the roster's place that is no regular file is neither read (a
// FIFO would block) nor replaced.
TEST(RosterWrite, WhatIsNoRegularFileIsNeitherReadNorReplaced) {
  Machine m;
  casino::BeginProgram(casino::ProgramId::kDrawhand);
  casino::SetMessageHook(RecordMessage);
  ASSERT_EQ(mkfifo((m.Dir() + "/iddata.dat").c_str(), 0644), 0);
  testing::internal::CaptureStderr();
  casino::ReadRoster();
  EXPECT_EQ(casino::roster.PlayerCount, 0);
  casino::roster.PlayerCount = 1;
  EXPECT_FALSE(casino::WriteRoster());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("iddata.dat: is not a regular file"), std::string::npos) << err;
  struct stat st;
  ASSERT_EQ(lstat((m.Dir() + "/iddata.dat").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Bytes no game writes (an exponent above the largest amount) cannot be
// shown, but they are the player's: they go back to the file as they were.
TEST(RosterWrite, AFigureThatCannotBeShownIsKeptAsItWas) {
  Machine m;
  m.InstallData();
  Bytes file = MakeRoster({{"ANN", 1000}, {"BOB", 500}}, 13);
  const uint8_t odd[6] = {0xB0, 0x12, 0x34, 0x56, 0x78, 0x1A};
  std::memcpy(&file[48], odd, 6);       // ANN's bank
  std::memcpy(&file[72 + 6], odd, 6);   // BOB's bet
  m.WriteFile("iddata.dat", file);
  ASSERT_TRUE(m.Start(videopoker::Run));
  m.Keys("Q");
  m.Run();
  ASSERT_TRUE(m.Ended());
  const Bytes after = m.ReadFile("iddata.dat");
  EXPECT_EQ(Bytes(after.begin() + 48, after.begin() + 54), Bytes(odd, odd + 6));
  EXPECT_EQ(Bytes(after.begin() + 78, after.begin() + 84), Bytes(odd, odd + 6));
  EXPECT_EQ(RosterBank(after, 2), 500);
}

// --- one program per roster -----------------------------------------------

// Another program's lock: an open file description of its own.
struct OtherProgram {
  explicit OtherProgram(const Machine& m) {
    fd = open((m.Dir() + "/iddata.lck").c_str(), O_RDWR | O_CREAT, 0644);
    locked = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
  }
  ~OtherProgram() {
    if (fd >= 0) close(fd);
  }
  int fd;
  bool locked;
};

bool Lockable(const Machine& m) {
  const int fd = open((m.Dir() + "/iddata.lck").c_str(), O_RDWR);
  if (fd < 0) return false;
  const bool ok = flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return ok;
}

TEST(RosterLock, ASecondProgramSaysTheCasinoIsOpenAndTouchesNothing) {
  struct Case {
    const char* what;
    int (*run)();
  };
  const Case cases[] = {{"launcher", lobby::Run},
                        {"video poker", videopoker::Run},
                        {"roulette", roulette::Run},
                        {"craps", craps::Run}};
  for (const Case& c : cases) {
    Machine m;
    m.InstallData();
    const Bytes before = MakeRoster({{"ANN", 1000}}, 13);
    m.WriteFile("iddata.dat", before);
    OtherProgram other(m);
    ASSERT_TRUE(other.locked);
    EXPECT_FALSE(m.Start(c.run)) << c.what;
    EXPECT_EQ(m.ExitCode(), 1) << c.what;
    EXPECT_NE(m.ConsoleOutput().find(casino::kCasinoOpenText), std::string::npos) << c.what;
    EXPECT_EQ(m.ReadFile("iddata.dat"), before) << c.what;
  }
}

// The launcher never lets the lock go: the game it starts inherits the very
// lock it holds, so no second program gets in while the game starts, runs or
// ends.
TEST(RosterLock, TheLauncherHandsItsLockToItsGame) {
  Machine m;
  m.InstallData();
  bool freeDuringGame = true, handedOn = false, foreignShut = false;
  m.OnRunProgram([&](const std::string&) {
    freeDuringGame = Lockable(m);
    // What the started program finds: the descriptor, open across exec, of
    // the lock file, holding the lock. A real program of its own
    // (flock(1), which locks the descriptor it is given) sees it held by
    // its own descriptor, and a program that opens the file anew does not
    // get it.
    const char* fd = std::getenv(casino::kRosterLockVariable);
    if (fd) {
      const std::string dir = m.Dir();
      handedOn = std::system(("flock -n " + std::string(fd) + " true").c_str()) == 0;
      foreignShut = std::system(("flock -n " + dir + "/iddata.lck true").c_str()) != 0;
    }
    return 0;
  });
  // Setup: one name, the bankroll, sound; then game C.
  m.Keys(" ANN\r\rCC");
  ASSERT_TRUE(m.Start(lobby::Run));
  EXPECT_FALSE(Lockable(m));  // the launcher holds it at its index
  EXPECT_EQ(std::getenv(casino::kRosterLockVariable), nullptr);
  m.Keys("C");
  m.Run();
  ASSERT_FALSE(m.Ended());
  ASSERT_EQ(m.ProgramsRun().size(), 1u);
  EXPECT_FALSE(freeDuringGame);
  EXPECT_TRUE(handedOn);
  EXPECT_TRUE(foreignShut);
  EXPECT_FALSE(Lockable(m));  // and holds it still
  EXPECT_EQ(std::getenv(casino::kRosterLockVariable), nullptr);  // for that game only
}

// The game's side: it adopts the lock it was handed (and says nothing of an
// open casino), while a variable naming anything else is no lock at all.
TEST(RosterLock, AGameAdoptsOnlyTheLockItWasHanded) {
  struct Case {
    const char* what;
    bool handed;     // the variable names the held lock file's descriptor
    bool otherHeld;  // another program has the lock
    int exitCode;    // after one quit
  };
  const Case cases[] = {
      {"the launcher's lock", true, false, 0},
      {"a stray descriptor, lock free", false, false, 0},
      {"a stray descriptor, lock held elsewhere", false, true, 1},
  };
  for (const Case& c : cases) {
    Machine m;
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, 13));
    std::unique_ptr<OtherProgram> holder;
    int fd = -1;
    if (c.handed || c.otherHeld) {
      holder = std::make_unique<OtherProgram>(m);
      ASSERT_TRUE(holder->locked);
    }
    if (c.handed) {
      fd = holder->fd;
    } else {
      fd = open((m.Dir() + "/iddata.dat").c_str(), O_RDONLY);  // some other file
    }
    setenv(casino::kRosterLockVariable, std::to_string(fd).c_str(), 1);
    m.Keys("Q");
    m.Start(videopoker::Run);
    EXPECT_TRUE(m.Ended()) << c.what;
    EXPECT_EQ(m.ExitCode(), c.exitCode) << c.what;
    EXPECT_EQ(m.ConsoleOutput().find(casino::kCasinoOpenText) != std::string::npos, c.exitCode == 1) << c.what;
    EXPECT_EQ(std::getenv(casino::kRosterLockVariable), nullptr) << c.what;
    unsetenv(casino::kRosterLockVariable);
    if (c.handed) {
      holder->fd = -1;  // the game took the descriptor and closed it at its end
    } else {
      close(fd);
    }
  }
}

// --- the games save every settled round ------------------------------------

// A losing and a paying draw poker hand (tests/poker_deal.h).
using testing_support::kNothing;
using testing_support::kQueens;
using testing_support::ScriptPokerDeal;

TEST(SettledRounds, VideoPokerWritesTheRosterAfterEveryPaidPlay) {
  Machine m;
  m.InstallData();
  const Bytes before = MakeRoster({{"ANN", 1000}, {"BOB", 500}}, 13);
  m.WriteFile("iddata.dat", before);
  ASSERT_TRUE(m.Start(videopoker::Run));
  ScriptPokerDeal(m, kNothing);
  m.Keys("OOO");  // coins in, not yet played: nothing settled
  m.Run();
  EXPECT_EQ(m.ReadFile("iddata.dat"), before);
  m.Keys("P12345D");  // three coins lost
  m.Run();
  Bytes file = m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 1), 997);
  EXPECT_EQ(RosterBet(file, 1), 3);
  EXPECT_EQ(RosterBank(file, 2), 500);
  EXPECT_EQ(Bytes(file.begin() + 4, file.begin() + 48), Bytes(before.begin() + 4, before.begin() + 48));
  ScriptPokerDeal(m, kQueens);
  m.Keys("NMP12345D");  // BOB: five coins on a pair of queens, paid 5
  m.Run();
  file = m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 2), 500);
  EXPECT_EQ(RosterBet(file, 2), 5);
  EXPECT_EQ(RosterBank(file, 1), 997);
}

TEST(SettledRounds, AFailedSaveInPlayIsShownAndTheNextPlayWritesIt) {
  for (Fault fault : kFaults) {
    Machine m;
    m.InstallData();
    const Bytes before = MakeRoster({{"ANN", 1000}}, 13);
    m.WriteFile("iddata.dat", before);
    ASSERT_TRUE(m.Start(videopoker::Run));
    testing::internal::CaptureStderr();
    {
      FaultyFiles faulty(fault);
      ScriptPokerDeal(m, kNothing);
      m.ClearTimeline();
      m.Keys("OP12345D");
      m.Run();
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(m.ReadFile("iddata.dat"), before) << Name(fault);
    EXPECT_NE(err.find("iddata.dat: could not be saved"), std::string::npos) << Name(fault) << err;
    // The message: a low tone and two seconds on the screen.
    const std::vector<int> delays = m.Delays();
    EXPECT_NE(std::find(delays.begin(), delays.end(), 2000), delays.end()) << Name(fault);
    // The next play is saved, and with it the one before.
    ScriptPokerDeal(m, kNothing);
    m.Keys("NOP12345D");
    m.Run();
    EXPECT_EQ(RosterBank(m.ReadFile("iddata.dat"), 1), 998) << Name(fault);
    // A quit whose write fails ends with status 1.
    testing::internal::CaptureStderr();
    {
      FaultyFiles faulty(fault);
      m.Keys("Q");
      m.Run();
    }
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(m.Ended());
    EXPECT_EQ(m.ExitCode(), 1) << Name(fault);
    EXPECT_EQ(RosterBank(m.ReadFile("iddata.dat"), 1), 998) << Name(fault);
  }
}

// After a spin the chips stay on the layout; the roster gets what a close
// would leave: the banks with the chips given back, and no bets.
TEST(SettledRounds, RouletteWritesTheRosterAfterEverySpin) {
  Machine m;
  m.InstallData();
  const Bytes before = MakeRoster({{"ANN", 1000}, {"BOB", 700}}, 23);
  m.WriteFile("iddata.dat", before);
  ASSERT_TRUE(m.Start(roulette::Run));
  m.Keys("1");
  m.Run();
  m.Click(410, 178);  // $5 on 17
  m.Keys("Q");
  m.Run();
  EXPECT_EQ(m.ReadFile("iddata.dat"), before);  // a chip placed settles nothing
  m.RandomValues({16});  // 17 wins: 35 to 1
  m.Keys("S");
  m.Run();
  Bytes file = m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 1), 1175);
  EXPECT_EQ(RosterBet(file, 1), 0);
  EXPECT_EQ(RosterBank(file, 2), 700);
  m.RandomValues({0});  // 1: the chip on 17 is lost
  m.Keys("S");
  m.Run();
  file = m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 1), 1170);
  // Closing now leaves the same.
  m.CloseWindow();
  m.Run();
  ASSERT_TRUE(m.Ended());
  EXPECT_EQ(m.ReadFile("iddata.dat"), file);
}

}  // namespace

// The committed-play rule on its own: a close outside a play ends the program
// through its close handler at once; a close inside one is held, the play runs
// on by its defaults (waits, entries, pauses and tones), and the program ends
// when the play is over.
#include <gtest/gtest.h>

#include <string>

#include "common/committed_play.h"
#include "common/program.h"
#include "common/screen_kit.h"
#include "platform/backends/test/test_machine.h"
#include "platform/pc.h"

namespace {

using pc::test::Machine;

std::string g_log;

void LogClose() { g_log += "[closed]"; }

std::string NextCommand() { return std::string(1, static_cast<char>(casino::WaitForCommand().key)); }

// A little program: a free wait, then a committed play with a hold wait whose
// default is 'D', a YES/NO question whose default is 'N' and a pause.
int PlayProgram() {
  casino::BeginProgram(casino::ProgramId::kDrawhand);
  pc::SetCloseHandler(LogClose);
  g_log += "start:" + NextCommand() + " ";
  casino::BeginCommittedPlay('D');
  for (;;) {
    const std::string key = NextCommand();
    if (key == "D") break;
    g_log += "hold:" + key + " ";
  }
  g_log += "drawn ";
  casino::SetCloseDefault('N');
  g_log += "answer:" + NextCommand() + " ";
  pc::Delay(500);
  pc::Sound(440);
  pc::NoSound();
  g_log += "paid ";
  casino::EndCommittedPlay();
  g_log += "next ";
  casino::WaitForCommand();
  return 0;
}

TEST(CommittedPlay, ACloseBeforeThePlayEndsAtOnce) {
  g_log.clear();
  Machine m;
  ASSERT_TRUE(m.Start(PlayProgram));
  m.CloseWindow();
  m.Run();
  ASSERT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
  EXPECT_EQ(g_log, "[closed]");
}

TEST(CommittedPlay, ACloseDuringThePlayFinishesItByItsDefaults) {
  g_log.clear();
  Machine m;
  ASSERT_TRUE(m.Start(PlayProgram));
  m.Keys("P1");
  m.Run();
  EXPECT_EQ(g_log, "start:P hold:1 ");
  m.ClearTimeline();
  m.CloseWindow();
  m.Run();
  ASSERT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
  EXPECT_EQ(g_log, "start:P hold:1 drawn answer:N paid [closed]");
  EXPECT_TRUE(m.Timeline().empty());  // the pause and the tone took no time
}

TEST(CommittedPlay, WithoutACloseThePlayWaitsAsUsual) {
  g_log.clear();
  Machine m;
  ASSERT_TRUE(m.Start(PlayProgram));
  m.Keys("PDY");
  m.Run();
  EXPECT_FALSE(m.Ended());
  EXPECT_EQ(g_log, "start:P drawn answer:Y paid next ");
  EXPECT_EQ(m.Delays(), std::vector<int>{500});
  // After the play a close ends at once again.
  m.CloseWindow();
  m.Run();
  EXPECT_TRUE(m.Ended());
  EXPECT_EQ(g_log, "start:P drawn answer:Y paid next [closed]");
}

// A wait that never takes its default cannot hang a closed program: it ends
// through the close handler.
int StubbornProgram() {
  casino::BeginProgram(casino::ProgramId::kDrawhand);
  pc::SetCloseHandler(LogClose);
  casino::BeginCommittedPlay('X');
  while (NextCommand() != "Y") {
  }
  g_log += "never";
  return 0;
}

TEST(CommittedPlay, AWaitThatRefusesItsDefaultStillEnds) {
  g_log.clear();
  Machine m;
  ASSERT_TRUE(m.Start(StubbornProgram));
  m.CloseWindow();
  m.Run();
  ASSERT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
  EXPECT_EQ(g_log, "[closed]");
}

}  // namespace

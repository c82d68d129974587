// F1 and F2 in every program: the help page and the hint show, take the key
// or click that dismisses them (never a command), and leave the screen, the
// palette, both pages, every drawing setting and the pointer exactly as they
// were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/help_screen.h"
#include "common/screen_kit.h"
#include "games/videopoker/videopoker.h"
#include "platform/backends/test/test_machine.h"
#include "platform/gfx.h"
#include "tests/support.h"

namespace {

using pc::test::Machine;
using testing_support::FindText;
using testing_support::MakeRoster;

struct Shot {
  std::vector<uint8_t> screen;
  bool pointerVisible;
  casino::PointerState pointer;
};

Shot Take(const Machine& m) { return {gfx::SaveWholeScreen(), m.PointerVisible(), casino::pointer}; }

void ExpectSame(const Shot& a, const Shot& b) {
  EXPECT_TRUE(a.screen == b.screen) << "the screen (pages, palette or drawing settings) changed";
  EXPECT_EQ(a.pointerVisible, b.pointerVisible);
  EXPECT_EQ(a.pointer.visible, b.pointer.visible);
  EXPECT_EQ(a.pointer.showCount, b.pointer.showCount);
}

// A program at one of its waits: how to get there from its start.
struct Program {
  const char* name;
  int (*run)();
  int gameId;
  // Queued after the start to reach a wait where a choice is open (may be
  // empty): the hint then has something to say.
  std::function<void(Machine&)> toChoice;
  const char* hintText;  // a piece of the hint's text at that wait
  int hintInk;
};

// Draw poker: a shuffle that keeps the deck's order, then the five cards
// dealt by their numbers: a pair of jacks and three odd cards.
void PokerDeal(Machine& m) {
  std::vector<int> order;
  for (int i = 0; i < 52; ++i) order.push_back(i);
  m.RandomValues(order);
  m.RandomValues({10, 23, 2, 19, 34});  // J clubs, J diamonds, 3, 7, 9 of mixed suits
  m.Keys("M");
}

const Program kPrograms[] = {
    {"videopoker", videopoker::Run, 13, PokerDeal, "Best hold:", gfx::kWhite},
};

class EveryProgram : public ::testing::TestWithParam<Program> {
 protected:
  void Begin() {
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}, {"BOB", 500}}, GetParam().gameId));
    ASSERT_TRUE(m.Start(GetParam().run));
  }
  void ToChoice() {
    if (GetParam().toChoice) GetParam().toChoice(m);
    ASSERT_TRUE(m.Run());
  }
  Machine m;
};

TEST_P(EveryProgram, HelpShowsItsPagesAndLeavesTheScreenAsItWas) {
  Begin();
  for (int atChoice = 0; atChoice < 2; ++atChoice) {
    SCOPED_TRACE(atChoice ? "at a choice" : "at the start");
    if (atChoice) ToChoice();
    const Shot before = Take(m);
    m.ExtKey(pc::kF1);
    ASSERT_TRUE(m.Run());
    EXPECT_NE(FindText(m, "HELP:", gfx::kYellow).first, -1) << "no help page";
    EXPECT_EQ(m.Pixel(0, 0), gfx::kBlue);
    m.SavePng(testing_support::PicturePath(std::string("help-") + (atChoice ? "choice" : "start") + ".png"));
    // Turning the pages there and back, then a letter that is a command of
    // every game's screen: it only ends the help.
    m.ExtKey(pc::kPgDn);
    m.ExtKey(pc::kPgDn);
    m.ExtKey(pc::kPgUp);
    ASSERT_TRUE(m.Run());
    m.Key('Q');
    ASSERT_TRUE(m.Run()) << "the key that ended the help was taken as a command";
    ExpectSame(before, Take(m));
    // A click ends it as well, and is no click on the game.
    m.ExtKey(pc::kF1);
    ASSERT_TRUE(m.Run());
    m.Click(300, 200, 2);
    ASSERT_TRUE(m.Run());
    ExpectSame(before, Take(m));
  }
}

TEST_P(EveryProgram, TheHintShowsAndLeavesTheScreenAsItWas) {
  Begin();
  ToChoice();
  const Shot before = Take(m);
  m.ExtKey(pc::kF2);
  ASSERT_TRUE(m.Run());
  EXPECT_FALSE(gfx::SaveWholeScreen() == before.screen) << "no hint drawn";
  EXPECT_NE(FindText(m, GetParam().hintText, GetParam().hintInk).first, -1) << "no hint text";
  m.SavePng(testing_support::PicturePath("hint.png"));
  m.Key('Q');
  ASSERT_TRUE(m.Run()) << "the key that ended the hint was taken as a command";
  ExpectSame(before, Take(m));
  m.ExtKey(pc::kF2);
  ASSERT_TRUE(m.Run());
  m.Click(300, 200);
  ASSERT_TRUE(m.Run());
  ExpectSame(before, Take(m));
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryProgram, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& p) { return std::string(p.param.name); });

}  // namespace

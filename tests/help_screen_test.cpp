// F1 and F2 in every program: the help page and the hint show, take the key
// or click that dismisses them (never a command), and leave the screen, the
// palette, both pages, every drawing setting and the pointer exactly as they
// were.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/help_screen.h"
#include "common/screen_kit.h"
#include "games/baccarat/baccarat.h"
#include "games/blackjack/blackjack.h"
#include "games/cardroom/cardroom.h"
#include "games/craps/craps.h"
#include "games/keno/keno.h"
#include "games/roulette/roulette.h"
#include "games/slots/slots.h"
#include "games/videopoker/videopoker.h"
#include "lobby/lobby.h"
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
  // Queued before the start (a shuffle the first coup takes at once).
  std::function<void(Machine&)> beforeStart = nullptr;
};

// gtest names a case by the program, not by the bytes of its entry.
void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

// Draw poker: a shuffle that keeps the deck's order, then the five cards
// dealt by their numbers: a pair of jacks and three odd cards.
void PokerDeal(Machine& m) {
  std::vector<int> order;
  for (int i = 0; i < 52; ++i) order.push_back(i);
  m.RandomValues(order);
  m.RandomValues({10, 23, 2, 19, 34});  // J clubs, J diamonds, 3, 7, 9 of mixed suits
  m.Keys("M");
}

// The card room shuffles its shoe in order at the first coup; a card is then
// drawn by its place in the shoe.
std::function<void(Machine&)> ShoeInOrder(int cards) {
  return [cards](Machine& m) {
    std::vector<int> order;
    for (int i = 0; i < cards; ++i) order.push_back(i);
    m.RandomValues(order);
  };
}
// ANN bets 10 and the coup is dealt from the given places of the shoe.
std::function<void(Machine&)> CardRoomCoup(std::vector<int> places) {
  return [places](Machine& m) {
    m.Keys("110\r");
    m.RandomValues(places);
    m.Keys("D");
  };
}

// Blackjack: a shoe in order, then the cards by their places: the player's
// 10 and 6 (16) against the dealer's 9 up, a 5 in the hole.
std::vector<int> BlackjackDeal(int decks) {
  std::vector<int> v;
  for (int i = 0; i < 52 * decks; ++i) v.push_back(i);
  for (int rank : {10, 5, 6, 9}) v.push_back(rank - 1);  // clubs of the first deck
  return v;
}

// The launcher at its index, past the title and the setup.
int RunLobbyAtIndex() { return lobby::Run(); }

const Program kPrograms[] = {
    {"lobby", RunLobbyAtIndex, 0, nullptr, "No choice is open now", gfx::kWhite,
     [](Machine& m) { m.Keys(" ANN\r\rCC"); }},
    {"videoblackjack", blackjack::Run, 11, [](Machine& m) { m.RandomValues(BlackjackDeal(1)); m.Keys("OP"); },
     "Best:", gfx::kWhite},
    {"tableblackjack", blackjack::Run, 31, [](Machine& m) { m.RandomValues(BlackjackDeal(6)); m.Keys("110\rD"); },
     "Best:", gfx::kWhite},
    {"videopoker", videopoker::Run, 13, PokerDeal, "Best hold:", gfx::kWhite},
    {"keno", keno::Run, 12, [](Machine& m) { m.Key('\r'); }, "1 spot marked", gfx::kLightRed},
    {"roulette", roulette::Run, 23, nullptr, "The selected spot", gfx::kWhite},
    {"baccarat", baccarat::Run, 21, nullptr, "Banker returns", gfx::kBlack},
    {"craps", craps::Run, 22, [](Machine& m) { m.Keys("1P"); }, "ANN's bets", gfx::kWhite},
    {"slots", slots::Run, 41, [](Machine& m) { m.Key('O'); }, "1 coin in", gfx::kYellow},
    // Red Dog: a 5 and a 9, spread 3, and the raise is asked.
    {"reddog", cardroom::Run, 32, CardRoomCoup({4, 8, 6}), "Spread 3:", gfx::kLightRed, ShoeInOrder(208)},
    // Super Pan 9: ANN's 2, 3, 4 (score 9) against the dealer's three.
    {"superpan9", cardroom::Run, 33, CardRoomCoup({1, 5, 2, 6, 3, 7}), "Score 9:", gfx::kLightRed,
     ShoeInOrder(416)},
};

class EveryProgram : public ::testing::TestWithParam<Program> {
 protected:
  void Begin() {
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}, {"BOB", 500}}, GetParam().gameId));
    if (GetParam().beforeStart) GetParam().beforeStart(m);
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
    m.SavePng(testing_support::PicturePath(std::string("help-") + (atChoice ? "choice" : "start") + "-1.png"));
    // Turning the pages there and back, then a letter that is a command of
    // every game's screen: it only ends the help.
    const std::string at = atChoice ? "choice" : "start";
    for (int page = 2; page <= 3; ++page) {
      m.ExtKey(pc::kPgDn);
      ASSERT_TRUE(m.Run());
      m.SavePng(testing_support::PicturePath("help-" + at + "-" + std::to_string(page) + ".png"));
    }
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

namespace {

// Keno's help tells what ballpick.dat has counted: the draws, the paid and
// unpaid ones and how often each number came.
TEST(KenoHelp, ThePagesShowWhatTheStatisticsFileCounted) {
  Machine m;
  m.InstallData();
  m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, 12));
  // Two draws, one paid: numbers 1..40 came once each (twenty a draw), 7 twice
  // and 80 not at all would not add up, so 1..39 once, 7 twice, 40 not.
  std::vector<int32_t> records(101, 0);
  for (int n = 1; n <= 39; ++n) records[static_cast<size_t>(n)] = 1;
  records[7] = 2;
  records[81] = 2;
  records[82] = 1;
  records[83] = 1;
  std::vector<uint8_t> bytes;
  for (int r = 1; r <= 100; ++r)
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(records[static_cast<size_t>(r)]) >> (8 * i)));
  m.WriteFile("ballpick.dat", bytes);
  ASSERT_TRUE(m.Start(keno::Run));
  m.ExtKey(pc::kF1);
  m.ExtKey(pc::kPgDn);
  m.ExtKey(pc::kPgDn);
  ASSERT_TRUE(m.Run());
  m.SavePng(testing_support::PicturePath("keno-counts.png"));
  EXPECT_NE(FindText(m, "draws 2, of them paid 1 and not paid 1", gfx::kWhite).first, -1);
  EXPECT_NE(FindText(m, " 7:2", gfx::kWhite).first, -1);
  EXPECT_NE(FindText(m, "40:0", gfx::kWhite).first, -1);
  EXPECT_NE(FindText(m, "most often 7 (2 times), least often 40 (0 times)", gfx::kWhite).first, -1);
}

}  // namespace

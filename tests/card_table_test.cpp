// The card table shared by table blackjack and the card room: the felt and
// circles, the buttons by phase, the bet entry over a seat's button, the
// question box and the standing bets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/card_table.h"
#include "common/program.h"
#include "common/roster.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "platform/gfx.h"
#include "tests/support.h"

using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::Player;
using testing_support::TextAt;

namespace {

// What the harness does after drawing the table.
enum class Act { kBetEntry, kQuestion, kNothing, kRound };
Act g_act;
const casino::CardTableStyle* g_style;
char g_result;
// A round (Act::kRound): the bets, a win of 2.50 a seat number, the save,
// then the choice after the round with or without REMOVE ALL BETS's hook.
char g_after;
bool g_withRemove;
int g_removed;

void RemoveEveryBet() {
  ++g_removed;
  for (int s = 1; s <= casino::table.n; ++s) casino::ReturnCircleToBank(s);
}

void StartTable(Machine& m, int players, Act act, const casino::CardTableStyle& style = casino::kBlackjackTable) {
  std::vector<Player> p;
  static const char* kNames[4] = {"ANN", "BOB", "CAT", "DAN"};
  for (int i = 0; i < players; ++i) p.push_back({kNames[i], 100.0 * (i + 1)});
  m.WriteFile("iddata.dat", MakeRoster(p, 31));
  g_act = act;
  g_style = &style;
  g_result = ' ';
  g_after = ' ';
  g_removed = 0;
  m.Start([] {
    casino::BeginProgram(casino::ProgramId::kCardshoe);
    casino::ReadRoster();
    casino::SetupTable(casino::TableGame::kBlackjack);
    casino::StartGraphics();
    casino::ResetPointer();
    casino::SetupCardTable(*g_style);
    casino::DrawCardTable();
    casino::DrawSeatPanel();
    casino::SetupCardTableButtons();
    casino::ShowPointer();
    if (g_act == Act::kBetEntry) {
      g_result = casino::CardTableBetEntry();
      casino::PlaceStandingBets();
      casino::SetCardTablePhase(casino::CardTablePhase::kAfterRound);
    } else if (g_act == Act::kRound) {
      g_result = casino::CardTableBetEntry();
      casino::PlaceStandingBets();
      for (int s = 1; s <= casino::table.n; ++s) casino::table.seat[s].win = 2.5 * s;
      casino::SaveSettledCardTableRound();
      g_after = casino::CardTableAfterRound(g_withRemove ? RemoveEveryBet : nullptr);
    } else if (g_act == Act::kQuestion) {
      casino::table.current = 2;
      g_result = casino::AskYesNo(", insure your bet?");
      casino::EraseQuestion();
    }
    for (;;) casino::WaitForInput();
    return 0;
  });
}

TEST(CardTable, FeltCirclesAndEdgeOfEachProgram) {
  struct Case {
    const casino::CardTableStyle* style;
    int left, right;
  } cases[] = {{&casino::kBlackjackTable, 5, 634}, {&casino::kCardRoomTable, 19, 620}};
  for (const Case& c : cases) {
    Machine m;
    m.InstallData();
    StartTable(m, 2, Act::kNothing, *c.style);
    EXPECT_EQ(m.Pixel(1, 60), gfx::kYellow);
    EXPECT_EQ(m.Pixel(c.left, 60), gfx::kBrown);
    EXPECT_EQ(m.Pixel(c.right, 60), gfx::kBrown);
    EXPECT_EQ(m.Pixel(c.left + 3, 60), gfx::kGreen);
    EXPECT_EQ(m.Pixel(320, 42), gfx::kBrown);
    EXPECT_EQ(m.Pixel(320, 200), gfx::kGreen);
    EXPECT_EQ(m.Pixel(320, 262), gfx::kBrown);  // the ellipse's lowest row
    EXPECT_EQ(m.Pixel(320, 266), gfx::kYellow);
    // Each circle: a brown ring round its centre, its amount "   0" in black.
    for (int s = 1; s <= 4; ++s) {
      EXPECT_EQ(m.Pixel(casino::kCircleX[s], casino::kCircleY[s] - 10), gfx::kBrown) << s;
      EXPECT_EQ(m.Pixel(casino::kCircleX[s] - 24, casino::kCircleY[s]), gfx::kBrown) << s;
      EXPECT_TRUE(TextAt(m, casino::kCircleX[s] - 16 + 24, casino::kCircleY[s] - 3, "0", 0)) << s;
    }
  }
}

TEST(CardTable, QuitWithNoBetsDealDisabledThenBetsAndDeal) {
  Machine m;
  m.InstallData();
  StartTable(m, 2, Act::kBetEntry);
  // No bets: button 1 reads QUIT, DEAL is absent (black face), the seats enabled.
  EXPECT_EQ(casino::buttonBar.state[1], casino::ButtonState::kAlternate);
  EXPECT_EQ(casino::buttonBar.state[2], casino::ButtonState::kAbsent);
  EXPECT_TRUE(TextAt(m, 66 + 1 + (75 - 32) / 2, 330, "QUIT", gfx::kLightRed));
  EXPECT_EQ(m.Pixel(66 + 86 + 10, 325), 0);
  EXPECT_EQ(casino::buttonBar.state[3], casino::ButtonState::kEnabled);
  EXPECT_EQ(casino::buttonBar.state[4], casino::ButtonState::kEnabled);
  EXPECT_EQ(casino::buttonBar.state[5], casino::ButtonState::kAbsent);
  // Seat 2 bets 25 through its button, seat 1 types 0 (it stays out).
  m.Keys("225\r");
  m.Click(66 + 10, 325);  // REMOVE ALL BETS now
  m.Keys("240\r1");
  m.Keys("0\r");
  m.Run();
  EXPECT_EQ(casino::table.seat[2].bet, 40);
  EXPECT_EQ(casino::table.seat[2].bank, 160);
  EXPECT_EQ(casino::cardTable.circle[2], 40);
  EXPECT_TRUE(casino::cardTable.active[2]);
  EXPECT_FALSE(casino::cardTable.active[1]);
  EXPECT_TRUE(TextAt(m, casino::kCircleX[2] - 16, casino::kCircleY[2] - 3, "  40", 0));
  EXPECT_EQ(casino::buttonBar.state[1], casino::ButtonState::kEnabled);
  EXPECT_EQ(casino::buttonBar.state[2], casino::ButtonState::kEnabled);
  m.Key('D');
  m.Run();
  EXPECT_EQ(g_result, 'D');
  // After the round: REMOVE ALL BETS, PLAY AGAIN, no seat buttons.
  EXPECT_EQ(casino::buttonBar.state[1], casino::ButtonState::kEnabled);
  EXPECT_EQ(casino::buttonBar.state[2], casino::ButtonState::kAlternate);
  EXPECT_TRUE(TextAt(m, 66 + 86 + 1 + (75 - 32) / 2, 325, "PLAY", gfx::kLightRed));
  EXPECT_EQ(casino::buttonBar.state[3], casino::ButtonState::kAbsent);
}

TEST(CardTable, RemoveAllBetsGivesEveryCircleBack) {
  Machine m;
  m.InstallData();
  StartTable(m, 3, Act::kBetEntry);
  m.Keys("15\r37\r");
  m.Key('R');
  m.Run();
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(casino::table.seat[s].bank, 100.0 * s) << s;
    EXPECT_EQ(casino::table.seat[s].bet, 0) << s;
    EXPECT_EQ(casino::cardTable.circle[s], 0) << s;
  }
  EXPECT_EQ(casino::buttonBar.state[1], casino::ButtonState::kAlternate);
  m.Key('Q');
  m.Run();
  EXPECT_EQ(g_result, 'Q');
}

TEST(CardTable, ASettledRoundIsSavedWithCirclesAndWinsInTheBanks) {
  Machine m;
  m.InstallData();
  g_withRemove = true;
  StartTable(m, 3, Act::kRound);
  m.Keys("115\r240\rD");  // seat 3 sits out
  m.Run();
  ASSERT_EQ(g_result, 'D');
  const std::vector<uint8_t> roster = m.ReadFile("iddata.dat");
  EXPECT_DOUBLE_EQ(testing_support::RosterBank(roster, 1), 85 + 15 + 2.5);
  EXPECT_DOUBLE_EQ(testing_support::RosterBank(roster, 2), 160 + 40 + 5);
  EXPECT_DOUBLE_EQ(testing_support::RosterBank(roster, 3), 300 + 7.5);
  for (int s = 1; s <= 3; ++s) EXPECT_DOUBLE_EQ(testing_support::RosterBet(roster, s), 0) << s;
}

TEST(CardTable, AfterARoundPlayAgainOrQuit) {
  struct Case {
    const casino::CardTableStyle* style;
    const char* keys;   // after the round, with 15 standing on seat 1
    char after;         // ' ': still waiting
    int removed;
  } cases[] = {
      // Table blackjack: with bets standing button 1 is REMOVE ALL BETS, and
      // only after it QUIT.
      {&casino::kBlackjackTable, "Q", ' ', 0},
      {&casino::kBlackjackTable, "QRQ", 'Q', 1},
      {&casino::kBlackjackTable, "RR", ' ', 1},
      {&casino::kBlackjackTable, "P", 'P', 0},
      {&casino::kBlackjackTable, "RP", 'P', 1},
      {&casino::kBlackjackTable, "D1", ' ', 0},
      // The card room: QUIT and PLAY AGAIN whatever stands.
      {&casino::kCardRoomTable, "RQ", 'Q', 0},
      {&casino::kCardRoomTable, "DP", 'P', 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Machine m;
    m.InstallData();
    g_withRemove = c.style == &casino::kBlackjackTable;
    StartTable(m, 2, Act::kRound, *c.style);
    m.Keys("115\rD");
    m.Run();
    ASSERT_EQ(g_result, 'D');
    m.Keys(c.keys);
    m.Run();
    EXPECT_EQ(g_after, c.after);
    EXPECT_EQ(g_removed, c.removed);
    if (c.removed) {
      EXPECT_EQ(casino::cardTable.circle[1], 0);
    }
  }
}

TEST(CardTable, QuestionCentredWithTheSeatNameAndAnsweredByKeyOrClick) {
  struct Case {
    bool click;
    int x, key;
    char answer;
  } cases[] = {{false, 0, 'y', 'Y'}, {false, 0, 'N', 'N'}, {true, 260, 0, 'Y'}, {true, 380, 0, 'N'}};
  for (const Case& c : cases) {
    Machine m;
    m.InstallData();
    StartTable(m, 2, Act::kQuestion);
    const std::string line = "BOB, insure your bet?";
    EXPECT_TRUE(TextAt(m, 320 - 4 * static_cast<int>(line.size()), 272, line, gfx::kLightRed));
    EXPECT_TRUE(TextAt(m, 253, 292, "YES", gfx::kLightRed));
    EXPECT_TRUE(TextAt(m, 368, 292, "NO", gfx::kLightRed));
    EXPECT_EQ(m.Pixel(200, 290), gfx::kLightRed);
    EXPECT_EQ(m.Pixel(230, 295), gfx::kLightRed);
    m.Key('X');  // no answer
    m.Click(320, 295);
    m.Run();
    EXPECT_EQ(g_result, ' ');
    if (c.click)
      m.Click(c.x, 295);
    else
      m.Key(c.key);
    m.Run();
    EXPECT_EQ(g_result, c.answer);
    EXPECT_EQ(m.Pixel(200, 290), gfx::kYellow);
    EXPECT_EQ(m.Pixel(320, 272), gfx::kYellow);
  }
}

}  // namespace

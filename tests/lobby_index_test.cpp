// The launcher's game index: its screen, the games started from it by key
// and by click with the roster brought up to date, and the launcher's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/lobby.h"
#include "platform/gfx.h"
#include "tests/lobby_support.h"
#include "tests/support.h"

namespace {

using namespace lobby_testing;
using testing_support::TextAt;

struct Game {
  char key;
  const char* label;
  int gameId;
  const char* program;
};
const Game kTable[12] = {
    {'A', "a) Video Blackjack", 11, "cardshoe.ahp"}, {'B', "b) Video Keno     ", 12, "ballpick.ahp"},
    {'C', "c) Video Poker    ", 13, "drawhand.ahp"}, {'D', "d) Baccarat       ", 21, "baccarat.ahp"},
    {'E', "e) Craps          ", 22, "craps.ahp"},    {'F', "f) Roulette       ", 23, "roulette.ahp"},
    {'G', "g) Blackjack      ", 31, "cardshoe.ahp"}, {'H', "h) Red Dog        ", 32, "cardroom.ahp"},
    {'I', "i) Super Pan 9    ", 33, "cardroom.ahp"}, {'J', "j) Fruits         ", 41, "slots.ahp"},
    {'K', "k) Bars           ", 42, "slots.ahp"},    {'L', "l) Bars & Sevens  ", 43, "slots.ahp"},
};
int CellX1(int gameId) { return 153 * (gameId / 10 - 1) + 15; }
int CellY1(int gameId) { return 45 * (gameId % 10 - 1) + 80; }

void ExpectIndex(const Machine& m) {
  EXPECT_TRUE(TextAt2(m, 320 - 8 * 21, 5, "ACE HIGH PARLOR INDEX", 15));
  const char* headings[4] = {"Video Machines", "Table Games", "BJ-Table Games", "Slot Machines"};
  for (int k = 1; k <= 4; ++k)
    EXPECT_TRUE(TextAt(m, Centred(153 * k - 69, headings[k - 1]), 66, headings[k - 1], 11)) << k;
  for (const Game& g : kTable) {
    const int x1 = CellX1(g.gameId), y1 = CellY1(g.gameId), x2 = x1 + 148, y2 = y1 + 40;
    EXPECT_TRUE(TextAt(m, x1 + 2, y1 + 16, g.label, 0)) << g.label;
    // Thick black outline, yellow inside, the shadow lines at the right and
    // the line above the bottom edge.
    for (int d = -1; d <= 1; ++d) {
      EXPECT_EQ(m.Pixel(x1 + d, y1 + 10), 0) << g.label;
      EXPECT_EQ(m.Pixel(x1 + 20, y1 + d), 0) << g.label;
    }
    EXPECT_EQ(m.Pixel(x1 + 5, y1 + 5), 14) << g.label;
    EXPECT_EQ(m.Pixel(x2 - 5, y2 - 5), 14) << g.label;
    EXPECT_EQ(m.Pixel(x2 + 1, y2 + 1), 0) << g.label;
    EXPECT_EQ(m.Pixel(x2 - 1, y2 + 1), 0) << g.label;
    EXPECT_EQ(m.Pixel(x2 + 1, y1), 0) << g.label;
    EXPECT_EQ(m.Pixel(x1 + 20, y2 - 1), 0) << g.label;
    EXPECT_EQ(m.Pixel(x2 + 2, y1 + 10), 10) << g.label;  // the green panel beside it
  }
  EXPECT_EQ(m.Pixel(12, 77), 10);
  EXPECT_EQ(m.Pixel(627, 214), 10);
  EXPECT_EQ(m.Pixel(11, 77), 9);
  EXPECT_EQ(m.Pixel(628, 214), 9);
  EXPECT_EQ(m.Pixel(5, 340), 9);
  // EXIT (X) on its button: light red outline, white face.
  EXPECT_TRUE(TextAt(m, 304, 318, "EXIT", 12));
  EXPECT_TRUE(TextAt(m, 308, 328, "(X)", 12));
  EXPECT_EQ(m.Pixel(285, 313), 12);
  EXPECT_EQ(m.Pixel(290, 320), 15);
  EXPECT_TRUE(m.PointerVisible());
}

TEST(GameIndex, Screen) {
  Lobby l;
  l.Start("ANN\r\rCC");
  ExpectIndex(l.m);
  l.m.SavePng(testing_support::PicturePath("lobby_index.png"));
}

// What a game program found in the roster at its start.
struct Started {
  std::string program;
  std::vector<uint8_t> roster;
  std::vector<int> delays;
  bool oneMoment;
};

struct Games : Lobby {
  std::vector<Started> started;
  Games() {
    m.OnRunProgram([this](const std::string& name) {
      const std::string text = "One moment, please...";
      started.push_back({name, m.ReadFile("iddata.dat"), m.Delays(),
                         TextAt(m, 320 - 4 * static_cast<int>(text.size()), 225, text, 15)});
      return 0;
    });
  }
};

TEST(GameIndex, EachGameByKeyStartsItsProgramWithItsGameId) {
  for (const Game& g : kTable) {
    for (bool lower : {false, true}) {
      Games l;
      l.Start("ANN\rBOB\r\rCC");
      l.m.ClearTimeline();
      l.Run(std::string(1, lower ? static_cast<char>(g.key - 'A' + 'a') : g.key));
      ASSERT_EQ(l.started.size(), 1u) << g.key;
      EXPECT_EQ(l.m.ProgramsRun(), std::vector<std::string>{g.program}) << g.key;
      EXPECT_EQ(l.started[0].program, g.program);
      const std::vector<uint8_t> seen = l.started[0].roster;
      ASSERT_EQ(seen.size(), 100u);
      EXPECT_EQ(seen[1], g.gameId) << g.key;
      // Nothing else changed.
      std::vector<uint8_t> expected =
          testing_support::MakeRoster({{"ANN", 1000}, {"BOB", 1000}}, g.gameId);
      EXPECT_EQ(seen, expected) << g.key;
      // A quarter of a second, then the message, then the program.
      EXPECT_EQ(l.started[0].delays, std::vector<int>{250}) << g.key;
      EXPECT_TRUE(l.started[0].oneMoment) << g.key;
      // Back at the index.
      EXPECT_FALSE(l.m.Ended());
      ExpectIndex(l.m);
    }
  }
}

TEST(GameIndex, EachCellByClickStartsItsProgram) {
  for (const Game& g : kTable) {
    const int x1 = CellX1(g.gameId), y1 = CellY1(g.gameId);
    // The middle and the four corners of the cell.
    const std::pair<int, int> points[] = {
        {x1 + 74, y1 + 20}, {x1, y1}, {x1 + 148, y1}, {x1, y1 + 40}, {x1 + 148, y1 + 40}};
    for (auto [x, y] : points) {
      Games l;
      l.Start("ANN\r\rCC");
      l.m.Click(x, y);
      l.m.Run();
      ASSERT_EQ(l.started.size(), 1u) << g.label << " at " << x << "," << y;
      EXPECT_EQ(l.started[0].program, g.program) << x << "," << y;
      EXPECT_EQ(l.started[0].roster[1], g.gameId) << x << "," << y;
    }
  }
}

TEST(GameIndex, GapsOtherKeysAndTheButtonEdgeStartNothing) {
  Games l;
  l.Start("ANN\r\rCC");
  Machine& m = l.m;
  const std::pair<int, int> misses[] = {
      {165, 100}, {164, 100}, {167, 100}, {317, 100}, {470, 140}, {473, 190}, {623, 100},
      {14, 100},  {100, 122}, {100, 121}, {100, 124}, {400, 166}, {400, 169}, {300, 79},
      {300, 211}, {320, 260}, {284, 326}, {355, 326}, {320, 312}, {320, 340}};
  for (auto [x, y] : misses) m.Click(x, y);
  m.Run();
  l.Run("MZ1 \r?");
  m.ExtKey(pc::kF1);
  m.Run();
  EXPECT_TRUE(m.ProgramsRun().empty());
  EXPECT_TRUE(l.started.empty());
  EXPECT_FALSE(m.Ended());
}

// A cursor or function key comes as a zero and its scan code; the scan codes
// of Left, Up, Home, Page Up and F10 are the letters K, H, G, I and D, and
// must not start Bars, Red Dog, Blackjack, Super Pan 9 or Baccarat. (F1 is
// the index's help: tests/help_screen_test.cpp.)
TEST(GameIndex, CursorKeysStartNothing) {
  Games l;
  l.Start("ANN\r\rCC");
  for (int scan : {pc::kLeft, pc::kUp, pc::kHome, pc::kPgUp, pc::kDown, pc::kF10}) l.m.ExtKey(scan);
  l.m.Run();
  EXPECT_TRUE(l.m.ProgramsRun().empty());
  EXPECT_FALSE(l.m.Ended());
  l.Run("k");  // the keys still work
  EXPECT_EQ(l.m.ProgramsRun(), std::vector<std::string>{"slots.ahp"});
}

// EXIT shows the evening's standings; any key or click then ends.
TEST(GameIndex, ExitByKeyOrClickEndsTheLauncher) {
  struct Case {
    const char* what;
    char key;
    int x, y;
  };
  const Case cases[] = {{"X", 'X', 0, 0}, {"x", 'x', 0, 0}, {"click", 0, 285, 313},
                        {"click", 0, 354, 339}, {"click", 0, 320, 326}};
  for (const Case& c : cases) {
    Games l;
    l.Start("ANN\r\rCC");
    if (c.key)
      l.m.Key(c.key);
    else
      l.m.Click(c.x, c.y);
    l.m.Run();
    EXPECT_FALSE(l.m.Ended()) << c.what << " " << c.x << "," << c.y;
    EXPECT_TRUE(TextAt2(l.m, 320 - 8 * 23, 5, "THE EVENING'S STANDINGS", 15)) << c.what;
    if (c.key)
      l.m.Click(c.x, c.y + 100);
    else
      l.m.Key(' ');
    l.m.Run();
    EXPECT_TRUE(l.m.Ended()) << c.what << " " << c.x << "," << c.y;
    EXPECT_EQ(l.m.ExitCode(), 0);
    EXPECT_TRUE(l.m.ProgramsRun().empty());
  }
}

TEST(GameIndex, MissingProgramComesBackToTheIndex) {
  Lobby l;  // the machine runs nothing: as if the program file were missing
  l.Start("ANN\r\rCC");
  l.Run("E");
  EXPECT_EQ(l.m.ProgramsRun(), std::vector<std::string>{"craps.ahp"});
  EXPECT_FALSE(l.m.Ended());
  ExpectIndex(l.m);
  EXPECT_EQ(l.Roster()[1], 22);
  l.Run("F");
  EXPECT_EQ(l.m.ProgramsRun(), (std::vector<std::string>{"craps.ahp", "roulette.ahp"}));
  EXPECT_EQ(l.Roster()[1], 23);
}

TEST(GameIndex, GraphicsAreStartedAfreshAfterAGame) {
  Lobby l;
  l.m.OnRunProgram([](const std::string&) {
    // A game that leaves the screen as it likes.
    gfx::SetPalette(9, 4);
    gfx::SetBkColor(2);
    gfx::SetTextStyle(gfx::kTriplexFont, gfx::kVertDir, 4);
    gfx::SetTextJustify(gfx::kRightText, gfx::kBottomText);
    gfx::SetLineStyle(gfx::kDashedLine, 0, gfx::kThickWidth);
    gfx::SetViewPort(100, 100, 200, 200, true);
    gfx::ClearDevice();
    return 3;
  });
  l.Start("ANN\r\rCC");
  l.Run("J");
  EXPECT_EQ(gfx::TheScreen().palette[9], gfx::kDefaultPalette[9]);
  EXPECT_EQ(gfx::TheScreen().bkColor, 0);
  EXPECT_TRUE(l.m.DisplayOpen());
  ExpectIndex(l.m);
  // The button still works after the restart.
  l.m.Click(320, 326);
  l.m.Run();
  EXPECT_TRUE(TextAt2(l.m, 320 - 8 * 23, 5, "THE EVENING'S STANDINGS", 15));
  l.m.Key(' ');
  l.m.Run();
  EXPECT_TRUE(l.m.Ended());
}

TEST(GameIndex, GraphicsThatCannotRestartEndTheLauncher) {
  Lobby l;
  l.m.OnRunProgram([&l](const std::string&) {
    l.m.FailDisplay(-2);
    return 0;
  });
  l.Start("ANN\r\rCC");
  l.Run("A");
  EXPECT_TRUE(l.m.Ended());
  EXPECT_EQ(l.m.ExitCode(), 0);
  EXPECT_EQ(l.m.ConsoleOutput(), "errorcode = -2");
}

TEST(GameIndex, BanksAGameWroteCarryIntoTheNextGame) {
  Games l;
  // The first game plays and writes its players' new banks and bets back.
  bool played = false;
  l.m.OnRunProgram([&](const std::string& name) {
    l.started.push_back({name, l.m.ReadFile("iddata.dat"), {}, false});
    if (!played) {
      played = true;
      std::vector<uint8_t> f = l.m.ReadFile("iddata.dat");
      casino::EncodeReal48(1234.5, &f[48]);
      casino::EncodeReal48(-75, &f[54]);
      casino::EncodeReal48(5, &f[72]);
      l.m.WriteFile("iddata.dat", f);
    }
    return 0;
  });
  l.Start("ANN\rBOB\r\rbbCC");
  l.Run("C");
  l.Run("h");
  ASSERT_EQ(l.started.size(), 2u);
  EXPECT_EQ(l.started[0].program, "drawhand.ahp");
  EXPECT_EQ(testing_support::RosterBank(l.started[0].roster, 1), 5000);
  EXPECT_EQ(l.started[1].program, "cardroom.ahp");
  const std::vector<uint8_t> second = l.started[1].roster;
  EXPECT_EQ(second[1], 32);
  EXPECT_EQ(testing_support::RosterBank(second, 1), 1234.5);
  EXPECT_EQ(testing_support::RosterBank(second, 2), -75);
  EXPECT_EQ(testing_support::RosterBet(second, 1), 5);
  EXPECT_EQ(second[0], 2);
  EXPECT_EQ(Bytes(second, 4, 44), Bytes(l.started[0].roster, 4, 44));  // names unchanged
  EXPECT_EQ(Bytes(second, 96, 4), (std::vector<uint8_t>{2, 3, 0, 0}));
}

TEST(GameIndex, TheSameProgramServesSeveralGames) {
  Games l;
  l.Start("ANN\r\rCC");
  l.Run("AGHIJKL");
  ASSERT_EQ(l.started.size(), 7u);
  const std::pair<const char*, int> expected[] = {{"cardshoe.ahp", 11}, {"cardshoe.ahp", 31},
                                                  {"cardroom.ahp", 32}, {"cardroom.ahp", 33},
                                                  {"slots.ahp", 41},    {"slots.ahp", 42},
                                                  {"slots.ahp", 43}};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(l.started[i].program, expected[i].first) << i;
    EXPECT_EQ(l.started[i].roster[1], expected[i].second) << i;
  }
}

// Closing the launcher's window ends it at once: there is no money on a
// table to give back, and the roster stays as the last game left it.
TEST(Launcher, ClosingTheWindowEndsIt) {
  Lobby l;
  std::vector<uint8_t> before;
  l.m.OnRunProgram([&](const std::string&) {
    before = l.m.ReadFile("iddata.dat");
    void (*close)() = pc::CloseHandler();
    EXPECT_NE(close, nullptr);
    if (close) close();  // as the window's close button would
    ADD_FAILURE() << "the close handler came back";
    return 0;
  });
  l.Start("ANN\r\rCC");
  l.Run("K");
  EXPECT_TRUE(l.m.Ended());
  EXPECT_EQ(l.m.ExitCode(), 0);
  EXPECT_EQ(l.Roster(), before);
}

}  // namespace

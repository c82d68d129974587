// The launcher's history screens: the chart of a scripted session at its
// known points, the largest win and loss and the last rounds; HISTORY from
// the index and back; the standings at EXIT; the terminal's table and the
// PNG of the start script's --history.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/history_file.h"
#include "common/program.h"
#include "common/roster.h"
#include "common/round_history.h"
#include "lobby/lobby.h"
#include "platform/gfx.h"
#include "tests/support.h"

namespace {

using casino::HistoryLine;
using pc::test::Machine;
using testing_support::TextAt;

HistoryLine Line(long round, int seat, const std::string& name, double stake, double win, double bank,
                 const std::string& outcome, const std::string& game = "Roulette") {
  HistoryLine l;
  l.time = "2027-01-02 21:00:00";
  l.round = round;
  l.game = game;
  l.seat = seat;
  l.name = name;
  l.stake = stake;
  l.win = win;
  l.bank = bank;
  l.outcome = outcome;
  return l;
}

// An earlier evening, then this one: three players, four rounds.
std::vector<HistoryLine> Evening() {
  return {
      Line(0, 1, "OLD", 0, 0, 5000, "seated", "Casino Setup"),
      Line(7, 1, "OLD", 10, 4000, 9000, "pocket 00"),
      Line(0, 1, "ANN", 0, 0, 1000, "seated", "Casino Setup"),
      Line(0, 2, "BOB", 0, 0, 1000, "seated", "Casino Setup"),
      Line(0, 3, "CAT", 0, 0, 1000, "seated", "Casino Setup"),
      Line(8, 1, "ANN", 10, 100, 1100, "dice 3+4", "Craps"),
      Line(8, 2, "BOB", 50, -50, 950, "dice 3+4", "Craps"),
      Line(9, 3, "CAT", 5, 250, 1250, "hand 9S 9H 9D 4C KH, 3 of a Kind", "Video Poker"),
      Line(10, 1, "ANN", 300, -300, 800, "pocket 17"),
      Line(10, 2, "BOB", 20, 20, 970, "pocket 17"),
      Line(11, 2, "BOB", 10, 330, 1300, "reels cherry cherry cherry", "Fruits"),
  };
}

std::string FileText(const std::vector<HistoryLine>& lines) {
  std::string text = casino::kHistoryHeader;
  for (const HistoryLine& l : lines) text += casino::FormatHistoryLine(l);
  return text;
}

int Right(int x, const std::string& s) { return x - 8 * static_cast<int>(s.size()); }

TEST(HistoryChart, TheScriptedSessionIsDrawnAtItsKnownPoints) {
  Machine m;
  casino::BeginProgram(casino::ProgramId::kLobby);
  gfx::InitGraph();
  const casino::Session s = casino::LatestSession(Evening());
  lobby::DrawHistoryScreen(s);
  m.SavePng(testing_support::PicturePath("history.png"));

  // Banks from 800 to 1,300 on steps of 200: the scale runs 800 to 1,400
  // over the plot's 116 rows, four rounds over its 520 columns.
  const lobby::ChartScale c = lobby::ScaleFor(s);
  EXPECT_EQ(c.low, 800);
  EXPECT_EQ(c.high, 1400);
  EXPECT_EQ(c.step, 200);
  EXPECT_EQ(c.rounds, 4);
  for (auto [label, y] : {std::pair{"1,400", 36}, std::pair{"1,200", 75}, std::pair{"1,000", 113},
                          std::pair{"800", 152}})
    EXPECT_TRUE(TextAt(m, Right(86, label), y - 3, label, 11)) << label;
  EXPECT_TRUE(TextAt(m, 88, 158, "0", 11));
  EXPECT_TRUE(TextAt(m, 608, 158, "4", 11));

  // Round r at x = 92 + 130 r; bank b at y = 152 - (b - 800) * 116 / 600.
  struct Point {
    int seat, x, y;
    const char* what;
  };
  const Point points[] = {
      {1, 222, 94, "ANN after round 1: 1,100"},
      {1, 287, 94, "ANN level through round 2, which she sat out"},
      {1, 482, 152, "ANN after round 3: 800"},
      {1, 560, 152, "ANN level through round 4"},
      {2, 222, 123, "BOB after round 1: 950"},
      {2, 352, 123, "BOB level through round 2"},
      {2, 482, 119, "BOB after round 3: 970"},
      {2, 612, 55, "BOB after round 4: 1,300"},
      {3, 150, 113, "CAT level at 1,000 through round 1"},
      {3, 352, 65, "CAT after round 2: 1,250"},
      {3, 550, 65, "CAT level to the end"},
  };
  for (const Point& p : points) EXPECT_EQ(m.Pixel(p.x, p.y), casino::SeatColours[p.seat]) << p.what;
  // Nothing where no bank ever was: above the highest line, below the
  // lowest, the black of the chart or its dotted scale.
  for (auto [x, y] : {std::pair{300, 45}, std::pair{160, 140}, std::pair{600, 100}}) {
    const int c2 = m.Pixel(x, y);
    EXPECT_TRUE(c2 == 0 || c2 == 8) << x << "," << y << " is " << c2;
  }

  // The legend: each name in white with its bank now.
  EXPECT_TRUE(TextAt(m, 40, 178, "ANN", 15));
  EXPECT_TRUE(TextAt(m, Right(160, "800"), 178, "800", 15));
  EXPECT_TRUE(TextAt(m, 192, 178, "BOB", 15));
  EXPECT_TRUE(TextAt(m, Right(312, "1,300"), 178, "1,300", 15));
  EXPECT_EQ(m.Pixel(25, 181), casino::SeatColours[1]);
  EXPECT_EQ(m.Pixel(329, 181), casino::SeatColours[3]);
  EXPECT_FALSE(TextAt(m, 496, 178, "OLD", 15));

  // The largest win and loss of this evening, not the earlier one's.
  EXPECT_TRUE(TextAt(m, 20, 196, "Largest win:  BOB  +330.00  Fruits, reels cherry cherry cherry", 0));
  EXPECT_TRUE(TextAt(m, 20, 206, "Largest loss: ANN  -300.00  Roulette, pocket 17", 0));
  // The last rounds, newest first: game, who, what decided it, the result.
  struct Row {
    const char *game, *name, *outcome, *result;
  };
  const Row rows[] = {
      {"Fruits", "BOB", "reels cherry cherry cherry", "+330.00"},
      {"Roulette", "BOB", "pocket 17", "+20.00"},
      {"Roulette", "ANN", "pocket 17", "-300.00"},
      {"Video Poker", "CAT", "hand 9S 9H 9D 4C KH, 3 of a Kind", "+250.00"},
      {"Craps", "BOB", "dice 3+4", "-50.00"},
      {"Craps", "ANN", "dice 3+4", "+100.00"},
  };
  for (int i = 0; i < 6; ++i) {
    const int y = 230 + 9 * i;
    EXPECT_TRUE(TextAt(m, 32, y, rows[i].game, 0)) << i;
    EXPECT_TRUE(TextAt(m, 160, y, rows[i].name, 0)) << i;
    EXPECT_TRUE(TextAt(m, 248, y, rows[i].outcome, 0)) << i;
    EXPECT_TRUE(TextAt(m, Right(620, rows[i].result), y, rows[i].result, 0)) << i;
  }
  EXPECT_EQ(m.Pixel(23, 230 + 3), casino::SeatColours[2]);
  EXPECT_EQ(m.Pixel(23, 230 + 9 * 3 + 3), casino::SeatColours[3]);
  // Only this evening's rounds: the seventh row is empty green.
  for (int x = 20; x < 620; ++x) ASSERT_EQ(m.Pixel(x, 230 + 9 * 6 + 3), 10) << x;
}

// The scale follows the banks: a few dollars show as a few dollars, banks
// that never moved lie in the middle, a wide evening takes wide steps.
TEST(HistoryChart, TheScaleFitsTheBanks) {
  struct Case {
    std::vector<HistoryLine> lines;
    double low, high, step;
  };
  const Case cases[] = {
      {{Line(0, 1, "ANN", 0, 0, 1000, "seated"), Line(1, 1, "ANN", 1, -1, 999, "x"),
        Line(0, 2, "BOB", 0, 0, 1000, "seated"), Line(2, 2, "BOB", 2, -2, 998, "x")},
       998, 1000, 1},
      {{Line(0, 1, "ANN", 0, 0, 1000, "seated")}, 900, 1100, 50},
      {{Line(0, 1, "ANN", 0, 0, 10000, "seated"), Line(1, 1, "ANN", 1, -12345, -2345, "x")}, -5000, 10000, 5000},
  };
  for (const Case& c : cases) {
    const lobby::ChartScale s = lobby::ScaleFor(casino::LatestSession(c.lines));
    EXPECT_EQ(s.low, c.low);
    EXPECT_EQ(s.high, c.high);
    EXPECT_EQ(s.step, c.step);
  }
}

// The launcher: HISTORY from the index shows what the games wrote and gives
// the index back; EXIT shows the standings and any key then ends.
struct Launcher {
  Machine m;
  Launcher() {
    m.InstallData();
    // A game that plays two rounds: the banks in the roster, the lines in
    // the history, as the games' saves leave them.
    m.OnRunProgram([this](const std::string&) {
      std::vector<uint8_t> roster = m.ReadFile("iddata.dat");
      casino::EncodeReal48(1175, &roster[48]);
      casino::EncodeReal48(990, &roster[54]);
      m.WriteFile("iddata.dat", roster);
      std::vector<uint8_t> history = m.ReadFile("history.csv");
      const std::string more = casino::FormatHistoryLine(Line(1, 1, "ANN", 5, 175, 1175, "pocket 17")) +
                               casino::FormatHistoryLine(Line(2, 2, "BOB", 10, -10, 990, "pocket 2"));
      history.insert(history.end(), more.begin(), more.end());
      m.WriteFile("history.csv", history);
      return 0;
    });
    m.Keys(" ANN\rBOB\r\rCC");
    m.Start(lobby::Run);
  }
};

bool IndexShown(const Machine& m) { return TextAt(m, 320 - 8 * 21, 5, "ACE HIGH PARLOR INDEX", 15, 2); }

TEST(HistoryScreen, FromTheIndexAndBack) {
  Launcher l;
  Machine& m = l.m;
  ASSERT_TRUE(IndexShown(m));
  // HISTORY (R) on its button left of EXIT.
  EXPECT_TRUE(TextAt(m, 165 + 7, 318, "HISTORY", 12));
  EXPECT_TRUE(TextAt(m, 165 + 23, 328, "(R)", 12));
  EXPECT_TRUE(TextAt(m, 304, 318, "EXIT", 12));
  m.Keys("F");
  m.Run();
  ASSERT_EQ(m.ProgramsRun().size(), 1u);
  for (const bool byClick : {false, true}) {
    if (byClick)
      m.Click(200, 326);
    else
      m.Key('r');
    m.Run();
    EXPECT_TRUE(TextAt(m, 320 - 8 * 23, 5, "ACE HIGH PARLOR HISTORY", 15, 2)) << byClick;
    EXPECT_TRUE(TextAt(m, 20, 196, "Largest win:  ANN  +175.00  Roulette, pocket 17", 0)) << byClick;
    EXPECT_TRUE(TextAt(m, 20, 206, "Largest loss: BOB  -10.00  Roulette, pocket 2", 0)) << byClick;
    EXPECT_TRUE(TextAt(m, 160, 230, "BOB", 0));
    m.SavePng(testing_support::PicturePath("history_from_index.png"));
    // Any key (a cursor key too) or a click gives the index back.
    if (byClick)
      m.Click(600, 20);
    else
      m.ExtKey(pc::kLeft);
    m.Run();
    EXPECT_TRUE(IndexShown(m)) << byClick;
    EXPECT_FALSE(m.Ended());
  }
  EXPECT_EQ(m.ProgramsRun().size(), 1u);  // no game started on the way
}

TEST(HistoryScreen, ExitShowsTheStandingsAndAnyKeyEnds) {
  Launcher l;
  Machine& m = l.m;
  m.Keys("F");
  m.Run();
  m.Keys("X");
  m.Run();
  ASSERT_FALSE(m.Ended());
  EXPECT_TRUE(TextAt(m, 320 - 8 * 23, 5, "THE EVENING'S STANDINGS", 15, 2));
  m.SavePng(testing_support::PicturePath("standings.png"));
  // Each player's bank now, as the roster holds it, against the start.
  const int y1 = 214, y2 = 228;
  EXPECT_TRUE(TextAt(m, 40, y1, "ANN", 0));
  EXPECT_TRUE(TextAt(m, Right(330, "1,000.00"), y1, "1,000.00", 0));
  EXPECT_TRUE(TextAt(m, Right(460, "1,175.00"), y1, "1,175.00", 0));
  EXPECT_TRUE(TextAt(m, Right(600, "+175.00"), y1, "+175.00", 0));
  EXPECT_TRUE(TextAt(m, 40, y2, "BOB", 0));
  EXPECT_TRUE(TextAt(m, Right(460, "990.00"), y2, "990.00", 0));
  EXPECT_TRUE(TextAt(m, Right(600, "-10.00"), y2, "-10.00", 0));
  EXPECT_EQ(m.Pixel(26, y1 + 3), casino::SeatColours[1]);
  EXPECT_EQ(m.Pixel(26, y2 + 3), casino::SeatColours[2]);
  // The chart of the evening: ANN's line ends at her bank now.
  EXPECT_EQ(m.Pixel(lobby::kPlotRight, lobby::ChartY(lobby::ScaleFor(casino::LatestSession(
                                                         casino::ReadHistoryFile("history.csv"))),
                                                     1175)),
            casino::SeatColours[1]);
  m.Key('q');
  m.Run();
  EXPECT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
}

// A history that cannot be read shows an empty chart; the standings still
// come from the roster.
TEST(HistoryScreen, WithoutAHistoryTheStandingsStillTellTheBanks) {
  Machine m;
  m.InstallData();
  m.OnRunProgram([&m](const std::string&) {
    std::vector<uint8_t> roster = m.ReadFile("iddata.dat");
    casino::EncodeReal48(-40, &roster[48]);
    m.WriteFile("iddata.dat", roster);
    std::remove("history.csv");
    return 0;
  });
  m.Keys(" ANN\r\rCCE");
  m.Start(lobby::Run);
  m.Keys("R");
  m.Run();
  EXPECT_TRUE(TextAt(m, 32, 230, "No round has been played yet.", 0));
  m.Keys(" X");
  m.Run();
  EXPECT_TRUE(TextAt(m, Right(460, "-40.00"), 214, "-40.00", 0));
  EXPECT_TRUE(TextAt(m, Right(600, "-1,040.00"), 214, "-1,040.00", 0));
  m.Click(320, 200);
  m.Run();
  EXPECT_TRUE(m.Ended());
}

// The start script's --history: the table in the terminal and the chart
// as a picture, the same the HISTORY screen draws.
struct ToolResult {
  int status = -1;
  std::string out, err;
};
ToolResult RunTool(const Machine& m, const std::string& args) {
  const std::string out = m.Dir() + "/out", err = m.Dir() + "/err";
  const std::string cmd = std::string("'") + CASINO_HISTORY_TOOL + "' " + args + " >'" + out + "' 2>'" + err + "'";
  const int s = std::system(cmd.c_str());
  ToolResult r;
  r.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  const std::vector<uint8_t> o = m.ReadFile("out"), e = m.ReadFile("err");
  r.out.assign(o.begin(), o.end());
  r.err.assign(e.begin(), e.end());
  return r;
}

TEST(HistoryTool, TheTableInTheTerminalAndTheChartAsAPicture) {
  Machine m;
  const std::string text = FileText(Evening());
  m.WriteFile("history.csv", std::vector<uint8_t>(text.begin(), text.end()));
  const ToolResult r = RunTool(m, "'" + m.Dir() + "' '" + m.Dir() + "/chart.png'");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // One row per player: start, now, change, rounds played.
  for (const char* row : {"ANN             1,000.00        800.00       -200.00       2\n",
                          "BOB             1,000.00      1,300.00       +300.00       3\n",
                          "CAT             1,000.00      1,250.00       +250.00       1\n"})
    EXPECT_NE(r.out.find(row), std::string::npos) << row << r.out;
  EXPECT_NE(r.out.find("4 rounds since the players were seated"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Largest win:  BOB +330.00 in Fruits, reels cherry cherry cherry"), std::string::npos);
  EXPECT_NE(r.out.find("Largest loss: ANN -300.00 in Roulette, pocket 17"), std::string::npos);
  EXPECT_EQ(r.out.find("OLD"), std::string::npos) << "an earlier evening";
  // The picture is the HISTORY screen of the same session.
  casino::BeginProgram(casino::ProgramId::kLobby);
  gfx::InitGraph();
  lobby::DrawHistoryScreen(casino::LatestSession(Evening()));
  ASSERT_TRUE(gfx::WritePng((m.Dir() + "/expected.png").c_str(), 0));
  const std::vector<uint8_t> chart = m.ReadFile("chart.png");
  EXPECT_FALSE(chart.empty());
  EXPECT_EQ(chart, m.ReadFile("expected.png"));

  // Without a history, or with a picture that cannot be written: one line
  // and status 1.
  Machine empty;
  const ToolResult none = RunTool(empty, "'" + empty.Dir() + "'");
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("history.csv: no history yet"), std::string::npos) << none.err;
  const ToolResult bad = RunTool(m, "'" + m.Dir() + "' '" + m.Dir() + "/no/such/dir/chart.png'");
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("chart.png: the picture could not be written"), std::string::npos) << bad.err;
}

}  // namespace

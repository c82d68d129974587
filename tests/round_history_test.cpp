// The history beside the roster: its lines as CSV and back, what a damaged
// or unwritable history does to a game (nothing), the file kept to a size,
// the session it tells, and the launcher beginning a session.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/history_file.h"
#include "common/program.h"
#include "common/roster.h"
#include "common/round_history.h"
#include "games/roulette/roulette.h"
#include "games/videopoker/videopoker.h"
#include "lobby/lobby.h"
#include "tests/faulty_files.h"
#include "tests/poker_deal.h"
#include "tests/support.h"

namespace {

using casino::HistoryLine;
using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::RosterBank;
using Bytes = std::vector<uint8_t>;

Bytes AsBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }
std::string AsText(const Bytes& b) { return std::string(b.begin(), b.end()); }

// --- the lines ------------------------------------------------------------

TEST(HistoryLines, EveryFieldComesBackThroughTheQuoting) {
  struct Case {
    const char* name;
    const char* outcome;
  };
  const Case cases[] = {
      {"ANN", "dice 3+4"},
      {"A,B", "hand 9S 9H 9D 4C KH, 3 of a Kind"},
      {"\"Q\"", "say \"\"twice\"\""},
      {" LEAD", "trail "},
      {"", ""},
      {"x\"", ",,,"},
      // Names a spreadsheet would run as formulas.
      {"=1+1", "reels"}, {"+SUM(A1)", "reels"}, {"-2", "reels"}, {"@X", "reels"}, {"'=", "reels"},
  };
  for (const Case& c : cases) {
    HistoryLine l;
    l.time = "2027-01-02 21:14:05";
    l.round = 12;
    l.game = "Bars & Sevens";
    l.seat = 3;
    l.name = c.name;
    l.stake = 5;
    l.win = -2.5;
    l.bank = -1234.75;
    l.outcome = c.outcome;
    const std::string text = casino::FormatHistoryLine(l);
    ASSERT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
    HistoryLine back;
    ASSERT_TRUE(casino::ParseHistoryLine(std::string_view(text).substr(0, text.size() - 1), &back)) << text;
    EXPECT_EQ(back.name, c.name) << text;
    EXPECT_EQ(back.outcome, c.outcome) << text;
    EXPECT_EQ(back.round, 12);
    EXPECT_EQ(back.seat, 3);
    EXPECT_EQ(back.win, -2.5);
    EXPECT_EQ(back.bank, -1234.75);
    EXPECT_EQ(back.game, "Bars & Sevens");
  }
  HistoryLine plain;
  plain.time = "t";
  plain.seat = 1;
  plain.name = "ANN";
  plain.win = 35;
  plain.bank = 1035;
  plain.outcome = "pocket 17";
  EXPECT_EQ(casino::FormatHistoryLine(plain), "t,0,,1,ANN,0.00,35.00,1035.00,pocket 17\n");
  plain.name = "=HYPERLINK(1)";
  EXPECT_EQ(casino::FormatHistoryLine(plain), "t,0,,1,'=HYPERLINK(1),0.00,35.00,1035.00,pocket 17\n");
}

TEST(HistoryLines, ADamagedLineIsNoLine) {
  const char* const cases[] = {
      "",
      "time,round,game,seat,name,stake,win,bank,outcome",
      "t,1,Craps,1,ANN,5.00,5.00,1005.0",            // cut
      "t,1,Craps,1,ANN,5.00,5.00,1005.00,dice,3+4",  // a field too many
      "t,1,Craps,0,ANN,5.00,5.00,1005.00,dice 3+4",  // no such seat
      "t,1,Craps,5,ANN,5.00,5.00,1005.00,dice 3+4",
      "t,1,Craps,1,ANN,five,5.00,1005.00,dice 3+4",
      "t,1,Craps,1,ANN,5.00,nan,1005.00,dice 3+4",
      "t,-1,Craps,1,ANN,5.00,5.00,1005.00,dice 3+4",
      "t,1,Craps,1,\"ANN,5.00,5.00,1005.00,dice 3+4",  // a quote not closed
      "t,1,Craps,1,\"AN\"N,5.00,5.00,1005.00,dice 3+4",
      "\x01\xff\x80garbage",
  };
  for (const char* c : cases) {
    HistoryLine l;
    EXPECT_FALSE(casino::ParseHistoryLine(c, &l)) << c;
  }
}

TEST(HistoryLines, GamesGoByTheirIndexNames) {
  const std::pair<int, const char*> cases[] = {{11, "Video Blackjack"}, {13, "Video Poker"}, {23, "Roulette"},
                                               {33, "Super Pan 9"},     {35, "Baccarat"},    {43, "Bars & Sevens"},
                                               {0, ""},                 {99, ""}};
  for (auto [id, name] : cases) EXPECT_EQ(std::string(casino::HistoryGameName(id)), name) << id;
}

// --- a damaged or unwritable history ----------------------------------------

enum class Damage { kNone, kCutLine, kRandomBytes, kDirectory, kFifo, kNoPermission, kDiskFull };

// The history's own calls fail (tests/faulty_files.h); the damages to the
// file itself are made by Prepare below.
testing_support::FileFault FileFaultOf(Damage d) {
  switch (d) {
    case Damage::kNoPermission: return testing_support::FileFault::kNoPermission;
    case Damage::kDiskFull: return testing_support::FileFault::kDiskFull;
    default: return testing_support::FileFault::kNone;
  }
}

struct DamagedFiles {
  explicit DamagedFiles(Damage d) : faulty(FileFaultOf(d), casino::kHistoryFile) {}
  testing_support::FaultyFiles faulty;
};

// A losing and a paying draw poker hand (tests/poker_deal.h).
using testing_support::kNothing;
using testing_support::kQueens;
using testing_support::ScriptPokerDeal;

// What the history held before the game, for the damages that leave a file.
std::string Prepare(Machine& m, Damage d) {
  const std::string path = m.Dir() + "/" + casino::kHistoryFile;
  std::string before;
  switch (d) {
    case Damage::kCutLine:
      before = std::string(casino::kHistoryHeader) + "2027-01-02 20:00:00,4,Craps,1,ANN,5.00,5.";
      break;
    case Damage::kRandomBytes: {
      std::mt19937 rng(7);
      for (int i = 0; i < 3000; ++i) before.push_back(static_cast<char>(rng()));
      break;
    }
    case Damage::kDirectory:
      EXPECT_EQ(mkdir(path.c_str(), 0755), 0);
      return before;
    case Damage::kFifo:
      EXPECT_EQ(mkfifo(path.c_str(), 0644), 0);
      return before;
    default:
      return before;
  }
  m.WriteFile(casino::kHistoryFile, AsBytes(before));
  return before;
}

const char* Name(Damage d) {
  switch (d) {
    case Damage::kNone: return "none";
    case Damage::kCutLine: return "cut line";
    case Damage::kRandomBytes: return "random bytes";
    case Damage::kDirectory: return "a directory";
    case Damage::kFifo: return "a FIFO";
    case Damage::kNoPermission: return "no permission";
    case Damage::kDiskFull: return "full disk";
  }
  return "";
}

size_t Count(const std::string& s, const std::string& what) {
  size_t n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

// Two machines' worth of play: video poker (the machines' save) and roulette
// (the tables'), each roster after each round kept for comparison.
std::vector<Bytes> PlayEvening(Machine& m) {
  std::vector<Bytes> rosters;
  m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}, {"BOB", 500}}, 13));
  EXPECT_TRUE(m.Start(videopoker::Run));
  ScriptPokerDeal(m, kNothing);
  m.Keys("OOOP12345D");  // ANN: three coins lost
  m.Run();
  rosters.push_back(m.ReadFile("iddata.dat"));
  ScriptPokerDeal(m, kQueens);
  m.Keys("NMP12345D");  // BOB: five coins on a pair of queens, paid 5
  m.Run();
  rosters.push_back(m.ReadFile("iddata.dat"));
  m.Keys("NQ");
  m.Run();
  EXPECT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
  rosters.push_back(m.ReadFile("iddata.dat"));

  Bytes table = m.ReadFile("iddata.dat");
  table[1] = 23;
  m.WriteFile("iddata.dat", table);
  EXPECT_TRUE(m.Start(roulette::Run));
  m.Keys("1");
  m.Run();
  m.Click(410, 178);  // $5 on 17
  m.Keys("Q");
  m.Run();
  m.RandomValues({16});  // 17 wins
  m.Keys("S");
  m.Run();
  rosters.push_back(m.ReadFile("iddata.dat"));
  m.RandomValues({0});  // 1: lost
  m.Keys("S");
  m.Run();
  rosters.push_back(m.ReadFile("iddata.dat"));
  m.CloseWindow();
  m.Run();
  EXPECT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
  rosters.push_back(m.ReadFile("iddata.dat"));
  return rosters;
}

TEST(DamagedHistory, TheGamesPlayAndPayAsBefore) {
  std::vector<Bytes> reference;
  {
    Machine m;
    m.InstallData();
    testing::internal::CaptureStderr();
    reference = PlayEvening(m);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The banks the rounds left, in the order they were played.
    const std::vector<HistoryLine> lines = casino::ReadHistoryFile((m.Dir() + "/history.csv").c_str());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].bank, 997);
    EXPECT_EQ(lines[1].bank, 500);
    EXPECT_EQ(lines[2].bank, 1172);
    EXPECT_EQ(lines[3].bank, 1167);
    // The rounds numbered on from program to program; each game by its name.
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].round, static_cast<long>(i) + 1);
    EXPECT_EQ(lines[1].game, "Video Poker");
    EXPECT_EQ(lines[1].outcome, "hand QC QD 6H 8S 10C, Jacks or Better");
    EXPECT_EQ(lines[1].stake, 5);
    EXPECT_EQ(lines[1].win, 0);
    EXPECT_EQ(lines[2].game, "Roulette");
    EXPECT_EQ(lines[2].win, 175);
    EXPECT_EQ(AsText(m.ReadFile("history.csv")).rfind(casino::kHistoryHeader, 0), 0u);
  }
  ASSERT_EQ(RosterBank(reference[1], 2), 500);
  ASSERT_EQ(RosterBank(reference[3], 1), 1172);

  for (Damage d : {Damage::kCutLine, Damage::kRandomBytes, Damage::kDirectory, Damage::kFifo,
                   Damage::kNoPermission, Damage::kDiskFull}) {
    SCOPED_TRACE(Name(d));
    Machine m;
    m.InstallData();
    const std::string before = Prepare(m, d);
    testing::internal::CaptureStderr();
    std::vector<Bytes> rosters;
    {
      DamagedFiles damaged(d);
      rosters = PlayEvening(m);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    // The roster, whole, after every round as without the damage.
    EXPECT_EQ(rosters, reference);
    EXPECT_EQ(err.find("iddata.dat"), std::string::npos) << err;
    const std::string path = m.Dir() + "/history.csv";
    struct stat st {};
    if (d == Damage::kDirectory || d == Damage::kFifo) {
      ASSERT_EQ(lstat(path.c_str(), &st), 0);
    }
    if (d == Damage::kCutLine || d == Damage::kRandomBytes) {
      // Appended after what was there, whole lines of their own.
      EXPECT_EQ(err, "");
      const std::string after = AsText(m.ReadFile("history.csv"));
      EXPECT_EQ(after.rfind(before, 0), 0u);
      const std::vector<HistoryLine> lines = casino::ReadHistoryFile(path.c_str());
      ASSERT_GE(lines.size(), 4u);
      const size_t n = lines.size();
      EXPECT_EQ(lines[n - 4].bank, 997);
      EXPECT_EQ(lines[n - 1].bank, 1167);
      EXPECT_EQ(lines[n - 1].outcome, "pocket 1");
    } else {
      // Unwritable: one line on stderr for each program, naming the file.
      EXPECT_EQ(Count(err, "history.csv: could not be written"), 2u) << err;
      EXPECT_EQ(Count(err, "\n"), 2u) << err;
      if (d == Damage::kDirectory) {
        EXPECT_TRUE(S_ISDIR(st.st_mode));
      }
      if (d == Damage::kFifo) {
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
      }
      if (d == Damage::kDiskFull || d == Damage::kNoPermission) {
        // Nothing torn: a file that could take no line holds none.
        EXPECT_EQ(AsText(m.ReadFile("history.csv")), d == Damage::kDiskFull ? "" : before);
      }
    }
  }
}

// As the superuser every file is writable: the permission is then only
// tried by the injected refusal above.
TEST(DamagedHistory, AReadOnlyHistoryIsLeftAlone) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes any file";
  Machine m;
  m.InstallData();
  const std::string kept = std::string(casino::kHistoryHeader) + "t,1,Craps,1,ANN,5.00,5.00,1005.00,dice 3+4\n";
  m.WriteFile("history.csv", AsBytes(kept));
  ASSERT_EQ(chmod((m.Dir() + "/history.csv").c_str(), 0444), 0);
  testing::internal::CaptureStderr();
  const std::vector<Bytes> rosters = PlayEvening(m);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(RosterBank(rosters.back(), 1), 1167);
  EXPECT_EQ(AsText(m.ReadFile("history.csv")), kept);
  EXPECT_EQ(Count(err, "history.csv: could not be written"), 2u) << err;
}

// --- the file's size ---------------------------------------------------------

// A program's roster and one noted round of seat 1, appended as a save
// would.
void AppendRound(double bank, const std::string& outcome) {
  casino::roster.Bank[1] = bank;
  casino::NoteRoundOutcome(outcome);
  casino::NoteRoundStake(1, 5);
  casino::AppendNotedRound();
}

TEST(HistorySize, TheOldestHalfGoesWholeLinesAndTheHeaderStay) {
  Machine m;
  casino::BeginProgram(casino::ProgramId::kCraps);
  m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, 22));
  casino::ReadRoster();
  std::string file = casino::kHistoryHeader;
  for (int i = 1; i <= 100; ++i) {
    HistoryLine l;
    l.time = "t";
    l.round = i;
    l.game = "Craps";
    l.seat = 1;
    l.name = "ANN";
    l.bank = 1000 + i;
    l.outcome = "line " + std::to_string(i);
    file += casino::FormatHistoryLine(l);
  }
  file += "t,101,Craps,1,AN";  // a cut line at the end goes with the trimming
  m.WriteFile("history.csv", AsBytes(file));
  casino::SetHistoryLimit(file.size() - 1);
  AppendRound(1234, "dice 6+6");
  casino::SetHistoryLimit(0);

  const std::string after = AsText(m.ReadFile("history.csv"));
  EXPECT_EQ(after.rfind(casino::kHistoryHeader, 0), 0u);
  EXPECT_EQ(after.back(), '\n');
  const std::vector<HistoryLine> lines = casino::ReadHistoryFile("history.csv");
  ASSERT_EQ(lines.size(), 51u);
  EXPECT_EQ(lines[0].outcome, "line 51");
  EXPECT_EQ(lines[49].outcome, "line 100");
  EXPECT_EQ(lines[50].outcome, "dice 6+6");
  EXPECT_EQ(lines[50].round, 101);  // the numbering goes on
  EXPECT_EQ(lines[50].bank, 1234);
  EXPECT_EQ(lines[50].win, 234);
  // Every line of the file reads, but the header.
  EXPECT_EQ(Count(after, "\n"), 52u);
  EXPECT_LT(after.size(), file.size() * 2 / 3);
}

// --- finishing an interrupted round --------------------------------------------

TEST(HistorySuppressed, ARoundAlreadyWrittenIsNotWrittenTwice) {
  Machine m;
  casino::BeginProgram(casino::ProgramId::kCraps);
  m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, 22));
  casino::ReadRoster();
  casino::SuppressRoundHistory(true);
  AppendRound(1010, "dice 3+4");
  EXPECT_FALSE(m.FileExists("history.csv"));
  EXPECT_FALSE(casino::RoundNoted());
  EXPECT_EQ(casino::RoundsAppended(), 0);
  casino::SuppressRoundHistory(false);
  AppendRound(1020, "dice 5+6");
  const std::vector<HistoryLine> lines = casino::ReadHistoryFile("history.csv");
  ASSERT_EQ(lines.size(), 1u);
  // The suppressed round's money still counts from where it left the seat.
  EXPECT_EQ(lines[0].win, 10);
  EXPECT_EQ(casino::RoundsAppended(), 1);
  // A new program starts unsuppressed.
  casino::SuppressRoundHistory(true);
  casino::BeginProgram(casino::ProgramId::kCraps);
  EXPECT_FALSE(casino::RoundHistorySuppressed());
}

// --- the session ------------------------------------------------------------------

HistoryLine Line(long round, int seat, const std::string& name, double stake, double win, double bank,
                 const std::string& outcome, const std::string& game = "Craps") {
  HistoryLine l;
  l.time = "t";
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

TEST(HistorySession, TheLatestSeatingBeginsTheEvening) {
  const std::vector<HistoryLine> lines = {
      // an earlier evening
      Line(0, 1, "OLD", 0, 0, 5000, "seated", "Casino Setup"),
      Line(1, 1, "OLD", 500, 9000, 14000, "pocket 17", "Roulette"),
      // this one
      Line(0, 1, "ANN", 0, 0, 1000, "seated", "Casino Setup"),
      Line(0, 2, "BOB", 0, 0, 1000, "seated", "Casino Setup"),
      Line(2, 1, "ANN", 10, 10, 1010, "dice 3+4"),
      Line(2, 2, "BOB", 10, -10, 990, "dice 3+4"),
      Line(3, 2, "BOB", 5, 175, 1165, "pocket 17", "Roulette"),
      Line(4, 1, "ANN", 20, -20, 990, "dice 1+1"),
  };
  const casino::Session s = casino::LatestSession(lines);
  EXPECT_EQ(s.roundCount, 3);
  ASSERT_TRUE(s.seat[1].present);
  ASSERT_TRUE(s.seat[2].present);
  EXPECT_FALSE(s.seat[3].present);
  EXPECT_EQ(s.seat[1].name, "ANN");
  EXPECT_EQ(s.seat[1].start, 1000);
  EXPECT_EQ(s.seat[1].now, 990);
  EXPECT_EQ(s.seat[1].points, (std::vector<std::pair<int, double>>{{1, 1010}, {3, 990}}));
  EXPECT_EQ(s.seat[2].points, (std::vector<std::pair<int, double>>{{1, 990}, {2, 1165}}));
  ASSERT_TRUE(s.haveWin);
  EXPECT_EQ(s.largestWin.win, 175);  // the earlier evening's 9000 is not this one's
  EXPECT_EQ(s.largestWin.name, "BOB");
  ASSERT_TRUE(s.haveLoss);
  EXPECT_EQ(s.largestLoss.win, -20);
  ASSERT_EQ(s.last.size(), 4u);
  EXPECT_EQ(s.last[0].outcome, "dice 1+1");  // newest first
  EXPECT_EQ(s.last[3].name, "ANN");

  // With the seating trimmed away the whole file is the evening, each seat
  // starting where its first round began.
  const casino::Session t = casino::LatestSession({lines.begin() + 4, lines.end()});
  EXPECT_EQ(t.seat[1].start, 1000);
  EXPECT_EQ(t.seat[2].start, 1000);
  EXPECT_EQ(t.roundCount, 3);
}

TEST(HistorySession, TheLauncherSeatsThePlayersWithTheirBankroll) {
  Machine m;
  m.InstallData();
  m.Keys(" ANN\rBOB\r\rBC");  // two players, bankroll 2,500
  m.Keys("C");
  ASSERT_TRUE(m.Start(lobby::Run));
  const std::vector<HistoryLine> lines = casino::ReadHistoryFile("history.csv");
  ASSERT_EQ(lines.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(lines[k].round, 0);
    EXPECT_EQ(lines[k].seat, k + 1);
    EXPECT_EQ(lines[k].bank, 2500);
    EXPECT_EQ(lines[k].outcome, "seated");
  }
  EXPECT_EQ(lines[1].name, "BOB");
  const casino::Session s = casino::LatestSession(lines);
  EXPECT_EQ(s.roundCount, 0);
  EXPECT_EQ(s.seat[2].start, 2500);
}

}  // namespace

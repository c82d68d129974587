// A round cut short is finished from the journal, never undone: the real
// programs play on the test machine, are stopped where a kill could stop
// them (their files taken as the kill leaves them), and are then finished
// by the same program started to finish; the banks must be those a window
// close at that moment gives, from the same deal. A journal that is damaged
// or foreign is set aside and pays nothing.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/round_journal.h"
#include "games/craps/craps.h"
#include "games/keno/keno.h"
#include "games/roulette/roulette.h"
#include "games/videopoker/videopoker.h"
#include "lobby/lobby.h"
#include "platform/input_tape.h"
#include "platform/pc.h"
#include "tests/support.h"

namespace {

using Bytes = std::vector<uint8_t>;
using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::Player;
using testing_support::RosterBank;
using testing_support::RosterBet;

struct Game {
  const char* name;
  int (*run)();
  int gameId;
  // What the players do before the end comes: each string is typed and run.
  std::vector<std::string> steps;
  // The program's own file, written at its end as the roster is.
  const char* ownFile = nullptr;
};

// Everything below plays from the machine's own generator (no scripted
// numbers), so a journal records the state it starts from.
const Game kVideoPokerDealt{"draw poker, dealt", videopoker::Run, 13, {"OOP"}};
const Game kVideoPokerHeld{"draw poker, two held", videopoker::Run, 13, {"OOP", "13"}};
const Game kVideoPokerSecond{"draw poker, second hand dealt", videopoker::Run, 13, {"OOP", "D", "N", "OP"}};
const Game kVideoPokerCoins{"draw poker, coins in", videopoker::Run, 13, {"OO"}};
const Game kCrapsPoint{"craps, a point on", craps::Run, 22, {"1PQS", "S", "S"}};
const Game kRouletteChips{"roulette, chips down", roulette::Run, 23, {"1"}};
// Keno: Enter marks the number under the cursor (1).
const Game kKenoMarked{"keno, a number marked", keno::Run, 12, {"\r"}, "ballpick.dat"};
const Game kKenoCoins{"keno, coins in", keno::Run, 12, {"\r", "OO"}, "ballpick.dat"};
const Game kKenoDrawn{"keno, drawn", keno::Run, 12, {"\rOOP"}, "ballpick.dat"};
const Game kKenoSecondCoins{"keno, drawn, then the next seat's coin in", keno::Run, 12, {"\rOOP", "N", "\rO"},
                            "ballpick.dat"};

struct Files {
  Bytes roster, journal, history, own;
};

// history.csv without its time column (the two runs are seconds apart).
std::string Untimed(const Bytes& history) {
  std::string out, line;
  for (const uint8_t c : history) {
    line.push_back(static_cast<char>(c));
    if (c != '\n') continue;
    out += line.substr(line.find(',') + 1);
    line.clear();
  }
  return out + line;
}

void Play(Machine& m, const Game& g) {
  m.InstallData();
  m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}, {"BOB", 500}}, g.gameId, 0, 0));
  ASSERT_TRUE(m.Start(g.run));
  for (const std::string& s : g.steps) {
    m.Keys(s);
    m.Run();
  }
}

// The same play ended by a window close.
Files Closed(const Game& g) {
  Machine m;
  Play(m, g);
  m.CloseWindow();
  m.Run();
  EXPECT_TRUE(m.Ended()) << g.name;
  EXPECT_FALSE(m.FileExists(casino::kJournalFile)) << g.name << ": a close leaves no journal";
  return Files{m.ReadFile("iddata.dat"), {}, m.ReadFile("history.csv"), g.ownFile ? m.ReadFile(g.ownFile) : Bytes()};
}

// The same play killed: its files as they are at that moment.
Files Killed(const Game& g) {
  Machine m;
  Play(m, g);
  EXPECT_FALSE(m.Ended()) << g.name;
  Files f{m.ReadFile("iddata.dat"), m.ReadFile(casino::kJournalFile), m.ReadFile("history.csv"),
          g.ownFile ? m.ReadFile(g.ownFile) : Bytes()};
  m.Stop();
  return f;
}

// A game directory as the kill left it: the installation, the roster and
// the journal.
void LeaveKilled(Machine& m, const Files& killed) {
  m.InstallData();
  m.WriteFile("iddata.dat", killed.roster);
  m.WriteFile(casino::kJournalFile, killed.journal);
}

struct Finished {
  int code = -1;
  Bytes roster, history, own;
  bool journalLeft = true;
  Bytes bad;
  std::string line;  // what the finishing said on its standard output
};

// The program started to finish, in a directory holding the files.
Finished Finish(const Game& g, const Files& f) {
  Machine m;
  m.InstallData();
  m.WriteFile("iddata.dat", f.roster);
  m.WriteFile(casino::kJournalFile, f.journal);
  if (!f.history.empty()) m.WriteFile("history.csv", f.history);
  if (g.ownFile && !f.own.empty()) m.WriteFile(g.ownFile, f.own);
  pc::SetStartMode(pc::StartMode::kFinishRound);
  testing::internal::CaptureStdout();
  m.Start(g.run);
  Finished out;
  out.line = testing::internal::GetCapturedStdout();
  pc::SetStartMode(pc::StartMode::kPlay);
  EXPECT_TRUE(m.Ended()) << g.name << ": the finishing ends by itself";
  out.code = m.ExitCode();
  out.roster = m.ReadFile("iddata.dat");
  out.history = m.ReadFile("history.csv");
  if (g.ownFile) out.own = m.ReadFile(g.ownFile);
  out.journalLeft = m.FileExists(casino::kJournalFile);
  out.bad = m.ReadFile(casino::kBadJournalFile);
  return out;
}

std::vector<double> Money(const Bytes& roster) {
  return {RosterBank(roster, 1), RosterBet(roster, 1), RosterBank(roster, 2), RosterBet(roster, 2)};
}

TEST(RoundJournal, AKilledPlayIsFinishedAsACloseThenWouldHaveFinishedIt) {
  for (const Game* g : {&kVideoPokerDealt, &kVideoPokerHeld, &kVideoPokerSecond, &kVideoPokerCoins, &kCrapsPoint,
                        &kRouletteChips, &kKenoMarked, &kKenoCoins, &kKenoDrawn, &kKenoSecondCoins}) {
    const Files closed = Closed(*g);
    const Files killed = Killed(*g);
    ASSERT_FALSE(killed.journal.empty()) << g->name << ": the journal is there while the program plays";
    const Finished f = Finish(*g, killed);
    EXPECT_EQ(f.code, 0) << g->name;
    EXPECT_FALSE(f.journalLeft) << g->name << ": the finished journal is removed";
    EXPECT_TRUE(f.bad.empty()) << g->name;
    EXPECT_EQ(Money(f.roster), Money(closed.roster)) << g->name;
    EXPECT_EQ(f.roster, closed.roster) << g->name;
    // Each round's history once: those saved in play are not written again.
    EXPECT_EQ(Untimed(f.history), Untimed(closed.history)) << g->name;
    EXPECT_EQ(f.own, closed.own) << g->name;
  }
}

TEST(RoundJournal, ALostDisplayLeavesTheJournalWhenNoCopyCanFinishIt) {
  // On the test machine there is no program file to start again: the
  // journal stays, whole, and the next start finishes the round.
  const Game& g = kVideoPokerDealt;
  const Files closed = Closed(g);
  Machine m;
  Play(m, g);
  ASSERT_NE(pc::DisplayLostHandler(), nullptr);
  pc::DisplayLostHandler()();
  EXPECT_EQ(pc::FinalExitCode(1), 1);  // as the backend then ends the program
  const Files lost{m.ReadFile("iddata.dat"), m.ReadFile(casino::kJournalFile), m.ReadFile("history.csv"), {}};
  m.Stop();
  ASSERT_FALSE(lost.journal.empty());
  const Finished f = Finish(g, lost);
  EXPECT_EQ(f.code, 0);
  EXPECT_EQ(f.roster, closed.roster);
}

TEST(RoundJournal, FinishingAgainFromTheSameJournalPaysNothingMore) {
  // A kill during the finishing, after the roster was written but before
  // the journal went: the next start finishes it again from its own start.
  for (const Game* g : {&kVideoPokerDealt, &kCrapsPoint}) {
    const Files killed = Killed(*g);
    const Finished once = Finish(*g, killed);
    const Finished twice = Finish(*g, Files{once.roster, killed.journal, once.history, {}});
    EXPECT_EQ(twice.code, 0) << g->name;
    EXPECT_EQ(twice.roster, once.roster) << g->name;
  }
}

// The roster file a journal is finished over must be one its own play
// passed through: the one it started from (a save in play that could not be
// written leaves that), a save it noted, or the one a finishing killed
// before it removed the journal wrote. Anything else was written after the
// round by someone else (new players seated by the launcher): the journal is
// set aside and that roster stays exactly as it is.
TEST(RoundJournal, AJournalIsFinishedOnlyOverARosterOfItsOwnPlay) {
  const Game& g = kVideoPokerSecond;  // one hand saved, the second dealt
  const Files closed = Closed(g);
  const Files killed = Killed(g);
  const Bytes start = MakeRoster({{"ANN", 1000}, {"BOB", 500}}, g.gameId, 0, 0);
  ASSERT_NE(killed.roster, start) << "the first hand was saved";
  ASSERT_EQ(Bytes(killed.journal.begin() + 16, killed.journal.begin() + 116), start);

  struct Case {
    const char* what;
    Bytes roster;
  };
  const std::vector<Case> own = {
      {"the roster it started from", start},
      {"the last save it noted", killed.roster},
      {"the roster a finishing already wrote", closed.roster},
  };
  for (const Case& c : own) {
    const Finished f = Finish(g, Files{c.roster, killed.journal, killed.history, killed.own});
    EXPECT_EQ(f.code, 0) << c.what;
    EXPECT_EQ(f.roster, closed.roster) << c.what;
    EXPECT_FALSE(f.journalLeft) << c.what;
    EXPECT_TRUE(f.bad.empty()) << c.what;
  }

  Bytes oneCent = killed.roster;
  casino::EncodeReal48(RosterBank(killed.roster, 1) + 0.01, &oneCent[48]);
  const std::vector<Case> replaced = {
      {"the same players seated again", MakeRoster({{"ANN", 1000}, {"BOB", 1000}}, 0)},
      {"other players", MakeRoster({{"CAT", 2500}}, 0)},
      {"a bank changed by a cent", oneCent},
  };
  for (const Case& c : replaced) {
    const Finished f = Finish(g, Files{c.roster, killed.journal, killed.history, killed.own});
    EXPECT_EQ(f.code, 3) << c.what;
    EXPECT_EQ(f.roster, c.roster) << c.what << ": the roster found is kept byte for byte";
    EXPECT_FALSE(f.journalLeft) << c.what;
    EXPECT_EQ(f.bad, killed.journal) << c.what << ": kept aside as it was";
    EXPECT_EQ(f.history, killed.history) << c.what << ": no line of the old round";
    EXPECT_EQ(f.line,
              "iddata.jnl: the round cut short is not followed (iddata.dat has been replaced since); "
              "it is kept as iddata.jnl.bad and nothing was paid\n")
        << c.what;
  }
}

TEST(RoundJournal, AStartWithNoJournalFinishesNothingAndWritesNothing) {
  Files none;
  none.roster = MakeRoster({{"ANN", 1000}}, 13);
  Machine m;
  m.InstallData();
  m.WriteFile("iddata.dat", none.roster);
  pc::SetStartMode(pc::StartMode::kFinishRound);
  m.Start(videopoker::Run);
  pc::SetStartMode(pc::StartMode::kPlay);
  EXPECT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
  EXPECT_EQ(m.ReadFile("iddata.dat"), none.roster);
}

// --- damaged and foreign journals -------------------------------------------

uint32_t Le32(const Bytes& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
void PutLe32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
constexpr size_t kHeader = 152;
// Mends the header's check after a change, so that only the change is wrong.
void Reseal(Bytes& j) { PutLe32(j, kHeader - 4, pc::tape::Crc32(j.data(), kHeader - 4)); }

// The journal's entries, each with where it starts.
std::vector<std::pair<size_t, pc::tape::Entry>> Entries(const Bytes& j) {
  std::vector<std::pair<size_t, pc::tape::Entry>> out;
  size_t at = kHeader;
  while (at + 11 <= j.size()) {
    const size_t n = j[at + 5] | j[at + 6] << 8;
    pc::tape::Entry e{static_cast<pc::tape::Kind>(j[at]), Le32(j, at + 1),
                      Bytes(j.begin() + static_cast<long>(at + 7), j.begin() + static_cast<long>(at + 7 + n))};
    out.push_back({at, e});
    at += 11 + n;
  }
  return out;
}

TEST(RoundJournal, ADamagedOrForeignJournalIsSetAsideAndPaysNothing) {
  const Game& g = kVideoPokerSecond;  // one hand settled and saved, the second dealt
  const Files killed = Killed(g);
  const Bytes& j = killed.journal;
  ASSERT_GT(j.size(), kHeader + 100);
  std::mt19937 rng(23);
  Bytes random(j.size());
  for (uint8_t& b : random) b = static_cast<uint8_t>(rng());

  struct Case {
    const char* what;
    std::function<Bytes()> make;
  };
  const std::vector<Case> cases = {
      {"cut inside the header", [&] { return Bytes(j.begin(), j.begin() + 40); }},
      {"cut inside an entry", [&] { return Bytes(j.begin(), j.end() - 3); }},
      {"random bytes", [&] { return random; }},
      {"random bytes behind a good magic", [&] {
         Bytes b = random;
         std::memcpy(b.data(), j.data(), 8);
         return b;
       }},
      {"empty", [] { return Bytes(); }},
      {"a byte of the starting roster changed", [&] {
         Bytes b = j;
         b[16 + 48 + 2] ^= 0x40;  // ANN's bank
         return b;
       }},
      {"the casino's format of another version", [&] {
         Bytes b = j;
         b[8] = 9;
         Reseal(b);
         return b;
       }},
      {"the game's own version another", [&] {
         Bytes b = j;
         b[12] += 1;
         Reseal(b);
         return b;
       }},
      {"a key changed, its check not", [&] {
         Bytes b = j;
         for (const auto& [at, e] : Entries(j))
           if (e.kind == pc::tape::kReadKey) {
             b[at + 7] ^= 1;
             break;
           }
         return b;
       }},
      {"a key changed with its check mended (another play)", [&] {
         Bytes b = j;
         for (const auto& [at, e] : Entries(j))
           if (e.kind == pc::tape::kReadKey && e.payload[0] == 'D') {
             b[at + 7] = 'Q';
             PutLe32(b, at + 7 + 2, pc::tape::Crc32(&b[at], 9));
             break;
           }
         return b;
       }},
      {"a saved roster noted otherwise (mended check)", [&] {
         Bytes b = j;
         for (const auto& [at, e] : Entries(j))
           if (e.kind == pc::tape::kMark && e.payload.size() == 101) {
             b[at + 7 + 1 + 48 + 3] ^= 0x10;
             PutLe32(b, at + 7 + 101, pc::tape::Crc32(&b[at], 7 + 101));
             break;
           }
         return b;
       }},
  };
  for (const Case& c : cases) {
    const Bytes bytes = c.make();
    const Finished f = Finish(g, Files{killed.roster, bytes, killed.history, {}});
    EXPECT_EQ(f.code, 3) << c.what;
    EXPECT_EQ(f.roster, killed.roster) << c.what << ": the roster is as it was";
    EXPECT_FALSE(f.journalLeft) << c.what;
    EXPECT_EQ(f.bad, bytes) << c.what << ": kept aside as it was";
  }
}

TEST(RoundJournal, AJournalOfAnotherGameIsLeftToThatGame) {
  const Files killed = Killed(kVideoPokerDealt);
  const Finished f = Finish(kCrapsPoint, killed);
  EXPECT_EQ(f.code, 4);
  EXPECT_EQ(f.roster, killed.roster);
  EXPECT_TRUE(f.journalLeft);
}

// --- the line that says what the round paid -----------------------------------

TEST(RoundJournal, TheLineNamesTheGameAndEachBankThatChanged) {
  const Bytes before = MakeRoster({{"ANN", 1000}, {"BOB", 500, 60}}, 13);
  struct Case {
    int gameId;
    std::vector<Player> after;
    bool committed;
    std::string line;
  };
  const std::vector<Case> cases = {
      {13, {{"ANN", 1002}, {"BOB", 500, 60}}, true,
       "The round of Video Poker that was cut short has been finished: ANN +2.00"},
      {22, {{"ANN", 990}, {"BOB", 1560}}, false,
       "The round of Craps that was cut short has been finished: ANN -10.00, BOB +1,000.00"},
      {23, {{"ANN", 1000}, {"BOB", 560}}, true,
       "The round of Roulette that was cut short has been finished: no bank changed"},
      {23, {{"ANN", 1000}, {"BOB", 560}}, false, ""},
      // The machines' bet is the coins to play next, not money out.
      {13, {{"ANN", 998, 2}, {"BOB", 500, 60}}, true,
       "The round of Video Poker that was cut short has been finished: ANN -2.00"},
  };
  for (const Case& c : cases) {
    const Bytes after = MakeRoster(c.after, c.gameId);
    EXPECT_EQ(casino::FinishedRoundLine(c.gameId, before.data(), after.data(), c.committed), c.line);
  }
}

// --- the launcher's start --------------------------------------------------

// The launcher's title screen shows the line (centred, white, its top at 270).
bool TitleShows(const Machine& m, const std::string& line) {
  return testing_support::TextAt(m, 320 - 4 * static_cast<int>(line.size()), 270, line, 15);
}

TEST(RoundJournal, TheLauncherFinishesTheRoundFirstAndSaysSo) {
  // The program the journal names is started to finish it; a stand-in here
  // that says what the real one says and removes the journal.
  const Files killed = Killed(kVideoPokerDealt);
  const std::string line = "The round of Video Poker that was cut short has been finished: ANN -2.00";
  Machine m;
  LeaveKilled(m, killed);
  const std::string script = "#!/bin/sh\n[ \"$1\" = --finish-round ] || exit 9\nrm iddata.jnl\necho '" + line +
                             "'\n";
  m.WriteFile("drawhand.ahp", Bytes(script.begin(), script.end()));
  ASSERT_EQ(chmod((m.Dir() + "/drawhand.ahp").c_str(), 0755), 0);
  ASSERT_TRUE(m.Start(lobby::Run));
  EXPECT_TRUE(TitleShows(m, line));
  EXPECT_FALSE(m.FileExists(casino::kJournalFile));
}

TEST(RoundJournal, AGameStartedByHandFinishesTheRoundFirstAndPlaysOnTheFinishedRoster) {
  // The stand-in finisher leaves a roster of its own; the game must start
  // from that one (read again), say the line on the text screen, and begin
  // a journal of its own.
  const Files killed = Killed(kVideoPokerDealt);
  const std::string line = "The round of Video Poker that was cut short has been finished: ANN +5.00";
  Machine m;
  LeaveKilled(m, killed);
  m.WriteFile("finished.dat", MakeRoster({{"ANN", 1005}, {"BOB", 500}}, 13));
  const std::string script = "#!/bin/sh\nmv finished.dat iddata.dat && rm iddata.jnl && echo '" + line + "'\n";
  m.WriteFile("drawhand.ahp", Bytes(script.begin(), script.end()));
  ASSERT_EQ(chmod((m.Dir() + "/drawhand.ahp").c_str(), 0755), 0);
  ASSERT_TRUE(m.Start(videopoker::Run));
  EXPECT_NE(m.ConsoleOutput().find(line + "\n"), std::string::npos) << m.ConsoleOutput();
  const Bytes own = m.ReadFile(casino::kJournalFile);
  ASSERT_GE(own.size(), kHeader);
  EXPECT_NE(own, killed.journal);
  m.CloseWindow();
  m.Run();
  EXPECT_TRUE(m.Ended());
  EXPECT_DOUBLE_EQ(RosterBank(m.ReadFile("iddata.dat"), 1), 1005);
  EXPECT_FALSE(m.FileExists(casino::kJournalFile));
}

TEST(RoundJournal, AGameDoesNotStartOverAJournalThatCouldNotBeFinished) {
  // No program to finish it with: the journal waits, untouched, and the
  // game does not write one of its own over it.
  const Files killed = Killed(kVideoPokerDealt);
  Machine m;
  LeaveKilled(m, killed);
  m.Start(videopoker::Run);
  EXPECT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 1);
  EXPECT_EQ(m.ReadFile(casino::kJournalFile), killed.journal);
  EXPECT_EQ(m.ReadFile("iddata.dat"), killed.roster);
}

TEST(RoundJournal, TheLauncherSetsADamagedJournalAsideAndSaysSo) {
  const Files killed = Killed(kVideoPokerDealt);
  Machine m;
  m.InstallData();
  m.WriteFile("iddata.dat", killed.roster);
  Bytes cut(killed.journal.begin(), killed.journal.begin() + 100);
  m.WriteFile(casino::kJournalFile, cut);
  ASSERT_TRUE(m.Start(lobby::Run));
  // Two lines: the journal's name and verdict, then what became of it.
  EXPECT_TRUE(TitleShows(m, "iddata.jnl: the round cut short is not followed (it is cut short); it is kept"));
  EXPECT_FALSE(m.FileExists(casino::kJournalFile));
  EXPECT_EQ(m.ReadFile(casino::kBadJournalFile), cut);
  EXPECT_EQ(m.ReadFile("iddata.dat"), killed.roster);
}

// A notice as the launcher shows it: white, centred, broken after the last
// space that lets the first line fit 78 columns, the second line 12 below.
bool NoticeShows(const Machine& m, int y, const std::string& notice) {
  const size_t space = notice.size() > 78 ? notice.rfind(' ', 78) : std::string::npos;
  const std::string first = notice.substr(0, space);
  const std::string second = space == std::string::npos ? "" : notice.substr(space + 1);
  auto centred = [](const std::string& s) { return 320 - 4 * static_cast<int>(s.size()); };
  return testing_support::TextAt(m, centred(first), y, first, 15) &&
         (second.empty() || testing_support::TextAt(m, centred(second), y + 12, second, 15));
}

const char kWaitingLine[] =
    "drawhand.ahp could not be started to finish the round cut short; it waits in iddata.jnl for the next start";
const char kSeatedOverLine[] =
    "iddata.jnl: the round cut short is not followed (new players were seated before it was finished); it is "
    "kept as iddata.jnl.bad and nothing was paid";

// A killed round whose program is missing at the launcher's start: the
// players are told, and may seat a new evening. The new roster is the one
// that counts from then on; the old round's journal is set aside, so that no
// later start finishes it over the new players' money.
TEST(RoundJournal, ANewEveningSeatedOverARoundThatCouldNotBeFinishedKeepsItsRoster) {
  const Files killed = Killed(kVideoPokerDealt);
  Machine m;
  LeaveKilled(m, killed);
  ASSERT_TRUE(m.Start(lobby::Run));
  EXPECT_TRUE(NoticeShows(m, 270, kWaitingLine));
  m.SavePng(testing_support::PicturePath("title.png"));
  EXPECT_EQ(m.ReadFile(casino::kJournalFile), killed.journal);

  m.Keys(" CAT\r\rbCC");  // one player, 2,500
  m.Run();
  const Bytes seated = m.ReadFile("iddata.dat");
  ASSERT_EQ(seated.size(), 100u);
  EXPECT_EQ(seated[0], 1);
  EXPECT_EQ(RosterBank(seated, 1), 2500);
  EXPECT_TRUE(NoticeShows(m, 240, kSeatedOverLine)) << "on the index";
  m.SavePng(testing_support::PicturePath("index_after_setup.png"));
  EXPECT_FALSE(m.FileExists(casino::kJournalFile));
  EXPECT_EQ(m.ReadFile(casino::kBadJournalFile), killed.journal);
  m.Keys("X ");
  m.Run();
  ASSERT_TRUE(m.Ended());

  // Draw poker is back; a later start finishes nothing over the new roster.
  pc::SetStartMode(pc::StartMode::kFinishRound);
  m.Start(videopoker::Run);
  pc::SetStartMode(pc::StartMode::kPlay);
  EXPECT_TRUE(m.Ended());
  EXPECT_EQ(m.ReadFile("iddata.dat"), seated);
}

// The same start left before anyone is seated: nothing is touched, and the
// round still waits for its program.
TEST(RoundJournal, ALauncherLeftBeforeTheSetupLeavesTheWaitingRoundAlone) {
  const Files killed = Killed(kVideoPokerDealt);
  Machine m;
  LeaveKilled(m, killed);
  m.Keys(" ANN");
  ASSERT_TRUE(m.Start(lobby::Run));
  m.CloseWindow();
  m.Run();
  EXPECT_TRUE(m.Ended());
  EXPECT_EQ(m.ReadFile(casino::kJournalFile), killed.journal);
  EXPECT_EQ(m.ReadFile("iddata.dat"), killed.roster);
  EXPECT_FALSE(m.FileExists(casino::kBadJournalFile));
}

// A game killed from the index in its round, its program then missing: the
// launcher is back at the index with the round waiting.
struct KilledFromTheIndex {
  Files killed = Killed(kVideoPokerDealt);
  Machine m;
  std::vector<Bytes> found;  // the roster each game started from
  KilledFromTheIndex() {
    m.InstallData();
    m.OnRunProgram([this](const std::string&) {
      found.push_back(m.ReadFile("iddata.dat"));
      if (found.size() == 1) {  // draw poker, killed in its round
        m.WriteFile("iddata.dat", killed.roster);
        m.WriteFile(casino::kJournalFile, killed.journal);
        return 137;
      }
      return 0;
    });
    m.Keys(" ANN\rBOB\r\rCC");
    m.Start(lobby::Run);
    m.Keys("C");
    m.Run();
  }
};

// No other game is started over the round that waits (its roster not even
// renamed for it) until the round's own program is back and has finished it.
TEST(RoundJournal, TheLauncherStartsNoGameWhileARoundWaits) {
  KilledFromTheIndex l;
  Machine& m = l.m;
  EXPECT_TRUE(NoticeShows(m, 240, kWaitingLine));
  m.Keys("E");
  m.Run();
  EXPECT_EQ(m.ProgramsRun(), std::vector<std::string>{"drawhand.ahp"}) << "craps is not started";
  EXPECT_TRUE(m.PointerVisible()) << "the index takes clicks again";
  EXPECT_EQ(m.ReadFile("iddata.dat"), l.killed.roster);
  EXPECT_EQ(m.ReadFile(casino::kJournalFile), l.killed.journal);
  EXPECT_TRUE(NoticeShows(m, 240, kWaitingLine));

  // Draw poker is back (a stand-in that finishes as the real one would).
  const std::string line = "The round of Video Poker that was cut short has been finished: ANN +5.00";
  Bytes finished = l.killed.roster;
  casino::EncodeReal48(1005, &finished[48]);
  m.WriteFile("finished.dat", finished);
  const std::string script = "#!/bin/sh\nmv finished.dat iddata.dat && rm iddata.jnl && echo '" + line + "'\n";
  m.WriteFile("drawhand.ahp", Bytes(script.begin(), script.end()));
  ASSERT_EQ(chmod((m.Dir() + "/drawhand.ahp").c_str(), 0755), 0);
  bool told = false;
  m.OnPause([&] {
    if (told || !NoticeShows(m, 240, line)) return;
    told = true;
    m.SavePng(testing_support::PicturePath("finished_notice.png"));
  });
  m.Keys("E");
  m.Run();
  m.OnPause(nullptr);
  EXPECT_TRUE(told) << "the players read what the finished round paid";
  EXPECT_EQ(m.ProgramsRun(), (std::vector<std::string>{"drawhand.ahp", "craps.ahp"}));
  ASSERT_EQ(l.found.size(), 2u);
  EXPECT_EQ(RosterBank(l.found[1], 1), 1005) << "craps starts on the finished round's roster";
  EXPECT_EQ(l.found[1][1], 22);
  EXPECT_FALSE(m.FileExists(casino::kJournalFile));
}

TEST(RoundJournal, TheLauncherSaysWhyTheGameDoesNotStart) {
  KilledFromTheIndex l;
  Machine& m = l.m;
  // The window closed during the pause the line is shown for: the screen
  // stays as it was then.
  m.CloseWindowAtMs(m.NowMs() + 1000);
  m.Keys("E");
  m.Run();
  ASSERT_TRUE(m.Ended());
  const std::string said = "The game cannot start while a round cut short waits to be finished.";
  EXPECT_TRUE(testing_support::TextAt(m, 320 - 4 * static_cast<int>(said.size()), 225, said, 15));
  m.SavePng(testing_support::PicturePath("no_game.png"));
  EXPECT_EQ(m.ReadFile("iddata.dat"), l.killed.roster);
  EXPECT_EQ(m.ReadFile(casino::kJournalFile), l.killed.journal);
}

}  // namespace

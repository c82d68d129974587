// The odds book as the house runs it: build/odds over an installation
// directory, its figures against the ones counted here, a changed pay table,
// and bad input.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/house_rules.h"
#include "games/videopoker/hand_return.h"
#include "games/videopoker/hand_rules.h"

namespace {

namespace fs = std::filesystem;

// A status of -1 stands for a run that did not exit normally, so it cannot pass for an exit code
// of the tool.
struct Result {
  int status = -1;
  std::string out, err;
};

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as empty text, not
// as an error.
std::string ReadText(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<uint8_t> ReadBytes(const fs::path& p) {
  const std::string s = ReadText(p);
  return std::vector<uint8_t>(s.begin(), s.end());
}

void WriteBytes(const fs::path& p, const std::vector<uint8_t>& b) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Gives each test its own temporary directory, with a small installation in `scratch` holding just
// a copy of standard.cfg. Captured output goes beside it in `tmp`, so a test may wipe and rebuild
// `scratch` between runs.
class OddsTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the name it picks over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/odds-test-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    tmp = tmpl;
    scratch = tmp / "casino";
    fs::create_directory(scratch);
    fs::copy_file(fs::path(CASINO_INSTALL_DIR) / "standard.cfg", scratch / "standard.cfg");
  }
  void TearDown() override { fs::remove_all(tmp); }

  // The arguments pass through the shell, so callers put paths in single quotes. Each run
  // overwrites the out and err files of the one before, so both are read back before returning.
  Result Run(const std::string& args) {
    const std::string cmd = std::string("'") + CASINO_ODDS_TOOL + "' " + args + " >'" + (tmp / "out").string() +
                            "' 2>'" + (tmp / "err").string() + "'";
    Result r;
    const int s = std::system(cmd.c_str());
    r.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    r.out = ReadText(tmp / "out");
    r.err = ReadText(tmp / "err");
    return r;
  }

  // The tsv rows: game, bet -> the six fields.
  static std::vector<std::vector<std::string>> Rows(const std::string& tsv) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(tsv);
    std::string line;
    while (std::getline(in, line)) {
      std::vector<std::string> f;
      size_t at = 0, tab;
      // Empty fields are kept: a line with five tabs gives six fields even if some hold nothing,
      // so the tests' size checks count columns.
      while ((tab = line.find('\t', at)) != std::string::npos) {
        f.push_back(line.substr(at, tab - at));
        at = tab + 1;
      }
      f.push_back(line.substr(at));
      rows.push_back(f);
    }
    return rows;
  }

  // The draw poker section of a standard.cfg: where its values lie.
  static size_t PokerValue(const std::vector<uint8_t>& file, int value) {
    // Reads a 4-byte little-endian number, record r starting at byte 4 * r. The top byte is made
    // unsigned before the shift, since 128 or more would not fit a signed int.
    auto rec = [&](int r) {
      const uint8_t* p = &file[4 * static_cast<size_t>(r)];
      return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
    };
    // If records 1 and 26 hold 40 and 100, the section starts at record 139, and value 5 lies at
    // record 143, byte 572. The file must hold at least 27 records for this lookup.
    const int start = rec(1) + rec(26) - 1;
    return 4 * static_cast<size_t>(start + value - 1);
  }

  // Counts the expected figure from the bytes passed in, so an edited pay table moves the
  // expectation too. Times 100 because the book lists percentages.
  static double Exact(const std::vector<uint8_t>& file, int coins) {
    int32_t values[casino::kHouseRulesSize + 1] = {};
    casino::ReadHouseRulesFromBytes(file.data(), file.size(), 13, values);
    return 100 * videopoker::ExactReturn(videopoker::BuildPayTable(values), coins, 8).ratio;
  }

  fs::path tmp, scratch;
};

TEST_F(OddsTool, TheInstallationsBookListsEveryBetWithItsExactFigure) {
  const std::string dir = std::string("'") + CASINO_INSTALL_DIR + "'";
#ifdef CASINO_SANITIZE_BUILD
  // Every other game's book is slow under the sanitizers: the two games alone.
  Result r = Run(dir + " poker --tsv");
  ASSERT_EQ(r.status, 0) << r.err;
  const Result table = Run(dir + " roulette --tsv");
  ASSERT_EQ(table.status, 0) << table.err;
  r.out += table.out;
  r.err += table.err;
#else
  const Result r = Run(dir + " --tsv");
  ASSERT_EQ(r.status, 0) << r.err;
#endif
  EXPECT_EQ(r.err, "");
  // Every line has its six fields; the other games' rows are their own
  // tests' business.
  std::vector<std::vector<std::string>> rows;
  for (const auto& row : Rows(r.out)) {
    ASSERT_EQ(row.size(), 6u) << r.out;
    const bool exact = row[5] == "exact";
    EXPECT_TRUE(exact || row[5].rfind("simulated ", 0) == 0) << row[5];
    if (exact) {
      EXPECT_EQ(row[4], "0") << row[1];
    }
    if (row[0] == "poker" || row[0] == "roulette") rows.push_back(row);
  }
  const std::vector<uint8_t> cfg = ReadBytes(fs::path(CASINO_INSTALL_DIR) / "standard.cfg");
  const struct {
    const char* game;
    const char* bet;
    const char* stake;
    double percent;
  } want[] = {
      {"poker", "1 coin", "1.00", Exact(cfg, 1)},
      {"poker", "5 coins", "5.00", Exact(cfg, 5)},
      {"roulette", "straight-up", "1.00", 100.0 * 36 / 38},
      {"roulette", "0 or 00 straight-up", "1.00", 100.0 * 36 / 38},
      {"roulette", "split", "1.00", 100.0 * 2 * 18 / 38},
      {"roulette", "split with 0 or 00", "1.00", 100.0 * 2 * 18 / 38},
      {"roulette", "trio", "1.00", 100.0 * 3 * 12 / 38},
      {"roulette", "street", "1.00", 100.0 * 3 * 12 / 38},
      {"roulette", "corner", "1.00", 100.0 * 4 * 9 / 38},
      {"roulette", "five-number", "1.00", 100.0 * 5 * 7 / 38},
      {"roulette", "six-line", "1.00", 100.0 * 6 * 6 / 38},
      {"roulette", "column", "1.00", 100.0 * 12 * 3 / 38},
      {"roulette", "dozen", "1.00", 100.0 * 12 * 3 / 38},
      {"roulette", "even money", "1.00", 100.0 * 18 * 2 / 38},
  };
  ASSERT_EQ(rows.size(), sizeof want / sizeof want[0]) << r.out;
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(want[i].bet);
    ASSERT_EQ(rows[i].size(), 6u);
    EXPECT_EQ(rows[i][0], want[i].game);
    EXPECT_EQ(rows[i][1], want[i].bet);
    EXPECT_EQ(rows[i][2], want[i].stake);
    EXPECT_NEAR(std::stod(rows[i][3]), want[i].percent, 1e-6);
    EXPECT_EQ(rows[i][4], "0");
    EXPECT_EQ(rows[i][5], "exact");
  }
  // The house's full-pay table, as the book prints it: the published figures
  // of the table to the last digit.
  EXPECT_EQ(rows[0][3], "98.373457");
  EXPECT_EQ(rows[1][3], "99.543904");

  // One game by its name, as a table.
  const Result one = Run(dir + " roulette");
  ASSERT_EQ(one.status, 0);
  EXPECT_EQ(one.out.find("draw poker"), std::string::npos);
  EXPECT_NE(one.out.find("five-number"), std::string::npos);
  EXPECT_NE(one.out.find("92.1053 %"), std::string::npos);
}

// Blackjack as the book prints it: both games exact off the top of a fresh
// shoe, under the best total-dependent strategy and composition-dependent
// play, the table's shoe as dealt simulated beside them; and the charts from
// the same count.
TEST_F(OddsTool, BlackjackIsCountedExactlyWithTheShoeAsDealtBeside) {
  const std::string dir = std::string("'") + CASINO_INSTALL_DIR + "'";
  const Result r = Run(dir + " blackjack --tsv");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto rows = Rows(r.out);
  const struct {
    const char* bet;
    const char* stake;
    double percent;  // as counted
  } want[] = {
      {"table, total-dependent strategy", "1.00", 99.500186},
      {"table, composition-dependent play", "1.00", 99.501121},
      {"table, the shoe as dealt (cut at 52 cards)", "1.00", 99.47373},
      {"video 1 coin, total-dependent strategy", "1.00", 97.619057},
      {"video 1 coin, composition-dependent play", "1.00", 97.638473},
      {"video 2 coins, total-dependent strategy", "2.00", 99.973199},
      {"video 2 coins, composition-dependent play", "2.00", 100.001105},
      {"video 3 coins, total-dependent strategy", "3.00", 99.168805},
      {"video 3 coins, composition-dependent play", "3.00", 99.188221},
      {"video 5 coins, total-dependent strategy", "5.00", 99.478755},
      {"video 5 coins, composition-dependent play", "5.00", 99.498171},
      // Ten coins pay as two: 25 for a blackjack, 5 back for a surrender.
      {"video 10 coins, total-dependent strategy", "10.00", 99.973199},
      {"video 10 coins, composition-dependent play", "10.00", 100.001105},
  };
  ASSERT_EQ(rows.size(), sizeof want / sizeof want[0]) << r.out;
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(want[i].bet);
    ASSERT_EQ(rows[i].size(), 6u);
    EXPECT_EQ(rows[i][0], "blackjack");
    EXPECT_EQ(rows[i][1], want[i].bet);
    EXPECT_EQ(rows[i][2], want[i].stake);
    if (i == 2) {
      // The book's short run against the long one (1e9 rounds, 0.0035 %).
      EXPECT_EQ(rows[i][5].rfind("simulated ", 0), 0u) << rows[i][5];
      const double se = std::stod(rows[i][4]);
      EXPECT_GT(se, 0);
      EXPECT_NEAR(std::stod(rows[i][3]), want[i].percent, 3 * std::sqrt(se * se + 0.0035 * 0.0035));
    } else {
      EXPECT_EQ(rows[i][5], "exact");
      EXPECT_NEAR(std::stod(rows[i][3]), want[i].percent, 2e-6);
    }
  }

  const Result charts = Run(dir + " blackjack --charts");
  ASSERT_EQ(charts.status, 0) << charts.err;
  for (const char* line : {"table, six decks: the best total-dependent strategy (99.5002 % off the top)",
                           "hard    2  3  4  5  6  7  8  9 10  A", "  16   S  S  S  S  S  H  H  R  R  R",
                           "  11   D  D  D  D  D  D  D  D  H  D", " A,7   D  D  D  D  D  S  S  H  H  H",
                           " 8,8   P  P  P  P  P  P  P  P  R  R", "video, one deck, 2, 10 coins",
                           // Three cards or more: a 16 stands against a ten (its small cards are gone).
                           "more    2  3  4  5  6  7  8  9 10  A\n  12   H  H  S  S  S  H  H  H  H  H",
                           "  16   S  S  S  S  S  H  H  H  S  H", "after a split: hard 14 v 10 H"})
    EXPECT_NE(charts.out.find(line), std::string::npos) << line << "\n" << charts.out;
  const Result none = Run(dir + " roulette --charts");
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_NE(none.err.find("no strategy charts"), std::string::npos) << none.err;
}

// Craps per bet made (the bar 12 a push that counts), don't pass and don't
// come per decision beside it, and place 6 and 8 at the stakes that pay
// 7 to 6 in full.
TEST_F(OddsTool, CrapsIsPerBetMadeWithThePlayersPlaceStakes) {
  const Result r = Run(std::string("'") + CASINO_INSTALL_DIR + "' craps --tsv");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::vector<std::string>> rows = Rows(r.out);
  auto find = [&](const std::string& bet, const std::string& stake) -> const std::vector<std::string>* {
    for (const auto& row : rows)
      if (row.size() == 6 && row[1] == bet && row[2] == stake) return &row;
    return nullptr;
  };
  const struct {
    const char* bet;
    const char* stake;
    double percent;
  } want[] = {
      {"don't pass", "5.00", 100 * 1953.0 / 1980},
      {"don't pass, per decision", "5.00", 200 * 949.0 / 1925},
      {"don't come", "10.00", 100 * 1953.0 / 1980},
      {"don't come, per decision", "10.00", 200 * 949.0 / 1925},
      {"pass line", "5.00", 100 * 488.0 / 495},
      {"place 6", "5.00", 100 * 10.0 / 11},
      {"place 6 ($6)", "6.00", 100 * 65.0 / 66},
      {"place 8", "10.00", 100 * 21.0 / 22},
      {"place 8 ($12)", "12.00", 100 * 65.0 / 66},
      {"place 5", "5.00", 96},
  };
  for (const auto& w : want) {
    SCOPED_TRACE(w.bet);
    const auto* row = find(w.bet, w.stake);
    ASSERT_NE(row, nullptr) << r.out;
    EXPECT_NEAR(std::stod((*row)[3]), w.percent, 1e-6);
    EXPECT_EQ((*row)[5], "exact");
  }
  EXPECT_NEAR(std::stod((*find("don't pass", "5.00"))[3]), 98.6364, 0.0001);
  EXPECT_NEAR(std::stod((*find("don't pass, per decision", "5.00"))[3]), 98.5974, 0.0001);
}

// A scratch installation paying 8 for a full house and 5 for a flush, and
// taking at most three coins: the book follows the file.
TEST_F(OddsTool, AChangedPayTableChangesThePokerFigure) {
  std::vector<uint8_t> cfg = ReadBytes(scratch / "standard.cfg");
  // Writes the low byte alone, which sets the whole value as long as it stays below 256 and the
  // upper three bytes are zero.
  cfg[PokerValue(cfg, 5)] = 5;
  cfg[PokerValue(cfg, 6)] = 8;
  cfg[PokerValue(cfg, 11)] = 3;
  WriteBytes(scratch / "standard.cfg", cfg);
  const Result r = Run("'" + scratch.string() + "' poker --tsv");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto rows = Rows(r.out);
  ASSERT_EQ(rows.size(), 2u) << r.out;
  EXPECT_EQ(rows[0][1], "1 coin");
  EXPECT_EQ(rows[1][1], "3 coins");
  EXPECT_EQ(rows[1][2], "3.00");
  EXPECT_NEAR(std::stod(rows[0][3]), Exact(cfg, 1), 1e-6);
  EXPECT_NEAR(std::stod(rows[1][3]), Exact(cfg, 3), 1e-6);
  // Below the full-pay table's 98.37 % on one coin; three coins pay the same per coin.
  EXPECT_LT(std::stod(rows[0][3]), 97.5);
  // Compared as text, so the two figures must agree to the last printed digit.
  EXPECT_EQ(rows[0][3], rows[1][3]);
}

TEST_F(OddsTool, BadInputGivesOneLineAndStatusOne) {
  const std::vector<uint8_t> cfg = ReadBytes(scratch / "standard.cfg");
  const std::string dir = "'" + scratch.string() + "'";
  const struct {
    const char* what;
    std::function<void()> make;
    std::string args;
    const char* says;
  } cases[] = {
      {"no standard.cfg", [&] { fs::remove(scratch / "standard.cfg"); }, dir, "standard.cfg"},
      {"an empty standard.cfg", [&] { WriteBytes(scratch / "standard.cfg", {}); }, dir, "standard.cfg"},
      {"standard.cfg cut in its index",
       [&] { WriteBytes(scratch / "standard.cfg", std::vector<uint8_t>(cfg.begin(), cfg.begin() + 6)); }, dir,
       "standard.cfg"},
      {"standard.cfg cut in the poker section",
       [&] {
         WriteBytes(scratch / "standard.cfg",
                    std::vector<uint8_t>(cfg.begin(), cfg.begin() + static_cast<long>(PokerValue(cfg, 3))));
       },
       dir, "cut short"},
      {"a directory in its place", [&] {
         fs::remove(scratch / "standard.cfg");
         fs::create_directory(scratch / "standard.cfg");
       }, dir, "standard.cfg"},
      {"a pipe in its place", [&] {
         fs::remove(scratch / "standard.cfg");
         mkfifo((scratch / "standard.cfg").c_str(), 0600);
       }, dir, "regular"},
      {"an unknown game", [] {}, dir + " keno5", "unknown game"},
      {"no directory given", [] {}, "", "usage: odds DIR"},
      {"an unknown option", [] {}, dir + " --csv", "usage: odds DIR"},
      {"charts and a table at once", [] {}, dir + " blackjack --charts", "usage: odds DIR"},
      {"no such directory", [] {}, "'" + (tmp / "none").string() + "'", "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(scratch);
    fs::create_directory(scratch);
    WriteBytes(scratch / "standard.cfg", cfg);
    c.make();
    const Result r = Run(c.args + " --tsv");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_TRUE(r.err.rfind("odds: ", 0) == 0 || r.err.rfind("usage: odds", 0) == 0) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  // A maximum of coins the machine cannot play: it takes its own five, and the
  // book counts what the machine plays.
  {
    std::vector<uint8_t> b = cfg;
    b[PokerValue(b, 11)] = 0;
    WriteBytes(scratch / "standard.cfg", b);
    const Result r = Run(dir + " poker --tsv");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("poker\t5 coins\t5.00\t"), std::string::npos) << r.out;
  }
  // Roulette reads nothing of standard.cfg: its rows come without one.
  fs::remove(scratch / "standard.cfg");
  EXPECT_EQ(Run(dir + " roulette --tsv").status, 0);
}

}  // namespace

// Damaged files for every program: a card back whose header is all FF, all
// FF, random bytes, an empty file, a FIFO and a directory in place of each
// data file. No program crashes or waits for the file; each names what it
// could not take on stderr; a round is still played, or, where the file is
// one nothing can be played without, the program ends before one; and the
// roster is never damaged.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "games/baccarat/baccarat.h"
#include "games/blackjack/blackjack.h"
#include "games/cardroom/cardroom.h"
#include "games/craps/craps.h"
#include "games/keno/keno.h"
#include "games/roulette/roulette.h"
#include "games/videopoker/videopoker.h"
#include "lobby/lobby.h"
#include "tests/support.h"

namespace {

using Bytes = std::vector<uint8_t>;
using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::RosterBank;

enum class Damage { kBackHeader, kAllFF, kRandom, kEmpty, kFifo, kDirectory };

struct Kind {
  Damage damage;
  const char* what;
};
constexpr Kind kKinds[] = {{Damage::kBackHeader, "card back header FF"}, {Damage::kAllFF, "all FF"},
                           {Damage::kRandom, "random bytes"},           {Damage::kEmpty, "empty"},
                           {Damage::kFifo, "a FIFO"},                   {Damage::kDirectory, "a directory"}};

// Puts the damage in place; false when it does not apply to the file.
bool PutDamage(Machine& m, const std::string& name, Damage d) {
  const std::string path = m.Dir() + "/" + name;
  Bytes bytes = m.ReadFile(name);
  std::mt19937 random(static_cast<unsigned>(name.size()) * 7 + static_cast<unsigned>(d));
  switch (d) {
    case Damage::kBackHeader:
      if (name != "cards.grf" || bytes.size() < 28370) return false;
      for (size_t i = 28366; i <= 28369; ++i) bytes[i] = 0xFF;
      break;
    case Damage::kAllFF: bytes.assign(bytes.size(), 0xFF); break;
    case Damage::kRandom:
      for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
      break;
    case Damage::kEmpty: bytes.clear(); break;
    case Damage::kFifo:
      std::remove(path.c_str());
      return mkfifo(path.c_str(), 0644) == 0;
    case Damage::kDirectory:
      std::remove(path.c_str());
      return mkdir(path.c_str(), 0755) == 0;
  }
  m.WriteFile(name, bytes);
  return true;
}

// What stderr must say: every damage a reader can see names the file.
bool MustBeNamed(const std::string& name, Damage d) {
  if (d == Damage::kFifo || d == Damage::kDirectory || d == Damage::kBackHeader) return true;
  if (d == Damage::kEmpty) return name != "drawhand.dat" && name != "standard.cfg";
  if (name == "graphics.dat") return true;
  // Every byte of drawhand.dat and ballpick.dat is a possible value; random
  // house values are mended without always being wrong.
  if (name == "drawhand.dat" || name == "ballpick.dat" || name == "standard.cfg") return false;
  return d == Damage::kAllFF || name == "cards.grf" || name == "royale.grf" || name == "wheel.dat";
}

// Files without which nothing can be played as it should be seen: the glyph
// table (cards nobody could read) and the table's picture (a layout nobody
// could see). Any damage ends the program with status 1 before a round.
bool EndsTheProgram(const std::string& name) { return name == "graphics.dat" || name == "wheel.dat"; }

struct Program {
  const char* what;
  int (*run)();
  int gameId;
  std::vector<std::string> files;
  const char* round;  // keys of one settled round, then the quit
};

TEST(HostileFiles, EveryProgramRunsOnAndTheRosterIsNeverDamaged) {
  const Program programs[] = {
      {"video poker", videopoker::Run, 13,
       {"cards.grf", "graphics.dat", "standard.cfg", "drawhand.dat"}, "OP12345DQ"},
      // A chip on the selection, a spin, the chips taken down, quit.
      {"roulette", roulette::Run, 23, {"wheel.dat", "trip.jhf"}, "1\rQSRQ"},
      // A player stake, a coup, the stake taken down, quit.
      {"baccarat", baccarat::Run, 21, {"cards.grf", "graphics.dat", "litt.jhf"}, "1PQDRQ"},
      {"launcher", lobby::Run, 0, {"royale.grf", "trip.jhf"}, " ANN\r\rCCX "},
      // A field bet, a roll, the bet taken down, quit.
      {"craps", craps::Run, 22, {"trip.jhf", "litt.jhf"}, "1RFQQSRQ"},
      // Number 1 marked, one coin, the draw, quit.
      {"video keno", keno::Run, 12, {"standard.cfg", "ballpick.dat"}, "\rOPQ"},
      // A bet of 5, a coup (a raise or draw question answered NO), quit.
      {"red dog", cardroom::Run, 32,
       {"cards.grf", "graphics.dat", "standard.cfg", "trip.jhf", "litt.jhf"}, "15\rDNQ"},
      {"super pan 9", cardroom::Run, 33, {"cards.grf", "graphics.dat"}, "15\rDNQ"},
      // One coin, the deal, stand, quit: the dealer's hole card is the back.
      {"video blackjack", blackjack::Run, 11, {"cards.grf", "graphics.dat", "standard.cfg"}, "OPSQ"},
      // A bet of 5, the deal, stand, the bet taken down, quit.
      {"table blackjack", blackjack::Run, 31, {"cards.grf", "graphics.dat", "standard.cfg"}, "15\rDSRQ"},
  };
  for (const Program& p : programs) {
    for (const std::string& file : p.files) {
      for (const Kind& k : kKinds) {
        Machine m;
        m.InstallData();
        const Bytes before = MakeRoster({{"ANN", 1000}}, p.gameId);
        m.WriteFile("iddata.dat", before);
        if (!PutDamage(m, file, k.damage)) continue;
        const std::string what = std::string(p.what) + ", " + file + ": " + k.what;
        m.RandomValues({16});
        m.Keys(p.round);
        testing::internal::CaptureStderr();
        m.Start(p.run);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(m.Ended()) << what;
        const bool ends = EndsTheProgram(file) && k.damage != Damage::kBackHeader;
        EXPECT_EQ(m.ExitCode(), ends ? 1 : 0) << what;
        if (MustBeNamed(file, k.damage)) {
          EXPECT_NE(err.find(file + ": "), std::string::npos) << what << "\n" << err;
        }
        const Bytes after = m.ReadFile("iddata.dat");
        ASSERT_EQ(after.size(), 100u) << what;
        EXPECT_EQ(Bytes(after.begin() + 4, after.begin() + 48), Bytes(before.begin() + 4, before.begin() + 48))
            << what;
        const double bank = RosterBank(after, 1);
        EXPECT_TRUE(bank >= 995 && bank <= 1000 + 4000) << what << ": " << bank;
      }
    }
  }
}

}  // namespace

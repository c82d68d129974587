// The catalogue and the one program skeleton: every game the launcher lists
// is played by the program the catalogue names, each program plays exactly
// its own games (a foreign number gives its fallback, or the question on the
// text screen), and a close before any stake ends every program with 0 and
// the banks as they were.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/catalogue.h"
#include "common/program.h"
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
#include "tests/support.h"

namespace {

using casino::Game;
using casino::GameInfo;
using casino::ProgramId;
using pc::test::Machine;
using testing_support::MakeRoster;

TEST(Catalogue, EveryNumberNamesOneGame) {
  std::set<int> numbers;
  for (const GameInfo& g : casino::Games()) {
    const int n = casino::Number(g.game);
    EXPECT_TRUE(numbers.insert(n).second) << n;
    EXPECT_EQ(casino::FindGame(n), &g) << n;
    EXPECT_EQ(&casino::InfoOf(g.game), &g) << n;
    EXPECT_EQ(g.rulesSection, n) << "each game reads the section of its own number";
    EXPECT_NE(g.program, ProgramId::kLobby) << n;
  }
  for (const int n : {0, 10, 14, 20, 24, 30, 34, 36, 40, 44, 255}) EXPECT_EQ(casino::FindGame(n), nullptr) << n;
}

// The index: the letters A..L, each once, on a full grid of four columns and
// three rows, and every cell's text starting with its letter.
TEST(Catalogue, TheIndexListsTwelveGamesByLetterOnAFullGrid) {
  std::string letters;
  std::set<int> cells;
  for (const GameInfo& g : casino::Games()) {
    if (g.key == 0) {
      EXPECT_STREQ(g.label, "") << casino::Number(g.game);
      continue;
    }
    letters += g.key;
    const int n = casino::Number(g.game);
    EXPECT_TRUE(n / 10 >= 1 && n / 10 <= 4 && n % 10 >= 1 && n % 10 <= 3) << n;
    cells.insert(n);
    // "a) Video Blackjack": the letter, the name, blanks to 18 characters.
    std::string label = std::string(1, static_cast<char>(std::tolower(g.key))) + ") " + g.name;
    label.resize(18, ' ');
    EXPECT_EQ(g.label, label);
    // The column's heading says how the game takes its stakes.
    const casino::GameKind kKindOfColumn[5] = {{}, casino::GameKind::kVideoMachine, casino::GameKind::kTable,
                                               casino::GameKind::kCardTable, casino::GameKind::kSlotMachine};
    EXPECT_EQ(g.kind, kKindOfColumn[n / 10 % 5]) << g.label;
    EXPECT_EQ(lobby::GameForKey(g.key), &g);
    EXPECT_EQ(lobby::GameForId(n), &g);
  }
  EXPECT_EQ(letters, "ABCDEFGHIJKL");
  EXPECT_EQ(cells.size(), 12u);
  // The style only baccarat knows is not in the index.
  EXPECT_EQ(lobby::GameForId(casino::Number(Game::kBaccaratBlackjackStyle)), nullptr);
  EXPECT_EQ(lobby::GameForKey(0), nullptr);
}

// Every program has its own file in the built installation, and every game
// program plays at least one game.
TEST(Catalogue, EveryProgramIsBuiltUnderItsFileName) {
  std::set<std::string> files;
  int index = 0;
  for (const casino::ProgramTraits& p : casino::Programs()) {
    EXPECT_EQ(static_cast<int>(p.id), index++);
    EXPECT_TRUE(files.insert(p.file).second) << p.file;
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(CASINO_INSTALL_DIR) / p.file)) << p.file;
    if (p.id == ProgramId::kLobby) continue;
    EXPECT_EQ(std::string(p.folder).rfind("games/", 0), 0u) << p.folder;
    EXPECT_TRUE(std::string(p.file).ends_with(".ahp")) << p.file;
    bool plays = false;
    for (const GameInfo& g : casino::Games()) plays |= g.program == p.id;
    EXPECT_TRUE(plays) << p.file;
  }
}

// --- the programs ------------------------------------------------------

struct GameProgram {
  ProgramId id;
  int (*run)();
  Game fallback;  // what a foreign number gives; the first game for those that ask
  bool asks;      // asks on the text screen for a foreign number
};
const GameProgram kPrograms[] = {
    {ProgramId::kCardshoe, blackjack::Run, Game::kBlackjack, false},
    {ProgramId::kDrawhand, videopoker::Run, Game::kVideoPoker, false},
    {ProgramId::kBallpick, keno::Run, Game::kVideoKeno, false},
    {ProgramId::kSlots, slots::Run, Game::kFruits, true},
    {ProgramId::kCraps, craps::Run, Game::kCraps, false},
    {ProgramId::kRoulette, roulette::Run, Game::kRoulette, false},
    {ProgramId::kBaccarat, baccarat::Run, Game::kBaccarat, true},
    {ProgramId::kCardroom, cardroom::Run, Game::kRedDog, false},
};

const std::vector<testing_support::Player> kPlayers = {{"ANN", 1000}, {"BOB", 250.5}};

TEST(GamePrograms, EveryProgramIsInTheTestTable) {
  std::set<ProgramId> tested;
  for (const GameProgram& p : kPrograms) tested.insert(p.id);
  for (const casino::ProgramTraits& p : casino::Programs()) {
    if (p.id == ProgramId::kLobby) continue;
    EXPECT_TRUE(tested.count(p.id)) << p.file;
  }
}

// Started with every game's number and with numbers that are none, closed at
// its first wait: a program plays its own number, turns any other into its
// fallback (or asks, and with the input ended leaves at once), and the close
// ends it with 0, the banks as they were and the game it played in GameId.
TEST(GamePrograms, EachPlaysExactlyItsOwnGamesAndACloseBeforeAnyStakeKeepsTheBanks) {
  std::vector<int> numbers = {0, 10, 14, 24, 34, 40, 44, 99, 255};
  for (const GameInfo& g : casino::Games()) numbers.push_back(casino::Number(g.game));
  for (const GameProgram& p : kPrograms) {
    for (const int n : numbers) {
      SCOPED_TRACE(std::string(casino::Traits(p.id).file) + " started with " + std::to_string(n));
      const bool own = casino::PlaysGame(p.id, n);
      Machine m;
      m.InstallData();
      const std::vector<uint8_t> before = MakeRoster(kPlayers, n);
      m.WriteFile("iddata.dat", before);
      if (!own && p.asks) {
        m.ConsoleEndOfInput();
        m.Start(p.run);
        ASSERT_TRUE(m.Ended());
        EXPECT_EQ(m.ExitCode(), 0);
        EXPECT_FALSE(m.DisplayOpen());
        EXPECT_FALSE(m.ConsoleOutput().empty());
        EXPECT_EQ(m.ReadFile("iddata.dat"), before);
        continue;
      }
      m.CloseWindow();
      m.Start(p.run);
      ASSERT_TRUE(m.Ended());
      EXPECT_EQ(m.ExitCode(), 0);
      EXPECT_EQ(m.ConsoleOutput(), "");
      const int played = own ? n : casino::Number(p.fallback);
      EXPECT_EQ(m.ReadFile("iddata.dat"), MakeRoster(kPlayers, played));
    }
  }
}

// The two programs that ask take any of their own games typed on the text
// screen, and only those.
TEST(GamePrograms, TheQuestionOnTheTextScreenTakesOnlyTheProgramsGames) {
  for (const GameProgram& p : kPrograms) {
    if (!p.asks) continue;
    for (const GameInfo& g : casino::Games()) {
      if (g.program != p.id) continue;
      SCOPED_TRACE(std::string(casino::Traits(p.id).file) + " answered " + std::to_string(casino::Number(g.game)));
      Machine m;
      m.InstallData();
      m.WriteFile("iddata.dat", MakeRoster(kPlayers, 0));
      // Another program's game first: asked again.
      const int foreign = p.id == ProgramId::kSlots ? casino::Number(Game::kBaccarat) : casino::Number(Game::kFruits);
      m.ConsoleInput(std::to_string(foreign));
      m.ConsoleInput(std::to_string(casino::Number(g.game)));
      m.CloseWindow();
      m.Start(p.run);
      ASSERT_TRUE(m.Ended());
      EXPECT_EQ(m.ExitCode(), 0);
      EXPECT_EQ(m.ReadFile("iddata.dat"), MakeRoster(kPlayers, casino::Number(g.game)));
    }
  }
}

}  // namespace

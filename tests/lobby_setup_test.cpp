// Casino Setup, the launcher's second screen: the players' names, the
// bankroll and the sound, and the roster they make.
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

// --- Casino Setup: names -------------------------------------------------

TEST(CasinoSetup, ScreenAndPrompts) {
  Lobby l;
  l.Start("");
  const Machine& m = l.m;
  EXPECT_TRUE(AllColour(m, 0, 0, 639, 20, 15));
  EXPECT_TRUE(TextAt(m, Centred(319, "Casino Setup"), 25, "Casino Setup", 12));
  const std::string ask = "Enter each players name (maximum of 4):";
  EXPECT_TRUE(TextAt(m, Centred(319, ask), 70, ask, 12));
  EXPECT_TRUE(TextAt(m, 200, 90, "1: >", 12));
  EXPECT_FALSE(m.PointerVisible());

  l.Run("AN");
  EXPECT_TRUE(TextAt(m, 248, 90, "AN", 12));
  l.Run("N\r");
  // The ">" is gone, the name stays, line 2 asks.
  EXPECT_TRUE(TextAt(m, 200, 90, "1:  ", 12));
  EXPECT_TRUE(TextAt(m, 248, 90, "ANN", 12));
  EXPECT_TRUE(TextAt(m, 200, 110, "2: >", 12));
  // An empty second name: its prompt goes, and the bankroll is asked.
  l.Run("\r");
  EXPECT_TRUE(AllColour(m, 200, 110, 231, 118, 15));
  EXPECT_TRUE(TextAt(m, Centred(319, "B: Bankroll = $ 1,000"), 201, "B: Bankroll = $ 1,000", 0));
}

TEST(CasinoSetup, OneTwoAndFourPlayersInTheRoster) {
  struct Case {
    std::string keys;
    std::vector<std::string> names;
    std::vector<int> positions;
  };
  const Case cases[] = {
      {"ANN\r\r", {"ANN"}, {3}},
      {"ANN\rBOB\r\r", {"ANN", "BOB"}, {2, 3}},
      {"ANN\rBOB\rCY\r\r", {"ANN", "BOB", "CY"}, {1, 2, 3}},
      // Four names end the entry: "B" already works the bankroll.
      {"ANN\rBOB\rCY\rDOROTHEA\rB", {"ANN", "BOB", "CY", "DOROTHEA"}, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    Lobby l;
    l.Start(c.keys + "CC");
    const std::vector<uint8_t> f = l.Roster();
    ASSERT_EQ(f.size(), 100u);
    const int n = static_cast<int>(c.names.size());
    EXPECT_EQ(f[0], n);
    EXPECT_EQ(f[1], 0);  // no game chosen yet
    EXPECT_EQ(f[2], 1);
    EXPECT_EQ(f[3], 1);
    const double bankroll = n == 4 ? 2500 : 1000;
    for (int k = 1; k <= 4; ++k) {
      const int at = 4 + 11 * (k - 1);
      if (k <= n) {
        EXPECT_EQ(f[at], c.names[k - 1].size()) << c.keys << " seat " << k;
        EXPECT_EQ(std::string(f.begin() + at + 1, f.begin() + at + 1 + f[at]), c.names[k - 1]);
        EXPECT_EQ(Bytes(f, 48 + 6 * (k - 1), 6), Real(bankroll)) << c.keys << " seat " << k;
        EXPECT_EQ(f[96 + k - 1], c.positions[k - 1]) << c.keys << " seat " << k;
      } else {
        // Seats nobody sits in stay as the installation's empty file had them.
        EXPECT_EQ(Bytes(f, at, 11), std::vector<uint8_t>(11, 0)) << c.keys << " seat " << k;
        EXPECT_EQ(Bytes(f, 48 + 6 * (k - 1), 6), Real(0)) << c.keys << " seat " << k;
        EXPECT_EQ(f[96 + k - 1], 0) << c.keys << " seat " << k;
      }
      EXPECT_EQ(Bytes(f, 72 + 6 * (k - 1), 6), Real(0)) << c.keys << " seat " << k;
    }
    // No fifth line was asked for.
    EXPECT_FALSE(TextAt(l.m, 200, 170, "5", 12));
  }
}

TEST(CasinoSetup, BankOfOneThousandIsStoredAsTheFileExpects) {
  Lobby l;
  l.Start("ANN\r\rCC");
  EXPECT_EQ(Bytes(l.Roster(), 48, 6), (std::vector<uint8_t>{0x8A, 0, 0, 0, 0, 0x7A}));
}

TEST(CasinoSetup, NamesAreCutToEightCharacters) {
  Lobby l;
  l.Start("ABCDEFGHIJ\r\rCC");
  const std::vector<uint8_t> f = l.Roster();
  EXPECT_EQ(f[4], 8);
  EXPECT_EQ(std::string(f.begin() + 5, f.begin() + 13), "ABCDEFGH");
}

TEST(CasinoSetup, BackspaceTakesBackATypedLetter) {
  Lobby l;
  l.Start("ANX\bN\r\rCC");
  const std::vector<uint8_t> f = l.Roster();
  EXPECT_EQ(f[4], 3);
  EXPECT_EQ(std::string(f.begin() + 5, f.begin() + 8), "ANN");
}

TEST(CasinoSetup, EmptyFirstNameAsksAgainFromLineOne) {
  Lobby l;
  l.Start("\r");
  const Machine& m = l.m;
  const std::string must = "You must enter at least one name.";
  const std::string again = "Press RETURN to start over again.";
  EXPECT_TRUE(TextAt(m, Centred(319, must), 120, must, 9));
  EXPECT_TRUE(TextAt(m, Centred(319, again), 130, again, 9));
  EXPECT_TRUE(AllColour(m, 200, 90, 231, 98, 15));  // the empty line's prompt is gone

  l.Run("\r");  // any key goes on
  EXPECT_TRUE(AllColour(m, 100, 120, 540, 140, 15));
  EXPECT_TRUE(TextAt(m, 200, 90, "1: >", 12));

  // Twice in a row, then a name.
  l.Run("\r");
  EXPECT_TRUE(TextAt(m, Centred(319, must), 120, must, 9));
  l.m.Click(10, 10);
  l.Run("SAM\r\rCC");
  const std::vector<uint8_t> f = l.Roster();
  EXPECT_EQ(f[0], 1);
  EXPECT_EQ(std::string(f.begin() + 5, f.begin() + 5 + f[4]), "SAM");
}

// --- Casino Setup: bankroll and sound --------------------------------------

TEST(CasinoSetup, BankrollSteps) {
  struct Case {
    int presses;
    const char* shown;
    double bank;
  };
  const Case cases[] = {{0, " 1,000", 1000}, {1, " 2,500", 2500}, {2, " 5,000", 5000},
                        {3, "10,000", 10000}, {4, " 1,000", 1000}, {5, " 2,500", 2500}};
  for (const Case& c : cases) {
    Lobby l;
    l.Start("ANN\rBOB\r\r" + std::string(static_cast<size_t>(c.presses), c.presses % 2 ? 'b' : 'B'));
    const std::string text = std::string("B: Bankroll = $") + c.shown;
    EXPECT_TRUE(TextAt(l.m, Centred(319, text), 201, text, 0)) << c.presses;
    l.Run("CC");
    EXPECT_EQ(testing_support::RosterBank(l.Roster(), 1), c.bank) << c.presses;
    EXPECT_EQ(testing_support::RosterBank(l.Roster(), 2), c.bank) << c.presses;
  }
}

TEST(CasinoSetup, BoxesAndContinueButton) {
  Lobby l;
  l.Start("ANN\r\r");
  const Machine& m = l.m;
  // CONTINUE: a black frame round a white face, its caption in black.
  EXPECT_EQ(m.Pixel(279, 310), 0);
  EXPECT_EQ(m.Pixel(359, 330), 0);
  EXPECT_EQ(m.Pixel(280, 311), 0);
  EXPECT_EQ(m.Pixel(282, 313), 15);
  EXPECT_TRUE(TextAt(m, Centred(319, "CONTINUE"), 317, "CONTINUE", 0));
  // The bankroll box: black frame, white inside.
  EXPECT_EQ(m.Pixel(227, 195), 0);
  EXPECT_EQ(m.Pixel(228, 196), 0);
  EXPECT_EQ(m.Pixel(411, 213), 0);
  EXPECT_EQ(m.Pixel(229, 197), 15);
  EXPECT_EQ(m.Pixel(409, 211), 15);
  EXPECT_TRUE(m.PointerVisible());

  l.Run("C");
  const std::string sound = "S: Sound On?  YES";
  EXPECT_TRUE(TextAt(m, Centred(319, sound), 231, sound, 0));
  EXPECT_EQ(m.Pixel(243, 225), 0);
  EXPECT_EQ(m.Pixel(395, 243), 0);
  EXPECT_EQ(m.Pixel(245, 227), 15);
  // The bankroll stays on the screen.
  EXPECT_TRUE(TextAt(m, Centred(319, "B: Bankroll = $ 1,000"), 201, "B: Bankroll = $ 1,000", 0));
}

TEST(CasinoSetup, ContinueTwiceGivesOneThousandAndSoundOn) {
  Lobby l;
  l.Start("ANN\r\rCC");
  const std::vector<uint8_t> f = l.Roster();
  EXPECT_EQ(f[2], 1);
  EXPECT_EQ(testing_support::RosterBank(f, 1), 1000);
  // The index is up.
  EXPECT_TRUE(TextAt2(l.m, 320 - 8 * 21, 5, "ACE HIGH PARLOR INDEX", 15));
}

TEST(CasinoSetup, SoundToggles) {
  struct Case {
    std::string keys;
    const char* shown;
    int soundOn;
  };
  const Case cases[] = {{"C", "YES", 1}, {"Cs", "NO ", 0}, {"CSS", "YES", 1},
                        // "B" means nothing once the bankroll is fixed.
                        {"CBB", "YES", 1}};
  for (const Case& c : cases) {
    Lobby l;
    l.Start("ANN\r\r" + c.keys);
    const std::string text = std::string("S: Sound On?  ") + c.shown;
    EXPECT_TRUE(TextAt(l.m, Centred(319, text), 231, text, 0)) << c.keys;
    l.Run("c");
    EXPECT_EQ(l.Roster()[2], c.soundOn) << c.keys;
    EXPECT_EQ(testing_support::RosterBank(l.Roster(), 1), 1000) << c.keys;
  }
}

TEST(CasinoSetup, ClicksOnTheBoxesAndOnContinue) {
  Lobby l;
  l.Start("ANN\r\r");
  Machine& m = l.m;
  // Corners of the bankroll box's inside step it; just outside do nothing.
  for (auto [x, y] : {std::pair{230, 198}, std::pair{408, 210}}) m.Click(x, y);
  for (auto [x, y] : {std::pair{229, 204}, std::pair{409, 204}, std::pair{300, 197}, std::pair{300, 211}})
    m.Click(x, y);
  m.Run();
  EXPECT_TRUE(TextAt(m, Centred(319, "B: Bankroll = $ 5,000"), 201, "B: Bankroll = $ 5,000", 0));
  m.Click(279, 311);  // CONTINUE's corner
  m.Run();
  EXPECT_TRUE(TextAt(m, Centred(319, "S: Sound On?  YES"), 231, "S: Sound On?  YES", 0));
  m.Click(246, 228);                  // the sound box
  m.Click(300, 204);                  // the bankroll box: nothing now
  m.Click(245, 234);                  // outside the sound box
  m.Run();
  EXPECT_TRUE(TextAt(m, Centred(319, "S: Sound On?  NO "), 231, "S: Sound On?  NO ", 0));
  EXPECT_TRUE(TextAt(m, Centred(319, "B: Bankroll = $ 5,000"), 201, "B: Bankroll = $ 5,000", 0));
  m.Click(359, 329);  // CONTINUE's other corner
  m.Run();
  EXPECT_EQ(l.Roster()[2], 0);
  EXPECT_EQ(testing_support::RosterBank(l.Roster(), 1), 5000);
  EXPECT_TRUE(TextAt2(m, 320 - 8 * 21, 5, "ACE HIGH PARLOR INDEX", 15));
}

TEST(CasinoSetup, OldPlayersInTheFileAreReplaced) {
  Lobby l;
  l.m.WriteFile("iddata.dat", testing_support::MakeRoster(
                                  {{"W", 5}, {"X", 6}, {"Y", 7}, {"Z", 8}}, 42, 0, 0));
  l.Start("ANN\r\rCC");
  EXPECT_EQ(l.Roster(), testing_support::MakeRoster({{"ANN", 1000}}, 0));
}

TEST(CasinoSetup, MissingRosterFileIsMadeAgain) {
  Lobby l;
  std::remove((l.m.Dir() + "/iddata.dat").c_str());
  l.Start("ANN\rBOB\r\rCC");
  EXPECT_EQ(l.Roster(), testing_support::MakeRoster({{"ANN", 1000}, {"BOB", 1000}}, 0));
}

// Leaving the title or the empty-name message with a cursor key puts no
// letter into the first name.
TEST(CasinoSetup, CursorKeyThatGoesOnLeavesNoLetterBehind) {
  for (bool atTitle : {true, false}) {
    Machine m;
    m.InstallData();
    if (atTitle) {
      m.ExtKey(pc::kLeft);
    } else {
      m.Keys(" \r");  // past the title; an empty first name
      m.ExtKey(pc::kUp);
    }
    m.Keys("ANN\r\rCC");
    m.Start(lobby::Run);
    const std::vector<uint8_t> f = m.ReadFile("iddata.dat");
    ASSERT_EQ(f.size(), 100u);
    EXPECT_EQ(f[0], 1) << atTitle;
    EXPECT_EQ(std::string(f.begin() + 5, f.begin() + 5 + f[4]), "ANN") << atTitle;
  }
}

// Cursor and function keys among a name's letters are no part of it: the
// roster holds the letters alone.
TEST(CasinoSetup, ANameTypedWithCursorAndFunctionKeysHoldsItsLettersOnly) {
  Lobby l;
  l.m.Key(' ');
  l.m.Keys("Jo");
  l.m.ExtKey(pc::kLeft);
  l.m.ExtKey(pc::kRight);
  l.m.ExtKey(pc::kHome);
  l.m.Keys("\r");
  l.m.ExtKey(pc::kF1);
  l.m.Keys("Al");
  l.m.Key(27);
  l.m.ExtKey(pc::kDelete);
  l.m.Keys("\tex\r\rCC");
  l.m.Start(lobby::Run);
  const std::vector<uint8_t> f = l.Roster();
  ASSERT_EQ(f.size(), 100u);
  EXPECT_EQ(f[0], 2);
  EXPECT_EQ(Bytes(f, 4, 11), (std::vector<uint8_t>{2, 'J', 'o', 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(f, 15, 11), (std::vector<uint8_t>{4, 'A', 'l', 'e', 'x', 0, 0, 0, 0, 0, 0}));
}

// F8, F9 and Delete have the scan codes of B, C and S: no step of the
// bankroll, no CONTINUE, no change of the sound.
TEST(CasinoSetup, FunctionKeysAreNoChoice) {
  Lobby l;
  l.Start("ANN\r\r");
  l.m.ExtKey(pc::kF1 + 7);
  l.m.ExtKey(pc::kF1 + 8);
  l.m.Run();
  const std::string bank = "B: Bankroll = $ 1,000";
  EXPECT_TRUE(TextAt(l.m, Centred(319, bank), 201, bank, 0));
  EXPECT_TRUE(AllColour(l.m, 245, 227, 393, 241, 15)) << "still in the bankroll step";
  l.Run("C");
  l.m.ExtKey(pc::kDelete);
  l.m.ExtKey(pc::kF1 + 8);
  l.m.Run();
  const std::string sound = "S: Sound On?  YES";
  EXPECT_TRUE(TextAt(l.m, Centred(319, sound), 231, sound, 0));
  EXPECT_FALSE(TextAt2(l.m, 320 - 8 * 21, 5, "ACE HIGH PARLOR INDEX", 15)) << "still in the sound step";
  l.Run("C");
  EXPECT_EQ(l.Roster()[2], 1);
  EXPECT_EQ(testing_support::RosterBank(l.Roster(), 1), 1000);
}

}  // namespace

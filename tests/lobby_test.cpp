// The launcher end to end on the test machine: title, Casino Setup, the
// index, and the games started from it with the roster brought up to date.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/roster.h"
#include "lobby/lobby.h"
#include "platform/gfx.h"
#include "tests/support.h"

namespace {

using pc::test::Machine;
using testing_support::FindText;
using testing_support::TextAt;

// x of the left edge of 8x8 text of size 1 centred on cx.
int Centred(int cx, const std::string& s) { return cx - 4 * static_cast<int>(s.size()); }

// Text of the 8x8 font at size 2 with its top-left corner at (x, y).
bool TextAt2(const Machine& m, int x, int y, const std::string& s, int c) {
  return TextAt(m, x, y, s, c, 2);
}

// True when every pixel of the rectangle has colour c.
bool AllColour(const Machine& m, int x1, int y1, int x2, int y2, int c) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (m.Pixel(x, y) != c) return false;
  return true;
}

struct Box {
  int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
  bool Empty() const { return x2 < 0; }
};
// The bounding box of the pixels of colour c inside the band of rows.
Box InkBox(const Machine& m, int c, int yFrom, int yTo) {
  Box b;
  for (int y = yFrom; y <= yTo; ++y)
    for (int x = 0; x < gfx::kWidth; ++x)
      if (m.Pixel(x, y) == c) {
        b.x1 = std::min(b.x1, x);
        b.x2 = std::max(b.x2, x);
        b.y1 = std::min(b.y1, y);
        b.y2 = std::max(b.y2, y);
      }
  return b;
}

std::vector<uint8_t> Real(double v) {
  std::vector<uint8_t> b(6);
  casino::EncodeReal48(v, b.data());
  return b;
}
std::vector<uint8_t> Bytes(const std::vector<uint8_t>& file, int offset, int n) {
  if (static_cast<int>(file.size()) < offset + n) return {};
  return std::vector<uint8_t>(file.begin() + offset, file.begin() + offset + n);
}

// The launcher from the title screen on, with the installation's files.
struct Lobby {
  Machine m;
  Lobby() { m.InstallData(); }
  // Past the title screen, then the given setup keys.
  void Start(const std::string& setupKeys) {
    m.Key(' ');
    m.Keys(setupKeys);
    m.Start(lobby::Run);
  }
  void Run(const std::string& keys) {
    m.Keys(keys);
    m.Run();
  }
  std::vector<uint8_t> Roster() const { return m.ReadFile("iddata.dat"); }
};

// --- title screen ------------------------------------------------------

TEST(TitleScreen, PictureNameLinesAndVersion) {
  Machine m;
  m.InstallData();
  ASSERT_TRUE(m.Start(lobby::Run));
  EXPECT_EQ(gfx::screen().bkColor, 1);

  // The picture from royale.grf, pixel for pixel, at (289, 38).
  const std::vector<uint8_t> pic = m.ReadFile("royale.grf");
  ASSERT_GE(pic.size(), 4u);
  ASSERT_LE(pic.size(), static_cast<size_t>(lobby::kTitlePictureSize));
  const int w = (pic[0] | pic[1] << 8) + 1, h = (pic[2] | pic[3] << 8) + 1;
  const int plane = (w - 1) / 8 + 1;
  ASSERT_GE(pic.size(), 4u + static_cast<size_t>(h) * 4 * plane);
  int mismatches = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int c = 0;
      for (int p = 0; p < 4; ++p) {
        const uint8_t byte = pic[4 + (y * 4 + p) * plane + x / 8];
        if ((byte >> (7 - x % 8)) & 1) c |= 8 >> p;
      }
      if (m.Pixel(289 + x, 38 + y) != c) ++mismatches;
    }
  EXPECT_EQ(mismatches, 0);
  // The picture stays clear of the name below it.
  EXPECT_LE(38 + h, 100);

  // "ROYALE" in white from y = 100, "ACE HIGH PARLOR" in light green from
  // y = 150, both centred on x = 319.
  const Box royale = InkBox(m, 15, 98, 149);
  const Box parlor = InkBox(m, 10, 148, 299);
  ASSERT_FALSE(royale.Empty());
  ASSERT_FALSE(parlor.Empty());
  EXPECT_NEAR(royale.y1, 100, 2);
  EXPECT_NEAR(parlor.y1, 150, 2);
  EXPECT_NEAR((royale.x1 + royale.x2) / 2.0, 319, 3);
  EXPECT_NEAR((parlor.x1 + parlor.x2) / 2.0, 319, 3);
  EXPECT_GT(royale.x2 - royale.x1, 100);  // large letters, not the 8x8 font

  // The double lines, light red, from x = 50 to 590.
  for (int y : {302, 304, 333, 335}) {
    EXPECT_TRUE(AllColour(m, 50, y, 590, y, 12)) << y;
    EXPECT_NE(m.Pixel(49, y), 12) << y;
    EXPECT_NE(m.Pixel(591, y), 12) << y;
  }
  EXPECT_NE(m.Pixel(100, 303), 12);
  EXPECT_NE(m.Pixel(100, 334), 12);

  // Two centred lines between them, and the version below.
  for (int y : {310, 320}) EXPECT_FALSE(InkBox(m, 12, y, y + 7).Empty()) << y;
  const Box line1 = InkBox(m, 12, 310, 317);
  EXPECT_NEAR((line1.x1 + line1.x2) / 2.0, 319, 4);
  EXPECT_TRUE(TextAt(m, Centred(319, "Version 1.01"), 340, "Version 1.01", 12));

  // Not yet in the setup; the pointer is not shown.
  EXPECT_FALSE(m.PointerVisible());
  EXPECT_FALSE(TextAt(m, Centred(319, "Casino Setup"), 25, "Casino Setup", 12));
}

// The parlor's name must be whole on the screen: its ink ends inside the
// left and right edges.
TEST(TitleScreen, NameFitsOnTheScreen) {
  Machine m;
  m.InstallData();
  ASSERT_TRUE(m.Start(lobby::Run));
  for (auto [colour, y] : {std::pair{15, 98}, std::pair{10, 148}}) {
    const Box b = InkBox(m, colour, y, y + 50);
    ASSERT_FALSE(b.Empty());
    EXPECT_GT(b.x1, 0) << colour;
    EXPECT_LT(b.x2, gfx::kMaxX) << colour;
  }
}

TEST(TitleScreen, AnyKeyOrClickGoesOnAndTheBackgroundIsBlackAgain) {
  for (bool click : {false, true}) {
    Machine m;
    m.InstallData();
    if (click)
      m.Click(600, 20);
    else
      m.Key('q');
    m.Start(lobby::Run);
    EXPECT_TRUE(TextAt(m, Centred(319, "Casino Setup"), 25, "Casino Setup", 12)) << click;
    EXPECT_EQ(gfx::screen().bkColor, 0) << click;
  }
}

TEST(TitleScreen, MissingOrDamagedPictureIsNoObstacle) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool write;
    int cornerColour;  // the picture's top-left pixel as drawn (0: the background)
  };
  std::vector<uint8_t> tooTall(5000, 0x55);
  // 62 x 157 needs 5028 bytes: the last row would lie past what was read.
  tooTall[0] = 61, tooTall[1] = 0, tooTall[2] = 156, tooTall[3] = 0;
  const Case cases[] = {
      {"missing", {}, false, 0},
      {"empty", {}, true, 0},
      // A header naming a picture far larger than the 5000 bytes read.
      {"huge header", {0xFF, 0x0F, 0xFF, 0x0F, 0xFF, 0xFF, 0xFF, 0xFF}, true, 0},
      {"too tall", tooTall, true, 0},
      // A short file: what it holds is drawn, the rest of the buffer is blank.
      {"short", {3, 0, 1, 0, 0xFF, 0xFF}, true, 12},
  };
  for (const Case& c : cases) {
    Machine m;
    m.InstallData();
    std::remove((m.Dir() + "/royale.grf").c_str());
    if (c.write) m.WriteFile("royale.grf", c.bytes);
    ASSERT_TRUE(m.Start(lobby::Run)) << c.what;
    EXPECT_EQ(m.Pixel(289, 38), c.cornerColour) << c.what;
    EXPECT_EQ(m.Pixel(293, 38), 0) << c.what;
    EXPECT_TRUE(TextAt(m, Centred(319, "Version 1.01"), 340, "Version 1.01", 12)) << c.what;
    m.Key(' ');
    m.Run();
    EXPECT_TRUE(TextAt(m, Centred(319, "Casino Setup"), 25, "Casino Setup", 12)) << c.what;
  }
}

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

// --- the index ---------------------------------------------------------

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
// of Left, Up, Home and Page Up are the letters K, H, G and I, and must not
// start Bars, Red Dog, Blackjack or Super Pan 9.
TEST(GameIndex, CursorKeysStartNothing) {
  Games l;
  l.Start("ANN\r\rCC");
  for (int scan : {pc::kLeft, pc::kUp, pc::kHome, pc::kPgUp, pc::kDown, pc::kF1}) l.m.ExtKey(scan);
  l.m.Run();
  EXPECT_TRUE(l.m.ProgramsRun().empty());
  EXPECT_FALSE(l.m.Ended());
  l.Run("k");  // the keys still work
  EXPECT_EQ(l.m.ProgramsRun(), std::vector<std::string>{"slots.ahp"});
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
    gfx::SetTextStyle(gfx::TriplexFont, gfx::VertDir, 4);
    gfx::SetTextJustify(gfx::RightText, gfx::BottomText);
    gfx::SetLineStyle(gfx::DashedLn, 0, gfx::ThickWidth);
    gfx::SetViewPort(100, 100, 200, 200, true);
    gfx::ClearDevice();
    return 3;
  });
  l.Start("ANN\r\rCC");
  l.Run("J");
  EXPECT_EQ(gfx::screen().palette[9], gfx::kDefaultPalette[9]);
  EXPECT_EQ(gfx::screen().bkColor, 0);
  EXPECT_TRUE(l.m.DisplayOpen());
  ExpectIndex(l.m);
  // The button still works after the restart.
  l.m.Click(320, 326);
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

}  // namespace

namespace {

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

// The slot machines end to end on the test machine: the glass, taking coins,
// the pull with its spin, the pay, passing the machine on, the game prompt
// and the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/money.h"
#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/slots/slots.h"
#include "games/slots/slots_state.h"
#include "platform/backends/test/test_machine.h"
#include "platform/gfx.h"
#include "platform/pc.h"
#include "tests/support.h"

namespace {

using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::RosterBank;
using testing_support::RosterBet;
using testing_support::TextAt;

constexpr int P = 290;

// The pictures of the installation, as the program reads them.
std::vector<uint8_t> SymbolPicture(const Machine& m, int symbol) { return m.ReadFile(slots::SymbolFile(symbol)); }

int PictureColour(const std::vector<uint8_t>& pic, int x, int y) {
  return testing_support::ImageColour(pic.data(), x, y);
}

// The picture on the screen with its top-left at (x0, y0), its columns from
// `columns` on (if any) left out.
bool PictureAt(const Machine& m, int x0, int y0, const std::vector<uint8_t>& pic, int columns = 1000) {
  if (pic.size() < 6) return false;
  const int w = std::min((pic[0] | pic[1] << 8) + 1, columns), h = (pic[2] | pic[3] << 8) + 1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (m.Pixel(x0 + x, y0 + y) != PictureColour(pic, x, y)) return false;
  return true;
}

// Reel r (1..3) of the machine with offset Y shows `symbol` under the pay
// line: rows 25..49 of its window at (260 + 50 (r - 1), Y + 143).
bool OnPayLine(const Machine& m, int Y, int r, int symbol) {
  const std::vector<uint8_t> pic = SymbolPicture(m, symbol);
  return PictureAt(m, 260 + 50 * (r - 1), Y + 143 + 25, pic);
}
// The whole window: the symbols above, on and below the pay line.
bool ReelShows(const Machine& m, int Y, int r, int above, int on, int below) {
  const int x = 260 + 50 * (r - 1);
  return PictureAt(m, x, Y + 143, SymbolPicture(m, above)) && PictureAt(m, x, Y + 168, SymbolPicture(m, on)) &&
         PictureAt(m, x, Y + 193, SymbolPicture(m, below));
}

// An amount on seat s's colour, in the seat's ink.
bool MoneyAt(const Machine& m, int s, int x, int y, double amount) {
  const std::string text = casino::FormatMoney(amount);
  const size_t first = text.find_first_not_of(' ');
  return TextAt(m, x + 8 * static_cast<int>(first), y, text.substr(first), testing_support::kSeatInk[s]);
}
// The player panel shows the seat that pulled until NEXT PLAYER, else the
// current one.
int PanelSeat() { return slots::g.afterPull ? slots::g.pullSeat : casino::console.current; }
bool PanelBank(const Machine& m, double amount) { return MoneyAt(m, PanelSeat(), 452, P + 15, amount); }
bool PanelWinnings(const Machine& m, double amount) { return MoneyAt(m, PanelSeat(), 452, P + 37, amount); }
bool ListBank(const Machine& m, int seat, double amount) { return MoneyAt(m, seat, 132, P - 7 + 11 * seat, amount); }
bool PanelCoins(const Machine& m, int coins) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%d", coins);
  return TextAt(m, 532 + 8 * (3 - static_cast<int>(std::string(buf).size())), P + 26, buf,
                testing_support::kSeatInk[PanelSeat()]);
}

// The pay cell of row k and n coins, its figure centred on (71n + 141, 13k + 11).
bool PayCell(const Machine& m, int machine, int k, int n, int colour) {
  const std::string text = std::to_string(slots::Pay(machine, k, n));
  return TextAt(m, 71 * n + 141 - 4 * static_cast<int>(text.size()), 13 * k + 7, text, colour);
}

bool WinnerShown(const Machine& m) { return TextAt(m, 232, 271, "W I N N E R", 0, 2); }

// The stops a scripted draw gives: Random(24) returns stop - 1.
std::vector<int> StopsOf(int a, int b, int c) { return {a - 1, b - 1, c - 1}; }

int ToneCount(const Machine& m, int hz, int ms) {
  int n = 0;
  for (const pc::test::Tone& t : m.Tones()) n += t.hz == hz && t.ms == ms;
  return n;
}

class SlotsGame : public ::testing::Test {
 protected:
  // The opening spin goes to the given stops (1..24 per reel).
  void Begin(const std::vector<testing_support::Player>& players, int gameId, std::vector<int> opening = {2, 2, 2},
             int sound = 1, int effects = 1) {
    m.InstallData();
    roster = MakeRoster(players, gameId, sound, effects);
    m.WriteFile("iddata.dat", roster);
    m.RandomValues(StopsOf(opening[0], opening[1], opening[2]));
    ASSERT_TRUE(m.Start(slots::Run));
  }
  void Press(const std::string& keys) {
    m.Keys(keys);
    m.Run();
  }
  void Stops(int a, int b, int c) { m.RandomValues(StopsOf(a, b, c)); }
  casino::ButtonState State(int i) const { return casino::buttonBar.state[i]; }
  double SavedBank(int seat) const { return RosterBank(m.ReadFile("iddata.dat"), seat); }
  double SavedBet(int seat) const { return RosterBet(m.ReadFile("iddata.dat"), seat); }
  Machine m;
  std::vector<uint8_t> roster;
};

TEST_F(SlotsGame, TheGlassShowsPayTableLabelSignsAndReels) {
  struct Case {
    int machine, Y;
    const char* label;
  };
  const Case cases[] = {{41, 0, "slot1.grf"}, {42, -35, "barslot.grf"}, {43, -25, "testfil.grf"}};
  for (const Case& c : cases) {
    Machine mm;
    mm.InstallData();
    mm.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}, {"BOB", 500}}, c.machine));
    mm.RandomValues(StopsOf(1, 2, 24));
    ASSERT_TRUE(mm.Start(slots::Run));
    mm.SavePng(testing_support::PicturePath("slots-" + std::to_string(c.machine) + ".png"));
    const int Y = c.Y;
    // The pay table with its label picture, the cells in yellow and grey.
    // (its last columns lie under the brown lines and the first cells' border)
    EXPECT_TRUE(PictureAt(mm, 106, 17, mm.ReadFile(c.label), 68)) << c.machine;
    EXPECT_EQ(mm.Pixel(140, 16), 15) << c.machine;
    const int rows = slots::PayRows(c.machine);
    for (int k = 1; k <= rows; ++k)
      for (int n = 1; n <= 5; ++n) {
        EXPECT_TRUE(PayCell(mm, c.machine, k, n, 4)) << c.machine << " row " << k << " coins " << n;
        EXPECT_EQ(mm.Pixel(71 * n + 108, 13 * k + 6), n % 2 ? 14 : 7) << c.machine << " " << k << " " << n;
      }
    EXPECT_EQ(mm.Pixel(175, 13 * rows + 16), 6) << c.machine;
    // The reel area moves with the machine's offset.
    EXPECT_EQ(mm.Pixel(243, Y + 180), 6) << c.machine;
    EXPECT_EQ(mm.Pixel(250, Y + 180), 0) << c.machine;   // the pay line
    EXPECT_EQ(mm.Pixel(250, Y + 160), 8) << c.machine;
    EXPECT_EQ(mm.Pixel(286, Y + 160), 7) << c.machine;   // the reel field beside the picture
    // The opening spin stopped on the drawn stops, with their neighbours.
    for (int r = 1; r <= 3; ++r) {
      const int stop[4] = {0, 1, 2, 24};
      const int s = stop[r];
      EXPECT_TRUE(ReelShows(mm, Y, r, slots::StripSymbol(c.machine, r, s == 1 ? 24 : s - 1),
                            slots::StripSymbol(c.machine, r, s), slots::StripSymbol(c.machine, r, s == 24 ? 1 : s + 1)))
          << c.machine << " reel " << r;
    }
    // The signs and the coin sign.
    EXPECT_TRUE(TextAt(mm, 146 - 12, Y + 151, "ALL", 0)) << c.machine;
    EXPECT_TRUE(TextAt(mm, 146 - 28, Y + 175, "MACHINE", 0)) << c.machine;
    EXPECT_TRUE(TextAt(mm, 491 - 16, Y + 151, "PLAY", 0)) << c.machine;
    EXPECT_TRUE(TextAt(mm, 491 - 16, Y + 175, "FIVE", 4)) << c.machine;
    EXPECT_TRUE(TextAt(mm, 491 - 24, Y + 207, "HANDLE", 0)) << c.machine;
    EXPECT_TRUE(TextAt(mm, 146 - 16, 209 - 8, "$1", 0, 2)) << c.machine;
    EXPECT_TRUE(TextAt(mm, 320 - 40, 288, "$1.00", 10, 2)) << c.machine;
    EXPECT_EQ(mm.Pixel(590, 180), 8) << c.machine;       // the handle, filled
    EXPECT_EQ(mm.Pixel(600, 120), 8) << c.machine;
    // The opening spin paid nothing and wrote nothing.
    EXPECT_TRUE(PanelBank(mm, 1000)) << c.machine;
    EXPECT_EQ(casino::console.seat[1].bank, 1000);
    EXPECT_FALSE(WinnerShown(mm));
    // No last bet yet: PULL is off, the rest on.
    EXPECT_EQ(casino::buttonBar.state[1], casino::ButtonState::kEnabled);
    EXPECT_EQ(casino::buttonBar.state[2], casino::ButtonState::kEnabled);
    EXPECT_EQ(casino::buttonBar.state[3], casino::ButtonState::kEnabled);
    EXPECT_EQ(casino::buttonBar.state[4], casino::ButtonState::kAbsent);
    EXPECT_EQ(casino::buttonBar.state[5], casino::ButtonState::kEnabled);
    EXPECT_TRUE(TextAt(mm, 386 + 1 + (69 - 32) / 2, 250, "PULL", 12));
    EXPECT_EQ(mm.Pixel(390, 245), 8);  // its disabled face
  }
}

TEST_F(SlotsGame, StartUpToneThenOneClickPerFrameOfTheOpeningSpin) {
  Begin({{"ANN", 1000}}, 41, {2, 2, 2});
  const std::vector<pc::test::Tone> tones = m.Tones();
  ASSERT_FALSE(tones.empty());
  EXPECT_EQ(tones[0].hz, 500);
  EXPECT_EQ(tones[0].ms, 6);
  // From the first start (600) to stop 2 (0) on every reel: 90 frames.
  EXPECT_EQ(static_cast<int>(tones.size()), 1 + 90);
  for (size_t i = 1; i < tones.size(); ++i) {
    EXPECT_EQ(tones[i].hz, 1500);
    EXPECT_EQ(tones[i].ms, 2);
  }
  // Each frame is held 20 ms, its 2 ms click included: the reels are seen
  // to turn for 1.8 s, however fast the frames are drawn.
  int paced = 0;
  for (int d : m.Delays()) paced += d;
  EXPECT_EQ(paced, 6 + 90 * 20);
  for (int d : m.Delays()) EXPECT_TRUE(d == 6 || d == 2 || d == 18) << d;
}

TEST_F(SlotsGame, TheOpeningSpinPaysNothingEvenOnTheJackpot) {
  Begin({{"ANN", 1000}}, 41, {23, 22, 6});  // three three-bars
  for (int r = 1; r <= 3; ++r) EXPECT_TRUE(OnPayLine(m, 0, r, slots::kThreeBars)) << r;
  EXPECT_TRUE(PanelBank(m, 1000));
  EXPECT_FALSE(WinnerShown(m));
  EXPECT_TRUE(PayCell(m, 41, 1, 5, 4));  // no cell lit
  EXPECT_EQ(m.ReadFile("iddata.dat"), roster);
  for (const pc::test::Tone& t : m.Tones()) EXPECT_TRUE(t.hz == 500 || t.hz == 1500) << t.hz;
}

TEST_F(SlotsGame, WithEffectsOffTheWinnerTextDoesNotFlash) {
  Begin({{"ANN", 1000}}, 42, {2, 2, 2}, 1, 0);
  Stops(1, 1, 3);  // one, one, two bars: 3 for one coin
  m.ClearTimeline();
  Press("OP");
  EXPECT_TRUE(WinnerShown(m));
  for (int d : m.Delays()) EXPECT_NE(d, 100);  // no 100 ms flashing
  EXPECT_EQ(ToneCount(m, 1010, 10) + ToneCount(m, 1020, 10) + ToneCount(m, 1030, 10), 3);
  EXPECT_TRUE(PanelBank(m, 1002));
}

TEST_F(SlotsGame, APullTakesTheCoinsSpinsToTheStopsAndCountsTheWinIn) {
  Begin({{"ANN", 1000}}, 41);
  m.ClearTimeline();
  Press("O");
  EXPECT_TRUE(PanelBank(m, 999));
  EXPECT_TRUE(PanelCoins(m, 1));
  EXPECT_TRUE(TextAt(m, 408, P + 26, "Coins In:", 15));
  EXPECT_EQ(State(1), casino::ButtonState::kAbsent);   // no QUIT or SKIP TURN with a coin in
  EXPECT_EQ(State(5), casino::ButtonState::kAbsent);
  EXPECT_EQ(State(4), casino::ButtonState::kEnabled);
  // Cherry, cherry, lemon: 5 coins for one.
  Stops(1, 4, 4);
  m.ClearTimeline();
  Press("P");
  m.SavePng(testing_support::PicturePath("slots-win.png"));
  EXPECT_TRUE(OnPayLine(m, 0, 1, slots::kCherry));
  EXPECT_TRUE(OnPayLine(m, 0, 2, slots::kCherry));
  EXPECT_TRUE(OnPayLine(m, 0, 3, slots::kLemon));
  EXPECT_TRUE(WinnerShown(m));
  EXPECT_TRUE(PanelWinnings(m, 5));
  EXPECT_TRUE(PanelBank(m, 1004));
  EXPECT_TRUE(ListBank(m, 1, 1004));
  EXPECT_TRUE(PayCell(m, 41, 8, 1, 4));  // back in red after the count
  // Saved at once: the bank with the win, the coin played as the bet.
  EXPECT_EQ(SavedBank(1), 1004);
  EXPECT_EQ(SavedBet(1), 1);
  // The count: five steps rising by 10 Hz, after the flashing winner text.
  std::vector<int> count;
  for (const pc::test::Tone& t : m.Tones())
    if (t.hz != 1500) count.push_back(t.hz);
  EXPECT_EQ(count, (std::vector<int>{1010, 1020, 1030, 1040, 1050}));
  int flashes = 0;
  for (int d : m.Delays()) flashes += d == 100;
  EXPECT_EQ(flashes, 6);
  // After the pull: QUIT and NEXT PLAYER only.
  EXPECT_EQ(State(1), casino::ButtonState::kEnabled);
  EXPECT_EQ(State(2), casino::ButtonState::kAbsent);
  EXPECT_EQ(State(3), casino::ButtonState::kAbsent);
  EXPECT_EQ(State(4), casino::ButtonState::kAlternate);
  EXPECT_EQ(State(5), casino::ButtonState::kAbsent);
  EXPECT_TRUE(TextAt(m, 386 + 1 + (69 - 32) / 2, 245, "NEXT", 12));
  Press("O");  // not offered now
  EXPECT_TRUE(PanelBank(m, 1004));
  // NEXT PLAYER: the same player again, the winner text gone, the last bet shown.
  Press("N");
  EXPECT_FALSE(WinnerShown(m));
  EXPECT_EQ(m.Pixel(240, 275), 6);
  EXPECT_TRUE(TextAt(m, 408, P + 26, "Last Bet:", 15));
  EXPECT_TRUE(PanelCoins(m, 1));
  EXPECT_EQ(State(4), casino::ButtonState::kEnabled);   // PULL replays it
  EXPECT_EQ(State(1), casino::ButtonState::kEnabled);
}

TEST_F(SlotsGame, CoinCommandsByTheirRules) {
  struct Case {
    const char* keys;   // the coin keys of the turn
    int coins;          // played
    int taken;          // taken from the bank in all
  };
  const Case cases[] = {
      {"OOOOO", 5, 5},   // the fifth ONE COIN pulls
      {"OOOM", 5, 5},    // MAXIMUM COINS with 3 in adds 2
      {"M", 5, 5},
      {"OOP", 2, 2},
  };
  for (const Case& c : cases) {
    Machine mm;
    mm.InstallData();
    mm.WriteFile("iddata.dat", MakeRoster({{"ANN", 100}}, 42));
    mm.RandomValues(StopsOf(2, 2, 2));
    ASSERT_TRUE(mm.Start(slots::Run));
    mm.RandomValues(StopsOf(2, 2, 2));  // blanks: nothing paid
    mm.ClearTimeline();
    mm.Keys(c.keys);
    mm.Run();
    EXPECT_EQ(casino::buttonBar.state[4], casino::ButtonState::kAlternate) << c.keys;  // the pull has run
    EXPECT_TRUE(PanelBank(mm, 100 - c.taken)) << c.keys;
    EXPECT_EQ(RosterBank(mm.ReadFile("iddata.dat"), 1), 100 - c.taken) << c.keys;
    EXPECT_EQ(RosterBet(mm.ReadFile("iddata.dat"), 1), c.coins) << c.keys;
    EXPECT_EQ(ToneCount(mm, 440, 80), c.coins) << c.keys;
    EXPECT_TRUE(PanelCoins(mm, c.coins)) << c.keys;
  }
}

TEST_F(SlotsGame, NextPlayerWithOnePlayerReplaysTheLastBet) {
  Begin({{"ANN", 100}}, 42);
  Stops(2, 2, 2);
  Press("OOOP");
  Press("N");
  EXPECT_TRUE(PanelCoins(m, 3));
  EXPECT_TRUE(TextAt(m, 408, P + 26, "Last Bet:", 15));
  // PULL with no coin in: three coins counted in and taken.
  Stops(2, 2, 2);
  m.ClearTimeline();
  Press("P");
  EXPECT_EQ(ToneCount(m, 440, 80), 3);
  EXPECT_TRUE(PanelBank(m, 94));
  EXPECT_EQ(SavedBank(1), 94);
  EXPECT_TRUE(TextAt(m, 408, P + 26, "Coins In:", 15));
}

TEST_F(SlotsGame, TurnsPassFromSeatToSeatAndSkipOnlyWithNoCoinIn) {
  Begin({{"ANN", 100}, {"BOB", 200}, {"CY", 300}}, 42);
  EXPECT_TRUE(TextAt(m, 556 - 24, P + 4, "ANN", 15));
  Press("S");
  EXPECT_TRUE(TextAt(m, 556 - 24, P + 4, "BOB", 15));
  Press("OS");  // a coin in: no skipping
  EXPECT_TRUE(TextAt(m, 556 - 24, P + 4, "BOB", 15));
  Stops(7, 7, 1);  // three three-bars on Bars: 100 for one coin
  Press("P");
  // The panel still shows the player who pulled, until NEXT PLAYER.
  EXPECT_TRUE(TextAt(m, 556 - 24, P + 4, "BOB", 15));
  EXPECT_TRUE(PanelBank(m, 299));
  EXPECT_TRUE(ListBank(m, 2, 299));
  EXPECT_EQ(SavedBank(2), 299);
  Press("N");
  EXPECT_TRUE(TextAt(m, 556 - 16, P + 4, "CY", gfx::kBlack));  // on seat 3's light grey
  EXPECT_TRUE(PanelBank(m, 300));
  EXPECT_EQ(State(4), casino::ButtonState::kAbsent);  // CY has no last bet
  Press("S");
  EXPECT_TRUE(TextAt(m, 556 - 24, P + 4, "ANN", 15));  // round to seat 1
  Press("Q");
  EXPECT_TRUE(m.Ended());
  EXPECT_EQ(SavedBank(1), 100);
  EXPECT_EQ(SavedBank(2), 299);
  EXPECT_EQ(SavedBank(3), 300);
}

// A name of the roster's full ten letters reaches into the place where the
// seat list's bank is repainted after a pull; it stays whole there.
TEST_F(SlotsGame, ALongNameStaysWholeInTheSeatListAfterAPull) {
  Begin({{"ANNABELLES", 100}, {"BOB", 200}}, 42);
  EXPECT_TRUE(TextAt(m, 84, P + 4, "ANNABELLES", 15));
  Stops(2, 2, 2);
  Press("OP");
  EXPECT_TRUE(ListBank(m, 1, 99));
  EXPECT_TRUE(TextAt(m, 84, P + 4, "ANNABELLES", 15));
  EXPECT_TRUE(TextAt(m, 84, P + 15, "BOB", 15));
}

// The winner text and the coin value below it both read: a row of brown
// between them, and neither drawing nor removing the winner text touches
// the coin value.
TEST_F(SlotsGame, TheWinnerTextLeavesTheCoinValueWhole) {
  Begin({{"ANN", 1000}}, 41);
  Stops(23, 22, 6);
  Press("MP");
  for (int x = 240; x < 400; ++x) ASSERT_NE(m.Pixel(x, 285), gfx::kBlack) << x;
  EXPECT_TRUE(TextAt(m, 320 - 40, 288, "$1.00", 10, 2));
  Press("N");  // the next turn removes the winner text
  EXPECT_TRUE(TextAt(m, 320 - 40, 288, "$1.00", 10, 2));
}

// A bank going below a million loses a digit and a comma: the seat list
// shows the new figure alone, no "1," of the old one left beside it.
TEST_F(SlotsGame, TheSeatListBankLosesItsMillionWhole) {
  Begin({{"ANN", 1000002}}, 42);
  EXPECT_TRUE(ListBank(m, 1, 1000002));
  Stops(2, 2, 2);
  Press("OOOOOP");
  EXPECT_TRUE(ListBank(m, 1, 999997));
  // Between the name and the figure: the seat's strip, nothing written.
  const int colour = casino::console.seat[1].colour;
  for (int x = 84 + 8 * 3; x < 236 - 8 * 10; ++x)
    for (int y = P + 4; y < P + 12; ++y) ASSERT_EQ(m.Pixel(x, y), colour) << x << "," << y;
}

// A key or a click while the jackpot counts up (15 s of ticks) shows the
// whole win at once: the same bank, the same saved roster, fewer ticks, and
// the key or click does nothing else.
TEST(SlotsCountUp, AKeyOrClickEndsTheCountWithTheSameMoney) {
  struct Case {
    const char* what;
    int key;    // 0: a click, -1: nothing
    size_t ticksAtMost;
  };
  const Case cases[] = {{"to the end", -1, 1500}, {"a key at 5 s", ' ', 400}, {"a click at 5 s", 0, 400}};
  int seatAfter = 0;
  casino::ButtonState statesAfter = casino::ButtonState::kAbsent;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Machine m;
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}, {"BOB", 50}}, 41));
    m.RandomValues(StopsOf(2, 2, 2));
    ASSERT_TRUE(m.Start(slots::Run));
    m.RandomValues(StopsOf(23, 22, 6));
    m.ClearTimeline();
    const uint64_t at = m.NowMs() + 5000;  // after the coins and the spin, in the count
    if (c.key > 0) m.KeyAtMs(at, c.key);
    if (c.key == 0) m.ClickAtMs(at, 320, 200);
    m.Keys("M");
    m.Run();
    EXPECT_TRUE(PanelBank(m, 1000 - 5 + 1500));
    EXPECT_TRUE(PanelWinnings(m, 1500));
    EXPECT_DOUBLE_EQ(RosterBank(m.ReadFile("iddata.dat"), 1), 2495);
    size_t ticks = 0;
    for (const pc::test::Tone& t : m.Tones()) ticks += t.hz >= 1010 && t.ms == 10;
    EXPECT_LE(ticks, c.ticksAtMost);
    EXPECT_GT(ticks, 10u);
    // The key or click did nothing else: the machine stands where it does
    // after a count-up left alone.
    if (c.key == -1) seatAfter = casino::console.current, statesAfter = casino::buttonBar.state[4];
    EXPECT_EQ(casino::console.current, seatAfter);
    EXPECT_EQ(casino::buttonBar.state[4], statesAfter);
  }
}

TEST_F(SlotsGame, AFiveCoinFruitsJackpotCountsFifteenHundredSteps) {
  Begin({{"ANN", 1000}}, 41);
  Stops(23, 22, 6);
  m.ClearTimeline();
  Press("M");
  EXPECT_TRUE(PanelBank(m, 1000 - 5 + 1500));
  EXPECT_TRUE(PanelWinnings(m, 1500));
  std::vector<int> count;
  for (const pc::test::Tone& t : m.Tones())
    if (t.hz >= 1010 && t.ms == 10) count.push_back(t.hz);
  ASSERT_EQ(count.size(), 1500u);
  EXPECT_EQ(count[0], 1010);
  EXPECT_EQ(count[898], 9990);
  for (size_t j = 899; j < count.size(); ++j) ASSERT_EQ(count[j], 10000) << j + 1;
  EXPECT_EQ(SavedBank(1), 2495);
}

// With sound off the reels turn as long as with it, in silence.
TEST(SlotsSpin, WithSoundOffTheReelsTurnAsLongWithoutTones) {
  int spinMs[2] = {};
  for (int sound = 0; sound <= 1; ++sound) {
    Machine m;
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, 43, sound, 1));
    m.RandomValues(StopsOf(2, 2, 2));
    ASSERT_TRUE(m.Start(slots::Run));
    m.RandomValues(StopsOf(11, 17, 3));  // three sevens with one coin: 200
    m.Keys("O");
    m.Run();
    m.ClearTimeline();
    m.Keys("P");
    m.Run();
    EXPECT_EQ(m.Tones().empty(), sound == 0);
    EXPECT_TRUE(PanelBank(m, 1199));
    // Up to the first pause of the winner text's flashing.
    for (int d : m.Delays()) {
      if (d == 100) break;
      spinMs[sound] += d;
    }
  }
  EXPECT_GE(spinMs[0], 1000);
  EXPECT_EQ(spinMs[0], spinMs[1]);
}

TEST_F(SlotsGame, ClosingWithCoinsInGivesThemBack) {
  Begin({{"ANN", 100}, {"BOB", 50}}, 41);
  Stops(2, 2, 2);
  Press("OOP");
  Press("N");
  Press("OOO");   // BOB's coins, not pulled
  m.CloseWindow();
  m.Run();
  EXPECT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
  EXPECT_EQ(SavedBank(1), 98);
  EXPECT_EQ(SavedBet(1), 2);
  EXPECT_EQ(SavedBank(2), 50);
  EXPECT_EQ(SavedBet(2), 0);
}

TEST_F(SlotsGame, ClosingAfterAPullKeepsWhatItPaid) {
  Begin({{"ANN", 100}}, 41);
  Stops(1, 4, 4);
  Press("OOP");
  m.CloseWindow();
  m.Run();
  EXPECT_TRUE(m.Ended());
  EXPECT_EQ(SavedBank(1), 108);
  EXPECT_EQ(SavedBet(1), 2);
}

// Once the stops are drawn the pull counts: a close at any moment of the
// spin, the winner text or the count lets the pull run out at once, pays it,
// saves and ends, as a close just after the pull would. A close while the
// coins of MAXIMUM COINS are still being counted in gives them back.
TEST(SlotsClose, ClosingDuringAPullPaysItFirst) {
  auto play = [](const char* keys, int closeAfterMs) {
    Machine m;
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster({{"ANN", 100}, {"BOB", 50}}, 41));
    m.RandomValues(StopsOf(2, 2, 2));
    EXPECT_TRUE(m.Start(slots::Run));
    m.RandomValues(StopsOf(1, 4, 4));  // cherry, cherry, lemon: 5 a coin
    if (closeAfterMs >= 0) m.CloseWindowAtMs(m.NowMs() + static_cast<uint64_t>(closeAfterMs));
    m.Keys(keys);
    m.Run();
    if (closeAfterMs < 0) {
      m.CloseWindow();
      m.Run();
    }
    EXPECT_TRUE(m.Ended());
    EXPECT_EQ(m.ExitCode(), 0);
    return m.ReadFile("iddata.dat");
  };
  struct Case {
    const char* keys;
    int closeAfterMs;
    double bank;   // ANN's bank saved
    double bet;    // and her last bet
  };
  const Case cases[] = {
      {"OOP", -1, 108, 2},     // closed after the pull
      {"OOP", 170, 108, 2},    // in the spin (the coins' tones take 160 ms)
      {"OOP", 400, 108, 2},    // the winner text flashing
      {"OOP", 900, 108, 2},    // the count (spin 58 frames, flashing 600 ms)
      {"M", 100, 100, 0},      // coins still going in: back they go
      {"M", 410, 120, 5},      // the spin of five coins
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> after = play(c.keys, c.closeAfterMs);
    EXPECT_EQ(RosterBank(after, 1), c.bank) << c.keys << " at " << c.closeAfterMs;
    EXPECT_EQ(RosterBet(after, 1), c.bet) << c.keys << " at " << c.closeAfterMs;
    EXPECT_EQ(RosterBank(after, 2), 50) << c.keys << " at " << c.closeAfterMs;
  }
}

TEST(SlotsPrompt, AsksUntilAMachineIsNamed) {
  Machine m;
  m.InstallData();
  m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, 0));
  for (const char* line : {"40", "44", "abc", "", "42x", "42"}) m.ConsoleInput(line);
  m.RandomValues(StopsOf(1, 1, 1));
  ASSERT_TRUE(m.Start(slots::Run));
  const std::string& out = m.ConsoleOutput();
  size_t prompts = 0;
  for (size_t at = out.find(slots::kGamePrompt); at != std::string::npos; at = out.find(slots::kGamePrompt, at + 1))
    ++prompts;
  EXPECT_EQ(prompts, 6u);
  EXPECT_EQ(out.find('\f'), 0u);  // the text screen cleared first
  // Bars: the reel area 35 rows up, the Bars pay table.
  EXPECT_EQ(slots::g.machine, 42);
  EXPECT_EQ(m.Pixel(243, 145), 6);
  EXPECT_TRUE(PayCell(m, 42, 1, 5, 4));
  m.Keys("Q");
  m.Run();
  EXPECT_TRUE(m.Ended());
  EXPECT_EQ(m.ReadFile("iddata.dat")[1], 42);  // what was chosen is kept
}

TEST(SlotsPrompt, EndOfInputEndsCleanlyAndLeavesTheRosterAlone) {
  Machine m;
  m.InstallData();
  const std::vector<uint8_t> roster = MakeRoster({{"ANN", 1000}}, 7);
  m.WriteFile("iddata.dat", roster);
  m.ConsoleInput("99");
  m.ConsoleEndOfInput();
  m.Start(slots::Run);
  EXPECT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
  EXPECT_FALSE(m.DisplayOpen());
  EXPECT_NE(m.ConsoleOutput().find(slots::kNoGameLine), std::string::npos);
  EXPECT_EQ(m.ReadFile("iddata.dat"), roster);
}

TEST(SlotsPrompt, NoPlayersNoGame) {
  Machine m;
  m.InstallData();
  const std::vector<uint8_t> roster = MakeRoster({}, 41);
  m.WriteFile("iddata.dat", roster);
  m.Start(slots::Run);
  EXPECT_TRUE(m.Ended());
  EXPECT_NE(m.ConsoleOutput().find("lobby"), std::string::npos);
  EXPECT_EQ(m.ReadFile("iddata.dat"), roster);
  EXPECT_FALSE(m.DisplayOpen());
}

TEST(SlotsPrompt, ParsesOnlyAWholeMachineNumber) {
  struct Case {
    const char* line;
    int id;   // 0: ask again
  };
  const Case cases[] = {{"41", 41}, {" 43 ", 43}, {"+42", 42}, {"42\r", 42}, {"40", 0},  {"44", 0},
                        {"abc", 0}, {"", 0},      {"4 2", 0},  {"42.0", 0}, {"-41", 0}, {"99999999999999999999", 0}};
  for (const Case& c : cases) {
    int id = 0;
    EXPECT_EQ(slots::ParseMachineChoice(c.line, &id), c.id != 0) << c.line;
    if (c.id) {
      EXPECT_EQ(id, c.id) << c.line;
    }
  }
}

// A session by clicks alone: coins, PULL, NEXT PLAYER, SKIP TURN and QUIT,
// with the money the same keys give.
TEST_F(SlotsGame, ASessionByClicksAlone) {
  Begin({{"ANN", 100}, {"BOB", 200}}, 42);
  auto button = [&](int i) {
    m.Click(86 + 100 * (i - 1) + 35, 250);
    m.Run();
  };
  button(5);  // ANN skips
  EXPECT_TRUE(TextAt(m, 556 - 24, P + 4, "BOB", 15));
  button(2);  // one coin
  EXPECT_TRUE(PanelBank(m, 199));
  Stops(7, 7, 1);  // three three-bars on Bars: 100 for one coin
  button(4);  // PULL
  EXPECT_TRUE(PanelBank(m, 299));
  EXPECT_EQ(State(4), casino::ButtonState::kAlternate);
  button(4);  // NEXT PLAYER
  EXPECT_TRUE(TextAt(m, 556 - 24, P + 4, "ANN", 15));
  Stops(1, 1, 1);
  button(3);  // MAXIMUM COINS pulls at once
  EXPECT_EQ(State(4), casino::ButtonState::kAlternate);
  const double annAfter = casino::console.seat[1].bank;
  button(4);
  button(1);  // QUIT
  ASSERT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
  EXPECT_EQ(SavedBank(1), annAfter);
  EXPECT_EQ(SavedBank(2), 299);
}

}  // namespace

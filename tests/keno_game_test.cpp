// The keno program end to end on the test machine: marking by arrows, Enter
// and clicks, the coins, scripted draws with their tones and pauses, the
// pays, passing the turn, the statistics file and the window's close.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/money.h"
#include "common/program.h"
#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/keno/keno.h"
#include "games/keno/keno_state.h"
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
using enum casino::ButtonState;

constexpr int P = 297;

int CellX(int n) { return 46 * ((n - 1) % 10 + 1) + 46; }
int CellY(int n) {
  const int row = (n - 1) / 10 + 1;
  return 24 * row + (row <= 4 ? 26 : 36);
}
std::string Two(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%2d", n);
  return buf;
}
bool NumberShown(const Machine& m, int n, int colour) {
  return TextAt(m, CellX(n) + 5, CellY(n) + 3, Two(n), colour, 2);
}
// The cursor's outline (x, y)-(x+40, y+19) of the cell in colour c.
bool CursorShown(const Machine& m, int n, int c) {
  const int x = CellX(n), y = CellY(n);
  return m.Pixel(x, y) == c && m.Pixel(x + 40, y + 19) == c && m.Pixel(x + 20, y) == c && m.Pixel(x, y + 10) == c;
}
bool PickedShown(const Machine& m, int count) {
  return TextAt(m, 109, 145, "PICKED:", gfx::kLightRed) && TextAt(m, 180, 145, Two(count), gfx::kLightRed);
}
bool HitsShown(const Machine& m, int hits, int drawn) {
  return TextAt(m, 443, 145, "HITS:", gfx::kLightRed) && TextAt(m, 490, 145, Two(hits) + "/" + Two(drawn), gfx::kLightRed);
}
constexpr char kWinner[] = "* W  I  N  N  E  R *";
bool WinnerShown(const Machine& m) { return TextAt(m, 239, 145, kWinner, gfx::kLightBlue); }
bool WinnerGone(const Machine& m) {
  for (int x = 239; x < 399; ++x)
    for (int y = 145; y < 153; ++y)
      if (m.Pixel(x, y) != gfx::kLightCyan) return false;
  return true;
}
// Hits h's pay on the pay line: "   --" or the pay in five characters.
bool PayShown(const Machine& m, int h, const std::string& text) {
  const int i = (h - 1) / 5 + 1, j = (h - 1) % 5 + 1;
  return TextAt(m, 93 * j + 4, 10 * i + 14, Two(h), gfx::kDarkGrey) && TextAt(m, 93 * j + 44, 10 * i + 14, text, gfx::kDarkGrey);
}

bool MoneyAt(const Machine& m, int x, int y, double amount) {
  const std::string text = casino::FormatMoney(amount);
  const size_t first = text.find_first_not_of(' ');
  return TextAt(m, x + 8 * static_cast<int>(first), y, text.substr(first), gfx::kWhite);
}
bool PanelBank(const Machine& m, double amount) { return MoneyAt(m, 452, P + 15, amount); }
bool PanelWinnings(const Machine& m, double amount) { return MoneyAt(m, 452, P + 37, amount); }
bool ListBank(const Machine& m, int seat, double amount) { return MoneyAt(m, 132, P - 7 + 11 * seat, amount); }

int32_t Record(const std::vector<uint8_t>& file, int r) {
  if (file.size() < static_cast<size_t>(4 * r)) return -1;
  const uint8_t* b = &file[4 * (r - 1)];
  return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
}

// Random values that draw the given numbers first, then whatever comes.
std::vector<int> Drawing(const std::vector<int>& numbers) {
  std::vector<int> v;
  for (int n : numbers) v.push_back(n - 1);
  return v;
}
// Twenty numbers: the given ones first, then the lowest numbers not among
// them and not in avoid.
std::vector<int> TwentyWith(const std::vector<int>& first, const std::vector<int>& avoid = {}) {
  std::vector<int> v = first;
  for (int n = 1; v.size() < 20 && n <= 80; ++n) {
    bool used = false;
    for (int k : v) used = used || k == n;
    for (int k : avoid) used = used || k == n;
    if (!used) v.push_back(n);
  }
  return v;
}

class KenoGame : public ::testing::Test {
 protected:
  void Begin(const std::vector<testing_support::Player>& players, int sound = 1, int effects = 1, int gameId = 12) {
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster(players, gameId, sound, effects));
    ASSERT_TRUE(m.Start(keno::Run));
  }
  void Press(const std::string& keys) {
    m.Keys(keys);
    m.Run();
  }
  // Marks numbers by clicks on their cells.
  void Mark(const std::vector<int>& numbers) {
    for (int n : numbers) m.Click(CellX(n) + 20, CellY(n) + 10);
    m.Run();
  }
  casino::ButtonState State(int i) const { return casino::buttonBar.state[i]; }
  std::vector<casino::ButtonState> States() const {
    return {State(1), State(2), State(3), State(4), State(5), State(6)};
  }
  Machine m;
};

TEST_F(KenoGame, StartScreenShowsTheBoardThePaysAndTheCabinet) {
  Begin({{"ANN", 1000}, {"BOB", 500}});
  m.SavePng(testing_support::PicturePath("keno-start.png"));
  for (int n = 1; n <= 80; ++n) ASSERT_TRUE(NumberShown(m, n, gfx::kWhite)) << n;
  EXPECT_TRUE(CursorShown(m, 1, gfx::kLightMagenta));
  EXPECT_TRUE(PickedShown(m, 0));
  EXPECT_TRUE(HitsShown(m, 0, 0));
  for (int h = 1; h <= 10; ++h) EXPECT_TRUE(PayShown(m, h, "   --")) << h;
  EXPECT_TRUE(TextAt(m, 90, 14, "HITS   PAYS", gfx::kDarkGrey));
  EXPECT_TRUE(TextAt(m, 93 * 5 - 3, 14, "HITS   PAYS", gfx::kDarkGrey));
  EXPECT_EQ(m.Pixel(300, 16), gfx::kLightRed);   // the pay line's red strip
  EXPECT_EQ(m.Pixel(300, 27), gfx::kWhite);      // and its white rows
  EXPECT_EQ(m.Pixel(300, 32), gfx::kDarkGrey);
  EXPECT_EQ(m.Pixel(179, 37), gfx::kDarkGrey);   // a column rule
  EXPECT_EQ(m.Pixel(300, 44), gfx::kLightMagenta);   // the board's thick frame
  EXPECT_EQ(m.Pixel(300, 46), gfx::kLightMagenta);
  EXPECT_EQ(m.Pixel(300, 47), gfx::kLightCyan);
  EXPECT_EQ(m.Pixel(91, 60), gfx::kLightMagenta);    // cell 1's outer outline
  EXPECT_EQ(m.Pixel(93, 60), gfx::kLightMagenta);    // and its inner one
  EXPECT_EQ(m.Pixel(300, 150), gfx::kLightCyan);     // the gap between rows 4 and 5
  EXPECT_EQ(m.Pixel(50, 100), 10);              // the screen around the cabinet
  // At the first turn: QUIT and SKIP TURN; no coin before a mark.
  EXPECT_EQ(States(), (std::vector<casino::ButtonState>{kEnabled, kAbsent, kAbsent, kAbsent, kEnabled, kAbsent}));
  EXPECT_TRUE(TextAt(m, 486 + 1 + (69 - 40) / 2, 265 + 5, "CLEAR", gfx::kLightRed));
  EXPECT_TRUE(TextAt(m, 84, P + 4, "ANN", gfx::kWhite));
  EXPECT_TRUE(ListBank(m, 2, 500));
  EXPECT_TRUE(PanelBank(m, 1000));
  EXPECT_TRUE(m.PointerVisible());
}

}  // namespace

namespace {

TEST_F(KenoGame, ArrowsEnterAndClicksMarkAndTheCursorWraps) {
  Begin({{"ANN", 1000}});
  // Left from 1 wraps to 10, up from row 1 to row 8: 80.
  m.ExtKey(pc::kLeft);
  m.ExtKey(pc::kUp);
  m.Run();
  EXPECT_TRUE(CursorShown(m, 80, gfx::kLightMagenta));
  EXPECT_TRUE(CursorShown(m, 1, gfx::kLightCyan));
  m.ExtKey(pc::kRight);  // 80 -> 71
  m.Run();
  EXPECT_TRUE(CursorShown(m, 71, gfx::kLightMagenta));
  EXPECT_TRUE(CursorShown(m, 80, gfx::kLightCyan));
  m.ExtKey(pc::kDown);   // bottom row -> top row
  m.Run();
  EXPECT_TRUE(CursorShown(m, 1, gfx::kLightMagenta));
  Press("\r");
  EXPECT_TRUE(NumberShown(m, 1, gfx::kLightRed));
  EXPECT_TRUE(PickedShown(m, 1));
  EXPECT_TRUE(PayShown(m, 1, "    3"));
  EXPECT_TRUE(PayShown(m, 2, "   --"));
  EXPECT_EQ(States(), (std::vector<casino::ButtonState>{kEnabled, kEnabled, kEnabled, kAbsent, kEnabled, kEnabled}));  // no last bet: PLAY stays off
  // A click in the ten-pixel gap under 35 takes 35, with its tick.
  m.ClearTimeline();
  m.Click(CellX(35) + 20, 150);
  m.Run();
  EXPECT_TRUE(CursorShown(m, 35, gfx::kLightMagenta));
  EXPECT_TRUE(NumberShown(m, 35, gfx::kLightRed));
  ASSERT_EQ(m.Tones().size(), 1u);
  EXPECT_EQ(m.Tones()[0].hz, 1200);
  EXPECT_EQ(m.Tones()[0].ms, 25);
  EXPECT_TRUE(PayShown(m, 2, "   15"));
  // Enter again on 35 unmarks it; the other keys do nothing.
  Press("\rXZN9");
  m.ExtKey(pc::kF10);
  m.Run();
  EXPECT_TRUE(NumberShown(m, 35, gfx::kWhite));
  EXPECT_TRUE(PickedShown(m, 1));
  EXPECT_TRUE(CursorShown(m, 35, gfx::kLightMagenta));
  EXPECT_EQ(States(), (std::vector<casino::ButtonState>{kEnabled, kEnabled, kEnabled, kAbsent, kEnabled, kEnabled}));
}

TEST_F(KenoGame, NoEleventhMark) {
  Begin({{"ANN", 1000}});
  Mark({2, 4, 6, 8, 10, 12, 14, 16, 18, 20});
  EXPECT_TRUE(PickedShown(m, 10));
  EXPECT_TRUE(PayShown(m, 10, "10000"));
  EXPECT_TRUE(PayShown(m, 5, "    5"));
  EXPECT_TRUE(PayShown(m, 4, "   --"));
  Mark({22});
  EXPECT_TRUE(NumberShown(m, 22, gfx::kWhite));
  EXPECT_TRUE(PickedShown(m, 10));
  Mark({20, 22});  // one off, then the other may go on
  EXPECT_TRUE(NumberShown(m, 20, gfx::kWhite));
  EXPECT_TRUE(NumberShown(m, 22, gfx::kLightRed));
  EXPECT_TRUE(PickedShown(m, 10));
}

TEST_F(KenoGame, ClearNumbersTurnsTheCoinButtonsOff) {
  Begin({{"ANN", 1000}});
  Mark({5, 50});
  EXPECT_EQ(States(), (std::vector<casino::ButtonState>{kEnabled, kEnabled, kEnabled, kAbsent, kEnabled, kEnabled}));
  Press("C");
  EXPECT_EQ(States(), (std::vector<casino::ButtonState>{kEnabled, kAbsent, kAbsent, kAbsent, kEnabled, kAbsent}));
  EXPECT_TRUE(NumberShown(m, 5, gfx::kWhite));
  EXPECT_TRUE(NumberShown(m, 50, gfx::kWhite));
  EXPECT_TRUE(PickedShown(m, 0));
  for (int h = 1; h <= 10; ++h) EXPECT_TRUE(PayShown(m, h, "   --")) << h;
  Press("OMP");  // off: nothing goes in
  EXPECT_TRUE(PanelBank(m, 1000));
  Mark({7});
  EXPECT_EQ(States(), (std::vector<casino::ButtonState>{kEnabled, kEnabled, kEnabled, kAbsent, kEnabled, kEnabled}));
}

// Every tone and pause of one play of one number hit on one coin: the coin,
// twenty numbers with a tick each and 100 ms after it, the count-up coin by
// coin, the winnings set exact, the winner text flashing.
TEST_F(KenoGame, OneOfOnePaysThreeCoinsCountedOneByOne) {
  Begin({{"ANN", 1000}});
  Mark({33});
  const std::vector<int> twenty = TwentyWith({2, 33});
  m.RandomValues(Drawing(twenty));
  m.ClearTimeline();
  Press("OP");
  m.SavePng(testing_support::PicturePath("keno-one-of-one.png"));
  std::vector<std::string> got;
  const std::vector<pc::test::Event>& t = m.Timeline();
  for (size_t i = 0; i < t.size(); ++i) {
    using pc::test::Event;
    if (t[i].kind == Event::kToneOn && i + 2 < t.size() && t[i + 1].kind == Event::kDelay &&
        t[i + 2].kind == Event::kToneOff) {
      got.push_back("T" + std::to_string(t[i].value) + " " + std::to_string(t[i + 1].value));
      i += 2;
    } else if (t[i].kind == Event::kDelay) {
      got.push_back("d" + std::to_string(t[i].value));
    } else {
      got.push_back("?");
    }
  }
  std::vector<std::string> want = {"T480 80"};
  for (int n : twenty) {
    want.push_back(n == 33 ? "T1200 25" : "T50 25");
    want.push_back("d100");
  }
  for (int i = 1; i <= 3; ++i) {
    want.push_back("T" + std::to_string(1000 + 10 * i) + " 10");
    want.push_back("d20");
    want.push_back("d10");
  }
  want.push_back("d20");
  want.push_back("d20");
  for (int i = 0; i < 6; ++i) want.push_back("d250");
  EXPECT_EQ(got, want);
  EXPECT_TRUE(NumberShown(m, 33, gfx::kBlue));
  EXPECT_TRUE(NumberShown(m, 2, gfx::kBlack));
  EXPECT_TRUE(NumberShown(m, 1, gfx::kBlack));
  EXPECT_TRUE(NumberShown(m, 80, gfx::kWhite));
  EXPECT_TRUE(HitsShown(m, 1, 20));
  EXPECT_TRUE(WinnerShown(m));
  EXPECT_TRUE(PanelWinnings(m, 3));
  EXPECT_TRUE(PanelBank(m, 1002));
  EXPECT_TRUE(ListBank(m, 1, 1002));
  EXPECT_EQ(States(), (std::vector<casino::ButtonState>{kEnabled, kAbsent, kAbsent, kAlternate, kAbsent, kAbsent}));
  // Settled, then saved: the roster already holds the win.
  EXPECT_EQ(RosterBank(m.ReadFile("iddata.dat"), 1), 1002);
}

// Sound off: no tone; the draw keeps its numbers' 25 ms as silent pauses
// (each number is seen as long as with the sound on), elsewhere a tone's
// length goes and the fixed pauses stay; effects off as well: the win at once
// and no flashing.
TEST_F(KenoGame, WithoutSoundOnlyTheFixedPausesRemain) {
  for (int effects = 0; effects <= 1; ++effects) {
    SCOPED_TRACE(effects ? "effects on" : "effects off");
    Machine machine;
    machine.InstallData();
    machine.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, 12, /*sound=*/0, effects));
    ASSERT_TRUE(machine.Start(keno::Run));
    machine.Click(CellX(9) + 20, CellY(9) + 10);
    machine.Run();
    machine.RandomValues(Drawing(TwentyWith({9})));
    machine.ClearTimeline();
    machine.Keys("OOP");
    machine.Run();
    EXPECT_TRUE(machine.Tones().empty());
    std::vector<int> want;
    for (int i = 0; i < 20; ++i) {
      want.push_back(25);
      want.push_back(100);
    }
    if (effects) {
      for (int i = 0; i < 6; ++i) {  // six coins counted
        want.push_back(20);
        want.push_back(10);
      }
      want.push_back(20);
      want.push_back(20);
      for (int i = 0; i < 6; ++i) want.push_back(250);
    }
    EXPECT_EQ(machine.Delays(), want);
    EXPECT_TRUE(PanelWinnings(machine, 6));
    EXPECT_TRUE(PanelBank(machine, 1004));
    EXPECT_TRUE(WinnerShown(machine));
  }
}

TEST_F(KenoGame, TenOfTenOnFourCoinsPaysFortyThousandInTenSteps) {
  Begin({{"ANN", 1000}}, 1, 1, /*gameId=*/23);  // started after roulette: keno all the same
  const std::vector<int> ten = {1, 12, 23, 34, 45, 56, 67, 78, 79, 80};
  Mark(ten);
  m.RandomValues(Drawing(TwentyWith(ten)));
  m.ClearTimeline();
  Press("M");
  std::vector<int> ticks;
  for (const pc::test::Tone& t : m.Tones())
    if (t.hz > 1000 && t.ms == 10) ticks.push_back(t.hz);
  EXPECT_EQ(ticks, (std::vector<int>{1010, 1020, 1030, 1040, 1050, 1060, 1070, 1080, 1090, 1100}));
  int coinTones = 0;
  for (const pc::test::Tone& t : m.Tones()) coinTones += t.hz == 440 && t.ms == 80;
  EXPECT_EQ(coinTones, 4);
  for (int n : ten) EXPECT_TRUE(NumberShown(m, n, gfx::kBlue)) << n;
  EXPECT_TRUE(HitsShown(m, 10, 20));
  EXPECT_TRUE(PanelWinnings(m, 40000));
  EXPECT_TRUE(PanelBank(m, 1000 - 4 + 40000));
  EXPECT_TRUE(TextAt(m, 408, P + 26, "Coins In:", gfx::kWhite));
  EXPECT_TRUE(TextAt(m, 532, P + 26, "  4", gfx::kWhite));
  EXPECT_TRUE(WinnerShown(m));
  Press("Q");
  ASSERT_TRUE(m.Ended());
  const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 1), 40996);
  EXPECT_EQ(RosterBet(file, 1), 4);
  EXPECT_EQ(file[1], 12);
}

// An odd win over a hundred coins: ten steps of a tenth, then the exact win.
TEST_F(KenoGame, AWinOverAHundredCoinsEndsOnTheExactAmount) {
  Begin({{"ANN", 1000}});
  const std::vector<int> eight = {1, 2, 3, 4, 5, 6, 7, 8};
  Mark(eight);
  m.RandomValues(Drawing(TwentyWith({1, 2, 3, 4, 5, 6, 7}, {8})));  // seven of eight
  Press("OOOP");
  EXPECT_TRUE(PanelWinnings(m, 4956));  // 1652 x 3
  EXPECT_TRUE(PanelBank(m, 1000 - 3 + 4956));
  EXPECT_TRUE(NumberShown(m, 8, gfx::kLightRed));  // marked, not drawn
}

TEST_F(KenoGame, FiveMarkedTwoHitPaysNothingAndCountsAsADrawNotPaid) {
  Begin({{"ANN", 1000}}, /*sound=*/1, /*effects=*/0);
  const std::vector<uint8_t> before = m.ReadFile("ballpick.dat");
  Mark({10, 20, 30, 40, 50});
  const std::vector<int> twenty = TwentyWith({10, 20}, {30, 40, 50});
  m.RandomValues(Drawing(twenty));
  m.ClearTimeline();
  Press("M");
  EXPECT_TRUE(HitsShown(m, 2, 20));
  EXPECT_TRUE(WinnerGone(m));
  EXPECT_TRUE(PanelBank(m, 996));
  EXPECT_TRUE(PanelWinnings(m, 0));
  for (const pc::test::Tone& t : m.Tones()) EXPECT_NE(t.hz, 1000) << "a win counted";
  int coinTones = 0;
  for (const pc::test::Tone& t : m.Tones()) coinTones += t.hz == 440;
  EXPECT_EQ(coinTones, 4);  // without effects the tones still sound, the coins go in at once
  Press("Q");
  ASSERT_TRUE(m.Ended());
  const std::vector<uint8_t> file = m.ReadFile("ballpick.dat");
  ASSERT_EQ(file.size(), 400u);
  for (int r = 1; r <= 80; ++r) {
    bool drawn = false;
    for (int n : twenty) drawn = drawn || n == r;
    EXPECT_EQ(Record(file, r), Record(before, r) + (drawn ? 1 : 0)) << r;
  }
  EXPECT_EQ(Record(file, 81), Record(before, 81) + 1);
  EXPECT_EQ(Record(file, 82), Record(before, 82));
  EXPECT_EQ(Record(file, 83), Record(before, 83) + 1);
  for (int r = 84; r <= 100; ++r) EXPECT_EQ(Record(file, r), Record(before, r)) << r;
}

TEST_F(KenoGame, MarksSurviveTheTurnAndEachSeatKeepsItsOwn) {
  Begin({{"ANN", 1000}, {"BOB", 500}});
  Mark({7, 8});
  m.RandomValues(Drawing(TwentyWith({7}, {8})));
  Press("OP");
  EXPECT_TRUE(NumberShown(m, 7, gfx::kBlue));
  Press("N");
  // BOB's board: nothing marked; ANN's drawn numbers are gone.
  EXPECT_TRUE(TextAt(m, 556 - 24, P + 4, "BOB", gfx::kWhite));
  for (int n = 1; n <= 80; ++n) ASSERT_TRUE(NumberShown(m, n, gfx::kWhite)) << n;
  EXPECT_TRUE(PickedShown(m, 0));
  EXPECT_TRUE(HitsShown(m, 0, 0));
  EXPECT_TRUE(WinnerGone(m));
  EXPECT_TRUE(PanelWinnings(m, 0));
  EXPECT_EQ(States(), (std::vector<casino::ButtonState>{kEnabled, kAbsent, kAbsent, kAbsent, kEnabled, kAbsent}));
  EXPECT_TRUE(CursorShown(m, 1, gfx::kLightMagenta));
  Mark({60});
  Press("S");  // BOB skips: back to ANN, marks as she left them
  EXPECT_TRUE(TextAt(m, 556 - 24, P + 4, "ANN", gfx::kWhite));
  EXPECT_TRUE(NumberShown(m, 7, gfx::kLightRed));
  EXPECT_TRUE(NumberShown(m, 8, gfx::kLightRed));
  EXPECT_TRUE(NumberShown(m, 60, gfx::kWhite));
  EXPECT_TRUE(PickedShown(m, 2));
  EXPECT_TRUE(PayShown(m, 2, "   15"));
  EXPECT_TRUE(TextAt(m, 408, P + 26, "Last Bet:", gfx::kWhite));
  EXPECT_EQ(States(), (std::vector<casino::ButtonState>{kEnabled, kEnabled, kEnabled, kEnabled, kEnabled, kEnabled}));  // PLAY plays her last coin again
  m.RandomValues(Drawing(TwentyWith({}, {7, 8})));
  Press("P");
  EXPECT_TRUE(PanelBank(m, 1000 - 1 + 0 - 1));
  Press("N");
  EXPECT_TRUE(NumberShown(m, 60, gfx::kLightRed));  // BOB's mark of his skipped turn
  EXPECT_TRUE(ListBank(m, 1, 998));
}

TEST_F(KenoGame, PlayReplaysTheLastBetAtOnceAndOneCoinStartsANewOne) {
  Begin({{"ANN", 1000}});
  Mark({11});
  m.RandomValues(Drawing(TwentyWith({}, {11})));
  Press("OOOP");
  EXPECT_TRUE(PanelBank(m, 997));
  Press("N");
  EXPECT_TRUE(PayShown(m, 1, "    9"));  // the pay line for the last bet
  m.RandomValues(Drawing(TwentyWith({}, {11})));
  m.ClearTimeline();
  Press("P");
  EXPECT_TRUE(PanelBank(m, 994));
  for (const pc::test::Tone& t : m.Tones()) EXPECT_NE(t.hz, 440) << "a coin tone in a replay";
  Press("N");
  Press("O");  // a new bet of one coin; QUIT and SKIP TURN go off
  EXPECT_TRUE(TextAt(m, 532, P + 26, "  1", gfx::kWhite));
  EXPECT_TRUE(PanelBank(m, 993));
  EXPECT_TRUE(PayShown(m, 1, "    3"));
  // CLEAR NUMBERS is dark while coins go in: it could do nothing there.
  EXPECT_EQ(States(), (std::vector<casino::ButtonState>{kAbsent, kEnabled, kEnabled, kEnabled, kAbsent, kAbsent}));
  Press("QSC");  // all off while coins go in
  EXPECT_EQ(States(), (std::vector<casino::ButtonState>{kAbsent, kEnabled, kEnabled, kEnabled, kAbsent, kAbsent}));
  EXPECT_TRUE(NumberShown(m, 11, gfx::kLightRed));
  m.RandomValues(Drawing(TwentyWith({}, {11})));
  Press("M");  // three more: the draw starts at four
  EXPECT_TRUE(PanelBank(m, 990));
  EXPECT_EQ(States(), (std::vector<casino::ButtonState>{kEnabled, kAbsent, kAbsent, kAlternate, kAbsent, kAbsent}));
}

void CloseWindow(Machine& m) {
  m.CloseWindow();
  m.Run();
  ASSERT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
}

TEST_F(KenoGame, ClosingWhileCoinsGoInGivesThemBack) {
  Begin({{"ANN", 1000}, {"BOB", 500}});
  Mark({4});
  m.RandomValues(Drawing(TwentyWith({4})));
  Press("OOP");  // ANN: 2 coins, one of one: 6
  Press("N");
  Mark({5});
  Press("OO");   // BOB: two coins in, then the window closes
  CloseWindow(m);
  const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 1), 1004);
  EXPECT_EQ(RosterBet(file, 1), 2);
  EXPECT_EQ(RosterBank(file, 2), 500);
  EXPECT_EQ(RosterBet(file, 2), 0);
  const std::vector<uint8_t> stats = m.ReadFile("ballpick.dat");
  EXPECT_EQ(Record(stats, 81), 1);
  EXPECT_EQ(Record(stats, 82), 1);
}

TEST_F(KenoGame, ClosingAfterTheDrawKeepsItsWin) {
  Begin({{"ANN", 1000}});
  Mark({4, 5});
  m.RandomValues(Drawing(TwentyWith({4, 5})));
  Press("M");
  CloseWindow(m);
  const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 1), 1000 - 4 + 60);
  EXPECT_EQ(RosterBet(file, 1), 4);
}

// The window closed while the numbers come out or the win is counted: the
// draw runs on at once to its end, is paid, and the roster and the
// statistics are saved before the program ends.
TEST_F(KenoGame, ClosingDuringTheDrawFinishesAndPaysIt) {
  struct Case {
    const char* what;
    int afterMs;
  } cases[] = {{"at the third number", 300}, {"at the last number", 2550}, {"while the win is counted", 2700}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Machine machine;
    machine.InstallData();
    machine.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}, {"BOB", 50}}, 12));
    ASSERT_TRUE(machine.Start(keno::Run));
    machine.Click(CellX(33) + 20, CellY(33) + 10);
    machine.Keys("OO");
    machine.Run();
    machine.RandomValues(Drawing(TwentyWith({1, 2, 3, 4, 5, 6, 7, 8, 9, 33})));
    const uint64_t start = machine.NowMs();
    machine.CloseWindowAtMs(start + static_cast<uint64_t>(c.afterMs));
    machine.Keys("OPNQ");  // what would follow never comes
    machine.Run();
    ASSERT_TRUE(machine.Ended());
    // From the close on, the rest ran at once.
    EXPECT_LT(machine.NowMs(), start + static_cast<uint64_t>(c.afterMs) + 130);
    EXPECT_EQ(machine.ExitCode(), 0);
    const std::vector<uint8_t> file = machine.ReadFile("iddata.dat");
    EXPECT_EQ(RosterBank(file, 1), 1000 - 3 + 9);
    EXPECT_EQ(RosterBet(file, 1), 3);
    EXPECT_EQ(RosterBank(file, 2), 50);
    const std::vector<uint8_t> stats = machine.ReadFile("ballpick.dat");
    int32_t sum = 0;
    for (int r = 1; r <= 80; ++r) sum += Record(stats, r);
    EXPECT_EQ(sum, 20);
    EXPECT_EQ(Record(stats, 33), 1);
    EXPECT_EQ(Record(stats, 81), 1);
    EXPECT_EQ(Record(stats, 82), 1);
    EXPECT_EQ(Record(stats, 83), 0);
  }
}

// A close while the numbers come out: the draw runs on to its twenty without
// the screen and is paid; the statistics count the whole draw.
TEST(KenoClose, ADrawUnderWayIsFinishedAndPaid) {
  struct Case {
    const char* what;
    std::vector<int> marks;
    std::vector<int> shown;   // numbers out before the close
    std::vector<int> rest;    // what the rest of the draw brings first
    double bet, bank;
  } cases[] = {
      {"a hit already shown, a second to come", {1, 2}, {1, 9}, {2}, 3, 1000 - 3 + 45},
      {"nothing shown yet", {1}, {}, {1}, 4, 1000 - 4 + 12},
      {"no win possible any more", {1, 2, 3, 4, 5}, {1, 6, 7}, {}, 1, 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Machine m;
    casino::BeginProgram(casino::ProgramId::kBallpick);
    keno::g = keno::KenoState{};
    casino::console = casino::VideoConsole{};
    casino::console.settings.coinValue = 1;
    casino::console.count = 1;
    casino::console.current = 1;
    casino::console.seat[1].bank = 1000 - c.bet;
    casino::console.seat[1].bet = c.bet;
    for (int n : c.marks) keno::ToggleMark(keno::g.marks[1], n);
    keno::g.drawing = true;
    keno::CountRecord(keno::g.stats, keno::kDrawsRecord);
    for (int n : c.shown) {
      m.RandomValues({n - 1});
      const int drawn = keno::DrawNext(keno::g.draw, keno::g.marks[1], [](void*, int k) { return pc::Random(k); }, nullptr);
      keno::CountRecord(keno::g.stats, drawn);
    }
    // The rest brings c.rest first and none of the other marks.
    std::vector<int> avoid = c.shown;
    for (int n : c.marks) avoid.push_back(n);
    const std::vector<int> rest = TwentyWith(c.rest, avoid);
    m.RandomValues(Drawing(rest));
    keno::FinishPlayForClose();
    EXPECT_EQ(keno::g.draw.count, 20);
    EXPECT_EQ(casino::console.seat[1].bank, c.bank);
    int32_t sum = 0;
    for (int r = 1; r <= 80; ++r) sum += keno::g.stats.record[r];
    EXPECT_EQ(sum, 20);
    EXPECT_EQ(keno::g.stats.record[81], 1);
    EXPECT_EQ(keno::g.stats.record[82] + keno::g.stats.record[83], 1);
    EXPECT_EQ(keno::g.stats.record[82], c.bank > 1000 - c.bet ? 1 : 0);
    EXPECT_FALSE(keno::g.drawing);
  }
}

// A session by clicks alone: marks on the board, CLEAR NUMBERS, coins,
// PLAY, NEXT PLAYER, SKIP TURN and QUIT, with the money the same keys give.
TEST_F(KenoGame, ASessionByClicksAlone) {
  Begin({{"ANN", 1000}, {"BOB", 500}});
  auto button = [&](int i) {
    m.Click(86 + 80 * (i - 1) + 35, 275);
    m.Run();
  };
  Mark({5, 50});
  button(6);  // CLEAR NUMBERS
  EXPECT_TRUE(NumberShown(m, 5, gfx::kWhite));
  EXPECT_TRUE(PickedShown(m, 0));
  Mark({33});
  m.RandomValues(Drawing(TwentyWith({2, 33})));
  button(2);
  button(4);  // one coin, PLAY: one of one pays three
  EXPECT_TRUE(PanelBank(m, 1002));
  EXPECT_EQ(State(4), casino::ButtonState::kAlternate);
  button(4);  // NEXT PLAYER
  EXPECT_TRUE(TextAt(m, 556 - 24, P + 4, "BOB", gfx::kWhite));
  Mark({60});
  m.RandomValues(Drawing(TwentyWith({}, {60})));
  button(3);  // MAXIMUM COINS plays at once: four coins lost
  EXPECT_TRUE(PanelBank(m, 496));
  button(4);
  button(5);  // ANN skips
  EXPECT_TRUE(TextAt(m, 556 - 24, P + 4, "BOB", gfx::kWhite));
  button(1);  // QUIT
  ASSERT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
  const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 1), 1002);
  EXPECT_EQ(RosterBank(file, 2), 496);
}

}  // namespace

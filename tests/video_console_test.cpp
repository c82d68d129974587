// The video machine console on the test machine: a bare machine whose play
// pays a fixed number of coins, so that coin taking, the count-up and the
// passing of turns are seen without any game's rules in the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/money.h"
#include "common/program.h"
#include "common/roster.h"
#include "common/screen_kit.h"
#include "common/video_console.h"
#include "platform/gfx.h"
#include "platform/pc.h"
#include "tests/support.h"

namespace {

using casino::console;
using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::RosterBank;
using testing_support::RosterBet;
using testing_support::TextAt;

constexpr int P = 290;  // panel top
constexpr int T = 250;  // button row

// What the bare machine's plays saw.
struct Plays {
  int count = 0;
  char started[16] = {};
  double bet[16] = {};
  int resets = 0;
  int winUnits = 0;      // paid on every play
  double maximumBet = 5;
  bool blackjackCabinet = false;
  bool closeDuringWin = false;  // the window is closed while the win is counted
};
Plays plays;

void CountReset() { ++plays.resets; }
void NoWinnerText() {
  if (plays.closeDuringWin) pc::CloseHandler()();
}

char BareTurn() {
  const char c = casino::CoinEntry(CountReset);
  if (c == 'Q' || c == 'S') return c;
  if (plays.count < 16) {
    plays.started[plays.count] = c;
    plays.bet[plays.count] = console.seat[console.current].bet;
  }
  ++plays.count;
  casino::SetConsolePhase(casino::ConsolePhase::PlayPhase);
  if (plays.winUnits) casino::CountUpWinnings(plays.winUnits, 1.00, NoWinnerText);
  return c;
}

void CloseLikeAGame() {
  casino::SettleForClose();
  casino::WriteRoster();
  pc::Exit(0);
}

int BareMachine() {
  casino::BeginProgram(casino::ProgramId::kDrawhand);
  casino::StartGraphics();
  casino::ResetPointer();
  casino::ReadRoster();
  casino::DrawBox(0, 0, gfx::kMaxX, gfx::kMaxY, 10, 10);
  casino::MachineSettings s;
  s.maximumBet = plays.maximumBet;
  s.sixthLetter = 'D';
  s.sixthCaption1 = "DRAW";
  s.sixthInPlayPhase = true;
  if (plays.blackjackCabinet) casino::UseVideoBlackjackCabinet(s);
  casino::SetupConsole(s);
  casino::DrawCabinet();
  using enum casino::ButtonState;
  casino::DrawCommandRow(kEnabled, kEnabled, kEnabled, kEnabled, kEnabled, kAbsent);
  casino::DrawSeatList();
  casino::CopyCabinetSides();
  casino::ShowPointer();
  pc::SetCloseHandler(CloseLikeAGame);
  casino::RunTurnLoop(BareTurn);
  casino::WriteRoster();
  return 0;
}

// The money text as the panel draws it from x; only its visible part is
// looked at, since the leading blanks may lie over a label.
// In the ink of seat s, on whose colour it stands.
bool MoneyAt(const Machine& m, int s, int x, int y, double amount) {
  const std::string text = casino::FormatMoney(amount);
  const size_t first = text.find_first_not_of(' ');
  return TextAt(m, x + 8 * static_cast<int>(first), y, text.substr(first), testing_support::kSeatInk[s]);
}
// The player panel shows the current seat.
bool PanelBank(const Machine& m, double amount) { return MoneyAt(m, console.current, 452, P + 15, amount); }
bool PanelWinnings(const Machine& m, double amount) { return MoneyAt(m, console.current, 452, P + 37, amount); }
bool PanelCoins(const Machine& m, const std::string& three) {
  return TextAt(m, 532, P + 26, three, testing_support::kSeatInk[console.current]);
}
bool ListBank(const Machine& m, int seat, double amount) {
  return MoneyAt(m, seat, 236 - 104, P - 7 + 11 * seat, amount);
}

std::vector<int> ToneHz(const Machine& m) {
  std::vector<int> out;
  for (const pc::test::Tone& t : m.Tones()) out.push_back(t.hz);
  return out;
}

class VideoConsole : public ::testing::Test {
 protected:
  void SetUp() override { plays = Plays{}; }
  void Begin(const std::vector<testing_support::Player>& players, int sound = 1, int effects = 1) {
    m.WriteFile("iddata.dat", MakeRoster(players, 13, sound, effects));
    ASSERT_TRUE(m.Start(BareMachine));
  }
  void Press(const std::string& keys) {
    m.Keys(keys);
    m.Run();
  }
  casino::ButtonState State(int i) const { return casino::buttonBar.state[i]; }
  Machine m;
};

TEST_F(VideoConsole, DrawsTheCabinetSeatListAndPanel) {
  Begin({{"ANN", 1000}, {"BOB", 250.5}});
  EXPECT_EQ(m.Pixel(300, 100), 9);     // glass
  EXPECT_EQ(m.Pixel(78, 100), 6);      // left post
  EXPECT_EQ(m.Pixel(300, 243), 6);     // bar under the glass
  EXPECT_EQ(m.Pixel(300, 2), 6);       // top rim
  EXPECT_EQ(m.Pixel(78, 2), 10);       // the rim narrows upwards
  EXPECT_EQ(m.Pixel(81, 247), 7);      // slats
  EXPECT_EQ(m.Pixel(80, 300), 3);      // cyan border of the seat list
  EXPECT_EQ(m.Pixel(320, P + 30), 0);  // coin tray
  EXPECT_EQ(m.Pixel(320, P + 52), 8);  // its grey lines
  // Seat strips in the seat colours, names and banks in white.
  EXPECT_EQ(m.Pixel(236, P + 4), 9);
  EXPECT_EQ(m.Pixel(236, P + 15), 12);
  EXPECT_EQ(m.Pixel(236, P + 26), 7);
  EXPECT_EQ(m.Pixel(236, P + 37), 5);
  EXPECT_TRUE(TextAt(m, 84, P + 4, "ANN", 15));
  EXPECT_TRUE(TextAt(m, 84, P + 15, "BOB", 15));
  EXPECT_TRUE(ListBank(m, 1, 1000));
  EXPECT_TRUE(ListBank(m, 2, 250.5));
  // The player panel of seat 1.
  EXPECT_TRUE(TextAt(m, 408, P + 4, "Player:", 15));
  EXPECT_TRUE(TextAt(m, 556 - 24, P + 4, "ANN", 15));
  EXPECT_TRUE(TextAt(m, 408, P + 26, "Last Bet:", 15));
  EXPECT_TRUE(TextAt(m, 408, P + 37, "Winnings:", 15));
  EXPECT_TRUE(PanelBank(m, 1000));
  EXPECT_TRUE(PanelCoins(m, "  0"));
  EXPECT_TRUE(PanelWinnings(m, 0));
  // The screen edges show the strips copied from the cabinet.
  for (int y = 0; y < 350; y += 7) {
    EXPECT_EQ(m.Pixel(10, y), m.Pixel(551, y)) << y;
    EXPECT_EQ(m.Pixel(620, y), m.Pixel(81, y)) << y;
  }
  // First turn: no last bet, so PLAY is off; DRAW is not offered.
  EXPECT_EQ(State(1), casino::ButtonState::kEnabled);
  EXPECT_EQ(State(4), casino::ButtonState::kAbsent);
  EXPECT_EQ(State(6), casino::ButtonState::kAbsent);
  EXPECT_TRUE(TextAt(m, 86 + 1 + (69 - 32) / 2, T + 10, "QUIT", 12))
      << testing_support::FindText(m, "QUIT", 12).first << "," << testing_support::FindText(m, "QUIT", 12).second;
  m.SavePng(testing_support::PicturePath("console-start.png"));
}

TEST_F(VideoConsole, DrawsTheBlackjackMachinesCabinet) {
  plays.blackjackCabinet = true;
  Begin({{"ANN", 1000}});
  m.SavePng(testing_support::PicturePath("console-blackjack.png"));
  struct Px {
    int x, y, colour;
    const char* what;
  };
  const Px cases[] = {
      {82, 0, 6, "rim line 1 starts at 82"},     {81, 0, 10, "and not before"},
      {78, 4, 6, "rim line 5 starts at 78"},     {559, 4, 6, "rim line 5 right end"},
      {77, 7, 6, "top box"},                     {564, 7, 6, "top box right"},
      {565, 7, 10, "nothing right of the box"},  {79, 100, 6, "left post"},
      {562, 100, 6, "right post"},               {82, 100, 2, "green glass"},
      {559, 200, 2, "glass right bottom"},       {300, 201, 2, "the glass covers the bar's top row"},
      {300, 204, 6, "bar"},                      {300, 281, 6, "lower box under the slats"},
      {66, 320, 6, "side line 11 at x 66"},      {575, 320, 6, "side line 11 at x 575"},
      {76, 205, 6, "side line 1 from y 205"},    {66, 274, 10, "side line 11 not yet at y 274"},
      {300, 206, 7, "slats begin under the bar"},
      {72, 275, 7, "slat row 10 reaches x 72"},  {569, 275, 7, "and x 569"},
      {80, 300, 3, "panels as usual"},
  };
  for (const Px& c : cases) {
    // The strips at the screen edges are copies, so look at the cabinet itself.
    EXPECT_EQ(m.Pixel(c.x, c.y), c.colour) << c.what;
  }
  for (int y = 0; y < 350; y += 5) {
    EXPECT_EQ(m.Pixel(20, y), m.Pixel(565, y)) << y;
    EXPECT_EQ(m.Pixel(630, y), m.Pixel(87, y)) << y;
  }
}

// The cabinet painted pixel by pixel from its description, to hold the whole
// screen against: every pixel outside the two panels and the command row.
struct Reference {
  int px[gfx::kHeight][gfx::kWidth];
  Reference() {
    for (auto& row : px)
      for (int& p : row) p = 10;
  }
  void Put(int x, int y, int c) {
    if (x >= 0 && x < gfx::kWidth && y >= 0 && y < gfx::kHeight) px[y][x] = c;
  }
  void HLine(int x1, int x2, int y, int c) {
    for (int x = x1; x <= x2; ++x) Put(x, y, c);
  }
  void VLine(int x, int y1, int y2, int c) {
    for (int y = y1; y <= y2; ++y) Put(x, y, c);
  }
  void Box(int x1, int y1, int x2, int y2, int c) {
    for (int y = y1; y <= y2; ++y) HLine(x1, x2, y, c);
  }
  // The coin tray with k = 13, then the strips copied to the screen edges.
  void TrayAndSides(int leftFrom, int rightFrom) {
    for (int y = P + 13; y <= P + 48; ++y) {
      const double t = (y - (P + 13)) / 35.0;
      HLine(static_cast<int>(260 - 10 * t + 0.5), static_cast<int>(380 + 10 * t + 0.5), y, 0);
    }
    for (int i = 1; i <= 10; ++i) HLine(250 + i, 391 - i, P + 48 + i, 8);
    for (auto& row : px)
      for (int x = 0; x <= 30; ++x) {
        row[x] = row[leftFrom + x];
        row[609 + x] = row[rightFrom + x];
      }
  }
};

void StandardCabinet(Reference& r, int G, int glass) {
  for (int i = 1; i <= 5; ++i) r.HLine(82 - i, 559 + i, i - 1, 6);
  r.Box(76, 5, 565, 9, 6);
  r.Box(76, 10, 80, G, 6);
  r.Box(561, 10, 565, G, 6);
  r.Box(76, G + 1, 565, G + 6, 6);
  r.Box(81, 10, 560, G, glass);
  for (int i = 1; i <= 5; ++i) r.HLine(69 + i, 572 - i, 344 + i, 6);
  for (int i = 1; i <= 6; ++i) {
    r.VLine(76 - i, G - 2 + 7 * i, 345, 6);
    r.VLine(565 + i, G - 2 + 7 * i, 345, 6);
  }
  r.Box(76, G + 6, 565, 345, 6);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 7; ++j) r.HLine(81 - i, 560 + i, G - 2 + 7 * i + j, 7);
  r.TrayAndSides(541, 70);
}

void BlackjackCabinet(Reference& r) {
  for (int i = 1; i <= 5; ++i) r.HLine(83 - i, 558 + i, i - 1, 6);
  r.Box(77, 5, 564, 9, 6);
  r.Box(77, 10, 81, 200, 6);
  r.Box(560, 10, 564, 200, 6);
  r.Box(77, 201, 564, 206, 6);
  r.Box(82, 10, 559, 201, 2);
  for (int i = 1; i <= 5; ++i) r.HLine(65 + i, 576 - i, 344 + i, 6);
  for (int i = 1; i <= 11; ++i) {
    r.VLine(77 - i, 198 + 7 * i, 345, 6);
    r.VLine(564 + i, 198 + 7 * i, 345, 6);
  }
  r.Box(77, 206, 564, 345, 6);
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 7; ++j) r.HLine(82 - i, 559 + i, 198 + 7 * i + j, 7);
  r.TrayAndSides(545, 66);
}

// The panels (with their 3-pixel borders) and the command row hold text and
// are looked at by the tests of their own; so are their copies at the edges.
bool InPanelOrRow(int x, int y, int leftFrom, int rightFrom) {
  if (x <= 30) x += leftFrom;
  else if (x >= 609) x = x - 609 + rightFrom;
  const bool panel = y >= P - 1 && y <= P + 49 && ((x >= 79 && x <= 241) || (x >= 399 && x <= 561));
  const bool row = y >= T - 1 && y <= T + 27 && x >= 85 && x <= 556;
  return panel || row;
}

int Mismatches(const Machine& m, const Reference& r, int leftFrom, int rightFrom, std::string& first) {
  int bad = 0;
  for (int y = 0; y < gfx::kHeight; ++y)
    for (int x = 0; x < gfx::kWidth; ++x) {
      if (InPanelOrRow(x, y, leftFrom, rightFrom) || m.Pixel(x, y) == r.px[y][x]) continue;
      if (bad++ == 0)
        first = std::to_string(x) + "," + std::to_string(y) + " is " + std::to_string(m.Pixel(x, y)) +
                ", not " + std::to_string(r.px[y][x]);
    }
  return bad;
}

TEST_F(VideoConsole, TheCabinetIsDrawnExactlyAsDescribed) {
  Begin({{"ANN", 1000}});
  static Reference r;
  r = Reference{};
  StandardCabinet(r, 240, 9);
  std::string first;
  EXPECT_EQ(Mismatches(m, r, 541, 70, first), 0) << "first at " << first;
}

TEST_F(VideoConsole, TheBlackjackCabinetIsDrawnExactlyAsDescribed) {
  plays.blackjackCabinet = true;
  Begin({{"ANN", 1000}});
  static Reference r;
  r = Reference{};
  BlackjackCabinet(r);
  std::string first;
  EXPECT_EQ(Mismatches(m, r, 545, 66, first), 0) << "first at " << first;
}

TEST_F(VideoConsole, OneCoinUpToTheMaximumStartsThePlay) {
  Begin({{"ANN", 1000}});
  Press("OOOO");
  EXPECT_EQ(plays.count, 0);
  EXPECT_TRUE(PanelBank(m, 996));
  EXPECT_TRUE(PanelCoins(m, "  4"));
  EXPECT_EQ(State(4), casino::ButtonState::kEnabled);  // PLAY now offered
  Press("O");
  ASSERT_EQ(plays.count, 1);
  EXPECT_EQ(plays.started[0], 'O');
  EXPECT_EQ(plays.bet[0], 5);
  EXPECT_TRUE(PanelBank(m, 995));
  EXPECT_EQ(ToneHz(m), std::vector<int>(5, 440));
  for (const pc::test::Tone& t : m.Tones()) EXPECT_EQ(t.ms, 80);
  // After the play: QUIT and NEXT PLAYER only.
  EXPECT_EQ(State(1), casino::ButtonState::kEnabled);
  EXPECT_EQ(State(2), casino::ButtonState::kAbsent);
  EXPECT_EQ(State(4), casino::ButtonState::kAlternate);
  EXPECT_TRUE(TextAt(m, 326 + 1 + (69 - 32) / 2, T + 5, "NEXT", 12));
  EXPECT_TRUE(TextAt(m, 326 + 1 + (69 - 48) / 2, T + 15, "PLAYER", 12));
  // The seat list shows the new bank only now.
  EXPECT_TRUE(ListBank(m, 1, 995));
}

TEST_F(VideoConsole, SeatListKeepsTheTurnsBankDuringCoinEntry) {
  Begin({{"ANN", 1000}});
  Press("OO");
  EXPECT_TRUE(PanelBank(m, 998));
  EXPECT_TRUE(ListBank(m, 1, 1000));
}

TEST_F(VideoConsole, MaximumCoinsFillsUpToTheMaximumAndStarts) {
  Begin({{"ANN", 1000}});
  Press("M");
  ASSERT_EQ(plays.count, 1);
  EXPECT_EQ(plays.bet[0], 5);
  EXPECT_EQ(ToneHz(m), std::vector<int>(5, 440));
  // Next turn: one coin, then MAXIMUM adds the four that are missing.
  Press("NO");
  EXPECT_TRUE(PanelCoins(m, "  1"));
  Press("M");
  ASSERT_EQ(plays.count, 2);
  EXPECT_EQ(plays.started[1], 'M');
  EXPECT_EQ(plays.bet[1], 5);
  EXPECT_TRUE(PanelBank(m, 990));
  // And MAXIMUM at the start of a turn begins a new bet, not the last one plus five.
  Press("NM");
  EXPECT_EQ(plays.bet[2], 5);
  EXPECT_TRUE(PanelBank(m, 985));
}

TEST_F(VideoConsole, MaximumCoinsAtAMaximumOfNothingAddsNoneAndStarts) {
  plays.maximumBet = 0;
  Begin({{"ANN", 1000}});
  Press("M");
  ASSERT_EQ(plays.count, 1);
  EXPECT_EQ(plays.bet[0], 0);
  EXPECT_TRUE(m.Tones().empty());
  EXPECT_TRUE(PanelBank(m, 1000));
}

TEST_F(VideoConsole, PlayAtTheStartOfATurnChargesTheLastBetAgain) {
  Begin({{"ANN", 1000}});
  Press("OOOP");
  ASSERT_EQ(plays.count, 1);
  EXPECT_EQ(plays.started[0], 'P');
  EXPECT_EQ(plays.bet[0], 3);
  Press("N");
  EXPECT_TRUE(TextAt(m, 408, P + 26, "Last Bet:", 15));
  EXPECT_TRUE(PanelCoins(m, "  3"));
  EXPECT_EQ(State(4), casino::ButtonState::kEnabled);  // the last bet can be played again
  m.ClearTimeline();
  Press("P");
  ASSERT_EQ(plays.count, 2);
  EXPECT_EQ(plays.bet[1], 3);
  EXPECT_TRUE(PanelBank(m, 994));
  EXPECT_EQ(ToneHz(m), std::vector<int>(3, 440));
  EXPECT_TRUE(TextAt(m, 408, P + 26, "Coins In:", 15));
}

TEST_F(VideoConsole, FirstOneCoinOfATurnStartsANewBet) {
  Begin({{"ANN", 1000}});
  Press("OOOPN");
  EXPECT_TRUE(TextAt(m, 408, P + 26, "Last Bet:", 15));
  const int resetsBefore = plays.resets;
  Press("O");
  EXPECT_TRUE(PanelCoins(m, "  1"));
  EXPECT_TRUE(PanelBank(m, 996));
  EXPECT_TRUE(TextAt(m, 408, P + 26, "Coins In:", 15));
  EXPECT_EQ(plays.resets, resetsBefore + 1);  // the game clears its play area
  Press("O");
  EXPECT_TRUE(PanelCoins(m, "  2"));
  EXPECT_EQ(plays.resets, resetsBefore + 1);  // only for the first coin
}

TEST_F(VideoConsole, QuitAndSkipTurnAreOffOnceACoinIsIn) {
  Begin({{"ANN", 1000}, {"BOB", 500}});
  EXPECT_EQ(State(1), casino::ButtonState::kEnabled);
  EXPECT_EQ(State(5), casino::ButtonState::kEnabled);
  Press("O");
  EXPECT_EQ(State(1), casino::ButtonState::kAbsent);
  EXPECT_EQ(State(5), casino::ButtonState::kAbsent);
  EXPECT_EQ(m.Pixel(90, T + 3), 0);  // drawn with a black face
  Press("QS");
  EXPECT_FALSE(m.Ended());
  EXPECT_EQ(console.current, 1);
  m.Click(86 + 35, T + 13);  // a click on the disabled QUIT
  m.Run();
  EXPECT_FALSE(m.Ended());
  Press("P");
  EXPECT_EQ(plays.count, 1);
  EXPECT_EQ(plays.bet[0], 1);
}

// A cursor or function key comes as a zero and its scan code; the scan codes
// of End, Right, Down, Page Down and Delete are the letters O, M, P, Q and S,
// and must not put coins in, start a play, skip or quit.
TEST_F(VideoConsole, CursorKeysAreNotCommands) {
  Begin({{"ANN", 1000}, {"BOB", 500}});
  Press("OOPN");  // ANN's last bet: 2
  Press("S");     // BOB skips; ANN's turn with a last bet of 2 again
  ASSERT_EQ(console.current, 1);
  for (int scan : {pc::kEnd, pc::kRight, pc::kDown, pc::kDelete, pc::kPgDn}) {
    m.ExtKey(scan);
    m.Run();
    EXPECT_FALSE(m.Ended()) << scan;
    EXPECT_EQ(plays.count, 1) << scan;
    EXPECT_EQ(console.current, 1) << scan;
    EXPECT_TRUE(PanelBank(m, 998)) << scan;
    EXPECT_TRUE(TextAt(m, 408, P + 26, "Last Bet:", 15)) << scan;
  }
  // After a play too: Page Down does not quit, Down does not pass the machine.
  Press("P");
  ASSERT_EQ(plays.count, 2);
  m.ExtKey(pc::kPgDn);
  m.ExtKey(pc::kDown);
  m.Run();
  EXPECT_FALSE(m.Ended());
  EXPECT_EQ(State(4), casino::ButtonState::kAlternate);
  Press("N");
  EXPECT_EQ(console.current, 2);
}

TEST_F(VideoConsole, SkipTurnPassesTheMachineOnAndOnePlayerKeepsIt) {
  Begin({{"ANN", 1000}, {"BOB", 500}});
  Press("S");
  EXPECT_EQ(console.current, 2);
  EXPECT_TRUE(TextAt(m, 556 - 24, P + 4, "BOB", 15));
  EXPECT_TRUE(PanelBank(m, 500));
  EXPECT_EQ(m.Pixel(404, P + 4), 12);  // the panel in seat 2's colour
  Press("S");
  EXPECT_EQ(console.current, 1);
}

TEST_F(VideoConsole, OnePlayerMustStillPressNextPlayer) {
  Begin({{"ANN", 1000}});
  Press("S");
  EXPECT_EQ(console.current, 1);
  Press("M");
  ASSERT_EQ(plays.count, 1);
  Press("OMP");  // ignored: only QUIT and NEXT PLAYER are offered
  EXPECT_EQ(plays.count, 1);
  EXPECT_TRUE(PanelBank(m, 995));
  m.Click(326 + 35, T + 13);  // NEXT PLAYER by its button
  m.Run();
  EXPECT_EQ(console.current, 1);
  EXPECT_EQ(State(4), casino::ButtonState::kEnabled);
  EXPECT_EQ(State(1), casino::ButtonState::kEnabled);
  Press("M");
  EXPECT_EQ(plays.count, 2);
}

TEST_F(VideoConsole, NextPlayerGoesRoundTheSeats) {
  Begin({{"ANN", 1000}, {"BOB", 500}, {"CY", 100}});
  Press("MN");
  EXPECT_EQ(console.current, 2);
  Press("MN");
  EXPECT_EQ(console.current, 3);
  Press("MN");
  EXPECT_EQ(console.current, 1);
  EXPECT_TRUE(ListBank(m, 1, 995));
  EXPECT_TRUE(ListBank(m, 2, 495));
  EXPECT_TRUE(ListBank(m, 3, 95));
}

TEST_F(VideoConsole, ASmallBankTakesACoinAndGoesNegative) {
  Begin({{"ANN", 0.5}});
  Press("O");
  EXPECT_TRUE(PanelBank(m, -0.5));
  EXPECT_TRUE(TextAt(m, 452 + 8 * 8, P + 15, "-0.50", 15));
}

TEST_F(VideoConsole, CountUpPaysUnitByUnitWithRisingTones) {
  plays.winUnits = 3;
  Begin({{"ANN", 100}});
  m.ClearTimeline();
  Press("OP");
  ASSERT_EQ(plays.count, 1);
  const std::vector<int> expected = {440, 1010, 1020, 1030};
  EXPECT_EQ(ToneHz(m), expected);
  EXPECT_TRUE(PanelBank(m, 102));
  EXPECT_TRUE(PanelWinnings(m, 3));
  m.SavePng(testing_support::PicturePath("console-countup.png"));
  // Coin tone, then per unit its 10 ms tone, 20 ms with the figure erased and
  // 10 ms with it shown.
  const std::vector<int> pauses = {80, 10, 20, 10, 10, 20, 10, 10, 20, 10};
  EXPECT_EQ(m.Delays(), pauses);
  // The next turn's panel shows no winnings.
  Press("N");
  EXPECT_TRUE(PanelWinnings(m, 0));
  EXPECT_TRUE(ListBank(m, 1, 102));
}

TEST_F(VideoConsole, WithSoundOffNoToneTakesTimeButThePausesRemain) {
  plays.winUnits = 3;
  Begin({{"ANN", 100}}, /*sound=*/0);
  m.ClearTimeline();
  const uint64_t start = m.NowMs();
  Press("M");
  ASSERT_EQ(plays.count, 1);
  EXPECT_TRUE(m.Tones().empty());
  const std::vector<int> pauses = {20, 10, 20, 10, 20, 10};
  EXPECT_EQ(m.Delays(), pauses);
  // Five coins and three units in 90 ms of pauses (and the idle waits of the keys).
  EXPECT_LT(m.NowMs() - start, 90u + 20u);
  EXPECT_TRUE(PanelBank(m, 98));
}

// The count-up's rising ticks ask for sound switched on (1) outright; any
// other roster byte leaves them out, while every other tone only stays
// silent for 0.
TEST_F(VideoConsole, TheCountUpTicksOnlyWithSoundOne) {
  plays.winUnits = 2;
  Begin({{"ANN", 100}}, /*sound=*/2);
  m.ClearTimeline();
  Press("OP");
  ASSERT_EQ(plays.count, 1);
  EXPECT_EQ(ToneHz(m), std::vector<int>({440}));
  EXPECT_EQ(m.Delays(), std::vector<int>({80, 20, 10, 20, 10}));
  EXPECT_TRUE(PanelBank(m, 101));
}

TEST_F(VideoConsole, WithEffectsOffCoinsAndWinsGoInAtOnce) {
  plays.winUnits = 4;
  Begin({{"ANN", 100}}, /*sound=*/1, /*effects=*/0);
  Press("OOP");  // a last bet of 2
  Press("N");
  m.ClearTimeline();
  Press("P");
  ASSERT_EQ(plays.count, 2);
  // Two coin tones, then one tone for the whole win; no count-up pauses.
  const std::vector<int> expected = {440, 440, 1000};
  EXPECT_EQ(ToneHz(m), expected);
  EXPECT_EQ(m.Delays(), std::vector<int>({80, 80, 10}));
  EXPECT_TRUE(PanelBank(m, 100 - 2 + 4 - 2 + 4));
  EXPECT_TRUE(PanelWinnings(m, 4));
  Press("NM");
  EXPECT_EQ(plays.bet[2], 5);
  EXPECT_TRUE(PanelBank(m, 104 - 5 + 4));
}

TEST_F(VideoConsole, QuitWritesEveryBankAndBet) {
  Begin({{"ANN", 1000}, {"BOB", 500}});
  Press("OOPN");  // ANN plays 2
  Press("MN");    // BOB plays 5
  Press("Q");
  ASSERT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
  const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 1), 998);
  EXPECT_EQ(RosterBet(file, 1), 2);
  EXPECT_EQ(RosterBank(file, 2), 495);
  EXPECT_EQ(RosterBet(file, 2), 5);
}

TEST_F(VideoConsole, TheRostersOldBetsAreClearedAtStart) {
  m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000, 7}}, 13));
  ASSERT_TRUE(m.Start(BareMachine));
  EXPECT_TRUE(PanelCoins(m, "  0"));
  EXPECT_EQ(State(4), casino::ButtonState::kAbsent);
  Press("Q");
  EXPECT_EQ(RosterBet(m.ReadFile("iddata.dat"), 1), 0);
}

// The player closes the window while the program waits: the close handler
// runs on the program's thread and the program ends with code 0.
void CloseWindow(Machine& m) {
  m.CloseWindow();
  m.Run();
  ASSERT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
}

TEST_F(VideoConsole, ClosingWithCoinsInGivesThemBack) {
  Begin({{"ANN", 1000}, {"BOB", 500}});
  Press("OOPN");  // ANN: last bet 2, bank 998
  Press("OOO");   // BOB puts three coins in and closes the window
  CloseWindow(m);
  const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 1), 998);
  EXPECT_EQ(RosterBet(file, 1), 2);
  EXPECT_EQ(RosterBank(file, 2), 500);
  EXPECT_EQ(RosterBet(file, 2), 0);
}

TEST_F(VideoConsole, ClosingWhileAWinIsCountedPaysItInFull) {
  plays.winUnits = 7;
  plays.closeDuringWin = true;
  Begin({{"ANN", 1000}, {"BOB", 500}});
  Press("M");  // five coins in, seven coins won, the window closed as they are counted
  ASSERT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
  const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 1), 1000 - 5 + 7);
  EXPECT_EQ(RosterBet(file, 1), 5);
  EXPECT_EQ(RosterBank(file, 2), 500);
}

TEST_F(VideoConsole, ClosingAfterAPlayKeepsItsResult) {
  plays.winUnits = 2;
  Begin({{"ANN", 1000}});
  Press("OOOP");
  CloseWindow(m);
  const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 1), 999);
  EXPECT_EQ(RosterBet(file, 1), 3);
}

}  // namespace

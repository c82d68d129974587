// The roulette program end to end on the test machine: keys and clicks in,
// the screen at its fixed places, the pauses and the roster file out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "common/money.h"
#include "common/seat_panel.h"
#include "games/roulette/roulette.h"
#include "games/roulette/roulette_rules.h"
#include "platform/gfx.h"
#include "tests/support.h"

using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::Player;
using testing_support::RosterBank;
using testing_support::RosterBet;
using testing_support::TextAt;

namespace {

constexpr int kSeatColour[5] = {0, 9, 12, 7, 5};

struct Table {
  Machine m;
  int n = 0;
  explicit Table(const std::vector<Player>& players, int sound = 1) : n(static_cast<int>(players.size())) {
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster(players, 23, sound));
    EXPECT_TRUE(m.Start(roulette::Run));
  }
  void Do(const std::string& keys) {
    m.Keys(keys);
    m.Run();
  }
  void Click(int x, int y) {
    m.Click(x, y);
    m.Run();
  }
  void Arrow(int scan) {
    m.ExtKey(scan);
    m.Run();
  }
  int L() const { return 575 - 88 * n; }
  // The visible part of a panel figure: row 1 bank, 2 bet, 3 win.
  bool Shows(int seat, int row, const std::string& text) const {
    const int right = L() + 56 + 88 * seat;
    return TextAt(m, right - 8 * static_cast<int>(text.size()), 1 + 2 + 8 * row, text, testing_support::kSeatInk[seat]);
  }
  bool Bank(int seat, double amount) const { return Shows(seat, 1, Visible(casino::FormatMoney(amount))); }
  bool Win(int seat, double amount) const { return Shows(seat, 3, Visible(casino::FormatMoney(amount))); }
  bool Bet(int seat, int amount) const { return Shows(seat, 2, std::to_string(amount)); }
  bool WinRowEmpty(int seat) const {
    for (int x = L() + 88 * seat - 25; x < L() + 88 * seat + 58; ++x)
      for (int y = 27; y < 35; ++y)
        if (m.Pixel(x, y) == gfx::kWhite) return false;
    return true;
  }
  int Chip(int x, int y) const { return m.Pixel(x, y) == m.Pixel(x + 1, y + 1) ? m.Pixel(x, y) : -1; }
  static std::string Visible(const std::string& s) { return s.substr(s.find_first_not_of(' ')); }
};

std::vector<uint8_t> Screen(const Machine& m) {
  std::vector<uint8_t> s;
  for (int y = 0; y < gfx::kHeight; ++y)
    for (int x = 0; x < gfx::kWidth; ++x) s.push_back(static_cast<uint8_t>(m.Pixel(x, y)));
  return s;
}

TEST(RouletteScreen, StartsWithPanelPictureSelectionAndButtons) {
  Table t({{"ANN", 1000}, {"BOB", 2500}});
  Machine& m = t.m;
  m.SavePng(testing_support::PicturePath("roulette_start.png"));
  // Panel: L = 575 - 88 * 2, frame light green from y 1 to 37.
  EXPECT_EQ(m.Pixel(399, 20), 10);
  EXPECT_EQ(m.Pixel(635, 20), 10);
  EXPECT_EQ(m.Pixel(636, 20), 0);
  EXPECT_TRUE(TextAt(m, 399 + 16 + 88 - 12, 3, "ANN", gfx::kWhite));
  EXPECT_TRUE(t.Bank(1, 1000));
  EXPECT_TRUE(t.Bank(2, 2500));
  EXPECT_TRUE(t.Bet(1, 0));
  EXPECT_TRUE(TextAt(m, 403, 27, "Win:", 12));
  // Pocket 3 is selected: its cell framed in dark grey, its neighbour's not.
  EXPECT_EQ(m.Pixel(300, 140), gfx::kDarkGrey);
  EXPECT_EQ(m.Pixel(310, 160), gfx::kDarkGrey);
  EXPECT_EQ(m.Pixel(340, 140), gfx::kYellow);
  EXPECT_EQ(m.Pixel(330, 196), gfx::kYellow);
  // Buttons: QUIT alone on button 1, the seats' names on 3 and 4.
  EXPECT_TRUE(TextAt(m, 105, 324, "QUIT", 12));
  EXPECT_TRUE(TextAt(m, 246 + 1 + 22, 319, "ANN", 12));
  EXPECT_TRUE(TextAt(m, 246 + 1 + 22, 329, "(1)", 12));
  EXPECT_EQ(m.Pixel(412, 322), 8);  // seat 3's button is not there: dark face
  // The wheel's pockets are painted in palette entries 1 to 4, red and grey.
  std::map<int, int> rim;
  for (int a = 0; a < 360; a += 3) {
    const double r = 72, rad = a * M_PI / 180;
    ++rim[m.Pixel(124 + static_cast<int>(r * std::cos(rad)), 200 - static_cast<int>(r * 0.775 * std::sin(rad)))];
  }
  for (int e = 1; e <= 4; ++e) EXPECT_GT(rim[e], 10) << "entry " << e;
  EXPECT_EQ(gfx::TheScreen().palette[1], gfx::kDefaultPalette[4]);
  EXPECT_EQ(gfx::TheScreen().palette[2], gfx::kDefaultPalette[8]);
  EXPECT_EQ(gfx::TheScreen().palette[3], gfx::kDefaultPalette[8]);
  EXPECT_EQ(gfx::TheScreen().palette[4], gfx::kDefaultPalette[4]);
  EXPECT_TRUE(m.Tones().empty());
}

TEST(RouletteScreen, OneAndFourSeatPanels) {
  {
    Table t({{"ANN", 1000}});
    EXPECT_EQ(t.m.Pixel(487, 10), 10);
    EXPECT_EQ(t.m.Pixel(486, 10), 0);
    EXPECT_EQ(t.m.Pixel(635, 10), 10);
    EXPECT_EQ(t.m.Pixel(487 + 88 - 26, 20), 9);  // the seat column
    EXPECT_EQ(t.m.Pixel(487 + 88 + 58, 20), 9);
  }
  {
    Table t({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}});
    const int L = 575 - 88 * 4;
    EXPECT_EQ(L, 223);
    EXPECT_EQ(t.m.Pixel(L, 10), 10);
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(t.m.Pixel(L + 88 * i - 26, 20), kSeatColour[i]) << i;
      EXPECT_EQ(t.m.Pixel(L + 88 * i + 58, 20), kSeatColour[i]) << i;
      EXPECT_TRUE(t.Bank(i, i)) << i;
    }
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(t.m.Pixel(L + 60 + 88 * i, 20), 10) << "divider " << i;
  }
}

struct SettleCase {
  const char* what;
  const char* amountKeys;  // typed after "A"
  int x, y;                // the click that places the chip
  int chipX, chipY;
  int random;              // Random(38) gives the pocket - 1
  double win;
};

TEST(RouletteSpin, SettlesTheExamples) {
  const SettleCase cases[] = {
      {"$5 on 17", "", 410, 178, 410, 178, 16, 175},
      {"$10 on RED, 00", "10\r", 400, 273, 400, 273, 37, -10},
      {"$10 on the five numbers, 2", "10\r", 300, 232, 300, 124, 1, 60},
      {"$5 on 0-00, 0", "", 290, 178, 290, 178, 36, 85},
  };
  for (const SettleCase& c : cases) {
    SCOPED_TRACE(c.what);
    Table t({{"ANN", 1000}});
    t.Do("1");
    if (*c.amountKeys) t.Do(std::string("A") + c.amountKeys);
    t.Click(c.x, c.y);
    const int stake = *c.amountKeys ? 10 : 5;
    EXPECT_EQ(t.Chip(c.chipX, c.chipY), 9);
    EXPECT_TRUE(t.Bank(1, 1000 - stake));
    EXPECT_TRUE(t.Bet(1, stake));
    t.Do("Q");
    t.m.RandomValues({c.random});
    t.m.ClearTimeline();
    t.Do("S");
    EXPECT_TRUE(t.Win(1, c.win));
    EXPECT_TRUE(t.Bank(1, 1000 - stake + c.win));
    EXPECT_TRUE(t.Bet(1, stake));  // the chip is bought again and stays
    EXPECT_EQ(t.Chip(c.chipX, c.chipY), 9);
    // Quitting is refused while the chip lies there.
    t.Do("Q");
    EXPECT_FALSE(t.m.Ended());
  }
}

TEST(RouletteSpin, BallResultWindowFramesAndWins) {
  Table t({{"ANN", 1000}, {"BOB", 1000}});
  t.Do("1");
  t.Click(410, 178);  // 17
  t.Do("Q2");
  t.Click(400, 273);  // RED
  t.Do("Q");
  t.m.ClearTimeline();
  t.m.RandomValues({16});
  auto wheel = [&t] {
    std::vector<int> v;
    for (int y = 102; y < 312; ++y)
      for (int x = 0; x < 250; ++x) v.push_back(t.m.Pixel(x, y));
    return v;
  };
  const std::vector<int> before = wheel();
  t.Do("S");
  t.m.SavePng(testing_support::PicturePath("roulette_spin.png"));
  EXPECT_EQ(wheel(), before);  // the ball left no trace
  // 65 ball positions held 15 ms each, and not a sound.
  const std::vector<int> delays = t.m.Delays();
  EXPECT_EQ(delays, std::vector<int>(65, 15));
  EXPECT_TRUE(t.m.Tones().empty());
  // After 32 rotations the palette is back at its first setting.
  EXPECT_EQ(gfx::TheScreen().palette[1], gfx::kDefaultPalette[4]);
  EXPECT_EQ(gfx::TheScreen().palette[3], gfx::kDefaultPalette[8]);
  // 17 is black between red 32 and red 5: red, black, red.
  EXPECT_EQ(t.m.Pixel(125, 97), 0);
  EXPECT_EQ(t.m.Pixel(67, 88), 4);
  EXPECT_EQ(t.m.Pixel(185, 88), 4);
  EXPECT_EQ(t.m.Pixel(125, 80), gfx::kWhite);  // the ball
  // Magenta: the cell, its column (middle row), 2nd 12, 1-18, ODD, BLACK.
  EXPECT_EQ(t.m.Pixel(400, 170), gfx::kMagenta);
  EXPECT_EQ(t.m.Pixel(560, 170), gfx::kMagenta);
  EXPECT_EQ(t.m.Pixel(380, 240), gfx::kMagenta);
  EXPECT_EQ(t.m.Pixel(300, 270), gfx::kMagenta);
  EXPECT_EQ(t.m.Pixel(480, 280), gfx::kMagenta);
  EXPECT_EQ(t.m.Pixel(440, 280), gfx::kMagenta);
  EXPECT_EQ(t.m.Pixel(400, 280), gfx::kYellow);  // RED lost
  EXPECT_TRUE(t.Win(1, 175));
  EXPECT_TRUE(t.Win(2, -5));
  EXPECT_TRUE(t.Bank(1, 1175 - 5));
  EXPECT_TRUE(t.Bank(2, 995 - 5));
  // The next command clears the wins and the outside boxes' frames.
  t.Do("X");
  EXPECT_TRUE(t.WinRowEmpty(1));
  EXPECT_TRUE(t.WinRowEmpty(2));
  EXPECT_EQ(t.m.Pixel(560, 170), gfx::kYellow);
  EXPECT_EQ(t.m.Pixel(380, 240), gfx::kYellow);
  EXPECT_EQ(t.m.Pixel(300, 270), gfx::kYellow);
  EXPECT_EQ(t.m.Pixel(440, 280), gfx::kYellow);
  EXPECT_TRUE(t.Bank(1, 1170));
}

TEST(RouletteSpin, ResultColoursOfTheFan) {
  // (pocket - 1, left, middle, right)
  const int cases[][4] = {{0, 0, 4, 10}, {1, 4, 0, 10}, {26, 10, 4, 0}, {27, 10, 0, 4},
                          {36, 0, 10, 0}, {37, 4, 10, 4}, {2, 0, 4, 0}};
  for (const auto& c : cases) {
    Table t({{"ANN", 1000}});
    t.Do("1\rQ");
    t.m.RandomValues({c[0]});
    t.Do("S");
    EXPECT_EQ(t.m.Pixel(67, 88), c[1]) << roulette::PocketLabel(c[0] + 1);
    EXPECT_EQ(t.m.Pixel(125, 97), c[2]) << roulette::PocketLabel(c[0] + 1);
    EXPECT_EQ(t.m.Pixel(185, 88), c[3]) << roulette::PocketLabel(c[0] + 1);
  }
}

TEST(RouletteBets, ClicksPickSpotsAndTheSameClickTakesTheChipOff) {
  Table t({{"ANN", 1000}});
  t.Do("1");
  const std::vector<uint8_t> before = Screen(t.m);
  t.Click(310, 233);
  EXPECT_EQ(t.Chip(310, 124), 9);  // the street 1-2-3
  EXPECT_TRUE(t.Bank(1, 995));
  t.Click(310, 124);  // the same street: the chip comes off
  EXPECT_TRUE(t.Bank(1, 1000));
  EXPECT_TRUE(t.Bet(1, 0));
  EXPECT_NE(t.Chip(310, 124), 9);
  t.Click(300, 232);
  EXPECT_EQ(t.Chip(300, 124), 9);  // the five numbers
  t.Click(300, 124);
  // Back where it started: selection on 3 ... once it is selected again.
  t.Click(310, 142);
  t.Click(310, 142);
  EXPECT_EQ(Screen(t.m), before);
  t.Click(380, 240);  // between two dozens: nothing
  EXPECT_EQ(Screen(t.m), before);
  EXPECT_TRUE(t.Bank(1, 1000));
}

TEST(RouletteBets, ChipShowsTheCurrentSeatElseTheHighest) {
  Table t({{"ANN", 1000}, {"BOB", 1000}, {"CAT", 1000}});
  t.Do("3");
  t.Click(430, 142);
  t.Do("Q2");
  t.Click(430, 142);
  EXPECT_EQ(t.Chip(430, 142), 12);  // seat 2 just put its chip there
  t.Do("Q1");
  t.Click(430, 142);
  EXPECT_EQ(t.Chip(430, 142), 9);
  t.Click(430, 142);
  EXPECT_EQ(t.Chip(430, 142), 7);  // seat 1 gone: the highest seat, 3
  EXPECT_TRUE(t.Bank(1, 1000));
  EXPECT_TRUE(t.Bank(2, 995));
  EXPECT_TRUE(t.Bank(3, 995));
}

TEST(RouletteBets, RemoveReturnsTheSeatsOrEveryonesChips) {
  Table t({{"ANN", 1000}, {"BOB", 1000}});
  t.Do("1");
  t.Click(310, 142);
  t.Click(550, 178);
  t.Do("Q2");
  t.Click(500, 250);
  t.Do("Q1");
  EXPECT_TRUE(t.Bank(1, 990));
  t.Do("R");  // seat 1's chips only
  EXPECT_TRUE(t.Bank(1, 1000));
  EXPECT_TRUE(t.Bet(1, 0));
  EXPECT_NE(t.Chip(550, 178), 9);
  EXPECT_EQ(t.Chip(500, 250), 12);
  EXPECT_TRUE(t.Bank(2, 995));
  t.Do("Q");
  t.Do("Q");  // BOB's chip is still there
  EXPECT_FALSE(t.m.Ended());
  t.Do("R");  // everyone's
  EXPECT_EQ(t.m.Pixel(300, 140), gfx::kDarkGrey);  // the selection is back on 3
  EXPECT_EQ(t.m.Pixel(500, 250), t.m.Pixel(501, 250));  // no chip left behind
  EXPECT_TRUE(t.Bank(2, 1000));
  EXPECT_TRUE(t.Bet(2, 0));
  EXPECT_NE(t.Chip(500, 250), 12);
  t.Do("Q");
  ASSERT_TRUE(t.m.Ended());
  EXPECT_EQ(t.m.ExitCode(), 0);
  const std::vector<uint8_t> roster = t.m.ReadFile("iddata.dat");
  for (int s = 1; s <= 2; ++s) {
    EXPECT_EQ(RosterBank(roster, s), 1000);
    EXPECT_EQ(RosterBet(roster, s), 0);
  }
}

// The betting seat's chips read in words in the message strip from the
// moment it starts betting; the seat choice puts back what the strip covered.
TEST(RouletteBets, TheBettingSeatsStakesStandInTheStrip) {
  Table t({{"ANN", 1000}, {"BOB", 1000}});
  auto strip = [&t] {
    std::vector<int> v;
    for (int y = 81; y <= 97; ++y)
      for (int x = 1; x <= 500; ++x) v.push_back(t.m.Pixel(x, y));
    return v;
  };
  const std::vector<int> before = strip();
  t.Do("1");
  EXPECT_TRUE(TextAt(t.m, 30, 90, "ANN: no bets", 12));
  t.Click(410, 178);  // 17
  t.Click(400, 273);  // RED
  t.Click(350, 160);  // the split of 8 and 9
  EXPECT_TRUE(TextAt(t.m, 30, 90, "ANN: 17 $5, Split 8/9 $5, Red $5", 12));
  t.Click(410, 178);  // 17 comes off
  EXPECT_TRUE(TextAt(t.m, 30, 90, "ANN: Split 8/9 $5, Red $5", 12));
  EXPECT_EQ(t.m.Pixel(29 + 8 * 26, 93), 0);  // the longer line left nothing behind
  t.m.SavePng(testing_support::PicturePath("roulette_stakes.png"));
  t.Do("S");  // a passing message, then the stakes again
  EXPECT_TRUE(TextAt(t.m, 30, 90, "ANN: Split 8/9 $5, Red $5", 12));
  t.Do("Q");
  EXPECT_EQ(strip(), before);
  t.Do("2");
  EXPECT_TRUE(TextAt(t.m, 30, 90, "BOB: no bets", 12));
  t.Do("Q1R");  // taking the seat's chips back says so
  EXPECT_TRUE(TextAt(t.m, 30, 90, "ANN: no bets", 12));
  t.Do("Q");
  EXPECT_EQ(strip(), before);
}

TEST(RouletteBets, AmountTakesTwoDigitsAndZeroPutsNothingDown) {
  Table t({{"ANN", 1000}});
  t.Do("1A123\r");
  EXPECT_TRUE(TextAt(t.m, 246 + 1 + 26, 329, "12", 12));  // the seat's button shows it
  t.Click(310, 142);
  EXPECT_TRUE(t.Bank(1, 988));
  EXPECT_TRUE(t.Bet(1, 12));
  t.Do("A0\r");
  t.Do("\r");          // nothing: the chip there stays
  t.Click(330, 142);   // nothing either
  EXPECT_TRUE(t.Bank(1, 988));
  t.m.ClearTimeline();
  t.Arrow(pc::kUp);    // refused with a message
  EXPECT_EQ(t.m.Delays(), std::vector<int>({1000}));
}

TEST(RouletteBets, BankTooSmallGoesNegative) {
  Table t({{"ANN", 3}});
  t.Do("1");
  t.Click(310, 142);
  EXPECT_TRUE(t.Bank(1, -2));
}

TEST(RouletteBets, MessagesForCommandsNotAllowedNow) {
  Table t({{"ANN", 1000}});
  t.Do("A");  // no seat is betting
  EXPECT_EQ(t.m.Delays(), std::vector<int>({1000}));
  t.Do("1\r");
  t.m.ClearTimeline();
  t.Do("S");  // a seat is betting
  EXPECT_EQ(t.m.Delays(), std::vector<int>({1000}));
  EXPECT_TRUE(t.Bank(1, 995));
  // Page Down's scan code is the letter Q: it must not end the betting.
  t.Arrow(pc::kPgDn);
  t.Arrow(pc::kHome);
  t.Do("\r");
  EXPECT_TRUE(t.Bank(1, 1000));
  // Escape also ends the betting; then a spin goes ahead.
  t.Do("\r");
  t.m.Key(27);
  t.m.ClearTimeline();
  t.Do("S");
  EXPECT_EQ(t.m.Delays().size(), 65u);
}

// Shortest arrow-key path between two selection points.
std::vector<int> PathTo(roulette::Point from, int spot) {
  using roulette::Point;
  const int keys[4] = {pc::kUp, pc::kDown, pc::kLeft, pc::kRight};
  std::map<std::pair<int, int>, std::pair<std::pair<int, int>, int>> prev;
  std::deque<Point> todo{from};
  prev[{from.x, from.y}] = {{-1, -1}, 0};
  while (!todo.empty()) {
    const Point p = todo.front();
    todo.pop_front();
    if (roulette::SpotAtSelection(p) == spot) {
      std::vector<int> path;
      std::pair<int, int> at{p.x, p.y};
      while (at != std::make_pair(from.x, from.y)) {
        path.insert(path.begin(), prev[at].second);
        at = prev[at].first;
      }
      return path;
    }
    for (int k : keys) {
      const Point q = roulette::MoveSelection(p, k);
      if (prev.count({q.x, q.y})) continue;
      prev[{q.x, q.y}] = {{p.x, p.y}, k};
      todo.push_back(q);
    }
  }
  return {};
}

TEST(RouletteBets, EverySpotCanBeReachedByArrowKeys) {
  Table t({{"ANN", 1000}});
  t.Do("1");
  roulette::Point at = roulette::kStartSelection;
  for (int k = 1; k <= roulette::kSpots; ++k) {
    const roulette::BetSpot& s = roulette::Spot(k);
    for (int key : PathTo(at, k)) {
      t.m.ExtKey(key);
      at = roulette::MoveSelection(at, key);
    }
    ASSERT_EQ(roulette::SpotAtSelection(at), k);
    t.Do("\r");
    ASSERT_EQ(t.Chip(s.x, s.y), 9) << "spot " << k << " at " << s.x << "," << s.y;
    ASSERT_TRUE(t.Bank(1, 995)) << k;
    t.Do("\r");
    ASSERT_TRUE(t.Bank(1, 1000)) << k;
  }
}

TEST(RouletteBets, EverySpotCanBeClicked) {
  Table t({{"ANN", 1000}});
  t.Do("1");
  for (int k = 1; k <= roulette::kSpots; ++k) {
    const roulette::BetSpot& s = roulette::Spot(k);
    t.Click(s.x, s.y);
    ASSERT_EQ(t.Chip(s.x, s.y), 9) << "spot " << k << " at " << s.x << "," << s.y;
  }
  EXPECT_TRUE(t.Bank(1, 1000 - 5 * 159));
  t.m.SavePng(testing_support::PicturePath("roulette_all_chips.png"));
  t.Do("Q");
  t.Do("R");
  EXPECT_TRUE(t.Bank(1, 1000));
}

TEST(RouletteBets, QuitWritesBanksAfterPlay) {
  Table t({{"ANN", 1000}, {"BOB", 500}});
  t.Do("1");
  t.Click(410, 178);
  t.Do("Q");
  t.m.RandomValues({16});
  t.Do("S");
  t.Do("1");
  t.Click(410, 178);  // take the chip off again
  t.Do("Q");
  t.Do("Q");
  ASSERT_TRUE(t.m.Ended());
  const std::vector<uint8_t> roster = t.m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(roster, 1), 1175);
  EXPECT_EQ(RosterBet(roster, 1), 0);
  EXPECT_EQ(RosterBank(roster, 2), 500);
  EXPECT_EQ(roster[1], 23);
}

TEST(RouletteClose, ClosingTheWindowReturnsTheChipsAndWritesTheRoster) {
  Table t({{"ANN", 1000}, {"BOB", 500}});
  t.Do("1");
  t.Click(410, 178);  // 5 on 17
  t.Click(550, 142);  // 5 on the top column
  t.Do("Q2A40\r");
  t.Click(290, 196);  // 40 on 0
  t.Do("Q");
  t.m.RandomValues({16});
  t.Do("S");  // 17: ANN 180 back, BOB loses; every chip bought again
  t.Do("2A7");  // closed in the middle of typing an amount
  t.m.CloseWindow();
  t.m.Run();
  ASSERT_TRUE(t.m.Ended());
  EXPECT_EQ(t.m.ExitCode(), 0);
  const std::vector<uint8_t> roster = t.m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(roster, 1), 1000 + 170);
  EXPECT_EQ(RosterBank(roster, 2), 500 - 40);
  EXPECT_EQ(RosterBet(roster, 1), 0);
  EXPECT_EQ(RosterBet(roster, 2), 0);
}

// Once the ball rolls the spin counts: a close at any moment of it lets the
// ball land, settles, gives the chips standing for the next spin back and ends,
// exactly as closing just after the spin would.
TEST(RouletteClose, ClosingDuringTheSpinSettlesItFirst) {
  auto play = [](int closeAfterMs) {
    Table t({{"ANN", 1000}, {"BOB", 500}});
    t.Do("1");
    t.Click(410, 178);  // 5 on 17
    t.Do("Q2");
    t.Click(290, 196);  // 5 on 0
    t.Do("Q");
    t.m.RandomValues({16});
    if (closeAfterMs >= 0) t.m.CloseWindowAtMs(t.m.NowMs() + closeAfterMs);
    t.Do("S");
    if (closeAfterMs < 0) {
      t.m.CloseWindow();
      t.m.Run();
    }
    EXPECT_TRUE(t.m.Ended());
    EXPECT_EQ(t.m.ExitCode(), 0);
    return t.m.ReadFile("iddata.dat");
  };
  const std::vector<uint8_t> after = play(-1);
  EXPECT_EQ(RosterBank(after, 1), 1000 + 175);
  EXPECT_EQ(RosterBank(after, 2), 500 - 5);
  for (int ms : {1, 500, 975}) {  // the ball runs 65 steps of 15 ms
    SCOPED_TRACE(ms);
    const std::vector<uint8_t> during = play(ms);
    for (int seat = 1; seat <= 2; ++seat) {
      EXPECT_EQ(RosterBank(during, seat), RosterBank(after, seat));
      EXPECT_EQ(RosterBet(during, seat), 0);
    }
  }
}

// Each settled spin is saved at once: the roster holds the banks as a close at
// that moment would leave them (the chips standing for the next spin back).
TEST(RouletteClose, EachSettledSpinIsSaved) {
  Table t({{"ANN", 1000}});
  t.Do("1");
  t.Click(410, 178);  // 5 on 17
  t.Do("Q");
  t.m.RandomValues({16});
  t.Do("S");
  ASSERT_FALSE(t.m.Ended());
  const std::vector<uint8_t> roster = t.m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(roster, 1), 1000 + 175);
  EXPECT_EQ(RosterBet(roster, 1), 0);
}

TEST(RouletteClose, ClosingWithNothingOnTheTableKeepsTheBanks) {
  Table t({{"ANN", 1234.5}});
  t.m.CloseWindow();
  t.m.Run();
  ASSERT_TRUE(t.m.Ended());
  const std::vector<uint8_t> roster = t.m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(roster, 1), 1234.5);
  EXPECT_EQ(roster[0], 1);
}

TEST(RouletteBets, ChipsStayOnTopOfFrames) {
  Table t({{"ANN", 1000}});
  t.Do("1");
  t.Click(320, 160);  // the corner 2-3-5-6, on the crossing of two lines
  EXPECT_EQ(t.Chip(320, 160), 9);
  const std::vector<uint8_t> chip = [&] {
    std::vector<uint8_t> v;
    for (int y = 155; y <= 165; ++y)
      for (int x = 315; x <= 325; ++x) v.push_back(static_cast<uint8_t>(t.m.Pixel(x, y)));
    return v;
  }();
  auto same = [&] {
    size_t i = 0;
    for (int y = 155; y <= 165; ++y)
      for (int x = 315; x <= 325; ++x)
        if (t.m.Pixel(x, y) != chip[i++]) return false;
    return true;
  };
  t.Arrow(pc::kLeft);  // the split 2-3: its frames run through the chip
  EXPECT_EQ(t.m.Pixel(320, 150), gfx::kDarkGrey);
  EXPECT_TRUE(same());
  t.Arrow(pc::kUp);  // pocket 3: the frame of 2 goes back to yellow
  EXPECT_EQ(t.m.Pixel(320, 170), gfx::kYellow);
  EXPECT_EQ(t.m.Pixel(320, 150), gfx::kDarkGrey);
  EXPECT_EQ(t.Chip(320, 160), 9);
  // Taking a neighbour's chip off leaves this one whole.
  t.Click(330, 160);
  t.Click(330, 160);
  t.Click(320, 160);
  t.Click(320, 160);
  EXPECT_TRUE(same());
}

TEST(RouletteScreen, FourSeatsBetAndSpin) {
  Table t({{"ANNABELLE", 1000}, {"BOB", 20}, {"CAT", 1000}, {"DAN", 1000}});
  t.Do("1");
  t.Click(330, 214);
  t.Click(420, 250);
  t.Do("Q2A50\r");
  t.Click(330, 214);
  t.Do("Q3");
  t.Click(330, 214);
  t.Click(520, 273);
  t.Do("Q4");
  t.Click(290, 160);
  t.Do("Q");
  EXPECT_TRUE(t.Bank(2, -30));
  EXPECT_EQ(t.Chip(330, 214), 7);  // the highest seat with a chip there
  t.m.RandomValues({3});
  t.Do("S");
  t.m.SavePng(testing_support::PicturePath("roulette_four.png"));
  EXPECT_TRUE(t.Win(1, 170));   // 5 on 4 brings 180 back; 5 on 13-24 lost
  EXPECT_TRUE(t.Win(2, 1750));  // 50 on 4
  EXPECT_TRUE(t.Win(3, 170));
  EXPECT_TRUE(t.Win(4, -5));
  EXPECT_TRUE(t.Bank(2, -30 + 1750));
}

TEST(RouletteScreen, ButtonOneWithNothingOnTheTableQuits) {
  Table t({{"ANN", 1000}});
  t.Do("S");  // typed: there is nothing to spin
  EXPECT_FALSE(t.m.Ended());
  EXPECT_TRUE(t.m.Delays().empty());
  t.Click(120, 327);  // clicked: taken as QUIT
  ASSERT_TRUE(t.m.Ended());
  EXPECT_EQ(RosterBank(t.m.ReadFile("iddata.dat"), 1), 1000);
}

// --- every chip and the selection plainly visible ---------------------------

struct ChipCase {
  int seat, x, y;
  const char* where;
};

// Puts each seat's chips on their places (a click on a chip place in the
// seat's betting mode) and checks each chip's colour against the picture
// round it: the disc is the seat's colour, and at most half of the pixels
// just outside its white ring have that colour (a red cell mixes light red
// with black; a cell all in the chip's colour would hide it).
void ExpectChipsStandOut(Table& t, const std::vector<ChipCase>& chips, const std::string& png) {
  for (int seat = 1; seat <= 4; ++seat) {
    t.Do(std::to_string(seat));
    for (const ChipCase& c : chips)
      if (c.seat == seat) t.Click(c.x, c.y);
    t.Do("Q");
  }
  t.m.SavePng(png);
  for (const ChipCase& c : chips) {
    const int colour = kSeatColour[c.seat];
    EXPECT_EQ(t.m.Pixel(c.x, c.y), colour) << c.where;
    EXPECT_EQ(t.m.Pixel(c.x + 1, c.y), colour) << c.where;
    // Round the ring (radius 5, 4 pixels up and down): the picture.
    int same = 0, n = 0;
    for (int dy = -7; dy <= 7; ++dy)
      for (int dx = -7; dx <= 8; ++dx) {
        if (std::abs(dy) < 6 && dx > -7 && dx < 8) continue;  // the chip and its ring
        ++n;
        same += t.m.Pixel(c.x + dx, c.y + dy) == colour;
      }
    EXPECT_LE(same, n * 6 / 10) << c.where << ": " << same << " of " << n << " round the chip in its colour";
  }
}

TEST(RouletteReadable, EverySeatsChipShowsOnRedBlackAndGreenCells) {
  {
    Table t({{"ANN", 1000}, {"BOB", 1000}, {"CAT", 1000}, {"DAN", 1000}});
    ExpectChipsStandOut(t,
                        {{1, 310, 214, "1 red"},     {1, 310, 178, "2 black"}, {1, 290, 160, "00 green"},
                         {2, 330, 178, "5 red"},     {2, 330, 214, "4 black"}, {2, 290, 196, "0 green"},
                         {3, 350, 214, "7 red"},     {3, 330, 142, "6 black"}, {3, 400, 273, "RED box"},
                         {4, 350, 142, "9 red"},     {4, 350, 178, "8 black"}, {4, 440, 273, "BLACK box"},
                         {1, 340, 250, "1st 12"},    {2, 550, 142, "top column"}, {3, 360, 273, "EVEN"},
                         {4, 520, 273, "19-36"}},
                        testing_support::PicturePath("roulette_chips_a.png"));
  }
  {
    Table t({{"ANN", 1000}, {"BOB", 1000}, {"CAT", 1000}, {"DAN", 1000}});
    ExpectChipsStandOut(t,
                        {{3, 290, 160, "00 green"},  {4, 290, 196, "0 green"},  {1, 400, 273, "RED box"},
                         {2, 440, 273, "BLACK box"}, {1, 370, 178, "11 black"}, {2, 390, 178, "14 red"},
                         {3, 410, 178, "17 black"},  {4, 430, 142, "21 red"},   {2, 320, 160, "corner"},
                         {4, 340, 196, "corner"},    {1, 300, 124, "five numbers"}, {3, 320, 178, "split"}},
                        testing_support::PicturePath("roulette_chips_b.png"));
  }
}

// The selection's dark grey frame lies between yellow edges on every kind of
// spot, so it shows on red, black and green cells and on the outside boxes.
TEST(RouletteReadable, TheSelectionShowsOnEveryKindOfSpot) {
  struct Case {
    int x, y;       // the chip place clicked (twice: the chip comes off again)
    int lx, ly;     // a point of a frame line the selection draws
    bool vertical;  // the line runs up and down there
    const char* what;
  };
  const Case cases[] = {
      {310, 214, 300, 214, true, "1 (red)"},        {310, 178, 320, 178, true, "2 (black)"},
      {290, 196, 270, 200, true, "0"},              {290, 160, 285, 124, false, "00"},
      {320, 142, 310, 124, false, "split 3-6"},     {320, 160, 330, 196, false, "corner"},
      {310, 124, 300, 150, true, "street"},         {320, 124, 310, 232, false, "six line"},
      {300, 124, 285, 232, false, "five numbers"},  {300, 160, 310, 160, false, "trio"},
      {550, 178, 540, 178, true, "middle column"},  {420, 250, 380, 245, true, "2nd 12"},
      {400, 273, 400, 280, false, "RED"},           {440, 273, 460, 270, true, "BLACK"},
      {320, 273, 300, 270, true, "1-18"},           {480, 273, 480, 255, false, "ODD"},
  };
  for (const Case& c : cases) {
    Table t({{"ANN", 1000}});
    t.Do("1");
    t.Click(c.x, c.y);
    t.Click(c.x, c.y);
    const int dx = c.vertical ? 1 : 0, dy = c.vertical ? 0 : 1;
    EXPECT_EQ(t.m.Pixel(c.lx, c.ly), gfx::kDarkGrey) << c.what;
    EXPECT_EQ(t.m.Pixel(c.lx - dx, c.ly - dy), gfx::kYellow) << c.what;
    EXPECT_EQ(t.m.Pixel(c.lx + dx, c.ly + dy), gfx::kYellow) << c.what;
    if (std::string(c.what) == "1 (red)") t.m.SavePng(testing_support::PicturePath("roulette_selection_red.png"));
    if (std::string(c.what) == "2 (black)") t.m.SavePng(testing_support::PicturePath("roulette_selection_black.png"));
    if (std::string(c.what) == "RED") t.m.SavePng(testing_support::PicturePath("roulette_selection_redbox.png"));
    if (std::string(c.what) == "00") t.m.SavePng(testing_support::PicturePath("roulette_selection_green.png"));
  }
}

// Started by hand after another game, the program still plays roulette and
// writes its own number back.
TEST(RouletteStartedAlone, AForeignGameIdPlaysRouletteAndWrites23) {
  for (const int gameId : {0, 13, 21, 41, 255}) {
    SCOPED_TRACE(gameId);
    Machine m;
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, gameId));
    ASSERT_TRUE(m.Start(roulette::Run));
    EXPECT_EQ(m.Title(), "Roulette");
    EXPECT_TRUE(TextAt(m, 487 + 16 + 88 - 12, 3, "ANN", gfx::kWhite));
    EXPECT_EQ(m.Pixel(340, 140), gfx::kYellow);  // the layout's frames
    m.Keys("1");
    m.Click(410, 178);  // 5 on 17
    m.Keys("Q");
    m.RandomValues({16});
    m.Keys("S");
    m.Run();
    m.Keys("1");
    m.Click(410, 178);  // the chip bought again comes off
    m.Keys("QQ");
    m.Run();
    ASSERT_TRUE(m.Ended());
    const std::vector<uint8_t> roster = m.ReadFile("iddata.dat");
    EXPECT_EQ(RosterBank(roster, 1), 1175);
    EXPECT_EQ(roster[1], 23);
  }
}

TEST(RouletteScreen, WithoutARosterFileNothingIsWritten) {
  Machine m;
  m.InstallData();
  std::remove((m.Dir() + "/iddata.dat").c_str());
  m.Keys("1Q");
  m.Start(roulette::Run);
  ASSERT_TRUE(m.Ended());
  EXPECT_FALSE(m.FileExists("iddata.dat"));
}

// A session by clicks alone: a seat button starts its betting, spots take
// chips and give them back, QUIT #n BET ends the betting, SPIN, REMOVE and
// QUIT, with the money the same keys give.
TEST(RouletteMouse, ASessionByClicksAlone) {
  Table t({{"ANN", 1000}, {"BOB", 1000}});
  auto button = [&t](int i) { t.Click(86 + 80 * (i - 1) + 35, 324); };
  button(3);  // ANN
  EXPECT_EQ(casino::table.mode, casino::TableMode::SeatBetting);
  t.Click(410, 178);  // 17
  t.Click(310, 142);  // 3
  button(2);          // REMOVE #1 BET
  EXPECT_TRUE(t.Bank(1, 1000));
  t.Click(410, 178);  // 17 again
  button(1);          // QUIT #1 BET
  EXPECT_EQ(casino::table.mode, casino::TableMode::SeatChoice);
  button(4);  // BOB
  t.Click(400, 273);  // RED
  button(1);
  t.m.RandomValues({16});
  button(1);  // SPIN: 17
  EXPECT_TRUE(t.Win(1, 175));
  EXPECT_TRUE(t.Win(2, -5));
  button(2);  // REMOVE ALL BETS
  EXPECT_TRUE(t.Bank(1, 1175));
  EXPECT_TRUE(t.Bank(2, 995));
  button(1);  // QUIT
  ASSERT_TRUE(t.m.Ended());
  EXPECT_EQ(t.m.ExitCode(), 0);
  const std::vector<uint8_t> roster = t.m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(roster, 1), 1175);
  EXPECT_EQ(RosterBank(roster, 2), 995);
  EXPECT_EQ(RosterBet(roster, 1), 0);
}

}  // namespace

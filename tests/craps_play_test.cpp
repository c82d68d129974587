// The craps program end to end on the test machine: keys and clicks in, the
// table, markers, buttons and messages at their places, the tones, and the
// roster file out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/money.h"
#include "common/seat_panel.h"
#include "games/craps/craps.h"
#include "games/craps/craps_state.h"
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
constexpr int kFelt = gfx::kGreen;

struct Table {
  Machine m;
  int n = 0;
  // Dice for the start (two values), then for each roll; effects off so that
  // a roll takes two values.
  Table(const std::vector<Player>& players, const std::vector<int>& dice, int effects = 0)
      : n(static_cast<int>(players.size())) {
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster(players, 22, 1, effects));
    std::vector<int> values;
    for (int d : dice) values.push_back(d - 1);
    m.RandomValues(values);
    EXPECT_TRUE(m.Start(craps::Run));
  }
  void Do(const std::string& keys) {
    m.Keys(keys);
    m.Run();
  }
  void Click(int x, int y) {
    m.Click(x, y);
    m.Run();
  }
  int L() const { return 571 - 88 * n; }
  bool Shows(int seat, int row, const std::string& text) const {
    const int right = L() + 56 + 88 * seat;
    return TextAt(m, right - 8 * static_cast<int>(text.size()), 3 + 2 + 8 * row, text, testing_support::kSeatInk[seat]);
  }
  static std::string Visible(const std::string& s) { return s.substr(s.find_first_not_of(' ')); }
  bool Bank(int seat, double v) const { return Shows(seat, 1, Visible(casino::FormatMoney(v))); }
  bool Bet(int seat, double v) const { return Shows(seat, 2, Visible(casino::FormatMoney(v))); }
  bool Win(int seat, double v) const { return Shows(seat, 3, Visible(casino::FormatMoney(v))); }
  // A seat's marker: the centre pixel in the seat colour.
  bool Marker(int seat, int x, int y) const { return m.Pixel(x, y) == kSeatColour[seat]; }
  bool NoMarker(int x, int y) const {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        for (int s = 1; s <= 4; ++s)
          if (m.Pixel(x + dx, y + dy) == kSeatColour[s]) return false;
    return true;
  }
  // The black "O" of odds over a marker.
  bool OddsMark(int x, int y) const {
    for (int dy = -3; dy <= 4; ++dy)
      for (int dx = -3; dx <= 4; ++dx)
        if (m.Pixel(x + dx, y + dy) == gfx::kBlack) return true;
    return false;
  }
  bool Message(const std::string& text) const {
    const int x = 316 - 4 * static_cast<int>(text.size());
    return TextAt(m, x, 291, text, gfx::kLightRed);
  }
  bool MessageLineClear() const {
    for (int x = 0; x <= 630; ++x)
      for (int y = 290; y <= 299; ++y)
        if (m.Pixel(x, y) != gfx::kLightGreen) return false;
    return true;
  }
  // Button k's caption lines as drawn (centred in the 70-pixel button).
  bool Caption(int k, const std::string& line1, const std::string& line2 = "") const {
    const int x1 = 80 * k + 6;
    auto at = [&](const std::string& s, int y) {
      return TextAt(m, x1 + 1 + static_cast<int>((69 - 8.0 * static_cast<double>(s.size())) / 2.0), y, s, gfx::kLightRed);
    };
    if (line2.empty()) return at(line1, 315);
    return at(line1, 310) && at(line2, 320);
  }
  int ButtonFace(int k) const { return m.Pixel(80 * k + 6 + 4, 305 + 4); }
};

TEST(CrapsScreen, StartsWithTableDicePanelAndButtons) {
  Table t({{"ANN", 1000}, {"BOB", 500}}, {3, 5});
  Machine& m = t.m;
  m.SavePng(testing_support::PicturePath("craps_start.png"));
  EXPECT_EQ(m.Pixel(2, 2), gfx::kLightGreen);
  EXPECT_EQ(m.Pixel(21, 53), kFelt);
  EXPECT_EQ(m.Pixel(6, 150), 6);       // the rail on the left
  EXPECT_EQ(m.Pixel(300, 47), 6);      // and along the top
  EXPECT_EQ(m.Pixel(316, 283), 6);     // and the bottom
  // The dice: a red face with white pips, the total in red between them.
  EXPECT_EQ(m.Pixel(271, 84), gfx::kWhite);
  EXPECT_EQ(m.Pixel(273, 86), gfx::kRed);
  EXPECT_EQ(m.Pixel(271 + 13, 84 + 11), gfx::kWhite);  // the 3's middle pip
  // A pip is a ring of radius 3 round one of radius 1, the red face between.
  EXPECT_EQ(m.Pixel(271 + 13 - 3, 84 + 11), gfx::kWhite);
  EXPECT_EQ(m.Pixel(271 + 13 - 2, 84 + 11), gfx::kRed);
  EXPECT_EQ(m.Pixel(271 + 13 - 1, 84 + 11), gfx::kWhite);
  EXPECT_EQ(m.Pixel(271 + 13 + 2, 84 + 11), gfx::kRed);
  EXPECT_EQ(m.Pixel(335 + 13, 84 + 11), gfx::kWhite);  // the 5's middle pip
  EXPECT_EQ(m.Pixel(335 + 5, 84 + 4), gfx::kWhite);
  EXPECT_TRUE(TextAt(m, 312, 91, "8", gfx::kRed));
  // Panel and buttons.
  EXPECT_TRUE(t.Bank(1, 1000));
  EXPECT_TRUE(t.Bank(2, 500));
  EXPECT_TRUE(t.Caption(1, "QUIT"));
  EXPECT_TRUE(t.Caption(2, "REMOVE", "ALL BETS"));
  EXPECT_TRUE(t.Caption(3, "ANN", "(1)"));
  EXPECT_TRUE(t.Caption(4, "BOB", "(2)"));
  EXPECT_EQ(t.ButtonFace(1), gfx::kWhite);
  EXPECT_NE(t.ButtonFace(2), gfx::kWhite);  // nothing to remove
  EXPECT_NE(t.ButtonFace(5), gfx::kWhite);  // no third player
  // The labels in the middle.
  EXPECT_TRUE(TextAt(m, 316 - 40, 62, "<- Come ->", gfx::kDarkGrey));
  EXPECT_TRUE(TextAt(m, 316 - 44, 112, "<- Place ->", gfx::kDarkGrey));
  // No point: the point marker's places show felt.
  EXPECT_EQ(m.Pixel(96, 87), kFelt);
}


// Seat 1's marker places of the layout (seat 1 sits on the right half).
struct MarkerCase {
  const char* keys;    // from SeatChoice: open seat 1's betting, place, leave
  int x, y;
};

TEST(CrapsMarkers, EveryStakeShowsAtItsPlaceAndGoesWithIt) {
  const MarkerCase cases[] = {
      {"1PQ", 521, 230},  {"1DQ", 521, 210},  {"1RFQQ", 521, 190}, {"1B8Q", 585, 185}, {"1B6Q", 566, 205},
      {"1L4QQ", 391, 115}, {"1L5QQ", 421, 115}, {"1L6QQ", 451, 115}, {"1L8QQ", 481, 115}, {"1L9QQ", 511, 115},
      {"1L0QQ", 541, 115}, {"1L10QQ", 541, 115}, {"1R4QQ", 288, 163}, {"1R6QQ", 288, 143}, {"1R8QQ", 366, 143},
      {"1R0QQ", 366, 163}, {"1R2QQ", 288, 232}, {"1R3QQ", 288, 252}, {"1R11QQ", 366, 252},
      {"1R12QQ", 366, 232}, {"1RXQQ", 366, 232}, {"1RZQQ", 366, 252}, {"1R7QQ", 366, 195},
      {"1RHQQ", 366, 205}, {"1RCQQ", 366, 265},
  };
  Table t({{"ANN", 1000}}, {1, 2});
  for (const MarkerCase& c : cases) {
    EXPECT_TRUE(t.NoMarker(c.x, c.y)) << c.keys;
    t.Do(c.keys);
    EXPECT_TRUE(t.Marker(1, c.x, c.y)) << c.keys;
    EXPECT_TRUE(t.Bank(1, 995)) << c.keys;
    EXPECT_TRUE(t.Caption(1, "SHOOT")) << c.keys;
    t.Do(c.keys);  // the same again takes it down
    EXPECT_TRUE(t.NoMarker(c.x, c.y)) << c.keys;
    EXPECT_TRUE(t.Bank(1, 1000)) << c.keys;
    EXPECT_TRUE(t.Caption(1, "QUIT")) << c.keys;
  }
}

TEST(CrapsMarkers, EachSeatHasItsOwnPlace) {
  // Four seats, each with the field, place 4 and hard 4 and any seven.
  Table t({{"A", 100}, {"B", 100}, {"C", 100}, {"D", 100}}, {1, 2});
  for (int s = 1; s <= 4; ++s) t.Do(std::to_string(s) + "RF47QL4QQ");
  const int fieldX[5] = {0, 521, 421, 211, 101};
  const int placeX[5] = {0, 391, 381, 101, 91};
  for (int s = 1; s <= 4; ++s) {
    EXPECT_TRUE(t.Marker(s, fieldX[s], 190)) << s;
    EXPECT_TRUE(t.Marker(s, placeX[s], 115)) << s;
    EXPECT_TRUE(t.Marker(s, 256 + 8 * (5 - s), 163)) << s;
    EXPECT_TRUE(t.Marker(s, s <= 2 ? 374 - 8 * s : 296 - 8 * s, 195)) << s;
    EXPECT_TRUE(t.Bank(s, 80)) << s;
  }
}

TEST(CrapsMarkers, EveryPlaceIsClearFeltForEverySeat) {
  // A marker drawn over a label, a line or a decoration die reads as part of
  // the picture: every seat's every marker place lies on plain felt.
  Table t({{"A", 100}, {"B", 100}, {"C", 100}, {"D", 100}}, {1, 2});
  for (int s = 1; s <= 4; ++s)
    for (int row = 1; row <= craps::kRows; ++row)
      for (int col = 1; col <= craps::kColumns; ++col) {
        int x, y;
        if (!craps::MarkerPlace(s, row, col, &x, &y)) continue;
        int other = 0;
        for (int dy = -3; dy <= 3; ++dy)
          for (int dx = -3; dx <= 3; ++dx) other += t.m.Pixel(x + dx, y + dy) != kFelt;
        EXPECT_EQ(other, 0) << "seat " << s << " row " << row << " col " << col << " at " << x << "," << y;
      }
}

TEST(CrapsPlay, PointCycleWithOddsMarkerAndPointMarker) {
  // Start dice, then the come-out 2 + 4 and the later 3 + 3.
  Table t({{"ANN", 1000}}, {1, 1, 2, 4, 3, 3});
  t.Do("1A10\rPQ");
  EXPECT_TRUE(t.Bank(1, 990));
  EXPECT_TRUE(t.Caption(1, "SHOOT"));
  t.m.ClearTimeline();
  t.Click(100, 318);  // SHOOT
  EXPECT_TRUE(TextAt(t.m, 312, 91, "6", gfx::kRed));
  EXPECT_TRUE(t.Bank(1, 940));   // $50 odds
  EXPECT_TRUE(t.Bet(1, 60));
  EXPECT_TRUE(t.Win(1, 0));
  EXPECT_TRUE(t.Marker(1, 521, 230));
  EXPECT_TRUE(t.OddsMark(521, 230));
  EXPECT_EQ(t.m.Pixel(3 * 30 + 66, 87), gfx::kBlack);        // the point marker on the 6
  EXPECT_EQ(t.m.Pixel(3 * 30 + 356, 87), gfx::kBlack);
  EXPECT_EQ(t.m.Pixel(3 * 30 + 66 + 3, 87), 7);
  EXPECT_EQ(t.m.Pixel(1 * 30 + 66, 87), kFelt);
  // The roll was saved: the stake on the point is still out.
  EXPECT_DOUBLE_EQ(RosterBank(t.m.ReadFile("iddata.dat"), 1), 940);
  EXPECT_DOUBLE_EQ(RosterBet(t.m.ReadFile("iddata.dat"), 1), 60);
  // With a line bet on the point nothing comes down.
  EXPECT_NE(t.ButtonFace(2), gfx::kWhite);
  t.Do("R");
  EXPECT_TRUE(t.Bank(1, 940));
  // With the point on, buttons 5 and 6 read COME and DON'T COME.
  t.Do("1");
  EXPECT_TRUE(t.Caption(5, "COME"));
  EXPECT_TRUE(t.Caption(6, "DON'T", "COME"));
  // and so they read, greyed, while a dialogue has the number bar open.
  for (const char* prompt : {"L", "R"}) {
    t.Do(prompt);
    EXPECT_NE(t.ButtonFace(5), gfx::kWhite) << prompt;
    EXPECT_TRUE(t.Caption(5, "COME")) << prompt;
    EXPECT_TRUE(t.Caption(6, "DON'T", "COME")) << prompt;
    t.Do("Q");
  }
  t.Do("P");  // no pass line while the point is on
  EXPECT_TRUE(t.Bank(1, 940));
  t.Do("Q");
  t.Click(100, 318);
  EXPECT_TRUE(t.Win(1, 70));
  EXPECT_TRUE(t.Bank(1, 1070));
  EXPECT_TRUE(t.Bet(1, 0));
  EXPECT_TRUE(t.NoMarker(521, 230));
  EXPECT_FALSE(t.OddsMark(521, 230));
  EXPECT_EQ(t.m.Pixel(3 * 30 + 66, 87), kFelt);
  EXPECT_TRUE(t.Caption(1, "QUIT"));
  t.Click(100, 318);  // QUIT
  EXPECT_TRUE(t.m.Ended());
  EXPECT_DOUBLE_EQ(RosterBank(t.m.ReadFile("iddata.dat"), 1), 1070);
  EXPECT_DOUBLE_EQ(RosterBet(t.m.ReadFile("iddata.dat"), 1), 0);
}

// Odds the standing multiple takes without a question are told on the
// message line; a message does not outlive the roll after it.
TEST(CrapsPlay, AutomaticOddsAreToldAndMessagesEndWithTheNextRoll) {
  // Start dice, the come-out 2 + 4 (point 6), then 1 + 2 and 1 + 1.
  Table t({{"ANN", 1000}, {"BOB", 1000}}, {1, 1, 2, 4, 1, 2, 1, 1});
  t.Do("1A10\rPQ2PQ");
  t.Do("S");
  EXPECT_TRUE(t.Message("Odds taken: ANN $50, BOB $25"));
  t.Do("1O");  // ANN's multiple from 5 round to 0
  EXPECT_TRUE(t.Message("New Odds for Player #1 = 0"));
  t.Do("Q");
  t.Do("S");  // a 3 decides nothing on the 6
  EXPECT_TRUE(t.MessageLineClear());
}

// A name of the ten letters the roster keeps stays inside its seventy-pixel
// seat button: the letters that fit, nothing over the frame.
TEST(CrapsScreen, ALongNameStaysInsideItsSeatButton) {
  Table t({{"ANNABELLES", 1000}}, {1, 1});
  EXPECT_TRUE(t.Caption(3, "ANNABELL", "(1)"));
  for (int y = 305; y < 331; ++y) {
    EXPECT_NE(t.m.Pixel(80 * 3 + 4, y), gfx::kLightRed) << y;   // left of the frame
    EXPECT_NE(t.m.Pixel(80 * 3 + 77, y), gfx::kLightRed) << y;  // right of it
  }
}

// A player who plays by mouse alone: the seat, the pass line, the big 8 in
// its corner, a one-roll eleven through the proposition dialogue and out of
// it, the odds multiple, the roll, the odds question answered on a button,
// the point made, every bet down and QUIT.
TEST(CrapsMouse, ARoundByClicksAlone) {
  // Start dice, the come-out 2 + 4 (point 6), then 3 + 3.
  Table t({{"ANN", 1000}}, {1, 1, 2, 4, 3, 3});
  auto button = [&](int k) { t.Click(80 * k + 41, 318); };
  auto bar = [&](int box) { t.Click(30 * box + 91, 343); };
  button(3);        // ANN (1)
  button(5);        // PASS LINE
  t.Click(85, 207);  // the big 8
  EXPECT_TRUE(t.Bet(1, 10));
  button(4);        // PROPOSITIONS
  bar(10);          // the "11" box
  button(1);        // out of the dialogue
  EXPECT_TRUE(t.Bet(1, 15));
  bar(15);          // the odds box: 5 round to 0, asking at every odds bet
  EXPECT_EQ(craps::g.seats[1].OddsMultiple, 0);
  button(1);        // QUIT BETS
  EXPECT_TRUE(t.Caption(1, "SHOOT"));
  button(1);        // SHOOT: a 6, and ANN is asked for her odds
  EXPECT_TRUE(t.Caption(3, "ODDS", "2 X"));
  button(3);        // 2 X: $10 behind the $5
  EXPECT_EQ(craps::g.seats[1].TakeOdds.stake[craps::kPass][6], 10);
  // The eleven lost and stands again: pass 5, big 8 5, eleven 5, odds 10.
  EXPECT_TRUE(t.Bet(1, 25));
  EXPECT_TRUE(t.Bank(1, 970));
  button(1);        // SHOOT: the 6 again, pass and odds paid, the eleven lost
  EXPECT_TRUE(t.Bank(1, 970 + 5 + 10 + 12));
  EXPECT_TRUE(t.Bet(1, 10));
  button(2);        // REMOVE ALL BETS: the pass line and the big 8 back
  EXPECT_TRUE(t.Bank(1, 1007));
  button(1);        // QUIT
  ASSERT_TRUE(t.m.Ended());
  EXPECT_DOUBLE_EQ(RosterBank(t.m.ReadFile("iddata.dat"), 1), 1007);
}

TEST(CrapsPlay, AComeBetOnANumberIsNotTakenDown) {
  // Come-out 4; a come bet moves to the 5; the 4 again makes the point.
  Table t({{"ANN", 1000}}, {1, 2, 1, 3, 2, 3, 2, 2});
  t.Do("1PQS");
  t.Do("1CQS");
  EXPECT_TRUE(t.Marker(1, 30 * 2 + 361, 65));  // come on the 5, with odds
  EXPECT_TRUE(t.OddsMark(30 * 2 + 361, 65));
  t.Do("S");
  EXPECT_EQ(t.m.Pixel(1 * 30 + 66, 87), kFelt);  // the point is off
  EXPECT_TRUE(t.Marker(1, 30 * 2 + 361, 65));
  EXPECT_TRUE(t.Marker(1, 30 * 1 + 361, 65));  // and the box's bet on the 4
  EXPECT_TRUE(t.NoMarker(521, 153));
  EXPECT_TRUE(t.Caption(1, "SHOOT"));
  EXPECT_NE(t.ButtonFace(2), gfx::kWhite);  // the come bet stays to its decision
  // Pass $5 with $25 odds paid 10 + 75; the come bet on the 5 ($5 and $26
  // odds) is out, and the box bought again after the 5 moved to the 4 with
  // $25 odds when the point was made.
  const double bank = 1000 - 5 - 25 - 5 - 26 - 5 + 85 - 25;
  EXPECT_TRUE(t.Bank(1, bank));
  t.Do("R");
  EXPECT_TRUE(t.Bank(1, bank));
  EXPECT_TRUE(t.Marker(1, 30 * 2 + 361, 65));
}

TEST(CrapsPlay, RollTonesAndTumbles) {
  // Effects on: ten tumbles of two dice, then the throw.
  std::vector<int> dice = {1, 1};
  for (int i = 0; i < 10; ++i) dice.insert(dice.end(), {6, 6});
  dice.insert(dice.end(), {3, 4});
  Table t({{"ANN", 1000}}, dice, 1);
  t.Do("1PQ");
  t.m.ClearTimeline();
  t.Do("S");
  const std::vector<pc::test::Tone> tones = t.m.Tones();
  ASSERT_EQ(tones.size(), 11u);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(tones[i - 1].hz, 340 + 10 * i);
    EXPECT_EQ(tones[i - 1].ms, 25);
  }
  EXPECT_EQ(tones[10].hz, 510);
  EXPECT_EQ(tones[10].ms, 100);
  EXPECT_TRUE(TextAt(t.m, 312, 91, "7", gfx::kRed));
  EXPECT_TRUE(t.Win(1, 5));
  EXPECT_TRUE(t.Bank(1, 1000));  // paid 5, the 5 stays on the line
  EXPECT_TRUE(t.Marker(1, 521, 230));
}

// The tumbles are seen as long with sound off as with it: 10 x 25 ms and
// the 100 ms of the throw, in silence.
TEST(CrapsPlay, TheDiceTumbleAsLongWithSoundOff) {
  for (int sound = 0; sound <= 1; ++sound) {
    SCOPED_TRACE(sound);
    Machine m;
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, 22, sound, 1));
    std::vector<int> dice(24, 2);
    m.RandomValues(dice);
    ASSERT_TRUE(m.Start(craps::Run));
    m.Keys("1PQ");
    m.Run();
    m.ClearTimeline();
    m.Keys("S");
    m.Run();
    EXPECT_EQ(m.Tones().empty(), sound == 0);
    std::vector<int> pauses;
    for (int d : m.Delays()) pauses.push_back(d);
    std::vector<int> want(10, 25);
    want.push_back(100);
    ASSERT_GE(pauses.size(), want.size());
    EXPECT_EQ(std::vector<int>(pauses.begin(), pauses.begin() + 11), want);
  }
}

// Every stake of the betting seat in words on the message line, as it
// changes: the markers show where, this how much.
TEST(CrapsStakes, TheBettingSeatsStakesAreListed) {
  Table t({{"ANN", 1000}, {"BOB", 1000}}, {1, 1, 2, 4});
  t.Do("1");
  EXPECT_TRUE(t.Message("ANN: no bets"));
  t.Do("A10\rP");
  EXPECT_TRUE(t.Message("ANN: Pass $10"));
  t.Do("B8");
  EXPECT_TRUE(t.Message("ANN: Pass $10, Big 8 $10"));
  t.Do("RC");
  EXPECT_TRUE(t.Message("ANN: Pass $10, Big 8 $10, Any Craps $10"));
  t.Do("QQ");
  EXPECT_TRUE(t.MessageLineClear());
  t.Do("2");
  EXPECT_TRUE(t.Message("BOB: no bets"));
  t.Do("QS");  // the point 6: ANN's pass line with its odds
  t.Do("1");
  EXPECT_TRUE(t.Message("ANN: Pass 6 $10 odds $50, Big 8 $10, Any Craps $10"));
}

TEST(CrapsStakesText, InTheLayoutsOrder) {
  craps::CrapsSeat s{};
  EXPECT_EQ(craps::StakesText(s), "no bets");
  s.grid.stake[craps::kCome][5] = 5;
  s.TakeOdds.stake[craps::kCome][5] = 10;
  s.grid.stake[craps::kDontPass][4] = 6;
  s.LayOdds.stake[craps::kDontPass][4] = 12;
  s.grid.stake[craps::kField][craps::kFlat] = 2;
  s.grid.stake[craps::kPlace][10] = 5;
  s.grid.stake[craps::kHard][4] = 1;
  s.grid.stake[craps::kOneRoll][11] = 3;
  s.grid.stake[craps::kOneRoll][craps::kHorn] = 4;
  EXPECT_EQ(craps::StakesText(s),
            "Come 5 $5 odds $10, Don't Pass 4 $6 odds $12, Field $2, Place 10 $5, Hard 4 $1, 11 $3, Horn $4");
}

TEST(CrapsDialogues, PlacePrompt) {
  Table t({{"ANN", 1000}}, {1, 2});
  t.Do("1L");
  EXPECT_TRUE(t.Message("Press 4,5,6,8,9 or 0 or 1 for Place Number"));
  EXPECT_EQ(t.m.Pixel(30 * 3 + 83, 339), gfx::kWhite);    // box of the 4 lit
  EXPECT_EQ(t.m.Pixel(30 * 1 + 83, 339), gfx::kDarkGrey); // the 2 not
  EXPECT_EQ(t.ButtonFace(1), gfx::kWhite);
  EXPECT_NE(t.ButtonFace(2), gfx::kWhite);
  EXPECT_EQ(t.ButtonFace(3), gfx::kWhite);
  EXPECT_NE(t.ButtonFace(4), gfx::kWhite);
  t.Do("66");
  EXPECT_TRUE(t.NoMarker(451, 115));
  EXPECT_TRUE(t.Message("ANN: no bets"));  // the prompt gives way to the seat's stakes
  t.Do("\x1b");
  EXPECT_TRUE(t.NoMarker(451, 115));
  EXPECT_TRUE(t.Bank(1, 1000));
  // Clicks: the hard 8 square is no place number; the place box of the 5 is.
  t.Do("L");
  t.Click(340, 140);
  EXPECT_TRUE(t.Message("Must Press 4,5,6,8,9 or 0 or 1"));
  t.Click(125, 100);
  EXPECT_TRUE(t.Marker(1, 421, 115));
  t.Click(30 * 9 + 90, 343);  // number bar box of the 10
  EXPECT_TRUE(t.Marker(1, 541, 115));
  t.Do("X");
  EXPECT_TRUE(t.Message("Must Press 4,5,6,8,9 or 0 or 1"));
  t.Click(100, 318);  // button 1 ends the dialogue
  EXPECT_EQ(t.ButtonFace(4), gfx::kWhite);
  EXPECT_TRUE(t.Bank(1, 990));
}

TEST(CrapsDialogues, PropositionPrompt) {
  Table t({{"ANN", 1000}}, {1, 2});
  t.Do("1R");
  EXPECT_TRUE(t.Message("Press 2,3,7,11,12,(C)raps,(H)orn for One Roll Number - 4,6,8,10 for Hard Way"));
  EXPECT_NE(t.ButtonFace(3), gfx::kWhite);
  EXPECT_EQ(t.ButtonFace(4), gfx::kWhite);
  t.Do("11");
  EXPECT_TRUE(t.Marker(1, 366, 252));
  t.Do("15");
  EXPECT_TRUE(t.Message("Press (0) for HardWay 10,(11) for One Roll 11,(2) for One Roll 12"));
  t.Do("9");
  EXPECT_TRUE(t.Message("Press (0) for HardWay 10,(11) for One Roll 11,(2) for One Roll 12"));
  t.Do("2");
  EXPECT_TRUE(t.Marker(1, 366, 232));
  t.Do("0");
  EXPECT_TRUE(t.Marker(1, 366, 163));
  t.Do("5");
  EXPECT_TRUE(t.Message("Must First Press 1,2,3,4,6,7,8,0,H,F,C or Q"));
  t.Click(340, 140);  // the hard 8 square
  EXPECT_TRUE(t.Marker(1, 366, 143));
  t.Click(300, 210);  // the horn
  EXPECT_TRUE(t.Marker(1, 272, 205) == false);
  EXPECT_TRUE(t.Marker(1, 366, 205));
  t.Do("Q");
  EXPECT_TRUE(t.Bank(1, 975));
  EXPECT_TRUE(t.Bet(1, 25));
}

TEST(CrapsDialogues, BigSixEightAndOddsMultiple) {
  Table t({{"ANN", 1000}}, {1, 2});
  t.Do("1B");
  EXPECT_TRUE(t.Message("Press 6 or 8 for Desired Bet"));
  t.Do("7");
  EXPECT_TRUE(t.Message("Must Press 6 or 8 !"));
  t.Do("8");
  EXPECT_TRUE(t.Marker(1, 585, 185));
  for (int m : {0, 1, 2, 3, 4, 5}) {
    t.Do("O");
    EXPECT_TRUE(t.Message("New Odds for Player #1 = " + std::to_string(m))) << m;
  }
  t.Click(541, 343);  // the odds box of the number bar
  EXPECT_TRUE(t.Message("New Odds for Player #1 = 0"));
}

TEST(CrapsDialogues, OddsQuestionOncePerSeatInSeatOrder) {
  Table t({{"ANN", 1000}, {"BOB", 1000}}, {1, 2, 4, 4});
  t.Do("1OPQ");  // seat 1 from multiple 5 to 0
  t.Do("2OPQ");       // seat 2 at multiple 0
  t.Do("S");
  EXPECT_TRUE(t.Message("Enter PASS Odds Bet as Multiple of PASS Bet for ANN"));
  t.Do("9");
  EXPECT_TRUE(t.Message("Odds - More Than Max Allowed Press 0 .. 5"));
  t.Do("2");
  EXPECT_TRUE(t.Message("Enter PASS Odds Bet as Multiple of PASS Bet for BOB"));
  EXPECT_TRUE(t.Bank(1, 985));  // seat 1 settled before seat 2 is asked
  t.Do("0");
  EXPECT_TRUE(t.MessageLineClear());
  EXPECT_TRUE(t.Bank(2, 995));
  EXPECT_TRUE(t.OddsMark(521, 230));   // seat 1's odds "O"
  EXPECT_TRUE(t.Marker(2, 421, 230));
  EXPECT_FALSE(t.OddsMark(421, 230));  // seat 2 has none
}

TEST(CrapsClose, StakesGoBackAndBetsOnANumberAreRolledOut) {
  // Come-out 4, then the close rolls 2 + 2: the pass bet and its odds win.
  Table t({{"ANN", 1000}, {"BOB", 1000}}, {1, 2, 1, 3, 2, 2});
  t.Do("1PRFQQ");
  t.Do("2DQ");
  t.Do("S");  // seat 1: $5 pass + $25 odds on the 4; seat 2 lays $50 on the 4
  EXPECT_TRUE(t.Bank(1, 970));  // the field won 5 and stands
  EXPECT_TRUE(t.Bank(2, 945));
  t.Do("1RFQQ");  // seat 1 takes the field down
  t.m.CloseWindow();
  t.m.Run();
  EXPECT_TRUE(t.m.Ended());
  const std::vector<uint8_t> file = t.m.ReadFile("iddata.dat");
  // Seat 1: 975, then the pass bet paid 10 and its odds 75.
  EXPECT_DOUBLE_EQ(RosterBank(file, 1), 1060);
  // Seat 2: don't pass and its lay lose.
  EXPECT_DOUBLE_EQ(RosterBank(file, 2), 945);
  EXPECT_DOUBLE_EQ(RosterBet(file, 1), 0);
  EXPECT_DOUBLE_EQ(RosterBet(file, 2), 0);
}

TEST(CrapsClose, ADuringTheOddsQuestionFinishesTheRollWithoutOdds) {
  Table t({{"ANN", 1000}}, {1, 2, 3, 3, 3, 4});
  t.Do("1OPQS");
  EXPECT_TRUE(t.Message("Enter PASS Odds Bet as Multiple of PASS Bet for ANN"));
  t.m.CloseWindow();
  t.m.Run();
  EXPECT_TRUE(t.m.Ended());
  // No odds; the roll-out's 3 + 4 loses the pass bet on the 6.
  EXPECT_DOUBLE_EQ(RosterBank(t.m.ReadFile("iddata.dat"), 1), 995);
}

TEST(CrapsStart, AnotherGamesNumberPlaysCrapsAndIsWrittenBackAsIt) {
  Machine m;
  m.InstallData();
  m.WriteFile("iddata.dat", MakeRoster({{"ANN", 300}}, 41));
  EXPECT_TRUE(m.Start(craps::Run));
  m.Keys("Q");
  m.Run();
  EXPECT_TRUE(m.Ended());
  const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
  ASSERT_EQ(file.size(), 100u);
  EXPECT_EQ(file[1], 22);
  EXPECT_DOUBLE_EQ(RosterBank(file, 1), 300);
}

TEST(CrapsStart, NoPlayersTouchesNoFile) {
  Machine m;
  m.InstallData();
  m.WriteFile("iddata.dat", MakeRoster({}, 22));
  const std::vector<uint8_t> before = m.ReadFile("iddata.dat");
  EXPECT_FALSE(m.Start(craps::Run));
  EXPECT_NE(m.ConsoleOutput().find("lobby"), std::string::npos);
  EXPECT_EQ(m.ReadFile("iddata.dat"), before);
}

}  // namespace

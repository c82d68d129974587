// The baccarat program end to end on the test machine: keys and clicks in,
// the screen at its fixed places, the tones and pauses and the roster out.
// The shoe is stacked through the machine's random numbers: an identity
// shuffle, then each draw names the card it takes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/cards.h"
#include "common/money.h"
#include "common/program.h"
#include "common/seat_panel.h"
#include "games/baccarat/baccarat.h"
#include "games/baccarat/baccarat_state.h"
#include "platform/gfx.h"
#include "tests/support.h"

using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::Player;
using testing_support::RosterBank;
using testing_support::TextAt;

namespace {

constexpr int kSeatColour[5] = {0, 9, 12, 7, 5};

// A card by its rank (1 ace .. 13 king) and suit.
struct Card {
  int rank, suit = 1;
};

// Random values that shuffle the shoe into card-number order and then draw
// the given cards in turn, each from a deck not used yet for that card.
std::vector<int> StackedShoe(const std::vector<Card>& cards) {
  std::vector<int> v;
  for (int i = 0; i < 416; ++i) v.push_back(i);
  int used[14][5] = {};
  for (const Card& c : cards) {
    const int deck = used[c.rank][c.suit]++;
    v.push_back(deck * 52 + (c.suit - 1) * 13 + c.rank - 1);
  }
  return v;
}

// The pauses of the timeline, without the lengths of the tones.
std::vector<int> Pauses(const Machine& m) {
  std::vector<int> v;
  bool sounding = false;
  for (const auto& e : m.Timeline()) {
    if (e.kind == pc::test::Event::kToneOn) sounding = true;
    if (e.kind == pc::test::Event::kToneOff) sounding = false;
    if (e.kind == pc::test::Event::kDelay && !sounding) v.push_back(e.value);
  }
  return v;
}

std::string Visible(const std::string& s) { return s.substr(s.find_first_not_of(' ')); }

struct Game {
  Machine m;
  int n;
  int style;
  Game(const std::vector<Player>& players, const std::vector<Card>& cards, int gameId = 21, int sound = 1)
      : n(static_cast<int>(players.size())), style(gameId) {
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster(players, gameId, sound));
    m.RandomValues(StackedShoe(cards));
    EXPECT_TRUE(m.Start(baccarat::Run));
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
    return TextAt(m, right - 8 * static_cast<int>(text.size()), 3 + 2 + 8 * row, text, gfx::kWhite);
  }
  bool Bank(int seat, double v) const { return Shows(seat, 1, Visible(casino::FormatMoney(v))); }
  bool Bet(int seat, double v) const { return Shows(seat, 2, Visible(casino::FormatMoney(v))); }
  bool Win(int seat, double v) const { return Shows(seat, 3, Visible(casino::FormatMoney(v))); }
  int CardTop() const { return style == 35 ? 75 : 150; }
  int MessageY() const { return style == 35 ? 48 : 85; }
  bool Message(const std::string& s, int colour) const {
    return TextAt(m, 321 - 4 * static_cast<int>(s.size()), MessageY(), s, colour);
  }
  // The uncovered strip of a third-card place shows a card (not felt).
  bool ThirdCardShown(int x) const { return m.Pixel(x + 50, CardTop() + 30) != gfx::kGreen; }
  // The marker of a seat's spot (0 tie, 1 banker, 2 player) in the seat colour.
  int Marker(int seat, int spot) const {
    int x, y;
    baccarat::SpotPoint(seat, spot, &x, &y);
    return m.Pixel(x + 27, y + 53);
  }
  double SavedBank(int seat) const { return RosterBank(m.ReadFile("iddata.dat"), seat); }
};

// --- the screens ----------------------------------------------------------------

TEST(BaccaratScreen, OvalTableAtStart) {
  Game t({{"ANN", 1000}, {"BOB", 500}, {"CY", 50}, {"DEE", 20}}, {});
  Machine& m = t.m;
  EXPECT_EQ(m.Pixel(5, 5), 10);       // the room
  EXPECT_EQ(m.Pixel(0, 0), 6);        // its brown edge
  EXPECT_EQ(m.Pixel(250, 260), gfx::kGreen);  // the felt
  EXPECT_EQ(m.Pixel(321, 265), 10);   // the cut-out in its bottom edge
  EXPECT_EQ(m.Pixel(321, 90), 10);    // the dealer's dip is outside the felt
  EXPECT_EQ(m.Pixel(146, 175 - 125 * 775 / 1000 - 1), 6);  // the brown rim at the top of the left end
  // The panel of four seats starts at 219.
  EXPECT_EQ(t.L(), 219);
  EXPECT_EQ(m.Pixel(219, 20), 10);
  EXPECT_EQ(m.Pixel(220, 20), gfx::kWhite);
  EXPECT_TRUE(t.Bank(1, 1000));
  EXPECT_TRUE(t.Bank(4, 20));
  // Nine card backs on the card row; the frame round the card area.
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(m.Pixel(194 + 25 * (i - 1) - 1, 151), 7) << "back " << i;  // left border
  EXPECT_EQ(m.Pixel(184, 180), gfx::kBlack);
  EXPECT_EQ(m.Pixel(464, 180), gfx::kBlack);
  // Labels, rim numbers and lettering.
  EXPECT_TRUE(TextAt(m, 219, 225, "Player", gfx::kRed));
  EXPECT_TRUE(TextAt(m, 378, 225, "Banker", gfx::kBlue));
  EXPECT_TRUE(TextAt(m, 32, 170, "11", gfx::kWhite, 2));
  EXPECT_TRUE(TextAt(m, 596, 170, "4", gfx::kWhite, 2));
  EXPECT_TRUE(TextAt(m, 489, 118, "P", gfx::kRed));
  EXPECT_TRUE(TextAt(m, 487, 226, "S", gfx::kRed));
  EXPECT_TRUE(TextAt(m, 147, 137, "B", gfx::kBlue));
  EXPECT_TRUE(TextAt(m, 139, 168, "TIE", gfx::kBlack));
  // The place numbers read upside down: each pixel (x, y) of the strip
  // shows what was drawn at (642 - x, 246 - y).
  auto turned = [&m](int x, int y) { return m.Pixel(642 - x, 246 - y); };
  EXPECT_TRUE(testing_support::TextMatches(turned, 18 * 1 + 179 + 5, 120, "1", gfx::kBlack));
  EXPECT_TRUE(testing_support::TextMatches(turned, 18 * 12 + 179, 120, "12", gfx::kBlack));
  EXPECT_TRUE(testing_support::TextMatches(turned, 18 * 13 + 179, 120, "14", gfx::kBlack));
  EXPECT_TRUE(testing_support::TextMatches(turned, 18 * 14 + 179, 120, "15", gfx::kBlack));
  EXPECT_EQ(m.Pixel(18 * 7 + 177, 112), gfx::kBlack);  // a box edge above the turned strip
  // Buttons: QUIT, REMOVE (disabled), the four seats.
  EXPECT_TRUE(TextAt(m, 86 + 1 + 18, 320, "QUIT", 12));
  EXPECT_EQ(m.Pixel(90, 314), gfx::kWhite);
  EXPECT_EQ(m.Pixel(170, 314), 8);
  EXPECT_TRUE(TextAt(m, 246 + 1 + 22, 315, "ANN", 12));
  EXPECT_TRUE(m.PointerVisible());
  EXPECT_EQ(baccarat::g.count.CardsToReshuffle, 336);
  EXPECT_EQ(casino::dealQueue.notYetDealt, 6);
}

TEST(BaccaratScreen, HalfRoundTableAtStart) {
  Game t({{"ANN", 1000}}, {}, 35);
  Machine& m = t.m;
  EXPECT_EQ(m.Pixel(5, 5), 14);
  EXPECT_EQ(m.Pixel(321, 250), gfx::kGreen);
  EXPECT_EQ(m.Pixel(321, 290), 14);   // below the table
  EXPECT_EQ(m.Pixel(21, 80), 6);      // the brown side
  // Box 1 (seat 4) and box 4 (seat 1): tie black, banker blue, player red.
  EXPECT_EQ(m.Pixel(71, 112), gfx::kBlack);
  EXPECT_EQ(m.Pixel(71, 142), gfx::kBlue);
  EXPECT_EQ(m.Pixel(571, 172), gfx::kRed);
  EXPECT_TRUE(TextAt(m, 541 - 12, 103, "Tie", gfx::kBlack));
  EXPECT_TRUE(TextAt(m, 401 - 24, 203, "Banker", gfx::kBlue));
  EXPECT_TRUE(TextAt(m, 241 - 24, 233, "Player", gfx::kRed));
  EXPECT_TRUE(TextAt(m, 219, 150, "Player", gfx::kRed));
  EXPECT_TRUE(TextAt(m, 378, 150, "Banker", gfx::kBlue));
  EXPECT_EQ(m.Pixel(184, 100), gfx::kBlack);  // the card frame
  EXPECT_EQ(m.Pixel(193, 76), 7);        // the first back's border
  EXPECT_EQ(t.L(), 483);
}

// --- stakes and markers -----------------------------------------------------------

TEST(BaccaratStakes, KeysAndMarkersAndTheLetterBeneath) {
  Game t({{"ANN", 100}, {"BOB", 100}}, {});
  Machine& m = t.m;
  t.Do("3");  // no third seat
  EXPECT_EQ(casino::table.mode, casino::TableMode::SeatChoice);
  t.Do("1P");
  EXPECT_EQ(t.Marker(1, baccarat::kPlayerSpot), kSeatColour[1]);
  EXPECT_TRUE(t.Bank(1, 95));
  EXPECT_TRUE(t.Bet(1, 5));
  // Choice boxes are up while a seat bets with an amount.
  EXPECT_TRUE(TextAt(m, 218, 240, "Player", gfx::kRed));
  EXPECT_EQ(m.Pixel(203, 236), gfx::kRed);
  t.Do("B");  // B after P: the player stake comes back
  EXPECT_EQ(baccarat::g.stakes[1].player, 0);
  EXPECT_EQ(baccarat::g.stakes[1].banker, 5);
  EXPECT_TRUE(t.Bank(1, 95));
  EXPECT_TRUE(TextAt(m, 465 + 24, 68 + 50, "P", gfx::kRed));  // the PLAYERS letter shows again
  EXPECT_EQ(t.Marker(1, baccarat::kBankerSpot), kSeatColour[1]);
  t.Do("TT");  // T twice: no tie stake
  EXPECT_EQ(baccarat::g.stakes[1].tie, 0);
  EXPECT_EQ(t.Marker(1, baccarat::kTieSpot), gfx::kGreen);
  t.Do("Q2P");  // seat 2's player spot covers an S
  EXPECT_EQ(t.Marker(2, baccarat::kPlayerSpot), kSeatColour[2]);
  t.Do("R");
  EXPECT_TRUE(TextAt(m, 463 + 24, 176 + 50, "S", gfx::kRed));
  EXPECT_TRUE(t.Bank(2, 100));
  EXPECT_TRUE(t.Bet(2, 0));
  t.Do("Q");
  EXPECT_EQ(m.Pixel(210, 244), gfx::kGreen);  // the choice boxes went with the betting
  t.Do("Q");  // a stake lies on the table: Q does nothing
  EXPECT_FALSE(m.Ended());
  t.Do(std::string(1, 27));  // Escape does not end the program
  EXPECT_FALSE(m.Ended());
  t.Do("R");
  EXPECT_TRUE(t.Bank(1, 100));
  t.Do("Q");
  EXPECT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 0);
  EXPECT_EQ(t.SavedBank(1), 100);
}

// The betting seat's stakes read in words on the message line, in both
// styles; the seat choice puts back the last coup's outcome.
TEST(BaccaratStakes, TheBettingSeatsStakesStandOnTheMessageLine) {
  for (int style : {21, 35}) {
    SCOPED_TRACE(style);
    Game t({{"ANN", 100}, {"BOB", 100}}, {{1}, {2}, {3}, {4}, {5}, {6}}, style);
    Machine& m = t.m;
    t.Do("1PQD");  // one coup: the outcome stands on the line
    ASSERT_TRUE(t.Message("Player Won", gfx::kRed) || t.Message("Banker Won", gfx::kBlue) ||
                t.Message("Tie", gfx::kBlack));
    auto line = [&] {
      std::vector<int> v;
      for (int y = t.MessageY(); y <= t.MessageY() + 7; ++y)
        for (int x = 226; x <= 421; ++x) v.push_back(m.Pixel(x, y));
      return v;
    };
    const std::vector<int> outcome = line();
    t.Do("2");
    EXPECT_TRUE(t.Message("no bets", gfx::kBlack));
    t.Do("P");
    EXPECT_TRUE(t.Message("Player $5", gfx::kBlack));
    t.Do("T");
    EXPECT_TRUE(t.Message("Player $5, Tie $5", gfx::kBlack));
    t.Do("B");
    EXPECT_TRUE(t.Message("Banker $5, Tie $5", gfx::kBlack));
    m.SavePng(testing_support::PicturePath("baccarat_stakes_" + std::to_string(style) + ".png"));
    t.Do("R");
    EXPECT_TRUE(t.Message("no bets", gfx::kBlack));
    t.Do("Q");
    EXPECT_EQ(line(), outcome);
    t.Do("1");
    EXPECT_TRUE(t.Message("Player $5", gfx::kBlack));  // standing from the coup
  }
}

// Every stake of every seat put down and taken away again leaves the table
// as it was: the letters beneath the spots and the band lines come back.
TEST(BaccaratStakes, TakenAwayTheyLeaveTheTableAsItWas) {
  for (int style : {21, 35}) {
    SCOPED_TRACE(style);
    Game t({{"ANN", 100}, {"BOB", 100}, {"CY", 100}, {"DEE", 100}}, {}, style);
    auto screen = [&t] {
      std::vector<uint8_t> v;
      for (int y = 0; y < gfx::kHeight; ++y)
        for (int x = 0; x < gfx::kWidth; ++x) v.push_back(static_cast<uint8_t>(t.m.Pixel(x, y)));
      return v;
    };
    t.Do("1Q");  // the first command takes the Win figures off the panel
    const std::vector<uint8_t> before = screen();
    for (char seat : std::string("1234")) {
      t.Do(std::string(1, seat) + "PT");
      EXPECT_NE(screen(), before);
      t.Do("BTPRQ");
    }
    const std::vector<uint8_t> after = screen();
    std::string diff;
    for (size_t i = 0; i < after.size() && diff.size() < 200; ++i)
      if (after[i] != before[i])
        diff += " (" + std::to_string(i % gfx::kWidth) + "," + std::to_string(i / gfx::kWidth) + ") " +
                std::to_string(before[i]) + "->" + std::to_string(after[i]);
    EXPECT_EQ(diff, "");
  }
}

TEST(BaccaratStakes, ClicksOnTheChoiceBoxesAndTheBettingSeatsOwnSpots) {
  for (int style : {21, 35}) {
    SCOPED_TRACE(style);
    Game t({{"ANN", 100}, {"BOB", 100}}, {}, style);
    const int boxY = style == 35 ? 290 : 244;
    t.Do("1");
    t.Click(240, boxY);  // Player box
    EXPECT_EQ(baccarat::g.stakes[1].player, 5);
    // The betting seat's own spots take clicks, in either style; another
    // seat's spots do nothing for it.
    auto spot = [&](int seat, int which) {
      int x, y;
      baccarat::SpotPoint(seat, which, &x, &y);
      t.Click(x + 27, y + 53);
    };
    spot(1, baccarat::kTieSpot);
    EXPECT_EQ(baccarat::g.stakes[1].tie, 5);
    spot(1, baccarat::kBankerSpot);  // banker in place of player
    EXPECT_EQ(baccarat::g.stakes[1].banker, 5);
    EXPECT_EQ(baccarat::g.stakes[1].player, 0);
    spot(2, baccarat::kPlayerSpot);
    EXPECT_EQ(baccarat::g.stakes[1].player, 0);
    EXPECT_EQ(baccarat::g.stakes[2].player, 0);
    spot(1, baccarat::kPlayerSpot);
    EXPECT_EQ(baccarat::g.stakes[1].player, 5);
    spot(1, baccarat::kBankerSpot);
    EXPECT_EQ(baccarat::g.stakes[1].banker, 5);
    EXPECT_EQ(baccarat::g.stakes[2].banker, 0);
    // With BetAmount 0 the boxes are hidden, but a click on their place still counts.
    t.Do("A0\r");
    EXPECT_EQ(t.m.Pixel(210, boxY), style == 35 ? 14 : gfx::kGreen);
    t.Click(320, boxY);  // B with nothing to stake: both sides cleared
    EXPECT_EQ(baccarat::g.stakes[1].banker, 0);
    t.Click(400, boxY);  // T takes the tie stake away
    EXPECT_EQ(baccarat::g.stakes[1].tie, 0);
    t.Click(400, boxY);  // and places none
    EXPECT_EQ(baccarat::g.stakes[1].tie, 0);
    EXPECT_TRUE(t.Bank(1, 100));
    t.Click(86 + 30, 320);  // button 1 in betting: back to the seat choice
    EXPECT_EQ(casino::table.mode, casino::TableMode::SeatChoice);
    t.Click(600, 200);   // nothing there
    t.Click(86 + 30, 320);  // QUIT
    EXPECT_TRUE(t.m.Ended());
  }
}

// The click areas at their edges, in both styles and both modes: the
// enabled buttons, the choice boxes of the style, the betting seat's spots.
TEST(BaccaratStakes, TheClickAreasAtTheirEdges) {
  struct Case {
    int x, y;
    char choosing, betting;  // the command in the seat choice (with a stake) and in seat 1's betting
  };
  const Case common[] = {
      {80 * 1 + 6, 310, 'D', 'Q'}, {80 * 1 + 75, 336, 'D', 'Q'}, {80 * 1 + 76, 320, ' ', ' '},
      {80 * 2 + 6, 320, 'R', 'R'}, {80 * 3 + 40, 320, '1', 'A'}, {80 * 4 + 40, 320, '2', ' '},
      {80 * 1 + 40, 309, ' ', ' '}, {80 * 1 + 40, 337, ' ', ' '},
  };
  for (int style : {21, 35}) {
    SCOPED_TRACE(style);
    Game t({{"ANN", 100}, {"BOB", 100}}, {}, style);
    const int top = style == 35 ? 285 : 236, bottom = style == 35 ? 301 : 252;
    std::vector<Case> cases(std::begin(common), std::end(common));
    for (const Case& c : std::vector<Case>{{203, top, 'P', 'P'},    {277, bottom, 'P', 'P'}, {278, top + 5, ' ', ' '},
                                           {283, top, 'B', 'B'},    {357, bottom, 'B', 'B'}, {363, top, 'T', 'T'},
                                           {437, bottom, 'T', 'T'}, {438, top + 5, ' ', ' '}, {300, top - 1, ' ', ' '},
                                           {300, bottom + 1, ' ', ' '}})
      cases.push_back(c);
    // Seat 1's own spots, at the edges of their places, while it bets (and
    // nothing while the seats are chosen).
    const int halfW = style == 35 ? 29 : 9, halfH = style == 35 ? 11 : 6;
    for (int spot = baccarat::kTieSpot; spot <= baccarat::kPlayerSpot; ++spot) {
      int x, y;
      baccarat::SpotPoint(1, spot, &x, &y);
      const char letter = "TBP"[spot];
      const int cx = x + 27, cy = y + 53;
      for (const Case& c : std::vector<Case>{{cx - halfW, cy - halfH, ' ', letter},
                                             {cx + halfW + 1, cy + halfH, ' ', letter},
                                             {cx - halfW - 1, cy, ' ', ' '},
                                             {cx + halfW + 2, cy, ' ', ' '}})
        cases.push_back(c);
    }
    t.Do("1PQ");
    for (const Case& c : cases) EXPECT_EQ(baccarat::ClickCommand(c.x, c.y), c.choosing) << c.x << "," << c.y;
    t.Do("1");
    for (const Case& c : cases) EXPECT_EQ(baccarat::ClickCommand(c.x, c.y), c.betting) << c.x << "," << c.y;
    // With nothing on the table button 1 is QUIT.
    t.Do("RQ");
    EXPECT_EQ(baccarat::ClickCommand(120, 320), 'Q');
  }
}

// --- coups --------------------------------------------------------------------------

// The deal: four cards, then the pause and the third cards the tableau asks for.
TEST(BaccaratCoup, TheEdgeCasesOnTheScreen) {
  const int kKing = 13;
  struct Case {
    const char* what;
    std::vector<Card> cards;  // P1 B1 P2 B2 then the draws
    bool p3, b3;
    int player, banker;
    const char* message;
    int colour;
  } cases[] = {
      {"player 5 draws a king, banker 3 draws", {{2}, {1}, {3}, {2}, {kKing}, {4}}, true, true, 5, 7, "Banker Won", gfx::kBlue},
      {"player 5 draws a king, banker 4 stands", {{2}, {1}, {3}, {3}, {kKing}, {4}}, true, false, 5, 4, "Player Won", gfx::kRed},
      {"player 5 draws a king, banker 5 stands", {{2}, {2}, {3}, {3}, {kKing}, {4}}, true, false, 5, 5, "Tie", gfx::kBlack},
      {"player 5 draws a king, banker 6 stands", {{2}, {3}, {3}, {3}, {kKing}, {4}}, true, false, 5, 6, "Banker Won", gfx::kBlue},
      {"player stands on 7, banker 5 draws", {{4}, {2}, {3}, {3}, {1}, {9}}, false, true, 7, 6, "Player Won", gfx::kRed},
      {"player stands on 7, banker 6 stands", {{4}, {3}, {3}, {3}, {1}, {9}}, false, false, 7, 6, "Player Won", gfx::kRed},
      {"an ace counts one: 6 against 6", {{1, 2}, {kKing}, {5}, {6}, {9}, {9}}, false, false, 6, 6, "Tie", gfx::kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game t({{"ANN", 100}}, c.cards);
    t.Do("1PQ");
    t.m.ClearTimeline();
    t.Do("D");
    EXPECT_EQ(t.ThirdCardShown(239), c.p3);
    EXPECT_EQ(t.ThirdCardShown(398), c.b3);
    EXPECT_TRUE(TextAt(t.m, 214, 139, "Score " + std::to_string(c.player), gfx::kRed));
    EXPECT_TRUE(TextAt(t.m, 373, 139, "Score " + std::to_string(c.banker), gfx::kBlue));
    EXPECT_TRUE(t.Message(c.message, c.colour));
    std::vector<int> pauses = {250, 250, 250, 250, 500};
    if (c.p3) pauses.push_back(250);
    if (c.b3) pauses.push_back(250);
    EXPECT_EQ(Pauses(t.m), pauses);
    const int cards = 4 + c.p3 + c.b3;
    EXPECT_EQ(baccarat::g.count.CardsToReshuffle, 336 - cards);
    ASSERT_EQ(t.m.Tones().size(), static_cast<size_t>(cards));
    for (const auto& tone : t.m.Tones()) EXPECT_TRUE(tone.hz == 100 && tone.ms == 10);
  }
}

TEST(BaccaratCoup, SixAgainstSixPaysTheTieAndLeavesTheSides) {
  Game t({{"ANN", 100}, {"BOB", 100}}, {{3}, {4}, {3, 3}, {2}});
  t.Do("1PTQ2BQ");
  t.m.ClearTimeline();
  t.Do("D");
  EXPECT_TRUE(t.Message("Tie", gfx::kBlack));
  // A pause before the banker's decision even though nobody draws.
  EXPECT_EQ(Pauses(t.m), (std::vector<int>{250, 250, 250, 250, 500}));
  // ANN: 10 staked, the tie paid 9 times (45) and charged again (5).
  EXPECT_TRUE(t.Bank(1, 130));
  EXPECT_TRUE(t.Win(1, 40));
  EXPECT_TRUE(t.Bet(1, 10));
  EXPECT_TRUE(t.Bank(2, 95));
  EXPECT_TRUE(t.Win(2, 0));
  EXPECT_EQ(baccarat::g.stakes[1].player, 5);
  EXPECT_EQ(baccarat::g.stakes[2].banker, 5);
  EXPECT_EQ(t.Marker(1, baccarat::kTieSpot), kSeatColour[1]);
  // What was saved is what a close now would leave: banks with their stakes.
  EXPECT_EQ(t.SavedBank(1), 140);
  EXPECT_EQ(t.SavedBank(2), 100);
}

TEST(BaccaratCoup, NaturalEightAgainstNineInTheBlackjackTableStyle) {
  Game t({{"ANN", 100}}, {{5}, {4}, {3}, {5}}, 35);
  t.Do("1A10\rBQ");
  t.m.ClearTimeline();
  t.Do("D");
  EXPECT_EQ(Pauses(t.m), (std::vector<int>{250, 250, 250, 250}));
  EXPECT_FALSE(t.ThirdCardShown(239));
  EXPECT_FALSE(t.ThirdCardShown(398));
  EXPECT_TRUE(t.Message("Banker Won", gfx::kBlue));
  EXPECT_TRUE(TextAt(t.m, 214, 63, "Score 8", gfx::kRed));
  EXPECT_TRUE(TextAt(t.m, 373, 63, "Score 9", gfx::kBlue));
  // 10 on Banker returns 19.50: Win 9.50, the 10 charged again.
  EXPECT_TRUE(t.Win(1, 9.5));
  EXPECT_TRUE(t.Bank(1, 99.5));
  EXPECT_DOUBLE_EQ(t.SavedBank(1), 109.5);
  // The next command clears the Win.
  t.Do("1");
  EXPECT_FALSE(t.Win(1, 9.5));
}

// With the sound off the clicks are silent and take no time, but the deal
// keeps its pace: the pause after each card and before the Banker's decision.
TEST(BaccaratCoup, WithTheSoundOffTheDealKeepsItsPauses) {
  Game t({{"ANN", 100}}, {{4}, {3}, {3}, {3}, {1}, {9}}, 21, 0);  // Player 7, Banker 6: both stand
  t.Do("1PQ");
  t.m.ClearTimeline();
  t.Do("D");
  EXPECT_TRUE(t.m.Tones().empty());
  EXPECT_EQ(t.m.Delays(), (std::vector<int>{250, 250, 250, 250, 500}));
  EXPECT_TRUE(t.Message("Player Won", gfx::kRed));
  EXPECT_TRUE(t.Bank(1, 100));
}

TEST(BaccaratCoup, DealTwiceChargesAndSettlesTwice) {
  // Two coups, the player winning both: 9 against 0, then 8 against 7.
  Game t({{"ANN", 100}}, {{9}, {13}, {13}, {10}, {4}, {3}, {4}, {4}});
  t.Do("1PQ");
  t.Do("D");
  EXPECT_TRUE(t.Bank(1, 100));
  EXPECT_TRUE(t.Win(1, 5));
  t.Do("D");
  EXPECT_TRUE(t.Message("Player Won", gfx::kRed));
  EXPECT_TRUE(t.Bank(1, 105));
  EXPECT_TRUE(t.Win(1, 5));
  EXPECT_EQ(t.SavedBank(1), 110);
  EXPECT_EQ(baccarat::g.count.CardsToReshuffle, 336 - 8);
  // D with nothing on the table does nothing.
  t.Do("RD");
  EXPECT_TRUE(t.Message("Player Won", gfx::kRed));
}

TEST(BaccaratCoup, ShufflesWhenFewerThanTenCardsAreLeft) {
  Game t({{"ANN", 100}}, {{9}, {13}, {13}, {10}});
  t.Do("1PQ");
  baccarat::g.count.CardsToReshuffle = 13;
  t.m.ClearTimeline();
  t.Do("D");
  EXPECT_EQ(Pauses(t.m), (std::vector<int>{250, 250, 250, 250, 125}));
  EXPECT_EQ(baccarat::g.count.CardsToReshuffle, 400);
  EXPECT_TRUE(t.Message("Player Won", gfx::kRed));  // the result comes after the shuffle
  // A fresh shoe: the queue was refilled from it.
  EXPECT_EQ(casino::shoe.inSlots, 416 - 6);
}

// Cut-short card pictures: the table is drawn, the cards show what they can, the
// coup is played and settled.
TEST(BaccaratStart, DamagedCardFilesStillDealAndSettle) {
  for (size_t keep : {size_t{0}, size_t{100}, size_t{2182 * 13 + 7}}) {
    SCOPED_TRACE(keep);
    Machine m;
    m.InstallData();
    std::vector<uint8_t> cards = m.ReadFile("cards.grf");
    cards.resize(keep);
    m.WriteFile("cards.grf", cards);
    m.WriteFile("iddata.dat", MakeRoster({{"ANN", 100}}, 21));
    m.RandomValues(StackedShoe({{9}, {13}, {13}, {10}}));
    ASSERT_TRUE(m.Start(baccarat::Run));
    m.Keys("1PQD");
    m.Run();
    EXPECT_TRUE(TextAt(m, 321 - 40, 85, "Player Won", gfx::kRed));
    m.Keys("RQ");
    m.Run();
    ASSERT_TRUE(m.Ended());
    EXPECT_EQ(RosterBank(m.ReadFile("iddata.dat"), 1), 105);
  }
}

// --- the style prompt and the start without players ----------------------------------

TEST(BaccaratStart, AsksForTheStyleUntilOneOfTheTwo) {
  Machine m;
  m.InstallData();
  m.WriteFile("iddata.dat", MakeRoster({{"ANN", 100}}, 0));
  for (const char* line : {"20", "x", "", "35"}) m.ConsoleInput(line);
  ASSERT_TRUE(m.Start(baccarat::Run));
  const std::string prompt = "Input BJ (35) or Table (21) for Style of Play ...";
  const std::string& out = m.ConsoleOutput();
  int asked = 0;
  for (size_t at = out.find(prompt); at != std::string::npos; at = out.find(prompt, at + 1)) ++asked;
  EXPECT_EQ(asked, 4);
  EXPECT_EQ(m.Pixel(5, 5), 14);  // the half-round table
  m.Keys("Q");
  m.Run();
  ASSERT_TRUE(m.Ended());
  EXPECT_EQ(m.ReadFile("iddata.dat")[1], 35);  // the style is written back as the game
}

TEST(BaccaratStart, EndOfInputAtThePromptEndsCleanly) {
  Machine m;
  m.InstallData();
  const auto roster = MakeRoster({{"ANN", 100}}, 7);
  m.WriteFile("iddata.dat", roster);
  m.ConsoleInput("20");
  m.ConsoleEndOfInput();
  EXPECT_FALSE(m.Start(baccarat::Run));
  EXPECT_EQ(m.ExitCode(), 0);
  EXPECT_FALSE(m.DisplayOpen());
  EXPECT_EQ(m.ReadFile("iddata.dat"), roster);
}

TEST(BaccaratStart, WithoutPlayersSaysWhereTheCasinoStarts) {
  Machine m;
  m.InstallData();
  const auto roster = MakeRoster({}, 21);
  m.WriteFile("iddata.dat", roster);
  EXPECT_FALSE(m.Start(baccarat::Run));
  EXPECT_EQ(m.ExitCode(), 1);
  EXPECT_EQ(m.ConsoleOutput(), casino::kNoPlayersLine);  // and no prompt
  EXPECT_FALSE(m.DisplayOpen());
  EXPECT_EQ(m.ReadFile("iddata.dat"), roster);
}

// --- closing the window ----------------------------------------------------------------

TEST(BaccaratClose, BetweenCoupsTheStakesGoBack) {
  Game t({{"ANN", 100}, {"BOB", 50}}, {{9}, {13}, {13}, {10}});
  t.Do("1PTQ2BQD");
  EXPECT_TRUE(t.Bank(1, 90));  // the player stake paid, both stakes charged again
  EXPECT_TRUE(t.Bank(2, 40));
  const std::vector<uint8_t> saved = t.m.ReadFile("iddata.dat");
  t.m.CloseWindow();
  t.m.Run();
  EXPECT_EQ(t.m.ReadFile("iddata.dat"), saved);  // the coup's save was what a close leaves
  ASSERT_TRUE(t.m.Ended());
  EXPECT_EQ(t.m.ExitCode(), 0);
  EXPECT_EQ(t.SavedBank(1), 100);
  EXPECT_EQ(t.SavedBank(2), 45);
  EXPECT_EQ(testing_support::RosterBet(t.m.ReadFile("iddata.dat"), 1), 0);
}

TEST(BaccaratClose, DuringAnAmountEntryTheStakesGoBack) {
  Game t({{"ANN", 100}}, {});
  t.Do("1PTA4");  // the amount half typed
  EXPECT_FALSE(t.m.PointerVisible());
  t.m.CloseWindow();
  t.m.Run();
  ASSERT_TRUE(t.m.Ended());
  EXPECT_EQ(t.m.ExitCode(), 0);
  EXPECT_EQ(t.SavedBank(1), 100);
}

}  // namespace

namespace {

// Once the first card shows, a close lets the coup run to its end, settles
// it, saves and ends: the roster is what the whole coup and a close after it
// leave, at whatever moment of the deal the window is closed.
TEST(BaccaratClose, DuringTheCoupTheCoupIsFinished) {
  // Player 5 draws, banker 3 draws: every card and every pause.
  auto play = [](int closeAfterMs) {
    Game t({{"ANN", 100}, {"BOB", 50}}, {{2}, {1}, {3}, {2}, {13}, {4}});
    t.Do("1PTQ2A7\rBQ");
    if (closeAfterMs >= 0) t.m.CloseWindowAtMs(t.m.NowMs() + closeAfterMs);
    t.Do("D");
    if (closeAfterMs < 0) {
      EXPECT_TRUE(t.Message("Banker Won", gfx::kBlue));
      t.m.CloseWindow();
      t.m.Run();
    }
    EXPECT_TRUE(t.m.Ended());
    EXPECT_EQ(t.m.ExitCode(), 0);
    return t.m.ReadFile("iddata.dat");
  };
  const std::vector<uint8_t> after = play(-1);
  EXPECT_EQ(RosterBank(after, 1), 90);               // player and tie lost
  EXPECT_NEAR(RosterBank(after, 2), 50 + 6.65, 1e-6);  // 7 on banker at 19 to 20
  for (int ms : {1, 300, 1200, 1700, 2000}) {
    SCOPED_TRACE(ms);
    const std::vector<uint8_t> during = play(ms);
    for (int seat = 1; seat <= 2; ++seat) {
      EXPECT_EQ(RosterBank(during, seat), RosterBank(after, seat));
      EXPECT_EQ(testing_support::RosterBet(during, seat), 0);
    }
  }
}

// A session by clicks alone in both styles: a seat button starts its
// betting, the choice boxes stake, QUIT #n BET, DEAL, REMOVE and QUIT, with
// the money the same keys give.
TEST(BaccaratMouse, ASessionByClicksAlone) {
  for (int style : {21, 35}) {
    SCOPED_TRACE(style);
    Game t({{"ANN", 100}, {"BOB", 100}}, {{1}, {2}, {3}, {4}, {5}, {6}}, style);
    auto button = [&t](int i) { t.Click(86 + 80 * (i - 1) + 35, 320); };
    auto choice = [&t](int i) { t.Click(240 + 80 * i, baccarat::CurrentLook().choiceTop + 6); };
    button(3);  // ANN
    EXPECT_EQ(casino::table.mode, casino::TableMode::SeatBetting);
    choice(0);  // Player
    choice(2);  // Tie
    EXPECT_EQ(baccarat::g.stakes[1].player, 5);
    EXPECT_EQ(baccarat::g.stakes[1].tie, 5);
    button(1);  // QUIT #1 BET
    button(4);  // BOB
    choice(1);  // Banker
    choice(2);
    choice(2);  // the tie again: off
    button(2);  // REMOVE #2 BET
    EXPECT_TRUE(t.Bank(2, 100));
    choice(1);
    button(1);
    button(1);  // DEAL: Player 9 against Banker 6
    EXPECT_TRUE(t.Message("Player Won", gfx::kRed));
    EXPECT_TRUE(t.Win(1, 0));
    EXPECT_TRUE(t.Win(2, -5));
    button(2);  // REMOVE ALL BETS
    button(1);  // QUIT
    ASSERT_TRUE(t.m.Ended());
    EXPECT_EQ(t.m.ExitCode(), 0);
    EXPECT_EQ(t.SavedBank(1), 100);
    EXPECT_EQ(t.SavedBank(2), 95);
  }
}

}  // namespace

// The card room program end to end on the test machine: scripted shoes, bets
// typed over the seat buttons, the raise and draw questions, what the felt and
// the panel show, and the roster written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/card_table.h"
#include "common/cards.h"
#include "common/money.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "games/cardroom/cardroom.h"
#include "games/cardroom/cardroom_state.h"
#include "platform/backends/test/test_machine.h"
#include "platform/gfx.h"
#include "tests/support.h"

namespace {

using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::Player;
using testing_support::RosterBank;
using testing_support::RosterBet;
using testing_support::TextAt;

constexpr int J = 11, K = 13, A = 14;

struct Card {
  int rank;  // 2..14
  int suit = 1;
  int deck = 1;
};

// The random value that draws the card from a shoe shuffled in order.
int DrawValue(Card c) { return (c.deck - 1) * 52 + (c.suit - 1) * 13 + (c.rank == 14 ? 1 : c.rank) - 1; }

// Every ink pixel of the 8x8 text in colour c (the pay table's texts touch
// its grid lines, so the cells' other pixels may share the colour).
bool InkAt(const Machine& m, int x, int y, const std::string& s, int c, int size = 1) {
  for (size_t i = 0; i < s.size(); ++i) {
    const uint8_t* glyph = gfx::Font8x8Glyph(static_cast<unsigned char>(s[i]));
    for (int r = 0; r < 8 * size; ++r)
      for (int col = 0; col < 8 * size; ++col)
        if ((glyph[r / size] >> (7 - col / size) & 1) &&
            m.Pixel(x + 8 * size * static_cast<int>(i) + col, y + r) != c)
          return false;
  }
  return true;
}

struct Room {
  Machine m;
  int n;
  Room(const std::vector<Player>& players, int game, int soundOn = 1) : n(static_cast<int>(players.size())) {
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster(players, game, soundOn));
    // The first coup shuffles at once: a shoe in order.
    const int size = game == 33 ? 416 : 208;
    std::vector<int> order;
    for (int i = 0; i < size; ++i) order.push_back(i);
    m.RandomValues(order);
    EXPECT_TRUE(m.Start(cardroom::Run));
  }
  void Deal(const std::vector<Card>& cards) {
    std::vector<int> v;
    for (Card c : cards) v.push_back(DrawValue(c));
    m.RandomValues(v);
  }
  void Do(const std::string& keys) {
    m.Keys(keys);
    m.Run();
  }
  int L() const { return 561 - 88 * n; }
  bool Figure(int seat, int row, double amount) const {
    const std::string t = casino::FormatMoney(amount);
    const std::string shown = t.substr(t.find_first_not_of(' '));
    const int right = L() + 56 + 88 * seat;
    return TextAt(m, right - 8 * static_cast<int>(shown.size()), 3 + 2 + 8 * row, shown, 15);
  }
  bool Bank(int seat, double amount) const { return Figure(seat, 1, amount); }
  bool Win(int seat, double amount) const { return Figure(seat, 3, amount); }
  double Circle(int seat) const { return casino::cardTable.circle[seat]; }
  double BankNow(int seat) const { return casino::table.seat[seat].bank; }
  casino::ButtonState State(int i) const { return casino::buttonBar.state[i]; }
};

TEST(RedDogPlay, StartScreenFeltAndButtons) {
  Room r({{"ANN", 1000}, {"BOB", 500}}, 32);
  r.m.SavePng(testing_support::PicturePath("reddog_start.png"));
  EXPECT_EQ(r.State(1), casino::ButtonState::kAlternate);  // QUIT
  EXPECT_EQ(r.State(2), casino::ButtonState::kAbsent);  // no bet: DEAL not there
  EXPECT_EQ(r.State(3), casino::ButtonState::kEnabled);
  EXPECT_EQ(r.State(4), casino::ButtonState::kEnabled);
  EXPECT_TRUE(TextAt(r.m, 449, 123, "NO RAISES", 12));
  EXPECT_TRUE(TextAt(r.m, 122 - 12, 158, "5:1", 12));
  EXPECT_TRUE(InkAt(r.m, 512 - 16, 158, "11:1", 12));
  EXPECT_TRUE(InkAt(r.m, 30 * 11 + 92 - 16, 136, "11", 12, 2));
  EXPECT_EQ(r.m.Pixel(200, 60), 2);     // the left card box's green fill
  EXPECT_EQ(r.m.Pixel(185, 60), 12);    // its light red edge
  EXPECT_EQ(r.m.Pixel(300, 20), 14);    // the screen around the felt
  EXPECT_TRUE(r.Bank(1, 1000));
  EXPECT_TRUE(r.Bank(2, 500));
}

// The small lettering keeps inside its cells: EVEN's staircase starts below
// the line that halves the rows, and the three lines of "3 OF A KIND" have a
// clear row between them and above the halving line.
TEST(RedDogPlay, PayTableLetteringClearOfTheGrid) {
  Room r({{"ANN", 1000}}, 32);
  auto blankRow = [&](int cell, int y) {
    for (int x = 30 * cell + 79; x <= 30 * cell + 106; ++x)
      if (r.m.Pixel(x, y) != 15) return false;
    return true;
  };
  auto inkIn = [&](int cell, int y1, int y2) {
    for (int y = y1; y <= y2; ++y)
      if (!blankRow(cell, y)) return true;
    return false;
  };
  for (int cell = 4; cell <= 11; ++cell) {
    SCOPED_TRACE(cell);
    EXPECT_TRUE(blankRow(cell, 151));
    EXPECT_TRUE(inkIn(cell, 153, 170));  // EVEN
  }
  for (int y : {139, 145, 151}) EXPECT_TRUE(blankRow(14, y)) << y;
  EXPECT_TRUE(inkIn(14, 134, 138));  // 3
  EXPECT_TRUE(inkIn(14, 140, 144));  // OF A
  EXPECT_TRUE(inkIn(14, 146, 150));  // KIND
  for (int cell : {12, 13}) EXPECT_TRUE(inkIn(cell, 134, 151)) << cell;  // CONS, PAIR
}

// The small lettering of the pay table (EVEN, CONS, PAIR, 3 OF A KIND) is
// red on the white cells, where the rest of the table is light red: in light
// red, letters a stroke thick and five pixels tall hardly read. Its places
// and size are the table's: the same staircase in every EVEN cell, the
// words' extents inside their halves. A marked word cell shows them in white
// on red (a marked number is white on light red, as before).
TEST(RedDogPlay, PayTableSmallLetteringInRed) {
  struct Box {
    int x1 = 999, y1 = 999, x2 = -1, y2 = -1;  // x from the cell's line 30c
    bool operator==(const Box&) const = default;
  };
  // A cell half holds only its fill and ink of colour c: the extent of the ink.
  auto ink = [](const Machine& m, int cell, bool lower, int fill, int c, Box* extent) {
    *extent = Box{};
    bool clean = true;
    for (int y = lower ? 153 : 134; y <= (lower ? 170 : 151); ++y)
      for (int x = 30 * cell + 79; x <= 30 * cell + 106; ++x) {
        const int p = m.Pixel(x, y);
        if (p != c) {
          clean = clean && p == fill;
          continue;
        }
        extent->x1 = std::min(extent->x1, x - 30 * cell);
        extent->y1 = std::min(extent->y1, y);
        extent->x2 = std::max(extent->x2, x - 30 * cell);
        extent->y2 = std::max(extent->y2, y);
      }
    return clean;
  };
  Room r({{"ANN", 1000}}, 32);
  r.m.SavePng(testing_support::PicturePath("paytable.png"));
  for (int cell = 4; cell <= 11; ++cell) {
    Box b;
    EXPECT_TRUE(ink(r.m, cell, true, 15, 4, &b)) << cell;
    EXPECT_EQ(b, (Box{85, 153, 103, 170})) << cell;  // the staircase from (30c + 54, 151)
    for (int y = 153; y <= 170; ++y)
      for (int x = 79; x <= 106; ++x)
        ASSERT_EQ(r.m.Pixel(30 * cell + x, y), r.m.Pixel(120 + x, y)) << cell << ": " << x << "," << y;
  }
  const Box words[3] = {{82, 134, 103, 151}, {82, 134, 103, 151}, {82, 134, 103, 150}};
  for (int cell = 12; cell <= 14; ++cell) {
    Box b;
    EXPECT_TRUE(ink(r.m, cell, false, 15, 4, &b)) << cell;
    EXPECT_EQ(b, words[cell - 12]) << cell;
  }
  // The rest of the table stays light red.
  EXPECT_TRUE(InkAt(r.m, 30 * 4 + 92 - 8, 136, "4", 12, 2));
  EXPECT_TRUE(InkAt(r.m, 452 - 12, 158, "TIE", 12));
  EXPECT_TRUE(TextAt(r.m, 449, 123, "NO RAISES", 12));

  // Marked: the same words in white on red; a marked number as before.
  struct Coup {
    std::vector<Card> cards;
    int cell;
  } coups[] = {{{{7}, {8}, {2}}, 12}, {{{J}, {J, 2}, {4}}, 13}, {{{J}, {J, 2}, {J, 3}}, 14}};
  for (const Coup& c : coups) {
    SCOPED_TRACE(c.cell);
    Room marked({{"ANN", 1000}}, 32);
    marked.Do("110\r");
    marked.Deal(c.cards);
    marked.Do("D");
    marked.m.SavePng(testing_support::PicturePath("marked" + std::to_string(c.cell) + ".png"));
    Box b;
    EXPECT_TRUE(ink(marked.m, c.cell, false, 4, 15, &b));
    EXPECT_EQ(b, words[c.cell - 12]);
  }
  Room number({{"ANN", 1000}}, 32);
  number.Do("110\r");
  number.Deal({{5}, {9}, {7}});
  number.Do("D");
  Box b;
  EXPECT_TRUE(ink(number.m, 3, false, 12, 15, &b));
  EXPECT_TRUE(InkAt(number.m, 30 * 3 + 92 - 8, 136, "3", 15, 2));
}

// 5-9 raised and won with a 7: 2 x (2 x 10) into the win; the next coup
// takes the extra stake back and the circle holds the standing bet again.
TEST(RedDogPlay, RaisedAndWon) {
  Room r({{"ANN", 1000}, {"BOB", 500}}, 32);
  r.Do("110\r");
  r.Do("25\r");
  EXPECT_EQ(r.State(2), casino::ButtonState::kEnabled);  // DEAL
  r.Deal({{5}, {9}, {7}});
  r.Do("D");
  r.m.SavePng(testing_support::PicturePath("reddog_question.png"));
  EXPECT_EQ(r.m.Pixel(30 * 3 + 80, 134), 12);  // cell 3 marked, its number white
  EXPECT_TRUE(InkAt(r.m, 30 * 3 + 92 - 8, 136, "3", 15, 2));
  EXPECT_TRUE(TextAt(r.m, 320 - 4 * 21, 272, "ANN, double your bet?", 12));
  r.Do("Y");
  EXPECT_EQ(r.Circle(1), 20);
  r.Do("N");
  r.m.SavePng(testing_support::PicturePath("reddog_won.png"));
  EXPECT_TRUE(r.Win(1, 40));
  EXPECT_TRUE(r.Win(2, 10));
  EXPECT_EQ(r.BankNow(1), 980);
  EXPECT_EQ(r.State(1), casino::ButtonState::kAlternate);  // QUIT
  EXPECT_EQ(r.State(2), casino::ButtonState::kAlternate);  // PLAY AGAIN
  // Saved as it stands: circles and wins back in the banks.
  std::vector<uint8_t> file = r.m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 1), 1000 + 40);
  EXPECT_EQ(RosterBank(file, 2), 500 + 10);
  r.Do("P");
  EXPECT_EQ(r.BankNow(1), 1030);
  EXPECT_EQ(r.Circle(1), 10);
  EXPECT_TRUE(r.Bank(1, 1030));
  r.Do("R");  // every bet off
  r.Do("Q");
  ASSERT_TRUE(r.m.Ended());
  file = r.m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(file, 1), 1040);
  EXPECT_EQ(RosterBank(file, 2), 510);
  EXPECT_EQ(RosterBet(file, 1), 0);
}

TEST(RedDogPlay, CoupsOfEveryKind) {
  struct Case {
    const char* what;
    std::vector<Card> cards;
    bool question;     // the raise question is asked
    double circleAfter, winAfter;
    const char* result;  // the line under the felt's title
  } cases[] = {
      {"7-8 consecutive", {{7}, {8}, {2}}, false, 10, 0, "CONSECUTIVE: A TIE"},
      {"king-ace consecutive", {{K}, {A}, {2}}, false, 10, 0, "CONSECUTIVE: A TIE"},
      {"5-9 lost with a 9", {{5}, {9}, {9, 2}}, true, 0, 0, "NOT BETWEEN: LOST"},
      {"2-ace won with a king", {{2}, {A}, {K}}, true, 10, 10, "BETWEEN: PAYS EVEN MONEY"},
      {"jacks and a jack", {{J}, {J, 2}, {J, 3}}, false, 10, 110, "THREE OF A KIND PAYS 11 TO 1"},
      {"jacks and a 4", {{J}, {J, 2}, {4}}, false, 10, 0, "A PAIR: A TIE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Room r({{"ANN", 1000}}, 32);
    r.Do("110\r");
    r.Deal(c.cards);
    r.m.ClearTimeline();
    // The pay table and card boxes as they stand before the deal: the coup
    // leaves them so (the marked cell restored, the cards gone).
    auto felt = [&] {
      std::vector<int> px;
      for (int y = 40; y <= 175; ++y)
        for (int x = 105; x <= 532; ++x) px.push_back(r.m.Pixel(x, y));
      return px;
    };
    const std::vector<int> before = felt();
    r.Do("D");
    if (c.question) {
      EXPECT_TRUE(TextAt(r.m, 320 - 4 * 21, 272, "ANN, double your bet?", 12));
      r.Do("N");
    }
    EXPECT_EQ(r.Circle(1), c.circleAfter);
    EXPECT_EQ(casino::table.seat[1].win, c.winAfter);
    EXPECT_EQ(r.State(2), casino::ButtonState::kAlternate);  // the coup is over
    int high = 0;
    for (const pc::test::Tone& t : r.m.Tones()) high += t.hz == 2000 && t.ms == 50;
    EXPECT_EQ(high, c.winAfter == 110 ? 3 : 0);
    // The cards, the marked cell and the result in words stay to be read.
    EXPECT_TRUE(felt() != before);
    EXPECT_TRUE(TextAt(r.m, 320 - 4 * static_cast<int>(std::string(c.result).size()), 207, c.result, 15))
        << c.result;
    // At the next deal the felt is as before the first, then shows only
    // the new coup: the same as a room that deals that coup first.
    r.Deal({{7}, {8}, {2}});
    r.Do("PD");
    Room only({{"ANN", 1000}}, 32);
    only.Do("110\r");
    only.Deal({{7}, {8}, {2}});
    only.Do("D");
    std::vector<int> second;
    for (int y = 40; y <= 220; ++y)
      for (int x = 105; x <= 532; ++x) second.push_back(r.m.Pixel(x, y));
    std::vector<int> alone;
    for (int y = 40; y <= 220; ++y)
      for (int x = 105; x <= 532; ++x) alone.push_back(only.m.Pixel(x, y));
    EXPECT_TRUE(second == alone);
  }
}

// Three of a kind with the sound off: the cards deal in silence, yet the
// three 2000 Hz tones sound; then the 200 ms pause before cell 14 is marked,
// the win's pause, and the 800 ms before the cards go.
TEST(RedDogPlay, ThreeOfAKindTonesSoundWithTheSoundOff) {
  Room r({{"ANN", 1000}}, 32, 0);
  r.Do("110\r");
  r.Deal({{J}, {J, 2}, {J, 3}});
  r.m.ClearTimeline();
  r.Do("D");
  std::vector<std::string> after;  // what follows the first tone
  bool seen = false;
  for (const pc::test::Event& e : r.m.Timeline()) {
    if (e.kind == pc::test::Event::kToneOn) seen = true;
    if (!seen) continue;
    if (e.kind == pc::test::Event::kToneOn) after.push_back("tone " + std::to_string(e.value));
    if (e.kind == pc::test::Event::kDelay) after.push_back(std::to_string(e.value));
  }
  const std::vector<std::string> want = {"tone 2000", "50", "tone 2000", "50", "tone 2000", "50", "200", "200", "800"};
  EXPECT_EQ(after, want);
  EXPECT_EQ(casino::table.seat[1].win, 110);
  EXPECT_EQ(r.Circle(1), 10);
}

// Every coup counts six cards off a 208-card shoe: the 34th leaves 4 and the
// next coup shuffles again.
TEST(RedDogPlay, ReshuffleAfterThirtyFourCoups) {
  Room r({{"ANN", 1000}}, 32);
  r.Do("11\r");
  for (int coup = 1; coup <= 34; ++coup) {
    r.Do("D");
    if (casino::buttonBar.state[2] != casino::ButtonState::kAlternate) r.Do("N");  // a raise question
    ASSERT_EQ(r.State(2), casino::ButtonState::kAlternate) << coup;
    EXPECT_EQ(cardroom::g.shuffleDue, coup == 34) << coup;
    r.Do("P");
  }
  EXPECT_FALSE(cardroom::g.shuffleDue);
  EXPECT_EQ(casino::shoe.cardsLeft, 208);
}

TEST(PanPlay, DealDrawAndSettle) {
  Room r({{"ANN", 1000}, {"BOB", 500}}, 33);
  r.m.SavePng(testing_support::PicturePath("pan_start.png"));
  EXPECT_TRUE(TextAt(r.m, 23, 5, "Aces=1, 2-9=face value.", 12));
  r.Do("110\r");
  r.Do("210\r");
  // Passes of ANN, BOB, dealer; then BOB's draw and the dealer's fourth card.
  // ANN 8 (5+3+K), BOB 4 (2+2+K) draws a 4 to 8; dealer 3 (A+2+K) draws a
  // 2 to 5. ANN and BOB both beat 5.
  r.Deal({{5}, {2}, {A}, {3}, {2, 2}, {2, 3}, {K}, {K, 2}, {K, 3}, {4}, {2, 4}, {9}, {9, 2}, {9, 3}});
  r.Do("D");
  // The dealer's cards are still face down while ANN is asked.
  EXPECT_TRUE(TextAt(r.m, 320 - 4 * 23, 272, "ANN, draw another card?", 12));
  EXPECT_TRUE(TextAt(r.m, 438 + 64, 90 + 60, "Score=8", 0));
  r.m.SavePng(testing_support::PicturePath("pan_question.png"));
  EXPECT_EQ(cardroom::g.hand[5].count, 3);
  // How much of the dealer's third card is white: a face is mostly white,
  // the back mostly blue.
  auto whiteShare = [&] {
    int white = 0, all = 0;
    for (int y = 50; y <= 108; ++y)
      for (int x = 296; x <= 348; ++x, ++all) white += r.m.Pixel(x, y) == 15;
    return static_cast<double>(white) / all;
  };
  EXPECT_LT(whiteShare(), 0.25);
  r.Do("N");
  EXPECT_LT(whiteShare(), 0.25);  // BOB still to answer
  EXPECT_TRUE(TextAt(r.m, 320 - 4 * 23, 272, "BOB, draw another card?", 12));
  r.Do("Y");
  r.m.SavePng(testing_support::PicturePath("pan_settled.png"));
  EXPECT_EQ(cardroom::g.hand[1].count, 3);
  EXPECT_EQ(cardroom::g.hand[2].count, 4);
  EXPECT_EQ(cardroom::g.hand[2].score, 8);
  EXPECT_EQ(cardroom::g.hand[5].count, 4);
  EXPECT_EQ(cardroom::g.hand[5].score, 5);
  EXPECT_TRUE(TextAt(r.m, 372, 61, "Score=5", 0));
  EXPECT_GT(whiteShare(), 0.5);  // turned up
  EXPECT_TRUE(r.Win(1, 9.5));
  EXPECT_TRUE(r.Win(2, 9.5));
  EXPECT_EQ(r.Circle(1), 10);
}

// A lost bet stands: its circle is empty, yet DEAL takes the bet from the
// bank again; with every circle empty button 1 offers QUIT.
TEST(PanPlay, LostBetStandsForTheNextDeal) {
  Room r({{"ANN", 1000}}, 33);
  r.Do("110\r");
  // ANN 2 + 2 + K = 4 against the dealer's 9 + K + K = 9.
  r.Deal({{2}, {9}, {2, 2}, {K}, {K, 2}, {K, 3}});
  r.Do("D");
  r.Do("N");
  EXPECT_EQ(r.Circle(1), 0);
  r.Do("P");
  EXPECT_EQ(r.State(1), casino::ButtonState::kAlternate);  // QUIT: nothing in the circles
  EXPECT_EQ(r.State(2), casino::ButtonState::kEnabled);  // DEAL: the standing bet
  r.Do("D");
  EXPECT_EQ(r.Circle(1), 10);
  EXPECT_EQ(r.BankNow(1), 980);
  EXPECT_TRUE(r.Bank(1, 980));
}

// The eight-deck shoe is shuffled again after the coup that leaves fewer
// than 52 cards, and only then.
TEST(PanPlay, ReshuffleOnceUnderFiftyTwoCards) {
  Room r({{"ANN", 1000}}, 33);
  r.Do("110\r");
  int coups = 0;
  for (;;) {
    r.Do("D");
    r.Do("N");
    ASSERT_EQ(r.State(2), casino::ButtonState::kAlternate) << coups;  // settled
    ++coups;
    EXPECT_EQ(cardroom::g.shuffleDue, casino::shoe.cardsLeft < 52) << coups;
    if (cardroom::g.shuffleDue) break;
    ASSERT_LT(coups, 60);
    r.Do("P");
  }
  EXPECT_GT(coups, 30);
  r.Do("P");  // the next coup starts from a full shoe
  EXPECT_FALSE(cardroom::g.shuffleDue);
  EXPECT_EQ(casino::shoe.cardsLeft, 416);
}

// Once the cards are out the coup counts: a close answers every question NO,
// lets the dealer play, settles and then ends with everything back in the
// banks. Before the deal the standing bets simply go back.
TEST(PanPlay, ClosingAtEachMoment) {
  auto play = [](bool closeAtQuestion) {
    Room r({{"ANN", 1000}}, 33);
    r.Do("110\r");
    r.Deal({{5}, {A}, {3}, {2, 2}, {K}, {K, 2}, {9}, {9, 2}, {9, 3}});
    r.Do("D");
    if (closeAtQuestion) {
      r.m.CloseWindow();
    } else {
      r.Do("N");
      r.m.CloseWindow();
    }
    r.m.Run();
    EXPECT_TRUE(r.m.Ended());
    return r.m.ReadFile("iddata.dat");
  };
  const std::vector<uint8_t> answered = play(false), closed = play(true);
  // ANN 8 against the dealer's 3 + 9 = 2: a win of 9.50.
  EXPECT_EQ(RosterBank(answered, 1), 1009.5);
  EXPECT_EQ(RosterBank(closed, 1), 1009.5);

  Room r({{"ANN", 1000}}, 33);
  r.Do("110\r");
  r.m.CloseWindow();
  r.m.Run();
  ASSERT_TRUE(r.m.Ended());
  EXPECT_EQ(RosterBank(r.m.ReadFile("iddata.dat"), 1), 1000);
}

}  // namespace

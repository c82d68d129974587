// The blackjack program end to end on the test machine: scripted deals at the
// video machine and at the table, what the screen shows where, and the money
// the roster carries afterwards.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/card_table.h"
#include "common/cards.h"
#include "common/history_file.h"
#include "common/round_history.h"
#include "common/money.h"
#include "common/program.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "common/video_console.h"
#include "games/blackjack/blackjack.h"
#include "games/blackjack/blackjack_state.h"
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

struct C {
  int rank;  // 2..14
  int suit = 1;
};

// Script for one shuffle of `decks` decks that leaves card i in slot i, then
// the draws of the given cards in the order they leave the shoe. Repeated
// cards come from the next deck.
std::vector<int> Deal(int decks, const std::vector<C>& cards) {
  std::vector<int> v;
  for (int i = 0; i < 52 * decks; ++i) v.push_back(i);
  std::map<std::pair<int, int>, int> used;
  for (C c : cards) {
    const int deck = used[{c.rank, c.suit}]++;
    v.push_back(deck * 52 + (c.suit - 1) * 13 + (c.rank == 14 ? 1 : c.rank) - 1);
  }
  return v;
}

// True when the card picture of c lies at (x, y) (corners skipped), looking
// at its first `w` columns and `h` rows (the rest may lie under the next card).
bool CardAt(const Machine& m, int x, int y, C c, int w = casino::kCardWidth - 1, int h = casino::kCardHeight - 1) {
  static casino::CardImage picture;
  const uint8_t* pic = picture;
  if (c.rank >= 11 && c.rank <= 13)
    pic = casino::cardPictures.face[c.rank][c.suit];
  else
    casino::ComposeCardFace(picture, c.rank, c.suit);
  for (int py = 1; py < h; ++py)
    for (int px = 1; px < w; ++px) {
      int colour = 0;
      for (int plane = 0; plane < 4; ++plane)
        if (pic[4 + py * 32 + plane * 8 + px / 8] & (0x80 >> (px % 8))) colour |= 8 >> plane;
      if (m.Pixel(x + px, y + py) != colour) return false;
    }
  return true;
}

bool LabelAt(const Machine& m, int x, int y, const std::string& text) {
  return m.Pixel(x, y + 9) == gfx::kBlack && m.Pixel(x + 72, y + 9) == gfx::kBlack && m.Pixel(x + 3, y + 3) == gfx::kWhite &&
         TextAt(m, x + 37 - 8 * static_cast<int>(text.size()), y + 2, text, gfx::kLightRed, 2);
}

void Begin(Machine& m, int gameId, const std::vector<Player>& players, int effects = 1) {
  m.InstallData();
  m.WriteFile("iddata.dat", MakeRoster(players, gameId, 1, effects));
  ASSERT_TRUE(m.Start(blackjack::Run));
}
void Press(Machine& m, const std::string& keys) {
  m.Keys(keys);
  m.Run();
}
double Bank(const Machine& m, int seat) { return RosterBank(m.ReadFile("iddata.dat"), seat); }
bool Offered(int i) { return blackjack::g.offered[i]; }
int DelayCount(const Machine& m, int ms) {
  int n = 0;
  for (int d : m.Delays()) n += d == ms;
  return n;
}

// --- the video machine ------------------------------------------------------------

TEST(BlackjackGame, VideoPaysWholeCoins) {
  struct Case {
    const char* name;
    std::vector<C> deal;  // player, hole, player, up, then the hits in order
    std::string keys;     // after the coins
    int coins;
    double bankAfter;     // bank 100 before
    const char* label;
  } cases[] = {
      {"blackjack on 3 coins pays 7", {{14}, {10}, {13}, {9}}, "", 3, 104, "WIN"},
      {"two blackjacks push", {{14}, {14, 2}, {13}, {12}}, "", 2, 100, "PUSH"},
      {"19 against 19 returns the stake", {{10}, {10, 2}, {9}, {9, 2}}, "S", 4, 100, "PUSH"},
      {"surrender of 3 coins returns 1", {{10}, {10, 2}, {6}, {9, 2}}, "U", 3, 98, nullptr},
      {"surrender returns half when the dealer busts", {{10}, {10, 2}, {6}, {6, 2}, {12}}, "U", 4, 98, nullptr},
      {"double takes one card even on 4", {{2}, {10, 2}, {2, 2}, {7}, {3}, {9, 3}}, "D", 2, 96, nullptr},
      {"a dealer bust pays 2", {{10}, {10, 2}, {8}, {6}, {12}}, "S", 5, 105, "WIN"},
  };
  for (const Case& c : cases) {
    Machine m;
    SCOPED_TRACE(c.name);
    Begin(m, 11, {{"ANN", 100}});
    m.RandomValues(Deal(1, c.deal));
    Press(m, std::string(static_cast<size_t>(c.coins), 'O') + "P");
    Press(m, c.keys);
    EXPECT_EQ(casino::buttonBar.state[4], casino::ButtonState::kAlternate) << "the hand is over";
    EXPECT_DOUBLE_EQ(Bank(m, 1), c.bankAfter);
    EXPECT_DOUBLE_EQ(RosterBet(m.ReadFile("iddata.dat"), 1), c.coins);
    if (c.label) {
      EXPECT_TRUE(LabelAt(m, 281, 154, c.label));
    }
  }
}

// The machine's save after a play keeps the stake the game noted: a doubled
// hand's line of history reads both stakes, not the coins put in.
TEST(BlackjackGame, VideoHistoryLineCarriesTheDoubledStake) {
  Machine m;
  Begin(m, 11, {{"ANN", 100}});
  m.RandomValues(Deal(1, {{2}, {10, 2}, {2, 2}, {7}, {3}, {9, 3}}));
  Press(m, "OOP");
  Press(m, "D");
  ASSERT_DOUBLE_EQ(Bank(m, 1), 96);
  std::vector<casino::HistoryLine> played;
  for (const casino::HistoryLine& l : casino::ReadHistoryFile((m.Dir() + "/" + casino::kHistoryFile).c_str()))
    if (l.round > 0) played.push_back(l);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].seat, 1);
  EXPECT_DOUBLE_EQ(played[0].stake, 4);
  EXPECT_DOUBLE_EQ(played[0].win, -4);
  EXPECT_DOUBLE_EQ(played[0].bank, 96);
}

TEST(BlackjackGame, VideoDealerBlackjackEndsTheHandBeforeAnyOption) {
  Machine m;
  Begin(m, 11, {{"ANN", 100}});
  m.RandomValues(Deal(1, {{10}, {13}, {9}, {14}}));
  Press(m, "OOP");
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(Offered(i)) << i;
  EXPECT_EQ(casino::buttonBar.state[4], casino::ButtonState::kAlternate);
  EXPECT_DOUBLE_EQ(Bank(m, 1), 98);
  // Both dealer cards face up in the dealer's row.
  EXPECT_TRUE(CardAt(m, 270, 12, {13}, 31));
  EXPECT_TRUE(CardAt(m, 302, 12, {14}));
}

// The machine settles a dealer's blackjack before any option, so insurance
// could never pay there: under an ace INSURANCE stays dark, and neither its
// key nor a click on it takes a coin.
TEST(BlackjackGame, VideoInsuranceIsNeverOfferedSoNoCoinIsLostToIt) {
  Machine m;
  Begin(m, 11, {{"ANN", 100}});
  m.RandomValues(Deal(1, {{10}, {9}, {7}, {14}, {10, 2}}));
  Press(m, "OOOOP");
  EXPECT_FALSE(Offered(1));
  EXPECT_EQ(m.Pixel(82 - 4 + 3, 257), gfx::kBlack);  // INSURANCE dark
  EXPECT_TRUE(Offered(4));
  EXPECT_TRUE(Offered(6));
  Press(m, "I");
  m.Click(82 + 30, 257);
  m.Run();
  EXPECT_DOUBLE_EQ(casino::console.seat[1].bank, 96) << "no insurance coin";
  EXPECT_EQ(casino::buttonBar.state[2], casino::ButtonState::kAbsent) << "no coin phase";
  EXPECT_TRUE(Offered(4));
  Press(m, "S");
  // 17 against the dealer's 20: the bet is lost, nothing else.
  EXPECT_DOUBLE_EQ(Bank(m, 1), 96);
}

// The panel's coins figure shows every coin at stake: a double's and a
// split's second stake too (the bet played again next turn stays the coins
// put in). The split hand being played is marked left of its first card.
TEST(BlackjackGame, VideoPanelShowsEveryCoinAtStakeAndMarksTheSplitHand) {
  {
    Machine m;
    Begin(m, 11, {{"ANN", 100}});
    m.RandomValues(Deal(1, {{6}, {10}, {5}, {7}, {10, 2}}));
    Press(m, "OOOP");
    EXPECT_TRUE(TextAt(m, 548, 316, "3", gfx::kWhite));
    Press(m, "D");
    EXPECT_TRUE(TextAt(m, 548, 316, "6", gfx::kWhite)) << "a doubled 3";
    EXPECT_DOUBLE_EQ(casino::console.seat[1].bet, 3);
  }
  Machine m;
  Begin(m, 11, {{"ANN", 100}});
  m.RandomValues(Deal(1, {{8}, {10}, {8, 2}, {9}, {3}, {10, 2}}));
  Press(m, "OOP");
  Press(m, "P");
  m.SavePng(testing_support::PicturePath("split.png"));
  EXPECT_TRUE(TextAt(m, 548, 316, "4", gfx::kWhite)) << "two hands of 2";
  EXPECT_EQ(m.Pixel(340 - 12, 164), gfx::kWhite) << "hand 1 marked";
  EXPECT_EQ(m.Pixel(120 - 12, 164), gfx::kGreen);
  Press(m, "S");
  EXPECT_EQ(m.Pixel(340 - 12, 164), gfx::kGreen);
  EXPECT_EQ(m.Pixel(120 - 12, 164), gfx::kWhite) << "hand 2 marked";
  Press(m, "S");
  EXPECT_EQ(m.Pixel(120 - 12, 164), gfx::kGreen);
}

// A hand stays on the glass while its player puts coins in again; the next
// player's turn begins on a clear glass.
TEST(BlackjackGame, VideoNextPlayersTurnBeginsOnAClearGlass) {
  for (int players : {1, 2}) {
    SCOPED_TRACE(players);
    Machine m;
    std::vector<Player> seated = {{"ANN", 100}, {"BOB", 100}};
    seated.resize(static_cast<size_t>(players));
    Begin(m, 11, seated);
    m.RandomValues(Deal(1, {{10}, {10, 2}, {9}, {8}}));
    Press(m, "OOPS");
    ASSERT_TRUE(LabelAt(m, 281, 154, "WIN"));
    Press(m, "N");
    EXPECT_EQ(LabelAt(m, 281, 154, "WIN"), players == 1);
    EXPECT_EQ(CardAt(m, 270, 12, {10, 2}, 31), players == 1) << "the dealer's cards";
  }
}

TEST(BlackjackGame, VideoFifthCardAndSplitLayout) {
  Machine m;
  Begin(m, 11, {{"ANN", 100}});
  m.RandomValues(Deal(1, {{2}, {10}, {2, 2}, {7}, {2, 3}, {3}, {4}}));
  Press(m, "OP");
  Press(m, "HHH");
  // Card n of the hand at (270 + 32 (n - 1), 130 - 15 (n - 1)); the fifth at
  // 48 pixels right of the first, on its row.
  EXPECT_TRUE(CardAt(m, 270, 130, {2}, 31));
  EXPECT_TRUE(CardAt(m, 302, 115, {2, 2}, 15));
  EXPECT_TRUE(CardAt(m, 334, 100, {2, 3}, 31, 29));
  EXPECT_TRUE(CardAt(m, 366, 85, {3}, 60, 44));
  EXPECT_TRUE(CardAt(m, 318, 130, {4}));
  EXPECT_TRUE(TextAt(m, 380, 188, "Score:13", gfx::kWhite));

  // A split: hand 1 at x 340, hand 2 at x 120, each hit to two cards.
}

TEST(BlackjackGame, VideoSplitLayout) {
  Machine m;
  Begin(m, 11, {{"ANN", 100}});
  m.RandomValues(Deal(1, {{8}, {10}, {8, 2}, {9}, {3}, {10, 2}}));
  Press(m, "OOP");
  EXPECT_TRUE(Offered(2));
  Press(m, "P");
  EXPECT_TRUE(CardAt(m, 340, 130, {8}, 31));
  EXPECT_TRUE(CardAt(m, 372, 115, {3}));
  EXPECT_TRUE(Offered(3));   // double after a split
  EXPECT_FALSE(Offered(6));  // no surrender after a split
  EXPECT_FALSE(Offered(2));
  EXPECT_DOUBLE_EQ(casino::console.seat[1].bank, 96);
  Press(m, "S");
  EXPECT_TRUE(CardAt(m, 120, 130, {8, 2}, 31));
  EXPECT_TRUE(CardAt(m, 152, 115, {10, 2}));
  Press(m, "S");
  // 11 and 18 against 19: both lost.
  EXPECT_DOUBLE_EQ(Bank(m, 1), 96);
}

TEST(BlackjackGame, VideoSplitAcesTakeOneCardEachAndTwentyOneIsNoBlackjack) {
  Machine m;
  Begin(m, 11, {{"ANN", 100}});
  m.RandomValues(Deal(1, {{14}, {10}, {14, 2}, {8}, {13}, {5}}));
  Press(m, "OOP");
  Press(m, "P");
  // Each ace took one card and is done: 21 and 16 against 18, no option asked.
  EXPECT_EQ(casino::buttonBar.state[4], casino::ButtonState::kAlternate);
  EXPECT_DOUBLE_EQ(Bank(m, 1), 100 - 4 + 4);  // 21 paid 2 to the 2-coin hand; 16 lost
}

// --- the table -------------------------------------------------------------------

TEST(BlackjackGame, TableStartsWithQuitAndNoDealAndLeavesWithBetsZero) {
  Machine m;
  Begin(m, 31, {{"ANN", 500}, {"BOB", 300}});
  EXPECT_EQ(casino::buttonBar.state[1], casino::ButtonState::kAlternate);
  EXPECT_EQ(casino::buttonBar.state[2], casino::ButtonState::kAbsent);
  EXPECT_TRUE(TextAt(m, 66 + 1 + (75 - 32) / 2, 330, "QUIT", gfx::kLightRed));
  EXPECT_TRUE(TextAt(m, 9, 5, " Dealer hits soft 17", gfx::kLightRed));
  EXPECT_TRUE(TextAt(m, 9, 29, "Insurance pays 2 to 1.", gfx::kLightRed));
  Press(m, "150\r");
  EXPECT_TRUE(TextAt(m, 66 + 1 + (75 - 48) / 2, 325, "REMOVE", gfx::kLightRed));
  Press(m, "R");
  EXPECT_EQ(casino::buttonBar.state[1], casino::ButtonState::kAlternate);
  Press(m, "Q");
  EXPECT_TRUE(m.Ended());
  EXPECT_DOUBLE_EQ(Bank(m, 1), 500);
  EXPECT_DOUBLE_EQ(RosterBet(m.ReadFile("iddata.dat"), 1), 0);
}

TEST(BlackjackGame, TableShufflesFirstAndThenOnlyUnderFiftyTwoCards) {
  Machine m;
  Begin(m, 31, {{"ANN", 500}});
  Press(m, "110\r");
  m.ClearTimeline();
  Press(m, "D");
  EXPECT_EQ(DelayCount(m, 1000), 1) << "the first round shuffles with the message";
  bool sawShuffleAgain = false;
  Press(m, "NS");  // no insurance, stand (each ignored where it is not asked)
  for (int round = 2; round <= 80 && !sawShuffleAgain; ++round) {
    Press(m, "P");
    const int left = casino::shoe.cardsLeft;
    m.ClearTimeline();
    Press(m, "D");
    Press(m, "NS");
    if (DelayCount(m, 1000) > 0) {
      EXPECT_LT(left, 52) << "round " << round;
      sawShuffleAgain = true;
    } else {
      EXPECT_GE(left, 52) << "round " << round;
    }
  }
  EXPECT_TRUE(sawShuffleAgain);
}

TEST(BlackjackGame, TableFifthCardAndItsLabel) {
  Machine m;
  Begin(m, 31, {{"ANN", 500}});
  // Seat 1: 2, 2 then 2, 3, 4 (13); the dealer 10 under a 6 draws a king: bust.
  m.RandomValues(Deal(6, {{2}, {10}, {2, 2}, {6}, {2, 3}, {3}, {4}, {13}}));
  Press(m, "110\rD");
  Press(m, "HHH");
  // Card n at (496 + 12 (n - 1), 90 - 14 (n - 1)); the fifth 24 right of the first.
  EXPECT_TRUE(CardAt(m, 496, 90, {2}, 11));
  EXPECT_TRUE(CardAt(m, 532, 48, {3}, 60, 41));
  EXPECT_TRUE(CardAt(m, 520, 90, {4}));
  Press(m, "S");
  EXPECT_DOUBLE_EQ(casino::table.seat[1].win, 10);
}

// The Win row shows the round's net result, which is what the round did to
// the seat's money (its bank, its circle and its winnings not yet banked),
// for every kind of outcome. A bet of 20 from a bank of 500.
TEST(BlackjackGame, TableWinRowIsTheRoundsNetResult) {
  struct Case {
    const char* name;
    std::vector<C> deal;  // player, hole, player, up, then the hits in order
    std::string keys;     // after the deal
    double net;
  } cases[] = {
      {"win", {{10}, {10, 2}, {9}, {8}}, "S", 20},
      {"loss", {{10}, {10, 2}, {7}, {9}}, "S", -20},
      {"push", {{10}, {10, 2}, {9}, {9, 2}}, "S", 0},
      {"bust", {{10}, {10, 2}, {6}, {9}, {12}}, "H", -20},
      {"blackjack", {{14}, {10}, {13}, {8}}, "", 30},
      {"surrender of 20", {{10}, {10, 2}, {10, 3}, {9}}, "U", -10},
      {"double won", {{6}, {10}, {5}, {7}, {10, 2}}, "D", 40},
      {"double lost", {{6}, {10}, {5}, {8}, {2}}, "D", -40},
      {"split, one won and one doubled and won", {{8}, {10}, {8, 2}, {7}, {10, 2}, {2}, {10, 3}}, "PSD", 60},
      {"split, both lost", {{8}, {10}, {8, 2}, {9}, {10, 2}, {2, 2}}, "PSS", -40},
      {"insured dealer blackjack", {{10}, {13}, {9}, {14}}, "Y", 0},
      {"insured, no dealer blackjack, hand won", {{10}, {7}, {9}, {14}}, "YS", 10},
      {"not insured, dealer blackjack", {{10}, {13}, {9}, {14}}, "N", -20},
      {"insured blackjack against a dealer blackjack", {{14}, {13}, {13, 2}, {14, 2}}, "Y", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Machine m;
    Begin(m, 31, {{"ANN", 500}});
    m.RandomValues(Deal(6, c.deal));
    Press(m, "120\rD");
    Press(m, c.keys);
    ASSERT_EQ(casino::buttonBar.state[2], casino::ButtonState::kAlternate) << "the round is over";
    const double money = casino::table.seat[1].bank + casino::cardTable.circle[1] + casino::table.seat[1].win;
    EXPECT_DOUBLE_EQ(money - 500, c.net);
    EXPECT_DOUBLE_EQ(casino::table.seat[1].result, c.net);
    // Seat 1 of one: the Win figure ends at x 631 on row y 29, in white.
    const std::string t = casino::FormatMoney(c.net);
    const std::string v = t.substr(t.find_first_not_of(' '));
    EXPECT_TRUE(TextAt(m, 631 - 8 * static_cast<int>(v.size()), 29, v, gfx::kWhite)) << v;
    // It stays through the next round's bets and goes with its deal.
    Press(m, "P");
    EXPECT_TRUE(TextAt(m, 631 - 8 * static_cast<int>(v.size()), 29, v, gfx::kWhite)) << v;
    EXPECT_DOUBLE_EQ(casino::table.seat[1].bank + casino::cardTable.circle[1] + casino::table.seat[1].win, money);
  }
}

// A round's outcome stays on the felt until the next deal: every seat's
// cards and label (won, lost, pushed, bust, surrendered), through the
// after-round choice and the next round's bets; the deal clears them.
TEST(BlackjackGame, TableOutcomesStayUntilTheNextDeal) {
  Machine m;
  Begin(m, 31, {{"ANN", 500}, {"BOB", 300}, {"CAT", 300}, {"DAN", 300}});
  // ANN 10, 9 (19 wins), BOB 10, 7 (17 loses), CAT 10, 8 (18 pushes), DAN
  // 10, 10 surrenders; the dealer 10 under an 8.
  m.RandomValues(Deal(6, {{10}, {10, 2}, {10, 3}, {10, 4}, {11}, {9}, {7}, {8}, {12}, {8, 2}}));
  Press(m, "110\r210\r310\r410\rD");
  Press(m, "SSSU");
  ASSERT_EQ(casino::buttonBar.state[2], casino::ButtonState::kAlternate);
  m.SavePng(testing_support::PicturePath("after-round.png"));
  struct Seat {
    int x, y;
    const char* label;
  } seats[] = {{496, 114, "WIN"}, {356, 182, "LOSE"}, {179, 182, "PUSH"}, {37, 114, "HALF"}};
  for (int pass = 0; pass < 2; ++pass) {
    for (const Seat& s : seats) EXPECT_TRUE(LabelAt(m, s.x, s.y, s.label)) << s.label << " pass " << pass;
    EXPECT_TRUE(CardAt(m, 260, 45, {11}, 11)) << "the dealer's cards";
    // Seat 2's Win row (four seats: L 223): -10.00 ending at x 223 + 56 + 176.
    EXPECT_TRUE(TextAt(m, 455 - 48, 29, "-10.00", gfx::kWhite));
    Press(m, "P");  // the next round's bets
  }
  m.RandomValues(Deal(6, {{10}, {10, 2}, {10, 3}, {10, 4}, {11}, {9}, {7}, {8}, {12}, {8, 2}}));
  Press(m, "D");
  for (const Seat& s : seats) EXPECT_FALSE(LabelAt(m, s.x, s.y, s.label)) << s.label << " after the deal";
}

// Cards of the given ranks, the suits taken in turn (so that a long run of
// twos comes from as few decks as it can).
std::vector<C> Ranks(std::initializer_list<int> ranks) {
  std::map<int, int> used;
  std::vector<C> v;
  for (int r : ranks) v.push_back({r, 1 + used[r]++ % 4});
  return v;
}

std::vector<uint8_t> Region(const Machine& m, int x1, int y1, int x2, int y2) {
  std::vector<uint8_t> v;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) v.push_back(static_cast<uint8_t>(m.Pixel(x, y)));
  return v;
}

// Long hands close up inside their places: nine and ten cards at every seat
// and eleven for the dealer leave the rules box and the seat panel as they
// were, and the next deal's clearing paints nothing there either.
TEST(BlackjackGame, TableLongHandsStayOnTheFelt) {
  Machine m;
  Begin(m, 31, {{"ANN", 500}, {"BOB", 300}, {"CAT", 300}, {"DAN", 300}});
  // Seats' first cards, the hole, the seats' second cards, the up card; then
  // ANN 2 2 2 2 A A A A (16, ten cards), BOB 2 2 2 2 A A A (15, nine), CAT
  // 3 3 A A A A A (17, nine), DAN 4 4 A A A A A A (18, ten); the dealer 2 2
  // 2 2 A A A A A (17, eleven cards).
  m.RandomValues(Deal(6, Ranks({2, 2, 3, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 14, 14, 14, 14, 2, 2, 2, 2, 14, 14, 14,
                                3, 3, 14, 14, 14, 14, 14, 4, 4, 14, 14, 14, 14, 14, 14, 2, 2, 2, 2, 14, 14, 14, 14,
                                14})));
  Press(m, "110\r210\r310\r410\rD");
  const std::vector<uint8_t> rules = Region(m, 0, 0, 190, 41), panel = Region(m, 220, 0, 639, 41);
  Press(m, "HHHHHHHHS" "HHHHHHHS" "HHHHHHHS" "HHHHHHHH");
  m.SavePng(testing_support::PicturePath("long-hands.png"));
  EXPECT_EQ(blackjack::g.seat[1].hand[1].cards, 10);
  EXPECT_EQ(blackjack::g.seat[4].hand[1].cards, 10);
  EXPECT_TRUE(Region(m, 0, 0, 190, 41) == rules) << "the rules box";
  EXPECT_TRUE(Region(m, 220, 0, 639, 41) == panel) << "the seat panel";
  // The dealer's eleven cards lie on its eight places: right of them only felt.
  const std::vector<uint8_t> beyond = Region(m, 407, 44, 494, 112);
  Press(m, "S");
  ASSERT_EQ(casino::buttonBar.state[2], casino::ButtonState::kAlternate);
  EXPECT_EQ(blackjack::g.seat[blackjack::kDealer].hand[1].cards, 11);
  EXPECT_TRUE(Region(m, 407, 44, 494, 112) == beyond) << "past the dealer's last place";
  EXPECT_TRUE(Region(m, 0, 0, 190, 41) == rules);
  // The last card of each long row shows whole on the last place.
  const blackjack::HandCard last = blackjack::g.shown[1][1][10];
  EXPECT_EQ(last.rank, 14);
  EXPECT_TRUE(CardAt(m, 556, 48, {last.rank, last.suit}, 60, 60)) << "above its label";
  m.SavePng(testing_support::PicturePath("long-hands-settled.png"));
  Press(m, "P");
  const std::vector<uint8_t> frame = Region(m, 220, 37, 639, 41);
  m.RandomValues(Deal(6, {{10}, {10, 2}, {10, 3}, {10, 4}, {10}, {9}, {9, 2}, {9, 3}, {9, 4}, {8}}));
  Press(m, "D");
  EXPECT_TRUE(Region(m, 0, 0, 190, 41) == rules) << "the rules box after the clearing";
  EXPECT_TRUE(Region(m, 220, 37, 639, 41) == frame) << "the panel's foot after the clearing";
  for (int x = 8; x < 632; ++x) EXPECT_NE(m.Pixel(x, 42), gfx::kGreen) << "the felt's edge at x " << x;
}

// At the machine the long player hand, the dealer's long row and a long
// split hand stay on the glass: the cabinet round it keeps every pixel.
TEST(BlackjackGame, VideoLongHandsStayOnTheGlass) {
  Machine m;
  Begin(m, 11, {{"ANN", 500}});
  auto cabinet = [&m] {
    std::vector<uint8_t> v = Region(m, 0, 0, 82, 209);
    const std::vector<uint8_t> right = Region(m, 559, 0, 639, 209), foot = Region(m, 83, 199, 558, 209);
    v.insert(v.end(), right.begin(), right.end());
    v.insert(v.end(), foot.begin(), foot.end());
    return v;
  };
  const std::vector<uint8_t> before = cabinet();
  struct Case {
    const char* name;
    std::vector<C> deal;
    std::string keys;
  } cases[] = {
      // Eleven player cards: 2 2 2 2 3 A A A A 3 3 make 21.
      {"eleven player cards", Ranks({2, 10, 2, 9, 2, 2, 3, 14, 14, 14, 14, 3, 3}), "HHHHHHHHH"},
      // The dealer 2 2 then 2 2 3 3 A A A: nine cards, a hard 17.
      {"nine dealer cards", Ranks({10, 2, 9, 2, 2, 2, 3, 3, 14, 14, 14}), "S"},
      // A split of twos: hand 1 takes 3 3 3 A A A A 4 (nine cards, 19).
      {"nine cards in a split hand", Ranks({2, 10, 2, 9, 3, 3, 3, 14, 14, 14, 14, 4, 10}), "PHHHHHHHSS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m.RandomValues(Deal(1, c.deal));
    Press(m, "OOP");
    Press(m, c.keys);
    ASSERT_EQ(casino::buttonBar.state[4], casino::ButtonState::kAlternate) << "the hand is over";
    m.SavePng(testing_support::PicturePath(std::string(c.name) + ".png"));
    EXPECT_TRUE(cabinet() == before);
    Press(m, "N");
  }
}

// The arrow points at the hand being played and is taken away when the hand
// is done, also where it lay over the hand's fifth card.
TEST(BlackjackGame, TableHandArrowLeavesTheCardsBeneathWhole) {
  Machine m;
  Begin(m, 31, {{"ANN", 500}, {"BOB", 300}});
  // ANN 2, 2 then 2, 3, 4; BOB 10, 9; the dealer 10 under a 7.
  m.RandomValues(Deal(6, {{2}, {10, 2}, {10}, {2, 2}, {9}, {7}, {2, 3}, {3}, {4}}));
  Press(m, "110\r210\rD");
  // On the felt right of ANN's first card, white while she plays.
  EXPECT_EQ(m.Pixel(564, 153), gfx::kWhite);
  EXPECT_EQ(m.Pixel(566, 156), gfx::kGreen);
  Press(m, "H");
  EXPECT_EQ(m.Pixel(564, 153), gfx::kWhite) << "still at the hand after a hit";
  Press(m, "HHS");
  ASSERT_EQ(casino::table.current, 2);
  // BOB plays: ANN's fifth card shows whole where the arrow lay.
  EXPECT_TRUE(CardAt(m, 520, 90, {4}));
  EXPECT_EQ(m.Pixel(356 + 68, 158 + 63), gfx::kWhite) << "BOB's arrow";
}

// A hand's label box: at the hand's x plus the label offset, shifted right
// by half a card step for every card past the fourth, 24 below the hand.
TEST(BlackjackGame, LabelBoxFollowsTheFifthCard) {
  struct Case {
    int gameId, cards, x, y;
  } cases[] = {{31, 4, 496, 114}, {31, 5, 502, 114}, {31, 6, 508, 114}, {11, 4, 281, 154}, {11, 5, 297, 154}};
  for (const Case& c : cases) {
    Machine m;
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster({{"ANN", 100}}, c.gameId));
    static int s_cards;
    s_cards = c.cards;
    m.Start([] {
      casino::BeginProgram(casino::ProgramId::kCardshoe);
      casino::ReadRoster();
      casino::StartGraphics();
      blackjack::g = blackjack::BlackjackState{};
      blackjack::g.mode = casino::roster.GameId == 11 ? blackjack::BlackjackMode::kVideo : blackjack::BlackjackMode::kTable;
      blackjack::g.layout = blackjack::g.mode == blackjack::BlackjackMode::kVideo ? blackjack::kVideoLayout : blackjack::kTableLayout;
      blackjack::g.handX[1][1] = blackjack::g.mode == blackjack::BlackjackMode::kVideo ? 270 : 496;
      blackjack::g.handY[1][1] = blackjack::g.mode == blackjack::BlackjackMode::kVideo ? 130 : 90;
      blackjack::g.seat[1].hand[1].cards = s_cards;
      blackjack::ShowHandLabel(1, 1, "WIN");
      for (;;) casino::WaitForInput();
      return 0;
    });
    EXPECT_TRUE(LabelAt(m, c.x, c.y, "WIN")) << c.gameId << " " << c.cards;
  }
}

TEST(BlackjackGame, TableInsuranceQuestionAndTwoToOne) {
  Machine m;
  Begin(m, 31, {{"ANN", 500}, {"BOB", 300}});
  // ANN 10, 9; BOB 10, 8; dealer king under an ace.
  m.RandomValues(Deal(6, {{10}, {10, 2}, {13}, {9}, {8}, {14}}));
  Press(m, "120\r220\rD");
  const std::string q = "ANN, insure your bet?";
  EXPECT_TRUE(TextAt(m, 320 - 4 * static_cast<int>(q.size()), 272, q, gfx::kLightRed));
  Press(m, "Y");
  const std::string q2 = "BOB, insure your bet?";
  EXPECT_TRUE(TextAt(m, 320 - 4 * static_cast<int>(q2.size()), 272, q2, gfx::kLightRed));
  Press(m, "N");
  // ANN: the bet of 20 lost, the insurance of 10 back with 20: even.
  EXPECT_DOUBLE_EQ(Bank(m, 1), 500);
  EXPECT_DOUBLE_EQ(Bank(m, 2), 280);
  EXPECT_EQ(casino::buttonBar.state[2], casino::ButtonState::kAlternate);
}

// The insurance question is asked over the option panel: once it is answered
// and the players play on, the panel stands whole again.
TEST(BlackjackGame, TableOptionPanelWholeAfterTheInsuranceQuestion) {
  Machine m;
  Begin(m, 31, {{"ANN", 500}, {"BOB", 300}});
  // ANN 10, 9; BOB 9, 5; the dealer 7 under an ace: no blackjack.
  m.RandomValues(Deal(6, {{10}, {9, 2}, {7}, {9}, {5, 2}, {14}, {2}, {3}, {4}, {10, 3}}));
  Press(m, "120\r220\rD");
  Press(m, "NN");
  ASSERT_FALSE(blackjack::g.seat[1].hand[1].done);
  // The frame, its middle line and the dividers where the question box lay.
  for (int x = 200; x <= 440; ++x) {
    EXPECT_EQ(m.Pixel(x, 292), gfx::kLightRed) << x;
    EXPECT_EQ(m.Pixel(x, 312), gfx::kLightRed) << x;
  }
  EXPECT_EQ(m.Pixel(320, 280), gfx::kLightRed);
  for (int x : {255, 385}) EXPECT_EQ(m.Pixel(x, 300), gfx::kLightRed) << x;
  // SPLIT not offered (no pair): a black field with its whole caption.
  EXPECT_EQ(m.Pixel(240, 298), gfx::kBlack);
  EXPECT_TRUE(TextAt(m, 190 - 36, 299, "SPLIT (P)", gfx::kLightRed));
  EXPECT_TRUE(TextAt(m, 320 - 24, 299, "DOUBLE", gfx::kLightRed));
}

TEST(BlackjackGame, TableWonDoubleBringsTheCircleBackToTheStandingBet) {
  Machine m;
  Begin(m, 31, {{"ANN", 500}});
  m.RandomValues(Deal(6, {{6}, {10}, {5}, {7}, {10, 2}, {10, 3}}));
  Press(m, "120\rD");
  EXPECT_TRUE(Offered(4));
  // The option panel: its frame and dividers, HIT, STAND and DOUBLE white,
  // SPLIT black (no pair), SURRENDER white.
  EXPECT_EQ(m.Pixel(125, 280), gfx::kLightRed);
  EXPECT_EQ(m.Pixel(320, 280), gfx::kLightRed);
  EXPECT_EQ(m.Pixel(200, 292), gfx::kLightRed);
  EXPECT_EQ(m.Pixel(140, 278), gfx::kWhite);
  EXPECT_EQ(m.Pixel(140, 298), gfx::kBlack);
  EXPECT_EQ(m.Pixel(270, 298), gfx::kWhite);
  EXPECT_TRUE(TextAt(m, 222 - 12, 279, "HIT", gfx::kLightRed));
  EXPECT_TRUE(TextAt(m, 450 - 52, 299, "SURRENDER (U)", gfx::kLightRed));
  Press(m, "D");
  // After the round the panel is gone, to its last pixel.
  for (int x = 120; x <= 520; ++x) EXPECT_EQ(m.Pixel(x, 292), gfx::kYellow) << x;
  // 21 against 17: the double of 40 won.
  EXPECT_DOUBLE_EQ(casino::cardTable.circle[1], 40);
  EXPECT_DOUBLE_EQ(casino::table.seat[1].win, 40);
  Press(m, "P");
  EXPECT_DOUBLE_EQ(casino::cardTable.circle[1], 20);
  EXPECT_DOUBLE_EQ(casino::table.seat[1].bank, 540 - 20);
  EXPECT_DOUBLE_EQ(casino::table.seat[1].win, 0);
}

TEST(BlackjackGame, TableRemoveAllBetsAfterARoundLetsThePlayersLeave) {
  Machine m;
  Begin(m, 31, {{"ANN", 500}});
  m.RandomValues(Deal(6, {{10}, {10, 2}, {9}, {8}}));
  Press(m, "130\rDS");
  EXPECT_EQ(casino::buttonBar.state[1], casino::ButtonState::kEnabled);  // REMOVE ALL BETS while the bet stands
  Press(m, "Q");
  EXPECT_FALSE(m.Ended());
  Press(m, "R");
  EXPECT_EQ(casino::buttonBar.state[1], casino::ButtonState::kAlternate);
  EXPECT_TRUE(TextAt(m, 66 + 1 + (75 - 32) / 2, 330, "QUIT", gfx::kLightRed));
  EXPECT_DOUBLE_EQ(casino::cardTable.circle[1], 0);
  Press(m, "Q");
  ASSERT_TRUE(m.Ended());
  EXPECT_DOUBLE_EQ(Bank(m, 1), 530);  // 19 against 18 won 30
}

// With EffectsOn clear the machine pays at once and the labels do not blink.
TEST(BlackjackGame, VideoWithoutEffectsPaysAtOnce) {
  for (int effects : {1, 0}) {
    Machine m;
    Begin(m, 11, {{"ANN", 100}}, effects);
    m.RandomValues(Deal(1, {{14}, {10}, {13}, {9}}));
    Press(m, "OOO");
    m.ClearTimeline();
    Press(m, "P");
    EXPECT_DOUBLE_EQ(Bank(m, 1), 104);
    int ticks = 0;
    for (const pc::test::Tone& t : m.Tones()) ticks += t.hz > 1000 && t.hz <= 1100;
    EXPECT_EQ(ticks, effects ? 7 : 0) << effects;
    EXPECT_EQ(DelayCount(m, 100), effects ? 6 : 0) << "the label's blinks";
    EXPECT_TRUE(LabelAt(m, 281, 154, "WIN"));
  }
}

TEST(BlackjackGame, TableEveryPlayerBustTheDealerOnlyTurnsTheHoleCard) {
  Machine m;
  Begin(m, 31, {{"ANN", 500}});
  m.RandomValues(Deal(6, {{10}, {2}, {6}, {10, 2}, {9}, {10, 3}}));
  Press(m, "110\rD");
  Press(m, "H");
  EXPECT_EQ(blackjack::g.seat[blackjack::kDealer].hand[1].cards, 2);
  EXPECT_DOUBLE_EQ(Bank(m, 1), 490);
}

TEST(BlackjackGame, ForeignGameIdPlaysTheTable) {
  Machine m;
  Begin(m, 23, {{"ANN", 500}});
  EXPECT_EQ(blackjack::g.mode, blackjack::BlackjackMode::kTable);
  EXPECT_TRUE(TextAt(m, 9, 21, "Blackjack pays 3 to 2.", gfx::kLightRed));
}

}  // namespace

// --- closing the window -------------------------------------------------------------

// A close at any moment of a dealt round finishes it by its defaults (no
// insurance, stand): the roster then holds what playing those defaults by
// hand leaves. Before the deal the bets go back.
TEST(BlackjackGame, ACloseFinishesTheRoundByItsDefaults) {
  struct Case {
    const char* name;
    int gameId;
    std::vector<C> deal;
    std::string before;    // keys up to the moment of the close
    std::string defaults;  // the keys that play the rest by default
  } cases[] = {
      {"table, at the insurance question", 31, {{10}, {10, 2}, {9}, {14}, {7}}, "150\rD", "NS"},
      {"table, at the first option", 31, {{10}, {6}, {6}, {10, 2}, {12}}, "150\rD", "S"},
      {"table, after a hit", 31, {{5}, {6}, {6}, {10, 2}, {3}, {12}}, "150\rDH", "S"},
      {"table, after a split", 31, {{8}, {6}, {8, 2}, {10, 2}, {3}, {9}, {12}}, "150\rDP", "SS"},
      {"table, in the bets", 31, {}, "150\r", "R"},
      {"video, at the first option", 11, {{10}, {9}, {6}, {7}, {12}}, "OOOP", "S"},
      {"video, in the insurance coins", 11, {{10}, {9}, {6}, {14}, {12}}, "OOOPI", "PS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double byHand = 0;
    {
      Machine m;
      Begin(m, c.gameId, {{"ANN", 500}});
      if (!c.deal.empty()) m.RandomValues(Deal(c.gameId == 11 ? 1 : 6, c.deal));
      Press(m, c.before);
      Press(m, c.defaults);
      byHand = c.gameId == 31 ? casino::table.seat[1].bank + casino::cardTable.circle[1] + casino::table.seat[1].win
                              : casino::console.seat[1].bank;
      if (std::string(c.defaults) == "R") byHand = 500;
    }
    Machine m;
    Begin(m, c.gameId, {{"ANN", 500}});
    if (!c.deal.empty()) m.RandomValues(Deal(c.gameId == 11 ? 1 : 6, c.deal));
    Press(m, c.before);
    m.CloseWindow();
    m.Run();
    ASSERT_TRUE(m.Ended());
    EXPECT_EQ(m.ExitCode(), 0);
    EXPECT_DOUBLE_EQ(Bank(m, 1), byHand);
    if (c.gameId == 31) {
      EXPECT_DOUBLE_EQ(RosterBet(m.ReadFile("iddata.dat"), 1), 0);
    }
  }
}

namespace {

using pc::test::Machine;

void Click(Machine& m, int x, int y) {
  m.Click(x, y);
  m.Run();
}

}  // namespace

// A player with a mouse alone plays the table from the first bet to QUIT:
// the bet by clicks on the seat's circle, DEAL, the insurance question, HIT
// and STAND, PLAY AGAIN, REMOVE ALL BETS and QUIT.
TEST(BlackjackGame, TableByMouseAlone) {
  Machine m;
  m.InstallData();
  m.WriteFile("iddata.dat", testing_support::MakeRoster({{"ANN", 500}}, 31));
  ASSERT_TRUE(m.Start(blackjack::Run));
  // ANN 10, 6 then a 3; the dealer 7 under an ace (soft 18, no blackjack).
  std::vector<int> deal;
  for (int i = 0; i < 312; ++i) deal.push_back(i);
  for (int card : {9, 6, 5, 0, 2}) deal.push_back(card);  // 10, 7, 6, A, 3 of the first suit
  m.RandomValues(deal);
  for (int i = 0; i < 4; ++i) Click(m, 560, 171);  // four chips of 5 in seat 1's circle
  EXPECT_DOUBLE_EQ(casino::table.seat[1].bet, 20);
  EXPECT_DOUBLE_EQ(casino::cardTable.circle[1], 20);
  EXPECT_DOUBLE_EQ(casino::table.seat[1].bank, 480);
  Click(m, 190, 333);  // DEAL
  ASSERT_TRUE(testing_support::TextAt(m, 320 - 4 * 21, 272, "ANN, insure your bet?", gfx::kLightRed));
  Click(m, 265, 295);  // YES
  EXPECT_DOUBLE_EQ(blackjack::g.seat[1].insurance, 10);
  ASSERT_TRUE(blackjack::g.offered[1]) << "HIT offered";
  Click(m, 222, 282);  // HIT: 19
  Click(m, 418, 282);  // STAND
  ASSERT_EQ(casino::buttonBar.state[2], casino::ButtonState::kAlternate) << "the round is over";
  Click(m, 190, 333);  // PLAY AGAIN
  Click(m, 100, 333);  // REMOVE ALL BETS
  ASSERT_EQ(casino::buttonBar.state[1], casino::ButtonState::kAlternate);
  Click(m, 100, 333);  // QUIT
  ASSERT_TRUE(m.Ended());
  // 19 against 18 won 20; the insurance of 10 lost.
  EXPECT_DOUBLE_EQ(testing_support::RosterBank(m.ReadFile("iddata.dat"), 1), 510);
}

// The machine by mouse alone: coins, PLAY, HIT, STAND, NEXT PLAYER and QUIT.
TEST(BlackjackGame, VideoByMouseAlone) {
  Machine m;
  m.InstallData();
  m.WriteFile("iddata.dat", testing_support::MakeRoster({{"ANN", 100}}, 11));
  ASSERT_TRUE(m.Start(blackjack::Run));
  // ANN 10, 6 then a 3; the dealer 10 under a 7.
  std::vector<int> deal;
  for (int i = 0; i < 52; ++i) deal.push_back(i);
  for (int card : {9, 22, 5, 6, 2}) deal.push_back(card);
  m.RandomValues(deal);
  Click(m, 233, 223);  // ONE COIN
  Click(m, 233, 223);
  Click(m, 409, 223);  // PLAY
  ASSERT_TRUE(blackjack::g.offered[4]) << "HIT offered";
  Click(m, 360, 257);  // HIT: 19
  Click(m, 440, 257);  // STAND
  ASSERT_EQ(casino::buttonBar.state[4], casino::ButtonState::kAlternate) << "NEXT PLAYER";
  Click(m, 409, 223);  // NEXT PLAYER
  Click(m, 145, 223);  // QUIT
  ASSERT_TRUE(m.Ended());
  EXPECT_DOUBLE_EQ(testing_support::RosterBank(m.ReadFile("iddata.dat"), 1), 102);
}

// The table games' seat panel, the place-or-remove rule, the captions and
// the command frame, on a small table with one stake per seat (key "B").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/money.h"
#include "common/program.h"
#include "common/roster.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "platform/gfx.h"
#include "tests/support.h"

using casino::ProgramId;
using casino::TableGame;
using casino::TableMode;
using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::Player;
using testing_support::RosterBank;
using testing_support::RosterBet;
using testing_support::TextAt;

namespace {

// Indexed by seat number 1..4; entry 0 only fills the slot, so loops over seats can use their
// counter directly.
constexpr int kSeatColour[5] = {0, 9, 12, 7, 5};

// Takes n from 0 to 4, the length of kNames. Player i (from 1) gets a bank of 1000 * i, which the
// geometry test relies on when it looks for each seat's figure.
std::vector<Player> Players(int n) {
  static const char* kNames[4] = {"ANN", "BOB", "CAT", "DAN"};
  std::vector<Player> p;
  for (int i = 0; i < n; ++i) p.push_back({kNames[i], 1000.0 * (i + 1)});
  return p;
}

ProgramId ProgramOf(TableGame g) {
  switch (g) {
    case TableGame::kCraps: return ProgramId::kCraps;
    case TableGame::kRoulette: return ProgramId::kRoulette;
    case TableGame::kBaccarat: return ProgramId::kBaccarat;
    case TableGame::kBlackjack: return ProgramId::kCardshoe;
    case TableGame::kCardRoom: return ProgramId::kCardroom;
  }
  return ProgramId::kRoulette;
}

// Starts a program that draws the panel of game g and waits.
void StartPanel(Machine& m, TableGame g, int n, void (*then)() = nullptr) {
  // The roster has to be on the machine's disk before Start, because the program reads it with
  // ReadRoster.
  m.WriteFile("iddata.dat", MakeRoster(Players(n), 23));
  // The program handed to Start captures nothing, so `then` and `g` reach it through statics. Both
  // are assigned on every call; otherwise a hook from an earlier test would run again.
  static void (*s_then)() = nullptr;
  s_then = then;
  static TableGame s_game;
  s_game = g;
  // `then` runs after DrawSeatPanel, so whatever it refreshes is painted over a panel already on
  // the screen. The endless wait keeps the program alive while the test reads pixels.
  m.Start([] {
    casino::BeginProgram(ProgramOf(s_game));
    casino::ReadRoster();
    casino::SetupTable(s_game);
    casino::StartGraphics();
    casino::ResetPointer();
    casino::DrawSeatPanel();
    if (s_then) s_then();
    for (;;) casino::WaitForInput();
    return 0;
  });
}

// L and T are the panel's left column and top row. labelDx and columnDy are offsets from them:
// where the labels start and how far down the seat colour begins. nameY is an absolute screen row,
// not an offset from T.
struct GeometryCase {
  TableGame game;
  int n;
  int L, T, frameColour, labelDx, columnDy, nameY;
};

TEST(SeatPanel, GeometryOfEveryTable) {
  // Each further seat moves L left by 88 and leaves the right edge alone: craps has L = 483 with
  // one player and 483 - 3 * 88 = 219 with four.
  const GeometryCase cases[] = {
      {TableGame::kCraps, 1, 483, 3, 3, 4, 0, 5},     {TableGame::kCraps, 4, 219, 3, 3, 4, 0, 5},
      {TableGame::kRoulette, 1, 487, 1, 10, 4, 2, 3}, {TableGame::kRoulette, 4, 223, 1, 10, 4, 2, 3},
      {TableGame::kBaccarat, 2, 395, 3, 10, 4, 2, 5}, {TableGame::kBlackjack, 3, 311, 3, 3, 8, 0, 4},
      {TableGame::kCardRoom, 4, 209, 3, 3, 8, 0, 4},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.game)) + " with " + std::to_string(c.n));
    Machine m;
    StartPanel(m, c.game, c.n);
    // A label column of 60 and then 88 per seat. Craps ends at 483 + 60 + 88 = 631 with one player
    // and at 219 + 60 + 352 = 631 with four.
    const int right = c.L + 60 + 88 * c.n;
    EXPECT_EQ(m.Pixel(c.L, c.T + 18), c.frameColour);
    EXPECT_EQ(m.Pixel(right, c.T + 18), c.frameColour);
    EXPECT_EQ(m.Pixel(c.L + 10, c.T + 36), c.frameColour);
    EXPECT_EQ(m.Pixel(right + 1, c.T + 18), 0);
    EXPECT_EQ(m.Pixel(c.L - 1, c.T + 18), 0);
    // The labels are divided from the seats by a three-pixel line: white 15 at L + 60 with the
    // frame colour on both sides.
    EXPECT_EQ(m.Pixel(c.L + 59, c.T + 30), c.frameColour);
    EXPECT_EQ(m.Pixel(c.L + 61, c.T + 30), c.frameColour);
    EXPECT_EQ(m.Pixel(c.L + 60, c.T + 30), 15);
    EXPECT_TRUE(TextAt(m, c.L + c.labelDx, c.T + 2, "Name:", 12));
    EXPECT_TRUE(TextAt(m, c.L + c.labelDx, c.T + 26, "Win:", 12));
    for (int i = 1; i <= c.n; ++i) {
      // First and last column of seat i's colour, 85 pixels in all. Three columns separate
      // neighbouring seats, and the divider at L + 60 + 88 * i is the middle one, two past x2.
      const int x1 = c.L + 88 * i - 26, x2 = c.L + 88 * i + 58;
      EXPECT_EQ(m.Pixel(x1, c.T + 20), kSeatColour[i]) << i;
      EXPECT_EQ(m.Pixel(x2, c.T + 20), kSeatColour[i]) << i;
      EXPECT_NE(m.Pixel(x1 - 1, c.T + 20), kSeatColour[i]) << i;
      EXPECT_NE(m.Pixel(x2 + 1, c.T + 20), kSeatColour[i]) << i;
      EXPECT_EQ(m.Pixel(x1 + 1, c.T + c.columnDy), kSeatColour[i]) << i;
      // Where the colour starts two rows down, the row above that start must not have it yet. With
      // columnDy 0 the colour begins in the top row itself and there is nothing to check.
      if (c.columnDy) {
        EXPECT_NE(m.Pixel(x1 + 1, c.T + 1), kSeatColour[i]) << i;
      }
      if (i < c.n) {
        EXPECT_EQ(m.Pixel(c.L + 60 + 88 * i, c.T + 20), c.frameColour) << "divider " << i;
      }
      // The name is centred on L + 16 + 88 * i, the middle of x1 and x2, with 4 pixels to the left
      // for each 8-pixel letter. "ANN" at craps with one player starts at 483 + 16 + 88 - 12 =
      // 575.
      const std::string name = Players(c.n)[i - 1].name;
      EXPECT_TRUE(TextAt(m, c.L + 16 + 88 * i - 4 * static_cast<int>(name.size()), c.nameY, name, testing_support::kSeatInk[i])) << i;
      // FormatMoney pads on the left. Dropping five characters leaves the eight of "1,000.00",
      // which end two pixels before x2; the fixed cut suits only banks of this length.
      const std::string bank = casino::FormatMoney(1000.0 * i);
      EXPECT_TRUE(TextAt(m, x2 - 2 - 8 * 8, c.T + 10, bank.substr(5), testing_support::kSeatInk[i])) << i;
    }
  }
  // Craps with four: the columns of the edge cases.
  Machine m;
  StartPanel(m, TableGame::kCraps, 4);
  // Written out as plain numbers, so they also check the x1 and x2 formula above: seat 1 is 219 +
  // 88 - 26 = 281 to 219 + 88 + 58 = 365.
  const int columns[4][2] = {{281, 365}, {369, 453}, {457, 541}, {545, 629}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(m.Pixel(columns[i][0], 20), kSeatColour[i + 1]);
    EXPECT_EQ(m.Pixel(columns[i][1], 20), kSeatColour[i + 1]);
  }
}

// The panel region as pixels, to compare a refreshed panel with a fresh one.
std::vector<int> PanelPixels(const Machine& m) {
  // Columns 200..639 and rows 0..39 hold the two-seat panels compared here: craps spans 395..631
  // down to row 39, roulette 399..635 down to row 37.
  std::vector<int> p;
  for (int y = 0; y < 40; ++y)
    for (int x = 200; x < 640; ++x) p.push_back(m.Pixel(x, y));
  return p;
}

// Seat 2 is first drawn with a bank of 2000. The new "-25.50" is two characters shorter than
// "2,000.00", so a refresh that did not wipe the old figure would leave digits behind and the
// pixels would differ.
TEST(SeatPanel, RefreshPaintsOverTheShownFigureLikeAFreshPanel) {
  for (TableGame g : {TableGame::kCraps, TableGame::kRoulette}) {
    Machine refreshed;
    StartPanel(refreshed, g, 2, [] {
      casino::table.seat[2].bank = -25.5;
      casino::table.seat[2].bet = 120;
      casino::table.seat[2].win = 1234567.891;
      casino::RefreshBank(2);
      casino::RefreshBet(2);
      casino::RefreshWin(2);
    });
    Machine fresh;
    StartPanel(fresh, g, 2, [] {
      casino::table.seat[2].bank = -25.5;
      casino::table.seat[2].bet = 120;
      casino::table.seat[2].win = 1234567.891;
      casino::DrawSeatPanel();
    });
    EXPECT_EQ(PanelPixels(refreshed), PanelPixels(fresh));
    // Two seats of 88 make the 176. Figures end at L + 56 + 88 * seat, so the six characters of
    // "-25.50" start 48 pixels before that and "120" starts 24 before.
    const int L = casino::StyleOf(g).leftBase - 176, T = casino::StyleOf(g).top;
    EXPECT_TRUE(TextAt(refreshed, L + 56 + 176 - 48, T + 10, "-25.50", 15));
    if (g == TableGame::kRoulette) {
      EXPECT_TRUE(TextAt(refreshed, L + 56 + 176 - 24, T + 18, "120", 15));
    }
  }
}

TEST(SeatPanel, ClearWinLeavesTheRowInTheSeatColour) {
  Machine m;
  StartPanel(m, TableGame::kBaccarat, 1, [] {
    casino::table.seat[1].win = -75;
    casino::RefreshWin(1);
    casino::ClearWin(1);
  });
  const int L = 571 - 88;
  // Seat 1's full colour width, 545..629, over the eight text rows of the win line. Any pixel left
  // from "-75" fails the test.
  for (int x = L + 62; x <= L + 146; ++x)
    for (int y = 3 + 26; y < 3 + 34; ++y) ASSERT_EQ(m.Pixel(x, y), 9) << x << "," << y;
}

// The stake decides the direction: an empty one takes BetAmount from the bank, a filled one goes
// back whole. The return value is the signed change. The 17 already in `bet` stands for the seat's
// other stakes and must survive both calls.
TEST(SeatPanel, PlaceThenRemoveLeavesBankAndBetAsBefore) {
  casino::TableSeat s;
  s.bank = 1000.25;
  s.bet = 17;
  s.BetAmount = 40;
  double stake = 0;
  EXPECT_EQ(casino::PlaceOrRemove(s, &stake), 40);
  EXPECT_EQ(s.bank, 960.25);
  EXPECT_EQ(s.bet, 57);
  EXPECT_EQ(stake, 40);
  s.BetAmount = 7;  // the stake there comes off whatever the amount now is
  EXPECT_EQ(casino::PlaceOrRemove(s, &stake), -40);
  EXPECT_EQ(s.bank, 1000.25);
  EXPECT_EQ(s.bet, 17);
  EXPECT_EQ(stake, 0);
  // With no amount and no stake the call changes nothing and returns 0, so the spot still counts
  // as empty.
  s.BetAmount = 0;
  EXPECT_EQ(casino::PlaceOrRemove(s, &stake), 0);
  EXPECT_EQ(stake, 0);
  EXPECT_EQ(s.bank, 1000.25);
}

// --- a small betting table on the frame ----------------------------------------
double g_stake[5];
// Number of times the coup hook ran since RunSmallTable started.
int g_coups;

bool AnyStake() {
  for (int s = 1; s <= 4; ++s)
    if (g_stake[s] != 0) return true;
  return false;
}

// RunSmallTable takes no arguments, so a test picks the game here before it calls Start.
TableGame g_smallGame = TableGame::kBaccarat;

// A complete betting program around RunBettingTable. The frame handles modes, buttons and
// quitting; the hooks tell it what lies on the table and move the money. Key B toggles the one
// stake of the current seat.
int RunSmallTable() {
  casino::BeginProgram(ProgramOf(g_smallGame));
  casino::ReadRoster();
  casino::SetupTable(g_smallGame);
  // The stakes are globals and outlive a Machine. A stake left by an earlier test would make
  // AnyStake true from the start and block quitting.
  for (double& s : g_stake) s = 0;
  g_coups = 0;
  casino::StartGraphics();
  casino::ResetPointer();
  casino::SetupTableButtons(6, 86, 80, 70, 310);
  casino::DrawSeatPanel();
  casino::DrawTableButtons(false, false);
  casino::ShowPointer();
  casino::TableHooks h;
  h.anyBet = AnyStake;
  h.seatHasBet = [](int s) { return g_stake[s] != 0; };
  // The stake must be returned before it is zeroed, since ReturnToBank is given its amount. The
  // refreshes come last so that they show the new figures.
  h.removeAll = [] {
    for (int s = 1; s <= casino::table.n; ++s) {
      casino::ReturnToBank(casino::table.seat[s], g_stake[s]);
      g_stake[s] = 0;
      casino::RefreshBet(s);
      casino::RefreshBank(s);
    }
  };
  h.removeSeat = [](int s) {
    casino::ReturnToBank(casino::table.seat[s], g_stake[s]);
    g_stake[s] = 0;
    casino::RefreshBet(s);
    casino::RefreshBank(s);
  };
  // Pays seat 1 a fixed 10 and leaves the stakes lying, so after a coup the table still has bets
  // to remove.
  h.coup = [] {
    ++g_coups;
    casino::table.seat[1].win = 10;
    casino::table.seat[1].bank += 10;
    casino::RefreshBank(1);
    casino::RefreshWin(1);
  };
  h.bettingOther = [](const casino::TableCommand& c) {
    if (c.key == 'B') casino::ToggleBet(casino::table.current, &g_stake[casino::table.current]);
  };
  return casino::RunBettingTable(h);
}

constexpr int kL2 = 571 - 176;  // baccarat with two seats

// Looks for a figure by its right end, with the padding stripped. Row 1 is the bank, 2 the bet and
// 3 the win. For seat 1, "995.00" starts at 395 + 56 + 88 - 48 = 491. Craps with two seats has the
// same left and top, so it can be used there too.
bool Figure(const Machine& m, int seat, int row, double amount) {
  const std::string t = casino::FormatMoney(amount);
  const std::string v = t.substr(t.find_first_not_of(' '));
  return TextAt(m, kL2 + 56 + 88 * seat - 8 * static_cast<int>(v.size()), 3 + 2 + 8 * row, v, 15);
}

TEST(BettingFrame, QuitIsRefusedWithMoneyOnTheTable) {
  g_smallGame = TableGame::kBaccarat;
  Machine m;
  m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}, {"BOB", 3}}, 21));
  // Seat 1 puts down the default 5 and Q leads back to the seat choice. Then seat 2 opens the
  // amount entry, which swallows the B as input instead of betting.
  m.Keys("1BQ2AB");  // seat 2 sets no amount: the entry is read and Return ends it
  m.Key(13);
  m.Keys("BQ");
  m.Start(RunSmallTable);
  EXPECT_TRUE(Figure(m, 1, 1, 995));
  EXPECT_TRUE(Figure(m, 2, 1, 3));  // an amount of 0 puts nothing down
  m.Keys("2A5");
  m.Key(13);
  m.Keys("BQ");
  m.Run();
  EXPECT_TRUE(Figure(m, 2, 1, -2));  // the bet is taken with too small a bank
  // The Q above only ended seat 2's betting. This one is given in the seat choice with 5 from each
  // seat on the table, so the program must go on.
  m.Keys("Q");
  m.Run();
  EXPECT_FALSE(m.Ended());
  // R takes all bets back and the table is empty, so Q is now accepted and the banks are saved as
  // they began.
  m.Keys("RQ");
  m.Run();
  ASSERT_TRUE(m.Ended());
  const std::vector<uint8_t> roster = m.ReadFile("iddata.dat");
  EXPECT_EQ(RosterBank(roster, 1), 1000);
  EXPECT_EQ(RosterBank(roster, 2), 3);
  EXPECT_EQ(RosterBet(roster, 1), 0);
  EXPECT_EQ(RosterBet(roster, 2), 0);
}

TEST(BettingFrame, EscapeQuitsCrapsAndEndsBaccaratsBetting) {
  struct Case {
    TableGame game;
    bool escapeEndsBetting, escapeQuits;
  } cases[] = {{TableGame::kCraps, false, true}, {TableGame::kBaccarat, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.game));
    g_smallGame = c.game;
    Machine m;
    m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}, {"BOB", 1000}}, 22));
    m.Keys("1");
    m.Key(27);
    m.Start(RunSmallTable);
    // Still betting, the bet key puts a stake down; back in the seat choice
    // it is not a command.
    m.Keys("B");
    m.Run();
    // B tells the two modes apart: craps is still betting and goes to 1000 - 5 = 995, baccarat is
    // back in the seat choice and ignores it.
    EXPECT_TRUE(Figure(m, 1, 1, c.escapeEndsBetting ? 1000 : 995));
    if (c.escapeEndsBetting) {
      EXPECT_TRUE(TextAt(m, 86 + 1 + 18, 320, "QUIT", 12));  // seat choice captions
    } else {
      EXPECT_TRUE(TextAt(m, 86 + 1 + 10, 325, "#1 BET", 12));
      // Brings craps to where baccarat already is, the seat choice with an empty table, so the
      // steps below start alike for both.
      m.Keys("BQ");  // the stake comes off again; "Q" ends the betting
      m.Run();
    }
    m.Keys("1BQ");
    m.Key(27);  // with a bet on the table: nothing in either
    m.Run();
    EXPECT_FALSE(m.Ended());
    // B is a toggle: the stake from the previous round comes off again, which empties the table
    // before Escape.
    m.Keys("1BQ");
    m.Key(27);  // nothing on the table: craps ends, baccarat does not
    m.Run();
    EXPECT_EQ(m.Ended(), c.escapeQuits);
  }
  g_smallGame = TableGame::kBaccarat;
}

TEST(BettingFrame, ButtonLettersFollowTheMode) {
  g_smallGame = TableGame::kBaccarat;
  Machine m;
  m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}, {"BOB", 1000}}, 21));
  m.Start(RunSmallTable);
  // Seat choice with nothing on the table: button 1 reads QUIT, button 2 is off.
  EXPECT_TRUE(TextAt(m, 86 + 1 + 18, 320, "QUIT", 12));
  // Buttons are 80 apart from column 86, so 280 falls on the third (246..315). The clicks at 100
  // and 180 below hit the first and second.
  m.Click(280, 320);  // seat 1's button
  m.Keys("B");
  m.Run();
  // Captions are centred in the 69 pixels inside the border: "QUIT" is 32 wide and starts (69 -
  // 32) / 2 = 18 in, "AMOUNT" 48 wide and 10 in. A lone line sits at row 320, a pair at 315 and
  // 325.
  EXPECT_TRUE(TextAt(m, 86 + 1 + 18, 315, "QUIT", 12));
  EXPECT_TRUE(TextAt(m, 86 + 1 + 10, 325, "#1 BET", 12));
  EXPECT_TRUE(TextAt(m, 246 + 1 + 10, 315, "AMOUNT", 12));
  EXPECT_TRUE(TextAt(m, 246 + 1 + 30, 325, "5", 12));
  m.Click(100, 320);  // QUIT in seat betting: back to the seat choice
  m.Run();
  EXPECT_TRUE(TextAt(m, 86 + 1 + 18, 320, "DEAL", 12));
  EXPECT_TRUE(TextAt(m, 166 + 1 + 10, 315, "REMOVE", 12));
  EXPECT_TRUE(TextAt(m, 166 + 1 + 2, 325, "ALL BETS", 12));
  m.Click(100, 320);  // DEAL with a bet on the table
  m.Run();
  EXPECT_EQ(g_coups, 1);
  EXPECT_TRUE(Figure(m, 1, 3, 10));
  m.Keys("X");  // any command clears the wins
  m.Run();
  for (int x = kL2 + 62; x <= kL2 + 146; ++x)
    for (int y = 29; y < 37; ++y) ASSERT_EQ(m.Pixel(x, y), 9) << x << "," << y;
  m.Click(180, 320);  // REMOVE ALL BETS
  m.Run();
  // 1000 - 5 staked + 10 won + 5 returned = 1010.
  EXPECT_TRUE(Figure(m, 1, 1, 1010));
  m.Click(100, 320);  // QUIT now
  m.Run();
  EXPECT_TRUE(m.Ended());
}

// Needs no Machine: captions and states are worked out from the roster and the table's fields
// alone, so the test sets those by hand and draws nothing.
TEST(TableButtons, CaptionsAndStates) {
  casino::BeginProgram(ProgramId::kRoulette);
  casino::roster.PlayerCount = 2;
  casino::roster.PlayerName[1] = "ANN";
  casino::roster.PlayerName[2] = "BOB";
  casino::SetupTable(TableGame::kRoulette);
  using enum casino::ButtonState;
  // Captions and states are listed from 0, while the program numbers buttons from 1. Buttons 3 to
  // 6 belong to seats 1 to 4; a seat without a player keeps its "(3)" caption but is absent. While
  // a seat bets, its own button turns into AMOUNT, and REMOVE follows seatBet instead of anyBet.
  struct Case {
    TableMode mode;
    int current;
    bool anyBet, seatBet;
    const char* captions[6][2];
    casino::ButtonState states[6];
  } cases[] = {
      {TableMode::SeatChoice, 1, false, false,
       {{"QUIT", ""}, {"REMOVE", "ALL BETS"}, {"ANN", "(1)"}, {"BOB", "(2)"}, {"", "(3)"}, {"", "(4)"}},
       {kEnabled, kAbsent, kEnabled, kEnabled, kAbsent, kAbsent}},
      {TableMode::SeatChoice, 1, true, false,
       {{"SPIN", ""}, {"REMOVE", "ALL BETS"}, {"ANN", "(1)"}, {"BOB", "(2)"}, {"", "(3)"}, {"", "(4)"}},
       {kEnabled, kEnabled, kEnabled, kEnabled, kAbsent, kAbsent}},
      {TableMode::SeatBetting, 2, true, false,
       {{"QUIT", "#2 BET"}, {"REMOVE", "#2 BET"}, {"ANN", "(1)"}, {"AMOUNT", "5"}, {"", "(3)"}, {"", "(4)"}},
       {kEnabled, kAbsent, kAbsent, kEnabled, kAbsent, kAbsent}},
      {TableMode::SeatBetting, 1, true, true,
       {{"QUIT", "#1 BET"}, {"REMOVE", "#1 BET"}, {"AMOUNT", "5"}, {"BOB", "(2)"}, {"", "(3)"}, {"", "(4)"}},
       {kEnabled, kEnabled, kEnabled, kAbsent, kAbsent, kAbsent}},
  };
  for (const Case& c : cases) {
    casino::table.mode = c.mode;
    casino::table.current = c.current;
    casino::table.anyBet = c.anyBet;
    casino::table.seatHasBet = c.seatBet;
    casino::ButtonState states[7];
    casino::TableButtonStates(states);
    for (int i = 1; i <= 6; ++i) {
      std::string a, b;
      casino::TableButtonCaptions(i, a, b);
      EXPECT_EQ(a, c.captions[i - 1][0]) << i;
      EXPECT_EQ(b, c.captions[i - 1][1]) << i;
      EXPECT_EQ(states[i], c.states[i - 1]) << i;
    }
  }
  // The word for starting a round depends on the game: SPIN at roulette above, DEAL here.
  casino::table.game = TableGame::kBaccarat;
  casino::table.mode = TableMode::SeatChoice;
  casino::table.anyBet = true;
  std::string a, b;
  casino::TableButtonCaptions(1, a, b);
  EXPECT_EQ(a, "DEAL");
}

// --- redrawing what changed ---------------------------------------------------------
// Three buttons whose captions come from the test, and a "second meaning"
// state that changes the caption as craps' SHOOT does. Key U brings the
// buttons up to the test's states, F forgets what they show, M marks a
// pixel on every face: a mark that survives a U shows the button was not
// drawn again.
std::string g_caption[4];
// Indexed by button number; the test uses 1 to 3 and leaves the other entries absent.
casino::ButtonState g_states[7];

constexpr int kMark = 4;
int ButtonLeft(int button) { return 86 + 80 * (button - 1); }
// Four pixels in from the face's corner, clear of the captions: the widest, "SECOND", starts 11
// pixels in and six rows lower. Only a repaint of the face can remove the mark.
int MarkX(int button) { return ButtonLeft(button) + 4; }
constexpr int kMarkY = 305 + 4;

int RunRedrawTable() {
  casino::BeginProgram(ProgramId::kCraps);
  casino::ReadRoster();
  casino::SetupTable(TableGame::kCraps);
  casino::StartGraphics();
  casino::ResetPointer();
  // The caption depends on the bar's own state, not on g_states, so RedrawChangedButtons has to
  // take the new state into account before it compares captions.
  casino::SetupButtonBar(3, 86, 80, 70, 305, "ABC", "   ", [](int i, std::string& l1, std::string& l2) {
    l1 = casino::buttonBar.state[i] == casino::ButtonState::kAlternate ? "SECOND" : g_caption[i];
    l2.clear();
  });
  for (;;) {
    const casino::TableCommand c = casino::WaitTableCommand();
    if (c.key == 'U') casino::RedrawChangedButtons(g_states);
    if (c.key == 'F') casino::ForgetDrawnButtons();
    if (c.key == 'M')
      for (int i = 1; i <= 3; ++i) gfx::PutPixel(MarkX(i), kMarkY, kMark);
  }
}

TEST(TableButtons, OnlyAChangedStateOrCaptionIsDrawnAgain) {
  Machine m;
  m.WriteFile("iddata.dat", MakeRoster(Players(1), 22));
  g_caption[1] = "ONE";
  g_caption[2] = "TWO";
  g_caption[3] = "SIX";
  for (casino::ButtonState& s : g_states) s = casino::ButtonState::kAbsent;
  g_states[1] = g_states[2] = g_states[3] = casino::ButtonState::kEnabled;
  m.Keys("U");
  m.Start(RunRedrawTable);
  // Nothing was drawn before: every button is.
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(TextAt(m, ButtonLeft(i) + 23, 315, g_caption[i], 12)) << i;
  auto marked = [&m](int i) { return m.Pixel(MarkX(i), kMarkY) == kMark; };

  m.Keys("MU");  // nothing changed
  m.Run();
  EXPECT_TRUE(marked(1) && marked(2) && marked(3));

  g_caption[2] = "TOO";  // a caption alone
  // No new M here: buttons 1 and 3 must still carry the marks of the previous step.
  m.Keys("U");
  m.Run();
  EXPECT_TRUE(marked(1));
  EXPECT_FALSE(marked(2));
  EXPECT_TRUE(TextAt(m, ButtonLeft(2) + 23, 315, "TOO", 12));
  EXPECT_TRUE(marked(3));

  g_states[1] = casino::ButtonState::kDisabled;   // a state alone
  g_states[3] = casino::ButtonState::kAlternate;  // a state that brings its own caption
  // M marks all three again, button 2 included, which lost its mark when "TOO" was drawn.
  m.Keys("MU");
  m.Run();
  EXPECT_FALSE(marked(1));
  EXPECT_TRUE(marked(2));
  EXPECT_FALSE(marked(3));
  EXPECT_TRUE(TextAt(m, ButtonLeft(3) + 11, 315, "SECOND", 12));
  // A redraw also stores the new states in the bar, not just on the screen.
  EXPECT_EQ(casino::buttonBar.state[1], casino::ButtonState::kDisabled);
  EXPECT_EQ(casino::buttonBar.state[3], casino::ButtonState::kAlternate);

  // States and captions are unchanged, so without F all three marks would survive, as they did
  // after the first "MU".
  m.Keys("MFU");  // forgotten: all of them again
  m.Run();
  EXPECT_FALSE(marked(1) || marked(2) || marked(3));
}

}  // namespace

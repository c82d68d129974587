// The ink of text on a seat's colour: white on light blue, light red and
// magenta, black on seat 3's light grey (white there is too faint to read),
// on every screen that writes a seat's name or figures on its colour, with
// four players seated.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/money.h"
#include "common/program.h"
#include "common/roster.h"
#include "common/seat_ink.h"
#include "common/seat_panel.h"
#include "common/video_console.h"
#include "games/baccarat/baccarat.h"
#include "games/blackjack/blackjack.h"
#include "games/cardroom/cardroom.h"
#include "games/craps/craps.h"
#include "games/keno/keno.h"
#include "games/roulette/roulette.h"
#include "games/slots/slots.h"
#include "games/videopoker/videopoker.h"
#include "platform/gfx.h"
#include "tests/support.h"

using casino::TableGame;
using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::Player;
using testing_support::TextAt;

namespace {

constexpr int kSeatColour[5] = {0, 9, 12, 7, 5};
constexpr int kSeatInk[5] = {0, gfx::kWhite, gfx::kWhite, gfx::kBlack, gfx::kWhite};

const std::vector<Player> kFour = {{"ANN", 1000}, {"BOB", 2000}, {"CAT", 3000}, {"DANIELLE", 4000}};

std::string Visible(const std::string& s) { return s.substr(s.find_first_not_of(' ')); }

// Every pixel of the box is the seat's colour or its ink, and some are ink.
::testing::AssertionResult OnlyColourAndInk(const Machine& m, int seat, int x1, int y1, int x2, int y2) {
  int ink = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      const int p = m.Pixel(x, y);
      if (p == kSeatInk[seat]) {
        ++ink;
      } else if (p != kSeatColour[seat]) {
        return ::testing::AssertionFailure() << "seat " << seat << ": colour " << p << " at " << x << "," << y;
      }
    }
  if (ink == 0) return ::testing::AssertionFailure() << "seat " << seat << ": no ink in the box";
  return ::testing::AssertionSuccess();
}

TEST(SeatInk, EverySeatsInkReadsOnItsColour) {
  for (int seat = 1; seat <= casino::kMaxSeats; ++seat) {
    SCOPED_TRACE(seat);
    EXPECT_EQ(casino::SeatColours[seat], kSeatColour[seat]);  // the seat colours themselves stay
    EXPECT_EQ(casino::SeatInk(seat), kSeatInk[seat]);
    EXPECT_GE(casino::ContrastRatio(casino::SeatInk(seat), casino::SeatColours[seat]), 3.0);
  }
  // White on light grey is what could not be read; black there reads best.
  EXPECT_LT(casino::ContrastRatio(gfx::kWhite, gfx::kLightGrey), 2.5);
  EXPECT_GT(casino::ContrastRatio(gfx::kBlack, gfx::kLightGrey), 8.0);
  // The ratio is symmetric, 1 for a colour on itself, 21 for black and white.
  EXPECT_DOUBLE_EQ(casino::ContrastRatio(gfx::kLightGrey, gfx::kWhite),
                   casino::ContrastRatio(gfx::kWhite, gfx::kLightGrey));
  EXPECT_DOUBLE_EQ(casino::ContrastRatio(gfx::kMagenta, gfx::kMagenta), 1.0);
  EXPECT_NEAR(casino::ContrastRatio(gfx::kBlack, gfx::kWhite), 21.0, 1e-9);
  // Out of range: the white the screens always had.
  EXPECT_EQ(casino::SeatInk(0), gfx::kWhite);
  EXPECT_EQ(casino::SeatInk(5), gfx::kWhite);
}

// --- the table games' seat panel ---------------------------------------------------

struct TableCase {
  const char* what;
  TableGame game;
  int gameId;
  std::function<int()> run;
};

void CheckSeatPanel(const Machine& m, TableGame game, int n) {
  const casino::TableStyle& st = casino::StyleOf(game);
  const int left = st.leftBase - 88 * n, top = st.top;
  const int nameY = st.nameY < 0 ? top + 2 : st.nameY;
  for (int i = 1; i <= n; ++i) {
    SCOPED_TRACE(i);
    const std::string name = kFour[i - 1].name;
    EXPECT_TRUE(TextAt(m, left + 16 + 88 * i - 4 * static_cast<int>(name.size()), nameY, name, kSeatInk[i]));
    const std::string bank = Visible(casino::FormatMoney(kFour[i - 1].bank));
    EXPECT_TRUE(TextAt(m, left + 56 + 88 * i - 8 * static_cast<int>(bank.size()), top + 10, bank, kSeatInk[i]));
    EXPECT_TRUE(OnlyColourAndInk(m, i, left + 88 * i - 26, top + st.columnTopDy, left + 88 * i + 58, top + 34));
  }
}

TEST(SeatInk, EveryTablesSeatPanel) {
  const TableCase cases[] = {
      {"craps", TableGame::kCraps, 22, craps::Run},
      {"roulette", TableGame::kRoulette, 23, roulette::Run},
      {"baccarat", TableGame::kBaccarat, 21, baccarat::Run},
      {"baccarat-blackjack-style", TableGame::kBaccarat, 35, baccarat::Run},
      {"blackjack", TableGame::kBlackjack, 31, blackjack::Run},
      {"red-dog", TableGame::kCardRoom, 32, cardroom::Run},
      {"super-pan-9", TableGame::kCardRoom, 33, cardroom::Run},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.what);
    Machine m;
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster(kFour, c.gameId));
    ASSERT_TRUE(m.Start(c.run));
    m.SavePng(testing_support::PicturePath(std::string(c.what) + ".png"));
    CheckSeatPanel(m, c.game, 4);
  }
}

// Every figure of every seat replaced in place (bank, bet, win, the win
// cleared and shown again): each column holds only its colour and its ink,
// the new figures in the ink.
TEST(SeatInk, RefreshedFiguresOfEverySeat) {
  for (TableGame game : {TableGame::kRoulette, TableGame::kBlackjack}) {
    SCOPED_TRACE(static_cast<int>(game));
    static TableGame s_game;
    s_game = game;
    Machine m;
    m.WriteFile("iddata.dat", MakeRoster(kFour, 23));
    ASSERT_TRUE(m.Start([] {
      using casino::ProgramId;
      casino::BeginProgram(s_game == TableGame::kRoulette ? ProgramId::kRoulette : ProgramId::kCardshoe);
      casino::ReadRoster();
      casino::SetupTable(s_game);
      casino::StartGraphics();
      casino::ResetPointer();
      casino::DrawSeatPanel();
      for (int seat = 1; seat <= 4; ++seat) {
        casino::TableSeat& t = casino::table.seat[seat];
        t.bank = 12345.67 * seat;
        t.bet = 25 * seat;
        t.win = t.result = -1234.5 * seat;
        casino::RefreshBank(seat);
        casino::RefreshBet(seat);
        casino::RefreshWin(seat);
        casino::ClearWin(seat);
        t.win = t.result = 99.25 * seat;
        casino::RefreshWin(seat);
      }
      for (;;) casino::WaitForInput();
      return 0;
    }));
    const casino::TableStyle& st = casino::StyleOf(game);
    const int left = st.leftBase - 88 * 4, top = st.top;
    for (int i = 1; i <= 4; ++i) {
      SCOPED_TRACE(i);
      const int right = left + 56 + 88 * i;
      const std::string bank = Visible(casino::FormatMoney(12345.67 * i));
      EXPECT_TRUE(TextAt(m, right - 8 * static_cast<int>(bank.size()), top + 10, bank, kSeatInk[i]));
      const std::string win = Visible(casino::FormatMoney(99.25 * i));
      EXPECT_TRUE(TextAt(m, right - 8 * static_cast<int>(win.size()), top + 26, win, kSeatInk[i]));
      EXPECT_TRUE(OnlyColourAndInk(m, i, left + 88 * i - 26, top + st.columnTopDy, left + 88 * i + 58, top + 34));
    }
  }
}

// --- the video machines' seat list and player panel --------------------------------

struct MachineCase {
  const char* what;
  int gameId;
  int panelTop;
  std::function<int()> run;
  const char* coinIn;  // keys that put one coin in (keno marks a number first)
};

// The banks as the list last drew them (a play changes one, in its time).
void CheckSeatList(const Machine& m, int P) {
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const std::string name = kFour[i - 1].name;
    EXPECT_TRUE(TextAt(m, 84, P - 7 + 11 * i, name, kSeatInk[i]));
    const std::string bank = Visible(casino::console.listBankShown[i]);
    EXPECT_TRUE(TextAt(m, 236 - 8 * static_cast<int>(bank.size()), P - 7 + 11 * i, bank, kSeatInk[i]));
    EXPECT_TRUE(OnlyColourAndInk(m, i, 83, P - 8 + 11 * i, 237, P + 1 + 11 * i));
  }
}

void CheckPlayerPanel(const Machine& m, int P, int seat) {
  SCOPED_TRACE("panel of seat " + std::to_string(seat));
  EXPECT_TRUE(TextAt(m, 408, P + 4, "Player:", kSeatInk[seat]));
  EXPECT_TRUE(TextAt(m, 408, P + 15, "Bank:", kSeatInk[seat]));
  const std::string name = kFour[seat - 1].name;
  EXPECT_TRUE(TextAt(m, 556 - 8 * static_cast<int>(name.size()), P + 4, name, kSeatInk[seat]));
  const std::string bank = casino::FormatMoney(casino::console.seat[seat].bank);
  const size_t first = bank.find_first_not_of(' ');
  EXPECT_TRUE(TextAt(m, 452 + 8 * static_cast<int>(first), P + 15, bank.substr(first), kSeatInk[seat]));
  EXPECT_TRUE(OnlyColourAndInk(m, seat, 403, P + 3, 557, P + 45));
}

TEST(SeatInk, EveryVideoMachinesSeatListAndPanel) {
  const MachineCase cases[] = {
      {"video-blackjack", 11, 290, blackjack::Run, "O"}, {"video-keno", 12, 297, keno::Run, "\rO"},
      {"video-poker", 13, 290, videopoker::Run, "O"},    {"fruits", 41, 290, slots::Run, "O"},
      {"bars", 42, 290, slots::Run, "O"},                {"bars-and-sevens", 43, 290, slots::Run, "O"},
  };
  for (const MachineCase& c : cases) {
    SCOPED_TRACE(c.what);
    Machine m;
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster(kFour, c.gameId));
    ASSERT_TRUE(m.Start(c.run));
    CheckSeatList(m, c.panelTop);
    // SKIP TURN passes the machine round every seat and back to seat 3.
    const int round[] = {1, 2, 3, 4, 1, 2, 3};
    for (size_t k = 0; k < std::size(round); ++k) {
      if (k > 0) {
        m.Keys("S");
        m.Run();
      }
      ASSERT_EQ(casino::console.current, round[k]);
      CheckPlayerPanel(m, c.panelTop, round[k]);
    }
    m.SavePng(testing_support::PicturePath(std::string(c.what) + "-seat3.png"));
    // Seat 3's figures replaced in place, by a coin and then the play: the
    // old ones painted away in the seat's colour, the new ones in its ink.
    m.Keys(c.coinIn);
    m.Run();
    CheckPlayerPanel(m, c.panelTop, 3);
    m.Keys("P");
    m.Run();
    m.SavePng(testing_support::PicturePath(std::string(c.what) + "-seat3-played.png"));
    CheckPlayerPanel(m, c.panelTop, 3);
    CheckSeatList(m, c.panelTop);
  }
}

}  // namespace

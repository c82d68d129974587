// Random play at the baccarat table through the money harness: whatever keys
// and clicks come, no money appears or vanishes between coups, a coup moves
// each seat's money by its Win, the roster at the end holds the banks; the
// panel, the markers and the choice boxes show the stakes, and the roster
// written after each coup is what a close would leave.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/money.h"
#include "common/seat_panel.h"
#include "games/baccarat/baccarat.h"
#include "games/baccarat/baccarat_state.h"
#include "platform/gfx.h"
#include "tests/money_harness.h"
#include "tests/support.h"

using pc::test::Machine;
using testing_support::TextAt;

namespace {

std::string Visible(const std::string& s) { return s.substr(s.find_first_not_of(' ')); }

int PanelRight(int n, int s) { return 571 - 88 * n + 56 + 88 * s; }

// A figure of seat s's column, right-aligned at `right`, in the seat's ink.
bool FigureShown(const Machine& m, int s, int right, int y, const std::string& text) {
  return TextAt(m, right - 8 * static_cast<int>(text.size()), y, text, testing_support::kSeatInk[s]);
}

bool AnyStake() {
  for (int s = 1; s <= casino::table.n; ++s)
    if (baccarat::StakeTotal(baccarat::g.stakes[s]) > 0) return true;
  return false;
}

// Half the moves play the table (a seat, a stake, out of the betting, a
// deal); the others are any key, click or button, QUIT on an empty table
// kept for the end of the session.
std::string RandomMove(Machine& m, std::mt19937& rng) {
  std::string what;
  const bool choosing = casino::table.mode == casino::TableMode::SeatChoice;
  const baccarat::Look& look = baccarat::CurrentLook();
  const int p = static_cast<int>(rng() % 20);
  if (choosing && AnyStake() && rng() % 3 == 0) {
    m.Key('D');
    what = "DEAL with stakes down";
  } else if (p < 3) {
    const char k = static_cast<char>('1' + rng() % static_cast<unsigned>(casino::table.n));
    m.Key(k);
    what = std::string("seat key ") + k;
  } else if (p < 7) {
    const char k = "PBTPBTR"[rng() % 7];
    m.Key(k);
    what = std::string("stake key ") + k;
  } else if (p < 9) {
    const int x = 203 + static_cast<int>(rng() % 236), y = look.choiceTop + static_cast<int>(rng() % 17);
    m.Click(x, y);
    what = "choice click " + std::to_string(x) + "," + std::to_string(y);
  } else if (p < 10) {
    m.Key(choosing ? 'D' : 'Q');
    what = choosing ? "DEAL" : "Q out of the betting";
  }
  if (what.empty()) {
    const int r = static_cast<int>(rng() % 20);
    if (r < 4) {
      char k = "QRADX"[rng() % 5];
      if (k == 'Q' && choosing && !AnyStake()) k = 'R';  // QUIT is the session's end
      m.Key(k);
      what = std::string("key ") + k;
    } else if (r < 5) {
      m.Key(27);
      what = "Escape";
    } else if (r < 6) {
      m.ExtKey(pc::kPgDn);  // its scan code is the letter Q
      what = "Page Down";
    } else if (r < 9) {
      const int x = 462 + static_cast<int>(rng() % 49), y = 191 + static_cast<int>(rng() % 49);
      m.Click(x, y);
      what = "spot click " + std::to_string(x) + "," + std::to_string(y);
    } else if (r < 14) {
      const int x = static_cast<int>(rng() % 640), y = static_cast<int>(rng() % 300);
      m.Click(x, y);
      what = "click " + std::to_string(x) + "," + std::to_string(y);
    } else {
      int b = 1 + static_cast<int>(rng() % 6);
      if (b == 1 && choosing && !AnyStake()) b = 2;  // QUIT is the session's end
      m.Click(86 + 80 * (b - 1) + 10 + static_cast<int>(rng() % 50), 312 + static_cast<int>(rng() % 22));
      what = "button " + std::to_string(b);
    }
  }
  m.Run();
  if (!m.Ended() && !m.PointerVisible()) {  // an amount entry
    m.Keys(std::to_string(rng() % 40) + "\r");
    m.Run();
    what += " and an amount";
  }
  return what;
}

int lastCount = 0;  // the shoe's count after the last move

// Every coup moves the shoe's count (a reshuffle sets it to 400).
bool Settled(const Machine&) {
  const int now = baccarat::g.count.CardsToReshuffle;
  const bool moved = now != lastCount;
  lastCount = now;
  return moved;
}

void CheckTable(const Machine& m, int n) {
  ASSERT_TRUE(m.PointerVisible());
  const std::vector<uint8_t> saved = m.ReadFile("iddata.dat");
  for (int s = 1; s <= n; ++s) {
    const casino::TableSeat& seat = casino::table.seat[s];
    const baccarat::Stakes& st = baccarat::g.stakes[s];
    ASSERT_FALSE(st.banker > 0 && st.player > 0) << s;
    ASSERT_EQ(seat.bet, baccarat::StakeTotal(st)) << s;
    const std::string bank = Visible(casino::FormatMoney(seat.bank));
    ASSERT_TRUE(FigureShown(m, s, PanelRight(n, s), 13, bank)) << s << " bank " << bank;
    const std::string bet = Visible(casino::FormatMoney(seat.bet));
    ASSERT_TRUE(FigureShown(m, s, PanelRight(n, s), 21, bet)) << s << " bet " << bet;
    // The roster as a close now would leave it: each bank with its stakes.
    ASSERT_NEAR(testing_support::RosterBank(saved, s), seat.bank + seat.bet, 1e-6) << s;
    const int stake[3] = {st.tie, st.banker, st.player};
    for (int spot = 0; spot < 3; ++spot) {
      int x, y;
      baccarat::SpotPoint(s, spot, &x, &y);
      const int c = m.Pixel(x + 27, y + 53);
      if (stake[spot] > 0)
        ASSERT_EQ(c, seat.colour) << "seat " << s << " spot " << spot;
      else
        ASSERT_NE(c, seat.colour) << "seat " << s << " spot " << spot;  // felt or the letter beneath
    }
  }
  // The choice boxes are up exactly while a seat with an amount bets.
  const bool boxes = casino::table.mode == casino::TableMode::SeatBetting &&
                     casino::table.seat[casino::table.current].BetAmount > 0;
  ASSERT_EQ(m.Pixel(203, baccarat::CurrentLook().choiceTop) == gfx::kRed, boxes);
}

money_harness::MoneyGame BaccaratTable(int style) {
  money_harness::MoneyGame g;
  g.gameId = style;
  g.run = [] {
    lastCount = baccarat::kCardsAfterFirstShuffle;
    return baccarat::Run();
  };
  g.move = RandomMove;
  g.money = [](int s) { return casino::table.seat[s].bank + casino::table.seat[s].bet; };
  g.settled = Settled;
  g.shownWin = [](const Machine& m, int s) {
    const double win = casino::table.seat[s].win;
    const std::string text = Visible(casino::FormatMoney(win));
    EXPECT_TRUE(FigureShown(m, s, PanelRight(casino::table.n, s), 29, text)) << s << " win " << text;
    return win;
  };
  g.check = CheckTable;
  g.quitMove = money_harness::TableQuitMove(AnyStake, "R all stakes back");
  return g;
}

const money_harness::EveningGame kBaccarat("baccarat", [] { return BaccaratTable(21); });
const money_harness::EveningGame kBaccaratBlackjackStyle("baccarat, blackjack-table style", [] { return BaccaratTable(35); });

// A few hundred coups per seat count in each style (fewer under the sanitizers).
void PlaySessions(int players) {
  constexpr int kSessions = testing_support::SanitizedOr(1, 2);
  for (int style : {21, 35}) {
    const money_harness::MoneyGame game = BaccaratTable(style);
    for (int seed = 1; seed <= kSessions; ++seed) {
      const money_harness::SessionResult r =
          money_harness::PlaySession(game, players, 10 * players + seed + style, 100, 800);
      if (::testing::Test::HasFailure()) return;
      EXPECT_GT(r.rounds, 20) << "style " << style << " seed " << seed << ": ended by " << r.lastMove;
    }
  }
}

TEST(BaccaratRandomPlay, OnePlayer) { PlaySessions(1); }
TEST(BaccaratRandomPlay, TwoPlayers) { PlaySessions(2); }
TEST(BaccaratRandomPlay, ThreePlayers) { PlaySessions(3); }
TEST(BaccaratRandomPlay, FourPlayers) { PlaySessions(4); }

}  // namespace

// Random play at the craps table through the shared money harness, one to
// four seats: whatever keys, clicks and dice come, no money appears or
// vanishes outside a roll, every roll changes each seat's money (bank plus
// everything on the layout) by exactly the Win its panel shows, the panel and
// the markers show the stakes, and the roster at the end holds the banks with
// nothing left out.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/committed_play.h"
#include "common/money.h"
#include "common/seat_panel.h"
#include "games/craps/craps.h"
#include "games/craps/craps_state.h"
#include "platform/gfx.h"
#include "tests/money_harness.h"
#include "tests/support.h"

using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::TextAt;

namespace {

std::string Visible(const std::string& s) { return s.substr(s.find_first_not_of(' ')); }

double Money(int s) { return casino::table.seat[s].bank + craps::SeatTotal(craps::g.seats[s]); }

bool Rolled(const Machine& m) {
  for (const pc::test::Tone& t : m.Tones())
    if (t.hz == 510) return true;
  return false;
}

// Answers every odds question a roll asks (now and then with a wrong key first).
void AnswerOdds(Machine& m, std::mt19937& rng) {
  for (int i = 0; i < 50 && !m.Ended() && casino::PlayCommitted(); ++i) {
    if (rng() % 4 == 0) m.Key('9');
    m.Key('0' + static_cast<int>(rng() % 6));
    m.Run();
  }
}

void ExpectScreen(const Machine& m, int n) {
  using craps::g;
  const int L = 571 - 88 * n;
  for (int s = 1; s <= n; ++s) {
    const casino::TableSeat& seat = casino::table.seat[s];
    ASSERT_EQ(seat.bet, craps::SeatTotal(g.seats[s])) << "seat " << s;
    const int right = L + 56 + 88 * s;
    const std::string bank = Visible(casino::FormatMoney(seat.bank));
    const int ink = testing_support::kSeatInk[s];
    ASSERT_TRUE(TextAt(m, right - 8 * static_cast<int>(bank.size()), 13, bank, ink)) << s << " bank " << bank;
    const std::string bet = Visible(casino::FormatMoney(seat.bet));
    ASSERT_TRUE(TextAt(m, right - 8 * static_cast<int>(bet.size()), 21, bet, ink)) << s << " bet " << bet;
    for (int row = 1; row <= craps::kRows; ++row)
      for (int col = 1; col <= craps::kColumns; ++col) {
        if ((row == craps::kPass || row == craps::kDontPass) && col != craps::kFlat) continue;
        int x, y;
        if (!craps::MarkerPlace(s, row, col, &x, &y)) continue;
        const bool line = row == craps::kPass || row == craps::kDontPass;
        const int32_t stake = line ? craps::LineTotal(g.seats[s], row) : g.seats[s].grid.stake[row][col];
        ASSERT_EQ(m.Pixel(x, y) == seat.colour, stake != 0) << "seat " << s << " row " << row << " col " << col;
      }
  }
  const int numbers[7] = {0, 4, 5, 6, 8, 9, 10};
  for (int i = 1; i <= 6; ++i) ASSERT_EQ(m.Pixel(30 * i + 66, 87) == 0, g.point == numbers[i]) << numbers[i];
}

// One random move: keys, clicks on the layout, the number bar and the
// buttons, dice for the roll it may start; any amount entry or odds question
// it opens is answered.
std::string RandomMove(Machine& m, std::mt19937& rng) {
  const int n = casino::table.n;
  std::string what;
  const int r = static_cast<int>(rng() % 24);
  // Quitting only now and then, so the session lasts.
  const bool choosing = casino::table.mode == casino::TableMode::SeatChoice;
  bool anyBet = false;
  for (int s = 1; s <= n; ++s) anyBet = anyBet || craps::SeatTotal(craps::g.seats[s]) != 0;
  if (r < 6) {
    // A seat bets a few of the line, come and box bets and shoots.
    std::string keys(1, static_cast<char>('1' + rng() % n));
    for (int i = 0, k = 1 + static_cast<int>(rng() % 3); i < k; ++i) keys += "PCDPCDOB6"[rng() % 9];
    keys += "QS";
    if (!choosing) keys = "Q" + keys;
    m.Keys(keys);
    what = "keys " + keys;
  } else if (r < 10) {
    char k = "PCDBLROSSQXZH"[rng() % 13];
    if (k == 'Q' && choosing && (!anyBet || rng() % 8 != 0)) k = 'S';
    m.Key(k);
    what = std::string("key ") + k;
  } else if (r < 13) {
    const char k = "0123456789F"[rng() % 11];
    m.Key(k);
    what = std::string("key ") + k;
  } else if (r < 14) {
    m.Key(choosing ? 'S' : 27);
    what = "Escape or S";
  } else if (r < 15) {
    m.Key(rng() % 2 || (choosing && !anyBet) ? 'A' : 'Q');
    what = "A or Q";
  } else if (r < 19) {
    const int x = 80 + static_cast<int>(rng() % 320), y = 60 + static_cast<int>(rng() % 215);
    m.Click(x, y);
    what = "click " + std::to_string(x) + "," + std::to_string(y);
  } else if (r < 21) {
    const int k = 1 + static_cast<int>(rng() % 15);
    m.Click(30 * k + 91, 343);
    what = "number box " + std::to_string(k);
  } else {
    int b = 1 + static_cast<int>(rng() % 6);
    if (b == 1 && choosing && !anyBet) b = 3;
    m.Click(80 * b + 6 + 10 + static_cast<int>(rng() % 50), 310 + static_cast<int>(rng() % 18));
    what = "button " + std::to_string(b);
  }
  std::vector<int> dice;
  for (int i = 0; i < 22; ++i) dice.push_back(static_cast<int>(rng() % 6));
  m.RandomValues(dice);
  m.Run();
  if (!m.Ended() && !m.PointerVisible()) {
    m.Keys(std::to_string(rng() % 12) + "\r");  // an amount entry
    m.Run();
    what += " and an amount";
  }
  AnswerOdds(m, rng);
  return what;
}

// Towards the end: out of any dialogue and back to the seat choice; every
// bet on a number rolled out, the rest taken down, then QUIT.
std::string QuitMove(Machine& m, std::mt19937& rng) {
  const int n = casino::table.n;
  if (!m.PointerVisible()) m.Key('\r');  // an amount entry ends
  m.Key('6');  // the big 6/8 question takes nothing else
  m.Key(27);   // out of any dialogue
  m.Key('Q');
  m.Key('Q');
  bool committed = false;
  for (int s = 1; s <= n; ++s) committed = committed || craps::CommittedTotal(craps::g.seats[s]) != 0;
  std::vector<int> dice;
  for (int i = 0; i < 22; ++i) dice.push_back(static_cast<int>(rng() % 6));
  m.RandomValues(dice);
  m.Key(committed ? 'S' : 'R');
  if (!committed) m.Key('Q');  // after a roll the next command would clear its wins
  m.Run();
  AnswerOdds(m, rng);
  return committed ? "roll out" : "take down and quit";
}

money_harness::MoneyGame CrapsTable() {
  auto endRng = std::make_shared<std::mt19937>(7);
  money_harness::MoneyGame game;
  game.gameId = 22;
  game.run = craps::Run;
  game.move = RandomMove;
  game.money = Money;
  game.settled = [](const Machine& m) { return Rolled(m); };
  game.shownWin = [](const Machine& m, int s) {
    const double win = casino::table.seat[s].win;
    const std::string text = Visible(casino::FormatMoney(win));
    const int L = 571 - 88 * casino::table.n;
    EXPECT_TRUE(TextAt(m, L + 56 + 88 * s - 8 * static_cast<int>(text.size()), 29, text, testing_support::kSeatInk[s]))
        << s << " win " << text;
    return win;
  };
  game.check = [](const Machine& m, int players) { ExpectScreen(m, players); };
  game.quitMove = [endRng](Machine& m) { return QuitMove(m, *endRng); };
  return game;
}
const money_harness::EveningGame kEvening("craps", CrapsTable);

TEST(CrapsRandomPlay, EveryRollsWinIsTheChangeOfMoney) {
  const money_harness::MoneyGame game = CrapsTable();
  for (int players = 1; players <= 4; ++players)
    for (uint32_t seed = 1; seed <= 2; ++seed) {
      const money_harness::SessionResult r = money_harness::PlaySession(game, players, 100 * players + seed, 40, 300);
      EXPECT_FALSE(r.endedEarly) << players << " players, seed " << seed << ": " << r.lastMove;
      if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace

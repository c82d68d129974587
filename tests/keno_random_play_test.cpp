// Random play at the keno machine: random marks by clicks, Enter and arrows,
// coins, clears, skipped turns and passed turns for one to four seats.
// After every step the money is where it was but for the win of a draw less
// its stake, the panels show it, the marks are ten at most and shown as
// they are, and the statistics count every draw exactly; at the end the
// roster and ballpick.dat hold what the machine held.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "common/money.h"
#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/keno/keno.h"
#include "games/keno/keno_state.h"
#include "tests/support.h"

namespace {

using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::TextAt;

constexpr int P = 297;

// An amount on seat s's colour, in the seat's ink.
bool MoneyAt(const Machine& m, int s, int x, int y, double amount) {
  const std::string text = casino::FormatMoney(amount);
  const size_t first = text.find_first_not_of(' ');
  return TextAt(m, x + 8 * static_cast<int>(first), y, text.substr(first), testing_support::kSeatInk[s]);
}

// Coins of the turn are in the machine, the draw not yet decided.
bool CoinsIn() { return casino::console.playOpen && casino::console.coinsTaken > 0; }

int32_t Sum(const keno::Statistics& s, int from, int to) {
  int32_t sum = 0;
  for (int r = from; r <= to; ++r) sum += s.record[r];
  return sum;
}

int32_t FileRecord(const std::vector<uint8_t>& f, int r) {
  const uint8_t* b = &f[4 * (r - 1)];
  return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
}

TEST(KenoRandomPlay, MoneyScreenAndStatisticsStayInStep) {
  constexpr int kSeeds = testing_support::SanitizedOr(3, 6);
  for (int seed = 1; seed <= kSeeds; ++seed) {
    std::mt19937 rng(static_cast<unsigned>(seed));
    const int n = 1 + seed % 4;
    std::vector<testing_support::Player> players;
    for (int i = 0; i < n; ++i) players.push_back({std::string(1, static_cast<char>('A' + i)), 30.0 * (i + 1)});
    Machine m;
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster(players, 12, 1, static_cast<int>(rng() % 2)));
    ASSERT_TRUE(m.Start(keno::Run));
    const keno::Statistics start = keno::g.stats;
    auto money = [n] {
      double sum = 0;
      for (int s = 1; s <= n; ++s) sum += casino::console.seat[s].bank;
      return sum + (CoinsIn() ? casino::console.coinsTaken : 0);
    };
    int draws = 0;
    for (int step = 0; step < 320 && !m.Ended(); ++step) {
      std::string what;
      const int r = static_cast<int>(rng() % 24);
      if (r < 8) {
        const int x = 86 + static_cast<int>(rng() % 470), y = 45 + static_cast<int>(rng() % 210);
        m.Click(x, y);
        what = "click " + std::to_string(x) + "," + std::to_string(y);
      } else if (r < 10) {
        m.Key(13);
        what = "Enter";
      } else if (r < 13) {
        const int scans[] = {pc::kUp, pc::kDown, pc::kLeft, pc::kRight, pc::kHome, pc::kF10};
        const int k = scans[rng() % 6];
        m.ExtKey(k);
        what = "scan " + std::to_string(k);
      } else if (r < 22) {
        const char k = "OOOMMPPNNNSCxo"[rng() % 14];
        m.Key(k);
        what = std::string("key ") + k;
      } else if (r < 23) {
        // QUIT only near the end, so that a session runs long.
        const int b = (step > 250 ? 1 : 2) + static_cast<int>(rng() % (step > 250 ? 6 : 5));
        m.Click(86 + 80 * (b - 1) + 10 + static_cast<int>(rng() % 50), 270 + static_cast<int>(rng() % 18));
        what = "button " + std::to_string(b);
      } else if (step > 250) {
        m.Key('Q');
        what = "key Q";
      }
      const double before = money();
      const int32_t drawsBefore = keno::g.stats.record[keno::kDrawsRecord];
      m.Run();
      if (m.Ended()) break;
      SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step) + ": " + what);
      ASSERT_TRUE(m.PointerVisible());
      const int cur = casino::console.current;
      const casino::ConsoleSeat& seat = casino::console.seat[cur];
      const keno::Marks& marks = keno::g.marks[cur];
      const int32_t drawn = keno::g.stats.record[keno::kDrawsRecord] - drawsBefore;
      ASSERT_TRUE(drawn == 0 || drawn == 1);
      if (drawn) {
        ++draws;
        const double win = keno::Settle(marks.count, keno::g.draw.hits, seat.bet);
        ASSERT_EQ(seat.winnings, win);
        ASSERT_EQ(money(), before - seat.bet + win);
        ASSERT_EQ(keno::g.draw.count, 20);
        ASSERT_GE(seat.bet, 1);
        ASSERT_LE(seat.bet, 4);
        ASSERT_EQ(casino::buttonBar.state[4], casino::ButtonState::kAlternate);
      } else {
        ASSERT_EQ(money(), before);
      }
      // The statistics: twenty numbers a draw, every draw paid or not.
      const keno::Statistics& st = keno::g.stats;
      ASSERT_EQ(Sum(st, 1, 80) - Sum(start, 1, 80), 20 * (st.record[81] - start.record[81]));
      ASSERT_EQ(st.record[81] - start.record[81],
                st.record[82] - start.record[82] + st.record[83] - start.record[83]);
      // The marks and what the board shows of them.
      int marked = 0;
      for (int k = 1; k <= 80; ++k) marked += marks.marked[k];
      ASSERT_EQ(marked, marks.count);
      ASSERT_LE(marks.count, 10);
      char count[8];
      std::snprintf(count, sizeof count, "%2d", marks.count);
      ASSERT_TRUE(TextAt(m, 180, 145, count, 12));
      // The whole board after a draw and every few steps; else the number
      // under the cursor, the one a mark changes.
      const bool wholeBoard = drawn || step % 8 == 0;
      for (int k = wholeBoard ? 1 : keno::g.cursor; k <= (wholeBoard ? 80 : keno::g.cursor); ++k) {
        int colour = marks.marked[k] ? 12 : 15;
        if (keno::g.draw.drawn[k]) colour = marks.marked[k] ? 1 : 0;  // a hit in blue
        char s[3];
        keno::NumberText(k, s);
        ASSERT_TRUE(TextAt(m, keno::CellX(k) + 5, keno::CellY(k) + 3, s, colour, 2)) << "number " << k;
      }
      // The panels: the current bank, and the list's banks but while coins go in.
      ASSERT_TRUE(MoneyAt(m, cur, 452, P + 15, seat.bank)) << seat.bank;
      for (int s = 1; s <= n; ++s) {
        if (s == cur && CoinsIn()) continue;
        ASSERT_TRUE(MoneyAt(m, s, 132, P - 7 + 11 * s, casino::console.seat[s].bank)) << "list " << s;
      }
      // No coin without a mark; QUIT never while coins are in.
      if (marks.count == 0 && casino::buttonBar.state[4] != casino::ButtonState::kAlternate) {
        for (int b = 2; b <= 4; ++b) ASSERT_NE(casino::buttonBar.state[b], casino::ButtonState::kEnabled) << b;
      }
      if (CoinsIn()) {
        ASSERT_NE(casino::buttonBar.state[1], casino::ButtonState::kEnabled);
      }
    }
    if (!m.Ended()) {
      // Leave: the after-play wait or the marking both take Q.
      if (CoinsIn()) {
        m.Key('M');
        m.Run();
      }
      m.Key('Q');
      m.Run();
    }
    ASSERT_TRUE(m.Ended()) << "seed " << seed;
    EXPECT_GT(draws, 0) << "seed " << seed;
    const std::vector<uint8_t> roster = m.ReadFile("iddata.dat");
    for (int s = 1; s <= n; ++s) {
      EXPECT_EQ(testing_support::RosterBank(roster, s), casino::console.seat[s].bank) << s;
      EXPECT_EQ(testing_support::RosterBet(roster, s), casino::console.seat[s].bet) << s;
    }
    const std::vector<uint8_t> stats = m.ReadFile("ballpick.dat");
    ASSERT_EQ(stats.size(), 400u);
    for (int rec = 1; rec <= 100; ++rec) EXPECT_EQ(FileRecord(stats, rec), keno::g.stats.record[rec]) << rec;
  }
}

}  // namespace

// A long random session at the baccarat table: whatever keys and clicks come,
// every seat's Win equals the change of its money over each coup, no money
// appears or vanishes between coups, the panel and the markers show the
// stakes, and the roster holds what a close would leave.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/money.h"
#include "common/seat_panel.h"
#include "games/baccarat/baccarat.h"
#include "games/baccarat/baccarat_state.h"
#include "tests/support.h"

using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::TextAt;

namespace {

constexpr int kWhite = 15;

std::string Visible(const std::string& s) { return s.substr(s.find_first_not_of(' ')); }

TEST(BaccaratRandomPlay, WinIsTheChangeOfMoneyAndTheScreenKeepsUp) {
  int totalCoups = 0;
  for (int seed = 1; seed <= 12; ++seed) {
    std::mt19937 rng(seed);
    const int n = 1 + seed % 4;
    const int style = seed % 3 == 0 ? 35 : 21;
    std::vector<testing_support::Player> players;
    for (int i = 0; i < n; ++i) players.push_back({std::string(1, static_cast<char>('A' + i)), 30.0 * (i + 1)});
    Machine m;
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster(players, style, seed % 2));
    m.Start(baccarat::Run);
    const int L = 571 - 88 * n;
    const baccarat::Look& look = baccarat::LookOf(style);
    double money[5];
    auto moneyOf = [](int s) { return casino::table.seat[s].bank + casino::table.seat[s].bet; };
    for (int s = 1; s <= n; ++s) money[s] = moneyOf(s);
    int coups = 0;
    int count = baccarat::g.count.CardsToReshuffle;
    for (int step = 0; step < 400 && !m.Ended(); ++step) {
      std::string what;
      const int r = static_cast<int>(rng() % 20);
      if (r < 4) {
        const char k = "1234"[rng() % 4];
        m.Key(k);
        what = std::string("key ") + k;
      } else if (r < 10) {
        const bool choosing = casino::table.mode == casino::TableMode::SeatChoice;
        char k = choosing ? "DDDDRQX"[rng() % 7] : "PBTPBTRQQAX"[rng() % 11];
        if (choosing && k == 'Q' && rng() % 4) k = 'D';  // stay at the table a while
        m.Key(k);
        what = std::string("key ") + k;
      } else if (r < 11) {
        m.Key(27);
        what = "Escape";
      } else if (r < 15) {
        const int x = 203 + static_cast<int>(rng() % 236), y = look.choiceTop + static_cast<int>(rng() % 17);
        m.Click(x, y);
        what = "click " + std::to_string(x) + "," + std::to_string(y);
      } else if (r < 17) {
        const int x = 462 + static_cast<int>(rng() % 49), y = 191 + static_cast<int>(rng() % 49);
        m.Click(x, y);
        what = "click " + std::to_string(x) + "," + std::to_string(y);
      } else {
        int b = 1 + static_cast<int>(rng() % 6);
        // QUIT on an empty table only now and then.
        if (b == 1 && casino::table.mode == casino::TableMode::SeatChoice && !casino::table.anyBet && rng() % 8) b = 3;
        m.Click(86 + 80 * (b - 1) + 10 + static_cast<int>(rng() % 50), 312 + static_cast<int>(rng() % 22));
        what = "button " + std::to_string(b);
      }
      m.ClearTimeline();
      m.Run();
      if (!m.Ended() && !m.PointerVisible()) {  // an amount entry
        m.Keys(std::to_string(rng() % 40) + "\r");
        m.Run();
        what += " and an amount";
      }
      if (m.Ended()) break;
      SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step) + ": " + what);
      ASSERT_TRUE(m.PointerVisible());
      // Every coup moves the shoe's count (a reshuffle sets it to 400).
      const bool dealt = baccarat::g.count.CardsToReshuffle != count;
      count = baccarat::g.count.CardsToReshuffle;
      coups += dealt;
      const std::vector<uint8_t> saved = m.ReadFile("iddata.dat");
      for (int s = 1; s <= n; ++s) {
        const casino::TableSeat& seat = casino::table.seat[s];
        const baccarat::Stakes& st = baccarat::g.stakes[s];
        ASSERT_FALSE(st.banker > 0 && st.player > 0) << s;
        ASSERT_EQ(seat.bet, baccarat::StakeTotal(st)) << s;
        const double change = moneyOf(s) - money[s];
        if (dealt) {
          ASSERT_NEAR(change, seat.win, 1e-9) << "seat " << s;
          // The coup's roster: the banks with their standing stakes.
          ASSERT_NEAR(testing_support::RosterBank(saved, s), moneyOf(s), 1e-6) << "seat " << s;
        } else {
          ASSERT_NEAR(change, 0, 1e-9) << "seat " << s;
        }
        money[s] = moneyOf(s);
        const int right = L + 56 + 88 * s;
        const std::string bank = Visible(casino::FormatMoney(seat.bank));
        ASSERT_TRUE(TextAt(m, right - 8 * static_cast<int>(bank.size()), 13, bank, kWhite)) << s << " bank " << bank;
        const std::string bet = Visible(casino::FormatMoney(seat.bet));
        ASSERT_TRUE(TextAt(m, right - 8 * static_cast<int>(bet.size()), 21, bet, kWhite)) << s << " bet " << bet;
        if (dealt) {
          const std::string win = Visible(casino::FormatMoney(seat.win));
          ASSERT_TRUE(TextAt(m, right - 8 * static_cast<int>(win.size()), 29, win, kWhite)) << s << " win " << win;
        }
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
      ASSERT_EQ(m.Pixel(203, look.choiceTop) == 4, boxes);
    }
    totalCoups += coups;
    // Whatever is left on the table goes back when the session ends.
    m.Keys("R");
    m.Keys("Q");
    m.Keys("QRQ");
    m.Run();
    ASSERT_TRUE(m.Ended()) << "seed " << seed;
    const std::vector<uint8_t> saved = m.ReadFile("iddata.dat");
    for (int s = 1; s <= n; ++s) {
      EXPECT_NEAR(testing_support::RosterBank(saved, s), money[s], 1e-6) << s;
      EXPECT_EQ(testing_support::RosterBet(saved, s), 0) << s;
    }
  }
  EXPECT_GT(totalCoups, 100);
}

}  // namespace

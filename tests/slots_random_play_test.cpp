// Random play at the slot machines: whatever coins, pulls, skips and turns
// come, on any machine with one to four players, every pull pays what its
// stops on the reels say, the money that changes is exactly the win less the
// coins played, and what is saved is what the seats hold.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/money.h"
#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/slots/slots.h"
#include "games/slots/slots_state.h"
#include "tests/support.h"

using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::RosterBank;
using testing_support::RosterBet;
using testing_support::TextAt;

namespace {

double Money() {
  double sum = 0;
  for (int k = 1; k <= casino::console.count; ++k)
    sum += casino::console.seat[k].bank + slots::g.seat[k].bet * slots::kCoinValue;
  return sum;
}

bool PictureOnPayLine(const Machine& m, int r, int symbol) {
  const std::vector<uint8_t> pic = m.ReadFile(slots::SymbolFile(symbol));
  const int x0 = 260 + 50 * (r - 1), y0 = slots::g.offsetY + 168;
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 25; ++x) {
      int c = 0;
      for (int plane = 0; plane < 4; ++plane)
        if (pic[4 + static_cast<size_t>(y) * 16 + plane * 4 + x / 8] & (0x80 >> (x % 8))) c |= 8 >> plane;
      if (m.Pixel(x0 + x, y0 + y) != c) return false;
    }
  return true;
}

TEST(SlotsRandomPlay, EveryPullPaysItsStopsAndNoMoneyAppearsOrVanishes) {
  std::mt19937 rng(20261218);
  const char kKeys[] = "OOOMPSNNNQX";
  constexpr int kSessions = testing_support::SanitizedOr(4, 12);
  for (int session = 0; session < kSessions; ++session) {
    Machine m;
    m.InstallData();
    const int players = 1 + session % 4;
    const int machine = 41 + session % 3;
    std::vector<testing_support::Player> seats;
    for (int k = 0; k < players; ++k) seats.push_back({"P" + std::to_string(k + 1), 10.0 + 40 * k});
    m.WriteFile("iddata.dat", MakeRoster(seats, machine, 0, session % 2));
    ASSERT_TRUE(m.Start(slots::Run));
    long pullsSeen = slots::g.pulls;
    bool quit = false;
    for (int step = 0; step < 250 && !quit; ++step) {
      const char key = kKeys[rng() % (sizeof kKeys - 1)];
      if (key == 'Q' && rng() % 8) continue;  // quit now and then only
      const double before = Money();
      m.Keys(std::string(1, key));
      m.Run();
      if (m.Ended()) {
        quit = true;
        break;
      }
      const double after = Money();
      if (slots::g.pulls != pullsSeen) {
        ASSERT_EQ(slots::g.pulls, pullsSeen + 1);
        pullsSeen = slots::g.pulls;
        const slots::Line line = slots::PayLine(machine, slots::g.stops);
        const slots::Settlement s = slots::Settle(machine, line, slots::g.pullCoins);
        EXPECT_EQ(s.win, slots::g.pull.win);
        EXPECT_EQ(after - before, (s.win - slots::g.pullCoins) * slots::kCoinValue) << "session " << session;
        for (int r = 1; r <= 3; ++r) EXPECT_TRUE(PictureOnPayLine(m, r, line.s[r])) << "session " << session;
        // Saved after the pull: the banks the seats hold.
        const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
        for (int k = 1; k <= players; ++k) {
          EXPECT_EQ(RosterBank(file, k), casino::console.seat[k].bank) << k;
          EXPECT_EQ(RosterBet(file, k), slots::g.seat[k].lastBet) << k;
        }
      } else {
        EXPECT_EQ(after, before) << "session " << session << " key " << key;
      }
      // The panel shows the bank of the seat it belongs to.
      if (!slots::g.afterPull) {
        const casino::ConsoleSeat& s = casino::console.seat[casino::console.current];
        const std::string bank = casino::FormatMoney(s.bank);
        const size_t first = bank.find_first_not_of(' ');
        EXPECT_TRUE(TextAt(m, 452 + 8 * static_cast<int>(first), 305, bank.substr(first),
                           testing_support::kSeatInk[casino::console.current]));
      }
    }
    if (!quit) {
      // A close now: coins not pulled go back.
      const double money = Money();
      m.CloseWindow();
      m.Run();
      ASSERT_TRUE(m.Ended());
      double saved = 0;
      const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
      for (int k = 1; k <= players; ++k) saved += RosterBank(file, k);
      EXPECT_EQ(saved, money) << "session " << session;
    }
  }
}

}  // namespace

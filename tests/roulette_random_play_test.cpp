// Random play at the roulette table through the money harness: whatever keys
// and clicks come, the panel shows the money the table holds, no money
// appears or vanishes outside a spin, a spin moves each seat's money by its
// Win, the roster at the end holds the banks; every chip on the screen
// belongs to a seat with a stake there, and the layout's frames show the
// selection and the last winning boxes only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "common/money.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "games/roulette/roulette.h"
#include "games/roulette/roulette_table.h"
#include "platform/gfx.h"
#include "tests/money_harness.h"
#include "tests/support.h"

using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::TextAt;

namespace {

std::string Visible(const std::string& s) { return s.substr(s.find_first_not_of(' ')); }

struct Rect {
  int x1, y1, x2, y2;
};

// The frames of the layout: pockets 1..36, 0, 00, the column boxes, the
// dozens and the even-money boxes.
Rect FrameRect(int f) {
  const int top[4] = {0, 124, 160, 196};
  if (f <= 36) {
    const int c = (f + 2) / 3, r = f % 3 == 0 ? 1 : (f % 3 == 2 ? 2 : 3), x = 300 + 20 * (c - 1);
    return {x, top[r], x + 20, top[r] + 36};
  }
  if (f == roulette::kZero) return {270, 178, 300, 232};
  if (f == roulette::kDoubleZero) return {270, 124, 300, 178};
  if (f <= roulette::kDozenFrame) return {540, top[f - roulette::kColumnFrame], 560, top[f - roulette::kColumnFrame] + 36};
  if (f <= roulette::kEvenMoneyFrame) {
    const int d = f - roulette::kDozenFrame - 1;
    return {300 + 80 * d, 232, 380 + 80 * d, 255};
  }
  const int k = f - roulette::kEvenMoneyFrame - 1;
  return {300 + 40 * k, 255, 340 + 40 * k, 280};
}

bool OnEdge(const Rect& r, int x, int y) {
  return ((x == r.x1 || x == r.x2) && y >= r.y1 && y <= r.y2) ||
         ((y == r.y1 || y == r.y2) && x >= r.x1 && x <= r.x2);
}

bool NearChip(int x, int y) {
  for (int k = 1; k <= roulette::kSpots; ++k)
    if (roulette::g.chipColour[k] && std::abs(roulette::Spot(k).x - x) <= 5 && std::abs(roulette::Spot(k).y - y) <= 5)
      return true;
  return false;
}

// A frame edge away from chips is dark grey when the shown selection covers
// a frame on it, else magenta when a winning frame lies on it, else yellow.
void ExpectFrames(const Machine& m) {
  using roulette::g;
  for (int f = 1; f <= roulette::kFrames; ++f) {
    const Rect r = FrameRect(f);
    const int pts[4][2] = {{r.x1, r.y1 + 7}, {r.x2, r.y2 - 7}, {r.x1 + 3, r.y1}, {r.x2 - 3, r.y2}};
    for (const auto& p : pts) {
      if (NearChip(p[0], p[1])) continue;
      bool selected = false, won = false;
      for (int h = 1; h <= roulette::kFrames; ++h) {
        if (!OnEdge(FrameRect(h), p[0], p[1])) continue;
        selected = selected || (g.selectionShown && (g.selectionFrames & roulette::FrameBit(h)));
        won = won || (g.winFrames & roulette::FrameBit(h));
      }
      ASSERT_EQ(m.Pixel(p[0], p[1]), selected ? gfx::kDarkGrey : (won ? gfx::kMagenta : gfx::kYellow))
          << "frame " << f << " at " << p[0] << "," << p[1];
    }
  }
}

// The panel of seat s: its right edge, and the rows of Bank, Bet and Win.
int PanelRight(int n, int s) { return 575 - 88 * n + 56 + 88 * s; }

// A figure of seat s's column, right-aligned at `right`, in the seat's ink.
bool FigureShown(const Machine& m, int s, int right, int y, const std::string& text) {
  return TextAt(m, right - 8 * static_cast<int>(text.size()), y, text, testing_support::kSeatInk[s]);
}

// One random key, click or button; an amount entry it opens (the pointer
// hidden) gets a random amount.
// Half the moves play the table (a seat's key, a chip on a spot, out of the
// betting, a spin); the others are any key, click or button at all, QUIT and
// Escape mostly kept out so that the session lasts.
std::string RandomMove(Machine& m, std::mt19937& rng) {
  std::string what;
  const bool choosing = casino::table.mode == casino::TableMode::SeatChoice;
  const int p = static_cast<int>(rng() % 20);
  if (choosing && roulette::g.tableTotal > 0 && rng() % 4 == 0) {
    m.Key('S');
    what = "SPIN with chips down";
  } else if (p < 3) {
    const char k = static_cast<char>('1' + rng() % static_cast<unsigned>(casino::table.n));
    m.Key(k);
    what = std::string("seat key ") + k;
  } else if (p < 9) {
    const roulette::BetSpot& spot = roulette::Spot(1 + static_cast<int>(rng() % roulette::kSpots));
    m.Click(spot.x, spot.y);
    what = "chip at " + std::to_string(spot.x) + "," + std::to_string(spot.y);
  } else if (p < 12) {
    m.Key(choosing ? 'S' : 'Q');
    what = choosing ? "SPIN" : "Q out of the betting";
  }
  if (!what.empty()) {
    m.RandomValues({static_cast<int>(rng() % 38)});
    m.Run();
    return what;
  }
  const int r = static_cast<int>(rng() % 20);
  if (r < 3) {
    const char k = "1234"[rng() % 4];
    m.Key(k);
    what = std::string("key ") + k;
  } else if (r < 5) {
    char k = "QRASE"[rng() % 5];
    if (k == 'Q' && (choosing || rng() % 4) && rng() % 8) k = 'R';  // stay at the table a while
    m.Key(k);
    what = std::string("key ") + k;
  } else if (r < 6) {
    m.Key(13);
    what = "Enter";
  } else if (r < 7) {
    m.Key(choosing && rng() % 8 ? 'R' : 27);
    what = "Escape or R";
  } else if (r < 10) {
    const int scans[] = {pc::kUp, pc::kDown, pc::kLeft, pc::kRight, pc::kHome, pc::kPgDn};
    const int k = scans[rng() % 6];
    m.ExtKey(k);
    what = "scan " + std::to_string(k);
  } else if (r < 16) {
    const int x = 250 + static_cast<int>(rng() % 320), y = 110 + static_cast<int>(rng() % 180);
    m.Click(x, y);
    what = "click " + std::to_string(x) + "," + std::to_string(y);
  } else {
    int b = 1 + static_cast<int>(rng() % 6);
    if (b == 1 && choosing && rng() % 8) b = 2;  // QUIT, rarely
    m.Click(86 + 80 * (b - 1) + 10 + static_cast<int>(rng() % 50), 318 + static_cast<int>(rng() % 20));
    what = "button " + std::to_string(b);
  }
  m.RandomValues({static_cast<int>(rng() % 38)});
  m.Run();
  if (!m.Ended() && !m.PointerVisible()) {
    m.Keys(std::to_string(rng() % 30) + "\r");
    m.Run();
    what += " and an amount";
  }
  return what;
}

// The screen against the state after every move: the panel shows each seat's
// bank and stakes (and its Win only after a spin), every chip belongs to a
// seat with a stake on its spot, the frames show the selection and the last
// winning boxes.
void CheckTable(const Machine& m, int n) {
  ASSERT_TRUE(m.PointerVisible());
  const bool spun = m.Delays().size() >= 65;
  int32_t onTable = 0;
  for (int s = 1; s <= n; ++s) {
    const casino::TableSeat& seat = casino::table.seat[s];
    const int32_t stakes = roulette::StakeTotal(roulette::g.chips[s]);
    ASSERT_EQ(seat.bet, stakes) << s;
    onTable += stakes;
    for (int k = 1; k <= roulette::kSpots; ++k)
      ASSERT_EQ(roulette::g.chips[s].SpotStake[k] != 0, ((roulette::g.SpotSeats[k] >> (s - 1)) & 1) != 0) << k;
    const int right = PanelRight(n, s);
    const std::string bank = Visible(casino::FormatMoney(seat.bank));
    ASSERT_TRUE(FigureShown(m, s, right, 11, bank)) << s << " bank " << bank;
    ASSERT_TRUE(FigureShown(m, s, right, 19, std::to_string(stakes))) << s << " bet " << stakes;
    if (!spun) {
      const int L = 575 - 88 * n;
      for (int x = L + 88 * s - 25; x < L + 88 * s + 58; ++x)
        for (int y = 27; y < 35; ++y) ASSERT_NE(m.Pixel(x, y), gfx::kWhite) << "win row of " << s;
    }
  }
  ASSERT_EQ(onTable, roulette::g.tableTotal);
  for (int k = 1; k <= roulette::kSpots; ++k) {
    const roulette::BetSpot& spot = roulette::Spot(k);
    if (roulette::g.SpotSeats[k] == 0) {
      ASSERT_EQ(roulette::g.chipColour[k], 0) << "spot " << k;
      continue;
    }
    const int c = m.Pixel(spot.x, spot.y);
    ASSERT_EQ(c, m.Pixel(spot.x + 1, spot.y + 1)) << "spot " << k;
    bool owned = false;
    for (int s = 1; s <= n; ++s)
      owned = owned || (((roulette::g.SpotSeats[k] >> (s - 1)) & 1) && c == casino::table.seat[s].colour);
    ASSERT_TRUE(owned) << "spot " << k << " shows colour " << c;
  }
  ExpectFrames(m);
}

money_harness::MoneyGame RouletteTable() {
  money_harness::MoneyGame g;
  g.gameId = 23;
  g.run = roulette::Run;
  g.move = RandomMove;
  g.money = [](int s) { return casino::table.seat[s].bank + casino::table.seat[s].bet; };
  // A spin pauses the ball round the wheel: dozens of pauses in one move.
  g.settled = [](const Machine& m) { return m.Delays().size() >= 65; };
  g.shownWin = [](const Machine& m, int s) {
    const double win = casino::table.seat[s].win;
    const std::string text = Visible(casino::FormatMoney(win));
    EXPECT_TRUE(FigureShown(m, s, PanelRight(casino::table.n, s), 27, text)) << s << " win " << text;
    return win;
  };
  g.check = CheckTable;
  // Out of the seat's betting, every chip back, then QUIT.
  g.quitMove = money_harness::TableQuitMove([] { return roulette::g.tableTotal > 0; }, "R all chips back");
  return g;
}

const money_harness::EveningGame kEvening("roulette", RouletteTable);

// A few hundred spins per seat count (fewer under the sanitizers).
void PlaySessions(int players) {
  constexpr int kSessions = testing_support::SanitizedOr(1, 3);
  const money_harness::MoneyGame game = RouletteTable();
  for (int seed = 1; seed <= kSessions; ++seed) {
    const money_harness::SessionResult r = money_harness::PlaySession(game, players, 10 * players + seed, 100, 800);
    if (::testing::Test::HasFailure()) return;
    EXPECT_GT(r.rounds, 0);
  }
}

TEST(RouletteRandomPlay, OnePlayer) { PlaySessions(1); }
TEST(RouletteRandomPlay, TwoPlayers) { PlaySessions(2); }
TEST(RouletteRandomPlay, ThreePlayers) { PlaySessions(3); }
TEST(RouletteRandomPlay, FourPlayers) { PlaySessions(4); }

}  // namespace

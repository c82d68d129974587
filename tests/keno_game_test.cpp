// The keno program end to end on the test machine: marking by arrows, Enter
// and clicks, the coins, scripted draws with their tones and pauses, the
// pays, passing the turn, the statistics file and the window's close.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/money.h"
#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/keno/keno.h"
#include "games/keno/keno_state.h"
#include "platform/backends/test/test_machine.h"
#include "platform/pc.h"
#include "tests/support.h"

namespace {

using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::RosterBank;
using testing_support::RosterBet;
using testing_support::TextAt;

constexpr int P = 297;
constexpr int kWhite = 15, kLightRed = 12, kLightBlue = 9, kBlack = 0, kLightCyan = 11, kLightMagenta = 13,
              kDarkGrey = 8;

int CellX(int n) { return 46 * ((n - 1) % 10 + 1) + 46; }
int CellY(int n) {
  const int row = (n - 1) / 10 + 1;
  return 24 * row + (row <= 4 ? 26 : 36);
}
std::string Two(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%2d", n);
  return buf;
}
bool NumberShown(const Machine& m, int n, int colour) {
  return TextAt(m, CellX(n) + 5, CellY(n) + 3, Two(n), colour, 2);
}
// The cursor's outline (x, y)-(x+40, y+19) of the cell in colour c.
bool CursorShown(const Machine& m, int n, int c) {
  const int x = CellX(n), y = CellY(n);
  return m.Pixel(x, y) == c && m.Pixel(x + 40, y + 19) == c && m.Pixel(x + 20, y) == c && m.Pixel(x, y + 10) == c;
}
bool PickedShown(const Machine& m, int count) {
  return TextAt(m, 109, 145, "PICKED:", kLightRed) && TextAt(m, 180, 145, Two(count), kLightRed);
}
bool HitsShown(const Machine& m, int hits, int drawn) {
  return TextAt(m, 443, 145, "HITS:", kLightRed) && TextAt(m, 490, 145, Two(hits) + "/" + Two(drawn), kLightRed);
}
constexpr char kWinner[] = "* W  I  N  N  E  R *";
bool WinnerShown(const Machine& m) { return TextAt(m, 239, 145, kWinner, kLightBlue); }
bool WinnerGone(const Machine& m) {
  for (int x = 239; x < 399; ++x)
    for (int y = 145; y < 153; ++y)
      if (m.Pixel(x, y) != kLightCyan) return false;
  return true;
}
// Hits h's pay on the pay line: "   --" or the pay in five characters.
bool PayShown(const Machine& m, int h, const std::string& text) {
  const int i = (h - 1) / 5 + 1, j = (h - 1) % 5 + 1;
  return TextAt(m, 93 * j + 4, 10 * i + 14, Two(h), kDarkGrey) && TextAt(m, 93 * j + 44, 10 * i + 14, text, kDarkGrey);
}
std::string Five(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%5d", n);
  return buf;
}

bool MoneyAt(const Machine& m, int x, int y, double amount) {
  const std::string text = casino::FormatMoney(amount);
  const size_t first = text.find_first_not_of(' ');
  return TextAt(m, x + 8 * static_cast<int>(first), y, text.substr(first), kWhite);
}
bool PanelBank(const Machine& m, double amount) { return MoneyAt(m, 452, P + 15, amount); }
bool PanelWinnings(const Machine& m, double amount) { return MoneyAt(m, 452, P + 37, amount); }
bool ListBank(const Machine& m, int seat, double amount) { return MoneyAt(m, 132, P - 7 + 11 * seat, amount); }

int32_t Record(const std::vector<uint8_t>& file, int r) {
  if (file.size() < static_cast<size_t>(4 * r)) return -1;
  const uint8_t* b = &file[4 * (r - 1)];
  return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
}

// Random values that draw the given numbers first, then whatever comes.
std::vector<int> Drawing(const std::vector<int>& numbers) {
  std::vector<int> v;
  for (int n : numbers) v.push_back(n - 1);
  return v;
}
// Twenty numbers: the given ones first, then the lowest numbers not among
// them and not in avoid.
std::vector<int> TwentyWith(const std::vector<int>& first, const std::vector<int>& avoid = {}) {
  std::vector<int> v = first;
  for (int n = 1; v.size() < 20 && n <= 80; ++n) {
    bool used = false;
    for (int k : v) used = used || k == n;
    for (int k : avoid) used = used || k == n;
    if (!used) v.push_back(n);
  }
  return v;
}

class KenoGame : public ::testing::Test {
 protected:
  void Begin(const std::vector<testing_support::Player>& players, int sound = 1, int effects = 1) {
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster(players, 12, sound, effects));
    ASSERT_TRUE(m.Start(keno::Run));
  }
  void Press(const std::string& keys) {
    m.Keys(keys);
    m.Run();
  }
  // Marks numbers by clicks on their cells.
  void Mark(const std::vector<int>& numbers) {
    for (int n : numbers) m.Click(CellX(n) + 20, CellY(n) + 10);
    m.Run();
  }
  int State(int i) const { return casino::buttonBar.state[i]; }
  std::vector<int> States() const {
    return {State(1), State(2), State(3), State(4), State(5), State(6)};
  }
  Machine m;
};

TEST_F(KenoGame, StartScreenShowsTheBoardThePaysAndTheCabinet) {
  Begin({{"ANN", 1000}, {"BOB", 500}});
  m.SavePng("/tmp/keno-start.png");
  for (int n = 1; n <= 80; ++n) ASSERT_TRUE(NumberShown(m, n, kWhite)) << n;
  EXPECT_TRUE(CursorShown(m, 1, kLightMagenta));
  EXPECT_TRUE(PickedShown(m, 0));
  EXPECT_TRUE(HitsShown(m, 0, 0));
  for (int h = 1; h <= 10; ++h) EXPECT_TRUE(PayShown(m, h, "   --")) << h;
  EXPECT_TRUE(TextAt(m, 90, 14, "HITS   PAYS", kDarkGrey));
  EXPECT_TRUE(TextAt(m, 93 * 5 - 3, 14, "HITS   PAYS", kDarkGrey));
  EXPECT_EQ(m.Pixel(300, 16), kLightRed);   // the pay line's red strip
  EXPECT_EQ(m.Pixel(300, 27), kWhite);      // and its white rows
  EXPECT_EQ(m.Pixel(300, 32), kDarkGrey);
  EXPECT_EQ(m.Pixel(179, 37), kDarkGrey);   // a column rule
  EXPECT_EQ(m.Pixel(300, 44), kLightMagenta);   // the board's thick frame
  EXPECT_EQ(m.Pixel(300, 46), kLightMagenta);
  EXPECT_EQ(m.Pixel(300, 47), kLightCyan);
  EXPECT_EQ(m.Pixel(91, 60), kLightMagenta);    // cell 1's outer outline
  EXPECT_EQ(m.Pixel(93, 60), kLightMagenta);    // and its inner one
  EXPECT_EQ(m.Pixel(300, 150), kLightCyan);     // the gap between rows 4 and 5
  EXPECT_EQ(m.Pixel(50, 100), 10);              // the screen around the cabinet
  // At the first turn: QUIT and SKIP TURN; no coin before a mark.
  EXPECT_EQ(States(), (std::vector<int>{1, 0, 0, 0, 1, 0}));
  EXPECT_TRUE(TextAt(m, 486 + 1 + (69 - 40) / 2, 265 + 5, "CLEAR", kLightRed));
  EXPECT_TRUE(TextAt(m, 84, P + 4, "ANN", kWhite));
  EXPECT_TRUE(ListBank(m, 2, 500));
  EXPECT_TRUE(PanelBank(m, 1000));
  EXPECT_TRUE(m.PointerVisible());
}

}  // namespace

// The craps program end to end on the test machine: keys and clicks in, the
// table, markers, buttons and messages at their places, the tones, and the
// roster file out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/money.h"
#include "games/craps/craps.h"
#include "platform/gfx.h"
#include "tests/support.h"

using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::Player;
using testing_support::RosterBank;
using testing_support::RosterBet;
using testing_support::TextAt;

namespace {

constexpr int kSeatColour[5] = {0, 9, 12, 7, 5};
constexpr int kFelt = 2, kWhite = 15, kLightRed = 12, kLightGreen = 10, kRed = 4, kBlack = 0, kDarkGrey = 8;

struct Table {
  Machine m;
  int n = 0;
  // Dice for the start (two values), then for each roll; effects off so that
  // a roll takes two values.
  Table(const std::vector<Player>& players, const std::vector<int>& dice, int effects = 0)
      : n(static_cast<int>(players.size())) {
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster(players, 22, 1, effects));
    std::vector<int> values;
    for (int d : dice) values.push_back(d - 1);
    m.RandomValues(values);
    EXPECT_TRUE(m.Start(craps::Run));
  }
  void Do(const std::string& keys) {
    m.Keys(keys);
    m.Run();
  }
  void Click(int x, int y) {
    m.Click(x, y);
    m.Run();
  }
  int L() const { return 571 - 88 * n; }
  bool Shows(int seat, int row, const std::string& text) const {
    const int right = L() + 56 + 88 * seat;
    return TextAt(m, right - 8 * static_cast<int>(text.size()), 3 + 2 + 8 * row, text, kWhite);
  }
  static std::string Visible(const std::string& s) { return s.substr(s.find_first_not_of(' ')); }
  bool Bank(int seat, double v) const { return Shows(seat, 1, Visible(casino::FormatMoney(v))); }
  bool Bet(int seat, double v) const { return Shows(seat, 2, Visible(casino::FormatMoney(v))); }
  bool Win(int seat, double v) const { return Shows(seat, 3, Visible(casino::FormatMoney(v))); }
  // A seat's marker: the centre pixel in the seat colour.
  bool Marker(int seat, int x, int y) const { return m.Pixel(x, y) == kSeatColour[seat]; }
  bool NoMarker(int x, int y) const {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        for (int s = 1; s <= 4; ++s)
          if (m.Pixel(x + dx, y + dy) == kSeatColour[s]) return false;
    return true;
  }
  bool Message(const std::string& text) const {
    const int x = 316 - 4 * static_cast<int>(text.size());
    return TextAt(m, x, 291, text, kLightRed);
  }
  bool MessageLineClear() const {
    for (int x = 0; x <= 630; ++x)
      for (int y = 290; y <= 299; ++y)
        if (m.Pixel(x, y) != kLightGreen) return false;
    return true;
  }
  // Button k's caption lines as drawn (centred in the 70-pixel button).
  bool Caption(int k, const std::string& line1, const std::string& line2 = "") const {
    const int x1 = 80 * k + 6;
    auto at = [&](const std::string& s, int y) {
      return TextAt(m, x1 + 1 + static_cast<int>((69 - 8.0 * static_cast<double>(s.size())) / 2.0), y, s, kLightRed);
    };
    if (line2.empty()) return at(line1, 315);
    return at(line1, 310) && at(line2, 320);
  }
  int ButtonFace(int k) const { return m.Pixel(80 * k + 6 + 4, 305 + 4); }
};

TEST(CrapsScreen, StartsWithTableDicePanelAndButtons) {
  Table t({{"ANN", 1000}, {"BOB", 500}}, {3, 5});
  Machine& m = t.m;
  m.SavePng("/tmp/craps_start.png");
  EXPECT_EQ(m.Pixel(2, 2), kLightGreen);
  EXPECT_EQ(m.Pixel(21, 53), kFelt);
  EXPECT_EQ(m.Pixel(6, 150), 6);       // the rail on the left
  EXPECT_EQ(m.Pixel(300, 47), 6);      // and along the top
  EXPECT_EQ(m.Pixel(316, 283), 6);     // and the bottom
  // The dice: a red face with white pips, the total in red between them.
  EXPECT_EQ(m.Pixel(271, 84), kWhite);
  EXPECT_EQ(m.Pixel(273, 86), kRed);
  EXPECT_EQ(m.Pixel(271 + 13, 84 + 11), kWhite);  // the 3's middle pip
  EXPECT_EQ(m.Pixel(335 + 13, 84 + 11), kWhite);  // the 5's middle pip
  EXPECT_EQ(m.Pixel(335 + 5, 84 + 4), kWhite);
  EXPECT_TRUE(TextAt(m, 312, 91, "8", kRed));
  // Panel and buttons.
  EXPECT_TRUE(t.Bank(1, 1000));
  EXPECT_TRUE(t.Bank(2, 500));
  EXPECT_TRUE(t.Caption(1, "QUIT"));
  EXPECT_TRUE(t.Caption(2, "REMOVE", "ALL BETS"));
  EXPECT_TRUE(t.Caption(3, "ANN", "(1)"));
  EXPECT_TRUE(t.Caption(4, "BOB", "(2)"));
  EXPECT_EQ(t.ButtonFace(1), kWhite);
  EXPECT_NE(t.ButtonFace(2), kWhite);  // nothing to remove
  EXPECT_NE(t.ButtonFace(5), kWhite);  // no third player
  // The labels in the middle.
  EXPECT_TRUE(TextAt(m, 316 - 40, 62, "<- Come ->", kDarkGrey));
  EXPECT_TRUE(TextAt(m, 316 - 44, 112, "<- Place ->", kDarkGrey));
  // No point: the point marker's places show felt.
  EXPECT_EQ(m.Pixel(96, 87), kFelt);
}

}  // namespace

// The double-zero table's rules: what each place covers and pays, how a
// position or an arrow key picks a place, and the settlement of a seat.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "games/roulette/roulette_rules.h"
#include "platform/pc.h"

namespace roulette {
namespace {

PocketSet Set(std::initializer_list<int> pockets) {
  PocketSet s = 0;
  for (int p : pockets) s |= PocketBit(p);
  return s;
}

TEST(RouletteSpots, EveryPlaceIsDistinctAndCoversPocketsOfTheTable) {
  std::set<std::pair<int, int>> places;
  for (int k = 1; k <= kSpots; ++k) {
    const BetSpot& s = Spot(k);
    EXPECT_TRUE(places.insert({s.x, s.y}).second) << "two spots at " << s.x << "," << s.y;
    EXPECT_EQ(s.pockets & PocketBit(0), 0u) << k;
    EXPECT_EQ(s.pockets >> (kPockets + 1), 0u) << k;
    const int q = PocketCount(s.pockets);
    EXPECT_TRUE(q == 1 || q == 2 || q == 3 || q == 4 || q == 5 || q == 6 || q == 12 || q == 18) << k;
    EXPECT_EQ(SpotAtPlace(s.x, s.y), k);
  }
  EXPECT_EQ(places.size(), 159u);
}

TEST(RouletteSpots, EachSpotReturns36TimesItsStakeOverTheWheelExceptTheFiveNumbers) {
  for (int k = 1; k <= kSpots; ++k) {
    SeatChips c{};
    ClearChips(c);
    ASSERT_EQ(ToggleStake(c, k, 1), 1);
    int32_t total = 0;
    const int m = ReturnMultiple(PocketCount(Spot(k).pockets));
    for (int w = 1; w <= kPockets; ++w) {
      total += ReturnFor(c, w);
      EXPECT_EQ(ReturnFor(c, w), (Spot(k).pockets & PocketBit(w)) ? m : 0) << "spot " << k << " pocket " << w;
    }
    const bool five = Spot(k).kind == SpotKind::kFiveNumber;
    EXPECT_EQ(total, five ? 35 : 36) << "spot " << k << " at " << Spot(k).x << "," << Spot(k).y;
  }
}

TEST(RouletteSpots, ReturnMultiples) {
  const int table[][2] = {{1, 36}, {2, 18}, {3, 12}, {4, 9}, {5, 7}, {6, 6}, {12, 3}, {18, 2}};
  for (const auto& row : table) EXPECT_EQ(ReturnMultiple(row[0]), row[1]) << row[0];
}

TEST(RouletteSpots, CoveredPocketsOfNamedPlaces) {
  struct Case {
    int x, y;
    PocketSet pockets;
  } cases[] = {
      {310, 142, Set({3})},
      {530, 214, Set({34})},
      {290, 196, Set({kZero})},
      {290, 160, Set({kDoubleZero})},
      {320, 178, Set({2, 5})},
      {530, 160, Set({35, 36})},
      {310, 196, Set({1, 2})},
      {290, 178, Set({kZero, kDoubleZero})},
      {300, 142, Set({kDoubleZero, 3})},
      {300, 214, Set({kZero, 1})},
      {300, 160, Set({kDoubleZero, 2, 3})},
      {300, 178, Set({kZero, kDoubleZero, 2})},
      {300, 196, Set({kZero, 1, 2})},
      {330, 124, Set({4, 5, 6})},
      {340, 160, Set({5, 6, 8, 9})},
      {520, 196, Set({31, 32, 34, 35})},
      {300, 124, Set({kZero, kDoubleZero, 1, 2, 3})},
      {520, 124, Set({31, 32, 33, 34, 35, 36})},
  };
  for (const Case& c : cases) {
    const int k = SpotAtPlace(c.x, c.y);
    ASSERT_NE(k, 0) << c.x << "," << c.y;
    EXPECT_EQ(Spot(k).pockets, c.pockets) << c.x << "," << c.y;
  }
  // Outside bets never cover the zeros.
  for (int k = 1; k <= kSpots; ++k) {
    const SpotKind kind = Spot(k).kind;
    if (kind == SpotKind::kColumn || kind == SpotKind::kDozen || kind == SpotKind::kEvenMoney) {
      EXPECT_EQ(Spot(k).pockets & Set({kZero, kDoubleZero}), 0u);
    }
  }
  const int red = SpotAtPlace(400, 273), black = SpotAtPlace(440, 273);
  for (int n = 1; n <= 36; ++n) {
    EXPECT_EQ((Spot(red).pockets >> n) & 1, IsRed(n) ? 1u : 0u) << n;
    EXPECT_EQ((Spot(black).pockets >> n) & 1, IsRed(n) ? 0u : 1u) << n;
  }
  EXPECT_EQ(Spot(SpotAtPlace(550, 142)).pockets & Set({3, 36, 34}), Set({3, 36}));
}

TEST(RouletteSettlement, ExamplesOfTheTable) {
  struct Case {
    int x, y, stake, winner;
    int32_t back;
    double win;
  } cases[] = {
      {410, 178, 5, 17, 180, 175},                 // straight up on 17
      {400, 273, 10, kDoubleZero, 0, -10},         // RED, 00 wins
      {300, 124, 10, 2, 70, 60},                   // the five numbers, 2 wins
      {290, 178, 5, kZero, 90, 85},                // 0-00, 0 wins
  };
  for (const Case& c : cases) {
    SeatChips chips{};
    ClearChips(chips);
    const int k = SpotAtPlace(c.x, c.y);
    ASSERT_NE(k, 0);
    double bank = 1000, bet = 0, win = 0;
    bank -= ToggleStake(chips, k, c.stake);
    bet += c.stake;
    EXPECT_EQ(ReturnFor(chips, c.winner), c.back);
    SettleSeat(chips, c.winner, &bank, &bet, &win);
    EXPECT_EQ(win, c.win);
    EXPECT_EQ(bank, 1000 - c.stake + c.win);  // the chip is bought again
    EXPECT_EQ(bet, c.stake);
  }
}

TEST(RouletteSettlement, PlacingAndTakingOffLeavesNothing) {
  SeatChips c{};
  ClearChips(c);
  const int k = SpotAtPlace(340, 160);
  EXPECT_EQ(ToggleStake(c, k, 7), 7);
  EXPECT_EQ(StakeTotal(c), 7);
  EXPECT_EQ(ToggleStake(c, k, 99), -7);  // a chip there comes off whatever the amount
  EXPECT_EQ(StakeTotal(c), 0);
  for (int w = 1; w <= kPockets; ++w) EXPECT_EQ(c.PocketReturn[w], 0);
  EXPECT_EQ(ToggleStake(c, k, 0), 0);  // an amount of 0 puts nothing down
  EXPECT_EQ(c.SpotStake[k], 0);
}

TEST(RouletteWheel, ResultFanColoursFollowTheWheel) {
  // Left and right neighbours' colours as the result window shows them.
  auto colour = [](int p) { return IsRed(p) ? 'r' : (IsBlack(p) ? 'b' : 'g'); };
  struct Case {
    int pocket;
    const char* lmr;
  } cases[] = {{1, "brg"}, {2, "rbg"}, {27, "grb"}, {28, "gbr"}, {kZero, "bgb"},
               {kDoubleZero, "rgr"}};
  for (const Case& c : cases) {
    const char got[4] = {colour(WheelLeft(c.pocket)), colour(c.pocket), colour(WheelRight(c.pocket)), 0};
    EXPECT_STREQ(got, c.lmr) << PocketLabel(c.pocket);
  }
  for (int n = 1; n <= 36; ++n) {
    if (n == 1 || n == 2 || n == 27 || n == 28) continue;
    const char expected = IsRed(n) ? 'b' : 'r';
    EXPECT_EQ(colour(WheelLeft(n)), expected) << n;
    EXPECT_EQ(colour(WheelRight(n)), expected) << n;
  }
  std::set<int> seen(kWheelOrder, kWheelOrder + kPockets);
  EXPECT_EQ(seen.size(), 38u);
}

int SpotAtPoint(int x, int y) {
  Point p;
  return SnapToSpot(x, y, &p) ? SpotAtSelection(p) : 0;
}

TEST(RouletteSelection, ClicksPickTheirSpots) {
  const int street = SpotAtPlace(310, 124);
  EXPECT_EQ(SpotAtPoint(310, 233), street);
  EXPECT_EQ(SpotAtPoint(310, 124), street);
  EXPECT_EQ(SpotAtPoint(300, 232), SpotAtPlace(300, 124));
  EXPECT_EQ(SpotAtPoint(380, 240), 0);
  struct Case {
    int x, y, px, py;
  } cases[] = {
      {305, 150, 310, 142}, {301, 150, 300, 142}, {298, 130, 300, 142}, {319, 150, 320, 142},
      {322, 150, 320, 142}, {323, 150, 330, 142}, {338, 126, 330, 142}, {339, 126, 340, 142},
      {310, 125, 310, 124}, {310, 158, 310, 160}, {310, 161, 310, 160}, {310, 162, 310, 178},
      {310, 197, 310, 196}, {310, 230, 310, 214}, {310, 231, 310, 124}, {310, 234, 310, 124},
      {280, 175, 290, 160}, {297, 176, 290, 178}, {285, 180, 290, 178}, {285, 181, 290, 196},
      {285, 232, 290, 196}, {303, 235, 340, 250}, {377, 252, 340, 250}, {383, 240, 420, 250},
      {537, 240, 500, 250}, {303, 258, 320, 273}, {343, 275, 360, 273}, {537, 260, 520, 273},
      {543, 127, 550, 142}, {559, 161, 550, 178}, {550, 229, 550, 214}, {530, 150, 530, 142},
      {537, 150, 530, 142},
  };
  for (const Case& c : cases) {
    Point p{};
    ASSERT_TRUE(SnapToSpot(c.x, c.y, &p)) << c.x << "," << c.y;
    EXPECT_EQ(SpotAtSelection(p), SpotAtPlace(c.px, c.py == 124 ? 124 : c.py)) << c.x << "," << c.y;
  }
  // Dead bands and the space around the layout.
  const int dead[][2] = {{277, 150}, {560, 150}, {300, 233}, {302, 240}, {538, 240}, {378, 245},
                         {462, 245}, {340, 260}, {420, 270}, {500, 265}, {460, 262}, {400, 253},
                         {400, 257}, {400, 276}, {538, 150}, {542, 150}, {550, 126}, {550, 160},
                         {550, 196}, {550, 230}, {290, 233}, {400, 123}};
  for (const auto& d : dead) {
    Point p{};
    EXPECT_FALSE(SnapToSpot(d[0], d[1], &p)) << d[0] << "," << d[1];
  }
}

TEST(RouletteSelection, EveryChipPlaceCanBeClicked) {
  for (int k = 1; k <= kSpots; ++k) EXPECT_EQ(SpotAtPoint(Spot(k).x, Spot(k).y), k) << k;
}

TEST(RouletteSelection, ArrowKeysReachEverySpotFromTheStart) {
  std::set<std::pair<int, int>> seen;
  std::set<int> spots;
  std::deque<Point> todo{kStartSelection};
  seen.insert({kStartSelection.x, kStartSelection.y});
  const int keys[4] = {pc::kUp, pc::kDown, pc::kLeft, pc::kRight};
  while (!todo.empty()) {
    const Point p = todo.front();
    todo.pop_front();
    const int k = SpotAtSelection(p);
    ASSERT_NE(k, 0) << p.x << "," << p.y;
    spots.insert(k);
    for (int key : keys) {
      const Point q = MoveSelection(p, key);
      if (seen.insert({q.x, q.y}).second) todo.push_back(q);
    }
  }
  EXPECT_EQ(spots.size(), 159u);
}

TEST(RouletteSelection, StepsOfTheArrowKeys) {
  struct Case {
    Point from;
    int key;
    Point to;
  } cases[] = {
      {{310, 142}, pc::kUp, {310, 124}},   {{310, 124}, pc::kUp, {310, 124}},
      {{310, 214}, pc::kDown, {310, 232}}, {{310, 232}, pc::kDown, {340, 250}},
      {{340, 250}, pc::kRight, {420, 250}}, {{500, 250}, pc::kRight, {500, 250}},
      {{420, 250}, pc::kDown, {400, 273}}, {{400, 273}, pc::kRight, {440, 273}},
      {{440, 273}, pc::kUp, {420, 250}},   {{520, 273}, pc::kDown, {520, 273}},
      {{530, 142}, pc::kRight, {550, 142}}, {{550, 142}, pc::kDown, {550, 178}},
      {{550, 214}, pc::kDown, {550, 214}}, {{550, 178}, pc::kLeft, {530, 178}},
      {{530, 160}, pc::kRight, {530, 160}}, {{300, 142}, pc::kLeft, {290, 160}},
      {{300, 232}, pc::kDown, {300, 232}}, {{310, 142}, pc::kHome, {310, 142}},
  };
  for (const Case& c : cases) {
    const Point p = MoveSelection(c.from, c.key);
    EXPECT_EQ(p.x, c.to.x) << c.from.x << "," << c.from.y << " key " << c.key;
    EXPECT_EQ(p.y, c.to.y) << c.from.x << "," << c.from.y << " key " << c.key;
  }
}

TEST(RouletteStakes, EachSpotIsNamedAsItsBet) {
  struct Case { int x, y; const char* name; };
  const Case cases[] = {
      {410, 178, "17"},           {290, 196, "0"},             {290, 160, "00"},
      {350, 160, "Split 8/9"},    {420, 178, "Split 17/20"},   {290, 178, "Split 0/00"},
      {300, 142, "Split 00/3"},   {300, 214, "Split 0/1"},     {310, 124, "Street 1-3"},
      {300, 160, "Street 00/2/3"}, {300, 196, "Street 0/1/2"}, {320, 196, "Corner 1/2/4/5"},
      {300, 124, "Five Numbers"}, {320, 124, "Line 1-6"},      {520, 124, "Line 31-36"},
      {340, 250, "1st 12"},       {500, 250, "3rd 12"},        {550, 214, "1st Column"},
      {550, 142, "3rd Column"},   {320, 273, "1-18"},          {360, 273, "Even"},
      {400, 273, "Red"},          {440, 273, "Black"},         {480, 273, "Odd"},
      {520, 273, "19-36"},
  };
  for (const Case& c : cases) EXPECT_EQ(SpotName(SpotAtPlace(c.x, c.y)), c.name) << c.x << "," << c.y;
  // No two places read alike, so a player can tell every chip apart.
  std::set<std::string> names;
  for (int k = 1; k <= kSpots; ++k) EXPECT_TRUE(names.insert(SpotName(k)).second) << SpotName(k);
  EXPECT_EQ(SpotName(0), "");
}

TEST(RouletteStakes, TheSeatsChipsInWordsSinglesFirst) {
  struct Case { std::vector<std::pair<Point, int>> chips; const char* text; };
  const Case cases[] = {
      {{}, "no bets"},
      {{{{400, 273}, 10}, {{350, 160}, 5}, {{410, 178}, 5}, {{340, 250}, 5}},
       "17 $5, Split 8/9 $5, 1st 12 $5, Red $10"},
      {{{{310, 142}, 1}, {{290, 196}, 2}, {{290, 160}, 3}, {{300, 214}, 4}}, "0 $2, 00 $3, 3 $1, Split 0/1 $4"},
  };
  for (const Case& c : cases) {
    SeatChips chips{};
    ClearChips(chips);
    for (const auto& [p, amount] : c.chips) ToggleStake(chips, SpotAtPlace(p.x, p.y), amount);
    EXPECT_EQ(StakesText(chips), c.text);
  }
  // A chip taken off leaves the list.
  SeatChips chips{};
  ClearChips(chips);
  ToggleStake(chips, SpotAtPlace(410, 178), 5);
  ToggleStake(chips, SpotAtPlace(400, 273), 10);
  ToggleStake(chips, SpotAtPlace(410, 178), 5);
  EXPECT_EQ(StakesText(chips), "Red $10");
}

}  // namespace
}  // namespace roulette

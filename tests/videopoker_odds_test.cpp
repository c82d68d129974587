// Draw poker in the odds book: the best hold the book plays by is the best of
// every draw counted out, and the machine's own shoe, draw and pay, played by
// that hold, meet the book's exact figure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <thread>

#include "common/cards.h"
#include "common/house_rules.h"
#include "common/program.h"
#include "common/roster.h"
#include "games/videopoker/hand_return.h"
#include "games/videopoker/hand_rules.h"
#include "platform/backends/test/test_machine.h"
#include "tests/support.h"

namespace videopoker {
namespace {

int Cores() {
  const unsigned n = std::thread::hardware_concurrency();
  return n ? static_cast<int>(n) : 1;
}

// The installation's own section of standard.cfg.
PayTable InstalledTable(pc::test::Machine& m) {
  m.InstallData();
  casino::BeginProgram(casino::ProgramId::kDrawhand);
  casino::roster.GameId = 13;
  casino::ReadHouseRules();
  return BuildPayTable(casino::HouseRules);
}

// The expected pay of a hold by brute force: every draw from the 47 cards
// not dealt, classed and paid.
double CountedHoldValue(const PayTable& table, int coins, const Card hand[kHandSize], unsigned hold) {
  bool dealt[52] = {};
  for (int i = 0; i < kHandSize; ++i) dealt[IndexOfCard(hand[i])] = true;
  int rest[52], n = 0;
  for (int c = 0; c < 52; ++c)
    if (!dealt[c]) rest[n++] = c;
  Card final[kHandSize];
  int open[kHandSize], k = 0;
  for (int i = 0; i < kHandSize; ++i) {
    final[i] = hand[i];
    if (!(hold & (1u << i))) open[k++] = i;
  }
  long total = 0, draws = 0;
  int pick[kHandSize] = {};
  // Every k-subset of the rest, in order.
  for (int i = 0; i < k; ++i) pick[i] = i;
  for (;;) {
    for (int i = 0; i < k; ++i) final[open[i]] = CardOfIndex(rest[pick[i]]);
    total += Pay(table, EvaluateHand(final), coins);
    ++draws;
    int i = k - 1;
    while (i >= 0 && pick[i] == n - k + i) --i;
    if (i < 0) break;
    ++pick[i];
    for (int j = i + 1; j < k; ++j) pick[j] = pick[j - 1] + 1;
  }
  return static_cast<double>(total) / static_cast<double>(draws);
}

Card C(const char* s) {
  static const char kRanks[] = "23456789TJQKA";
  int r = 0;
  while (kRanks[r] != s[0]) ++r;
  return {r + 2, s[1] - '0'};
}

// Deals where the best hold is a close call or plainly not the pat hand:
// four to a royal against a made flush, a low pair against a four-flush,
// nothing at all, three to a royal with a high card.
TEST(PokerOdds, TheBestHoldIsTheBestOfEveryDrawCounted) {
  pc::test::Machine m;
  const PayTable table = InstalledTable(m);
  HoldBook book;
  BuildHoldBook(table, 5, book, Cores());
  const struct {
    const char* what;
    Card hand[kHandSize];
    unsigned holds[3];  // holds to count besides the book's own (0 ends)
  } cases[] = {
      {"four to a royal in a flush", {C("T2"), C("J2"), C("Q2"), C("K2"), C("32")}, {0x1F, 0x0F, 0}},
      {"a low pair and a four-flush", {C("52"), C("53"), C("82"), C("J2"), C("22")}, {0x03, 0x1D, 0}},
      {"nothing", {C("21"), C("73"), C("94"), C("42"), C("83")}, {0x01, 0x05, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    double expected = 0;
    const unsigned best = BestHold(book, c.hand, &expected);
    EXPECT_NEAR(CountedHoldValue(table, 5, c.hand, best), expected, 1e-9);
    for (unsigned other : c.holds) {
      if (other == 0) break;
      EXPECT_LE(CountedHoldValue(table, 5, c.hand, other), expected + 1e-9) << "hold " << other;
    }
  }
  // The four to the royal is kept over the flush made.
  EXPECT_EQ(BestHold(book, cases[0].hand), 0x0Fu);
}

// The threads share the counting out; the figure is the same to the last bit
// however many count it.
TEST(PokerOdds, TheFigureDoesNotDependOnTheThreads) {
  pc::test::Machine m;
  const PayTable table = InstalledTable(m);
  HoldBook one, many;
  BuildHoldBook(table, 5, one, 1);
  BuildHoldBook(table, 5, many, 7);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(one.small[k] == many.small[k]) << k;
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(one.large[k] == many.large[k]) << k + 3;
#ifndef CASINO_SANITIZE_BUILD  // two more passes over every deal: too slow there
  const ReturnFigure a = ExactReturn(many, 3), b = ExactReturn(many, 16);
  EXPECT_EQ(a.ratio, b.ratio);
  EXPECT_EQ(a.deals, 2598960);
#endif
}

// A table other than the house's whose five-coin Royal Flush is not five
// times its one-coin pay: both figures, counted together over the classes of
// deals that differ only by suits, meet the mean of the book's best hold over
// every one of the 2,598,960 deals, each coin count with its own book.
TEST(PokerOdds, TheSuitClassesCountEveryDeal) {
  pc::test::Machine m;
  int32_t values[kHouseValues + 1];
  for (int i = 0; i <= kHouseValues; ++i) values[i] = kDefaultHouseRules[i];
  values[kFlush] = 5;
  values[kFullHouse] = 8;
  values[10] = 1000;  // the Royal Flush on five coins
  const PayTable table = BuildPayTable(values);
  const int coins[2] = {1, 5};
  ReturnFigure both[2];
  ExactReturns(table, coins, 2, both, Cores());
  EXPECT_EQ(SuitClassCount(), 134459);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(std::to_string(coins[i]) + " coins");
    EXPECT_EQ(both[i].deals, 2598960);
    HoldBook book;
    BuildHoldBook(table, coins[i], book, Cores());
#ifndef CASINO_SANITIZE_BUILD  // a walk over every deal: too slow there
    long double sum = 0;  // 2.6 million terms: a double would lose the last digits
    long deals = 0;
    Card hand[kHandSize];
    for (int a = 0; a < 52; ++a)
      for (int b = a + 1; b < 52; ++b)
        for (int c = b + 1; c < 52; ++c)
          for (int d = c + 1; d < 52; ++d)
            for (int e = d + 1; e < 52; ++e) {
              const int cards[kHandSize] = {a, b, c, d, e};
              for (int k = 0; k < kHandSize; ++k) hand[k] = CardOfIndex(cards[k]);
              double expected = 0;
              BestHold(book, hand, &expected);
              sum += expected;
              ++deals;
            }
    EXPECT_NEAR(both[i].ratio, static_cast<double>(sum / deals / coins[i]), 1e-13);
#endif
    // The coin count's own book gives the same figure to the last bit.
    EXPECT_EQ(ExactReturn(book, Cores()).ratio, both[i].ratio);
  }
  EXPECT_NE(both[0].ratio, both[1].ratio);
}

// A table that pays some other hand out of proportion to the coins cannot
// share one book between coin counts: each count is counted with its own.
TEST(PokerOdds, ATableOutOfProportionCountsEachCoinCountByItself) {
  pc::test::Machine m;
  const PayTable house = InstalledTable(m);
  PayTable table = house;
  table.pay[kFlush][5] = 5 * table.pay[kFlush][1] + 20;
  const int coins[2] = {1, 5};
  ReturnFigure both[2], houseBoth[2];
  ExactReturns(table, coins, 2, both, Cores());
  ExactReturns(house, coins, 2, houseBoth, Cores());
  EXPECT_EQ(both[0].ratio, houseBoth[0].ratio);
  EXPECT_EQ(both[1].ratio, ExactReturn(table, 5, Cores()).ratio);
  HoldBook own;
  BuildHoldBook(table, 5, own, Cores());
  EXPECT_EQ(both[1].ratio, ExactReturn(own, Cores()).ratio);
  EXPECT_GT(both[1].ratio, houseBoth[1].ratio);
}

// A table whose values are read as negative pays (the low 16 bits, signed):
// the best hold is the one that loses least, and can be worse than nothing.
TEST(PokerOdds, APayTableOfLossesReturnsLessThanNothing) {
  int32_t values[casino::kHouseRulesSize + 1] = {};
  for (int cls = 1; cls <= 10; ++cls) values[cls] = 0xFFFF;  // -1 for every win
  values[11] = 5;
  const PayTable table = BuildPayTable(values);
  ASSERT_EQ(Pay(table, kJacksOrBetter, 1), -1);
  const ReturnFigure r = ExactReturn(table, 1, Cores());
  EXPECT_LT(r.ratio, 0);
  EXPECT_GT(r.ratio, -1);
}

// A card from the machine's shoe as the deal queue takes it: the ace high.
Card FromShoe() {
  const casino::CardCode c = casino::DecodeCardNumber(casino::DrawFromShoe());
  return {c.rank == 1 ? 14 : c.rank, c.suit};
}

// Rounds as the machine plays them: a fresh shuffle of the machine's shoe,
// five cards, the book's hold, the places drawn filled from the shoe in
// order, the final hand classed and paid by the table. (The deal queue around
// the shoe only composes the faces.) The mean pay per coin meets the exact
// figure within three standard errors.
TEST(PokerOdds, TheMachinesDrawAndPayMeetTheBook) {
  constexpr int kRounds = testing_support::SanitizedOr(20000, 150000);
  pc::test::Machine m;
  const PayTable table = InstalledTable(m);
  for (int coins : {1, 5}) {
    SCOPED_TRACE(std::to_string(coins) + " coins");
    HoldBook book;
    BuildHoldBook(table, coins, book, Cores());
    const double exact = ExactReturn(book, Cores()).ratio;
    double sum = 0, squares = 0;
    for (int round = 0; round < kRounds; ++round) {
      casino::ShuffleShoe(1);
      Card hand[kHandSize];
      for (Card& c : hand) c = FromShoe();
      const unsigned hold = BestHold(book, hand);
      for (int i = 0; i < kHandSize; ++i)
        if (!(hold & (1u << i))) hand[i] = FromShoe();
      const double perCoin = static_cast<double>(Pay(table, EvaluateHand(hand), coins)) / coins;
      sum += perCoin;
      squares += perCoin * perCoin;
    }
    const double mean = sum / kRounds;
    const double error = std::sqrt((squares / kRounds - mean * mean) / kRounds);
    std::printf("%d coins: simulated %.4f %% +- %.4f, exact %.4f %%\n", coins, 100 * mean, 100 * error, 100 * exact);
    EXPECT_LT(std::fabs(mean - exact), 3 * error);
  }
}

}  // namespace
}  // namespace videopoker

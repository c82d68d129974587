// The draw poker machine's rules apart from its screen: classing hands, the
// pay table and the return of the house's table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>

#include "common/house_rules.h"
#include "common/program.h"
#include "common/roster.h"
#include "games/videopoker/hand_return.h"
#include "games/videopoker/hand_rules.h"
#include "platform/backends/test/test_machine.h"

namespace videopoker {
namespace {

// "TS" = ten of suit S; ranks 2..9, T, J, Q, K, A; suits 1..4.
Card ParseCard(const std::string& s) {
  // The index in the list plus 2 is the rank: '2' is at 0 and gives 2, 'T' at 8 gives 10, 'A' at
  // 12 gives 14. The ace is therefore high here, and the classing itself has to see it as low in
  // A-2-3-4-5. The string must be well formed, since nothing here checks it.
  static const std::string kRanks = "23456789TJQKA";
  return {static_cast<int>(kRanks.find(s[0])) + 2, s[1] - '0'};
}

// Passes the cards on in the order given, so a case can also test that classing doesn't depend on
// sorted input.
int Classify(const char* a, const char* b, const char* c, const char* d, const char* e) {
  const Card hand[kHandSize] = {ParseCard(a), ParseCard(b), ParseCard(c), ParseCard(d), ParseCard(e)};
  return EvaluateHand(hand);
}

// One hand in its dealt order, the class it must get, and the words printed if it doesn't.
struct HandCase {
  const char* cards[5];
  int expected;
  const char* what;
};

TEST(EvaluateHand, ClassesHands) {
  // Many cases stand next to a near miss: one suit against mixed, tens against jacks, and the ace
  // at either end of a straight against Q-K-A-2-3, where it would sit in the middle.
  const HandCase cases[] = {
      {{"A1", "21", "32", "43", "54"}, kStraight, "the wheel of mixed suits"},
      {{"53", "A3", "43", "23", "33"}, kStraightFlush, "the wheel of one suit, unsorted"},
      {{"T2", "J2", "Q2", "K2", "A2"}, kRoyalFlush, "ten to ace of one suit"},
      {{"A2", "K2", "Q2", "J2", "T2"}, kRoyalFlush, "ten to ace of one suit, descending"},
      {{"T2", "J1", "Q2", "K2", "A2"}, kStraight, "ten to ace of mixed suits"},
      {{"94", "T4", "J4", "Q4", "K4"}, kStraightFlush, "nine to king of one suit"},
      {{"Q1", "K1", "A1", "21", "31"}, kFlush, "no wrap-around straight"},
      {{"Q1", "K2", "A3", "24", "31"}, kNoWin, "no wrap-around straight, mixed"},
      {{"T1", "T2", "31", "74", "93"}, kNoWin, "a pair of tens"},
      {{"J1", "J2", "31", "74", "93"}, kJacksOrBetter, "a pair of jacks"},
      {{"21", "A2", "31", "A4", "93"}, kJacksOrBetter, "a pair of aces"},
      {{"K1", "32", "K3", "74", "93"}, kJacksOrBetter, "a pair of kings apart"},
      {{"91", "92", "93", "K4", "K3"}, kFullHouse, "three nines and two kings"},
      {{"K1", "K2", "K3", "94", "93"}, kFullHouse, "three kings and two nines"},
      {{"91", "92", "93", "K4", "23"}, kThreeOfAKind, "three nines"},
      {{"21", "92", "93", "94", "K3"}, kThreeOfAKind, "three nines in the middle"},
      {{"21", "22", "93", "94", "K3"}, kTwoPair, "twos and nines"},
      {{"21", "22", "93", "K4", "K3"}, kTwoPair, "twos and kings"},
      {{"21", "92", "93", "K4", "K3"}, kTwoPair, "nines and kings"},
      {{"71", "72", "73", "74", "K3"}, kFourOfAKind, "four sevens"},
      {{"21", "A2", "A3", "A4", "A1"}, kFourOfAKind, "four aces"},
      {{"21", "41", "61", "81", "T1"}, kFlush, "a flush"},
      {{"61", "72", "83", "94", "T1"}, kStraight, "six to ten"},
  };
  for (const HandCase& c : cases)
    EXPECT_EQ(Classify(c.cards[0], c.cards[1], c.cards[2], c.cards[3], c.cards[4]), c.expected) << c.what;
}

TEST(EvaluateHand, KeepsTheCallersOrder) {
  // Left unsorted on purpose, so that a sort in place would show. The order matters to callers
  // because the bits of a hold stand for places in the hand. The pair of twos is below jacks and
  // wins nothing.
  Card hand[kHandSize] = {ParseCard("A1"), ParseCard("21"), ParseCard("K3"), ParseCard("22"), ParseCard("54")};
  const Card before[kHandSize] = {hand[0], hand[1], hand[2], hand[3], hand[4]};
  EXPECT_EQ(EvaluateHand(hand), kNoWin);
  for (int i = 0; i < kHandSize; ++i) {
    EXPECT_EQ(hand[i].rank, before[i].rank);
    EXPECT_EQ(hand[i].suit, before[i].suit);
  }
}

TEST(EvaluateHand, CountsOverEveryDealMatchTheKnownFrequencies) {
  long count[kClassCount + 1] = {};
  int c[kHandSize];
  // Each index starts one above the last, so a set of five cards comes up once and not in its 120
  // orders.
  for (c[0] = 0; c[0] < 52; ++c[0])
    for (c[1] = c[0] + 1; c[1] < 52; ++c[1])
      for (c[2] = c[1] + 1; c[2] < 52; ++c[2])
        for (c[3] = c[2] + 1; c[3] < 52; ++c[3])
          for (c[4] = c[3] + 1; c[4] < 52; ++c[4]) {
            Card hand[kHandSize];
            for (int i = 0; i < kHandSize; ++i) hand[i] = CardOfIndex(c[i]);
            // The class is used directly as the index, so it must lie within 0 to kClassCount.
            ++count[EvaluateHand(hand)];
          }
  // A hand counts only under its best class. Each suit has ten straight flushes, the royal among
  // them, which leaves 4 * 9 = 36 below it; the same 40 hands are taken out of the flushes (4 *
  // 1287 - 40 = 5108) and the straights (10 * 1024 - 40 = 10200).
  EXPECT_EQ(count[kRoyalFlush], 4);
  EXPECT_EQ(count[kStraightFlush], 36);
  EXPECT_EQ(count[kFourOfAKind], 624);
  EXPECT_EQ(count[kFullHouse], 3744);
  EXPECT_EQ(count[kFlush], 5108);
  EXPECT_EQ(count[kStraight], 10200);
  EXPECT_EQ(count[kThreeOfAKind], 54912);
  EXPECT_EQ(count[kTwoPair], 123552);
  // Only four ranks pay: 4 ranks * 6 pairs * 220 sets of three other ranks * 64 suits = 337920.
  EXPECT_EQ(count[kJacksOrBetter], 337920);
  long all = 0;
  // The sum takes in the losing hands, which have no check of their own above.
  for (long n : count) all += n;
  EXPECT_EQ(all, 2598960);
}

TEST(PokerPayTable, MultipliesTheOneCoinPayExceptTheTopColumnOfTheRoyal) {
  // Values 1 to 9 are the pays for one coin, by class; value 10 is the royal's whole pay on five
  // coins.
  const int32_t values[14] = {0, 1, 2, 3, 4, 6, 9, 25, 50, 250, 4000, 5, 0, 1};
  const PayTable t = BuildPayTable(values);
  for (int cls = 1; cls <= kClassCount; ++cls)
    for (int coins = 1; coins <= kPayColumns; ++coins) {
      const int expected = (cls == kRoyalFlush && coins == 5) ? 4000 : coins * values[cls];
      EXPECT_EQ(Pay(t, cls, coins), expected) << "class " << cls << ", " << coins << " coins";
    }
  // Four coins still multiply, 4 * 250; the fifth jumps to 4000 where multiplying would give 1250.
  EXPECT_EQ(Pay(t, kRoyalFlush, 4), 1000);
  EXPECT_EQ(Pay(t, kNoWin, 5), 0);
  EXPECT_EQ(Pay(t, kFlush, 0), 0);  // a play with no coin in pays nothing
  EXPECT_EQ(Pay(t, kFlush, 6), 0);  // the table has five columns
}

TEST(PokerPayTable, UsesOnlyTheLowSixteenBits) {
  // The sign has to be taken from the 16 bits before multiplying: 0xFFFF on three coins is -3, not
  // 196605. Value 10 is paid as it stands, so the royal gives 800 and not five times that.
  int32_t values[14] = {};
  values[1] = 0x10003;       // 3
  values[2] = 0xFFFF;        // -1 as a 16-bit value
  values[10] = 0x20000 + 800;
  const PayTable t = BuildPayTable(values);
  EXPECT_EQ(Pay(t, kJacksOrBetter, 2), 6);
  EXPECT_EQ(Pay(t, kTwoPair, 3), -3);
  EXPECT_EQ(Pay(t, kRoyalFlush, 5), 800);
}

// The house's own table, as the installation's standard.cfg holds it: the
// full-pay table returns 99.54 % on five coins with the best hold on every deal.
TEST(PokerReturn, TheHousesTableOnFiveCoins) {
  pc::test::Machine m;
  // ReadHouseRules takes no arguments, so the data, the program and the game id are set up before
  // it is called. Its result is read from the shared casino::HouseRules.
  m.InstallData();
  casino::BeginProgram(casino::ProgramId::kDrawhand);
  casino::roster.GameId = 13;
  casino::ReadHouseRules();
  // The table is compared first, so that a changed configuration can be told from an error in
  // working out the return.
  const int32_t expected[14] = {0, 1, 2, 3, 4, 6, 9, 25, 50, 250, 4000, 5, 0, 1};
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(casino::HouseRules[i], expected[i]) << "value " << i;
  const ReturnFigure r = ExactReturn(BuildPayTable(casino::HouseRules), 5, static_cast<int>(std::thread::hardware_concurrency()));
  EXPECT_EQ(r.deals, 2598960);
  std::printf("return of the house's table with five coins: %.4f %%\n", 100 * r.ratio);
  // The ratio is pay per coin staked; the tolerance holds it to about the fourth decimal of the
  // percentage.
  EXPECT_NEAR(r.ratio, 0.995439, 0.000002);
}

}  // namespace
}  // namespace videopoker

// Each value the machine cannot play, and each one the file lacks, takes the
// machine's own; what it can play stays, to the edge of what it can.
TEST(MendHouseRules, ValuesOutsideWhatTheMachinePlays) {
  using videopoker::kDefaultHouseRules;
  // The index of the value changed, what it is set to, and whether it must survive.
  struct Case {
    int value;
    int32_t given;
    bool kept;
  };
  // The limits are tried on both sides, such as 800 and 801 for value 1. The range is judged on
  // the low 16 bits: 0x10003 would be far too large as a whole number, yet it stays.
  const Case cases[] = {
      {11, 1, true},     {11, 5, true},     {11, 0, false},      {11, 6, false},
      {11, -1, false},   {1, 0, true},      {1, -1, false},      {1, 800, true},
      {1, 801, false},   {9, 1000, true},   {9, 1001, false},    {10, 4000, true},
      {10, 4001, false}, {10, 0xFFFF, false},  // the low 16 bits: -1
      {3, 0x10003, true},  // the low 16 bits: 3
      {12, 7, true},     {13, -5, true},
  };
  for (const Case& c : cases) {
    int32_t values[videopoker::kHouseValues + 1];
    // Starting from the defaults leaves a single value that could need mending, so the result can
    // be compared exactly.
    for (int i = 0; i <= videopoker::kHouseValues; ++i) values[i] = kDefaultHouseRules[i];
    values[c.value] = c.given;
    int32_t rules[videopoker::kHouseValues + 1];
    const int mended = videopoker::MendHouseRules(values, videopoker::kHouseValues, rules);
    // A kept value comes back whole, high bits included: 0x10003 is not cut down to 3.
    EXPECT_EQ(rules[c.value], c.kept ? c.given : kDefaultHouseRules[c.value]) << c.value << " " << c.given;
    // The result is a mask with the bit of each mended value set, so refusing value 11 gives 1 <<
    // 11 = 2048.
    EXPECT_EQ(mended, c.kept ? 0 : 1 << c.value) << c.value << " " << c.given;
  }
  // A short section: the values it lacks are the machine's, and not counted
  // as mended.
  const int32_t shortSection[4] = {0, 7, 8, 9};
  int32_t rules[videopoker::kHouseValues + 1];
  // The count leaves out the unused entry 0: three values fill indexes 1 to 3, and index 4 would
  // be past the end of the array.
  EXPECT_EQ(videopoker::MendHouseRules(shortSection, 3, rules), 0);
  EXPECT_EQ(rules[1], 7);
  EXPECT_EQ(rules[3], 9);
  for (int i = 4; i <= videopoker::kHouseValues; ++i) EXPECT_EQ(rules[i], kDefaultHouseRules[i]) << i;
}

// The shoe: card numbers, the probing shuffle, the draw.
#include <gtest/gtest.h>

#include <vector>

#include "common/cards.h"
#include "common/program.h"
#include "platform/backends/test/test_machine.h"

using casino::shoe;
using pc::test::Machine;

namespace {

TEST(DecodeCardNumber, DeckRankAndSuit) {
  struct Case {
    int n, deck, rank, suit;
  };
  for (const Case& c : {Case{1, 1, 1, 1}, Case{13, 1, 13, 1}, Case{14, 1, 1, 2}, Case{27, 1, 1, 3},
                        Case{40, 1, 1, 4}, Case{52, 1, 13, 4}, Case{53, 2, 1, 1}, Case{105, 3, 1, 1},
                        Case{312, 6, 13, 4}, Case{416, 8, 13, 4}}) {
    const casino::CardCode d = casino::DecodeCardNumber(c.n);
    EXPECT_EQ(d.deck, c.deck) << c.n;
    EXPECT_EQ(d.rank, c.rank) << c.n;
    EXPECT_EQ(d.suit, c.suit) << c.n;
  }
}

// Each card number 1..N in exactly one slot, nothing past N.
void ExpectPermutation(int n) {
  std::vector<int> seen(n + 1, 0);
  for (int a = 1; a <= n; ++a) {
    ASSERT_GE(shoe.slot[a], 1) << "slot " << a;
    ASSERT_LE(shoe.slot[a], n) << "slot " << a;
    ++seen[shoe.slot[a]];
  }
  for (int i = 1; i <= n; ++i) EXPECT_EQ(seen[i], 1) << "card " << i;
}

TEST(ShuffleShoe, EveryCardNumberOnceForEachShoeSize) {
  Machine m;
  for (int decks : {1, 4, 6, 8}) {
    casino::BeginProgram(casino::ProgramId::kCardshoe);
    casino::dealQueue.notYetDealt = 3;
    casino::dealQueue.next = 2;
    casino::ShuffleShoe(decks);
    EXPECT_EQ(shoe.size, decks * 52);
    EXPECT_EQ(shoe.cardsLeft, decks * 52);
    EXPECT_EQ(casino::dealQueue.notYetDealt, 0);
    EXPECT_EQ(casino::dealQueue.next, 1);
    ExpectPermutation(decks * 52);
  }
}

TEST(ShuffleShoe, ProbesOnBySeventeenAndWrapsByN) {
  Machine m;
  casino::BeginProgram(casino::ProgramId::kCardshoe);
  // Every card starts at slot 1: card 1 takes it, card 2 goes on to 18, card
  // 3 to 35, card 4 to 52, and card 5 wraps from 69 to 17.
  m.RandomValues(std::vector<int>(52, 0));
  casino::ShuffleShoe(1);
  EXPECT_EQ(shoe.slot[1], 1);
  EXPECT_EQ(shoe.slot[18], 2);
  EXPECT_EQ(shoe.slot[35], 3);
  EXPECT_EQ(shoe.slot[52], 4);
  EXPECT_EQ(shoe.slot[17], 5);
  ExpectPermutation(52);
}

TEST(ShuffleShoe, TwoShufflesInARowDiffer) {
  Machine m;
  casino::BeginProgram(casino::ProgramId::kCardshoe);
  casino::ShuffleShoe(6);
  const std::vector<uint16_t> first(shoe.slot + 1, shoe.slot + 313);
  casino::ShuffleShoe(6);
  EXPECT_NE(first, std::vector<uint16_t>(shoe.slot + 1, shoe.slot + 313));
}

TEST(DrawFromShoe, TakesTheCardAtTheRandomSlot) {
  Machine m;
  casino::BeginProgram(casino::ProgramId::kCardshoe);
  casino::ShuffleShoe(1);
  const int at30 = shoe.slot[30];
  m.RandomValues({29});
  EXPECT_EQ(casino::DrawFromShoe(), at30);
  EXPECT_EQ(shoe.slot[30], 0);
}

// One card left: stepping 5 slots at a time with wrap-around finds it from
// any start.
TEST(DrawFromShoe, FindsTheLastCardWhereverItLies) {
  Machine m;
  for (int decks : {1, 6}) {
    const int n = decks * 52;
    for (int where : {1, 2, 3, 7, n / 2, n - 1, n}) {
      for (int start : {0, 4, 5, 11, n - 1}) {
        casino::BeginProgram(casino::ProgramId::kCardshoe);
        casino::ShuffleShoe(decks);
        const int card = shoe.slot[where];
        for (int a = 1; a <= n; ++a)
          if (a != where) shoe.slot[a] = 0;
        shoe.inSlots = 1;
        m.RandomValues({start});
        EXPECT_EQ(casino::DrawFromShoe(), card) << decks << " decks, slot " << where << ", start " << start;
        EXPECT_EQ(shoe.slot[where], 0);
      }
    }
  }
}

// A whole shoe drawn out gives every card once.
TEST(DrawFromShoe, DrawingAllCardsGivesEachOnce) {
  Machine m;
  casino::BeginProgram(casino::ProgramId::kCardshoe);
  casino::ShuffleShoe(8);
  std::vector<int> seen(417, 0);
  for (int i = 0; i < 416; ++i) ++seen[casino::DrawFromShoe()];
  for (int c = 1; c <= 416; ++c) EXPECT_EQ(seen[c], 1) << c;
}

// Five decks would make steps of 5 go round one fifth of the slots only; the
// draw still finds the card instead of hanging.
TEST(DrawFromShoe, FiveDecksStillFindTheLastCard) {
  Machine m;
  casino::BeginProgram(casino::ProgramId::kCardshoe);
  casino::ShuffleShoe(5);
  const int card = shoe.slot[3];
  for (int a = 1; a <= 260; ++a)
    if (a != 3) shoe.slot[a] = 0;
  shoe.inSlots = 1;
  m.RandomValues({0});  // slot 1: slots 1, 6, 11, ... never reach 3
  EXPECT_EQ(casino::DrawFromShoe(), card);
}

// Drawing from an empty shoe (a game that does not reshuffle in time) gets a
// card of a fresh pack instead of hanging.
TEST(DrawFromShoe, AnEmptyShoeIsRefilled) {
  Machine m;
  casino::BeginProgram(casino::ProgramId::kCardshoe);
  casino::ShuffleShoe(1);
  for (int i = 0; i < 52; ++i) casino::DrawFromShoe();
  const int c = casino::DrawFromShoe();
  EXPECT_GE(c, 1);
  EXPECT_LE(c, 52);
}

}  // namespace

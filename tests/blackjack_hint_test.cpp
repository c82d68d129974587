// Blackjack's F2 in play: the values it shows are the exact engine's for the
// cards the player has seen since the shuffle: this round's face-up cards and
// those of the rounds before, the dealer's hole card once it was turned up
// and not before.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "games/blackjack/blackjack.h"
#include "games/blackjack/blackjack_exact.h"
#include "games/blackjack/blackjack_strategy.h"
#include "platform/backends/test/test_machine.h"
#include "platform/gfx.h"
#include "tests/support.h"

namespace {

using pc::test::Machine;
using testing_support::FindText;

// A shuffle of `decks` decks that leaves every card in its place, then the
// draws of the given cards of the first deck (rank, suit).
std::vector<int> Shoe(int decks) {
  std::vector<int> v;
  for (int i = 0; i < 52 * decks; ++i) v.push_back(i);
  return v;
}
int Place(int rank, int suit = 1) { return (suit - 1) * 13 + (rank == 14 ? 1 : rank) - 1; }

std::string OptionLine(const blackjack::OptionValues& v, int o) {
  char line[96];
  std::snprintf(line, sizeof line, "  %-14s %+.4f%s", blackjack::HintOptionName(o), v.ev[o], o == v.best ? "  <- best" : "");
  return line;
}

void ExpectHintShows(const Machine& m, const blackjack::OptionValues& v) {
  ASSERT_TRUE(v.valid);
  int shown = 0;
  for (int o = 0; o < blackjack::kHintOptions; ++o) {
    if (!v.offered[o]) continue;
    ++shown;
    EXPECT_NE(FindText(m, OptionLine(v, o), gfx::kWhite).first, -1) << OptionLine(v, o);
  }
  EXPECT_GE(shown, 3);
  EXPECT_NE(FindText(m, std::string("Best: ") + blackjack::HintOptionName(v.best) + ".", gfx::kWhite).first, -1);
}

TEST(BlackjackHint, TheTableCountsEveryCardSeenSinceTheShuffle) {
  Machine m;
  m.InstallData();
  m.WriteFile("iddata.dat", testing_support::MakeRoster({{"ANN", 500}}, 31));
  m.RandomValues(Shoe(6));
  // Round 1: ANN 10, 6 against the dealer's 9 over a 5; ANN stands, the
  // dealer turns the 5 and draws the ten of diamonds: bust. The five cards
  // queued after the deal give round 2 its first two (ANN's 2, the hole
  // card 3); two more never leave the queue.
  m.RandomValues({Place(10), Place(5), Place(6), Place(9), Place(10, 2), Place(2), Place(3), Place(4, 3),
                  Place(5, 3)});
  // Round 2: then ANN's 7 and the dealer's 8 up.
  m.RandomValues({Place(7), Place(8)});
  ASSERT_TRUE(m.Start(blackjack::Run));
  m.Keys("110\rD");
  m.Run();
  m.Keys("S");
  m.Run();
  m.Keys("PD");
  m.Run();
  m.ExtKey(pc::kF2);
  ASSERT_TRUE(m.Run());
  m.SavePng(testing_support::PicturePath("table-hint.png"));

  blackjack::CardCounts seen;
  for (int r : {10, 6, 9, 5, 10, 2, 7, 8}) seen.Add(r);
  blackjack::HandView hand;
  hand.cards = 2;
  hand.rank[0] = 2;
  hand.rank[1] = 7;
  hand.upRank = 8;
  ExpectHintShows(m, blackjack::BestOptions(blackjack::TableRules(), seen, hand));
  // The hole card of round 2 is not seen: counted, the values differ.
  blackjack::CardCounts peeked = seen;
  peeked.Add(3);
  const blackjack::OptionValues wrong = blackjack::BestOptions(blackjack::TableRules(), peeked, hand);
  EXPECT_EQ(FindText(m, OptionLine(wrong, blackjack::kHitOption), gfx::kWhite).first, -1);
}

TEST(BlackjackHint, TheMachineValuesItsOwnCoinsAndFreshDeck) {
  Machine m;
  m.InstallData();
  m.WriteFile("iddata.dat", testing_support::MakeRoster({{"ANN", 500}}, 11));
  m.RandomValues(Shoe(1));
  m.RandomValues({Place(10), Place(5), Place(6), Place(9)});
  ASSERT_TRUE(m.Start(blackjack::Run));
  m.Keys("OOOP");  // three coins
  m.Run();
  m.ExtKey(pc::kF2);
  ASSERT_TRUE(m.Run());
  blackjack::CardCounts seen;
  for (int r : {10, 6, 9}) seen.Add(r);
  blackjack::HandView hand;
  hand.cards = 2;
  hand.rank[0] = 10;
  hand.rank[1] = 6;
  hand.upRank = 9;
  ExpectHintShows(m, blackjack::BestOptions(blackjack::VideoRules(3), seen, hand));
}

}  // namespace

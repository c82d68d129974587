// A draw poker deal scripted on the test machine: the shuffle leaves the
// deck in card-number order, then each card is drawn by its number, so the
// hand is dealt as listed (for the tests that only need a losing or a
// paying hand; tests/videopoker_game_test.cpp scripts the draw as well).
#pragma once
#include <vector>

#include "platform/backends/test/test_machine.h"

namespace testing_support {

struct PokerCard {
  int rank, suit;  // rank 2..14 (14 the ace), suit 1..4
};

inline void ScriptPokerDeal(pc::test::Machine& m, const std::vector<PokerCard>& cards) {
  std::vector<int> shuffle;
  for (int i = 0; i < 52; ++i) shuffle.push_back(i);
  m.RandomValues(shuffle);
  std::vector<int> draws;
  for (PokerCard c : cards) draws.push_back((c.suit - 1) * 13 + (c.rank == 14 ? 1 : c.rank) - 1);
  m.RandomValues(draws);
}

// A hand that pays nothing, and one that pays (a pair of queens: Jacks or Better).
inline const std::vector<PokerCard> kNothing = {{2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 1}};
inline const std::vector<PokerCard> kQueens = {{12, 1}, {12, 2}, {6, 3}, {8, 4}, {10, 1}};

}  // namespace testing_support

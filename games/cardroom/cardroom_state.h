// The card room program's state: which game it plays, the shoe's reshuffle
// flag, and what each coup leaves on the felt. The seats' money is the seat
// panel's (casino::table) and the circles are the card table's.
#pragma once
#include <cstdint>

#include "common/roster.h"

namespace cardroom {

constexpr int kDealer = 5;
constexpr int kMostCards = 4;

struct Hand {
  int count = 0;                      // cards on the felt
  int rank[kMostCards + 1] = {};      // 1..count
  int suit[kMostCards + 1] = {};
  int score = 0;
  bool scoreShown = false;
};

// The question a coup asks a seat now, for the best play on request.
enum class Question { kNone, kRaise, kDraw };

struct State {
  bool pan = false;          // Super Pan 9 (Game::kSuperPan9), else Red Dog
  bool shuffleDue = true;
  int coups = 0;             // coups settled since the start
  Hand hand[kDealer + 1];    // seats 1..4 and the dealer (Super Pan 9)
  // Red Dog: the marked pay-table cell and what lay under it.
  int markedCell = 0;
  uint8_t cellBackground[512];
  // The last coup's cards, cell and result line are on the felt, left for
  // the players to read until the next deal.
  bool coupShown = false;
  Question asking = Question::kNone;  // of table.current
  int firstRank = 0, secondRank = 0;  // Red Dog: the two cards of the spread
};
extern State g;

}  // namespace cardroom

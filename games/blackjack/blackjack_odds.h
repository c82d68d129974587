// Blackjack in the odds book: the table game's return under the best fixed
// strategy for its rules, and the video machine's at 1, 2, 3, 5 and 10
// coins, simulated through the engine (the shoe's order is what cannot be
// counted exactly in seconds).
#pragma once
#include <cstdint>

#include "common/odds_book.h"
#include "games/blackjack/blackjack_strategy.h"

namespace blackjack {

struct SimulatedReturn {
  double returnPercent = 0;   // money back per 100 of the initial bet
  double standardError = 0;   // of returnPercent
  long rounds = 0;
};

// Plays `rounds` rounds with the strategy computed for the rules, split over
// `threads` threads (each with its own shoe and seed).
SimulatedReturn SimulateReturn(const GameRules& rules, long rounds, int threads, uint64_t seed);

// The rows: "table" and "video N coins", with the rounds given.
bool BlackjackRows(casino::OddsBook& book, long tableRounds, long videoRounds);
// The book's function: a short run on book.threads threads.
bool BlackjackOddsRows(const char* dir, casino::OddsBook& book);

extern const int kVideoCoinRows[5];

}  // namespace blackjack

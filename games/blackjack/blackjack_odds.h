// Blackjack in the odds book: both games counted exactly off the top of a
// fresh shoe (blackjack_exact.h), under the best total-dependent strategy and
// under composition-dependent play, the video machine at 1, 2, 3, 5 and 10
// coins; and the table's six-deck shoe as it is dealt (a fresh shuffle only
// below 52 cards), which cannot be counted in seconds, simulated through the
// engine with the exact strategy.
#pragma once
#include <cstdint>
#include <string>

#include "common/odds_book.h"
#include "games/blackjack/blackjack_strategy.h"

namespace blackjack {

struct SimulatedReturn {
  double returnPercent = 0;   // money back per 100 of the initial bet
  double standardError = 0;   // of returnPercent
  long rounds = 0;
};

// Plays `rounds` rounds with the strategy, split over `threads` threads
// (each with its own shoe and seed); with offTheTop the table's shoe is
// shuffled before every round.
SimulatedReturn SimulateReturn(const GameRules& rules, const Strategy& st, long rounds, int threads, uint64_t seed,
                               bool offTheTop = false);

// The rows, with the rounds of the shoe as dealt given.
bool BlackjackRows(casino::OddsBook& book, long shoeRounds);
// The book's function: the exact rows and a short run of the shoe on
// book.threads threads.
bool BlackjackOddsRows(const char* dir, casino::OddsBook& book);
// The strategy charts of both games, from the exact count.
std::string BlackjackCharts(const char* dir);

extern const int kVideoCoinRows[5];

}  // namespace blackjack

// The blackjack odds: the strategy computed for each game's rules, and the
// engine played with it meeting the book's figures.
#include <gtest/gtest.h>

#include <cstdio>

#include "games/blackjack/blackjack_odds.h"
#include "games/blackjack/blackjack_strategy.h"

using namespace blackjack;

namespace {

// The full run behind the book's figures, by hand:
//   build/casino_tests --gtest_also_run_disabled_tests --gtest_filter='BlackjackOdds.DISABLED_FullRun'
TEST(BlackjackOdds, DISABLED_FullRun) {
  static Strategy st;
  ComputeStrategy(TableRules(), st);
  std::printf("table, six decks:\n%s\n", StrategyChart(st).c_str());
  for (int coins : {1, 2}) {
    ComputeStrategy(VideoRules(coins), st);
    std::printf("video, %d coin(s):\n%s\n", coins, StrategyChart(st).c_str());
  }
  casino::OddsBook book;
  book.threads = 8;
  BlackjackRows(book, 20000000, 2000000);
  for (const casino::OddsRow& r : book.rows)
    std::printf("%-28s %6.2f  %.5f%%  se %.5f%%  %ld rounds\n", r.bet.c_str(), r.stake, r.returnPercent,
                r.standardError, r.rounds);
}

}  // namespace

#include "games/blackjack/blackjack_odds.h"

#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace blackjack {

const int kVideoCoinRows[5] = {1, 2, 3, 5, 10};

namespace {

// The book's own run is short (a second on one core): the table to about
// 0.06%, each video row to about 0.2%. The long run behind the published
// figures (a standard error under 0.005%) is BlackjackRows with more rounds,
// by hand: tests/blackjack_odds_test.cpp, DISABLED_FullRun.
constexpr long kBookTableRounds = 4000000;
constexpr long kBookVideoRounds = 400000;

struct Sums {
  double sum = 0, squares = 0;
  long rounds = 0;
};

void Play(const GameRules* rules, const Strategy* st, long rounds, uint64_t seed, Sums* out) {
  SimShoe shoe;
  shoe.Init(rules->decks, seed);
  Sums s;
  for (long i = 0; i < rounds; ++i) {
    const double net = PlayRound(*rules, *st, shoe);
    s.sum += net;
    s.squares += net * net;
  }
  s.rounds = rounds;
  *out = s;
}

}  // namespace

SimulatedReturn SimulateReturn(const GameRules& rules, long rounds, int threads, uint64_t seed) {
  static Strategy st;  // large: kept out of the stack
  ComputeStrategy(rules, st);
  if (threads < 1) threads = 1;
  if (rounds < threads) threads = 1;
  std::vector<Sums> parts(static_cast<size_t>(threads));
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    const long n = rounds / threads + (t < rounds % threads ? 1 : 0);
    workers.emplace_back(Play, &rules, &st, n, seed * 1000003u + static_cast<uint64_t>(t), &parts[static_cast<size_t>(t)]);
  }
  for (std::thread& w : workers) w.join();
  Sums all;
  for (const Sums& p : parts) {
    all.sum += p.sum;
    all.squares += p.squares;
    all.rounds += p.rounds;
  }
  SimulatedReturn r;
  r.rounds = all.rounds;
  if (all.rounds == 0) return r;
  const double n = static_cast<double>(all.rounds);
  const double mean = all.sum / n;
  const double var = all.squares / n - mean * mean;
  r.returnPercent = 100 * (1 + mean);
  r.standardError = 100 * std::sqrt(var > 0 ? var / n : 0);
  return r;
}

bool BlackjackRows(casino::OddsBook& book, long tableRounds, long videoRounds) {
  const SimulatedReturn t = SimulateReturn(TableRules(), tableRounds, book.threads, 1);
  casino::AddSimulatedRow(book, "blackjack", "table, best fixed strategy", 1.00, t.returnPercent, t.standardError,
                          t.rounds);
  for (int coins : kVideoCoinRows) {
    const SimulatedReturn v = SimulateReturn(VideoRules(coins), videoRounds, book.threads, 100 + coins);
    const std::string bet = "video " + std::to_string(coins) + (coins == 1 ? " coin" : " coins");
    casino::AddSimulatedRow(book, "blackjack", bet, coins * kCoinValue, v.returnPercent, v.standardError, v.rounds);
  }
  return true;
}

// The rules are the program's own: nothing of the installation changes them.
bool BlackjackOddsRows(const char*, casino::OddsBook& book) {
  return BlackjackRows(book, kBookTableRounds, kBookVideoRounds);
}

}  // namespace blackjack

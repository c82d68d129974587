#include "games/blackjack/blackjack_odds.h"

#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "games/blackjack/blackjack_exact.h"

namespace blackjack {

const int kVideoCoinRows[5] = {1, 2, 3, 5, 10};

namespace {

// The book's own run of the shoe as dealt is short (about a quarter of a
// second on one core, a standard error near 0.065 %). The long run behind
// the README's figure is BlackjackRows with more rounds, by hand:
// tests/blackjack_odds_test.cpp, DISABLED_FullRun.
constexpr long kBookShoeRounds = 3000000;

struct Sums {
  double sum = 0, squares = 0;
  long rounds = 0;
};

void Play(const GameRules* rules, const Strategy* st, long rounds, uint64_t seed, bool offTheTop, Sums* out) {
  SimShoe shoe;
  shoe.Init(rules->decks, seed);
  shoe.freshEachRound = offTheTop;
  Sums s;
  for (long i = 0; i < rounds; ++i) {
    const double net = PlayRound(*rules, *st, shoe);
    s.sum += net;
    s.squares += net * net;
  }
  s.rounds = rounds;
  *out = s;
}

std::string CoinsName(int coins) { return std::to_string(coins) + (coins == 1 ? " coin" : " coins"); }

}  // namespace

SimulatedReturn SimulateReturn(const GameRules& rules, const Strategy& st, long rounds, int threads, uint64_t seed,
                               bool offTheTop) {
  if (threads < 1) threads = 1;
  if (rounds < threads) threads = 1;
  std::vector<Sums> parts(static_cast<size_t>(threads));
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    const long n = rounds / threads + (t < rounds % threads ? 1 : 0);
    workers.emplace_back(Play, &rules, &st, n, seed * 1000003u + static_cast<uint64_t>(t), offTheTop,
                         &parts[static_cast<size_t>(t)]);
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

bool BlackjackRows(casino::OddsBook& book, long shoeRounds) {
  // The table (its exact rows, then the run of the shoe, which plays the
  // table's strategy) and the video machine are counted side by side when
  // more than one thread is allowed.
  const int threads = book.threads > 1 ? book.threads : 1;
  const auto video = std::make_unique<ExactReturn[]>(5);
  std::thread machine;
  if (threads > 1) machine = std::thread(ExactReturns, VideoRules(1), kVideoCoinRows, 5, video.get(), threads);
  const auto table = std::make_unique<ExactReturn>(ExactReturnOf(TableRules(), threads));
  SimulatedReturn t;
  if (shoeRounds > 0) t = SimulateReturn(TableRules(), table->strategy, shoeRounds, threads, 1);
  if (machine.joinable())
    machine.join();
  else
    ExactReturns(VideoRules(1), kVideoCoinRows, 5, video.get(), 1);
  casino::AddExactRow(book, "blackjack", "table, total-dependent strategy", 1.00, table->totalDependent);
  casino::AddExactRow(book, "blackjack", "table, composition-dependent play", 1.00, table->compositionDependent);
  if (shoeRounds > 0)
    casino::AddSimulatedRow(book, "blackjack", "table, the shoe as dealt (cut at 52 cards)", 1.00, t.returnPercent,
                            t.standardError, t.rounds);
  for (int i = 0; i < 5; ++i) {
    const int coins = kVideoCoinRows[i];
    const std::string bet = "video " + CoinsName(coins);
    casino::AddExactRow(book, "blackjack", bet + ", total-dependent strategy", coins * kCoinValue,
                        video[i].totalDependent);
    casino::AddExactRow(book, "blackjack", bet + ", composition-dependent play", coins * kCoinValue,
                        video[i].compositionDependent);
  }
  return true;
}

// The rules are the program's own: nothing of the installation changes them.
bool BlackjackOddsRows(const char*, casino::OddsBook& book) { return BlackjackRows(book, kBookShoeRounds); }

std::string BlackjackCharts(const char*) {
  std::string out;
  char line[160];
  const auto table = std::make_unique<ExactReturn>(ExactReturnOf(TableRules()));
  std::snprintf(line, sizeof line,
                "table, six decks: the best total-dependent strategy (%.4f %% off the top)\n",
                table->totalDependent);
  out += line;
  out += StrategyChart(table->strategy);
  const auto video = std::make_unique<ExactReturn[]>(5);
  ExactReturns(VideoRules(1), kVideoCoinRows, 5, video.get());
  // Coin counts with the same chart share it.
  bool shown[5] = {};
  for (int i = 0; i < 5; ++i) {
    if (shown[i]) continue;
    const std::string chart = StrategyChart(video[i].strategy);
    std::string coins = std::to_string(kVideoCoinRows[i]);
    for (int j = i + 1; j < 5; ++j)
      if (!shown[j] && StrategyChart(video[j].strategy) == chart) {
        shown[j] = true;
        coins += ", " + std::to_string(kVideoCoinRows[j]);
      }
    std::snprintf(line, sizeof line, "\nvideo, one deck, %s %s:", coins.c_str(),
                  coins.find(',') == std::string::npos && kVideoCoinRows[i] == 1 ? "coin" : "coins");
    out += line;
    for (int j = i; j < 5; ++j)
      if (j == i || (shown[j] && StrategyChart(video[j].strategy) == chart)) {
        std::snprintf(line, sizeof line, " %.4f %%", video[j].totalDependent);
        out += line;
      }
    out += " off the top\n";
    out += chart;
  }
  return out;
}

}  // namespace blackjack

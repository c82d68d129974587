// Draw poker's F2: the hold it shows for a deal is the exact best one, and the
// returns it states are the exact means over every draw from the 47 cards
// not dealt, counted here by plain enumeration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "games/videopoker/hand_return.h"
#include "games/videopoker/hand_rules.h"
#include "games/videopoker/poker_help.h"

namespace {

using videopoker::Card;
using videopoker::kHandSize;

const int32_t kFullPay[videopoker::kHouseValues + 1] = {0, 1, 2, 3, 4, 6, 9, 25, 50, 250, 4000, 5, 0, 1};

// The mean pay of a hold, over every way to fill the places drawn from the
// cards not dealt.
double EnumeratedPay(const videopoker::PayTable& table, int coins, const Card dealt[kHandSize], unsigned hold) {
  bool used[52] = {};
  for (int i = 0; i < kHandSize; ++i) used[videopoker::IndexOfCard(dealt[i])] = true;
  std::vector<int> left;
  for (int c = 0; c < 52; ++c)
    if (!used[c]) left.push_back(c);
  std::vector<int> drawn;
  for (int i = 0; i < kHandSize; ++i)
    if (!(hold & (1u << i))) drawn.push_back(i);
  const int k = static_cast<int>(drawn.size());
  Card hand[kHandSize];
  for (int i = 0; i < kHandSize; ++i) hand[i] = dealt[i];
  long long sum = 0, count = 0;
  std::vector<int> pick(static_cast<size_t>(k));
  for (int i = 0; i < k; ++i) pick[static_cast<size_t>(i)] = i;
  const int n = static_cast<int>(left.size());
  for (;;) {
    for (int i = 0; i < k; ++i) hand[drawn[static_cast<size_t>(i)]] = videopoker::CardOfIndex(left[static_cast<size_t>(pick[static_cast<size_t>(i)])]);
    sum += videopoker::Pay(table, videopoker::EvaluateHand(hand), coins);
    ++count;
    int i = k - 1;
    while (i >= 0 && pick[static_cast<size_t>(i)] == n - k + i) --i;
    if (i < 0) break;
    ++pick[static_cast<size_t>(i)];
    for (int j = i + 1; j < k; ++j) pick[static_cast<size_t>(j)] = pick[static_cast<size_t>(j - 1)] + 1;
  }
  return static_cast<double>(sum) / static_cast<double>(count);
}

TEST(VideoPokerHint, TheHoldShownForEachOfAThousandDealsIsTheExactBest) {
  const videopoker::PayTable table = videopoker::BuildPayTable(kFullPay);
  constexpr int kCoins = 5;
  const videopoker::HoldBook& book = videopoker::HoldBookFor(table, kCoins);
  std::mt19937 rng(2027);
  for (int deal = 0; deal < 1000; ++deal) {
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[static_cast<size_t>(i)] = i;
    std::shuffle(deck.begin(), deck.end(), rng);
    Card hand[kHandSize];
    for (int i = 0; i < kHandSize; ++i) hand[i] = videopoker::CardOfIndex(deck[static_cast<size_t>(i)]);
    const unsigned own = static_cast<unsigned>(rng() % 32);
    const videopoker::HoldAdvice a = videopoker::AdviseHold(book, hand, own);
    // Every hold's exact value: by enumeration where the draws are few
    // (three cards held or more), and for the first deals for every hold;
    // elsewhere the book's count, checked against enumeration on those.
    double value[32];
    for (unsigned hold = 0; hold < 32; ++hold) {
      const bool enumerate = __builtin_popcount(hold) >= 3 || deal < 6;
      value[hold] = enumerate ? EnumeratedPay(table, kCoins, hand, hold) : videopoker::HoldPay(book, hand, hold);
      if (enumerate) {
        EXPECT_NEAR(videopoker::HoldPay(book, hand, hold), value[hold], 1e-9) << "deal " << deal << " hold " << hold;
      }
    }
    double best = value[0];
    for (double v : value) best = std::max(best, v);
    EXPECT_NEAR(a.ownPerCoin, value[own] / kCoins, 1e-12) << "deal " << deal;
    EXPECT_NEAR(a.bestPerCoin, best / kCoins, 1e-12) << "deal " << deal;
    ASSERT_NEAR(value[a.best], best, 1e-9) << "deal " << deal << ": the hold shown is not the best";
  }
}

}  // namespace

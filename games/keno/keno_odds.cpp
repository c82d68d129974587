#include "games/keno/keno_odds.h"

#include <cstdio>
#include <string>

#include "games/keno/keno_rules.h"

namespace keno {
namespace {

// C(n, k) exactly; every one the machine needs is below C(80, 20) < 2^62.
uint64_t Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  unsigned __int128 c = 1;
  for (int i = 0; i < k; ++i) c = c * static_cast<unsigned>(n - i) / static_cast<unsigned>(i + 1);
  return static_cast<uint64_t>(c);
}

}  // namespace

uint64_t DrawsWithHits(int spots, int hits) {
  return Choose(spots, hits) * Choose(kNumbers - spots, kDrawCount - hits);
}

uint64_t AllDraws() { return Choose(kNumbers, kDrawCount); }

double HitChance(int spots, int hits) {
  return static_cast<double>(static_cast<long double>(DrawsWithHits(spots, hits)) / AllDraws());
}

double MeanPay(int spots) {
  long double sum = 0;
  for (int h = 0; h <= spots; ++h) sum += static_cast<long double>(DrawsWithHits(spots, h)) * Pay(spots, h);
  return static_cast<double>(sum / AllDraws());
}

double PayVariance(int spots) {
  const long double mean = MeanPay(spots);
  long double sum = 0;
  for (int h = 0; h <= spots; ++h) {
    const long double d = Pay(spots, h) - mean;
    sum += static_cast<long double>(DrawsWithHits(spots, h)) * d * d;
  }
  return static_cast<double>(sum / AllDraws());
}

bool KenoOddsRows(const char*, casino::OddsBook& book) {
  // The pay table is the program's own; nothing in the installation changes it.
  for (int spots = 1; spots <= kMaxSpots; ++spots) {
    const std::string name = std::to_string(spots) + (spots == 1 ? " spot" : " spots");
    casino::AddExactRow(book, "keno", name, 1.00, 100.0 * MeanPay(spots));
    for (int h = 0; h <= spots; ++h) {
      char bet[96];
      std::snprintf(bet, sizeof bet, "%s, %d %s (%.6g %% of draws)", name.c_str(), h, h == 1 ? "hit" : "hits",
                    100.0 * HitChance(spots, h));
      casino::AddExactRow(book, "keno", bet, 1.00, 100.0 * HitChance(spots, h) * Pay(spots, h));
    }
  }
  return true;
}

std::vector<HitRow> KenoHitRows() {
  std::vector<HitRow> rows;
  for (int spots = 1; spots <= kMaxSpots; ++spots)
    for (int h = 0; h <= spots; ++h) rows.push_back({spots, h, HitChance(spots, h), Pay(spots, h)});
  return rows;
}

}  // namespace keno

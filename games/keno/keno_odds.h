// What the keno machine returns, exactly: the number of hits on k spots
// follows the hypergeometric law (k marked among 80, 20 drawn), and the pay
// table is the program's own. Not used in play: the odds book prints it.
#pragma once
#include <cstdint>
#include <vector>

#include "common/odds_book.h"

namespace keno {

// How many of the C(80, 20) draws give `hits` hits on `spots` marked numbers.
uint64_t DrawsWithHits(int spots, int hits);
uint64_t AllDraws();   // C(80, 20)
double HitChance(int spots, int hits);
// Mean and variance of the pay per coin on `spots` marked numbers.
double MeanPay(int spots);
double PayVariance(int spots);

// The odds book's rows: the return of 1..10 spots (any number of coins
// returns the same), each followed by one row per number of hits with its
// chance in the name and its share of the return in the figure.
bool KenoOddsRows(const char* dir, casino::OddsBook& book);

// The chance of each number of hits on each number of spots, with its pay.
struct HitRow {
  int spots, hits;
  double chance;
  int pay;   // for one coin
};
std::vector<HitRow> KenoHitRows();

}  // namespace keno

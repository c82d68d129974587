// What the keno machine returns, exactly: the number of hits on k spots
// follows the hypergeometric law (k marked among 80, 20 drawn), and the pay
// table is the program's own. Not used in play: the odds book prints it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace keno {

// One row of the odds book: the return of a bet per unit staked.
struct OddsRow {
  std::string bet;
  double stake;            // coins the row is worked out for
  double returnPercent;    // mean pay per coin bet, in percent
  double standardError;    // 0: exact
  long rounds;             // 0: exact
};

// How many of the C(80, 20) draws give `hits` hits on `spots` marked numbers.
uint64_t DrawsWithHits(int spots, int hits);
uint64_t AllDraws();   // C(80, 20)
double HitChance(int spots, int hits);
// Mean and variance of the pay per coin on `spots` marked numbers.
double MeanPay(int spots);
double PayVariance(int spots);

// The return of 1..10 spots (any number of coins returns the same).
std::vector<OddsRow> KenoOddsRows();

// The chance of each number of hits on each number of spots, with its pay.
struct HitRow {
  int spots, hits;
  double chance;
  int pay;   // for one coin
};
std::vector<HitRow> KenoHitRows();

}  // namespace keno

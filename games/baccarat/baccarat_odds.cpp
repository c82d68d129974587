#include "games/baccarat/baccarat_odds.h"

#include "games/baccarat/baccarat_rules.h"

namespace baccarat {

namespace {

struct Walk {
  int left[10];   // cards of each value still in the shoe
  int total;
  int next[kCoupCards];
  double chance[3];
};

// Chooses card `depth` of the coup; the tableau looks at only the cards it
// takes, so the orders of cards it never reaches add up to the same coup.
void Choose(Walk& w, int depth, double weight) {
  if (depth == kCoupCards) {
    const Tableau t = DrawTableau(w.next);
    w.chance[static_cast<int>(t.outcome)] += weight;
    return;
  }
  for (int v = 0; v <= 9; ++v) {
    if (w.left[v] == 0) continue;
    const double p = weight * w.left[v] / w.total;
    w.next[depth] = v;
    --w.left[v];
    --w.total;
    Choose(w, depth + 1, p);
    ++w.left[v];
    ++w.total;
  }
}

}  // namespace

OutcomeChances ExactOutcomeChances(int decks, const int* valueOfRank) {
  Walk w{};
  for (int rank = 1; rank <= 13; ++rank) w.left[valueOfRank ? valueOfRank[rank] : CardValue(rank)] += 4 * decks;
  w.total = 52 * decks;
  Choose(w, 0, 1.0);
  OutcomeChances c;
  c.player = w.chance[static_cast<int>(Outcome::kPlayer)];
  c.banker = w.chance[static_cast<int>(Outcome::kBanker)];
  c.tie = w.chance[static_cast<int>(Outcome::kTie)];
  return c;
}

double ReturnPercent(int bet, const OutcomeChances& c) {
  const Outcome b = static_cast<Outcome>(bet);
  return 100.0 * (c.player * GrossPerUnit(b, Outcome::kPlayer) + c.banker * GrossPerUnit(b, Outcome::kBanker) +
                  c.tie * GrossPerUnit(b, Outcome::kTie));
}

bool BaccaratOddsRows(const char*, casino::OddsBook& book) {
  const OutcomeChances c = ExactOutcomeChances(kDecks);
  casino::AddExactRow(book, "baccarat", "Player", 1.00, ReturnPercent(static_cast<int>(Outcome::kPlayer), c));
  casino::AddExactRow(book, "baccarat", "Banker", 1.00, ReturnPercent(static_cast<int>(Outcome::kBanker), c));
  casino::AddExactRow(book, "baccarat", "Tie", 1.00, ReturnPercent(static_cast<int>(Outcome::kTie), c));
  return true;
}

OutcomeChances SimulateCoups(long coups) {
  Dealer d;
  StartShoe(d);
  long n[3] = {};
  for (long i = 0; i < coups; ++i) ++n[static_cast<int>(PlayCoup(d).outcome)];
  OutcomeChances c;
  c.coups = coups;
  if (coups <= 0) return c;
  c.player = static_cast<double>(n[static_cast<int>(Outcome::kPlayer)]) / coups;
  c.banker = static_cast<double>(n[static_cast<int>(Outcome::kBanker)]) / coups;
  c.tie = static_cast<double>(n[static_cast<int>(Outcome::kTie)]) / coups;
  return c;
}

}  // namespace baccarat

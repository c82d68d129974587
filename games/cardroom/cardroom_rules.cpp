#include "games/cardroom/cardroom_rules.h"

namespace cardroom {

int SpreadMultiplier(int spread) {
  switch (spread) {
    case 1: return 5;
    case 2: return 4;
    case 3: return 2;
    default: return 1;
  }
}

RedDogSpread SpreadOf(int firstRank, int secondRank) {
  RedDogSpread s;
  s.low = firstRank < secondRank ? firstRank : secondRank;
  s.high = firstRank < secondRank ? secondRank : firstRank;
  s.spread = s.high - s.low - 1;
  if (s.spread < 0) s.spread = 0;
  if (s.low == s.high) {
    s.cell = kPairCell;
  } else if (s.spread == 0) {
    s.cell = kConsecutiveCell;
  } else {
    s.cell = s.spread;
  }
  s.multiplier = SpreadMultiplier(s.spread);
  s.raiseAllowed = s.cell >= 1 && s.cell <= 11;
  return s;
}

bool ThirdCardDealt(const RedDogSpread& s) { return s.cell != kConsecutiveCell; }

Outcome RedDogOutcome(RedDogSpread& s, int thirdRank) {
  if (s.cell == kConsecutiveCell) return Outcome::kTie;
  if (s.cell == kPairCell) {
    if (thirdRank != s.low) return Outcome::kTie;
    s.cell = kThreeOfAKindCell;
    s.multiplier = kThreeOfAKindPays;
    return Outcome::kWin;
  }
  return thirdRank > s.low && thirdRank < s.high ? Outcome::kWin : Outcome::kLoss;
}

void Raise(double bet, double* bank, double* circle) {
  *circle = 2 * bet;
  *bank -= bet;
}

void SettleRedDogSeat(Outcome o, int multiplier, double* circle, double* win) {
  if (o == Outcome::kWin) *win = *circle * multiplier;
  if (o == Outcome::kLoss) *circle = 0;
}

void CollectWin(double* bank, double* win) {
  if (*win > 0) {
    *bank += *win;
    *win = 0;
  }
}

void CircleToStandingBet(double bet, double* bank, double* circle) {
  if (*circle == bet) return;
  *bank += *circle - bet;
  *circle = bet;
}

int PanValue(int rank) {
  if (rank == 14 || rank == 1) return 1;
  if (rank >= 2 && rank <= 9) return rank;
  return 0;
}

int PanAdd(int score, int rank) {
  score += PanValue(rank);
  return score > 9 ? score - 10 : score;
}

bool DealerDraws(int dealerScore) { return dealerScore <= 5; }

Outcome PanOutcome(int seatScore, int dealerScore) {
  if (seatScore > dealerScore) return Outcome::kWin;
  if (seatScore < dealerScore) return Outcome::kLoss;
  return Outcome::kTie;
}

void SettlePanSeat(Outcome o, double* circle, double* win) {
  if (o == Outcome::kWin) *win += *circle * kPanPays;
  if (o == Outcome::kLoss) *circle = 0;
}

}  // namespace cardroom

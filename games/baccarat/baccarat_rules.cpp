#include "games/baccarat/baccarat_rules.h"

#include "common/cards.h"

namespace baccarat {

int CardValue(int rank) { return rank >= 1 && rank <= 9 ? rank : 0; }

int HandScore(int first, int second, int third) { return (first + second + third) % 10; }

bool IsNatural(int score) { return score == 8 || score == 9; }

bool PlayerDraws(int playerScore) { return playerScore <= 5; }

bool BankerDraws(int bankerScore, bool playerDrew, int playerThird) {
  if (!playerDrew) return bankerScore <= 5;
  switch (bankerScore) {
    case 0:
    case 1:
    case 2:
      return true;
    case 3:
      return playerThird != 8;
    case 4:
      return playerThird >= 2 && playerThird <= 7;
    case 5:
      return playerThird >= 4 && playerThird <= 7;
    case 6:
      return playerThird == 6 || playerThird == 7;
    default:
      return false;
  }
}

Tableau DrawTableau(const int next[kCoupCards]) {
  Tableau t;
  t.playerCards[1] = next[0];
  t.bankerCards[1] = next[1];
  t.playerCards[2] = next[2];
  t.bankerCards[2] = next[3];
  t.cardsUsed = 4;
  const int player = HandScore(t.playerCards[1], t.playerCards[2], 0);
  const int banker = HandScore(t.bankerCards[1], t.bankerCards[2], 0);
  t.natural = IsNatural(player) || IsNatural(banker);
  if (!t.natural) {
    if (PlayerDraws(player)) {
      t.playerDrew = true;
      t.playerCards[3] = next[t.cardsUsed++];
    }
    if (BankerDraws(banker, t.playerDrew, t.playerCards[3])) {
      t.bankerDrew = true;
      t.bankerCards[3] = next[t.cardsUsed++];
    }
  }
  t.playerScore = HandScore(t.playerCards[1], t.playerCards[2], t.playerCards[3]);
  t.bankerScore = HandScore(t.bankerCards[1], t.bankerCards[2], t.bankerCards[3]);
  t.outcome = t.playerScore > t.bankerScore   ? Outcome::kPlayer
              : t.bankerScore > t.playerScore ? Outcome::kBanker
                                              : Outcome::kTie;
  return t;
}

int StakeTotal(const Stakes& s) { return s.banker + s.player + s.tie; }

std::string StakesText(const Stakes& s) {
  std::string text;
  auto add = [&](const char* bet, int stake) {
    if (stake > 0) text += (text.empty() ? "" : ", ") + std::string(bet) + " $" + std::to_string(stake);
  };
  add("Player", s.player);
  add("Banker", s.banker);
  add("Tie", s.tie);
  return text.empty() ? "no bets" : text;
}

namespace {

// A stake taken off the table, back into the bank.
void TakeBack(int& stake, double& bank) {
  if (stake > 0) bank += stake;
  stake = 0;
}

void Put(int& stake, double& bank, int amount) {
  if (amount < 0) amount = 0;
  stake = amount;
  bank -= amount;
}

}  // namespace

void StakeOnPlayer(Stakes& s, double& bank, int amount) {
  TakeBack(s.banker, bank);
  TakeBack(s.player, bank);
  Put(s.player, bank, amount);
}

void StakeOnBanker(Stakes& s, double& bank, int amount) {
  TakeBack(s.player, bank);
  TakeBack(s.banker, bank);
  Put(s.banker, bank, amount);
}

void ToggleTie(Stakes& s, double& bank, int amount) {
  if (s.tie > 0) {
    TakeBack(s.tie, bank);
    return;
  }
  s.tie = 0;
  Put(s.tie, bank, amount);
}

void RemoveStakes(Stakes& s, double& bank) {
  TakeBack(s.banker, bank);
  TakeBack(s.player, bank);
  TakeBack(s.tie, bank);
}

double GrossPerUnit(Outcome bet, Outcome outcome) {
  if (outcome == Outcome::kTie) return bet == Outcome::kTie ? 9.0 : 1.0;
  if (bet != outcome) return 0.0;
  return bet == Outcome::kPlayer ? 2.0 : 1.95;
}

Settlement Settle(const Stakes& s, Outcome outcome) {
  Settlement r;
  const int banker = s.banker > 0 ? s.banker : 0, player = s.player > 0 ? s.player : 0;
  const int tie = s.tie > 0 ? s.tie : 0;
  if (outcome == Outcome::kTie) {
    r.gross = 9.0 * tie;
    r.win = r.gross - tie;
    r.recharge = tie;
    return r;
  }
  // 1.95 as 195 / 100, so that whole-dollar stakes come out to the cent.
  r.gross = outcome == Outcome::kPlayer ? 2.0 * player : banker * 195 / 100.0;
  r.win = r.gross - (banker + player + tie);
  r.recharge = banker + player + tie;
  return r;
}

void CardsDealt(ShoeCount& c, int cards) { c.CardsToReshuffle -= cards; }
bool ReshuffleDue(const ShoeCount& c) { return c.CardsToReshuffle < kReshuffleBelow; }
void Reshuffled(ShoeCount& c) { c.CardsToReshuffle = kCardsAfterLaterShuffle; }

void StartShoe(Dealer& d) {
  for (int n = 1; n <= casino::kMaxShoe; ++n)
    d.valueOfCard[n] = static_cast<uint8_t>(CardValue(casino::QueueRank(casino::DecodeCardNumber(n).rank)));
  casino::ShuffleShoe(kDecks);
  d.count.CardsToReshuffle = kCardsAfterFirstShuffle;
  d.aheadCount = 0;
}

Tableau PlayCoup(Dealer& d) {
  while (d.aheadCount < kCoupCards)
    d.ahead[d.aheadCount++] = d.valueOfCard[casino::DrawFromShoe()];
  const Tableau t = DrawTableau(d.ahead);
  for (int i = t.cardsUsed; i < kCoupCards; ++i) d.ahead[i - t.cardsUsed] = d.ahead[i];
  d.aheadCount = kCoupCards - t.cardsUsed;
  CardsDealt(d.count, t.cardsUsed);
  if (ReshuffleDue(d.count)) {
    casino::ShuffleShoe(kDecks);
    d.aheadCount = 0;
    Reshuffled(d.count);
  }
  return t;
}

}  // namespace baccarat

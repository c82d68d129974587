// The round's operations on the screen, shared by both games: the deal, a
// hit, double, split and surrender, the dealer's play and the payment of a
// hand. The rules come from the engine; this file moves the cards and the
// figures.
#include "common/card_table.h"
#include "common/cards.h"
#include "common/roster.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "common/video_console.h"
#include "games/blackjack/blackjack_help.h"
#include "games/blackjack/blackjack.h"
#include "games/blackjack/blackjack_state.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace blackjack {

namespace {

bool Video() { return g.mode == BlackjackMode::kVideo; }

// The table's circle brought in step with the seat's money on the table.
void ShowCircle(int seat) {
  if (Video() || seat < 1 || seat > 4) return;
  if (casino::cardTable.circle[seat] != g.seat[seat].onTable) casino::SetCircleAmount(seat, g.seat[seat].onTable);
}

void ClickAndPause() {
  casino::Beep(100, 10, 0);
  pc::Delay(200);
}

// One card of the deal into hand 1 of a seat (the dealer's first face down).
void DealCard(int seat, bool hole) {
  HandState& h = g.seat[seat].hand[1];
  h.cards += 1;
  int x, y;
  if (seat == kDealer)
    DealerCardPlace(h.cards, &x, &y);
  else
    CardPlace(seat, 1, h.cards, &x, &y);
  if (hole) {
    casino::TakeHoleCard();
    ShowCardBackAt(x, y);
    ClickAndPause();
  } else {
    casino::DealFaceUp(x, y);
  }
  AddCardToHand(h, casino::lastRank, casino::lastSuit);
  NoteCard(seat, 1, casino::lastRank, !hole);
  if (seat != kDealer) ShowHandTotal(seat, 1);
}

void ShuffleWhenDue() {
  if (Video()) {
    casino::ShuffleShoe(kVideoDecks);
    NoteShuffle();
    return;
  }
  if (!TableShuffleDue(casino::shoe.cardsLeft)) return;
  ShuffleMessage(gfx::kLightGreen);
  pc::Delay(1000);
  casino::ShuffleShoe(kTableDecks);
  NoteShuffle();
  ShuffleMessage(gfx::kGreen);
}

void RedrawFirstCard(int seat, int hand) {
  int x, y;
  CardPlace(seat, hand, 1, &x, &y);
  const HandCard c = g.seat[seat].hand[hand].first[0];
  casino::ShowCardFace(x, y, c.rank, c.suit);
  casino::DrawCardBorder(x, y);
  ClickAndPause();
}

}  // namespace

double& Bank(int seat) { return Video() ? casino::console.seat[seat].bank : casino::table.seat[seat].bank; }

void ShowBank(int seat) {
  if (Video())
    casino::SetSeatBank(casino::console.seat[seat].bank);
  else
    casino::RefreshBank(seat);
}

double StandingBet(int seat) { return Video() ? casino::console.seat[seat].bet : casino::table.seat[seat].bet; }

void DealRound() {
  ShuffleWhenDue();
  NoteNewRound();
  int seats[kSeats + 1];
  int count = 0;
  for (int s = 1; s <= 4; ++s)
    if (g.seat[s].active) seats[count++] = s;
  seats[count++] = kDealer;
  const int fill = Video() ? 4 : count;
  casino::FillDealQueue(fill);
  for (int pass = 1; pass <= 2; ++pass) {
    if (pass == 2 && !Video() && casino::dealQueue.notYetDealt == 0) casino::FillDealQueue(fill);
    for (int i = 0; i < count; ++i) {
      if (casino::dealQueue.notYetDealt == 0) casino::FillDealQueue(5);
      DealCard(seats[i], pass == 1 && seats[i] == kDealer);
    }
  }
  casino::FillDealQueue(5);
}

void HitHand(int seat, int hand) {
  HandState& h = g.seat[seat].hand[hand];
  h.cards += 1;
  if (casino::dealQueue.notYetDealt == 0) casino::FillDealQueue(1);
  int x, y;
  if (seat == kDealer)
    DealerCardPlace(h.cards, &x, &y);
  else
    CardPlace(seat, hand, h.cards, &x, &y);
  // A fifth card lies over the hand's arrow: the arrow comes off first, so
  // that taking it away later cannot mark the card. So it does before a row
  // that has outgrown its places is laid again.
  if (seat != kDealer && ArrowShown(seat, hand)) {
    const int ax = g.handX[seat][hand] + 65, ay = g.handY[seat][hand] + 59;
    const bool relaid = h.cards > LastPlace(seat, hand);
    if (relaid || (x - 1 <= ax + 6 && x + 61 >= ax && y - 1 <= ay + 8 && y + 68 >= ay)) HandArrow(seat, hand, gfx::kGreen);
  }
  DealHandCard(seat, hand, h.cards);
  AddCardToHand(h, casino::lastRank, casino::lastSuit);
  NoteCard(seat, hand, casino::lastRank, true);
  ShowHandTotal(seat, hand);
  if (seat == kDealer) return;
  if (AfterPlayerCard(h)) {
    ShowHandLabel(seat, hand, "BUST");
    if (!Video()) {
      CircleFromStakes(g.seat[seat]);
      ShowCircle(seat);
    }
  }
}

void DoubleDown(int seat, int hand) {
  SeatRound& s = g.seat[seat];
  g.staked[seat] += s.hand[hand].stake;
  DoubleStake(s, hand, StandingBet(seat), Bank(seat));
  ShowBank(seat);
  if (Video()) casino::ShowCoinsFigure(g.staked[seat]);
  if (!Video()) {
    CircleFromStakes(s);
    ShowCircle(seat);
  }
  HitHand(seat, hand);
  s.hand[hand].done = true;
}

void SplitPair(int seat) {
  SeatRound& s = g.seat[seat];
  if (!Video()) HandArrow(seat, 1, gfx::kGreen);
  ClearHand(seat, 1);
  g.staked[seat] += s.hand[1].stake;
  SplitHands(s, Bank(seat));
  NoteSplit(seat);
  ShowBank(seat);
  if (Video()) casino::ShowCoinsFigure(g.staked[seat]);
  if (Video()) {
    g.handX[seat][1] = 340;
    g.handX[seat][2] = 120;
  } else {
    CircleFromStakes(s);
    ShowCircle(seat);
    g.handX[seat][1] = kTableHandX[seat] + kTableSplitDx[seat][1];
    g.handX[seat][2] = kTableHandX[seat] + kTableSplitDx[seat][2];
  }
  g.handY[seat][1] = g.handY[seat][2] = Video() ? 130 : kTableHandY[seat];
  for (int hand = 1; hand <= 2; ++hand) {
    RedrawFirstCard(seat, hand);
    ShowHandTotal(seat, hand);
  }
}

void SurrenderHand(int seat, int hand) {
  const double m = blackjack::SurrenderHand(g.seat[seat].hand[hand]);
  SettleHand(seat, hand, m);
  // Half the stake came back: the hand says so, as a bust says BUST.
  ShowHandLabel(seat, hand, "HALF");
}

void TurnUpHoleCard() {
  HandState& d = g.seat[kDealer].hand[1];
  NoteHoleTurned(d.first[0].rank);
  casino::HidePointer();
  if (Video()) {
    casino::DrawPlainBox(269, 11, 366, 82, gfx::kGreen);
  } else {
    int x2, y2;
    DealerCardPlace(2, &x2, &y2);
    casino::DrawPlainBox(g.layout.dealerX - 1, g.layout.dealerY - 1, x2 + 61, y2 + 68, gfx::kGreen);
  }
  casino::ShowPointer();
  for (int n = 1; n <= 2; ++n) {
    int x, y;
    DealerCardPlace(n, &x, &y);
    casino::ShowCardFace(x, y, d.first[n - 1].rank, d.first[n - 1].suit);
    casino::DrawCardBorder(x, y);
    ClickAndPause();
  }
}

void PlayDealer() {
  HandState& d = g.seat[kDealer].hand[1];
  TurnUpHoleCard();
  ShowHandTotal(kDealer, 1);
  if (g.liveCount > 0)
    while (DealerHits(d)) HitHand(kDealer, 1);
  d.done = true;
  if (d.total > 21) d.total = 0;
}

namespace {
std::string HandText(const SeatRound& s, const HandState& h) {
  if (s.blackjack) return "blackjack";
  if (h.total > 0) return std::to_string(h.total);
  return h.cards <= 2 ? "surrender" : "bust";  // a bust needs a third card
}
}  // namespace

std::string RoundOutcome(int seat) {
  const SeatRound& s = g.seat[seat];
  const HandState& d = g.seat[kDealer].hand[1];
  std::string text = s.hands > 1 ? "hands " : "hand ";
  for (int hand = 1; hand <= s.hands && hand <= 2; ++hand) {
    if (hand > 1) text += " and ";
    text += HandText(s, s.hand[hand]);
  }
  text += ", dealer ";
  if (DealerBlackjack(d))
    text += "blackjack";
  else if (d.total > 0)
    text += std::to_string(d.total);
  else
    text += "bust";
  return text;
}

void SettleHand(int seat, int hand, double multiplier) {
  SeatRound& s = g.seat[seat];
  const HandState& h = s.hand[hand];
  if (Video()) {
    casino::ConsoleSeat& cs = casino::console.seat[seat];
    const int n = VideoCoins(h.stake, multiplier);
    if (casino::roster.EffectsOn == 1) {
      for (int i = 1; i <= n; ++i) {
        casino::SetSeatWinnings(cs.winnings + kCoinValue);
        const int hz = 1000 + 10 * i;
        if (casino::roster.SoundOn == 1)
          casino::Beep(hz > 10000 ? 10000 : hz, 15, 0);
        else
          pc::Delay(15);
        pc::Delay(5);
        casino::DrawWinningsFigure();
        pc::Delay(10);
      }
    } else if (n > 0) {
      casino::SetSeatWinnings(cs.winnings + n * kCoinValue);
    }
    g.videoPaid += n * kCoinValue;
  } else {
    s.win += h.stake * multiplier;
  }
  const int d = g.seat[kDealer].hand[1].total;
  if (h.total == 0) return;
  if (d < h.total) ShowHandLabel(seat, hand, "WIN");
  else if (d == h.total) ShowHandLabel(seat, hand, "PUSH");
  else ShowHandLabel(seat, hand, "LOSE");
}

char WaitOptionOffered() {
  for (;;) {
    const char c = WaitForOption();
    const int i = [&] {
      const char* keys = Video() ? "IPDHSU" : "HSPDU";
      for (int k = 0; keys[k]; ++k)
        if (keys[k] == c) return k + 1;
      return 0;
    }();
    if (i > 0 && g.offered[i]) return c;
  }
}

void PlaySeatHands(int seat) {
  SeatRound& s = g.seat[seat];
  for (int hand = 1; hand <= 2; ++hand) {
    HandState& h = s.hand[hand];
    if (h.done) continue;
    if (!Video() && h.cards > 1) BlinkHandArrow(seat, hand);
    if (Video() && s.hands == 2) VideoHandMarker(hand, gfx::kWhite);
    while (!h.done) {
      if (h.cards == 1) {
        HitHand(seat, hand);
        if (!Video() && !h.done) BlinkHandArrow(seat, hand);
        if (h.first[0].rank == 14) h.done = true;
        continue;
      }
      // The machine settles a dealer's blackjack before the player acts, so
      // an insurance coin could only ever be lost: INSURANCE is never offered.
      SetOptions(false, CanSplit(s), CanDouble(s, hand), true, true, CanSurrender(s, hand));
      NoteDeciding(seat, hand);
      const char c = WaitOptionOffered();
      NoteDeciding(0, 0);
      switch (c) {
        case 'H':
          HitHand(seat, hand);
          if (!Video() && s.hands == 2 && !h.done) BlinkHandArrow(seat, hand);
          break;
        case 'S': h.done = true; break;
        case 'D': DoubleDown(seat, hand); break;
        case 'P':
          SplitPair(seat);
          if (!Video() && h.cards > 1) BlinkHandArrow(seat, hand);
          if (Video()) VideoHandMarker(hand, gfx::kWhite);
          break;
        case 'U': SurrenderHand(seat, hand); break;
        default: break;
      }
    }
    if (h.total > 21) h.total = 0;
    if (!Video()) HandArrow(seat, hand, gfx::kGreen);
    if (Video() && s.hands == 2) VideoHandMarker(hand, gfx::kGreen);
  }
  if (s.hand[1].total == 0 && s.hand[2].total == 0) g.liveCount -= 1;
}

}  // namespace blackjack

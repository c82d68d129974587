// Table blackjack: one to four players at a six-deck table, standing bets in
// the betting circles, insurance asked when the dealer shows an ace.
#include "common/card_table.h"
#include "common/cards.h"
#include "common/roster.h"
#include "common/round_history.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "games/blackjack/blackjack_help.h"
#include "games/blackjack/blackjack.h"
#include "games/blackjack/blackjack_state.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace blackjack {

namespace {

using casino::cardTable;
using casino::table;

void ShowSeatMoney(int s) {
  table.seat[s].win = g.seat[s].win;
  casino::RefreshBank(s);
  casino::RefreshBet(s);
  casino::RefreshWin(s);
  if (cardTable.circle[s] != g.seat[s].onTable) casino::SetCircleAmount(s, g.seat[s].onTable);
}

// Circles and wins back to the banks, every bet 0: the players leave the
// table or take everything down after a round.
void EverythingToBanks() {
  for (int s = 1; s <= table.n; ++s) {
    table.seat[s].bank += g.seat[s].onTable + g.seat[s].win;
    g.seat[s].onTable = 0;
    g.seat[s].win = 0;
    table.seat[s].bet = 0;
    cardTable.active[s] = false;
    ShowSeatMoney(s);
  }
}

void ResetRound() {
  for (int s = 1; s <= kSeats; ++s) ResetSeatRound(g.seat[s]);
  for (int s = 1; s <= 4; ++s) {
    g.handX[s][1] = g.handX[s][2] = kTableHandX[s];
    g.handY[s][1] = g.handY[s][2] = kTableHandY[s];
  }
  g.seat[kDealer].active = true;
  ForgetHandArrows();
  ForgetHandRows();
}

void InsuranceAndDealerCheck() {
  const HandState& d = g.seat[kDealer].hand[1];
  if (d.first[1].rank != 14) return;
  for (int s = 1; s <= table.n; ++s) {
    SeatRound& seat = g.seat[s];
    if (!seat.active || seat.onTable <= 0) continue;
    table.current = s;
    CloseDefault('N');
    NoteDeciding(s, 1, true);
    const char a = casino::AskYesNo(", insure your bet?");
    NoteDeciding(0, 0);
    CloseDefault('S');
    if (a == 'Y') {
      seat.insurance = table.seat[s].bet * 0.5;
      g.staked[s] += seat.insurance;
      seat.onTable = table.seat[s].bet + seat.insurance;
      table.seat[s].bank -= seat.insurance;
      ShowSeatMoney(s);
    }
    casino::EraseQuestion();
    // The question box lay over the option panel: draw the panel again.
    DrawOptionPanel();
    pc::Delay(200);
  }
  const bool bj = DealerBlackjack(d);
  const char* text = bj ? "Dealer has Blackjack" : "Dealer does not have Blackjack";
  DealerMessage(text, gfx::kWhite);
  pc::Delay(1200);
  DealerMessage(text, gfx::kGreen);
  for (int s = 1; s <= table.n; ++s) {
    if (!g.seat[s].active) continue;
    InsuranceOutcome(g.seat[s], table.seat[s].bet, bj);
    ShowSeatMoney(s);
  }
}

void SettleTable() {
  const HandState& d = g.seat[kDealer].hand[1];
  const bool bj = DealerBlackjack(d);
  for (int s = 1; s <= table.n; ++s) {
    SeatRound& seat = g.seat[s];
    if (!seat.active) continue;
    for (int hand = 1; hand <= seat.hands; ++hand) {
      const bool open = seat.hand[hand].total > 0;
      const Result r = SettleTableHand(seat, hand, d, bj);
      if (open && r == Result::kWin) ShowHandLabel(s, hand, "WIN");
      if (open && r == Result::kPush) ShowHandLabel(s, hand, "PUSH");
      if (open && r == Result::kLoss) ShowHandLabel(s, hand, "LOSE");
    }
    // The Win row shows the round's net result: what the seat has back (its
    // win and what stays in its circle) less all it put in this round.
    table.seat[s].result = seat.win + seat.onTable - g.staked[s];
    ShowSeatMoney(s);
  }
}

// The last round's cards, totals and labels leave the felt as the next round
// is dealt: until then every seat can read how it did.
void ClearTable() {
  for (int s = 1; s <= table.n; ++s) {
    if (!g.seat[s].active) continue;
    for (int hand = 1; hand <= g.seat[s].hands; ++hand) {
      ClearHand(s, hand);
      pc::Delay(250);
    }
  }
  const HandState& d = g.seat[kDealer].hand[1];
  casino::HidePointer();
  int lastX, lastY;
  DealerCardPlace(d.cards, &lastX, &lastY);
  casino::DrawPlainBox(259, 44, lastX + 62, 115, gfx::kGreen);
  casino::DrawPlainBox(g.layout.dealerX - 70, g.layout.dealerY + 54, g.layout.dealerX - 5, g.layout.dealerY + 65,
                       gfx::kGreen);
  casino::ShowPointer();
}

void PlayRound() {
  int live = 0;
  for (int s = 1; s <= table.n; ++s) {
    g.seat[s].active = cardTable.active[s] = table.seat[s].bet > 0;
    g.seat[s].onTable = cardTable.circle[s];
    if (g.seat[s].active) ++live;
  }
  casino::SetCardTablePhase(casino::CardTablePhase::kPlay);
  casino::PlaceStandingBets();
  for (int s = 1; s <= table.n; ++s) {
    g.seat[s].onTable = cardTable.circle[s];
    g.seat[s].hand[1].stake = g.seat[s].active ? table.seat[s].bet : 0;
    g.staked[s] = g.seat[s].hand[1].stake;
  }
  casino::ClearRoundResults();
  g.liveCount = live;

  BeginRound('S');
  DealRound();
  DrawOptionPanel();
  for (int s = 1; s <= table.n; ++s) g.seat[s].blackjack = g.seat[s].active && IsBlackjack(g.seat[s]);
  InsuranceAndDealerCheck();
  const HandState& d = g.seat[kDealer].hand[1];
  const bool dealerShowsBlackjack = d.first[1].rank == 14 && DealerBlackjack(d);
  for (int s = 1; s <= table.n; ++s) {
    SeatRound& seat = g.seat[s];
    if (!seat.active) continue;
    if (seat.blackjack) {
      seat.hand[1].done = true;
      g.liveCount -= 1;
    }
  }
  if (dealerShowsBlackjack) {
    g.liveCount = 0;
  } else {
    for (int s = 1; s <= table.n; ++s) {
      if (!g.seat[s].active || g.seat[s].blackjack) continue;
      table.current = s;
      PlaySeatHands(s);
    }
  }
  EraseOptionPanel();
  PlayDealer();
  SettleTable();
  for (int s = 1; s <= table.n; ++s)
    if (g.seat[s].active) casino::NoteRoundStake(s, g.staked[s], RoundOutcome(s));
  // Every seat's circle and win are shown (ShowSeatMoney): the card table's
  // save reads them there.
  casino::SaveSettledCardTableRound();
  EndRound();
}

}  // namespace

// Closing the window: everything on the table goes back to the banks.
void TableClose() {
  for (int s = 1; s <= table.n; ++s) {
    table.seat[s].bank += cardTable.circle[s] + g.seat[s].win;
    table.seat[s].bet = 0;
  }
  casino::WriteTableRoster();
}

void TableSetup() {
  casino::SetupTable(casino::TableGame::kBlackjack);
  casino::SetupCardTable(casino::kBlackjackTable);
  casino::DrawCardTable();
  DrawRulesBox();
  casino::DrawSeatPanel();
  casino::SetupCardTableButtons();
  casino::ShowPointer();
}

int TablePlay() {
  for (int s = 1; s <= kSeats; ++s) g.seat[s] = SeatRound{};

  for (;;) {
    for (int s = 1; s <= table.n; ++s) {
      TableMoneyBetweenRounds(g.seat[s], table.seat[s].bet, table.seat[s].bank);
      ShowSeatMoney(s);
    }
    const char entry = casino::CardTableBetEntry();
    for (int s = 1; s <= table.n; ++s) g.seat[s].onTable = cardTable.circle[s];
    if (entry == 'Q') break;
    if (g.dealt) ClearTable();
    ResetRound();
    g.dealt = true;
    PlayRound();
    if (casino::CardTableAfterRound(EverythingToBanks) == 'Q') break;
  }
  EverythingToBanks();
  casino::WriteTableRoster();
  return 0;
}

}  // namespace blackjack

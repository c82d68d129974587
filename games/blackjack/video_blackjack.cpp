// Video blackjack: one player at a time at the machine, one fresh deck per
// hand, coins of 1.00 and at most 10 in.
#include "common/card_table.h"
#include "common/cards.h"
#include "common/roster.h"
#include "common/round_history.h"
#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/blackjack/blackjack.h"
#include "games/blackjack/blackjack_state.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace blackjack {

namespace {

casino::MachineSettings Settings() {
  casino::MachineSettings m;
  casino::UseVideoBlackjackCabinet(m);
  m.coinValue = kCoinValue;
  m.maximumBet = kMaxCoins * kCoinValue;
  m.panelTop = 290;
  m.buttonTop = 210;
  m.buttonCount = 5;
  m.buttonLeft = 106;
  m.buttonPitch = 88;
  m.buttonWidth = 78;
  return m;
}

void ResetRound(int seat) {
  for (int s = 1; s <= kSeats; ++s) {
    ResetSeatRound(g.seat[s]);
    g.seat[s].onTable = 0;
    g.seat[s].win = 0;
  }
  g.handX[seat][1] = g.handX[seat][2] = 270;
  g.handY[seat][1] = g.handY[seat][2] = 130;
  g.seat[kDealer].active = true;
  g.videoPaid = 0;
  ForgetHandRows();
}

// The hand's settlement: every hand paid by its multiplier, then the win into
// the bank.
void SettleVideo(int seat) {
  SeatRound& s = g.seat[seat];
  const HandState& d = g.seat[kDealer].hand[1];
  const bool dealerBlackjack = DealerBlackjack(d);
  for (int hand = 1; hand <= s.hands; ++hand) {
    const double m = VideoMultiplier(s, hand, d, dealerBlackjack);
    if (s.hand[hand].total == 0 && m == 0) continue;  // busted or surrendered: settled already
    SettleHand(seat, hand, m);
  }
  casino::ConsoleSeat& cs = casino::console.seat[seat];
  casino::SetSeatBank(cs.bank + cs.winnings);
}

char VideoTurn() {
  const int seat = casino::console.current;
  // The last hand stays on the glass for its player; another player's turn
  // begins on a clear glass.
  if (g.glassSeat != 0 && g.glassSeat != seat) {
    casino::HidePointer();
    casino::DrawPlainBox(83, 10, 558, 198, gfx::kGreen);
    casino::ShowPointer();
    g.glassSeat = 0;
  }
  ResetRound(seat);
  const char started = casino::CoinEntry(nullptr);
  if (started == 'Q' || started == 'S') return started;
  casino::SetConsolePhase(casino::ConsolePhase::PlayPhase);

  BeginRound('S');
  casino::HidePointer();
  casino::DrawPlainBox(83, 10, 558, 198, gfx::kGreen);
  casino::ShowPointer();
  SeatRound& s = g.seat[seat];
  s.active = true;
  s.hand[1].stake = casino::console.seat[seat].bet;
  g.staked[seat] = s.hand[1].stake;
  g.liveCount = 1;
  g.glassSeat = seat;
  DealRound();
  s.blackjack = IsBlackjack(s);
  const HandState& d = g.seat[kDealer].hand[1];
  if (s.blackjack || DealerBlackjack(d)) {
    TurnUpHoleCard();
    ShowHandTotal(kDealer, 1);
  } else {
    PlaySeatHands(seat);
    OfferNothing();
    PlayDealer();
  }
  SettleVideo(seat);
  // Paid and in the bank: a close from here on changes nothing.
  casino::PlayDecided(0);
  casino::NoteRoundOutcome(RoundOutcome(seat));
  casino::NoteRoundStake(seat, g.staked[seat]);
  // The turn loop saves the settled play when this returns.
  EndRound();
  return started;
}

}  // namespace

// Closing the window outside a play: the coins of a play not yet dealt go
// back, the seats are written.
void VideoClose() {
  casino::SettleForClose();
  casino::WriteRoster();
}

void VideoSetup() {
  casino::HidePointer();
  casino::DrawPlainBox(0, 0, gfx::kMaxX, gfx::kMaxY, g.layout.fill);
  casino::ShowPointer();
  casino::SetupConsole(Settings());
  casino::DrawCabinet();
  using enum casino::ButtonState;
  casino::DrawCommandRow(kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent);
  OfferNothing();
  DrawOptionBar();
  casino::DrawSeatList();
  casino::CopyCabinetSides();
  casino::ShowPointer();
}

int VideoPlay() {
  casino::RunTurnLoop(VideoTurn);
  casino::WriteRoster();
  return 0;
}

}  // namespace blackjack

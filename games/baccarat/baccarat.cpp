// The baccarat program: start-up (with the style asked on the text screen
// when the roster's game is neither table), the seats' stakes, the coup and
// its settlement, the reshuffle and the close.
#include "games/baccarat/baccarat_help.h"
#include "games/baccarat/baccarat.h"

#include <string>

#include "common/cards.h"
#include "common/committed_play.h"
#include "common/game_program.h"
#include "common/program.h"
#include "common/roster.h"
#include "common/round_history.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "games/baccarat/baccarat_state.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace baccarat {

State g;

namespace {

using casino::table;

constexpr int kDealPauseMs = 500, kShufflePauseMs = 125;

bool refillDue = false;  // a coup was asked for: the queue is topped up before the next wait

bool SeatHasStake(int s) { return s >= 1 && s <= table.n && StakeTotal(g.stakes[s]) > 0; }

bool AnyStake() {
  for (int s = 1; s <= table.n; ++s)
    if (SeatHasStake(s)) return true;
  return false;
}

// The panel's Bet follows the stakes.
void ShowSeatBet(int s) {
  casino::TableSeat& seat = table.seat[s];
  seat.bet = StakeTotal(g.stakes[s]);
  if (seat.bet != seat.shownBet) casino::RefreshBet(s);
}

void RemoveSeat(int s) {
  RemoveStakes(g.stakes[s], table.seat[s].bank);
  table.seat[s].bet = 0;
  DrawBetMarkers(s);
  casino::RefreshBet(s);
  casino::RefreshBank(s);
  if (table.mode == casino::TableMode::SeatBetting && table.current == s) ShowStakes(s);
}

void RemoveAll() {
  for (int s = 1; s <= table.n; ++s) RemoveSeat(s);
}

void OnCommand(const casino::TableCommand&) {
  for (int i = 1; i <= 3; ++i) g.playerCards[i] = g.bankerCards[i] = 0;
}

void BettingOther(const casino::TableCommand& c) {
  const int s = table.current;
  casino::TableSeat& seat = table.seat[s];
  bool acted = true;
  switch (c.key) {
    case 'P': StakeOnPlayer(g.stakes[s], seat.bank, seat.BetAmount); break;
    case 'B': StakeOnBanker(g.stakes[s], seat.bank, seat.BetAmount); break;
    case 'T': ToggleTie(g.stakes[s], seat.bank, seat.BetAmount); break;
    default: acted = false; break;
  }
  if (acted) {
    DrawBetMarkers(s);
    casino::RefreshBank(s);
    ShowStakes(s);
  }
  ShowSeatBet(s);
}

void EnterBetting(int s) { ShowStakes(s); }

void LeaveBetting(int s) {
  ShowSeatBet(s);
  HideChoiceBoxes();
  HideStakes();
}

casino::TableCommand Wait() {
  if (refillDue) {
    casino::FillDealQueue(kCoupCards);
    refillDue = false;
  }
  if (table.mode == casino::TableMode::SeatBetting) {
    if (table.seat[table.current].BetAmount > 0)
      ShowChoiceBoxes();
    else
      HideChoiceBoxes();
  }
  return WaitBaccaratCommand();
}

void Deal(int place, int value) {
  casino::DealFaceUp(kCardX[place], CurrentLook().cardTop);
  CardsDealt(g.count, 1);
  if (place <= 3)
    g.playerCards[place] = value;
  else
    g.bankerCards[place - 3] = value;
}

void SettleSeats(const Tableau& t) {
  for (int s = 1; s <= table.n; ++s) {
    casino::TableSeat& seat = table.seat[s];
    const Settlement r = baccarat::Settle(g.stakes[s], t.outcome);
    seat.bank += r.gross;
    seat.win = r.win;
    seat.bank -= r.recharge;
    casino::RefreshBank(s);
    casino::RefreshWin(s);
  }
}

void PlayCoup() {
  ClearMessage();
  HideChoiceBoxes();
  ClearCardArea();
  if (casino::dealQueue.notYetDealt < kCoupCards) casino::FillDealQueue(kCoupCards);
  // The six queued cards decide the coup; they are shown as the tableau
  // takes them.
  int next[kCoupCards];
  for (int i = 0; i < kCoupCards; ++i) next[i] = CardValue(casino::dealQueue.card[casino::dealQueue.next + i].rank);
  const Tableau t = DrawTableau(next);
  // From the first card on, a close lets the coup run to its settlement.
  casino::BeginCommittedPlay(' ');
  Deal(1, t.playerCards[1]);
  Deal(4, t.bankerCards[1]);
  Deal(2, t.playerCards[2]);
  Deal(5, t.bankerCards[2]);
  if (!t.natural) {
    // A pause before the Player's third card, or before the Banker's
    // decision when the Player stands.
    pc::Delay(kDealPauseMs);
    if (t.playerDrew) Deal(3, t.playerCards[3]);
    if (t.bankerDrew) Deal(6, t.bankerCards[3]);
  }
  g.playerDrew = t.playerDrew;
  g.playerScore = t.playerScore;
  g.bankerScore = t.bankerScore;
  {
    const char* won = t.outcome == Outcome::kTie ? "tie" : t.outcome == Outcome::kPlayer ? "Player wins" : "Banker wins";
    casino::NoteRoundOutcome("Player " + std::to_string(t.playerScore) + ", Banker " + std::to_string(t.bankerScore) +
                             ", " + won);
  }
  for (int s = 1; s <= table.n; ++s)
    if (StakeTotal(g.stakes[s]) > 0) casino::NoteRoundStake(s, StakeTotal(g.stakes[s]));
  SettleSeats(t);
  if (ReshuffleDue(g.count)) {
    ClearMessage();
    ShowMessage("Shuffling", gfx::kBlack);
    casino::ShuffleShoe(kDecks);
    pc::Delay(kShufflePauseMs);
    ClearMessage();
    Reshuffled(g.count);
  }
  ClearMessage();
  if (t.outcome == Outcome::kTie)
    ShowMessage("Tie", gfx::kBlack);
  else if (t.outcome == Outcome::kPlayer)
    ShowMessage("Player Won", gfx::kRed);
  else
    ShowMessage("Banker Won", gfx::kBlue);
  ShowScores();
  // The stakes standing on the layout are the players' to take down: they
  // count with the banks. Each seat's bet is its stakes' total: they stand
  // through the coup, and ShowSeatBet keeps the bet with them.
  casino::WriteSettledTableRoster();
  refillDue = true;
  casino::EndCommittedPlay();
}

// Closing the window: the stakes standing on the layout go back to their
// banks and the roster is written.
void OnClose() {
  for (int s = 1; s <= table.n; ++s) RemoveStakes(g.stakes[s], table.seat[s].bank);
  for (int s = 1; s <= table.n; ++s) table.seat[s].bet = 0;
  casino::WriteTableRoster();
}

// The style when the roster names neither table: asked on the text screen
// until one of the two is typed. false: the input ended first.
bool AskStyle(casino::Game* style) {
  for (;;) {
    pc::ConsoleWrite("Input BJ (35) or Table (21) for Style of Play ...");
    long n = 0;
    if (!pc::ConsoleReadNumberOrEnd(&n)) {
      pc::ConsoleWrite("\n");
      return false;
    }
    if (n == kTableStyle || n == kBlackjackStyle) {
      *style = casino::FindGame(static_cast<int>(n))->game;
      return true;
    }
  }
}

void Setup(const casino::GameStart& start) {
  g = State{};
  refillDue = false;
  g.style = casino::Number(start.game);
  casino::SetupTable(casino::TableGame::kBaccarat);
  casino::SetupTableButtons(6, 86, 80, 70, 310);
  DrawBaccaratTable();
  ShowMessage("Shuffling", gfx::kBlack);
  casino::ShuffleShoe(kDecks);
  ClearMessage();
  g.count.CardsToReshuffle = kCardsAfterFirstShuffle;
  casino::DrawSeatPanel();
  casino::FillDealQueue(kCoupCards);
  DrawCardBacks();
}

int Play() {
  casino::TableHooks hooks;
  hooks.wait = Wait;
  hooks.anyBet = AnyStake;
  hooks.seatHasBet = SeatHasStake;
  hooks.onCommand = OnCommand;
  hooks.removeAll = RemoveAll;
  hooks.removeSeat = RemoveSeat;
  hooks.coup = PlayCoup;
  hooks.enterBetting = EnterBetting;
  hooks.leaveBetting = LeaveBetting;
  hooks.bettingOther = BettingOther;
  return casino::RunBettingTable(hooks);
}

}  // namespace

int Run() {
  return casino::RunGame({.program = casino::ProgramId::kBaccarat,
                          .fallback = casino::Game::kBaccarat,  // never used: the program asks
                          .ask = AskStyle,
                          .cardPictures = true,
                          .setup = Setup,
                          .play = Play,
                          .onClose = OnClose,
                          .help = BaccaratHelp,
                          .hint = BaccaratHint});
}

}  // namespace baccarat

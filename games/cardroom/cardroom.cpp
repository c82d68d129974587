// The card room program: start-up, the loop of coups with PLAY AGAIN and QUIT,
// the money between coups and leaving the table.
#include "games/cardroom/cardroom_help.h"
#include "games/cardroom/cardroom.h"

#include "common/card_table.h"
#include "common/cards.h"
#include "common/committed_play.h"
#include "common/game_program.h"
#include "common/house_rules.h"
#include "common/program.h"
#include "common/roster.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "games/cardroom/cardroom_rules.h"
#include "games/cardroom/cardroom_state.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace cardroom {

State g;

namespace {

using casino::cardTable;
using casino::table;

// Betting circles: 75 pixels right of and 82 below each seat's hand place.
constexpr int kRedDogCircleX[casino::kMaxSeats + 1] = {0, 563, 415, 230, 77};
constexpr int kRedDogCircleY[casino::kMaxSeats + 1] = {0, 112, 227, 227, 112};
constexpr int kPanCircleX[casino::kMaxSeats + 1] = {0, 513, 395, 250, 127};
constexpr int kPanCircleY[casino::kMaxSeats + 1] = {0, 172, 237, 237, 172};

// Everything on the table goes back to the banks: each circle and win, and
// no bet stands any more.
void ClearTheTable() {
  for (int s = 1; s <= table.n; ++s) {
    if (cardTable.circle[s] > 0) casino::ReturnCircleToBank(s);
    casino::TableSeat& seat = table.seat[s];
    seat.bank += seat.win;
    seat.win = 0;
    seat.bet = 0;
    cardTable.circle[s] = 0;
    cardTable.active[s] = false;
  }
}

void StoreAndWrite() {
  for (int s = 1; s <= table.n; ++s) {
    casino::roster.Bank[s] = table.seat[s].bank;
    casino::roster.Bet[s] = 0;
  }
  casino::WriteRoster();
}

// Closing the window outside a dealt coup: the standing bets in the circles
// and the wins go back to the banks, the roster is written. (A close after
// the deal is held until the coup is settled.)
void OnClose() {
  ClearTheTable();
  StoreAndWrite();
}

void DrawScreen() {
  casino::SetupCardTable(casino::kCardRoomTable);
  if (g.pan)
    casino::SetCirclePlaces(kPanCircleX, kPanCircleY);
  else
    casino::SetCirclePlaces(kRedDogCircleX, kRedDogCircleY);
  casino::DrawCardTable();
  if (g.pan)
    DrawPanRulesBox();
  else
    DrawRedDogFelt();
  casino::DrawSeatPanel();
  casino::SetupCardTableButtons();
  using enum casino::ButtonState;
  casino::UpdateButtonStates(kAlternate, kAbsent, kEnabled, kEnabled, kEnabled, kEnabled);
}

}  // namespace

void ShuffleIfDue(int decks) {
  if (!g.shuffleDue) return;
  casino::ShuffleShoe(decks);
  g.shuffleDue = false;
  pc::Delay(200);
}

void MoneyBetweenCoups() {
  for (int s = 1; s <= table.n; ++s) {
    casino::TableSeat& seat = table.seat[s];
    if (seat.win > 0) {
      CollectWin(&seat.bank, &seat.win);
      casino::RefreshBank(s);
      casino::RefreshWin(s);
    }
    cardTable.active[s] = seat.bet > 0;
  }
}

// The coup is settled: the roster holds what a close now would leave (the
// circles and wins back in the banks), and a close held meanwhile ends here.
void SaveSettledCoup() {
  casino::SaveSettledCardTableRound();
  ++g.coups;
  casino::EndCommittedPlay();
}

namespace {

void Setup(const casino::GameStart& start) {
  g = State{};
  g.pan = start.game == casino::Game::kSuperPan9;
  casino::SetupTable(casino::TableGame::kCardRoom);
  DrawScreen();
  pc::Randomize();
  g.shuffleDue = true;
  casino::ShowPointer();
}

int Play() {
  for (;;) {
    const char ended = g.pan ? PlayPanCoup() : PlayRedDogCoup();
    if (ended == 'Q') break;
    // QUIT and PLAY AGAIN only: the card room's button 1 never reads REMOVE ALL BETS.
    if (casino::CardTableAfterRound(nullptr) == 'Q') break;
  }
  ClearTheTable();
  StoreAndWrite();
  return 0;
}

}  // namespace

int Run() {
  // Super Pan 9 for its own number, Red Dog for any other. The house rules
  // are read as every card program reads them; no value is used.
  return casino::RunGame({.program = casino::ProgramId::kCardroom,
                          .fallback = casino::Game::kRedDog,
                          .cardPictures = true,
                          .houseRules = true,
                          .setup = Setup,
                          .play = Play,
                          .onClose = OnClose,
                          .help = CardRoomHelp,
                          .hint = CardRoomHint});
}

}  // namespace cardroom

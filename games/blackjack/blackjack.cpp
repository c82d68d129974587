// The blackjack program's start-up: the mode from the roster's game number,
// the card pictures, then the video machine or the table.
#include "games/blackjack/blackjack.h"

#include "common/cards.h"
#include "common/house_rules.h"
#include "common/program.h"
#include "common/roster.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "games/blackjack/blackjack_state.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace blackjack {

BlackjackState g;

namespace {

constexpr int kVideoGame = 11, kTableGame = 31;

// Started with a number that is neither of its games (by hand, or after
// another program), the program plays the table: the card-table game the
// launcher's index lists as blackjack.
int OwnGameId() {
  if (casino::roster.GameId != kVideoGame && casino::roster.GameId != kTableGame)
    casino::roster.GameId = kTableGame;
  return casino::roster.GameId;
}

}  // namespace

void BeginRound(char) {}
void CloseDefault(char) {}
void EndRound() {}

int Run() {
  casino::BeginProgram(casino::ProgramId::kCardshoe);
  g = BlackjackState{};
  casino::ReadRoster();
  if (casino::roster.PlayerCount <= 0) {
    pc::ConsoleWrite("No players are seated: the casino starts from the launcher (lobby).\n");
    return 1;
  }
  g.mode = OwnGameId() == kVideoGame ? kVideo : kTable;
  g.layout = g.mode == kVideo ? kVideoLayout : kTableLayout;
  casino::StartGraphics();
  casino::ResetPointer();
  casino::LoadGlyphTable();
  casino::LoadCardImages();
  casino::ReadHouseRules();
  if (g.mode == kTable) casino::SetupTable(casino::TableGame::kBlackjack);
  const int code = g.mode == kVideo ? VideoRun() : TableRun();
  gfx::CloseGraph();
  return code;
}

}  // namespace blackjack

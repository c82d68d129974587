// The blackjack program's start-up: the mode from the roster's game number,
// the card pictures, then the video machine or the table.
#include "games/blackjack/blackjack.h"

#include "common/cards.h"
#include "common/committed_play.h"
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

}  // namespace

void BeginRound(char closeDefault) { casino::BeginCommittedPlay(closeDefault); }
void CloseDefault(char key) { casino::SetCloseDefault(key); }
// The video machine's turn loop ends the committed play itself, after the
// roster is written; the table ends it here.
void EndRound() {
  if (g.mode == kTable) casino::EndCommittedPlay();
}

int Run() {
  casino::BeginProgram(casino::ProgramId::kCardshoe);
  g = BlackjackState{};
  casino::ReadRoster();
  casino::RequirePlayers();
  // Started with a number that is neither of its games (by hand, or after
  // another program), it plays the table: the game the launcher's index
  // lists as blackjack among the card tables.
  g.mode = casino::TakeOwnGameId({kVideoGame, kTableGame}, kTableGame) == kVideoGame ? kVideo : kTable;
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

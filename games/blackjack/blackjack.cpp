// The blackjack program's start-up: the mode from the roster's game number,
// the card pictures, then the video machine or the table.
#include "games/blackjack/blackjack_help.h"
#include "games/blackjack/blackjack.h"

#include "common/cards.h"
#include "common/committed_play.h"
#include "common/game_program.h"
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

void BeginRound(char closeDefault) { casino::BeginCommittedPlay(closeDefault); }
void CloseDefault(char key) { casino::SetCloseDefault(key); }
// The video machine's turn loop ends the committed play itself, after the
// roster is written; the table ends it here.
void EndRound() {
  if (g.mode == BlackjackMode::kTable) casino::EndCommittedPlay();
}

namespace {

void Setup(const casino::GameStart& start) {
  g = BlackjackState{};
  g.mode = start.game == casino::Game::kVideoBlackjack ? BlackjackMode::kVideo : BlackjackMode::kTable;
  g.layout = g.mode == BlackjackMode::kVideo ? kVideoLayout : kTableLayout;
  if (g.mode == BlackjackMode::kVideo)
    VideoSetup();
  else
    TableSetup();
}

int Play() { return g.mode == BlackjackMode::kVideo ? VideoPlay() : TablePlay(); }

void OnClose() {
  if (g.mode == BlackjackMode::kVideo)
    VideoClose();
  else
    TableClose();
}

}  // namespace

int Run() {
  // Started with a number that is neither of its games (by hand, or after
  // another program), it plays the table: the game the launcher's index
  // lists as blackjack among the card tables.
  return casino::RunGame({.program = casino::ProgramId::kCardshoe,
                          .fallback = casino::Game::kBlackjack,
                          .cardPictures = true,
                          .houseRules = true,
                          .setup = Setup,
                          .play = Play,
                          .onClose = OnClose,
                          .help = BlackjackHelp,
                          .hint = BlackjackHint});
}

}  // namespace blackjack

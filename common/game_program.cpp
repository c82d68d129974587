#include "common/game_program.h"

#include "common/cards.h"
#include "common/house_rules.h"
#include "common/roster.h"
#include "common/screen_kit.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace casino {
namespace {

// The running program's close function, kept by value: a plan passed as a
// temporary is gone once RunGame has been left by pc::Exit.
void (*g_onClose)() = nullptr;
const ResetHook kResetClose([] { g_onClose = nullptr; });

bool ChooseGame(const GamePlan& plan, Game* game) {
  if (const GameInfo* own = FindGame(roster.GameId); own && own->program == plan.program) {
    *game = own->game;
    return true;
  }
  if (plan.ask) {
    pc::ConsoleClear();
    if (!plan.ask(game)) return false;
  } else {
    *game = plan.fallback;
  }
  roster.GameId = Number(*game);
  return true;
}

// The handler of the window's close while play runs: the game's part, then
// the end.
void CloseGame() {
  if (g_onClose) g_onClose();
  pc::Exit(0);
}

}  // namespace

int RunGame(const GamePlan& plan) {
  BeginProgram(plan.program);
  ReadRoster();
  RequirePlayers();
  Game game = plan.fallback;
  if (!ChooseGame(plan, &game)) return 0;

  StartGraphics();
  ResetPointer();
  if (plan.cardPictures) {
    LoadGlyphTable();
    LoadCardImages();
  }
  const int rules = plan.houseRules ? ReadHouseRules() : 0;
  if (plan.setup) plan.setup(GameStart{game, rules});

  g_onClose = plan.onClose;
  pc::SetCloseHandler(CloseGame);
  SetHelpProviders(plan.help, plan.hint);
  const int code = plan.play ? plan.play() : 0;
  SetHelpProviders(nullptr, nullptr);
  pc::SetCloseHandler(nullptr);
  g_onClose = nullptr;
  gfx::CloseGraph();
  return code;
}

}  // namespace casino

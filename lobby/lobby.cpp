// The launcher's start-up and its selection loop: a game is chosen, the
// roster is brought up to date for it, its program runs, and the index comes
// back when it ends.
#include "lobby/lobby.h"

#include <cstdio>
#include <string>

#include "common/program.h"
#include "common/roster.h"
#include "common/round_journal.h"
#include "common/screen_kit.h"
#include "lobby/index_help.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace lobby {
namespace {

// What the launcher last had to say about a round cut short.
std::string notice;

// A round a game left cut short (killed, its display or power lost) is
// finished before anything else, and the launcher says so.
void FinishCutShortRound() {
  notice = casino::FinishCutShortRound();
  if (!notice.empty()) std::fprintf(stderr, "%s\n", notice.c_str());
}

// Nothing is on a table in the launcher: closing its window just ends it.
void CloseWindow() { pc::Exit(0); }

// The chosen game by key or by a click in its cell; 0 for anything else.
int ChosenGame(const casino::Command& c) {
  if (const casino::GameInfo* g = GameForKey(static_cast<char>(c.key))) return casino::Number(g->game);
  if (c.key == ' ' && c.clicked) return GameIdAt(c.x, c.y);
  return 0;
}

// A strip of the index cleared to its background, for a line in place of
// the one there.
void ClearStrip(int top, int bottom) {
  casino::HidePointer();
  casino::DrawPlainBox(0, top, 639, bottom, 9);
  casino::ShowPointer();
}

// "One moment, please..." goes, for a line that says why no game starts.
void ClearMessageStrip() { ClearStrip(222, 235); }

void PlayGame(int gameId) {
  const casino::GameInfo* game = GameForId(gameId);
  pc::Delay(250);
  CentredText(320, 225, 15, "One moment, please...");

  // A round cut short that could not be finished yet belongs to the roster
  // in the file: it is tried again, and while it still waits no game starts
  // (nor is the roster renamed for one), so that it can be finished later
  // over the very roster it left.
  if (casino::JournalWaiting()) {
    FinishCutShortRound();
    if (casino::JournalWaiting()) {
      ClearMessageStrip();
      CentredText(320, 225, 15, "The game cannot start while a round cut short waits to be finished.");
      pc::Delay(2000);
      DrawIndex();
      if (!notice.empty()) ShowNotice(240, 15, notice);
      return;
    }
    // Finished now: the players read what it paid before their game starts
    // (in place of the line that said it waited).
    if (!notice.empty()) {
      ClearStrip(238, 263);
      ShowNotice(240, 15, notice);
      pc::Delay(2000);
    }
  }

  // The last game wrote the banks and bets; pick them up, name the new game.
  // A roster this program could not write stays as it has it: the file then
  // holds an older one.
  if (!casino::RosterUnsaved()) casino::ReadRoster();
  casino::roster.GameId = gameId;
  if (!casino::WriteRoster()) {
    // The game would start on whatever the file holds: another evening's
    // players, perhaps. It is not started.
    ClearMessageStrip();
    CentredText(320, 225, 15, "The game cannot start: the players' money could not be saved.");
    pc::Delay(2000);
    DrawIndex();
    return;
  }

  // The game shares the launcher's lock for as long as it runs, so no other
  // program gets in while it starts or after it ends. A missing program or
  // one that fails is no different from one that ended.
  casino::HandOnRosterLock();
  notice.clear();
  pc::RunProgram(casino::Traits(game->program).file);
  casino::KeepRosterLock();
  FinishCutShortRound();

  gfx::CloseGraph();
  pc::CloseDisplay();
  casino::StartGraphics();
  casino::ResetPointer();
  casino::ShowPointer();
  DrawIndex();
  if (!notice.empty()) ShowNotice(240, 15, notice);
}

}  // namespace

void CentredText(int x, int y, int colour, const char* text) {
  casino::HidePointer();
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::SetColor(colour);
  gfx::OutTextXY(x, y, text);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  casino::ShowPointer();
}

void ShowNotice(int y, int colour, const std::string& text) {
  constexpr size_t kColumns = 78;
  std::string first = text, second;
  const size_t space = text.size() > kColumns ? text.rfind(' ', kColumns) : std::string::npos;
  if (space != std::string::npos) {
    first = text.substr(0, space);
    second = text.substr(space + 1);
  }
  for (std::string* line : {&first, &second})
    if (line->size() > kColumns) line->resize(kColumns);
  CentredText(320, y, colour, first.c_str());
  if (!second.empty()) CentredText(320, y + 12, colour, second.c_str());
}

int Run() {
  casino::BeginProgram(casino::ProgramId::kLobby);
  notice.clear();
  // A second launcher on this roster ends here, before it shows or writes a
  // thing.
  casino::OpenRoster();
  pc::SetCloseHandler(CloseWindow);
  SetupExitButton();

  casino::StartGraphics();
  casino::ResetPointer();
  FinishCutShortRound();
  casino::roster.GameId = 0;
  TitleScreen(notice);
  CasinoSetup();
  // A round that could not be finished above belongs to the roster the
  // setup has now replaced: it is set aside, and no later start finishes it
  // over the new players' money. (A setup that could not be written left
  // the old roster, and the round still waits for it.)
  if (casino::JournalWaiting() && !casino::RosterUnsaved()) {
    notice = casino::SetWaitingJournalAside();
    if (!notice.empty()) std::fprintf(stderr, "%s\n", notice.c_str());
  }
  // Read back what the setup wrote, unless it could not be written: the file
  // then holds an older evening's players.
  if (!casino::RosterUnsaved()) casino::ReadRoster();
  Standing seated[casino::kMaxSeats + 1];
  for (int k = 1; k <= casino::kMaxSeats; ++k) seated[k].start = casino::roster.Bank[k];
  casino::ShowPointer();
  DrawIndex();
  if (!notice.empty()) ShowNotice(240, 15, notice);

  // F2 at the index: no choice is open here, and the hint says so.
  casino::SetHelpProviders(IndexHelp, [](casino::Hint*) { return false; });
  for (;;) {
    // A cursor key's scan code would otherwise choose a game (Left is K).
    const casino::Command c = casino::WaitForCommand();
    const int gameId = ChosenGame(c);
    if (gameId != 0)
      PlayGame(gameId);
    else if (c.key == kHistoryKey)
      ShowHistoryScreen();
    else if (c.key == 'X')
      break;
  }
  casino::SetHelpProviders(nullptr, nullptr);

  // The evening's standings before the casino closes: the banks the last
  // game left against the bankroll each player sat down with.
  if (!casino::RosterUnsaved()) casino::ReadRoster();
  for (int k = 1; k <= casino::kMaxSeats; ++k) {
    seated[k].present = k <= casino::roster.PlayerCount;
    seated[k].name = casino::roster.PlayerName[k];
    seated[k].now = casino::roster.Bank[k];
  }
  ShowStandingsScreen(seated);

  gfx::CloseGraph();
  pc::CloseDisplay();
  return 0;
}

}  // namespace lobby

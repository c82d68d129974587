// Casino Setup: the players' names, one starting bankroll for all, sound on
// or off; ends by writing the roster.
#include <cstdio>
#include <string>

#include "common/roster.h"
#include "common/round_history.h"
#include "common/screen_kit.h"
#include "lobby/lobby.h"
#include "platform/gfx.h"

namespace lobby {
namespace {

constexpr int kNameLength = 8;

bool ClickIn(const casino::Command& c, int x1, int y1, int x2, int y2) {
  return c.clicked && c.x >= x1 && c.x <= x2 && c.y >= y1 && c.y <= y2;
}

void Prompt(int line) {
  const int y = 20 * line + 70;
  char text[16];
  std::snprintf(text, sizeof text, "%d: >", line);
  casino::HidePointer();
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::SetColor(gfx::kLightRed);
  gfx::OutTextXY(200, y, text);
  casino::ShowPointer();
}

// Asks for names until four are given or one is left empty; returns how many
// were given.
int EnterNames() {
  int used = 0;
  std::string last;
  for (int i = 1; i <= casino::kMaxSeats; ++i) {
    const int y = 20 * i + 70;
    Prompt(i);
    last = casino::EnterText(232, y, gfx::kLightRed, kNameLength);
    casino::roster.PlayerName[i] = last;
    casino::DrawBox(224, y, 231, y + 8, gfx::kWhite, gfx::kWhite);  // the ">" goes
    used = i;
    if (last.empty()) break;
  }
  if (last.empty()) {
    const int y = 20 * used + 70;
    casino::DrawBox(200, y, 231, y + 8, gfx::kWhite, gfx::kWhite);  // the unused prompt goes
    --used;
  }
  return used;
}

void Names() {
  casino::HidePointer();
  casino::DrawBox(0, 0, 639, 349, gfx::kWhite, gfx::kWhite);
  CentredText(319, 25, gfx::kLightRed, "Casino Setup");
  CentredText(319, 70, gfx::kLightRed, "Enter each players name (maximum of 4):");
  casino::ShowPointer();

  for (int k = 1; k <= casino::kMaxSeats; ++k) casino::roster.PlayerName[k].clear();
  casino::ResetPointer();
  for (;;) {
    casino::roster.PlayerCount = EnterNames();
    if (casino::roster.PlayerCount > 0) break;
    CentredText(319, 120, gfx::kLightBlue, "You must enter at least one name.");
    CentredText(319, 130, gfx::kLightBlue, "Press RETURN to start over again.");
    casino::WaitForCommand();
    casino::DrawBox(100, 120, 540, 140, gfx::kWhite, gfx::kWhite);
  }
}

const char* BankrollText(int bankroll) {
  switch (bankroll) {
    case 2500: return " 2,500";
    case 5000: return " 5,000";
    case 10000: return "10,000";
    default: return " 1,000";
  }
}

int NextBankroll(int bankroll) {
  switch (bankroll) {
    case 1000: return 2500;
    case 2500: return 5000;
    case 5000: return 10000;
    default: return 1000;
  }
}

// One choice box: redraw its line, wait, and return the key, with clicks on
// CONTINUE or on the box turned into "C" or the box's key. Cursor and
// function keys are no choice (the scan codes of F8, F9 and Delete are B, C
// and S).
int ChoiceLine(int x1, int y1, int x2, int y2, int textY, const std::string& text, char key) {
  casino::HidePointer();
  casino::DrawBox(x1, y1, x2, y2, gfx::kWhite, gfx::kWhite);
  CentredText(319, textY, gfx::kBlack, text.c_str());
  casino::ShowPointer();
  casino::ShowPointer();
  const casino::Command c = casino::WaitForCommand();
  casino::HidePointer();
  if (ClickIn(c, 279, 311, 359, 329)) return 'C';
  if (ClickIn(c, x1 + 1, y1 + 1, x2 - 1, y2 - 1)) return key;
  return c.key;
}

int Bankroll() {
  casino::DrawBox(279, 310, 359, 330, gfx::kBlack, gfx::kBlack);
  casino::DrawBox(281, 312, 357, 328, gfx::kWhite, gfx::kWhite);
  CentredText(319, 317, gfx::kBlack, "CONTINUE");
  casino::DrawBox(227, 195, 411, 213, gfx::kBlack, gfx::kBlack);

  int bankroll = 1000;
  for (;;) {
    const int c = ChoiceLine(229, 197, 409, 211, 201, std::string("B: Bankroll = $") + BankrollText(bankroll), 'B');
    if (c == 'C') return bankroll;
    if (c == 'B') bankroll = NextBankroll(bankroll);
  }
}

void Sound() {
  casino::roster.SoundOn = 1;
  casino::DrawBox(243, 225, 395, 243, gfx::kBlack, gfx::kBlack);
  for (;;) {
    const int c = ChoiceLine(245, 227, 393, 241, 231,
                             std::string("S: Sound On?  ") + (casino::roster.SoundOn == 1 ? "YES" : "NO "), 'S');
    if (c == 'C') return;
    if (c == 'S') casino::roster.SoundOn = casino::roster.SoundOn == 1 ? 0 : 1;
  }
}

}  // namespace

void CasinoSetup() {
  Names();
  const int bankroll = Bankroll();
  for (int k = 1; k <= casino::kMaxSeats; ++k) {
    casino::roster.Bank[k] = k <= casino::roster.PlayerCount ? bankroll : 0;
    casino::roster.Bet[k] = 0;
  }
  Sound();
  casino::roster.EffectsOn = 1;
  casino::AssignTablePositions();
  // The first roster of a session: the one write that may make the file, so
  // that the players still reach the games should it have gone missing.
  casino::WriteNewRoster();
  // The evening's history begins here: each seat with its starting bank.
  casino::BeginHistorySession();
}

}  // namespace lobby

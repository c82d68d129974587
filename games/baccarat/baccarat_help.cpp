// Baccarat's help page and, on request, what the current seat's stakes return.
#include "games/baccarat/baccarat_help.h"

#include <cstdio>
#include <string>

#include "common/help_screen.h"
#include "common/seat_panel.h"
#include "games/baccarat/baccarat_odds.h"
#include "games/baccarat/baccarat_rules.h"
#include "games/baccarat/baccarat_state.h"
#include "platform/gfx.h"

namespace baccarat {
namespace {

const casino::OddsBook& Book() { return casino::GameOddsBook(BaccaratOddsRows); }

std::string Return(const char* bet) {
  const casino::OddsRow* r = casino::FindOddsRow(Book(), bet);
  return r ? casino::Percent(r->returnPercent) : std::string("?");
}

}  // namespace

void BaccaratHelp(casino::HelpText* help) {
  help->title = "BACCARAT";
  help->Heading("How a coup goes");
  help->Add("Each player stakes on Player or on Banker (not both) and, besides, on Tie.");
  help->Add("DEAL gives two cards to each hand from the eight-deck shoe; a hand counts");
  help->Add("its cards' sum, tens dropped (ace 1, ten and faces 0). A third card is");
  help->Add("drawn by the fixed tableau, never by choice; the higher count wins.");
  help->Add("Player pays 1 to 1, Banker 1 to 1 less 5 %, Tie 8 to 1; a tie leaves the");
  help->Add("Player and Banker stakes on the table. Stakes stay from coup to coup.");
  help->Add("");
  help->Heading("The tableau");
  help->Add("  A count of 8 or 9 on either hand's two cards: both stand.");
  help->Add("  Player draws on 0-5 and stands on 6-7.");
  help->Add("  Banker, when Player stood, draws on 0-5 and stands on 6-7; when Player");
  help->Add("  drew, Banker draws on 0-2; on 3 unless Player's third card is 8; on 4");
  help->Add("  against 2-7; on 5 against 4-7; on 6 against 6-7; and stands on 7.");
  help->Add("");
  help->Heading("Keys and clicks");
  help->Add("  1..4 or a seat's button   that seat stakes");
  help->Add("  P, B or a click on a spot  the chip size on Player or on Banker");
  help->Add("  T                          a Tie stake on, or off again");
  help->Add("  A or the seat's button     sets the chip size (0 to 999)");
  help->Add("  R                          takes off the seat's stakes (seat choice: all)");
  help->Add("  Q or Escape                back to the seat choice");
  help->Add("  D  DEAL                    deals a coup (at the seat choice)");
  help->Add("  Q  QUIT                    back to the casino (no stake on the table)");
  help->Add("  F1 this help               F2 what the seat's stakes return");
  help->NewPage();
  help->Heading("What each bet returns");
  casino::AddOddsTable(help, Book());
}

bool BaccaratHint(casino::Hint* hint) {
  const Stakes& s = g.stakes[casino::table.current];
  char line[96];
  if (casino::table.mode == casino::TableMode::SeatBetting || s.banker || s.player || s.tie) {
    std::snprintf(line, sizeof line, "Seat %d stakes: Player %d, Banker %d, Tie %d", casino::table.current, s.player,
                  s.banker, s.tie);
    hint->lines.push_back(line);
  }
  hint->lines.push_back("Banker returns " + Return("Banker") + ", Player " + Return("Player") + ",");
  hint->lines.push_back("Tie " + Return("Tie") + ": Banker is the best bet, Tie the worst.");
  hint->y = 60;
  hint->paper = gfx::kWhite;
  hint->edge = gfx::kBlack;
  hint->ink = gfx::kBlack;
  return true;
}

}  // namespace baccarat

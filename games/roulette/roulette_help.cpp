// Roulette's help page and, on request, what the selected spot returns.
#include "games/roulette/roulette_help.h"

#include <cstdio>
#include <string>

#include "common/help_screen.h"
#include "common/seat_panel.h"
#include "games/roulette/roulette_odds.h"
#include "games/roulette/roulette_rules.h"
#include "games/roulette/roulette_table.h"
#include "platform/gfx.h"

namespace roulette {

void RouletteHelp(casino::HelpText* help) {
  help->title = "ROULETTE, DOUBLE ZERO";
  help->Heading("How a spin goes");
  help->Add("Each player takes a seat, sets a chip size and puts chips on the layout;");
  help->Add("SPIN draws one of the 38 pockets (1-36, 0, 00), each as likely. Every chip");
  help->Add("on a spot that covers the pocket is paid; the others are lost. Chips stay");
  help->Add("on the layout from spin to spin (and are bought again) until taken off.");
  help->Add("");
  help->Heading("Keys and clicks");
  help->Add("  1..4 or a seat's button   that seat bets");
  help->Add("  A or the seat's button    sets the seat's chip size (0 to 99)");
  help->Add("  arrow keys                move the selection over the layout");
  help->Add("  Enter                     puts a chip on the selected spot, or takes it off");
  help->Add("  a click on the layout     selects the spot there and puts a chip on it or off");
  help->Add("  R                         takes off the seat's chips (at the seat choice: all)");
  help->Add("  Q or Escape               back to the seat choice");
  help->Add("  S  SPIN                   spins (at the seat choice, with chips down)");
  help->Add("  Q  QUIT                   back to the casino (no chips on the layout)");
  help->Add("  F1 this help              F2 what the selected spot returns");
  help->NewPage();
  help->Heading("What a chip comes back as, stake included, when its spot wins");
  help->Add("  straight-up (one number, 0 or 00)     36 for 1");
  help->Add("  split (two numbers)                   18 for 1");
  help->Add("  trio, street (three numbers)          12 for 1");
  help->Add("  corner (four numbers)                  9 for 1");
  char line[96];
  std::snprintf(line, sizeof line, "  five-number (0, 00, 1, 2, 3)          %2d for 1", ReturnMultiple(5));
  help->Add(line);
  help->Add("  six-line (six numbers)                 6 for 1");
  help->Add("  column, dozen (twelve numbers)         3 for 1");
  help->Add("  even money (1-18, 19-36, red, black,   2 for 1");
  help->Add("    even, odd)");
  help->Add("");
  help->Heading("What each spot returns");
  casino::AddOddsTable(help, casino::GameOddsBook(RouletteOddsRows));
}

bool RouletteHint(casino::Hint* hint) {
  const int k = SpotAtSelection(g.selection);
  if (k == 0) return false;
  const BetSpot& spot = Spot(k);
  const casino::OddsRow* row = casino::FindOddsRow(casino::GameOddsBook(RouletteOddsRows), SpotKindName(spot.kind));
  if (!row) return false;
  char line[96];
  const int covered = PocketCount(spot.pockets);
  std::snprintf(line, sizeof line, "The selected spot: %s, %d pocket%s, paid %d for 1", SpotKindName(spot.kind),
                covered, covered == 1 ? "" : "s", ReturnMultiple(covered));
  hint->lines.push_back(line);
  std::snprintf(line, sizeof line, "It returns %s of what is staked on it.", casino::Percent(row->returnPercent).c_str());
  hint->lines.push_back(line);
  hint->lines.push_back("Every spot but the five-number one returns the same.");
  hint->y = 20;
  hint->paper = gfx::kBlack;   // the message strip
  hint->edge = gfx::kYellow;   // the layout's frames
  hint->ink = gfx::kWhite;
  return true;
}

}  // namespace roulette

// Craps' help page and, on request, what the current seat's bets return.
#include "games/craps/craps_help.h"

#include <cstdio>
#include <string>

#include "common/help_screen.h"
#include "common/seat_panel.h"
#include "games/craps/craps_odds.h"
#include "games/craps/craps_rules.h"
#include "games/craps/craps_state.h"
#include "platform/gfx.h"

namespace craps {
namespace {

// The table's $5 rows, the odds at 1x and 5x only: the page a player reads.
bool FiveDollarRow(const casino::OddsRow& r) {
  const std::string& b = r.bet;
  if (b.find("x on ") != std::string::npos)
    return b.find("($5)") != std::string::npos && (b.compare(0, 7, "take 1x") == 0 || b.compare(0, 7, "take 5x") == 0 ||
                                                    b.compare(0, 6, "lay 1x") == 0 || b.compare(0, 6, "lay 5x") == 0);
  return r.stake == 5 || b.find("($6)") != std::string::npos;
}

// The book's name of a cell's bet, or "".
std::string BetName(int row, int col) {
  const std::string n = std::to_string(col);
  switch (row) {
    case kPass: return col == kFlat ? "pass line" : "pass line on " + n;
    case kCome: return col == kFlat ? "come" : "come on " + n;
    case kDontPass: return col == kFlat ? "don't pass" : "don't pass on " + n;
    case kDontCome: return col == kFlat ? "don't come" : "don't come on " + n;
    case kField: return "field";
    case kPlace: return "place " + n;
    case kBig: return "big " + n;
    case kHard: return "hard " + n;
    case kOneRoll:
      if (col == kAnySeven) return "any seven";
      if (col == kAnyCraps) return "any craps";
      if (col == kHorn) return "horn";
      return "one roll " + n;
    default: return "";
  }
}

// What the one bet returns from now on, per dollar on it (odds included),
// counted as the book counts it.
double BetReturn(int row, int col, int32_t stake, int32_t take, int32_t lay) {
  const CrapsSeat one = OneBet(row, col, stake, take, lay);
  const double total = stake + take + lay;
  if (row <= kDontCome && col == kFlat) {
    const bool dont = row == kDontPass || row == kDontCome;
    const int point = row == kCome || row == kDontCome ? 6 : 0;
    return ExpectedBack(one, point, false, dont) / total;
  }
  if (row <= kDontCome) return ExpectedBack(one, col, false) / total;  // on its number
  if (row == kField) return ExpectedBack(one, 4, true) / total;
  if (row == kPlace) return ExpectedBack(one, col == 4 ? 5 : 4, true) / total;
  return ExpectedBack(one, 0, true) / total;
}

}  // namespace

void CrapsHelp(casino::HelpText* help) {
  help->title = "CRAPS";
  help->Heading("How a roll goes");
  help->Add("Players take a seat and put chips on the layout; SHOOT rolls the dice and");
  help->Add("settles every seat's bets in seat order. The first roll of a point cycle");
  help->Add("wins the pass line on 7 or 11 and loses it on 2, 3 or 12 (don't pass the");
  help->Add("other way, 12 a push); any other total is the point, and the line then");
  help->Add("wins when the point comes again before a 7. Come and don't come work the");
  help->Add("same way from the roll after they are made. Bets stay on the layout until");
  help->Add("they are decided or taken down; odds go behind line and come bets.");
  help->Add("");
  help->Heading("Keys and clicks");
  help->Add("  1..4 or a seat's button   that seat bets");
  help->Add("  A  AMOUNT                 sets the seat's chip size (0 to 999)");
  help->Add("  P / D  PASS, DON'T PASS   the line bets (COME, DON'T COME with a point)");
  help->Add("  L  PLACE                  a place bet: the number from the bar below");
  help->Add("  R  PROPOSIT               a proposition bet: hardways, one-roll bets");
  help->Add("  F  the field; O the odds multiple (0: asked at each bet)");
  help->Add("  a click on a bet's spot   puts the chip size there, or takes it off");
  help->Add("  Q                         back to the seat choice");
  help->Add("  S  SHOOT                  rolls the dice (at the seat choice, bets down)");
  help->Add("  R  REMOVE ALL BETS        takes down what may be taken down");
  help->Add("  Q  QUIT                   back to the casino (no bets on the table)");
  help->Add("  F1 this help              F2 what the seat's bets return");
  help->NewPage();
  help->Heading("What each bet returns, at the table's $5 (per bet made)");
  casino::AddOddsTable(help, casino::GameOddsBook(CrapsOddsRows), FiveDollarRow);
}

bool CrapsHint(casino::Hint* hint) {
  const int s = casino::table.current;
  if (s < 1 || s > casino::table.n) return false;
  const CrapsSeat& seat = g.seats[s];
  char line[96];
  std::snprintf(line, sizeof line, "%s's bets and what each returns from here:", casino::table.seat[s].name.c_str());
  hint->lines.push_back(line);
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= kColumns; ++col) {
      const int32_t stake = seat.grid.stake[row][col];
      if (stake <= 0) continue;
      const int32_t take = row <= kOddsRows ? seat.TakeOdds.stake[row][col] : 0;
      const int32_t lay = row <= kOddsRows ? seat.LayOdds.stake[row][col] : 0;
      std::string name = BetName(row, col);
      if (take + lay > 0) name += " with $" + std::to_string(take + lay) + " odds";
      std::snprintf(line, sizeof line, "  $%-4d %-34s %s", stake, name.c_str(),
                    casino::Percent(100 * BetReturn(row, col, stake, take, lay)).c_str());
      if (hint->lines.size() < 14) hint->lines.push_back(line);
    }
  if (hint->lines.size() == 1) hint->lines[0] = casino::table.seat[s].name + " has no bet down.";
  hint->lines.push_back("The best: pass or don't pass with the most odds behind it.");
  hint->y = 125;
  hint->paper = kFelt;
  hint->edge = gfx::kWhite;
  hint->ink = gfx::kWhite;
  return true;
}

}  // namespace craps

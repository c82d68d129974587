// The card room's help pages (Red Dog, Super Pan 9) and the best choice of
// the question open: raise or not, draw or stand.
#include "games/cardroom/cardroom_help.h"

#include <cstdio>
#include <string>

#include "common/card_table.h"
#include "common/help_screen.h"
#include "common/seat_panel.h"
#include "games/cardroom/cardroom_odds.h"
#include "games/cardroom/cardroom_rules.h"
#include "games/cardroom/cardroom_state.h"
#include "platform/gfx.h"

namespace cardroom {
namespace {

void AddTableKeys(casino::HelpText* help) {
  help->Heading("Keys and clicks");
  help->Add("  1..4 or a seat's button    that seat sets its bet (typed in, then Enter)");
  help->Add("  D  DEAL                    deals the coup with the bets standing");
  help->Add("  Y / N or a click on YES/NO answers the question of the coup");
  help->Add("  P  PLAY AGAIN              the next coup, the bets standing");
  help->Add("  Q  QUIT                    back to the casino; the bets go back");
  help->Add("  F1 this help               F2 the best answer to the question asked");
}

std::string Signed(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%+.4f", v);
  return b;
}

}  // namespace

void CardRoomHelp(casino::HelpText* help) {
  if (g.pan) {
    help->title = "SUPER PAN 9";
    help->Heading("How a coup goes");
    help->Add("Each player with a bet gets three cards face up against the dealer's three");
    help->Add("face down, from an eight-deck shoe. A hand scores the last digit of its");
    help->Add("cards' sum: ace 1, two to nine their rank, ten and the faces 0. Each player");
    help->Add("may take one more card; then the dealer shows the three and draws on 0-5.");
    help->Add("The higher score wins 0.95 to 1 (the house keeps 5 %); equal scores tie;");
    help->Add("a lost bet is placed again from the bank in the next coup.");
  } else {
    help->title = "RED DOG";
    help->Heading("How a coup goes");
    help->Add("Every player bets on the same three cards, from a four-deck shoe (aces");
    help->Add("high). Two cards are dealt; the ranks strictly between them, the spread,");
    help->Add("set the odds, and the players may double their bets. The third card wins");
    help->Add("when it falls strictly between the first two. Two consecutive cards tie,");
    help->Add("with no third card; a pair ties unless the third card makes three of a");
    help->Add("kind, which pays 11 to 1.");
    help->Add("");
    help->Heading("Pay table");
    help->Add("  spread 1   5 to 1        spread 2   4 to 1        spread 3   2 to 1");
    help->Add("  spread 4 to 11   1 to 1  consecutive: a tie       pair: a tie");
    help->Add("  three of a kind 11 to 1");
  }
  help->Add("");
  AddTableKeys(help);
  help->NewPage();
  help->Heading("What a coup returns, per unit of the standing bet");
  casino::AddOddsTable(help, casino::GameOddsBook(CardRoomOddsRows), [](const casino::OddsRow& r) {
    return r.bet.compare(0, g.pan ? 11 : 7, g.pan ? "Super Pan 9" : "Red Dog") == 0;
  });
  if (g.pan) {
    help->Add("");
    help->Add("F2 at the question counts both choices exactly for the cards on the felt.");
  } else {
    help->Add("");
    help->Heading("Raise or not, by spread (per unit of the standing bet)");
    for (int spread = 1; spread <= 11; ++spread) {
      const RedDogChoice c = RedDogSpreadNets(2, 2 + spread + 1);
      char line[96];
      std::snprintf(line, sizeof line, "  spread %2d   standing %s   raising %s   %s", spread, Signed(c.stand).c_str(),
                    Signed(c.raise).c_str(), c.raise > c.stand ? "raise" : "do not raise");
      help->Add(line);
    }
  }
}

bool CardRoomHint(casino::Hint* hint) {
  char line[96];
  const int s = casino::table.current;
  if (g.asking == Question::kRaise) {
    const RedDogChoice c = RedDogSpreadNets(g.firstRank, g.secondRank);
    std::snprintf(line, sizeof line, "Spread %d: standing returns %s, raising %s", SpreadOf(g.firstRank, g.secondRank).cell,
                  Signed(c.stand).c_str(), Signed(c.raise).c_str());
    hint->lines.push_back(line);
    hint->lines.push_back("per unit of the standing bet.");
    hint->lines.push_back(c.raise > c.stand ? "Best: YES, double the bet." : "Best: NO, do not double.");
  } else if (g.asking == Question::kDraw && s >= 1 && s <= 4 && g.hand[s].count == 3) {
    const int ranks[3] = {g.hand[s].rank[1], g.hand[s].rank[2], g.hand[s].rank[3]};
    int seen[16], n = 0;
    for (int k = 1; k <= 4; ++k)
      for (int i = 1; k != s && i <= g.hand[k].count && n < 16; ++i) seen[n++] = g.hand[k].rank[i];
    const PanChoice c = PanDrawOrStand(ranks, seen, n);
    std::snprintf(line, sizeof line, "Score %d: standing returns %s, drawing %s", g.hand[s].score,
                  Signed(c.stand - 1).c_str(), Signed(c.draw - 1).c_str());
    hint->lines.push_back(line);
    hint->lines.push_back("per unit in the circle, for the cards on the felt.");
    hint->lines.push_back(c.draw > c.stand ? "Best: YES, draw a card." : "Best: NO, stand.");
  } else {
    return false;
  }
  hint->y = 226;
  hint->paper = gfx::kWhite;  // the question box's colours
  hint->edge = gfx::kLightRed;
  hint->ink = gfx::kLightRed;
  return true;
}

}  // namespace cardroom

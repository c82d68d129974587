// The launcher's help at its index: how the evening runs, the index's keys,
// and the best each game offers by its odds book.
#include "lobby/index_help.h"

#include <cstdio>
#include <string>

#include "common/catalogue.h"
#include "common/help_screen.h"
#include "games/baccarat/baccarat_odds.h"
#include "games/blackjack/blackjack_help.h"
#include "games/cardroom/cardroom_odds.h"
#include "games/craps/craps_odds.h"
#include "games/keno/keno_odds.h"
#include "games/roulette/roulette_odds.h"
#include "games/slots/slots_odds.h"
#include "games/videopoker/poker_odds.h"

namespace lobby {
namespace {

// The book of a game (blackjack's without its simulated shoe).
casino::OddsFn BookOf(casino::Game g) {
  switch (g) {
    case casino::Game::kVideoBlackjack:
    case casino::Game::kBlackjack: return blackjack::ExactBlackjackRows;
    case casino::Game::kVideoPoker: return videopoker::PokerOddsRows;
    case casino::Game::kVideoKeno: return keno::KenoOddsRows;
    case casino::Game::kRoulette: return roulette::RouletteOddsRows;
    case casino::Game::kCraps: return craps::CrapsOddsRows;
    case casino::Game::kBaccarat: return baccarat::BaccaratOddsRows;
    case casino::Game::kRedDog:
    case casino::Game::kSuperPan9: return cardroom::CardRoomOddsRows;
    case casino::Game::kFruits:
    case casino::Game::kBars:
    case casino::Game::kBarsAndSevens: return slots::SlotsOddsRows;
    default: return nullptr;
  }
}

// The row of the game's book that returns most (the card room's and the
// slots' books hold several games: the rows named after this one).
const casino::OddsRow* BestRow(const casino::GameInfo& info) {
  const casino::OddsFn fn = BookOf(info.game);
  if (!fn) return nullptr;
  const casino::OddsBook& book = casino::GameOddsBook(fn);
  std::string own;
  if (info.kind == casino::GameKind::kSlotMachine || info.program == casino::ProgramId::kCardroom)
    own = info.name;
  if (info.game == casino::Game::kVideoBlackjack) own = "video";
  if (info.game == casino::Game::kBlackjack) own = "table";
  const casino::OddsRow* best = nullptr;
  for (const casino::OddsRow& r : book.rows) {
    if (!own.empty() && r.bet.compare(0, own.size(), own) != 0) continue;
    // Keno's rows by hits and craps' odds rows are parts of a bet, not bets.
    if (r.bet.find("spot, ") != std::string::npos || r.bet.find("spots, ") != std::string::npos ||
        r.bet.find("x on ") != std::string::npos)
      continue;
    if (!best || r.returnPercent > best->returnPercent) best = &r;
  }
  return best;
}

}  // namespace

void IndexHelp(casino::HelpText* help) {
  help->title = "THE CASINO";
  help->Heading("The evening");
  help->Add("The players seated at the setup play the games of the index in turn, each");
  help->Add("with the bank the casino gave them; every game's winnings and losses stay");
  help->Add("in the bank from game to game. A game is left by its QUIT and comes back");
  help->Add("here.");
  help->Add("");
  help->Heading("Keys and clicks at the index");
  help->Add("  A..L or a click on a game   plays that game");
  help->Add("  R  HISTORY                  the evening's rounds, seat by seat");
  help->Add("  X  EXIT                     the standings, then the casino closes");
  help->Add("  F1 this help; in a game F1 is its help, F2 its best play now");
  help->NewPage();
  help->Heading("The games, and the most each returns by the odds book");
  char line[128];
  for (const casino::GameInfo& g : casino::Games()) {
    if (!g.key) continue;
    const casino::OddsRow* best = BestRow(g);
    if (best) {
      std::snprintf(line, sizeof line, "  %c  %-15s %8.4f %%  %.44s", g.key, g.name, best->returnPercent,
                    best->bet.c_str());
    } else {
      std::snprintf(line, sizeof line, "  %c  %-15s (its own F1 tells)", g.key, g.name);
    }
    help->Add(line);
  }
  help->Add("");
  help->Add("A return is what comes back, stake included, per 100 staked, played the");
  help->Add("best way; every game's own F1 gives each bet's figure.");
}

}  // namespace lobby

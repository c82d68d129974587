// The games of the odds book. A game adds its function (see
// common/odds_book.h) with one include and one line here.
#include "tools/odds/odds_games.h"

#include "games/roulette/roulette_odds.h"
#include "games/videopoker/poker_odds.h"

const casino::OddsGame kOddsGames[] = {
    {"poker", "draw poker", videopoker::PokerOddsRows, "videopoker"},
    {"roulette", "roulette", roulette::RouletteOddsRows},
};
const int kOddsGameCount = static_cast<int>(sizeof kOddsGames / sizeof kOddsGames[0]);

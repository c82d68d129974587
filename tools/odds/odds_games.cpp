// The games of the odds book. A game adds its function (see
// common/odds_book.h) with one include and one line here.
#include "tools/odds/odds_games.h"

#include "games/baccarat/baccarat_odds.h"
#include "games/blackjack/blackjack_odds.h"
#include "games/cardroom/cardroom_odds.h"
#include "games/keno/keno_odds.h"
#include "games/craps/craps_odds.h"
#include "games/roulette/roulette_odds.h"
#include "games/slots/slots_odds.h"
#include "games/videopoker/poker_odds.h"

const casino::OddsGame kOddsGames[] = {
    {"poker", "draw poker", videopoker::PokerOddsRows, "videopoker"},
    {"keno", "video keno", keno::KenoOddsRows},
    {"roulette", "roulette", roulette::RouletteOddsRows},
    {"blackjack", "blackjack", blackjack::BlackjackOddsRows, nullptr, blackjack::BlackjackCharts},
    {"cardroom", "card room (Red Dog, Super Pan 9)", cardroom::CardRoomOddsRows},
    {"slots", "slot machines (Fruits, Bars, Bars & Sevens)", slots::SlotsOddsRows},
    {"craps", "craps", craps::CrapsOddsRows},
    {"baccarat", "baccarat", baccarat::BaccaratOddsRows},
};
const int kOddsGameCount = static_cast<int>(sizeof kOddsGames / sizeof kOddsGames[0]);

// The house's odds book: what every bet of every game returns under the rules
// of an installation.
//
//   odds DIR [GAME] [--tsv | --charts]
//
// DIR is the installation (standard.cfg and the games' other data files);
// GAME one short name of tools/odds/odds_games.cpp. --tsv prints one line
// per figure: game, bet, stake, return in percent, standard error, method;
// --charts the strategy charts of the games that have them (blackjack).
#include <cstdio>

#include "common/odds_book.h"
#include "tools/odds/odds_games.h"

int main(int argc, char** argv) { return casino::RunOddsBook(argc, argv, kOddsGames, kOddsGameCount, stdout, stderr); }

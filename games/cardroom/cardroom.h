// The card room program: Super Pan 9 for its own GameId (Game::kSuperPan9),
// Red Dog for any other, on the card table for one to four players.
#pragma once

namespace cardroom {

int Run();

// One coup of each game; 'Q' when the players quit during the betting.
char PlayRedDogCoup();
char PlayPanCoup();
// The felts drawn at start-up.
void DrawRedDogFelt();
void DrawPanRulesBox();

// Shared by the coups: the money between coups, the reshuffle when due, and
// the money saved once a coup has settled.
void MoneyBetweenCoups();
void ShuffleIfDue(int decks);
void SaveSettledCoup();

}  // namespace cardroom

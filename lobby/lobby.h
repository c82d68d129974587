// The launcher: title screen, Casino Setup, the game index, and starting the
// game programs one after another until the players choose EXIT.
#pragma once
#include "common/catalogue.h"

namespace lobby {

int Run();

// The games of the index are the catalogue's (common/catalogue.h): each
// with its letter, its cell's text, and its number, whose tens digit is the
// cell's column and units digit its row.

// The game whose index letter is k (upper case), or nullptr.
const casino::GameInfo* GameForKey(char k);
// The index game numbered id, or nullptr.
const casino::GameInfo* GameForId(int id);
// The GameId of the index cell holding the point, or 0 for the gaps and
// everything outside the cells.
int GameIdAt(int x, int y);

// The title picture is read up to this size.
constexpr int kTitlePictureSize = 5000;

// The screens, in the order the launcher shows them.
void TitleScreen();
void CasinoSetup();
void DrawIndex();
// The index's one command button, EXIT (X).
void SetupExitButton();

// 8x8 text at size 1 centred horizontally on x, its top at y.
void CentredText(int x, int y, int colour, const char* text);

}  // namespace lobby

// The launcher: title screen, Casino Setup, the game index, and starting the
// game programs one after another until the players choose EXIT.
#pragma once

namespace lobby {

int Run();

// One game of the index.
struct GameEntry {
  char key;             // "A".."L"
  const char* label;    // 18 characters, padded with blanks
  int gameId;           // 10 x column + row
  const char* program;  // file name of the program, in the current directory
};
constexpr int kGameCount = 12;
extern const GameEntry kGames[kGameCount];

// The game whose key is k (upper case), or nullptr.
const GameEntry* GameForKey(char k);
// The game whose GameId is id, or nullptr.
const GameEntry* GameForId(int id);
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

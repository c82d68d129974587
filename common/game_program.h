// The one way a game program runs, from the roster read at its start to the
// graphics closed at its end. Every game's Run() is a GamePlan handed to
// RunGame:
//
//   1. BeginProgram; the roster is read; with nobody seated the program ends
//      there (RequirePlayers).
//   2. The game: roster.GameId when the catalogue gives it to this program;
//      otherwise the program asks on the text screen (`ask`, slots and
//      baccarat) or plays its `fallback`. The choice goes into roster.GameId,
//      so the house rules reader takes its section and the roster is written
//      back with it.
//      (A round an earlier run left open is finished inside the first
//      ReadRoster, by the round journal, before any of this.)
//   3. Graphics start, the pointer is reset, the card pictures are loaded
//      (`cardPictures`), the house rules are read (`houseRules`).
//   4. `setup`: the game's own data, its seats, its opening screen.
//   5. The close handler and the help providers are set, and `play` runs the
//      rounds until the players leave; it saves what it holds and returns the
//      exit code.
//   6. Graphics close, and Run() returns the code.
//
// The close contract. `onClose` is what closing the window does to the game:
// it runs while `play` runs (at once between plays; within a committed play,
// once that play has been finished by its defaults). It gives every stake not
// yet committed back to its bank, finishes or rolls out what the rules keep on
// the table, writes the roster (and the program's own files) and returns. It
// never ends the program itself: RunGame ends it with exit code 0 after it
// returns (the roster's exit check makes that 1 when the roster could not be
// written). A close during setup, or after play has returned, ends the
// program at once with nothing more written.
#pragma once

#include "common/catalogue.h"
#include "common/help_screen.h"
#include "common/program.h"

namespace casino {

// What the game program starts with.
struct GameStart {
  Game game;           // the game it plays; also in roster.GameId
  int houseRulesRead;  // how many house rules values the file gave (0 without houseRules)
};

struct GamePlan {
  ProgramId program;
  // The game played when the roster names none of the program's own (and the
  // program does not ask).
  Game fallback;
  // Asks which of its games to play, on the text screen, which is cleared
  // first; called only when the roster names none of them. false: the input
  // ended before a game was named, and the program ends with 0, having drawn
  // and written nothing.
  bool (*ask)(Game* chosen) = nullptr;
  bool cardPictures = false;  // the card glyphs and faces
  bool houseRules = false;    // the program's section of the house rules
  void (*setup)(const GameStart& start) = nullptr;
  int (*play)() = nullptr;
  void (*onClose)() = nullptr;
  // F1's pages and F2's best play while play runs (common/help_screen.h).
  HelpFn help = nullptr;
  HintFn hint = nullptr;
};

int RunGame(const GamePlan& plan);

}  // namespace casino

// A seen result is committed. Once anything a stake depends on has been shown
// (cards dealt, reels or ball or dice moving, numbers drawn) the play can no
// longer be called off: closing the window then finishes it by its standing
// default, pays it, saves the roster and ends the program. Stakes not yet
// committed go back to their banks through the program's own close handler,
// as before.
//
// A game marks the play:
//
//   BeginCommittedPlay('D');   // before the first card, reel or die shows
//   ...                        // the play; SetCloseDefault before a wait
//   ...                        // whose no-choice answer differs ('N' for a
//   ...                        // YES/NO question)
//   settle, pay, save the roster
//   EndCommittedPlay();        // a close that came meanwhile ends it here
//
// A close during the play sets Closing(): every wait of the screen kit then
// returns at once with the default key, text and number entry end
// as if Enter was pressed, and tones and pauses take no time. At
// EndCommittedPlay the program's close handler runs (it finds nothing left to
// call off, stores the seats, writes the roster) and the program ends with 0.
#pragma once

namespace casino {

void BeginCommittedPlay(char defaultKey);
void SetCloseDefault(char key);
void EndCommittedPlay();

// A close came during a committed play: the play runs on by its defaults.
bool Closing();
// Whether a committed play runs now.
bool PlayCommitted();

// For the screen kit's waits: the key a wait gives while Closing(). After a
// great many defaults in a row (a wait that never accepts its default) the
// program stops waiting for the play and ends through its close handler, so
// that a close can never hang it.
char CloseDefaultKey();

}  // namespace casino

// An interrupted round is finished, never undone. A game program keeps a
// journal beside the roster, iddata.jnl, from its first read of the roster
// to its end: the roster it started from, the random generator's state, and
// every input it has taken since (platform/input_tape.h), each written
// before the program acts on it, together with a note of each round
// committed and settled and of each roster it saved. The programs are
// deterministic given those, so the journal is enough to take the program
// again through everything it did, with no window and no player, and then
// close it: a committed play then finishes by its defaults and is paid, and
// stakes not yet committed go back, exactly as a close at that moment would
// have done.
//
// A program that ends by itself (a close, a signal it takes, EXIT) removes
// its journal as it ends. One that is killed, loses its display or its power
// leaves it, and the next start (the launcher, or a game started by hand)
// finishes it first: it starts the program the journal names with
// --finish-round, which plays the journal back from its own starting roster,
// writes the roster once, removes the journal and says in one line what the
// round paid. Playing back from the journal's own start makes finishing
// twice give the same roster: a kill during the finishing costs nothing and
// pays nothing twice. Every roster the program saved while it was played is
// checked against the journal's note of it as the play is repeated; a
// journal that cannot be read or followed is set aside as iddata.jnl.bad,
// named in one line, and pays nothing: the roster stays as it is. So is one
// whose roster file has since been replaced (new players seated while it
// waited): the finishing writes only over a roster the journal's own play
// can have left, the one it started from or one saved along the way, and
// the round's history lines go with that write.
//
// A lost display hands the journal straight to a copy of the program with
// no window (finishing as a close would), and else leaves it for the next
// start.
#pragma once
#include <string>

namespace casino {

constexpr char kJournalFile[] = "iddata.jnl";
constexpr char kBadJournalFile[] = "iddata.jnl.bad";

// --- the roster's hooks (common/roster.cpp, common/committed_play.cpp) -----
// The first ReadRoster of a game program, with the lock held and the roster
// file read: a journal left by another run is finished first (the file is
// then read again, and a line on the text screen says what happened); then
// this program's journal begins. Finishing, it supplies the journal's own
// starting roster instead and plays the journal back. True when the file
// must be read again.
bool JournalProgramStart();
// Right after: the roster as read is the journal's start.
void JournalBegin();
void JournalCommitted();
void JournalSettled();
// Before WriteRoster writes rosterBuffer: false while finishing (the file is
// written once, at the end), and a save that differs from the one the
// journal noted ends the finishing as a journal that cannot be followed.
bool JournalBeforeSave();
void JournalAfterSave();
// While finishing, whether the save being made is one the program already
// made (and wrote) when it was played: a history line for it is already
// there.
bool SaveAlreadyMadeInPlay();
// As the program ends: removes a finished journal (live, with the roster
// saved), or writes a finished round's roster and then removes its journal.
// Returns the exit code the program ends with.
int JournalAtExit(int code);
// The display is gone: the journal is handed to a copy of this program with
// no window, which finishes and ends with status 1; without that, it stays.
void JournalDisplayLost();

// --- the next start -----------------------------------------------------
// A journal in the directory is finished (or, damaged, set aside). Returns
// the one line that says so, or "" when there was nothing to say. Call with
// the roster's lock held; it is let go while the finishing program runs.
std::string FinishCutShortRound();
// Whether a journal is still waiting to be finished (its finishing failed).
bool JournalWaiting();
// The launcher has written a new evening's roster over the one a waiting
// journal belongs to: the journal is set aside, so that no later start
// finishes it over the new players. Returns the line that says so, or "".
std::string SetWaitingJournalAside();

// The line's own pieces, for the tests: what the finishing says, from the
// roster it found and the one it wrote.
std::string FinishedRoundLine(int gameId, const unsigned char before[100], const unsigned char after[100],
                              bool committed);

}  // namespace casino

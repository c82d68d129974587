// A line of history per seat per settled round, appended to history.csv
// beside the roster. The history is never read to play: the roster stays the
// record of money. A history that cannot be written (a directory or a FIFO in
// its place, no permission, a full disk) costs the players nothing but the
// lines: it is said once on stderr and the games go on.
//
// A game says what decided the round, and each seat's stake, just before its
// settled-round save:
//
//   casino::NoteRoundOutcome("dice 3+4");
//   casino::NoteRoundStake(seat, stake);        // each seat that played
//   ...                                          // the family's save:
//   casino::WriteRoster();                       // writes the roster, then the lines
//
// WriteRoster appends the noted round's lines right after it wrote the
// roster, so the saves of every family carry the history without a call of
// their own; a save with no round noted (QUIT, a close, the launcher) writes
// none. A seat's win in its line is its money's change since the last line
// of this program (or since the roster was read): the round's net, exactly
// as its Win shows it. A seat whose money changed is written even when its
// stake was not noted.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace casino {

constexpr char kHistoryFile[] = "history.csv";

// What decided the round in a few words ("hand 9S 9H 9D 4C KH, three of a
// kind", "dice 3+4", "pocket 17", "reels cherry plum bar"). Marks a round as
// settled for the next WriteRoster.
void NoteRoundOutcome(const std::string& what);
// A seat that took part in the round, with the money it had at stake. A
// text of its own (a table blackjack seat's hand) replaces the round's
// outcome in its line.
void NoteRoundStake(int seat, double stake, const std::string& ownOutcome = "");
// True while a round is noted and not yet written.
bool RoundNoted();
// True when the noted round has a stake of this seat's.
bool RoundStakeNoted(int seat);

// Called by WriteRoster after the roster was written (or failed to be):
// appends the noted round, if any, and forgets it.
void AppendNotedRound();
// Called by ReadRoster: the banks the seats' wins are counted from.
void TakeRoundBaseline();

// The launcher seats the players: a session begins. One line per seat,
// round 0, outcome "seated", with the starting bank.
void BeginHistorySession();

// For finishing an interrupted round at the next start: while suppressed,
// a noted round is dropped at the save instead of written (a round whose
// lines were already written before the interruption must not be written
// twice). Off at every program start.
void SuppressRoundHistory(bool on);
bool RoundHistorySuppressed();
// How many rounds this program appended to the history so far.
int RoundsAppended();
// Also for finishing: while held, the rounds are kept back in order, to be
// written once the roster they belong to is (WriteHeldRoundHistory), or
// dropped with it when the finishing is given up (DropHeldRoundHistory).
// Either ends the holding; so does every program start.
void HoldRoundHistory();
void WriteHeldRoundHistory();
void DropHeldRoundHistory();

// The file is kept below this size: an append that finds it larger first
// drops the oldest half of its lines (whole lines; the header stays).
constexpr size_t kHistoryLimit = 1u << 20;
// For tests: another limit; 0 gives back kHistoryLimit.
void SetHistoryLimit(size_t bytes);

// A card as the history writes it: rank 2..10, J, Q, K, A (1 or 14) and
// suit C, D, H, S (1..4): "10H", "QS".
std::string CardName(int rank, int suit);

// The game's name in the history (a GameId of the index), "" for none.
const char* HistoryGameName(int gameId);

}  // namespace casino

// The roster: the one 100-byte record of iddata.dat that carries the players,
// their money and the chosen game from program to program.
#pragma once
#include <cstdint>
#include <string>

namespace casino {

constexpr int kRosterSize = 100;
constexpr int kMaxSeats = 4;
constexpr int kMaxNameLength = 10;  // longest name the record holds

// The in-memory roster (seats 1..4; index 0 unused).
struct Roster {
  int PlayerCount = 0;
  int GameId = 0;
  int SoundOn = 0;
  int EffectsOn = 0;
  std::string PlayerName[kMaxSeats + 1];
  double Bank[kMaxSeats + 1] = {};
  double Bet[kMaxSeats + 1] = {};
  int TablePosition[kMaxSeats + 1] = {};
  // A bank or bet whose bytes are no amount (an exponent above
  // kLargestReal48Exponent) is 0 here, and its bytes are kept to be written
  // back as they were as long as the amount stays 0: a figure this program
  // cannot show is never zeroed in the file.
  bool bankKept[kMaxSeats + 1] = {};
  bool betKept[kMaxSeats + 1] = {};
  uint8_t keptBank[kMaxSeats + 1][6] = {};
  uint8_t keptBet[kMaxSeats + 1][6] = {};
};
extern Roster roster;

// The record buffer: survives between calls, holds what was last read or written.
extern uint8_t rosterBuffer[kRosterSize];

// ReadRoster takes the roster's lock first (OpenRoster). WriteRoster
// replaces the file whole (a temporary file, flushed, renamed over it) and
// never creates it; it returns false when the file could not be written:
// the old file is then whole, the failure is on stderr and on the screen
// (TellPlayers), the next WriteRoster tries again, and a program that ends
// with the roster unwritten says so and ends with status 1. A round noted
// for the history (round_history.h) is appended after the write.
void ReadRoster();
bool WriteRoster();
// The launcher's first roster, after Casino Setup: written whether or not a
// file is there.
bool WriteNewRoster();
// True while the last write of the roster failed.
bool RosterUnsaved();
void AssignTablePositions();

// One program per roster: an advisory lock on iddata.lck beside the roster,
// held from the first ReadRoster (or WriteRoster) to the end of the program.
// OpenRoster takes it (again); when another program holds it, it says on the
// text screen that the casino is already open and ends the program with
// status 1, having touched nothing. The launcher calls it before anything
// else and never lets it go while it runs: it hands the lock to the game it
// starts (HandOnRosterLock before, KeepRosterLock after), so there is no
// moment in which a second program could take the roster. A game without
// iddata.dat locks nothing and creates no file.
void OpenRoster();
void ReleaseRoster();
bool RosterLockHeld();
// The held lock is inherited by the next program started (its descriptor
// stays open across exec, named in kRosterLockVariable), and that program's
// OpenRoster adopts it: both hold one lock until the game ends.
void HandOnRosterLock();
// Back to a lock of this program's own (no longer inherited).
void KeepRosterLock();
constexpr char kRosterLockVariable[] = "ROYALE_ROSTER_LOCK_FD";
constexpr char kCasinoOpenText[] = "The casino is already open in another program.";

// The two halves of ReadRoster and WriteRoster that touch no file: the record
// bytes to the in-memory form (names cut to maxNameLength, fields that cannot
// be right mended), and back (seats beyond the count left as they are).
// A character a name may hold: printable ASCII, space to tilde. A name read
// from the record keeps only these (a control byte or a zero stored by a
// faulty writer is dropped before the name is cut to maxNameLength).
inline bool IsNameCharacter(int c) { return c >= 0x20 && c <= 0x7E; }

void RosterFromRecord(const uint8_t record[kRosterSize], int maxNameLength, Roster& out);
void RosterToRecord(const Roster& in, uint8_t record[kRosterSize]);

// Seat colours 1..4 (index 0 unused): light blue, light red, light grey, magenta.
extern const int SeatColours[kMaxSeats + 1];

// The 6-byte real of the file. Encoding rounds to the nearest 39-bit fraction
// (ties to even); magnitudes beyond kLargestReal48 store as kLargestReal48,
// NaN as 0. Decoding gives 0 for an exponent above kLargestReal48Exponent:
// no bank or bet comes near it, so such bytes are not an amount we wrote.
constexpr int kLargestReal48Exponent = 129 + 46;
constexpr double kLargestReal48 = 0x1.fffffffffep46;  // just under 2^47 dollars
void EncodeReal48(double v, uint8_t out[6]);
double DecodeReal48(const uint8_t in[6]);

}  // namespace casino

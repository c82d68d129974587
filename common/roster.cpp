#include "common/roster.h"

#include <errno.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/data_file.h"
#include "common/program.h"
#include "common/round_history.h"
#include "common/round_journal.h"
#include "platform/files.h"
#include "platform/pc.h"

namespace casino {

Roster roster;
uint8_t rosterBuffer[kRosterSize];
const int SeatColours[kMaxSeats + 1] = {0, 9, 12, 7, 5};

namespace {

constexpr char kRosterFile[] = "iddata.dat";
constexpr int kNameOffset = 4, kNameSize = 11, kBankOffset = 48, kBetOffset = 72,
              kPositionOffset = 96, kRealSize = 6;
constexpr uint64_t kFractionOne = 1ull << 39;

// The last write failed: the next one tries again, and an end now is no
// clean end.
bool g_unsaved = false;

ResetHook resetRoster([] {
  roster = Roster{};
  std::memset(rosterBuffer, 0, sizeof rosterBuffer);
  g_unsaved = false;
});

// However the program ends: with the players' money unwritten it is no
// success, and the player is told so.
int ExitFilter(int code) {
  code = JournalAtExit(code);
  if (!g_unsaved) return code;
  std::fprintf(stderr,
               "%s: the players' money since the last save could not be written; "
               "the file holds the banks as they were then\n",
               kRosterFile);
  std::fflush(stderr);
  return code == 0 ? 1 : code;
}

// The display is gone: nothing can be drawn or asked any more. The file
// already holds the last settled round unless its write failed; then that
// write is tried once more, without a word on the screen.
void DisplayLost() {
  if (g_unsaved && pc::WriteFileAtomically(kRosterFile, rosterBuffer, kRosterSize)) g_unsaved = false;
  // A round in play is finished by a copy of the program with no window.
  JournalDisplayLost();
}

struct InstallEndChecks {
  InstallEndChecks() {
    pc::SetExitFilter(ExitFilter);
    pc::SetDisplayLostHandler(DisplayLost);
  }
} installEndChecks;

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

void EncodeReal48(double v, uint8_t out[6]) {
  std::memset(out, 0, kRealSize);
  if (std::isnan(v) || v == 0) return;
  const bool negative = v < 0;
  double m = std::fabs(v);
  if (m > kLargestReal48) m = kLargestReal48;  // also infinity
  int k = 0;
  const double frac = std::frexp(m, &k);  // m = frac * 2^k, frac in [0.5, 1)
  int e = k + 128;                         // m = (2 frac) * 2^(e - 129)
  if (e < 0) return;  // below 2^-129: nearer 0 than the smallest amount
  uint64_t f = 0;
  if (e == 0) {
    e = 1;  // between 2^-129 and 2^-128: 2^-128 is the nearer
  } else {
    // 2 frac - 1 and the scaling are exact; only the rounding to 39 bits is not.
    f = static_cast<uint64_t>(std::nearbyint((2 * frac - 1) * 0x1p39));
    if (f == kFractionOne) {  // rounded up into the next binade
      f = 0;
      ++e;
    }
  }
  const uint64_t field = (negative ? kFractionOne : 0) | f;
  out[0] = static_cast<uint8_t>(e);
  for (int i = 0; i < 5; ++i) out[1 + i] = static_cast<uint8_t>(field >> (8 * i));
}

double DecodeReal48(const uint8_t in[6]) {
  const int e = in[0];
  if (e == 0 || e > kLargestReal48Exponent) return 0;
  uint64_t field = 0;
  for (int i = 0; i < 5; ++i) field |= static_cast<uint64_t>(in[1 + i]) << (8 * i);
  const bool negative = (field >> 39) & 1;
  const double f = static_cast<double>(field & (kFractionOne - 1));
  const double v = std::ldexp(1.0 + f / 0x1p39, e - 129);
  return negative ? -v : v;
}

void RosterFromRecord(const uint8_t record[kRosterSize], int maxNameLength, Roster& out) {
  const uint8_t* b = record;
  // Only four seats exist in the record; a larger count is read as four.
  out.PlayerCount = b[0] > kMaxSeats ? kMaxSeats : b[0];
  out.GameId = b[1];
  out.SoundOn = b[2];
  out.EffectsOn = b[3];
  const int maxName = Clamp(maxNameLength, 0, kMaxNameLength);
  for (int k = 1; k <= kMaxSeats; ++k) {
    if (k <= out.PlayerCount) {
      const uint8_t* n = b + kNameOffset + (k - 1) * kNameSize;
      // A length byte above 10 would run into the next name: take the 10 there are.
      const int len = n[0] > kMaxNameLength ? kMaxNameLength : n[0];
      std::string& name = out.PlayerName[k];
      name.clear();
      for (int i = 1; i <= len && static_cast<int>(name.size()) < maxName; ++i)
        if (IsNameCharacter(n[i])) name.push_back(static_cast<char>(n[i]));
      const uint8_t* bank = b + kBankOffset + (k - 1) * kRealSize;
      const uint8_t* bet = b + kBetOffset + (k - 1) * kRealSize;
      out.Bank[k] = DecodeReal48(bank);
      out.Bet[k] = DecodeReal48(bet);
      out.bankKept[k] = bank[0] > kLargestReal48Exponent;
      out.betKept[k] = bet[0] > kLargestReal48Exponent;
      std::memcpy(out.keptBank[k], bank, kRealSize);
      std::memcpy(out.keptBet[k], bet, kRealSize);
      out.TablePosition[k] = b[kPositionOffset + (k - 1)];
    } else {
      out.PlayerName[k].clear();
      out.Bank[k] = 0;
      out.Bet[k] = 0;
      out.TablePosition[k] = 0;
      out.bankKept[k] = out.betKept[k] = false;
    }
  }
}

void RosterToRecord(const Roster& in, uint8_t record[kRosterSize]) {
  uint8_t* b = record;
  const int count = Clamp(in.PlayerCount, 0, kMaxSeats);
  b[0] = static_cast<uint8_t>(count);
  b[1] = static_cast<uint8_t>(in.GameId);
  b[2] = static_cast<uint8_t>(in.SoundOn);
  b[3] = static_cast<uint8_t>(in.EffectsOn);
  // Seats beyond the count keep the bytes last read or written.
  for (int k = 1; k <= count; ++k) {
    uint8_t* n = b + kNameOffset + (k - 1) * kNameSize;
    // Only a name's printable characters are written, and nothing of an
    // earlier, longer or damaged name stays behind them.
    int len = 0;
    std::memset(n + 1, 0, kMaxNameLength);
    for (const char c : in.PlayerName[k]) {
      if (len == kMaxNameLength) break;
      if (IsNameCharacter(static_cast<unsigned char>(c))) n[1 + len++] = static_cast<uint8_t>(c);
    }
    n[0] = static_cast<uint8_t>(len);
    uint8_t* bank = b + kBankOffset + (k - 1) * kRealSize;
    uint8_t* bet = b + kBetOffset + (k - 1) * kRealSize;
    if (in.bankKept[k] && in.Bank[k] == 0)
      std::memcpy(bank, in.keptBank[k], kRealSize);
    else
      EncodeReal48(in.Bank[k], bank);
    if (in.betKept[k] && in.Bet[k] == 0)
      std::memcpy(bet, in.keptBet[k], kRealSize);
    else
      EncodeReal48(in.Bet[k], bet);
    b[kPositionOffset + (k - 1)] = static_cast<uint8_t>(in.TablePosition[k]);
  }
}

namespace {
// Read only: the roster is never changed here, and a read-only file still
// gives the players. A short file fills what it holds; the rest keeps its
// last content.
void ReadRecord() {
  uint8_t record[kRosterSize];
  const long got = ReadDataFile(kRosterFile, record, kRosterSize);
  if (got > 0) std::memcpy(rosterBuffer, record, static_cast<size_t>(got));
}
}  // namespace

void ReadRoster() {
  OpenRoster();
  ReadRecord();
  // A game's first read: a round cut short is finished before anything
  // else, and the journal of this run begins with the roster as read.
  if (JournalProgramStart()) ReadRecord();
  JournalBegin();
  RosterFromRecord(rosterBuffer, CurrentProgram().nameLength, roster);
  TakeRoundBaseline();
}

namespace {

bool SaveRecord(bool create) {
  std::string why;
  struct stat st;
  const bool missing = lstat(kRosterFile, &st) != 0 && errno == ENOENT;
  if (missing && !create) {
    // No program creates a missing roster. Without players there is nothing
    // to keep; with players their money has nowhere to go.
    if (roster.PlayerCount == 0) return true;
    why = "the file is missing";
  } else if (pc::WriteFileAtomically(kRosterFile, rosterBuffer, kRosterSize, &why)) {
    if (g_unsaved) std::fprintf(stderr, "%s: written again\n", kRosterFile);
    g_unsaved = false;
    return true;
  }
  const std::string line = "could not be saved: " + why +
                           "; the old file is kept, and it is tried again after the next round";
  pc::ReportFile(kRosterFile, line.c_str());
  g_unsaved = true;
  TellPlayers("THE PLAYERS' MONEY COULD NOT BE SAVED!");
  return false;
}

}  // namespace

bool WriteRoster() {
  OpenRoster();
  RosterToRecord(roster, rosterBuffer);
  // Finishing a round cut short, the file is written once, at the end; the
  // rounds the program had saved in play have their history lines already.
  if (!JournalBeforeSave()) {
    SuppressRoundHistory(SaveAlreadyMadeInPlay());
    AppendNotedRound();
    SuppressRoundHistory(false);
    return true;
  }
  const bool saved = SaveRecord(false);
  // A settled round leaves its line of history with the save (the roster
  // stays the record of money: a failed save is tried again at the next
  // round, and the history says what the players now have).
  AppendNotedRound();
  // Noted last: a journal that notes a save has its history line too.
  JournalAfterSave();
  return saved;
}

bool WriteNewRoster() {
  OpenRoster();
  RosterToRecord(roster, rosterBuffer);
  return SaveRecord(true);
}

bool RosterUnsaved() { return g_unsaved; }

void AssignTablePositions() {
  static const int kPositions[kMaxSeats + 1][kMaxSeats + 1] = {
      {0, 0, 0, 0, 0}, {0, 3, 0, 0, 0}, {0, 2, 3, 0, 0}, {0, 1, 2, 3, 0}, {0, 1, 2, 3, 4}};
  const int n = Clamp(roster.PlayerCount, 0, kMaxSeats);
  for (int k = 1; k <= kMaxSeats; ++k) roster.TablePosition[k] = kPositions[n][k];
}

}  // namespace casino

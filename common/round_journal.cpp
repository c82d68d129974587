#include "common/round_journal.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/catalogue.h"
#include "common/money.h"
#include "common/program.h"
#include "common/roster.h"
#include "common/round_history.h"
#include "platform/files.h"
#include "platform/input_tape.h"
#include "platform/pc.h"

namespace casino {
namespace {

// --- the file ----------------------------------------------------------------
// Header: magic (8), format (2), program (1), 0 (1), the program's version
// (4), the starting roster (100), the generator's state (32), CRC-32 of all
// before (4). Then the tape's entries.
constexpr uint8_t kMagic[8] = {'R', 'C', 'J', 'O', 'U', 'R', 'N', 0x1A};
constexpr uint16_t kFormat = 1;
constexpr size_t kHeaderSize = 8 + 2 + 1 + 1 + 4 + kRosterSize + 32 + 4;
constexpr size_t kMostJournal = 256u << 20;  // far beyond an evening's play
constexpr int kProgramCount = 9;
// A program's own number: raised whenever a change to it would take its
// input differently, so that a journal it wrote before is not followed
// wrongly after an update (it is set aside instead).
constexpr uint32_t kProgramVersion[kProgramCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
const char* ProgramFile(int program) { return Traits(static_cast<ProgramId>(program)).file; }

// The program's notes among the tape's entries.
enum MarkKind : uint8_t { kMarkCommitted = 1, kMarkSettled = 2, kMarkSaved = 3 };

struct Header {
  int program = 0;
  uint8_t roster[kRosterSize] = {};
  uint64_t random[4] = {};
};

using pc::tape::GetLe;
using pc::tape::PutLe;

std::vector<uint8_t> EncodeHeader(const Header& h) {
  std::vector<uint8_t> out(kMagic, kMagic + 8);
  PutLe(&out, kFormat, 2);
  out.push_back(static_cast<uint8_t>(h.program));
  out.push_back(0);
  PutLe(&out, kProgramVersion[h.program], 4);
  out.insert(out.end(), h.roster, h.roster + kRosterSize);
  for (const uint64_t w : h.random) PutLe(&out, w, 8);
  PutLe(&out, pc::tape::Crc32(out.data(), out.size()), 4);
  return out;
}

// The header's verdict: "" when it is one of ours, for a program we have.
std::string DecodeHeader(const std::vector<uint8_t>& bytes, Header* h) {
  if (bytes.size() < 8 || std::memcmp(bytes.data(), kMagic, 8) != 0) return "it is no journal of this casino";
  if (bytes.size() < kHeaderSize) return "it is cut short";
  const uint8_t* p = bytes.data();
  if (pc::tape::Crc32(p, kHeaderSize - 4) != GetLe(p + kHeaderSize - 4, 4)) return "it is damaged";
  if (GetLe(p + 8, 2) != kFormat) return "it was written by another version of the casino";
  const int program = p[10];
  if (program < 1 || program >= kProgramCount) return "it names no game of this casino";
  if (GetLe(p + 12, 4) != kProgramVersion[program])
    return std::string("it was written by another version of ") + ProgramFile(program);
  h->program = program;
  std::memcpy(h->roster, p + 16, kRosterSize);
  for (int i = 0; i < 4; ++i) h->random[i] = GetLe(p + 16 + kRosterSize + 8 * i, 8);
  return "";
}

void SyncDirectory() {
  const int d = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d < 0) return;
  fsync(d);
  close(d);
}

bool WriteAll(int fd, const uint8_t* bytes, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// A new journal appears whole or not at all: written beside, flushed, renamed.
int CreateJournal(const std::vector<uint8_t>& header, std::string* why) {
  const char* temp = "iddata.jnl.new";
  const int fd = open(temp, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    *why = std::strerror(errno);
    return -1;
  }
  if (!WriteAll(fd, header.data(), header.size()) || fdatasync(fd) != 0 || rename(temp, kJournalFile) != 0) {
    *why = std::strerror(errno ? errno : EIO);
    close(fd);
    unlink(temp);
    return -1;
  }
  SyncDirectory();
  // The descriptor now belongs to iddata.jnl: entries are appended to it.
  return fd;
}

// Reads the whole journal (a regular file only). "" or what is wrong.
std::string ReadJournal(std::vector<uint8_t>* bytes) {
  const int fd = open(kJournalFile, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? "it is missing" : "it cannot be read";
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return "it is no regular file";
  }
  if (static_cast<uint64_t>(st.st_size) > kMostJournal) {
    close(fd);
    return "it is far too large";
  }
  bytes->resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  while (got < bytes->size()) {
    const ssize_t n = read(fd, bytes->data() + got, bytes->size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  bytes->resize(got);
  return "";
}

// Sets a journal that must not be followed aside, and says so.
std::string SetAside(const std::string& why) {
  rename(kJournalFile, kBadJournalFile);
  SyncDirectory();
  return std::string(kJournalFile) + ": the round cut short is not followed (" + why +
         "); it is kept as " + kBadJournalFile + " and nothing was paid";
}

// --- the program's state -------------------------------------------------------

bool g_started = false;  // the first ReadRoster has been seen

// Playing: the journal being written.
struct FileSink final : pc::tape::Sink {
  int fd = -1;
  bool Put(const uint8_t* bytes, size_t size, bool durable) override;
};
FileSink g_sink;
dev_t g_dirDev = 0;  // the directory the journal was begun in
ino_t g_dirIno = 0;
bool g_keep = false;  // the journal is left for the next start (handed on)

// Finishing.
bool g_finishing = false;
bool g_loaded = false;
bool g_bad = false;
bool g_committedOpen = false;
std::vector<std::array<uint8_t, kRosterSize>> g_savesInPlay;
size_t g_saves = 0;
uint8_t g_found[kRosterSize];  // the roster file as the finishing found it
uint8_t g_start[kRosterSize];  // the roster the journal starts from
// Every roster saved as the journal is played again: with its start, the
// rosters its own play can have left in the file.
std::vector<std::array<uint8_t, kRosterSize>> g_savesAgain;
std::string g_waitingLine;

void StopJournal(bool remove) {
  pc::tape::Stop();
  if (g_sink.fd >= 0) close(g_sink.fd);
  g_sink.fd = -1;
  if (remove) {
    unlink(kJournalFile);
    SyncDirectory();
  }
}

bool FileSink::Put(const uint8_t* bytes, size_t size, bool durable) {
  if (fd < 0) return false;
  if (WriteAll(fd, bytes, size) && (!durable || fdatasync(fd) == 0)) return true;
  // Without a whole journal a kill could only be followed wrongly: none at all.
  std::fprintf(stderr, "%s: could not be written (%s); a round cut short by a kill will not be finished\n",
               kJournalFile, std::strerror(errno ? errno : EIO));
  close(fd);
  fd = -1;
  unlink(kJournalFile);
  return false;
}

bool InJournalDirectory() {
  struct stat st;
  return stat(".", &st) == 0 && st.st_dev == g_dirDev && st.st_ino == g_dirIno;
}

void Reset() {
  // Only a process that runs programs one after another (a test) gets here
  // with a journal still open: the program before is over, and its journal
  // with it, if this is still its directory.
  if (g_sink.fd >= 0) {
    close(g_sink.fd);
    if (InJournalDirectory()) unlink(kJournalFile);
  }
  g_sink.fd = -1;
  pc::tape::Stop();
  g_started = false;
  g_keep = false;
  g_finishing = g_loaded = g_bad = g_committedOpen = false;
  g_savesInPlay.clear();
  g_saves = 0;
  std::memset(g_found, 0, sizeof g_found);
  std::memset(g_start, 0, sizeof g_start);
  g_savesAgain.clear();
  g_waitingLine.clear();
}
const ResetHook kReset(Reset);

void Note(MarkKind kind, const uint8_t* extra = nullptr, size_t size = 0) {
  if (g_sink.fd < 0) return;
  std::vector<uint8_t> m{kind};
  if (extra) m.insert(m.end(), extra, extra + size);
  pc::tape::Mark(m.data(), m.size(), true);
}

// Finishing: the journal cannot be followed. Nothing is written.
[[noreturn]] void CannotFollow(const char* why) {
  pc::tape::Stop();
  g_bad = true;
  DropHeldRoundHistory();
  const std::string line = SetAside(std::string("it cannot be followed: ") + why);
  std::fprintf(stdout, "%s\n", line.c_str());
  std::fflush(stdout);
  pc::Exit(3);
}

void Diverged(const char* why) { CannotFollow(why); }

[[noreturn]] void FinishingEnds(int code, const std::string& line) {
  pc::tape::Stop();
  g_bad = true;  // nothing more is done as the program ends
  DropHeldRoundHistory();
  if (!line.empty()) std::fprintf(stdout, "%s\n", line.c_str());
  std::fflush(stdout);
  pc::Exit(code);
}

void StartFinishing() {
  g_finishing = true;
  std::memcpy(g_found, rosterBuffer, kRosterSize);
  if (!RosterLockHeld())
    FinishingEnds(1, std::string("iddata.dat is missing or locked: the round cut short is kept in ") + kJournalFile);
  std::vector<uint8_t> bytes;
  std::string why = ReadJournal(&bytes);
  if (why == "it is missing") FinishingEnds(0, "");  // nothing to finish
  Header h;
  if (why.empty()) why = DecodeHeader(bytes, &h);
  if (why.empty() && h.program != static_cast<int>(CurrentProgram().id))
    FinishingEnds(4, std::string(kJournalFile) + ": the round cut short belongs to " + ProgramFile(h.program));
  std::vector<pc::tape::Entry> entries;
  if (why.empty() && !pc::tape::DecodeAll(bytes.data() + kHeaderSize, bytes.size() - kHeaderSize, &entries, &why))
    why = "it is " + std::string(why == "it ends inside an entry" ? "cut short" : "damaged");
  for (const pc::tape::Entry& e : entries) {
    if (e.kind != pc::tape::kMark || e.payload.empty()) continue;
    if (e.payload[0] == kMarkCommitted) g_committedOpen = true;
    if (e.payload[0] == kMarkSettled) g_committedOpen = false;
    if (e.payload[0] == kMarkSaved) {
      if (e.payload.size() != 1 + kRosterSize) {
        why = "it is damaged";
        break;
      }
      std::array<uint8_t, kRosterSize> r;
      std::memcpy(r.data(), e.payload.data() + 1, kRosterSize);
      g_savesInPlay.push_back(r);
    }
  }
  if (!why.empty()) {
    g_bad = true;
    FinishingEnds(3, SetAside(why));
  }
  g_loaded = true;
  std::memcpy(g_start, h.roster, kRosterSize);
  std::memcpy(rosterBuffer, h.roster, kRosterSize);
  // The rounds' history goes with the roster: written after it, or not at all.
  HoldRoundHistory();
  if (pc::Backend* b = pc::CurrentBackend()) b->SetRandomState(h.random);
  pc::tape::Replay(std::move(entries), Diverged);
}

// Whether the roster file the finishing found is one this journal's own play
// can have left there: the one it started from (a save in play that could
// not be written leaves it), or one saved along the way (noted, or written
// just before a kill could note it, or written by a finishing killed before
// it removed the journal). Any other was written after the round by another
// hand, the launcher seating new players: the round is not finished over it.
bool FoundRosterIsOwn() {
  if (std::memcmp(g_found, g_start, kRosterSize) == 0) return true;
  for (const std::array<uint8_t, kRosterSize>& r : g_savesAgain)
    if (std::memcmp(g_found, r.data(), kRosterSize) == 0) return true;
  return false;
}

// The finishing gives the journal up at its end: set aside, said, nothing written.
int GiveUpAtEnd(const std::string& why) {
  g_bad = true;
  pc::tape::Stop();
  DropHeldRoundHistory();
  const std::string line = SetAside(why);
  std::fprintf(stdout, "%s\n", line.c_str());
  std::fflush(stdout);
  return 3;
}

const char* GameName(int gameId) {
  const GameInfo* g = FindGame(gameId);
  return g ? g->name : "the game";
}

std::string Trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a);
}

}  // namespace

std::string FinishedRoundLine(int gameId, const unsigned char before[100], const unsigned char after[100],
                              bool committed) {
  Roster b, a;
  RosterFromRecord(before, kMaxNameLength, b);
  RosterFromRecord(after, kMaxNameLength, a);
  // At the tables a seat's bet in the roster is a stake out of its bank;
  // the machines keep there the coins to play next, still in the bank.
  const GameInfo* game = FindGame(gameId);
  const bool stakeOut = game && (game->kind == GameKind::kTable || game->kind == GameKind::kCardTable);
  auto money = [stakeOut](const Roster& r, int k) {
    return k <= r.PlayerCount ? r.Bank[k] + (stakeOut ? r.Bet[k] : 0) : 0;
  };
  std::string changes;
  for (int k = 1; k <= a.PlayerCount; ++k) {
    const double change = money(a, k) - money(b, k);
    if (std::fabs(change) < 0.005) continue;
    if (!changes.empty()) changes += ", ";
    changes += a.PlayerName[k] + " " + (change > 0 ? "+" : "-") + Trimmed(FormatMoney(std::fabs(change)));
  }
  if (changes.empty() && !committed) return "";
  return std::string("The round of ") + GameName(gameId) + " that was cut short has been finished: " +
         (changes.empty() ? "no bank changed" : changes);
}

bool JournalProgramStart() {
  if (g_started || CurrentProgram().id == ProgramId::kLobby) return false;
  g_started = true;
  if (pc::FinishingRound()) {
    StartFinishing();
    return false;
  }
  if (!RosterLockHeld()) return false;
  bool readAgain = false;
  struct stat st;
  if (lstat(kJournalFile, &st) == 0) {
    const std::string line = FinishCutShortRound();
    if (!line.empty()) pc::ConsoleWrite(line + "\n");
    readAgain = true;
    if (JournalWaiting()) {
      // Playing on would write a journal over the one still to be finished.
      pc::ConsoleWrite("The game does not start while a round cut short waits to be finished.\n");
      pc::Exit(1);
    }
  }
  return readAgain;
}

void JournalBegin() {
  if (!g_started || g_finishing || g_sink.fd >= 0 || pc::tape::Recording()) return;
  if (!RosterLockHeld() || rosterBuffer[0] == 0) return;  // nobody to play for
  Header h;
  h.program = static_cast<int>(CurrentProgram().id);
  std::memcpy(h.roster, rosterBuffer, kRosterSize);
  pc::Backend* b = pc::CurrentBackend();
  if (!b || !b->GetRandomState(h.random)) return;
  std::string why;
  g_sink.fd = CreateJournal(EncodeHeader(h), &why);
  struct stat dir;
  if (stat(".", &dir) == 0) {
    g_dirDev = dir.st_dev;
    g_dirIno = dir.st_ino;
  }
  if (g_sink.fd < 0) {
    std::fprintf(stderr, "%s: could not be written (%s); a round cut short by a kill will not be finished\n",
                 kJournalFile, why.c_str());
    return;
  }
  pc::tape::Record(&g_sink);
}

void JournalCommitted() { Note(kMarkCommitted); }
void JournalSettled() { Note(kMarkSettled); }

bool JournalBeforeSave() {
  if (!g_finishing) return true;
  if (!g_loaded) return false;
  ++g_saves;
  if (g_saves <= g_savesInPlay.size() &&
      std::memcmp(g_savesInPlay[g_saves - 1].data(), rosterBuffer, kRosterSize) != 0)
    CannotFollow("a roster saved in play is not the one played again");
  std::array<uint8_t, kRosterSize> saved;
  std::memcpy(saved.data(), rosterBuffer, kRosterSize);
  g_savesAgain.push_back(saved);
  return false;
}

void JournalAfterSave() { Note(kMarkSaved, rosterBuffer, kRosterSize); }

bool SaveAlreadyMadeInPlay() { return g_finishing && g_saves >= 1 && g_saves <= g_savesInPlay.size(); }

int JournalAtExit(int code) {
  if (!g_finishing) {
    if (g_sink.fd >= 0 || pc::tape::Recording()) StopJournal(!g_keep && !RosterUnsaved());
    return code;
  }
  if (g_bad || !g_loaded) return code;
  g_loaded = false;
  if (!pc::tape::ReplayEnded()) return GiveUpAtEnd("it cannot be followed: the program ended before the journal did");
  pc::tape::Stop();
  if (g_saves < g_savesInPlay.size())
    return GiveUpAtEnd("it cannot be followed: a roster saved in play was never saved again");
  if (!FoundRosterIsOwn()) return GiveUpAtEnd("iddata.dat has been replaced since");
  if (g_saves > 0) {
    std::string why;
    if (!pc::WriteFileAtomically("iddata.dat", rosterBuffer, kRosterSize, &why)) {
      // The next start finishes the round again, its history with it.
      DropHeldRoundHistory();
      std::fprintf(stdout, "iddata.dat: could not be written (%s); the round cut short is kept in %s\n",
                   why.c_str(), kJournalFile);
      std::fflush(stdout);
      return 1;
    }
  }
  WriteHeldRoundHistory();
  unlink(kJournalFile);
  SyncDirectory();
  const uint8_t* after = g_saves > 0 ? rosterBuffer : g_found;
  const std::string line = FinishedRoundLine(after[1], g_found, after, g_committedOpen);
  if (!line.empty()) std::fprintf(stdout, "%s\n", line.c_str());
  std::fflush(stdout);
  return pc::GetStartMode() == pc::StartMode::kFinishAfterDisplayLoss ? 1 : 0;
}

void JournalDisplayLost() {
  if (g_finishing || g_sink.fd < 0) return;
  // Whatever happens now, the journal stays until a finishing removes it.
  g_keep = true;
  pc::tape::Stop();
  fdatasync(g_sink.fd);
  close(g_sink.fd);
  g_sink.fd = -1;
  if (!pc::OwnExecutable()) return;
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return;
  self[n] = 0;
  // The copy keeps the lock: no other program gets in before it is done.
  HandOnRosterLock();
  std::fflush(stdout);
  std::fflush(stderr);
  char arg0[] = "finish";
  char arg1[] = "--finish-round=lost";
  char* argv[] = {arg0, arg1, nullptr};
  execv(self, argv);
  // Not started: the next start finishes it.
}

std::string FinishCutShortRound() {
  g_waitingLine.clear();
  struct stat st;
  if (lstat(kJournalFile, &st) != 0) return "";
  std::vector<uint8_t> bytes;
  std::string why = S_ISREG(st.st_mode) ? ReadJournal(&bytes) : "it is no regular file";
  if (why == "it is missing") return "";
  Header h;
  if (why.empty()) why = DecodeHeader(bytes, &h);
  if (!why.empty()) return SetAside(why);
  const std::string program = ProgramFile(h.program);
  // The finishing program shares this program's lock: nobody else gets in.
  const bool held = RosterLockHeld();
  if (held) HandOnRosterLock();
  std::string line;
  const int code = pc::RunProgramWith(program, "--finish-round", &line);
  if (held) KeepRosterLock();
  if (code == 0 || code == 3) return line;
  if (lstat(kJournalFile, &st) != 0) return line;  // it was finished after all
  g_waitingLine = code < 0 ? program + " could not be started to finish the round cut short; it waits in " +
                                 kJournalFile + " for the next start"
                           : (line.empty() ? program + " could not finish the round cut short (status " +
                                                 std::to_string(code) + "); it waits in " + kJournalFile +
                                                 " for the next start"
                                           : line);
  return g_waitingLine;
}

std::string SetWaitingJournalAside() {
  struct stat st;
  if (lstat(kJournalFile, &st) != 0) return "";
  return SetAside("new players were seated before it was finished");
}

bool JournalWaiting() {
  struct stat st;
  return lstat(kJournalFile, &st) == 0;
}

}  // namespace casino

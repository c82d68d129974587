#include "common/round_history.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "common/catalogue.h"
#include "common/history_file.h"
#include "common/program.h"
#include "common/roster.h"
#include "platform/files.h"

namespace casino {
namespace {

struct NotedRound {
  bool noted = false;
  std::string outcome;
  bool seatNoted[kMaxSeats + 1] = {};
  double stake[kMaxSeats + 1] = {};
  std::string seatOutcome[kMaxSeats + 1];
};

NotedRound g_round;
// Each seat's money when its last line was written (or the roster read).
double g_baseline[kMaxSeats + 1] = {};
bool g_suppressed = false;
bool g_holding = false;
std::vector<std::vector<HistoryLine>> g_held;  // each a round's lines
bool g_reported = false;  // the one line on stderr was given
int g_appended = 0;
size_t g_limit = kHistoryLimit;

ResetHook resetHistory([] {
  g_round = NotedRound{};
  for (double& b : g_baseline) b = 0;
  g_suppressed = false;
  g_holding = false;
  g_held.clear();
  g_reported = false;
  g_appended = 0;
});

// The tail read to number the next round and to see whether the file ends
// in a whole line.
constexpr size_t kTail = 4096;

// The machines keep their last play's coins in the roster's bet; the tables
// keep money at stake there (a line bet on a number).
bool RosterBetIsStake(int gameId) {
  const GameInfo* game = FindGame(gameId);
  return !game || game->kind == GameKind::kTable || game->kind == GameKind::kCardTable;
}

double Money(int seat) {
  return roster.Bank[seat] + (RosterBetIsStake(roster.GameId) ? roster.Bet[seat] : 0);
}

void Report(const std::string& why) {
  if (g_reported) return;
  g_reported = true;
  const std::string line = "could not be written (" + why + "); the games go on without it";
  pc::ReportFile(kHistoryFile, line.c_str());
}

std::string Now() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

// The round number of the last line in the tail that reads as one; 0 when
// none does (a new or damaged file).
long LastRound(const char* tail, size_t n) {
  size_t end = n;
  // A cut last line is no line.
  while (end > 0 && tail[end - 1] != '\n') --end;
  while (end > 0) {
    size_t start = end - 1;
    while (start > 0 && tail[start - 1] != '\n') --start;
    HistoryLine l;
    // The tail's first line may be cut at its front: it could read as a line
    // with the wrong number, but only when nothing after it reads at all.
    if (ParseHistoryLine(std::string_view(tail + start, end - 1 - start), &l)) return l.round;
    end = start;
  }
  return 0;
}

bool WriteAll(const pc::FileOps& os, int fd, const std::string& bytes, int* err) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = os.write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *err = n < 0 ? errno : ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// The file grew past the limit: the newer half of its lines stays, under
// the header, replacing the file whole.
bool Trim(std::string* why) {
  std::vector<char> bytes(g_limit * 2 + kTail);
  const long got = pc::ReadRegularFile(kHistoryFile, bytes.data(), bytes.size());
  if (got < 0) {
    *why = "not a regular file";
    return false;
  }
  std::vector<std::string_view> lines;
  const std::string_view text(bytes.data(), static_cast<size_t>(got));
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    if (end == std::string_view::npos) break;  // a cut last line goes
    lines.push_back(text.substr(at, end + 1 - at));
    at = end + 1;
  }
  size_t firstData = 0;
  if (!lines.empty() && lines[0] == kHistoryHeader) firstData = 1;
  const size_t data = lines.size() - firstData;
  std::string kept = kHistoryHeader;
  for (size_t i = firstData + data / 2; i < lines.size(); ++i) kept.append(lines[i]);
  return pc::WriteFileAtomically(kHistoryFile, kept.data(), kept.size(), why);
}

// Appends the lines (each with its round number to be filled in) to the
// file, the header first in a new one. False with *why on a failure; a
// failed write leaves the file as it was.
bool Append(std::vector<HistoryLine>& lines, bool newRound, std::string* why) {
  const pc::FileOps& os = pc::CurrentFileOps();
  struct stat st;
  if (lstat(kHistoryFile, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) > g_limit) {
    if (!Trim(why)) return false;
  }
  // Never waits on a FIFO, never takes a terminal.
  const int fd = os.open(kHistoryFile, O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    *why = std::strerror(errno);
    return false;
  }
  int err = 0;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    os.close(fd);
    *why = "not a regular file";
    return false;
  }
  const off_t size = st.st_size;
  char tail[kTail];
  size_t got = 0;
  if (size > 0) {
    const off_t from = size > static_cast<off_t>(kTail) ? size - static_cast<off_t>(kTail) : 0;
    const ssize_t n = pread(fd, tail, static_cast<size_t>(size - from), from);
    if (n > 0) got = static_cast<size_t>(n);
  }
  std::string out;
  if (size == 0) out = kHistoryHeader;
  else if (got == 0 || tail[got - 1] != '\n') out = "\n";  // a cut line ends here, ours begin afresh
  const long round = newRound ? LastRound(tail, got) + 1 : 0;
  for (HistoryLine& l : lines) {
    l.round = round;
    out += FormatHistoryLine(l);
  }
  const bool ok = WriteAll(os, fd, out, &err);
  if (!ok) {
    // Whole lines only: whatever part went in comes off again.
    if (ftruncate(fd, size) != 0) { /* nothing more can be done */ }
    *why = std::strerror(err);
  }
  if (os.close(fd) != 0 && ok) {
    *why = std::strerror(errno);
    return false;
  }
  return ok;
}

bool Write(std::vector<HistoryLine>& lines, bool newRound) {
  std::string why;
  if (Append(lines, newRound, &why)) return true;
  Report(why);
  return false;
}

}  // namespace

void NoteRoundOutcome(const std::string& what) {
  g_round.noted = true;
  g_round.outcome = what;
}

void NoteRoundStake(int seat, double stake, const std::string& ownOutcome) {
  if (seat < 1 || seat > kMaxSeats) return;
  g_round.noted = true;
  g_round.seatNoted[seat] = true;
  g_round.stake[seat] = stake;
  g_round.seatOutcome[seat] = ownOutcome;
}

bool RoundNoted() { return g_round.noted; }
bool RoundStakeNoted(int seat) { return seat >= 1 && seat <= kMaxSeats && g_round.noted && g_round.seatNoted[seat]; }

void TakeRoundBaseline() {
  for (int k = 1; k <= kMaxSeats; ++k) g_baseline[k] = k <= roster.PlayerCount ? roster.Bank[k] : 0;
}

void AppendNotedRound() {
  if (!g_round.noted) return;
  NotedRound round = g_round;
  g_round = NotedRound{};
  std::vector<HistoryLine> lines;
  const std::string time = Now();
  for (int k = 1; k <= roster.PlayerCount && k <= kMaxSeats; ++k) {
    const double money = Money(k);
    const double win = money - g_baseline[k];
    g_baseline[k] = money;
    // A cent's rounding of binary reals is no change of money.
    if (!round.seatNoted[k] && std::fabs(win) < 0.005) continue;
    HistoryLine l;
    l.time = time;
    l.game = HistoryGameName(roster.GameId);
    l.seat = k;
    l.name = roster.PlayerName[k];
    l.stake = round.stake[k];
    l.win = win;
    l.bank = roster.Bank[k];
    l.outcome = round.seatOutcome[k].empty() ? round.outcome : round.seatOutcome[k];
    lines.push_back(l);
  }
  if (lines.empty() || g_suppressed) return;
  if (g_holding) {
    g_held.push_back(std::move(lines));
    return;
  }
  if (Write(lines, true)) ++g_appended;
}

void BeginHistorySession() {
  std::vector<HistoryLine> lines;
  const std::string time = Now();
  for (int k = 1; k <= roster.PlayerCount && k <= kMaxSeats; ++k) {
    HistoryLine l;
    l.time = time;
    l.game = "Casino Setup";
    l.seat = k;
    l.name = roster.PlayerName[k];
    l.bank = roster.Bank[k];
    l.outcome = kSeatedOutcome;
    lines.push_back(l);
  }
  TakeRoundBaseline();
  if (!lines.empty()) Write(lines, false);
}

void SuppressRoundHistory(bool on) { g_suppressed = on; }
bool RoundHistorySuppressed() { return g_suppressed; }
int RoundsAppended() { return g_appended; }

void HoldRoundHistory() { g_holding = true; }

void WriteHeldRoundHistory() {
  g_holding = false;
  for (std::vector<HistoryLine>& lines : g_held)
    if (Write(lines, true)) ++g_appended;
  g_held.clear();
}

void DropHeldRoundHistory() {
  g_holding = false;
  g_held.clear();
}

void SetHistoryLimit(size_t bytes) { g_limit = bytes == 0 ? kHistoryLimit : bytes; }

std::string CardName(int rank, int suit) {
  static const char* const kRanks[15] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  static const char kSuits[6] = "?CDHS";
  std::string s = rank >= 0 && rank <= 14 ? kRanks[rank] : "?";
  s.push_back(suit >= 1 && suit <= 4 ? kSuits[suit] : '?');
  return s;
}

const char* HistoryGameName(int gameId) {
  const GameInfo* game = FindGame(gameId);
  return game ? game->name : "";
}

}  // namespace casino

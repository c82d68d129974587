#include "common/odds_book.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <thread>

namespace casino {

void AddExactRow(OddsBook& book, const char* game, const std::string& bet, double stake, double returnPercent) {
  AddSimulatedRow(book, game, bet, stake, returnPercent, 0, 0);
}

void AddSimulatedRow(OddsBook& book, const char* game, const std::string& bet, double stake,
                     double returnPercent, double standardError, long rounds) {
  OddsRow r;
  r.game = game;
  r.bet = bet;
  r.stake = stake;
  r.returnPercent = returnPercent;
  r.standardError = standardError;
  r.rounds = rounds;
  book.rows.push_back(r);
}

bool OddsFail(OddsBook& book, const char* format, ...) {
  char line[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  // One line, whatever a file name held.
  for (char* p = line; *p; ++p)
    if (*p == '\n' || *p == '\r') *p = ' ';
  book.error = line;
  return false;
}

bool ReadInstallationFile(OddsBook& book, const char* dir, const char* name, size_t maxBytes,
                          std::vector<uint8_t>* bytes) {
  const std::string path = std::string(dir) + "/" + name;
  // Not blocking on a pipe or a device put in the file's place.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return OddsFail(book, "%s: cannot be read (%s)", path.c_str(), std::strerror(errno));
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return OddsFail(book, "%s: not a regular file", path.c_str());
  }
  size_t want = static_cast<size_t>(st.st_size);
  if (want > maxBytes) want = maxBytes;
  bytes->assign(want, 0);
  size_t got = 0;
  while (got < want) {
    const ssize_t n = read(fd, bytes->data() + got, want - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  bytes->resize(got);
  return true;
}

std::string OddsMethod(const OddsRow& row) {
  if (row.rounds <= 0) return "exact";
  return "simulated " + std::to_string(row.rounds) + " rounds";
}

void WriteOddsTsv(std::FILE* out, const std::vector<OddsRow>& rows) {
  for (const OddsRow& r : rows) {
    char error[32] = "0";
    if (r.rounds > 0) std::snprintf(error, sizeof error, "%.6f", r.standardError);
    std::fprintf(out, "%s\t%s\t%.2f\t%.6f\t%s\t%s\n", r.game.c_str(), r.bet.c_str(), r.stake, r.returnPercent,
                 error, OddsMethod(r).c_str());
  }
}

void WriteOddsTable(std::FILE* out, const char* title, const std::vector<OddsRow>& rows) {
  // The bet column as wide as the game's longest bet.
  int width = 24;
  for (const OddsRow& r : rows)
    if (static_cast<int>(r.bet.size()) > width) width = static_cast<int>(r.bet.size());
  std::fprintf(out, "%s\n", title);
  std::fprintf(out, "  %-*s %10s %11s\n", width, "bet", "stake", "return");
  for (const OddsRow& r : rows) {
    std::fprintf(out, "  %-*s %10.2f %9.4f %%", width, r.bet.c_str(), r.stake, r.returnPercent);
    if (r.rounds > 0)
      std::fprintf(out, "  +- %.4f (%s)", r.standardError, OddsMethod(r).c_str());
    std::fprintf(out, "\n");
  }
}

namespace {

void GameList(const OddsGame* games, int count, std::string* list) {
  for (int i = 0; i < count; ++i) {
    if (i) *list += ", ";
    *list += games[i].name;
  }
}

}  // namespace

int CountOddsBooks(const char* dir, const OddsGame* games, int count, int threads, std::vector<OddsBook>* books) {
  books->assign(static_cast<size_t>(count), OddsBook{});
  for (OddsBook& book : *books) book.threads = threads > 0 ? threads : 1;
  std::vector<char> ok(static_cast<size_t>(count), 0);
  if (threads <= 1 || count == 1) {
    for (int i = 0; i < count; ++i) {
      ok[static_cast<size_t>(i)] = games[i].rows(dir, (*books)[static_cast<size_t>(i)]);
      if (!ok[static_cast<size_t>(i)]) return i;
    }
    return -1;
  }
  // Side by side: a game that counts on one thread for a while (or leaves
  // threads idle between its parts) does not hold up the others.
  std::vector<std::thread> pool;
  for (int i = 0; i < count; ++i)
    pool.emplace_back([&, i] { ok[static_cast<size_t>(i)] = games[i].rows(dir, (*books)[static_cast<size_t>(i)]); });
  for (std::thread& t : pool) t.join();
  for (int i = 0; i < count; ++i)
    if (!ok[static_cast<size_t>(i)]) return i;
  return -1;
}

int RunOddsBook(int argc, char** argv, const OddsGame* games, int gameCount, std::FILE* out, std::FILE* err) {
  std::string names;
  GameList(games, gameCount, &names);
  const char* dir = nullptr;
  const char* only = nullptr;
  bool tsv = false, charts = false;
  bool wrong = false;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (std::strcmp(a, "--tsv") == 0) {
      tsv = true;
    } else if (std::strcmp(a, "--charts") == 0) {
      charts = true;
    } else if (a[0] == '-' && a[1] != '\0') {
      wrong = true;
    } else if (!dir) {
      dir = a;
    } else if (!only) {
      only = a;
    } else {
      wrong = true;
    }
  }
  if (wrong || !dir || (tsv && charts)) {
    std::fprintf(err, "usage: odds DIR [GAME] [--tsv | --charts]  (games: %s)\n", names.c_str());
    return 1;
  }
  int first = 0, last = gameCount - 1;
  if (only) {
    first = -1;
    for (int i = 0; i < gameCount; ++i)
      if (std::strcmp(only, games[i].name) == 0 || (games[i].alias && std::strcmp(only, games[i].alias) == 0))
        first = last = i;
    if (first < 0) {
      std::fprintf(err, "odds: unknown game \"%s\" (games: %s)\n", only, names.c_str());
      return 1;
    }
  }
  struct stat st;
  if (stat(dir, &st) != 0 || !S_ISDIR(st.st_mode)) {
    std::fprintf(err, "odds: %s: not an installation directory\n", dir);
    return 1;
  }
  if (charts) {
    std::string text;
    for (int i = first; i <= last; ++i)
      if (games[i].charts) {
        if (!text.empty()) text += "\n";
        text += std::string(games[i].title) + "\n\n" + games[i].charts(dir);
      }
    if (text.empty()) {
      std::fprintf(err, "odds: %s has no strategy charts\n", only ? only : "no game");
      return 1;
    }
    std::fputs(text.c_str(), out);
    return 0;
  }
  // The processors this program may run on (a taskset or a container may
  // allow fewer than the machine has): more threads would only wait.
  long cores = sysconf(_SC_NPROCESSORS_ONLN);
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) cores = CPU_COUNT(&allowed);
  // Every game is counted before anything is printed: a book with a game
  // missing is no book.
  std::vector<OddsBook> books;
  const int failed = CountOddsBooks(dir, games + first, last - first + 1, cores > 0 ? static_cast<int>(cores) : 1,
                                    &books);
  if (failed >= 0) {
    const OddsBook& book = books[static_cast<size_t>(failed)];
    std::fprintf(err, "odds: %s\n", book.error.empty() ? "the book could not be counted" : book.error.c_str());
    return 1;
  }
  for (int i = first; i <= last; ++i) {
    const OddsBook& book = books[static_cast<size_t>(i - first)];
    if (tsv) {
      WriteOddsTsv(out, book.rows);
    } else {
      if (i > first) std::fprintf(out, "\n");
      WriteOddsTable(out, games[i].title, book.rows);
    }
  }
  return 0;
}

}  // namespace casino

// The odds book: what every bet of every game returns under an installation's
// own rules, computed from the games' own rule functions and data tables (the
// ones the programs pay from), never from a copy of them.
//
// Each game has one function, in its own folder, that reads what it needs
// from the installation directory and adds its rows:
//
//   games/<game>/<game>_odds.cpp:
//     bool CrapsOddsRows(const char* dir, casino::OddsBook& book) {
//       ... casino::ReadInstallationFile(book, dir, "standard.cfg", ...) ...
//       casino::AddExactRow(book, "craps", "pass line", 1.00, 98.5859);
//       return true;     // or: return casino::OddsFail(book, "...");
//     }
//
// and one line in the list of tools/odds/odds_games.cpp:
//
//     {"craps", "craps", craps::CrapsOddsRows},
//
// A figure that cannot be counted exactly in a few seconds is simulated with
// the game's own settlement code (AddSimulatedRow, with its standard error
// and the number of rounds). The whole book of exact figures is meant to be
// ready in a few seconds on one core; book.threads says how many threads a
// game may use.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace casino {

struct OddsRow {
  std::string game;       // the short name, as on the command line
  std::string bet;        // "1 coin", "straight-up", ...
  double stake = 0;       // dollars staked in one round of the bet
  double returnPercent = 0;   // money back, stake included, per 100 staked
  double standardError = 0;   // of returnPercent; 0 for an exact figure
  long rounds = 0;        // 0: exact; else the simulated rounds
};

struct OddsBook {
  std::vector<OddsRow> rows;
  std::string error;      // one line, set by the game that could not count
  int threads = 1;
};

// A game's function: adds its rows, or sets book.error and returns false.
using OddsFn = bool (*)(const char* dir, OddsBook& book);
// A game's strategy charts, as text (odds DIR GAME --charts).
using ChartsFn = std::string (*)(const char* dir);

struct OddsGame {
  const char* name;       // short and lower-case: "poker", "roulette"
  const char* title;      // for the readable table: "draw poker"
  OddsFn rows;
  const char* alias = nullptr;  // another name the command takes
  ChartsFn charts = nullptr;     // the game's strategy charts, if it has some
};

void AddExactRow(OddsBook& book, const char* game, const std::string& bet, double stake, double returnPercent);
void AddSimulatedRow(OddsBook& book, const char* game, const std::string& bet, double stake,
                     double returnPercent, double standardError, long rounds);
// Sets the error (printf style) and returns false.
bool OddsFail(OddsBook& book, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Reads DIR/name whole into *bytes, as a game's reader would find it: a
// regular file only, at most maxBytes of it (a reader never looks further).
// On failure sets a one-line error naming the file and returns false.
bool ReadInstallationFile(OddsBook& book, const char* dir, const char* name, size_t maxBytes,
                          std::vector<uint8_t>* bytes);

// The method column: "exact" or "simulated N rounds".
std::string OddsMethod(const OddsRow& row);
void WriteOddsTsv(std::FILE* out, const std::vector<OddsRow>& rows);
void WriteOddsTable(std::FILE* out, const char* title, const std::vector<OddsRow>& rows);

// Counts the books of the count games listed at `games` into *books, one book
// a game, each allowed `threads` threads; with more than one thread the games
// are counted side by side, so a game's function keeps to its own data (what
// it reads of DIR, its book and its own tables). Returns -1, or the first
// game of the list that could not be counted (its book holds the error).
int CountOddsBooks(const char* dir, const OddsGame* games, int count, int threads, std::vector<OddsBook>* books);

// The command: odds DIR [GAME] [--tsv | --charts]. Prints the rows of every
// game of the list (or of GAME alone) to out, or with --charts the strategy
// charts of those that have some; a one-line message to err and status 1 for
// a wrong command line, an unknown game, a game without charts, a directory
// that is not there or a file a game cannot read.
int RunOddsBook(int argc, char** argv, const OddsGame* games, int gameCount, std::FILE* out, std::FILE* err);

}  // namespace casino

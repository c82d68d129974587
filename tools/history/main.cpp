// The evening's history in the terminal: the latest session of a game
// directory's history.csv as a table, and its chart as a PNG picture (the
// launcher's HISTORY screen as it would show it).
//
//   royale-history DIR [FILE.png]
//
// The start script runs it for `royale-casino --history [FILE.png]` on the
// player's game directory. Exit status 1, with one line, when there is no
// history to show or the picture cannot be written.
#include <cstdio>
#include <string>

#include "common/history_file.h"
#include "common/money.h"
#include "common/round_history.h"
#include "lobby/lobby.h"
#include "platform/gfx.h"

namespace {

std::string Money(double v) {
  std::string s = casino::FormatMoney(v);
  return s;
}

// At most n characters, padded to n.
std::string Column(const std::string& s, size_t n) {
  std::string t = s.size() > n ? s.substr(0, n) : s;
  t.resize(n, ' ');
  return t;
}

void PrintExtreme(const char* label, bool have, const casino::HistoryLine& l) {
  if (!have) {
    std::printf("%s none\n", label);
    return;
  }
  std::printf("%s %s %s in %s, %s (%s)\n", label, l.name.c_str(), lobby::SignedMoney(l.win).c_str(), l.game.c_str(),
              l.outcome.c_str(), l.time.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: royale-history DIR [FILE.png]\n");
    return 1;
  }
  const std::string path = std::string(argv[1]) + "/" + casino::kHistoryFile;
  const std::vector<casino::HistoryLine> lines = casino::ReadHistoryFile(path.c_str());
  const casino::Session s = casino::LatestSession(lines);
  if (s.Empty()) {
    std::fprintf(stderr, "%s: no history yet (it begins when the launcher seats the players)\n", path.c_str());
    return 1;
  }

  std::printf("The evening in %s: %d round%s since the players were seated.\n\n", path.c_str(), s.roundCount,
              s.roundCount == 1 ? "" : "s");
  std::printf("%-10s %13s %13s %13s %7s\n", "Player", "Start", "Now", "Change", "Rounds");
  for (int k = 1; k <= casino::kMaxSeats; ++k) {
    const casino::SessionSeat& seat = s.seat[k];
    if (!seat.present) continue;
    std::printf("%s %s %s %13s %7d\n", Column(seat.name, 10).c_str(), Money(seat.start).c_str(),
                Money(seat.now).c_str(), lobby::SignedMoney(seat.now - seat.start).c_str(), seat.rounds);
  }
  std::printf("\n");
  PrintExtreme("Largest win: ", s.haveWin, s.largestWin);
  PrintExtreme("Largest loss:", s.haveLoss, s.largestLoss);
  if (!s.last.empty()) {
    std::printf("\nThe last rounds, newest first:\n");
    for (const casino::HistoryLine& l : s.last)
      std::printf("%s  %s %s %s %13s\n", l.time.c_str(), Column(l.game, 15).c_str(), Column(l.name, 10).c_str(),
                  Column(l.outcome, 36).c_str(), lobby::SignedMoney(l.win).c_str());
  }

  if (argc == 3) {
    // Pure drawing: no window, no pointer.
    gfx::InitGraph();
    lobby::DrawHistoryScreen(s);
    if (!gfx::WritePng(argv[2], 0)) {
      std::fprintf(stderr, "%s: the picture could not be written\n", argv[2]);
      return 1;
    }
    std::printf("\nThe chart: %s\n", argv[2]);
  }
  return 0;
}

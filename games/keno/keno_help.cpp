// Video keno's help page, with what its statistics file has counted, and the
// return of the marks in play on request.
#include "games/keno/keno_help.h"

#include <cstdio>
#include <string>

#include "common/help_screen.h"
#include "common/video_console.h"
#include "games/keno/keno_odds.h"
#include "games/keno/keno_rules.h"
#include "games/keno/keno_state.h"
#include "platform/gfx.h"

namespace keno {
namespace {

std::string SpotsBet(int spots) { return std::to_string(spots) + (spots == 1 ? " spot" : " spots"); }

// The book's return of each number of spots, without its rows by hits.
bool SpotsRow(const casino::OddsRow& row) { return row.bet.find(',') == std::string::npos; }

}  // namespace

void KenoHelp(casino::HelpText* help) {
  help->title = "VIDEO KENO";
  help->Heading("How a play goes");
  help->Add("Mark 1 to 10 of the numbers 1 to 80, put in 1 to 4 coins, and the machine");
  help->Add("draws 20 different numbers. A marked number drawn is a hit (blue); the");
  help->Add("pay for the hits on the numbers marked, times the coins, is the win.");
  help->Add("Each player's marks stay from turn to turn until CLEAR NUMBERS.");
  help->Add("");
  help->Heading("Marking");
  help->Add("  arrow keys move the cursor; Enter marks or unmarks the number under it");
  help->Add("  a click on a number moves the cursor there and marks or unmarks it");
  casino::AddCoinKeysHelp(help, "C  CLEAR NUMBERS  unmarks every number of the player");
  help->NewPage();
  help->Heading("Pay table, in coins for one coin (times the coins played)");
  help->Add("  spots   hits:  1     2     3     4     5     6     7     8     9    10");
  for (int spots = 1; spots <= kMaxSpots; ++spots) {
    char line[128];
    int n = std::snprintf(line, sizeof line, "  %5d        ", spots);
    for (int hits = 1; hits <= kMaxSpots && n < 110; ++hits) {
      const int pay = hits <= spots ? Pay(spots, hits) : 0;
      n += pay ? std::snprintf(line + n, sizeof line - static_cast<size_t>(n), "%6d", pay)
               : std::snprintf(line + n, sizeof line - static_cast<size_t>(n), "%6s", hits <= spots ? "-" : "");
    }
    help->Add(line);
  }
  help->Add("");
  help->Heading("What a play returns (the same for any number of coins)");
  casino::AddOddsTable(help, casino::GameOddsBook(KenoOddsRows), SpotsRow);
  help->NewPage();
  const Statistics& s = g.stats;
  help->Heading("What this machine has counted (ballpick.dat)");
  char line[128];
  std::snprintf(line, sizeof line, "  draws %d, of them paid %d and not paid %d", s.record[kDrawsRecord],
                s.record[kPaidRecord], s.record[kUnpaidRecord]);
  help->Add(line);
  if (!g.statsFileThere) help->Add("  (no ballpick.dat here: the counts of this run are kept only while it runs)");
  help->Add("");
  help->Heading("How often each number came");
  for (int row = 0; row < kRows; ++row) {
    int n = 0;
    for (int col = 1; col <= kColumns; ++col)
      n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), "%s%2d:%-4d", col == 1 ? "  " : "",
                         row * kColumns + col,
                         static_cast<int>(s.record[row * kColumns + col]));
    help->Add(line);
  }
  int32_t most = -1, least = 0;
  int hot = 0, cold = 0;
  for (int i = 1; i <= kNumbers; ++i) {
    if (s.record[i] > most) most = s.record[i], hot = i;
    if (cold == 0 || s.record[i] < least) least = s.record[i], cold = i;
  }
  std::snprintf(line, sizeof line, "  most often %d (%d times), least often %d (%d times)", hot, most, cold, least);
  help->Add("");
  if (s.record[kDrawsRecord] > 0) help->Add(line);
  help->Add("  Every number comes with the same chance, 1 in 4, whatever came before.");
}

bool KenoHint(casino::Hint* hint) {
  const int spots = g.marks[casino::console.current].count;
  const casino::OddsBook& book = casino::GameOddsBook(KenoOddsRows);
  char line[96];
  int bestSpots = 0;
  double best = -1;
  for (int k = 1; k <= kMaxSpots; ++k)
    if (const casino::OddsRow* r = casino::FindOddsRow(book, SpotsBet(k)); r && r->returnPercent > best) {
      best = r->returnPercent;
      bestSpots = k;
    }
  const casino::OddsRow* row = spots > 0 ? casino::FindOddsRow(book, SpotsBet(spots)) : nullptr;
  if (row) {
    std::snprintf(line, sizeof line, "%s marked: a play returns %s of its coins", SpotsBet(spots).c_str(),
                  casino::Percent(row->returnPercent).c_str());
  } else {
    std::snprintf(line, sizeof line, "No number marked: mark 1 to 10 numbers to play");
  }
  hint->lines.push_back(line);
  if (bestSpots) {
    std::snprintf(line, sizeof line, "The most a play returns: %s, %s", SpotsBet(bestSpots).c_str(),
                  casino::Percent(best).c_str());
    hint->lines.push_back(line);
  }
  hint->lines.push_back("Which numbers you mark makes no difference.");
  hint->y = 112;
  hint->paper = gfx::kWhite;
  hint->edge = gfx::kLightMagenta;  // the board's frame
  hint->ink = gfx::kLightRed;
  return true;
}

}  // namespace keno

// The slot machines' help page and, on request, what the coins in return.
#include "games/slots/slots_help.h"

#include <cstdio>
#include <string>

#include "common/help_screen.h"
#include "common/video_console.h"
#include "games/slots/slots_odds.h"
#include "games/slots/slots_rules.h"
#include "games/slots/slots_state.h"
#include "platform/gfx.h"

namespace slots {
namespace {

const char* MachineName(int machine) {
  switch (machine) {
    case kFruits: return "Fruits";
    case kBars: return "Bars";
    case kBarsAndSevens: return "Bars & Sevens";
    default: return "?";
  }
}

// What lines each pay row, top to bottom, as the machine's table shows them.
const char* RowName(int machine, int row) {
  static const char* const kFruitsRows[] = {"",
                                            "three triple bars",
                                            "three double bars",
                                            "three single bars",
                                            "any three bars",
                                            "bell, bell, bell or a bar",
                                            "plum, plum, plum or a bar",
                                            "orange, orange, orange or a bar",
                                            "cherry, cherry on the first two reels",
                                            "cherry on the first reel"};
  static const char* const kBarsRows[] = {"", "three triple bars", "three double bars", "three single bars",
                                          "any three bars"};
  static const char* const kSevensRows[] = {"", "three sevens", "three triple bars", "three double bars",
                                            "three single bars", "any three bars"};
  if (row < 1 || row > PayRows(machine)) return "";
  switch (machine) {
    case kFruits: return kFruitsRows[row];
    case kBars: return kBarsRows[row];
    default: return kSevensRows[row];
  }
}

std::string CoinsBet(int machine, int coins) {
  return std::string(MachineName(machine)) + ", " + std::to_string(coins) + (coins == 1 ? " coin" : " coins");
}

const casino::OddsRow* RowOf(int machine, int coins) {
  const std::string start = CoinsBet(machine, coins) + ":";
  for (const casino::OddsRow& r : casino::GameOddsBook(SlotsOddsRows).rows)
    if (r.bet.compare(0, start.size(), start) == 0) return &r;
  return nullptr;
}

bool ThisMachine(const casino::OddsRow& r) {
  const std::string start = std::string(MachineName(g.machine)) + ",";
  return r.bet.compare(0, start.size(), start) == 0;
}

}  // namespace

void SlotsHelp(casino::HelpText* help) {
  help->title = std::string("SLOT MACHINE: ") + MachineName(g.machine);
  help->Heading("How a pull goes");
  help->Add("Put in one to five coins and pull: the three reels spin and stop, each at");
  help->Add("one of its 24 stops, as likely as any other. The symbols on the pay line");
  help->Add("are paid by the table below, in coins for the coins played; the top row");
  help->Add("with five coins in pays the jackpot. The machine then passes on.");
  help->Add("");
  casino::AddCoinKeysHelp(help, "");
  help->NewPage();
  help->Heading("Pay table, in coins");
  help->Add("                                           1     2     3     4     5  coins");
  for (int row = 1; row <= PayRows(g.machine); ++row) {
    char line[128];
    int n = std::snprintf(line, sizeof line, "  %-38s", RowName(g.machine, row));
    for (int c = 1; c <= kMaxCoins; ++c)
      n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), "%6d", Pay(g.machine, row, c));
    help->Add(line);
  }
  help->Add("");
  help->Heading("What a pull returns");
  casino::AddOddsTable(help, casino::GameOddsBook(SlotsOddsRows), ThisMachine);
}

bool SlotsHint(casino::Hint* hint) {
  const int coins = g.seat[casino::console.current].bet;
  char line[96];
  if (const casino::OddsRow* r = coins > 0 ? RowOf(g.machine, coins) : nullptr) {
    std::snprintf(line, sizeof line, "%d coin%s in: a pull returns %s", coins, coins == 1 ? "" : "s",
                  casino::Percent(r->returnPercent).c_str());
    hint->lines.push_back(line);
  } else {
    hint->lines.push_back("No coin in yet.");
  }
  int best = 1;
  for (int c = 2; c <= kMaxCoins; ++c) {
    const casino::OddsRow* a = RowOf(g.machine, c);
    const casino::OddsRow* b = RowOf(g.machine, best);
    if (a && b && a->returnPercent > b->returnPercent + 1e-9) best = c;
  }
  if (const casino::OddsRow* r = RowOf(g.machine, best)) {
    std::snprintf(line, sizeof line, "The most: %d coin%s, %s (the jackpot)", best, best == 1 ? "" : "s",
                  casino::Percent(r->returnPercent).c_str());
    hint->lines.push_back(line);
  }
  hint->y = 100;
  hint->paper = gfx::kBlack;
  hint->edge = gfx::kYellow;
  hint->ink = gfx::kYellow;
  return true;
}

}  // namespace slots

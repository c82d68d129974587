// Draw poker's help page and its best hold on request.
#include "games/videopoker/poker_help.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "common/help_screen.h"
#include "common/program.h"
#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/videopoker/poker_odds.h"
#include "games/videopoker/poker_state.h"
#include "platform/gfx.h"

namespace videopoker {
namespace {

// The hold book of the pay table and coins in play, built at the first ask
// (about 14 MB) and kept while they stay the same.
std::unique_ptr<HoldBook> g_book;
PayTable g_bookTable{};
const casino::ResetHook kResetBook([] { g_book.reset(); });

unsigned g_bestHold = 0;  // what the flashing hold boxes show

std::string Places(unsigned hold) {
  if (hold == 0) return "none (draw five)";
  std::string s;
  for (int i = 0; i < kHandSize; ++i)
    if (hold & (1u << i)) s += (s.empty() ? "" : " ") + std::to_string(i + 1);
  return s;
}

void FlashBestHold(bool on) {
  int own[kHandSize + 1];
  std::memcpy(own, poker.hold, sizeof own);
  for (int i = 1; i <= kHandSize; ++i)
    if (on) poker.hold[i] = (g_bestHold & (1u << (i - 1))) ? kHold : kDraw;
  for (int i = 1; i <= kHandSize; ++i) DrawHoldBox(i);
  std::memcpy(poker.hold, own, sizeof own);
}

}  // namespace

const HoldBook& HoldBookFor(const PayTable& table, int coins) {
  if (!g_book || g_book->coins != coins || std::memcmp(&g_bookTable, &table, sizeof table) != 0) {
    g_book.reset();  // the old one's memory goes before the new one is built
    g_book = std::make_unique<HoldBook>();
    // The first ask of a run waits for this: shared out over the cores.
    const unsigned cores = std::thread::hardware_concurrency();
    BuildHoldBook(table, coins, *g_book, cores == 0 ? 1 : cores > 8 ? 8 : static_cast<int>(cores));
    g_bookTable = table;
  }
  return *g_book;
}

HoldAdvice AdviseHold(const HoldBook& book, const Card hand[kHandSize], unsigned ownHold) {
  HoldAdvice a;
  double best = 0;
  a.best = BestHold(book, hand, &best);
  const double coins = book.coins > 0 ? book.coins : 1;
  a.bestPerCoin = best / coins;
  a.ownPerCoin = HoldPay(book, hand, ownHold) / coins;
  return a;
}

unsigned OwnHold() {
  unsigned hold = 0;
  for (int i = 1; i <= kHandSize; ++i)
    if (poker.hold[i] == kHold) hold |= 1u << (i - 1);
  return hold;
}

bool PokerHint(casino::Hint* hint) {
  if (!poker.choosing || poker.coins <= 0) return false;
  const HoldBook& book = HoldBookFor(poker.payTable, poker.coins);
  const unsigned own = OwnHold();
  const HoldAdvice a = AdviseHold(book, &poker.hand[1], own);
  g_bestHold = a.best;
  char line[96];
  std::snprintf(line, sizeof line, "Best hold: %-17s returns %.4f per coin", Places(a.best).c_str(),
                a.bestPerCoin);
  hint->lines.push_back(line);
  std::snprintf(line, sizeof line, "Your hold: %-17s returns %.4f per coin", Places(own).c_str(), a.ownPerCoin);
  hint->lines.push_back(line);
  hint->lines.push_back(a.best == own ? "Your hold is the best one." : "The flashing boxes show the best hold.");
  hint->y = 40;
  hint->paper = gfx::kLightBlue;  // the glass, framed as a hold box is
  hint->edge = gfx::kLightRed;
  hint->ink = gfx::kWhite;
  hint->flash = FlashBestHold;
  return true;
}

void PokerHelp(casino::HelpText* help) {
  help->title = "DRAW POKER, JACKS OR BETTER";
  help->Heading("How a play goes");
  help->Add("Put in one coin or more (up to the machine's most) and five cards are dealt.");
  help->Add("Mark the cards to keep HOLD, the others DRAW, and draw once: each card");
  help->Add("marked DRAW is replaced from the same deck. The final hand is paid by the");
  help->Add("table below, in coins for the coins played; the machine then passes on.");
  help->Add("");
  casino::AddCoinKeysHelp(help, "D  DRAW           draws the cards marked DRAW");
  help->Add("  1..5 or a click on a card or its box: HOLD or DRAW for that card");
  help->NewPage();
  help->Heading("Pay table, in coins (as this machine is set up)");
  std::string head = "                     ";
  for (int c = 1; c <= kPayColumns; ++c) {
    char b[16];
    std::snprintf(b, sizeof b, "%8d", c);
    head += b;
  }
  help->Add(head + "  coins");
  for (int cls = kClassCount; cls >= 1; --cls) {
    char b[128];
    int n = std::snprintf(b, sizeof b, "  %-19s", kClassNames[cls]);
    for (int c = 1; c <= kPayColumns && n < 100; ++c)
      n += std::snprintf(b + n, sizeof b - static_cast<size_t>(n), "%8d", Pay(poker.payTable, cls, c));
    help->Add(b);
  }
  help->Add("");
  help->Add("The machine takes at most " + std::to_string(poker.maximumCoins) + " coins.");
  help->Add("");
  help->Heading("What a play returns, every deal held its best way");
  casino::AddOddsTable(help, casino::GameOddsBook(PokerOddsRows));
  help->Add("");
  help->Add("F2 while you hold shows the best hold for the cards dealt, counted");
  help->Add("exactly over every draw from the 47 cards left.");
}

}  // namespace videopoker

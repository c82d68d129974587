// Help and the best play, asked for with F1 and F2 at any of the shared
// waits. Each game gives two providers through its GamePlan (the launcher
// sets its own): the help pages (how a round goes, the keys and clicks, the
// pay table and what each bet returns under the installation's rules) and
// the hint for the choice open now. Neither takes a command or moves money:
// the screen is kept whole (both pages, the palette, every drawing setting
// and the pointer) and put back exactly as it was when the player dismisses
// the page or the hint, and the key or click that dismissed it is taken.
#pragma once
#include <string>
#include <vector>

#include "common/odds_book.h"

namespace casino {

// The help of a game: its title and its lines of 8x8 text, at most 76
// characters each. A line "#..." is a heading; a line "\f" starts a new page.
// Pages are filled in order and turned by PgDn/PgUp or a click.
struct HelpText {
  std::string title;
  std::vector<std::string> lines;
  void Add(const std::string& line) { lines.push_back(line); }
  void Heading(const std::string& line) { lines.push_back("#" + line); }
  void NewPage() { lines.push_back("\f"); }
};
using HelpFn = void (*)(HelpText* help);

// The best play now, drawn over the game in its own colours: a box of text
// lines with its top-left corner at (x, y) (x < 0: centred across the
// screen), and, for a play shown on the game itself (the hold boxes to
// keep), `flash` drawn on and off while the hint shows.
struct Hint {
  std::vector<std::string> lines;
  int x = -1, y = 0;
  int ink = 15, paper = 1, edge = 14;
  void (*flash)(bool on) = nullptr;
};
// Fills the hint and returns true, or false when no choice or bet is open.
using HintFn = bool (*)(Hint* hint);

// The running program's providers (RunGame sets the game's; the launcher
// sets its own). Without one, F1 or F2 stays an extended key like any other.
void SetHelpProviders(HelpFn help, HintFn hint);

// The waits call this with the scan code of an extended key: F1 shows the
// help, F2 the hint, and true is returned once it has been dismissed and
// the screen put back; false for any other key (or no provider).
bool TakeHelpKey(int scan);

// Shown directly (the tests and the benchmarks draw them too).
void ShowHelp(const HelpText& help);
void ShowHint(const Hint& hint);
// The hint when no choice is open now.
Hint NothingToAdvise(const char* why);

// The odds book of a game for the rules in play (the installation in the
// current directory), counted at the first ask and kept for the program's
// life. On a file the book cannot read, the book holds the error line.
const OddsBook& GameOddsBook(OddsFn rows);
// Adds a table of the book's rows (those `keep` takes; all without it): bet,
// stake and return, each as the book prints it.
void AddOddsTable(HelpText* help, const OddsBook& book, bool (*keep)(const OddsRow& row) = nullptr);
// The book's row of a bet, or nullptr.
const OddsRow* FindOddsRow(const OddsBook& book, const std::string& bet);

// Text helpers for pages and hints.
std::string Percent(double returnPercent);  // "98.5859 %"
std::string Money2(double dollars);         // "1.23" / "-0.41"

}  // namespace casino

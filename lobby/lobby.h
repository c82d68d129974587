// The launcher: title screen, Casino Setup, the game index, and starting the
// game programs one after another until the players choose EXIT.
#pragma once
#include <string>

#include "common/catalogue.h"
#include "common/history_file.h"

namespace lobby {

int Run();

// The games of the index are the catalogue's (common/catalogue.h): each
// with its letter, its cell's text, and its number, whose tens digit is the
// cell's column and units digit its row.

// The game whose index letter is k (upper case), or nullptr.
const casino::GameInfo* GameForKey(char k);
// The index game numbered id, or nullptr.
const casino::GameInfo* GameForId(int id);
// The GameId of the index cell holding the point, or 0 for the gaps and
// everything outside the cells.
int GameIdAt(int x, int y);

// The title picture is read up to this size.
constexpr int kTitlePictureSize = 5000;

// The screens, in the order the launcher shows them. The notice (a round cut
// short that was finished, or why it was not) is shown on the title screen
// and on the index until the next game starts.
void TitleScreen(const std::string& notice);
void CasinoSetup();
void DrawIndex();
// The index's command buttons, HISTORY (R) and EXIT (X).
void SetupExitButton();

// 8x8 text at size 1 centred horizontally on x, its top at y.
void CentredText(int x, int y, int colour, const char* text);
// A notice of up to two lines, centred, its top at y (broken at the last
// space that lets the first line fit when it is wider than the screen).
void ShowNotice(int y, int colour, const std::string& notice);

// --- the evening's history (history.csv) -------------------------------------
// The chart: each seat's bank after every round of the session as a line in
// its seat colour, from its starting bank at round 0. The plot area and the
// money scale (whole steps of 1, 2 or 5 times a power of ten, the lowest and
// highest bank inside) are fixed by the session alone.
constexpr int kPlotLeft = 92, kPlotRight = 612, kPlotTop = 36, kPlotBottom = 152;
struct ChartScale {
  double low = 0, high = 1000, step = 250;
  int rounds = 0;
};
ChartScale ScaleFor(const casino::Session& s);
int ChartX(const ChartScale& scale, int round);
int ChartY(const ChartScale& scale, double bank);
void DrawHistoryChart(const casino::Session& s);

// Each seat's bank now against its start, for the standings at EXIT.
struct Standing {
  bool present = false;
  std::string name;
  double start = 0, now = 0;
};

// The HISTORY screen: the chart, the largest win and loss of the evening,
// the last ten rounds. The standings: the chart and each player's bank now
// against the start. Both draw only; the Show forms wait for any key or
// click (the HISTORY screen then gives the index back).
void DrawHistoryScreen(const casino::Session& s);
void DrawStandingsScreen(const casino::Session& s, const Standing standings[]);
void ShowHistoryScreen();
void ShowStandingsScreen(const Standing standings[]);
constexpr char kHistoryKey = 'R';

// A money figure without blanks, commas kept: "+1,250.00", "-20.00", "0.00"
// (signed), or "1,250" for a whole figure of the chart's scale.
std::string SignedMoney(double amount);
std::string ScaleMoney(double amount);

}  // namespace lobby

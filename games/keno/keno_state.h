// The keno program's state and the pieces of its glass.
#pragma once
#include <cstdint>
#include <string>

#include "common/roster.h"
#include "games/keno/keno_rules.h"

namespace keno {

struct KenoState {
  Marks marks[casino::kMaxSeats + 1];   // seats 1..4, kept for the whole run
  DrawState draw;
  Statistics stats;
  bool statsFileThere = false;   // ballpick.dat was a regular file at start
  int cursor = 1;
  std::string pickShown, hitsShown;   // the figures of the pick line on the glass
  bool winnerShown = false;
  // The numbers are coming out: the play can no longer be called off, and a
  // close runs the draw to its end and pays it.
  bool drawing = false;
};
extern KenoState g;

// The window's close at any moment of a turn, apart from the screen and the
// files: a draw under way is run to its end (the rest of the twenty without
// the screen, counted in the statistics) and decided; then the console
// settles the seat as every machine's close does (coins of a play not yet
// drawn go back to the bank, a win not yet in the bank goes in) and stores
// the seats in the roster.
void FinishPlayForClose();

// The glass.
void DrawBoard();
void DrawNumber(int n, int colour);
void DrawCursor(int n, int colour);
void DrawPickLine(int colour);
void RedrawPickCount();
void RedrawHitLine();
void DrawPays();
void ShowWinnerText(int colour);
// Every number of the current seat white or light red by its marks.
void DrawSeatNumbers();

// ballpick.dat.
constexpr char kStatsFile[] = "ballpick.dat";
constexpr int kStatsFileSize = 4 * kStatRecords;
// Fills records 1.. from the bytes, whole 4-byte records only, at most 100;
// returns how many it filled. The others are left as they are.
int StatisticsFromBytes(const uint8_t* data, size_t size, Statistics& s);
// Twenty numbers a draw (records 1-80 against 81), and every draw paid or
// not (81 = 82 + 83).
bool StatisticsAddUp(const Statistics& s);
void StatisticsToBytes(const Statistics& s, uint8_t out[kStatsFileSize]);
void ReadBallpickData();
void WriteBallpickData();

}  // namespace keno

// The history file's lines as text and back, and the evening they tell: the
// latest session's banks round by round, its largest win and loss, its last
// rounds. For the launcher's history screens and the terminal's table; no
// game reads it.
//
// The file is plain CSV, one header line, then one line per seat per
// settled round:
//
//   time,round,game,seat,name,stake,win,bank,outcome
//   2027-01-02 21:14:05,0,Casino Setup,1,ANN,0.00,0.00,1000.00,seated
//   2027-01-02 21:15:40,1,Craps,1,ANN,10.00,10.00,1010.00,dice 3+4
//
// round counts the rounds of the file (0 for the seating that begins a
// session), win is the round's net, bank the seat's bank after it. A field
// holding a comma, a quote or a line break is quoted, its quotes doubled.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/roster.h"

namespace casino {

struct HistoryLine {
  std::string time;
  long round = 0;
  std::string game;
  int seat = 0;
  std::string name;
  double stake = 0, win = 0, bank = 0;
  std::string outcome;
};

constexpr char kHistoryHeader[] = "time,round,game,seat,name,stake,win,bank,outcome\n";
constexpr char kSeatedOutcome[] = "seated";

// One line, ending in "\n".
std::string FormatHistoryLine(const HistoryLine& line);
// A line as written (without its "\n"); false for the header and for
// anything damaged (a wrong field count, a seat outside 1..4, a figure that
// is no number).
bool ParseHistoryLine(std::string_view text, HistoryLine* out);
// Every line of the file that parses, in order; a missing, unreadable or
// not regular file gives none.
std::vector<HistoryLine> ReadHistoryFile(const char* path);

// One seat through the session.
struct SessionSeat {
  bool present = false;
  std::string name;
  double start = 0, now = 0;
  int rounds = 0;  // rounds it played
  // (round of the session 1..roundCount, bank after it) for each round it
  // played, in order.
  std::vector<std::pair<int, double>> points;
};

struct Session {
  int roundCount = 0;  // rounds since the seating
  SessionSeat seat[kMaxSeats + 1];
  bool haveWin = false, haveLoss = false;
  HistoryLine largestWin, largestLoss;  // the largest win above 0, the largest loss below 0
  std::vector<HistoryLine> last;        // the last ten rounds' lines, newest first
  bool Empty() const;
};
constexpr int kLastRoundsShown = 10;

// The latest session: from the last seating on (the whole file when no
// seating is left in it). A seat's start is its seated bank, or the bank
// before its first round.
Session LatestSession(const std::vector<HistoryLine>& lines);

// Money as a plain figure with two decimals, as the file holds it ("-12.50").
std::string PlainMoney(double amount);

}  // namespace casino

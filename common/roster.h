// The roster: the one 100-byte record of iddata.dat that carries the players,
// their money and the chosen game from program to program.
#pragma once
#include <cstdint>
#include <string>

namespace casino {

constexpr int kRosterSize = 100;
constexpr int kMaxSeats = 4;

// The in-memory roster (seats 1..4; index 0 unused).
struct Roster {
  int PlayerCount = 0;
  int GameId = 0;
  int SoundOn = 0;
  int EffectsOn = 0;
  std::string PlayerName[kMaxSeats + 1];
  double Bank[kMaxSeats + 1] = {};
  double Bet[kMaxSeats + 1] = {};
  int TablePosition[kMaxSeats + 1] = {};
};
extern Roster roster;

// The record buffer: survives between calls, holds what was last read or written.
extern uint8_t rosterBuffer[kRosterSize];

void ReadRoster();
void WriteRoster();
void AssignTablePositions();

// Seat colours 1..4 (index 0 unused): light blue, light red, light grey, magenta.
extern const int SeatColours[kMaxSeats + 1];

// The 6-byte real of the file.
void EncodeReal48(double v, uint8_t out[6]);
double DecodeReal48(const uint8_t in[6]);

}  // namespace casino

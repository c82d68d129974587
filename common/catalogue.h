// The catalogue of the suite: every program and every game, in one place.
// The launcher's index, the game programs, the odds book, the house rules
// reader and the data tool all read it; the build reads the program folders
// and file names from common/catalogue.cpp. A game's number is what the
// roster's GameId holds while it is played.
#pragma once
#include <cstdint>
#include <span>

#include "common/program.h"

namespace casino {

// The games, by the number the roster carries. In the launcher's index the
// tens digit is the column and the units digit the row.
enum class Game : uint8_t {
  kVideoBlackjack = 11,
  kVideoKeno = 12,
  kVideoPoker = 13,
  kBaccarat = 21,
  kCraps = 22,
  kRoulette = 23,
  kBlackjack = 31,
  kRedDog = 32,
  kSuperPan9 = 33,
  kBaccaratBlackjackStyle = 35,  // baccarat laid out like the blackjack table; not in the index
  kFruits = 41,
  kBars = 42,
  kBarsAndSevens = 43,
};

constexpr int Number(Game g) { return static_cast<int>(g); }

// How a game takes its stakes.
enum class GameKind {
  kVideoMachine,  // coins for one play; the roster's bet holds the last play's coins
  kTable,         // chips on a layout; the roster's bet holds money at stake
  kCardTable,     // a betting circle; the roster's bet holds money at stake
  kSlotMachine,   // coins for one pull, as a video machine
};

struct GameInfo {
  Game game;
  ProgramId program;  // the program that plays it (its file: Traits(program).file)
  GameKind kind;
  const char* name;   // the game's name (in the history of rounds)
  char key;           // its letter in the launcher's index, 'A'..'L'; 0: not listed
  const char* label;  // its index cell, 18 characters padded with blanks ("" when not listed)
  int rulesSection;   // its section of the house rules file
};

// Every game, in the order of the index letters (unlisted ones last).
std::span<const GameInfo> Games();
const GameInfo& InfoOf(Game g);
// The game of a number, or nullptr for a number that is no game.
const GameInfo* FindGame(int number);
// Whether `program` plays the game numbered `number`.
bool PlaysGame(ProgramId program, int number);

// Every program, the launcher first.
std::span<const ProgramTraits> Programs();

}  // namespace casino

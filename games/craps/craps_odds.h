// What every craps bet returns, exact by the dice, computed with the game's
// own SettleSeat and ChargeStandingBets on a seat that holds the one bet.
//
// A figure is per bet made: what comes back of the bet placed and left until
// it is settled. Rolls that leave the bet as it was (a 5 under a place 6, any
// roll but 6 and 7 under big 6) are no decision and not counted, except where
// the roll would have settled the bet and ties it: the bar 12 under don't
// pass and don't come is a push, the stake back, and counts as a bet made.
// Those two also have their figure per decision (without the pushes). A bet
// on a number with odds follows the point wherever it goes until the number
// or a seven decides it.
//
// Whole-dollar payouts make place 6 and 8 depend on the stake: the book has
// them at the table's $5 and $10 and at $6 and $12, the stakes a player would
// choose (4, 5, 9 and 10 pay in fives: $5 and $10 are theirs).
#pragma once
#include <string>
#include <vector>

#include "common/odds_book.h"
#include "games/craps/craps_rules.h"

namespace craps {

struct CrapsOddsRow {
  std::string bet;
  double stake = 0;          // dollars on the bet
  double returnPercent = 0;  // money back per 100 staked, stake included
  double standardError = 0;  // 0: exact
  long rounds = 0;           // 0: exact
};

// Every row of the book for the given flat stakes (the table's $5 and $10).
std::vector<CrapsOddsRow> CrapsOddsTable(const std::vector<int>& stakes = {5, 10});

// The rows in the odds book ("odds DIR craps"). Craps reads no file: its
// payouts are the table's own constants.
bool CrapsOddsRows(const char* dir, casino::OddsBook& book);

// The expected money back, per decision, of a seat's stakes at the given
// point. holdPoint: the point stays as it is (for bets the point does not
// decide: place, big 6/8, hardways, field, one-roll); otherwise it moves as
// the dice say. pushIsBet: a first roll that leaves the stakes as they were
// is a push, their money back, and counts (per bet made).
double ExpectedBack(const CrapsSeat& seat, int point, bool holdPoint, bool pushIsBet = false);

// A seat holding only the given stake (and odds) on one cell.
CrapsSeat OneBet(int row, int col, int32_t stake, int32_t takeOdds = 0, int32_t layOdds = 0);

// One decision of the bet on the seat, rolled with the given dice source:
// rolls until something happens to the bet, then follows a bet on a number
// to its decision. Returns the money back. For the simulation tests.
double PlayDecision(const CrapsSeat& seat, int point, bool holdPoint, int (*die)(void*), void* rng);

}  // namespace craps

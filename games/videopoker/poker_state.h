// The draw poker program's state and the pieces of its screen.
#pragma once
#include <cstdint>

#include "games/videopoker/hand_rules.h"

namespace videopoker {

constexpr int kDrawhandRecords = 100;
constexpr int kHold = 1, kDraw = 0;

struct PokerState {
  PayTable payTable{};
  int maximumCoins = 0;
  bool dealHeld = false;        // house rule 12: a new deal starts marked HOLD
  bool backWhenDrawn = false;   // house rule 13: a card marked DRAW shows its back
  Card hand[kHandSize + 1]{};   // places 1..5
  int hold[kHandSize + 1]{};    // kHold or kDraw
  int dealtClass = 0;
  int finalClass = 0;
  int coins = 0;                // coins of the play that runs
  bool choosing = false;        // the hold phase: the player marks cards to keep
  int winClass = 0;             // the last play's win still shown, 0 when none
  int winCoins = 0;
  int32_t drawhandTable[kDrawhandRecords + 1]{};  // 1..100, read and kept
};
extern PokerState poker;

// Place i's card at (100 i - 10, 135).
inline int PlaceX(int i) { return 100 * i - 10; }
constexpr int kPlaceY = 135;

void DrawPayTable();
void HighlightClass(int handClass, int colour);
// The class's name back in light blue and its row of pays in light red.
void RemoveHighlight(int handClass);
void DrawHoldBox(int place);
void ResetPlayDisplay();
void ShowCardBack(int place);
void ShowWinnerText(int colour);
void FlashWinner();

void ReadDrawhandData();

}  // namespace videopoker

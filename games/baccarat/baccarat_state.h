// The baccarat program's state and the pieces of its screen: the two table
// styles, the bet spots and markers, the choice boxes, the message and score
// lines, the card row and the command wait.
#pragma once

#include <cstdint>
#include <vector>

#include "common/catalogue.h"
#include "common/roster.h"
#include "common/seat_panel.h"
#include "games/baccarat/baccarat_rules.h"

namespace baccarat {

// The two styles, by GameId.
constexpr int kTableStyle = casino::Number(casino::Game::kBaccarat);
constexpr int kBlackjackStyle = casino::Number(casino::Game::kBaccaratBlackjackStyle);

enum Spot { kTieSpot = 0, kBankerSpot = 1, kPlayerSpot = 2 };

// Where the pieces of a style lie on the screen.
struct Look {
  int background;
  int cardTop;
  int areaX1, areaY1, areaX2, areaY2;     // cleared before a deal
  int frameX1, frameY1, frameX2, frameY2; // black frame round the card area
  int messageY, scoreY;
  int choiceTop, choiceBottom;
  int spotX[5];                           // seats 1..4
  int spotY[5][3];                        // seats 1..4: tie, banker, player
};
const Look& LookOf(int style);

// Card places on the card row: 1..3 Player, 4..6 Banker.
constexpr int kCardX[7] = {0, 189, 214, 239, 348, 373, 398};

struct State {
  int style = kTableStyle;
  Stakes stakes[casino::kMaxSeats + 1];
  ShoeCount count;
  int playerCards[4] = {}, bankerCards[4] = {};        // the card values of the coup, 0 when not dealt
  int playerScore = 0, bankerScore = 0;
  bool playerDrew = false;
  bool choiceBoxesShown = false;
  bool stakesShown = false;
  std::vector<uint8_t> underStakes;  // the message line the stakes cover
};
extern State g;

const Look& CurrentLook();
// The spot's reference point (x, y) of a seat.
void SpotPoint(int seat, int spot, int* x, int* y);

// --- the screen (baccarat_layout.cpp, baccarat_screen.cpp) ----------------------
void DrawBaccaratTable();
void DrawCardBacks();
void DrawBetMarkers(int seat);
// The oval table's white band lines again inside a box a marker was erased from.
void RedrawBandLines(int x1, int y1, int x2, int y2);
void ShowChoiceBoxes();
void HideChoiceBoxes();
void ShowMessage(const char* text, int colour);
void ClearMessage();
// The betting seat's stakes on the message line, in black, until HideStakes, which puts
// back what the line showed before (the last coup's outcome).
void ShowStakes(int seat);
void HideStakes();
void ClearCardArea();
void ShowScores();

// The command letter of a click at (x, y): the enabled buttons, the choice
// boxes of the style, then the three spots of the right-hand side, a later
// match replacing an earlier one; ' ' when nothing is hit.
char ClickCommand(int x, int y);
// Waits for a key or a click with the pointer shown; gives the command.
casino::TableCommand WaitBaccaratCommand();

}  // namespace baccarat

// The draw poker glass: the pay table, the five card places with their hold
// boxes, and the winner text.
#include <cstdio>
#include <string>

#include "common/cards.h"
#include "common/roster.h"
#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/videopoker/poker_state.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace videopoker {
namespace {

std::string Number4(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%4d", n);
  return buf;
}

int RowY(int handClass) { return 108 - 9 * handClass; }

void DrawPay(int handClass, int coins, int colour) {
  if (coins < 1 || coins > kPayColumns) return;
  casino::DrawText(62 * coins + 200, RowY(handClass), Number4(Pay(poker.payTable, handClass, coins)), colour);
}

}  // namespace

void DrawPayTable() {
  casino::HidePointer();
  casino::DrawBox(81, 10, 559, 108, gfx::kWhite, gfx::kWhite);
  casino::DrawBox(81, 109, 560, 113, gfx::kBrown, gfx::kBrown);
  casino::DrawBox(89, 22, 552, 24, gfx::kBrown, gfx::kBrown);
  casino::DrawText(100, 13, "Coins In:", gfx::kLightBlue);
  for (int c = 1; c <= kPayColumns; ++c) casino::DrawText(62 * c + 192, 13, Number4(c), gfx::kLightBlue);
  for (int cls = 1; cls <= kClassCount; ++cls) {
    casino::DrawText(100, RowY(cls), kClassNames[cls], gfx::kLightBlue);
    for (int c = 1; c <= kPayColumns; ++c) DrawPay(cls, c, gfx::kLightRed);
  }
  casino::ShowPointer();
}

void HighlightClass(int handClass, int colour) {
  if (handClass < 1 || handClass > kClassCount) return;
  casino::HidePointer();
  casino::DrawText(100, RowY(handClass), kClassNames[handClass], colour);
  DrawPay(handClass, poker.coins, colour);
  casino::ShowPointer();
}

void RemoveHighlight(int handClass) {
  if (handClass < 1 || handClass > kClassCount) return;
  casino::HidePointer();
  casino::DrawText(100, RowY(handClass), kClassNames[handClass], gfx::kLightBlue);
  for (int c = 1; c <= kPayColumns; ++c) DrawPay(handClass, c, gfx::kLightRed);
  casino::ShowPointer();
}

void DrawHoldBox(int k) {
  casino::HidePointer();
  const bool held = poker.hold[k] == kHold;
  gfx::SetPen(gfx::kThickWidth);
  casino::DrawBox(100 * k - 14, 216, 100 * k + 55, 237, gfx::kLightRed, held ? gfx::kYellow : gfx::kLightGreen);
  gfx::SetPen(gfx::kNormWidth);
  casino::DrawText(100 * k - 10, 220, held ? "HOLD" : "DRAW", held ? gfx::kLightRed : gfx::kLightBlue, 2);
  casino::ShowPointer();
}

void ShowCardBack(int place) {
  casino::HidePointer();
  casino::ShowCardBack(PlaceX(place), kPlaceY);
  casino::DrawCardBorder(PlaceX(place), kPlaceY);
  casino::ShowPointer();
}

void ResetPlayDisplay() {
  casino::HidePointer();
  for (int i = 1; i <= kHandSize; ++i) {
    poker.hold[i] = poker.dealHeld ? kHold : kDraw;
    ShowCardBack(i);
    DrawHoldBox(i);
    casino::DrawText(100 * i + 18, 206, std::string(1, static_cast<char>('0' + i)), gfx::kWhite);
  }
  casino::ShowPointer();
}

void ShowWinnerText(int colour) {
  casino::HidePointer();
  casino::DrawText(234, 117, "W I N N E R", colour, 2);
  casino::ShowPointer();
}

void FlashWinner() {
  if (casino::roster.EffectsOn == 1) {
    for (int i = 0; i < 3; ++i) {
      ShowWinnerText(gfx::kLightRed);
      pc::Delay(100);
      ShowWinnerText(casino::console.settings.glassColour);
      pc::Delay(100);
    }
  }
  ShowWinnerText(gfx::kLightRed);
  pc::Delay(100);
}

}  // namespace videopoker

#include <cstdio>
#include <string>

#include "common/committed_play.h"
#include "common/money.h"
#include "common/screen_kit.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace casino {
namespace {

constexpr int kReturn = 13, kBackspace = 8;
// The result is at most 9999 (a 16-bit value in the original layout of the
// field): four digits also fill the field of the narrowest button.
constexpr int kMostDigits = 4;
constexpr int kFieldColour = 15, kPromptColour = 12;

}  // namespace

int EnterNumber(int button, int maxDigits) {
  if (button < 1 || button > 6) return 0;
  if (maxDigits < 0) maxDigits = 0;
  if (maxDigits > kMostDigits) maxDigits = kMostDigits;

  HidePointer();
  const int x = buttonBar.Left(button) + 3;
  const int y = buttonBar.top + 15;
  DrawBox(x, y, x + buttonBar.width - 7, y + 8, kFieldColour, kFieldColour);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::SetColor(kPromptColour);
  gfx::OutTextXY(x, y, ">");

  char digits[kMostDigits + 1] = {};
  int count = 0;
  int value = 0;
  for (;;) {
    // By mouse: a left click on the button steps the figure through the
    // usual amounts, any other click ends the entry as Return does, so a
    // player without the keyboard is never held here.
    int key = kReturn;
    if (!Closing()) {
      ShowPointer();
      const bool clicked = WaitForClickOrKey();
      HidePointer();
      if (clicked) {
        if (pointer.buttons != 1 || ButtonAt(pointer.x, pointer.y) != button) break;
        static const int kSteps[] = {5, 10, 25, 50, 100, 250, 500, 1000, 2500, 5000};
        int next = kSteps[0];
        for (int step : kSteps)
          if (step > value) {
            next = step;
            break;
          }
        if (next <= value || std::to_string(next).size() > static_cast<size_t>(maxDigits)) next = kSteps[0];
        if (std::to_string(next).size() > static_cast<size_t>(maxDigits)) continue;
        value = next;
        count = std::snprintf(digits, sizeof digits, "%d", value);
        DrawBox(x + 16, y, x + buttonBar.width - 7, y + 8, kFieldColour, kFieldColour);
        gfx::SetColor(kPromptColour);
        gfx::OutTextXY(x + 16, y, digits);
        continue;
      }
      key = pc::ReadKey();
    }
    if (key == kReturn) break;
    if (key == 0) {
      // An extended key: its scan code follows and is no digit typed.
      pc::ReadKey();
      continue;
    }
    if (key >= '0' && key <= '9') {
      if (count < maxDigits) {
        digits[count++] = static_cast<char>(key);
        digits[count] = '\0';
        value = value * 10 + (key - '0');
        gfx::OutTextXY(x + 16, y, digits);
      }
    } else if (key == kBackspace && count > 0) {
      --count;
      digits[count] = '\0';
      value /= 10;
      DrawBox(x + 16 + 8 * count, y, x + 24 + 8 * count, y + 8, kFieldColour, kFieldColour);
      gfx::SetColor(kPromptColour);
    }
  }
  DrawButton(button, ButtonState::kEnabled);
  ShowPointer();
  return value;
}

}  // namespace casino

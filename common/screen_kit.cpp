#include "common/screen_kit.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "common/committed_play.h"
#include "common/help_screen.h"
#include "common/program.h"
#include "common/roster.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace casino {

PointerState pointer;
ButtonBar buttonBar;

namespace {

ResetHook resetKit([] {
  pointer = PointerState{};
  buttonBar = ButtonBar{};
  buttonBar.disabledFace = CurrentProgram().disabledFace;
});

// Programs whose graphics start-up has no error test of its own. Without a
// display they would draw into memory and wait for input nobody can give, so
// they report and end like the launcher does.
void ReportGraphicsError(int err) {
  switch (CurrentProgram().id) {
    case ProgramId::kRoulette:
    case ProgramId::kSlots:
      pc::ConsoleWrite(std::to_string(err) + "\n");
      pc::Exit(1);
    default:
      pc::ConsoleWrite("errorcode = " + std::to_string(err));
      pc::Exit(0);
  }
}

void CardPalette() {
  gfx::SetPalette(11, 0);   // black ink of the clubs and spades
  gfx::SetPalette(13, 12);  // red ink of the diamonds and hearts
}

}  // namespace

void StartGraphics() {
  pc::SetTitle(CurrentProgram().title);
  int err = pc::OpenDisplay();
  // InitGraph is tried only once the display is open, so err holds the first failure.
  if (err == 0) err = gfx::InitGraph();
  if (err != 0) ReportGraphicsError(err);
  switch (CurrentProgram().id) {
    case ProgramId::kCardshoe:
    case ProgramId::kDrawhand:
      CardPalette();
      break;
    case ProgramId::kCardroom:
    case ProgramId::kBaccarat:
      CardPalette();
      gfx::ClearDevice();
      break;
    default:
      break;
  }
}

void ResetPointer() {
  pc::MouseReset();
  pointer.visible = false;
  pointer.showCount = 0;
  pointer.pressedLastPoll = false;
}

// Shows and hides nest through showCount. From a visible pointer at count 1, two hides give 0 and
// -1, the first show gives 0 and draws nothing, and the second gives 1 and brings the pointer
// back. A pointer hidden at the start thus stays hidden after a balanced hide and show.
void ShowPointer() {
  pointer.showCount += 1;
  if (pointer.showCount >= 1 && !pointer.visible) {
    pc::MouseShow();
    pointer.visible = true;
  }
}

void HidePointer() {
  pointer.showCount -= 1;
  if (pointer.showCount <= 0 && pointer.visible) {
    pc::MouseHide();
    pointer.visible = false;
  }
}

void PollPointer() {
  int x = 0, y = 0, b = 0;
  pc::MouseRead(&x, &y, &b);
  pointer.x = x;
  pointer.y = y;
  pointer.buttons = (b > 3 || b < 0) ? 0 : b;  // a third button counts as none
}

namespace {
// The match is exact, so both buttons down (3) count as neither click. pressedLastPoll is shared
// by left and right: after a hit the next call waits 250 ms before it polls, so a held button
// repeats slowly instead of at once.
bool ButtonClicked(int wanted) {
  if (pointer.pressedLastPoll) pc::Delay(250);  // debounce a held button
  PollPointer();
  pointer.pressedLastPoll = pointer.buttons == wanted;
  return pointer.pressedLastPoll;
}
}  // namespace

bool LeftClicked() { return ButtonClicked(1); }
bool RightClicked() { return ButtonClicked(2); }

void DrawBox(int x1, int y1, int x2, int y2, int outlineColour, int fillColour) {
  const gfx::Point pts[5] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
  gfx::SetColor(outlineColour);
  gfx::SetFillStyle(gfx::kSolidFill, fillColour);
  gfx::FillPoly(5, pts);
}

void DrawPlainBox(int x1, int y1, int x2, int y2, int colour) {
  const int old = gfx::GetColor();
  DrawBox(x1, y1, x2, y2, colour, colour);
  gfx::SetColor(old);
}

void DrawText(int x, int y, const std::string& s, int colour, int size) {
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, size);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::SetColor(colour);
  gfx::OutTextXY(x, y, s);
  if (size != 1) gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
}

void SetupButtonBar(int count, int left, int pitch, int width, int top, const std::string& keys,
                    const std::string& alternateKeys, CaptionFn captions) {
  buttonBar.count = count;
  buttonBar.left = left;
  buttonBar.pitch = pitch;
  buttonBar.width = width;
  buttonBar.top = top;
  buttonBar.keys = keys;
  buttonBar.alternateKeys = alternateKeys;
  buttonBar.captions = captions;
  for (ButtonState& s : buttonBar.state) s = ButtonState::kAbsent;
}

void SetButtonStates(ButtonState s1, ButtonState s2, ButtonState s3, ButtonState s4, ButtonState s5,
                     ButtonState s6) {
  const ButtonState s[7] = {ButtonState::kAbsent, s1, s2, s3, s4, s5, s6};
  for (int i = 1; i <= 6; ++i) buttonBar.state[i] = s[i];
}

void DrawButton(int i, ButtonState state) {
  if (i < 1 || i > 6) return;
  HidePointer();
  buttonBar.state[i] = state;
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  const ButtonBar& b = buttonBar;
  const int x1 = b.Left(i);
  const int face = Offered(state) ? b.enabledFace : b.disabledFace;
  gfx::SetPen(gfx::kThickWidth);
  DrawBox(x1, b.top, x1 + b.width - 1, b.top + b.height - 1, b.outlineColour, face);
  gfx::SetPen(gfx::kNormWidth);
  std::string line1, line2;
  if (b.captions) b.captions(i, line1, line2);
  // A caption never runs over the button's edges (a ten-letter name on a
  // seventy-pixel button): it keeps the letters that fit inside the frame.
  const size_t fits = static_cast<size_t>(b.width > 8 ? (b.width - 6) / 8 : 0);
  if (line1.size() > fits) line1.resize(fits);
  if (line2.size() > fits) line2.resize(fits);
  gfx::SetColor(b.captionColour);
  auto centred = [&](const std::string& s) {
    return x1 + 1 + static_cast<int>((b.width - 1 - 8.0 * static_cast<double>(s.size())) / 2.0);
  };
  if (line2.empty()) {
    gfx::OutTextXY(centred(line1), b.top + 10, line1);
  } else {
    gfx::OutTextXY(centred(line1), b.top + b.line1Dy, line1);
    gfx::OutTextXY(centred(line2), b.top + b.line2Dy, line2);
  }
  ShowPointer();
}

void DrawButtonBar() {
  for (int i = 1; i <= buttonBar.count; ++i) DrawButton(i, buttonBar.state[i]);
}

void UpdateButtonStates(ButtonState s1, ButtonState s2, ButtonState s3, ButtonState s4, ButtonState s5,
                        ButtonState s6) {
  const ButtonState s[7] = {ButtonState::kAbsent, s1, s2, s3, s4, s5, s6};
  for (int i = 1; i <= 6; ++i) {
    if (s[i] == buttonBar.state[i]) continue;
    // Buttons past the bar's count are not on the screen: keep their state only.
    if (i <= buttonBar.count)
      DrawButton(i, s[i]);
    else
      buttonBar.state[i] = s[i];
  }
}

// Both edges count, matching the drawn box. With left 285, pitch 310 and width 70, button 1 covers
// x 285 to 354 and button 2 covers 595 to 664; the gap between them gives 0.
int ButtonAt(int x, int y) {
  const ButtonBar& b = buttonBar;
  if (y < b.top || y > b.top + b.height - 1) return 0;
  for (int i = 1; i <= b.count; ++i)
    if (x >= b.Left(i) && x <= b.Left(i) + b.width - 1) return i;
  return 0;
}

bool WaitForClickOrKey() {
  for (;;) {
    if (Closing()) return false;  // no key comes: the caller takes the default
    if (LeftClicked() || RightClicked()) return true;
    if (pc::KeyPressed()) {
      // F1 and F2 are answered here and never reach the game; every other
      // key is left waiting for the caller's read.
      const int key = pc::ReadKey();
      if (key == 0) {
        const int scan = pc::ReadKey();
        if (TakeHelpKey(scan)) continue;
        pc::UnreadKey(scan);
      }
      pc::UnreadKey(key);
      return false;
    }
    pc::IdleWait();
  }
}

Command WaitForInput() {
  Command c;
  const bool click = WaitForClickOrKey();
  if (Closing()) {
    // The window was closed during a committed play: it goes on by default.
    c.key = static_cast<unsigned char>(CloseDefaultKey());
  } else if (click) {
    c.clicked = true;
    const int i = ButtonAt(pointer.x, pointer.y);
    const ButtonBar& b = buttonBar;
    const size_t k = static_cast<size_t>(i - 1);
    if (i != 0 && b.state[i] == ButtonState::kEnabled && k < b.keys.size())
      c.key = static_cast<unsigned char>(b.keys[k]);
    if (i != 0 && b.state[i] == ButtonState::kAlternate && k < b.alternateKeys.size())
      c.key = static_cast<unsigned char>(b.alternateKeys[k]);
  } else {
    c.key = std::toupper(pc::ReadKey() & 0xFF);
  }
  c.x = pointer.x;
  c.y = pointer.y;
  return c;
}

Command WaitForCommand() {
  Command c = WaitForInput();
  if (c.clicked || c.key != 0) return c;
  c.scan = pc::ReadKey();  // the scan code, which always follows its zero
  c.key = ' ';
  return c;
}

std::string EnterText(int x, int y, int colour, int maxLength) {
  std::string text;
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::SetColor(colour);
  for (;;) {
    const int key = Closing() ? 13 : pc::ReadKey();
    if (key == 13) break;
    if (key == 8) {
      if (!text.empty()) {
        const int n = static_cast<int>(text.size());
        HidePointer();
        DrawBox(x + 8 * (n + 1), y, x + 8 * (n + 2), y + 8, 15, 15);
        ShowPointer();
        text.pop_back();
        gfx::SetColor(colour);
      }
      continue;
    }
    if (key == 0) {
      pc::ReadKey();  // a cursor or function key: its scan code is no letter
      continue;
    }
    if (!IsNameCharacter(key)) continue;  // Escape, Tab and other controls
    if (static_cast<int>(text.size()) >= maxLength) continue;
    text.push_back(static_cast<char>(key));
    HidePointer();
    gfx::SetColor(colour);
    gfx::OutTextXY(x + 16, y, text);
    ShowPointer();
  }
  return text;
}

void PacedTone(int frequency, int durationMs) {
  if (roster.SoundOn == 0) {
    pc::Delay(durationMs);
    return;
  }
  Beep(frequency, durationMs, 0);
}

bool ShowCutShort() {
  if (pc::KeyPressed()) {
    if (pc::ReadKey() == 0) pc::ReadKey();  // an extended key's scan code
    return true;
  }
  PollPointer();
  if (pointer.buttons == 0) return false;
  pointer.pressedLastPoll = true;
  return true;
}

// Any SoundOn other than 0 sounds. The call blocks for durationMs, and a nonzero keepSounding
// leaves the tone running on return.
void Beep(int frequency, int durationMs, int keepSounding) {
  if (roster.SoundOn == 0) return;
  pc::Sound(frequency);
  pc::Delay(durationMs);
  if (keepSounding == 0) pc::NoSound();
}

}  // namespace casino

// The pieces every screen shares: starting graphics, the mouse pointer with
// its show/hide nesting and click debounce, the filled box, the command button
// bar, waiting for a key or a click, text entry and the gated beep.
#pragma once
#include <string>

namespace casino {

// Starts graphics with the current program's differences (palette changes,
// error report). Ends the program when graphics cannot start.
void StartGraphics();

struct PointerState {
  int x = 0, y = 0;
  int buttons = 0;
  bool visible = false;
  int showCount = 0;
  bool pressedLastPoll = false;
};
extern PointerState pointer;

void ResetPointer();
void ShowPointer();
void HidePointer();
void PollPointer();
bool LeftClicked();
bool RightClicked();

// Outline in outlineColour (current line style and thickness), filled solid
// with fillColour.
void DrawBox(int x1, int y1, int x2, int y2, int outlineColour, int fillColour);
// A one-colour box that leaves the current drawing colour as it was.
void DrawPlainBox(int x1, int y1, int x2, int y2, int colour);
// 8x8 text at a size with its top-left corner at (x, y); the text style is
// left at size 1, placed by its top-left corner.
void DrawText(int x, int y, const std::string& s, int colour, int size = 1);

using CaptionFn = void (*)(int button, std::string& line1, std::string& line2);

// What a command button offers. Absent and disabled buttons look alike (the
// disabled face, their captions kept) and take no click.
enum class ButtonState : int {
  kAbsent = 0,
  kEnabled = 1,    // a click gives the button's key
  kDisabled = 2,
  kAlternate = 3,  // enabled with its second meaning: a click gives its alternate key
};
// Enabled when on, absent otherwise.
constexpr ButtonState EnabledIf(bool on) { return on ? ButtonState::kEnabled : ButtonState::kAbsent; }
// Enabled in either meaning: drawn with the enabled face, takes a click.
constexpr bool Offered(ButtonState s) { return s == ButtonState::kEnabled || s == ButtonState::kAlternate; }

struct ButtonBar {
  int count = 1;
  int left = 285, pitch = 310, width = 70, top = 313;
  ButtonState state[7] = {};   // 1..6
  std::string keys = " ";      // keys[i-1]: key of button i when enabled
  std::string alternateKeys = " ";  // ... in its second meaning
  CaptionFn captions = nullptr;
  // Cardshoe changes these per mode; the others keep them.
  int outlineColour = 12, captionColour = 12, enabledFace = 15;
  int line1Dy = 5, line2Dy = 15;
  int disabledFace = 0;        // set from the program by BeginProgram
  int height = 27;
  int Left(int i) const { return left + (i - 1) * pitch; }
};
extern ButtonBar buttonBar;

// Sets the bar's geometry, keys and captions (states all absent).
void SetupButtonBar(int count, int left, int pitch, int width, int top, const std::string& keys,
                    const std::string& alternateKeys, CaptionFn captions);
void SetButtonStates(ButtonState s1, ButtonState s2, ButtonState s3, ButtonState s4, ButtonState s5,
                     ButtonState s6);
void DrawButton(int i, ButtonState state);
void DrawButtonBar();
void UpdateButtonStates(ButtonState s1, ButtonState s2, ButtonState s3, ButtonState s4, ButtonState s5,
                        ButtonState s6);
// The button whose rectangle holds (x, y), or 0.
int ButtonAt(int x, int y);

// What a wait read. A key comes upper-cased; a click on an enabled button
// gives its key (or its alternate key in its second meaning), any other
// click " ".
struct Command {
  int key = ' ';     // the character (0..255); 0 for an extended key
  int scan = 0;      // the scan code of an extended key, where the wait reads it
  bool clicked = false;
  int x = 0, y = 0;  // the pointer when the wait ended
};

// Waits until a left or right click (debounced) or a key. The plain form: an
// extended key gives 0 and leaves its scan code waiting. Sleeps in the
// platform's idle wait while nothing happens.
Command WaitForInput();
// WaitForInput for commands. A cursor or function key comes as a zero and
// its scan code, and scan codes such as Left (K), Down (P) or Page Down (Q)
// are command letters: the pair is taken as one key that means nothing,
// " ", with its scan code in scan.
Command WaitForCommand();
// The wait loop alone: returns true when a click came, false when a key is
// waiting (or the window was closed during a committed play: see
// committed_play.h). For programs whose wait forms differ. F1 and F2 are
// answered inside it (common/help_screen.h) and never reach the caller.
bool WaitForClickOrKey();

// Reads a line of text (a player's name) echoed at (x + 16, y) on a white
// background, until Return; Backspace takes back the last character. Only
// printable characters (IsNameCharacter) are taken: a cursor or function key
// (its zero and scan code), Escape, Tab and other controls are ignored.
std::string EnterText(int x, int y, int colour, int maxLength);

// Silent and instant when the roster's SoundOn is 0.
void Beep(int frequency, int durationMs, int keepSounding);

// A key or a press of a mouse button while a show runs (a win counted up
// coin by coin): the player asks to see its end at once. The key is taken
// (it asks for nothing else); the press is taken as one, so the next wait
// does not see it as a click as well.
bool ShowCutShort();

// A tone that paces a show (a reel frame, a tumble of the dice): sounded as
// Beep does, and with sound off the same time passes in silence, so the
// show lasts as long whether or not it is heard.
void PacedTone(int frequency, int durationMs);

}  // namespace casino

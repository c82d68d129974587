// Number entry inside a command button: digits only, Backspace, Return, the
// field on the button's second caption line, the button redrawn after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/money.h"
#include "common/program.h"
#include "common/screen_kit.h"
#include "platform/gfx.h"
#include "tests/support.h"

using pc::test::Machine;
using testing_support::TextAt;

namespace {

// The craps bar: six buttons from x 86, pitch 80, width 70, top 305.
constexpr int kLeft = 86, kPitch = 80, kWidth = 70, kTop = 305;
constexpr int kButton = 2;
constexpr int kButtonLeft = kLeft + (kButton - 1) * kPitch;
constexpr int kFieldX = kButtonLeft + 3, kFieldY = kTop + 15;

void Captions(int i, std::string& l1, std::string& l2) {
  static const char* kTop1[] = {"", "QUIT", "BET", "ROLL", "HELP", "CLEAR", "DONE"};
  static const char* kTop2[] = {"", "(Q)", "(B)", "(R)", "(H)", "(C)", "(D)"};
  l1 = kTop1[i];
  l2 = kTop2[i];
}

void CrapsScreen(casino::ButtonState stateOfButton2) {
  casino::BeginProgram(casino::ProgramId::kCraps);
  casino::StartGraphics();
  casino::ResetPointer();
  casino::SetupButtonBar(6, kLeft, kPitch, kWidth, kTop, "QBRHCD", "      ", Captions);
  using enum casino::ButtonState;
  casino::SetButtonStates(kEnabled, stateOfButton2, kEnabled, kEnabled, kEnabled, kEnabled);
  casino::DrawButtonBar();
  casino::ShowPointer();
}

int g_maxDigits = 3;
int Entry() {
  CrapsScreen(casino::ButtonState::kEnabled);
  return casino::EnterNumber(kButton, g_maxDigits);
}

struct KeyCase {
  std::string keys;
  int maxDigits;
  int value;
};

TEST(EnterNumber, DigitsBackspaceAndReturn) {
  const KeyCase kCases[] = {
      {"1234\r", 3, 123},     // the fourth digit is not taken
      {"1234\b\b\r", 3, 1},   // two of three digits removed
      {"A1-2.3z\r", 3, 123},  // letters, minus and point ignored
      {"\r", 3, 0},           // nothing typed
      {"\b\b5\r", 3, 5},      // Backspace on an empty field does nothing
      {"12\b\b\b\r", 3, 0},
      {"0007\r", 4, 7},
      {"9999\r", 4, 9999},
      {"123\r", 2, 12},       // roulette's two digits
      {"45 +*/\x1b\r", 4, 45},
      {"123456\r", 6, 1234},  // never more than four digits: the value stays below 10000
      {"12\r", 0, 0},
  };
  for (const KeyCase& c : kCases) {
    Machine m;
    g_maxDigits = c.maxDigits;
    m.Keys(c.keys);
    m.Start(Entry);
    ASSERT_TRUE(m.Ended()) << c.keys;
    EXPECT_EQ(m.ExitCode(), c.value) << "keys \"" << c.keys << "\" max " << c.maxDigits;
  }
}

// An extended key is one key: its scan code is not a digit typed, even the
// ones that equal a digit's code (Alt+B, Alt+N, Alt+M are 48, 49, 50).
TEST(EnterNumber, ExtendedKeysAreIgnored) {
  Machine m;
  g_maxDigits = 3;
  m.ExtKey(49);
  m.Keys("2");
  m.ExtKey(pc::kLeft);
  m.ExtKey(48);
  m.Keys("3\r");
  m.Start(Entry);
  ASSERT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 23);
}

// The pixels of button 2 and a little around it.
std::vector<int> ButtonPixels(const Machine& m) {
  std::vector<int> p;
  for (int y = kTop - 3; y <= kTop + 29; ++y)
    for (int x = kButtonLeft - 3; x <= kButtonLeft + kWidth + 2; ++x) p.push_back(m.Pixel(x, y));
  return p;
}

bool CellWhite(const Machine& m, int x, int y) {
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      if (m.Pixel(x + c, y + r) != 15) return false;
  return true;
}

TEST(EnterNumber, FieldOnTheSecondCaptionLine) {
  // What the button looks like drawn afresh in state 1.
  std::vector<int> fresh;
  {
    Machine ref;
    ref.Start([] {
      CrapsScreen(casino::ButtonState::kEnabled);
      casino::DrawButton(kButton, casino::ButtonState::kEnabled);
      return 0;
    });
    fresh = ButtonPixels(ref);
  }

  Machine m;
  g_maxDigits = 3;
  m.Keys("12");
  m.Start([] {
    CrapsScreen(casino::ButtonState::kAlternate);  // its second meaning before: redrawn as plain enabled after
    return casino::EnterNumber(kButton, 3);
  });
  ASSERT_FALSE(m.Ended());
  EXPECT_TRUE(TextAt(m, kFieldX, kFieldY, ">", 12));
  EXPECT_TRUE(TextAt(m, kFieldX + 16, kFieldY, "12", 12));
  EXPECT_TRUE(CellWhite(m, kFieldX + 8, kFieldY));        // between prompt and digits
  EXPECT_TRUE(CellWhite(m, kFieldX + 32, kFieldY));       // the second caption is gone
  EXPECT_TRUE(TextAt(m, 86 + 1 + (69 - 32) / 2, kTop + 5, "QUIT", 12));  // neighbours untouched
  EXPECT_TRUE(m.PointerVisible());  // shown while it waits: the field also takes clicks

  m.Key('\b');
  m.Run();
  EXPECT_TRUE(TextAt(m, kFieldX + 16, kFieldY, "1", 12));
  EXPECT_TRUE(CellWhite(m, kFieldX + 24, kFieldY));

  m.Keys("9\r");
  m.Run();
  ASSERT_TRUE(m.Ended());
  EXPECT_EQ(m.ExitCode(), 19);
  EXPECT_EQ(ButtonPixels(m), fresh);  // captions back, field gone
  EXPECT_EQ(casino::buttonBar.state[kButton], casino::ButtonState::kEnabled);
  EXPECT_TRUE(m.PointerVisible());
  EXPECT_EQ(casino::pointer.showCount, 1);
}


// By mouse: a left click on the button steps the figure through the usual
// amounts (as far as the field's digits go, then round again), a click
// anywhere else ends the entry as Return does.
TEST(EnterNumber, ClicksStepTheAmountAndEndTheEntry) {
  struct Case {
    int digits;
    int clicksOnTheButton;
    int result;
  };
  const Case cases[] = {{3, 0, 0}, {3, 1, 5}, {3, 3, 25}, {3, 7, 500}, {3, 8, 5}, {4, 8, 1000}, {2, 5, 5}};
  for (const Case& c : cases) {
    Machine m;
    g_maxDigits = c.digits;
    for (int i = 0; i < c.clicksOnTheButton; ++i) m.Click(kButtonLeft + 30, kTop + 10);
    m.Click(320, 100);  // elsewhere: the entry ends
    m.Start([] {
      CrapsScreen(casino::ButtonState::kEnabled);
      return casino::EnterNumber(kButton, g_maxDigits);
    });
    ASSERT_TRUE(m.Ended()) << c.clicksOnTheButton;
    EXPECT_EQ(m.ExitCode(), c.result) << c.digits << " digits, " << c.clicksOnTheButton << " clicks";
  }
}
}  // namespace

// The shared screen kit: graphics start-up, pointer nesting and debounce, the
// button bar, the plain wait, text entry and the gated beep.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/program.h"
#include "common/roster.h"
#include "common/screen_kit.h"
#include "platform/gfx.h"
#include "tests/support.h"

using casino::ProgramId;
using pc::test::Machine;
using testing_support::TextAt;
using casino::ButtonState;
using enum casino::ButtonState;

namespace {

void Captions(int i, std::string& l1, std::string& l2) {
  static const char* kTop[] = {"", "QUIT", "ONE", "MAX", "PLAY", "SKIP", "DEAL"};
  l1 = kTop[i];
  l2 = i == 1 ? "(Q)" : "";
}

// A drawhand-shaped bar of six buttons.
void SixButtons() {
  casino::SetupButtonBar(6, 86, 80, 70, 250, "QOMPSD", "   N  ", Captions);
}

void LobbyButton() {
  casino::SetupButtonBar(1, 285, 310, 70, 313, "X", "   ", [](int, std::string& a, std::string& b) {
    a = "EXIT";
    b = "(X)";
  });
}

// Records what each WaitForInput returned until the key Q arrives.
struct WaitLog {
  std::vector<std::string> keys;
  std::vector<bool> clicks;
  std::vector<uint64_t> at;
  std::vector<std::pair<int, int>> where;
};

int RunWaits(ProgramId id, void (*bar)(), const ButtonState states[6], WaitLog* log, Machine* m) {
  casino::BeginProgram(id);
  casino::StartGraphics();
  casino::ResetPointer();
  bar();
  casino::SetButtonStates(states[0], states[1], states[2], states[3], states[4], states[5]);
  casino::DrawButtonBar();
  for (;;) {
    const casino::Command c = casino::WaitForInput();
    if (!c.clicked && c.key == 'Q') return 0;
    log->keys.push_back(std::string(1, static_cast<char>(c.key)));
    log->clicks.push_back(c.clicked);
    log->at.push_back(m->NowMs());
    log->where.emplace_back(c.x, c.y);
  }
}

TEST(PointerDebounce, HeldButtonClicksOncePer250ms) {
  Machine m;
  WaitLog log;
  const ButtonState states[6] = {kEnabled, kEnabled, kEnabled, kEnabled, kEnabled, kEnabled};
  m.Click(500, 100, 1, 600);  // held for 600 ms away from the buttons
  m.Key('q');
  m.Start([&] { return RunWaits(ProgramId::kDrawhand, SixButtons, states, &log, &m); });
  ASSERT_TRUE(m.Ended());
  ASSERT_EQ(log.clicks.size(), 3u);
  EXPECT_EQ(log.at[1] - log.at[0], 250u);
  EXPECT_EQ(log.at[2] - log.at[1], 250u);
  for (const auto& k : log.keys) EXPECT_EQ(k, " ");
}

TEST(PointerDebounce, BothButtonsAreNeverAClick) {
  Machine m;
  WaitLog log;
  const ButtonState states[6] = {kEnabled, kEnabled, kEnabled, kEnabled, kEnabled, kEnabled};
  m.Click(90, 260, 3, 400);
  m.Click(90, 260, 2);  // a right click counts
  m.Key('Q');
  m.Start([&] { return RunWaits(ProgramId::kDrawhand, SixButtons, states, &log, &m); });
  ASSERT_TRUE(m.Ended());
  ASSERT_EQ(log.clicks.size(), 1u);
  EXPECT_EQ(log.keys[0], "Q") << "the right click on QUIT gives its key";
}

struct ClickCase {
  const char* what;
  ButtonState states[6];
  int x, y;
  const char* key;
};

TEST(WaitForInput, ClickOnButtonGivesItsKeyByState) {
  const ClickCase cases[] = {
      {"enabled button 2", {kEnabled, kEnabled, kEnabled, kEnabled, kEnabled, kEnabled}, 166 + 10, 260, "O"},
      {"second meaning of button 4", {kEnabled, kEnabled, kEnabled, kAlternate, kEnabled, kEnabled}, 326 + 5, 270, "N"},
      {"disabled button", {kEnabled, kDisabled, kEnabled, kEnabled, kEnabled, kEnabled}, 166 + 10, 260, " "},
      {"absent button", {kEnabled, kAbsent, kEnabled, kEnabled, kEnabled, kEnabled}, 166 + 10, 260, " "},
      {"between buttons", {kEnabled, kEnabled, kEnabled, kEnabled, kEnabled, kEnabled}, 160, 260, " "},
      {"above the bar", {kEnabled, kEnabled, kEnabled, kEnabled, kEnabled, kEnabled}, 176, 249, " "},
      {"last row of the bar", {kEnabled, kEnabled, kEnabled, kEnabled, kEnabled, kEnabled}, 86, 276, "Q"},
      {"last column of button 6", {kEnabled, kEnabled, kEnabled, kEnabled, kEnabled, kEnabled}, 86 + 400 + 69, 250, "D"},
  };
  for (const ClickCase& c : cases) {
    Machine m;
    WaitLog log;
    m.Click(c.x, c.y);
    m.Key('Q');
    m.Start([&] { return RunWaits(ProgramId::kDrawhand, SixButtons, c.states, &log, &m); });
    ASSERT_EQ(log.keys.size(), 1u) << c.what;
    EXPECT_EQ(log.keys[0], c.key) << c.what;
    EXPECT_TRUE(log.clicks[0]) << c.what;
    EXPECT_EQ(log.where[0], std::make_pair(c.x, c.y)) << c.what << ": the click's place comes with it";
  }
}

TEST(WaitForInput, KeysAreUpperCasedEvenForDisabledButtons) {
  Machine m;
  WaitLog log;
  const ButtonState states[6] = {kDisabled, kDisabled, kDisabled, kDisabled, kDisabled, kDisabled};
  m.Keys("o7");
  m.ExtKey(pc::kLeft);
  m.Key('q');
  m.Start([&] { return RunWaits(ProgramId::kDrawhand, SixButtons, states, &log, &m); });
  ASSERT_EQ(log.keys.size(), 4u);
  EXPECT_EQ(log.keys[0], "O");
  EXPECT_EQ(log.keys[1], "7");
  EXPECT_EQ(log.keys[2], std::string(1, '\0')) << "an extended key comes as a zero first";
  EXPECT_EQ(log.keys[3], std::string(1, static_cast<char>(pc::kLeft)));
  for (bool c : log.clicks) EXPECT_FALSE(c);
}

TEST(ButtonBar, LauncherExitButtonPixels) {
  Machine m;
  m.Start([] {
    casino::BeginProgram(ProgramId::kLobby);
    casino::StartGraphics();
    LobbyButton();
    casino::SetButtonStates(kEnabled, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent);
    casino::DrawButtonBar();
    casino::WaitForInput();
    return 0;
  });
  EXPECT_TRUE(TextAt(m, 304, 318, "EXIT", 12));
  EXPECT_TRUE(TextAt(m, 308, 328, "(X)", 12));
  // The 3-pixel outline is light red along every edge of 285..354 x 313..339,
  // and the face inside it is white.
  for (int x = 285; x <= 354; ++x) {
    EXPECT_EQ(m.Pixel(x, 313), 12) << x;
    EXPECT_EQ(m.Pixel(x, 314), 12) << x;
    EXPECT_EQ(m.Pixel(x, 339), 12) << x;
    EXPECT_EQ(m.Pixel(x, 338), 12) << x;
  }
  for (int y = 313; y <= 339; ++y) {
    EXPECT_EQ(m.Pixel(285, y), 12) << y;
    EXPECT_EQ(m.Pixel(286, y), 12) << y;
    EXPECT_EQ(m.Pixel(354, y), 12) << y;
    EXPECT_EQ(m.Pixel(353, y), 12) << y;
  }
  EXPECT_EQ(m.Pixel(290, 320), 15);
  EXPECT_EQ(m.Pixel(350, 335), 15);
  EXPECT_EQ(m.Pixel(320, 345), 0) << "nothing below the button";
}

TEST(ButtonBar, DisabledFaceByProgramAndUpdateRedrawsOnlyChanges) {
  struct Case {
    ProgramId id;
    int face;
  };
  for (Case c : {Case{ProgramId::kDrawhand, 0}, Case{ProgramId::kRoulette, 8}}) {
    Machine m;
    m.Start([&] {
      casino::BeginProgram(c.id);
      casino::StartGraphics();
      SixButtons();
      casino::SetButtonStates(kEnabled, kEnabled, kEnabled, kEnabled, kEnabled, kEnabled);
      casino::DrawButtonBar();
      // Paint over button 1; an update that leaves it alone must not redraw it.
      gfx::SetFillStyle(gfx::kSolidFill, 4);
      gfx::Bar(90, 255, 100, 260);
      // Button 3 changes to its second meaning: redrawn with the enabled face.
      gfx::Bar(250, 255, 252, 257);
      casino::UpdateButtonStates(kEnabled, kDisabled, kAlternate, kEnabled, kEnabled, kEnabled);
      casino::WaitForInput();
      return 0;
    });
    EXPECT_EQ(m.Pixel(95, 258), 4);
    EXPECT_EQ(m.Pixel(170, 256), c.face) << "button 2 now disabled";
    EXPECT_EQ(m.Pixel(250, 256), 15) << "button 3 in state 3 has the enabled face";
    EXPECT_TRUE(TextAt(m, 166 + 1 + 22, 260, "ONE", 12)) << "captions stay red when disabled";
    EXPECT_TRUE(TextAt(m, 246 + 1 + 22, 260, "MAX", 12));
  }
}

TEST(Pointer, HidesNestWithoutClamping) {
  Machine m;
  std::vector<bool> seen;
  m.Start([&] {
    casino::BeginProgram(ProgramId::kLobby);
    casino::StartGraphics();
    casino::ResetPointer();
    seen.push_back(m.PointerVisible());  // hidden after reset
    casino::ShowPointer();
    seen.push_back(m.PointerVisible());  // shown
    casino::HidePointer();
    casino::HidePointer();
    casino::ShowPointer();
    seen.push_back(m.PointerVisible());  // two hides need two shows
    casino::ShowPointer();
    seen.push_back(m.PointerVisible());
    casino::HidePointer();
    casino::HidePointer();
    casino::HidePointer();
    casino::ShowPointer();
    casino::ShowPointer();
    seen.push_back(m.PointerVisible());  // count -1: still hidden
    return 0;
  });
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false}));
}

TEST(Beep, SilentAndInstantWithSoundOff) {
  Machine m;
  m.Start([] {
    casino::BeginProgram(ProgramId::kDrawhand);
    casino::roster.SoundOn = 0;
    casino::Beep(440, 100, 0);
    casino::Beep(880, 50, 1);
    return 0;
  });
  EXPECT_TRUE(m.Timeline().empty());
  EXPECT_EQ(m.NowMs(), 0u);
}

TEST(Beep, SoundsForItsDurationAndKeepSoundingLeavesTheToneOn) {
  Machine m;
  m.Start([] {
    casino::BeginProgram(ProgramId::kDrawhand);
    casino::roster.SoundOn = 1;
    casino::Beep(440, 100, 0);
    casino::Beep(300, 50, 1);
    return 0;
  });
  const auto tones = m.Tones();
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[0].hz, 440);
  EXPECT_EQ(tones[0].ms, 100);
  EXPECT_EQ(tones[1].hz, 300);
  EXPECT_EQ(tones[1].ms, -1) << "still sounding";
  EXPECT_EQ(m.SoundingHz(), 300);
  EXPECT_EQ(m.NowMs(), 150u);
}

std::string RunEnterText(Machine& m, const std::string& typed, int maxLength) {
  std::string got = "<none>";
  m.Keys(typed);
  m.Start([&] {
    casino::BeginProgram(ProgramId::kLobby);
    casino::StartGraphics();
    gfx::SetFillStyle(gfx::kSolidFill, 15);
    gfx::Bar(0, 0, 639, 349);
    got = casino::EnterText(100, 50, 1, maxLength);
    return 0;
  });
  return got;
}

TEST(EnterText, TypingBackspaceAndLimits) {
  struct Case {
    const char* typed;
    int maxLength;
    const char* result;
  };
  const Case cases[] = {
      {"\r", 8, ""},
      {"ANN\r", 8, "ANN"},
      {"ABCDEFGHI\r", 8, "ABCDEFGH"},
      {"ABCDEFGHI\bZ\r", 8, "ABCDEFGZ"},
      {"\b\bAB\b\r", 8, "A"},
      {"a b\r", 8, "a b"},
  };
  for (const Case& c : cases) {
    Machine m;
    EXPECT_EQ(RunEnterText(m, c.typed, c.maxLength), c.result) << c.typed;
  }
}

// A name holds printable characters only: a cursor or function key (its zero
// and its scan code, which would read as a letter) and control characters are
// neither stored nor drawn nor counted against the length. Case is kept.
TEST(EnterText, CursorFunctionAndControlKeysAreNoPartOfTheText) {
  struct Case {
    std::vector<int> keys;  // -n: the extended key of scan code n
    const char* result;
  };
  const Case cases[] = {
      {{'J', 'o', -pc::kLeft, -pc::kRight, -pc::kHome}, "Jo"},
      {{-pc::kF1, 'a', -pc::kF10, -pc::kDelete, 'b', -pc::kPgDn}, "ab"},
      {{'A', -pc::kUp, -pc::kDown, -pc::kEnd, -pc::kInsert, -pc::kPgUp, 'B'}, "AB"},
      {{27, 'X', 9, 1, 0x7F, 0x80, 0xFF, 'Y'}, "XY"},
      {{'A', 'B', 'C', 'D', 'E', 'F', 'G', -pc::kLeft, -pc::kF1, 'H', 'I'}, "ABCDEFGH"},
      {{'A', -pc::kLeft, 8, 'B'}, "B"},  // Backspace takes the letter, not the key
      {{-pc::kLeft, -pc::kHome}, ""},
  };
  for (const Case& c : cases) {
    Machine m;
    for (const int k : c.keys) {
      if (k < 0) m.ExtKey(-k);
      else m.Key(k);
    }
    std::string got = "<none>";
    m.Key('\r');
    m.Start([&] {
      casino::BeginProgram(ProgramId::kLobby);
      casino::StartGraphics();
      gfx::SetFillStyle(gfx::kSolidFill, 15);
      gfx::Bar(0, 0, 639, 349);
      got = casino::EnterText(100, 50, 1, 8);
      return 0;
    });
    EXPECT_EQ(got, c.result);
    // What is drawn is the text and nothing after it.
    EXPECT_TRUE(TextAt(m, 116, 50, c.result, 1)) << c.result;
    const int end = 116 + 8 * static_cast<int>(std::string(c.result).size());
    for (int y = 50; y < 58; ++y)
      for (int x = end; x < end + 80; ++x) ASSERT_EQ(m.Pixel(x, y), 15) << c.result << " " << x << "," << y;
  }
}

TEST(EnterText, EchoesAtSixteenRightAndErasesInWhite) {
  Machine m;
  EXPECT_EQ(RunEnterText(m, "ABCDEFGHIJ\b\bXY\r", 8), "ABCDEFXY");
  EXPECT_TRUE(TextAt(m, 116, 50, "ABCDEFXY", 1));
  for (int y = 50; y < 58; ++y)
    for (int x = 116 + 64; x < 116 + 80; ++x) EXPECT_EQ(m.Pixel(x, y), 15) << "no ninth character drawn";
}

TEST(StartGraphics, CardProgramsReprogramThePalette) {
  struct Case {
    ProgramId id;
    bool cardPalette;
  };
  for (Case c : {Case{ProgramId::kLobby, false}, Case{ProgramId::kDrawhand, true},
                 Case{ProgramId::kCardshoe, true}, Case{ProgramId::kCardroom, true},
                 Case{ProgramId::kBaccarat, true}, Case{ProgramId::kRoulette, false}}) {
    Machine m;
    m.Start([&] {
      casino::BeginProgram(c.id);
      casino::StartGraphics();
      return 0;
    });
    EXPECT_TRUE(m.DisplayOpen());
    EXPECT_EQ(gfx::TheScreen().palette[11], c.cardPalette ? 0 : 59);
    EXPECT_EQ(gfx::TheScreen().palette[13], c.cardPalette ? 12 : 61);
    if (c.cardPalette) {
      EXPECT_EQ(gfx::HardwareRgb(gfx::TheScreen().palette[13]), 0xAA0055u);
    }
  }
}

TEST(StartGraphics, FailureReportsTheErrorAndEnds) {
  struct Case {
    ProgramId id;
    const char* text;
    int exitCode;
  };
  const Case cases[] = {
      {ProgramId::kLobby, "errorcode = -2", 0},
      {ProgramId::kBallpick, "errorcode = -2", 0},
      {ProgramId::kDrawhand, "errorcode = -2", 0},
      {ProgramId::kRoulette, "-2\n", 1},
      {ProgramId::kSlots, "-2\n", 1},
      {ProgramId::kCraps, "errorcode = -2", 0},
  };
  for (const Case& c : cases) {
    Machine m;
    m.FailDisplay(-2);
    bool reachedScreen = false;
    m.Start([&] {
      casino::BeginProgram(c.id);
      casino::StartGraphics();
      reachedScreen = true;
      return 5;
    });
    ASSERT_TRUE(m.Ended());
    EXPECT_EQ(m.ConsoleOutput(), c.text);
    EXPECT_EQ(m.ExitCode(), c.exitCode);
    EXPECT_FALSE(reachedScreen);
  }
}

}  // namespace

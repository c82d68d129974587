// Helpers shared by the tests: roster files, reading text back off the screen.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "common/roster.h"
#include "common/screen_kit.h"
#include "platform/backends/test/test_machine.h"
#include "platform/gfx.h"

namespace casino {
// A button state by its name in a failure message.
inline std::ostream& operator<<(std::ostream& os, ButtonState s) {
  switch (s) {
    case ButtonState::kAbsent: return os << "absent";
    case ButtonState::kEnabled: return os << "enabled";
    case ButtonState::kDisabled: return os << "disabled";
    case ButtonState::kAlternate: return os << "alternate";
  }
  return os << "state " << static_cast<int>(s);
}
}  // namespace casino

namespace testing_support {

// A figure (rounds, sessions, a time window) for the sanitizer build, whose
// programs run many times slower, or for the normal build.
#ifdef CASINO_SANITIZE_BUILD
inline constexpr bool kSanitizerBuild = true;
#else
inline constexpr bool kSanitizerBuild = false;
#endif
template <typename T>
constexpr T SanitizedOr(T sanitized, T normal) {
  return kSanitizerBuild ? sanitized : normal;
}

// Where the running test saves a picture to look at: a directory of its own
// under the build's test-pictures/ (Suite.Test), so that tests running side
// by side, or two builds, never write the same file.
inline std::string PicturePath(const std::string& name) {
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string own = t ? std::string(t->test_suite_name()) + "." + t->name() : "outside-tests";
  for (char& c : own)
    if (c == '/') c = '_';  // parameterized names
  const std::filesystem::path dir = std::filesystem::path(CASINO_TEST_PICTURES_DIR) / own;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return (dir / name).string();
}

// The ink of text on each seat's colour (index 0 unused): white, but black
// on seat 3's light grey, where white could not be read.
constexpr int kSeatInk[casino::kMaxSeats + 1] = {0, 15, 15, 0, 15};

struct Player {
  std::string name;
  double bank;
  double bet = 0;
};

// A 100-byte roster record as the launcher writes it.
inline std::vector<uint8_t> MakeRoster(const std::vector<Player>& players, int gameId, int soundOn = 1,
                                       int effectsOn = 1) {
  std::vector<uint8_t> b(casino::kRosterSize, 0);
  b[0] = static_cast<uint8_t>(players.size());
  b[1] = static_cast<uint8_t>(gameId);
  b[2] = static_cast<uint8_t>(soundOn);
  b[3] = static_cast<uint8_t>(effectsOn);
  static const int kPositions[5][4] = {{0, 0, 0, 0}, {3, 0, 0, 0}, {2, 3, 0, 0}, {1, 2, 3, 0}, {1, 2, 3, 4}};
  for (size_t k = 0; k < players.size() && k < 4; ++k) {
    const std::string& n = players[k].name;
    b[4 + 11 * k] = static_cast<uint8_t>(n.size());
    for (size_t i = 0; i < n.size() && i < 10; ++i) b[5 + 11 * k + i] = static_cast<uint8_t>(n[i]);
    casino::EncodeReal48(players[k].bank, &b[48 + 6 * k]);
    casino::EncodeReal48(players[k].bet, &b[72 + 6 * k]);
    b[96 + k] = static_cast<uint8_t>(kPositions[players.size() > 4 ? 4 : players.size()][k]);
  }
  return b;
}

inline double RosterBank(const std::vector<uint8_t>& file, int seat) {
  return file.size() >= 100 ? casino::DecodeReal48(&file[48 + 6 * (seat - 1)]) : 0;
}
inline double RosterBet(const std::vector<uint8_t>& file, int seat) {
  return file.size() >= 100 ? casino::DecodeReal48(&file[72 + 6 * (seat - 1)]) : 0;
}

// True when the 8x8-font text s at the given size is drawn with its top-left
// corner at (x, y), read through pixel(x, y): every ink pixel of every glyph
// has colour c and every other pixel of the cells has a colour other than c.
template <typename PixelFn>
bool TextMatches(PixelFn pixel, int x, int y, const std::string& s, int c, int size = 1) {
  const int cell = 8 * size;
  for (size_t i = 0; i < s.size(); ++i) {
    const uint8_t* g = gfx::Font8x8Glyph(static_cast<unsigned char>(s[i]));
    for (int r = 0; r < cell; ++r)
      for (int col = 0; col < cell; ++col) {
        const bool ink = (g[r / size] >> (7 - col / size)) & 1;
        if (ink != (pixel(x + cell * static_cast<int>(i) + col, y + r) == c)) return false;
      }
  }
  return true;
}

// The colour of pixel (x, y) of a saved image (gfx::GetImage's layout, as
// the picture files hold it: width-1 and height-1 in two little-endian
// words, then each row as four bit planes, the highest colour bit first).
inline int ImageColour(const uint8_t* pic, int x, int y) {
  const int w = (pic[0] | pic[1] << 8) + 1;
  const int bpr = (w - 1) / 8 + 1;
  int c = 0;
  for (int plane = 0; plane < 4; ++plane)
    if (pic[4 + static_cast<size_t>(y) * 4 * bpr + plane * bpr + x / 8] & (0x80 >> (x % 8))) c |= 8 >> plane;
  return c;
}

// The same on the machine's visual page.
inline bool TextAt(const pc::test::Machine& m, int x, int y, const std::string& s, int c, int size = 1) {
  return TextMatches([&m](int px, int py) { return m.Pixel(px, py); }, x, y, s, c, size);
}

// Where on the visual page the 8x8 text s first appears in colour c
// (top-left corner), or {-1, -1}. For diagnostics in failure messages.
inline std::pair<int, int> FindText(const pc::test::Machine& m, const std::string& s, int c) {
  for (int y = 0; y + 8 <= gfx::kHeight; ++y)
    for (int x = 0; x + 8 * static_cast<int>(s.size()) <= gfx::kWidth; ++x)
      if (TextAt(m, x, y, s, c)) return {x, y};
  return {-1, -1};
}

}  // namespace testing_support

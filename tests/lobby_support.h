// What the launcher's tests share: the launcher from its title screen on,
// with the installation's files, and a few ways of reading its screen and
// its roster.
#pragma once
#include <string>
#include <vector>

#include "common/roster.h"
#include "lobby/lobby.h"
#include "platform/gfx.h"
#include "tests/support.h"

namespace lobby_testing {

using pc::test::Machine;
using testing_support::TextAt;

// x of the left edge of 8x8 text of size 1 centred on cx.
inline int Centred(int cx, const std::string& s) { return cx - 4 * static_cast<int>(s.size()); }

// Text of the 8x8 font at size 2 with its top-left corner at (x, y).
inline bool TextAt2(const Machine& m, int x, int y, const std::string& s, int c) {
  return TextAt(m, x, y, s, c, 2);
}

// True when every pixel of the rectangle has colour c.
inline bool AllColour(const Machine& m, int x1, int y1, int x2, int y2, int c) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (m.Pixel(x, y) != c) return false;
  return true;
}

inline std::vector<uint8_t> Real(double v) {
  std::vector<uint8_t> b(6);
  casino::EncodeReal48(v, b.data());
  return b;
}
inline std::vector<uint8_t> Bytes(const std::vector<uint8_t>& file, int offset, int n) {
  if (static_cast<int>(file.size()) < offset + n) return {};
  return std::vector<uint8_t>(file.begin() + offset, file.begin() + offset + n);
}

// The launcher from the title screen on, with the installation's files.
struct Lobby {
  Machine m;
  Lobby() { m.InstallData(); }
  // Past the title screen, then the given setup keys.
  void Start(const std::string& setupKeys) {
    m.Key(' ');
    m.Keys(setupKeys);
    m.Start(lobby::Run);
  }
  void Run(const std::string& keys) {
    m.Keys(keys);
    m.Run();
  }
  std::vector<uint8_t> Roster() const { return m.ReadFile("iddata.dat"); }
};

}  // namespace lobby_testing

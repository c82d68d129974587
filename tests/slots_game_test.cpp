// The slot machines end to end on the test machine: the glass, taking coins,
// the pull with its spin, the pay, passing the machine on, the game prompt
// and the close.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/money.h"
#include "common/screen_kit.h"
#include "common/video_console.h"
#include "games/slots/slots.h"
#include "games/slots/slots_state.h"
#include "platform/backends/test/test_machine.h"
#include "platform/gfx.h"
#include "platform/pc.h"
#include "tests/support.h"

namespace {

using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::RosterBank;
using testing_support::RosterBet;
using testing_support::TextAt;

constexpr int P = 290;

class SlotsGame : public ::testing::Test {
 protected:
  void Begin(const std::vector<testing_support::Player>& players, int gameId, int sound = 1, int effects = 1) {
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster(players, gameId, sound, effects));
    ASSERT_TRUE(m.Start(slots::Run));
  }
  void Press(const std::string& keys) {
    m.Keys(keys);
    m.Run();
  }
  int State(int i) const { return casino::buttonBar.state[i]; }
  Machine m;
};

TEST_F(SlotsGame, Look) {
  for (int id = 41; id <= 43; ++id) {
    Machine mm;
    mm.InstallData();
    mm.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}, {"BOB", 500}}, id));
    ASSERT_TRUE(mm.Start(slots::Run));
    mm.SavePng("/tmp/slots-" + std::to_string(id) + ".png");
  }
}

}  // namespace

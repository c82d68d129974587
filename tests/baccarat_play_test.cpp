// The baccarat program end to end on the test machine: keys and clicks in,
// the screen at its fixed places, the pauses and the roster file out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cards.h"
#include "common/money.h"
#include "common/seat_panel.h"
#include "games/baccarat/baccarat.h"
#include "games/baccarat/baccarat_state.h"
#include "platform/gfx.h"
#include "tests/support.h"

using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::Player;
using testing_support::RosterBank;
using testing_support::TextAt;

namespace {

TEST(BaccaratLook, Snapshots) {
  for (int style : {21, 35}) {
    Machine m;
    m.InstallData();
    m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}, {"BOB", 500}, {"CY", 50}, {"DEE", 20}}, style));
    ASSERT_TRUE(m.Start(baccarat::Run));
    m.SavePng("/tmp/bac/start" + std::to_string(style) + ".png");
    m.Keys("1PT2B3P4TQD");
    m.Run();
    m.SavePng("/tmp/bac/coup" + std::to_string(style) + ".png");
  }
}

}  // namespace

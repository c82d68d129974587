// The craps program: one to four players at one table with every bet of the
// layout, the point, odds behind the line and come bets.
#pragma once

namespace craps {

int Run();

}  // namespace craps

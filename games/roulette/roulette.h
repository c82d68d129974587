// The roulette program: a double-zero wheel with the full betting layout for
// one to four players at one table.
#pragma once

namespace roulette {

int Run();

}  // namespace roulette

// Prints the exact return of the draw poker machine's pay table, read from the
// standard.cfg of an installation, for every coin count the machine takes.
//
//   poker_return [DIR]     (DIR holds standard.cfg; default the current one)
#include <unistd.h>

#include <cstdio>

#include "common/house_rules.h"
#include "common/roster.h"
#include "games/videopoker/hand_return.h"
#include "games/videopoker/hand_rules.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: poker_return [DIR]\n");
    return 2;
  }
  if (argc == 2 && chdir(argv[1]) != 0) {
    std::fprintf(stderr, "poker_return: cannot enter %s\n", argv[1]);
    return 1;
  }
  casino::roster.GameId = 13;
  casino::ReadHouseRules();
  const videopoker::PayTable table = videopoker::BuildPayTable(casino::HouseRules);
  int coins = casino::HouseRules[11];
  if (coins > videopoker::kPayColumns) coins = videopoker::kPayColumns;
  if (coins < 1) {
    std::fprintf(stderr, "poker_return: no maximum coins in standard.cfg\n");
    return 1;
  }
  std::printf("%-16s", "pay per coin");
  for (int c = 1; c <= coins; ++c) std::printf(" %6d", c);
  std::printf("\n");
  for (int cls = videopoker::kClassCount; cls >= 1; --cls) {
    std::printf("%-16s", videopoker::kClassNames[cls]);
    for (int c = 1; c <= coins; ++c) std::printf(" %6d", videopoker::Pay(table, cls, c));
    std::printf("\n");
  }
  // Only the top column can differ from the others (the Royal Flush's own
  // pay), so one coin and the maximum cover every case.
  for (int c : {1, coins}) {
    const videopoker::ReturnFigure r = videopoker::ExactReturn(table, c);
    std::printf("return with %d coin%s, best hold on each of %ld deals: %.4f %%\n", c, c == 1 ? "" : "s", r.deals,
                100 * r.ratio);
    if (coins == 1) break;
  }
  return 0;
}

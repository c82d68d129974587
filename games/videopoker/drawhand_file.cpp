// drawhand.dat: read once at start; what is missing stays 0. Nothing in the
// game reads the table and the file is never written.
#include <cstdio>

#include "common/data_file.h"
#include "games/videopoker/poker_state.h"

namespace videopoker {

void ReadDrawhandData() {
  std::FILE* f = casino::OpenDataFile("drawhand.dat");
  if (!f) return;
  for (int r = 1; r <= kDrawhandRecords; ++r) {
    unsigned char b[4];
    if (std::fread(b, 1, 4, f) != 4) break;
    poker.drawhandTable[r] = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                                  static_cast<uint32_t>(b[2]) << 16 |
                                                  static_cast<uint32_t>(b[3]) << 24);
  }
  std::fclose(f);
}

}  // namespace videopoker

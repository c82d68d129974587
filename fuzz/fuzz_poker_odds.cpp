// Any bytes as the standard.cfg the odds book reads for draw poker: either a
// pay table with one to five coins, or a one-line message naming the file.
#include <cstdint>
#include <string>

#include "common/odds_book.h"
#include "fuzz/fuzz_check.h"
#include "games/videopoker/poker_odds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  casino::OddsBook book;
  videopoker::PayTable table;
  int most = -1;
  if (videopoker::ReadPokerBookRules(size ? data : nullptr, size, "x/standard.cfg", &table, &most, book)) {
    FUZZ_CHECK(most >= 1 && most <= videopoker::kPayColumns);
    FUZZ_CHECK(book.error.empty());
  } else {
    FUZZ_CHECK(!book.error.empty());
    FUZZ_CHECK(book.error.find('\n') == std::string::npos);
    FUZZ_CHECK(book.error.rfind("x/standard.cfg: ", 0) == 0);
  }
  return 0;
}

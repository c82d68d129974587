// Any bytes as the two stroked font files: loading keeps what it can, and
// drawing and measuring every character at every size stays on the screen.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_machine.h"
#include "platform/gfx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::Setup();
  fuzzing::WriteFile("trip.jhf", data, size);
  fuzzing::WriteFile("litt.jhf", data, size);
  gfx::InitGraph();  // the fonts are read again
  std::string all;
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  for (int font : {gfx::kTriplexFont, gfx::kSmallFont}) {
    for (int s : {1, 4, 10}) {
      gfx::SetTextStyle(font, s == 4 ? gfx::kVertDir : gfx::kHorizDir, s);
      const int w = gfx::TextWidth(all);
      FUZZ_CHECK(w >= 0);
      gfx::OutTextXY(320, 175, s == 10 ? all.substr(20, 80) : all);
      gfx::OutTextXY(-50, 300, "ROYALE");
    }
    gfx::SetUserCharSize(3, 1, 1, 2);
    gfx::SetTextStyle(font, gfx::kHorizDir, gfx::kUserCharSize);
    gfx::OutTextXY(10, 10, all);
  }
  return 0;
}

// Any bytes as the launcher's title picture (royale.grf) and the roulette
// wheel (wheel.dat): the real title screen and the real wheel drawing read
// them, check them and draw what they can, never past the buffers.
#include <cstdint>

#include "common/program.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_machine.h"
#include "games/roulette/roulette_table.h"
#include "lobby/lobby.h"
#include "platform/gfx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::Setup();
  fuzzing::WriteFile("royale.grf", data, size);
  fuzzing::WriteFile("wheel.dat", data, size);
  casino::BeginProgram(casino::ProgramId::kLobby);
  gfx::InitGraph();
  lobby::TitleScreen("");
  casino::BeginProgram(casino::ProgramId::kRoulette);
  gfx::InitGraph();
  roulette::DrawWheelPicture();
  // The saved-image check itself, at every place and any size given.
  if (size >= 4) {
    const int x = size > 4 ? data[4] * 3 - 200 : 0;
    const int y = size > 5 ? data[5] * 2 - 150 : 0;
    for (size_t n : {size_t{4}, size / 2, size}) gfx::PutImage(x, y, data, n, gfx::kCopyPut);
  }
  return 0;
}

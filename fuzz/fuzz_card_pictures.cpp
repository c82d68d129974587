// Any bytes as cards.grf and graphics.dat (the first byte says where the one
// ends and the other begins): every card the games show, composed and put on
// the screen by the shared card routines or a game's own, stays within the
// pictures, the glyph table and the screen.
#include <cstdint>
#include <cstring>

#include "common/cards.h"
#include "common/program.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_machine.h"
#include "games/blackjack/blackjack_state.h"
#include "platform/gfx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::Setup();
  if (size < 1) return 0;
  // The glyph table's share: up to 1000 bytes from the end.
  const size_t glyphs = (static_cast<size_t>(data[0]) * 4) % 1001;
  const uint8_t* rest = data + 1;
  const size_t restSize = size - 1;
  const size_t g = glyphs < restSize ? glyphs : restSize;
  fuzzing::WriteFile("cards.grf", rest, restSize - g);
  // A glyph table that is not whole ends a program before any card is shown:
  // only the check sees it.
  const uint8_t* glyphTable = rest + (restSize - g);
  if (!casino::GlyphTableFault(glyphTable, static_cast<long>(g)).empty()) return 0;
  fuzzing::WriteFile("graphics.dat", glyphTable, g);

  casino::BeginProgram((data[0] & 1) ? casino::ProgramId::kBaccarat : casino::ProgramId::kDrawhand);
  gfx::InitGraph();
  casino::LoadGlyphTable();
  casino::LoadCardImages();
  for (int rank = 1; rank <= 14; ++rank)
    for (int suit = 0; suit <= 5; ++suit) {
      uint8_t picture[casino::kCardImageBytes];
      if (casino::IsComposedRank(rank)) {
        casino::ComposeCardFace(picture, rank, suit);
        FUZZ_CHECK(picture[0] == casino::kCardWidth - 1 && picture[2] == casino::kCardHeight - 1);
        // Putting each on the screen is slow under the fuzzer's counters:
        // one suit per rank, in turn.
        if (suit == rank % 6) casino::PutCard(rank * 40 - 40, suit * 50, picture);
      }
    }
  for (int rank = 11; rank <= 13; ++rank) casino::PutCard(600, 0, casino::cardPictures.face[rank][rank - 10]);
  casino::PutCard(-30, -30, casino::cardPictures.back);
  casino::PutCard(600, 300, casino::cardPictures.back);
  casino::PutCard(0, 0, casino::cardPictures.blank);
  // The games' own ways to a card back.
  blackjack::ShowCardBackAt(300, 150);
  casino::ShowCardBack(-50, 320);
  return 0;
}

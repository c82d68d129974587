// The picture files of the slot machines: ten reel symbols and the three
// pay-table label pictures, each a saved image read whole at start, and the
// tall strip picture of each reel composed from the symbols.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/slots/slots_rules.h"
#include "games/slots/slots_spin.h"

namespace slots {

constexpr size_t PictureBytes(int width, int height) {
  return 4 + static_cast<size_t>(height) * 4 * static_cast<size_t>((width - 1) / 8 + 1) + 2;
}
constexpr size_t kSymbolBytes = PictureBytes(kSymbolSize, kSymbolSize);  // 406
constexpr int kLabelWidth = 72;
constexpr int kLabelRowHeight = 13;
// The label picture of a machine: one row of 13 lines per pay row, plus one.
inline int LabelHeight(int machine) { return kLabelRowHeight * PayRows(machine) + 1; }
constexpr size_t kLabelBytesMax = PictureBytes(kLabelWidth, kLabelRowHeight * kMaxPayRows + 1);  // 4254
const char* LabelFile(int machine);   // "slot1.grf", "barslot.grf", "testfil.grf"

// The colour a picture that cannot be read is left in: the reel's own grey
// for a symbol, so that a missing one shows as an empty place on the reel.
constexpr int kBlankSymbolColour = 7;

// Makes out (PictureBytes(width, height) bytes) a picture of that size from a
// file's bytes: the rows the file holds whole are taken, the rest are left
// in the blank colour. A file whose header gives another size is not taken
// at all. Returns true when the file was exactly such a picture; otherwise
// *problem says what was wrong with it.
bool PictureFromBytes(const uint8_t* data, size_t size, int width, int height, int blankColour, uint8_t* out,
                      const char** problem);

// The same from a file of the current directory, which must be a regular
// file. A missing file leaves the blank picture silently; a damaged one is
// drawn as far as it goes and named on stderr.
void LoadPicture(const char* name, int width, int height, int blankColour, uint8_t* out);

// A reel's strip picture: the 27 symbols of the strip as one 25 x 675 saved
// image, stop 1 at the top, stops 1, 2, 3 again at the bottom.
constexpr size_t kStripBytes = PictureBytes(kSymbolSize, kStripRows);
void ComposeStrip(int machine, int reel, const uint8_t symbols[kSymbolCount][kSymbolBytes], uint8_t* strip);

// The 76 rows of the strip picture from row p, as a saved image of their own
// (4 + 76 * 16 + 2 bytes), ready for one picture transfer.
constexpr size_t kWindowBytes = PictureBytes(kSymbolSize, kWindowRows);
void CutWindow(const uint8_t* strip, int p, uint8_t* window);

}  // namespace slots

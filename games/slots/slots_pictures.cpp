#include "games/slots/slots_pictures.h"

#include <cstdio>
#include <cstring>

#include "common/data_file.h"

namespace slots {
namespace {

size_t RowBytes(int width) { return 4 * static_cast<size_t>((width - 1) / 8 + 1); }

void BlankPicture(int width, int height, int colour, uint8_t* out) {
  const size_t bpr = static_cast<size_t>((width - 1) / 8 + 1);
  out[0] = static_cast<uint8_t>((width - 1) & 0xFF);
  out[1] = static_cast<uint8_t>((width - 1) >> 8);
  out[2] = static_cast<uint8_t>((height - 1) & 0xFF);
  out[3] = static_cast<uint8_t>((height - 1) >> 8);
  // Each plane's slice all set or all clear; the bits past the width do not show.
  uint8_t row[4 * 16];
  for (int plane = 0; plane < 4; ++plane)
    std::memset(row + plane * bpr, (colour & (8 >> plane)) ? 0xFF : 0x00, bpr);
  for (int r = 0; r < height; ++r) std::memcpy(out + 4 + r * RowBytes(width), row, RowBytes(width));
  out[4 + height * RowBytes(width)] = 0;
  out[5 + height * RowBytes(width)] = 0;
}

}  // namespace

const char* LabelFile(int machine) {
  switch (machine) {
    case kFruits: return "slot1.grf";
    case kBars: return "barslot.grf";
    case kBarsAndSevens: return "testfil.grf";
    default: return nullptr;
  }
}

bool PictureFromBytes(const uint8_t* data, size_t size, int width, int height, int blankColour, uint8_t* out,
                      const char** problem) {
  static const char* const kShort = "shorter than its picture";
  static const char* const kLong = "longer than its picture";
  static const char* const kSize = "not a picture of the size expected";
  BlankPicture(width, height, blankColour, out);
  const size_t whole = PictureBytes(width, height);
  if (!data || size < 4) {
    if (problem) *problem = kShort;
    return false;
  }
  const int w = (data[0] | data[1] << 8) + 1, h = (data[2] | data[3] << 8) + 1;
  if (w != width || h != height) {
    if (problem) *problem = kSize;
    return false;
  }
  const size_t rows = (size - 4) / RowBytes(width);
  const size_t take = rows < static_cast<size_t>(height) ? rows : static_cast<size_t>(height);
  std::memcpy(out + 4, data + 4, take * RowBytes(width));
  // The two bytes after the rows are never the picture's: they stay 0.
  if (size == whole) return true;
  if (problem) *problem = size < whole ? kShort : kLong;
  return false;
}

void LoadPicture(const char* name, int width, int height, int blankColour, uint8_t* out) {
  BlankPicture(width, height, blankColour, out);
  // One byte more than the picture, to tell a longer file.
  static uint8_t buffer[kLabelBytesMax + 1];
  const long got = casino::ReadDataFile(name, buffer, PictureBytes(width, height) + 1);
  if (got < 0) return;  // missing, or not a regular file (named by the reader)
  const char* problem = nullptr;
  if (!PictureFromBytes(buffer, static_cast<size_t>(got), width, height, blankColour, out, &problem))
    std::fprintf(stderr, "%s: %s\n", name, problem);
}

void ComposeStrip(int machine, int reel, const uint8_t symbols[kSymbolCount][kSymbolBytes], uint8_t* strip) {
  BlankPicture(kSymbolSize, kStripRows, kBlankSymbolColour, strip);
  const size_t symbolRows = kSymbolSize * RowBytes(kSymbolSize);
  for (int i = 0; i < kStripPictures; ++i) {
    const int stop = i % kStops + 1;
    const int s = StripSymbol(machine, reel, stop);
    std::memcpy(strip + 4 + i * symbolRows, symbols[s - kFirstSymbol] + 4, symbolRows);
  }
}

void CutWindow(const uint8_t* strip, int p, uint8_t* window) {
  if (p < 0) p = 0;
  if (p > kStripRows - kWindowRows) p = kStripRows - kWindowRows;
  const size_t bpr = RowBytes(kSymbolSize);
  window[0] = kSymbolSize - 1;
  window[1] = 0;
  window[2] = kWindowRows - 1;
  window[3] = 0;
  std::memcpy(window + 4, strip + 4 + p * bpr, kWindowRows * bpr);
  window[4 + kWindowRows * bpr] = 0;
  window[5 + kWindowRows * bpr] = 0;
}

}  // namespace slots

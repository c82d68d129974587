// The picture store and glyph table: loading them, and the byte-level blits
// that compose number cards and aces straight into saved-image bytes.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/cards.h"
#include "common/program.h"

namespace casino {

CardPictures cardPictures;
uint8_t GlyphTable[kGlyphTableSize + 1];

namespace {

ResetHook resetPictures([] {
  std::memset(&cardPictures, 0, sizeof cardPictures);
  std::memset(GlyphTable, 0, sizeof GlyphTable);
});

// Start of plane p's slice of 1-based row y.
inline uint8_t* PlaneRow(uint8_t* picture, int y, int p) {
  return picture + 4 + (y - 1) * kCardRowBytes + p * kCardPlaneBytes;
}

// Reads up to size bytes of record k (1-based); a short record keeps what it got.
void ReadRecord(std::FILE* f, int k, uint8_t* dest, size_t size) {
  if (std::fseek(f, static_cast<long>(k - 1) * kCardImageBytes, SEEK_SET) != 0) return;
  const size_t got = std::fread(dest, 1, size, f);
  (void)got;
}

}  // namespace

void LoadGlyphTable() {
  const std::string name = std::string("graphics") + ".dat";
  if (std::FILE* f = std::fopen(name.c_str(), "rb")) {
    const size_t got = std::fread(GlyphTable + 1, 1, kGlyphTableSize, f);
    (void)got;  // a short file leaves the rest as it was
    std::fclose(f);
  }
}

void LoadCardImages() {
  std::FILE* f = std::fopen("cards.grf", "rb");
  if (!f) return;
  for (int k = 1; k <= 12; ++k)
    ReadRecord(f, k, cardPictures.face[(k - 1) / 4 + 11][(k - 1) % 4 + 1], kCardImageBytes);
  if (CurrentProgram().id != ProgramId::kBaccarat) ReadRecord(f, 13, cardPictures.spare, kCardImageBytes);
  ReadRecord(f, 14, cardPictures.back, kCardImageBytes);
  ReadRecord(f, 15, cardPictures.blank, kCardImageBytes);
  ReadRecord(f, 16, cardPictures.aceOfSpades, kAcePictureBytes);
  std::fclose(f);
}

int SuitInk(int suit) { return (suit == 2 || suit == 3) ? 13 : 11; }

int InkPlanes(int ink) {
  int mask = 0;
  for (int p = 0; p < 4; ++p)
    if ((ink & (8 >> p)) == 0) mask |= 1 << p;
  return mask;
}

int CardPixel(const uint8_t* picture, int x, int y) {
  if (x < 1 || x > kCardWidth || y < 1 || y > kCardHeight) return 0;
  const int byte = (x - 1) >> 3, bit = 0x80 >> ((x - 1) & 7);
  int c = 0;
  for (int p = 0; p < 4; ++p)
    if (PlaneRow(const_cast<uint8_t*>(picture), y, p)[byte] & bit) c |= 8 >> p;
  return c;
}

void BlitGlyph(uint8_t* picture, int w, int h, int x, int y, int direction, int glyphIndex,
               int planeMask) {
  const int rowBytes = (w - 1) / 8 + 1;
  for (int k = 1; k <= h; ++k) {
    const int gy = direction < 0 ? h - k + 1 : k;
    const int py = y + k - 1;
    if (py < 1 || py > kCardHeight) continue;
    const int rowStart = glyphIndex + (gy - 1) * rowBytes;
    for (int j = 0; j < w; ++j) {
      const int at = rowStart + (j >> 3);
      // Bytes outside the table count as background, never as ink.
      if (at < 1 || at > kGlyphTableSize) continue;
      if (GlyphTable[at] & (0x80 >> (j & 7))) continue;
      const int px = x + j;
      if (px < 1 || px > kCardWidth) continue;
      const int byte = (px - 1) >> 3;
      const uint8_t keep = static_cast<uint8_t>(~(0x80 >> ((px - 1) & 7)));
      for (int p = 0; p < 4; ++p)
        if (planeMask & (1 << p)) PlaneRow(picture, py, p)[byte] &= keep;
    }
  }
}

void BlitPicture(uint8_t* picture, int x, int y) {
  constexpr int kSlice = 4;  // 27 pixels take 4 bytes per plane
  for (int r = 0; r < kAcePictureSize; ++r) {
    const int py = y + r;
    if (py < 1 || py > kCardHeight) continue;
    const uint8_t* src = cardPictures.aceOfSpades + 4 + r * 4 * kSlice;
    for (int p = 0; p < 4; ++p) {
      uint8_t* dst = PlaneRow(picture, py, p);
      for (int j = 0; j < kAcePictureSize; ++j) {
        if (src[p * kSlice + (j >> 3)] & (0x80 >> (j & 7))) continue;
        const int px = x + j;
        if (px < 1 || px > kCardWidth) continue;
        dst[(px - 1) >> 3] &= static_cast<uint8_t>(~(0x80 >> ((px - 1) & 7)));
      }
    }
  }
}

}  // namespace casino

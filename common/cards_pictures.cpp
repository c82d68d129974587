// The picture store and glyph table: loading them, and the byte-level blits
// that compose number cards and aces straight into saved-image bytes.
#include <bit>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/cards.h"
#include "common/data_file.h"
#include "common/program.h"
#include "platform/files.h"
#include "platform/pc.h"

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

constexpr char kCardFile[] = "cards.grf";

// Reads up to size bytes of record k (1-based); a short record keeps what it
// got. Returns the bytes read.
size_t ReadRecord(std::FILE* f, int k, uint8_t* dest, size_t size) {
  if (std::fseek(f, static_cast<long>(k - 1) * kCardImageBytes, SEEK_SET) != 0) return 0;
  return std::fread(dest, 1, size, f);
}

bool IsCardSize(const uint8_t* picture) {
  return picture[0] == kCardWidth - 1 && picture[1] == 0 && picture[2] == kCardHeight - 1 &&
         picture[3] == 0;
}

}  // namespace

std::string GlyphTableFault(const uint8_t* bytes, long size) {
  if (size != kGlyphTableSize) return "holds " + std::to_string(size) + " bytes, not " + std::to_string(kGlyphTableSize);
  // Each kind: where it starts, how many, bytes a glyph, width, rows.
  struct Kind {
    int start, count, size, width, rows;
  };
  constexpr Kind kKinds[] = {{kBigPipGlyph, 4, 108, 27, 27}, {kPipGlyph, 4, 24, 11, 12},
                             {kCornerSuitGlyph, 4, 16, 9, 8}, {kTopRankGlyph, 13, 7, 8, 7},
                             {kBottomRankGlyph, 13, 7, 8, 7}};
  for (const Kind& k : kKinds) {
    const int rowBytes = k.size / k.rows;
    for (int g = 0; g < k.count; ++g) {
      const uint8_t* glyph = bytes + (k.start - 1) + g * k.size;
      int ink = 0, paper = 0;
      for (int r = 0; r < k.rows; ++r)
        for (int i = 0; i < rowBytes * 8; ++i) {
          const bool set = (glyph[r * rowBytes + i / 8] >> (7 - i % 8)) & 1;
          if (i >= k.width) {
            if (!set) return "is damaged: a glyph's spare bits are not clear paper";
          } else {
            (set ? paper : ink) += 1;
          }
        }
      if (ink == 0 || paper == 0) return "is damaged: a glyph is all ink or all paper";
    }
  }
  // The bottom corner's ranks are the top's turned half round.
  for (int g = 0; g < 13; ++g)
    for (int r = 0; r < 7; ++r) {
      const uint8_t top = bytes[kTopRankGlyph - 1 + 7 * g + r];
      const uint8_t bottom = bytes[kBottomRankGlyph - 1 + 7 * g + 6 - r];
      uint8_t turned = 0;
      for (int b = 0; b < 8; ++b) turned = static_cast<uint8_t>(turned | (((top >> b) & 1) << (7 - b)));
      if (turned != bottom) return "is damaged: the bottom corner's ranks are not the top's turned";
    }
  return "";
}

void LoadGlyphTable() {
  const std::string name = std::string("graphics") + ".dat";
  uint8_t bytes[kGlyphTableSize + 1];
  const long got = ReadDataFile(name.c_str(), bytes, sizeof bytes);
  // Missing or no regular file: the reader has said so if it was there.
  const std::string fault = got < 0 ? "is missing or cannot be read" : GlyphTableFault(bytes, got);
  if (!fault.empty()) {
    pc::ReportFile(name.c_str(), (fault + "; the cards cannot be shown, and nothing is played").c_str());
    pc::Exit(1);
  }
  std::memcpy(GlyphTable + 1, bytes, kGlyphTableSize);
}

void LoadCardImages() {
  std::FILE* f = OpenDataFile(kCardFile);
  if (!f) return;
  struct Record {
    int k;
    uint8_t* dest;
    size_t size;
  } records[16];
  int n = 0;
  for (int k = 1; k <= 12; ++k)
    records[n++] = {k, cardPictures.face[(k - 1) / 4 + 11][(k - 1) % 4 + 1], kCardImageBytes};
  if (CurrentProgram().id != ProgramId::kBaccarat) records[n++] = {13, cardPictures.spare, kCardImageBytes};
  records[n++] = {14, cardPictures.back, kCardImageBytes};
  records[n++] = {15, cardPictures.blank, kCardImageBytes};
  records[n++] = {16, cardPictures.aceOfSpades, kAcePictureBytes};
  // Every picture is drawn as a 61 x 68 one whatever its header says, so a
  // damaged record cannot make the screen read past it; the file is named.
  bool damaged = false;
  for (int i = 0; i < n; ++i) {
    const Record& r = records[i];
    const size_t got = ReadRecord(f, r.k, r.dest, r.size);
    if (got < r.size) damaged = true;
    if (r.k != 16 && got >= 4 && !IsCardSize(r.dest)) damaged = true;
  }
  std::fclose(f);
  if (damaged) pc::ReportFile(kCardFile, "is damaged or short; its pictures are drawn as far as they go");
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

namespace {

// A plane slice of a card row as one 64-bit word, pixel 1 in the top bit.
inline uint64_t LoadSlice(const uint8_t* s) {
  uint64_t v;
  std::memcpy(&v, s, sizeof v);
  return std::endian::native == std::endian::little ? __builtin_bswap64(v) : v;
}
inline void StoreSlice(uint8_t* s, uint64_t v) {
  if (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
  std::memcpy(s, &v, sizeof v);
}

// Pixels 1..61 of a row; the bits past the card's width are left alone.
constexpr uint64_t kRowPixels = ~0ull << (64 - kCardWidth);

// A row of w pixels given left-aligned in a word, moved to start at pixel x
// of the card and cut to the card's width.
inline uint64_t Place(uint64_t bits, int x) {
  if (x >= 1) bits = x - 1 >= 64 ? 0 : bits >> (x - 1);
  else bits = 1 - x >= 64 ? 0 : bits << (1 - x);
  return bits & kRowPixels;
}

}  // namespace

// Works a whole row at a time: the glyph row's ink as a mask, cleared out of
// each selected plane's slice.
void BlitGlyph(uint8_t* picture, int w, int h, int x, int y, int direction, int glyphIndex,
               int planeMask) {
  if (w < 1 || h < 1 || w > 56) return;
  const int rowBytes = (w - 1) / 8 + 1;
  const uint64_t widthMask = ~0ull << (64 - w);
  for (int k = 1; k <= h; ++k) {
    const int py = y + k - 1;
    if (py < 1 || py > kCardHeight) continue;
    const int gy = direction < 0 ? h - k + 1 : k;
    const int rowStart = glyphIndex + (gy - 1) * rowBytes;
    uint64_t ink = 0;
    for (int b = 0; b < rowBytes; ++b) {
      // Bytes outside the table count as background, never as ink.
      const int at = rowStart + b;
      const uint8_t v = (at >= 1 && at <= kGlyphTableSize) ? GlyphTable[at] : 0xFF;
      ink |= static_cast<uint64_t>(static_cast<uint8_t>(~v)) << (56 - 8 * b);
    }
    ink = Place(ink & widthMask, x);
    if (!ink) continue;
    for (int p = 0; p < 4; ++p) {
      if (!(planeMask & (1 << p))) continue;
      uint8_t* s = PlaneRow(picture, py, p);
      StoreSlice(s, LoadSlice(s) & ~ink);
    }
  }
}

void BlitPicture(uint8_t* picture, int x, int y) {
  constexpr int kSlice = 4;  // 27 pixels take 4 bytes per plane
  const uint64_t widthMask = ~0ull << (64 - kAcePictureSize);
  for (int r = 0; r < kAcePictureSize; ++r) {
    const int py = y + r;
    if (py < 1 || py > kCardHeight) continue;
    const uint8_t* src = cardPictures.aceOfSpades + 4 + r * 4 * kSlice;
    for (int p = 0; p < 4; ++p) {
      uint64_t clear = 0;  // the picture's 0 bits in this plane
      for (int b = 0; b < kSlice; ++b)
        clear |= static_cast<uint64_t>(static_cast<uint8_t>(~src[p * kSlice + b])) << (56 - 8 * b);
      clear = Place(clear & widthMask, x);
      uint8_t* s = PlaneRow(picture, py, p);
      StoreSlice(s, LoadSlice(s) & ~clear);
    }
  }
}

}  // namespace casino

// cards.grf: the face pictures, the card back, the blank face and the ace of
// spades, drawn here and packed as saved images of 2182-byte records.
#include <cstring>

#include "common/cards.h"
#include "tools/mkdata/card_art.h"
#include "tools/mkdata/mkdata.h"

namespace card_art {
namespace {

constexpr int kW = casino::kCardWidth, kH = casino::kCardHeight;
constexpr int kRecord = casino::kCardImageBytes;

Canvas Blank() { return Canvas(kW, kH, 15); }

// Blue back: a frame and a diagonal lattice with dots where the lines cross,
// a white oval in the middle.
Canvas Back() {
  Canvas c(kW, kH, 15);
  c.FillRect(3, 3, kW - 4, kH - 4, 1);
  for (int y = 5; y <= kH - 6; ++y)
    for (int x = 5; x <= kW - 6; ++x) {
      const int a = (x + y) % 6, b = (x - y + 600) % 6;
      if (a == 0 && b == 0)
        c.Plot(x, y, 15);
      else if (a == 0 || b == 0)
        c.Plot(x, y, 9);
    }
  c.Rect(4, 4, kW - 5, kH - 5, 9);
  c.FillEllipse(30, 33.5, 12.5, 14.5, 9);
  c.FillEllipse(30, 33.5, 11, 13, 15);
  c.FillEllipse(30, 33.5, 8.5, 10.5, 1);
  c.FillEllipse(30, 33.5, 6, 8, 14);
  c.FillEllipse(30, 33.5, 3, 4.5, 4);
  return c;
}

// The four-colour ace of spades: a black spade carrying a yellow-rimmed red
// medallion with a white centre.
Canvas AceOfSpades() {
  constexpr int n = casino::kAcePictureSize;
  Canvas c(n, n, 15);
  const std::vector<bool> m = SuitMask(4, n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (m[size_t(y) * n + x]) c.Plot(x, y, 11);
  c.FillEllipse(13, 13.5, 4.6, 4.6, 14);
  c.FillEllipse(13, 13.5, 3.2, 3.2, 13);
  c.FillEllipse(13, 13.5, 1.5, 1.5, 15);
  return c;
}

void PutRecord(std::vector<uint8_t>& file, int k, const std::vector<uint8_t>& bytes) {
  std::memcpy(&file[size_t(k - 1) * kRecord], bytes.data(), bytes.size() < size_t(kRecord) ? bytes.size() : kRecord);
}

bool WriteCards(const std::string& dir) {
  return mkdata::WriteBytes(dir, "cards.grf", BuildCardFile(BuildGlyphTable()));
}

mkdata::Writer writer("cards.grf", WriteCards);

}  // namespace

std::vector<uint8_t> BuildCardFile(const std::vector<uint8_t>& glyphs) {
  std::vector<uint8_t> file(size_t(casino::kCardFileRecords) * kRecord, 0);
  // The corners of the face cards are blitted exactly as on composed cards.
  std::memcpy(casino::GlyphTable + 1, glyphs.data(), casino::kGlyphTableSize);
  for (int rank = 11; rank <= 13; ++rank)
    for (int suit = 1; suit <= 4; ++suit) {
      std::vector<uint8_t> pic = PackImage(DrawFaceCard(rank, suit));
      pic.resize(kRecord, 0);
      const int planes = casino::InkPlanes(casino::SuitInk(suit));
      casino::BlitGlyph(pic.data(), 8, 7, 2, 6, 1, casino::kTopRankGlyph + (rank - 1) * 7, planes);
      casino::BlitGlyph(pic.data(), 8, 7, 53, 57, 1, casino::kBottomRankGlyph + (rank - 1) * 7, planes);
      casino::BlitGlyph(pic.data(), 9, 8, 2, 16, 1, casino::kCornerSuitGlyph + (suit - 1) * 16, planes);
      casino::BlitGlyph(pic.data(), 9, 8, 52, 47, -1, casino::kCornerSuitGlyph + (suit - 1) * 16, planes);
      PutRecord(file, (rank - 11) * 4 + suit, pic);
    }
  PutRecord(file, 13, PackImage(Back()));  // kept by the games, shown by none
  PutRecord(file, 14, PackImage(Back()));
  PutRecord(file, 15, PackImage(Blank()));
  PutRecord(file, 16, PackImage(AceOfSpades()));
  return file;
}

}  // namespace card_art

// The shoe, the card pictures and dealing cards onto the screen.
#pragma once
#include <string>
#include <cstdint>

namespace casino {

constexpr int kCardImageBytes = 2182;   // a 61 x 68 saved image and 2 spare bytes
constexpr int kCardWidth = 61, kCardHeight = 68;
constexpr int kCardPlaneBytes = 8;      // one plane slice of a card row
constexpr int kCardRowBytes = 4 * kCardPlaneBytes;
constexpr int kGlyphTableSize = 780;
constexpr int kMaxShoe = 416;
constexpr int kMaxDecks = 8;
// Five positions for the games that deal a hand of up to five; a baccarat
// coup deals up to six cards and fills all six.
constexpr int kQueueSize = 6;
constexpr int kCardFileRecords = 16;
constexpr int kAcePictureBytes = 656;   // what is kept of record 16
constexpr int kAcePictureSize = 27;     // the ace picture is 27 x 27

// Where each kind of glyph starts in the GlyphTable.
constexpr int kBigPipGlyph = 1;        // 27 x 27, 108 bytes each, suits 1..4
constexpr int kPipGlyph = 433;         // 11 x 12, 24 bytes each
constexpr int kCornerSuitGlyph = 529;  // 9 x 8, 16 bytes each
constexpr int kTopRankGlyph = 593;     // 8 x 7, 7 bytes each, ace 2..10 J Q K
constexpr int kBottomRankGlyph = 684;  // same, stored turned for the bottom-right corner

using CardImage = uint8_t[kCardImageBytes];

struct CardCode {
  int deck, rank, suit;
};
CardCode DecodeCardNumber(int cardNumber);

struct Shoe {
  int decks = 1;
  int size = 0;                 // N
  uint16_t slot[kMaxShoe + 1];  // 1..N
  int cardsLeft = 0;
  int inSlots = 0;              // cards still in the slots (guards a draw from an empty shoe)
};
extern Shoe shoe;

struct QueuedCard {
  uint8_t rank, suit;
};
struct DealQueue {
  QueuedCard card[kQueueSize + 1];   // 1..6
  CardImage picture[kQueueSize + 1]; // composed faces of number cards and aces
  int next = 1;
  int notYetDealt = 0;
};
extern DealQueue dealQueue;

// The picture store.
struct CardPictures {
  CardImage face[14][5];   // [rank 11..13][suit 1..4]
  CardImage spare;         // record 13
  CardImage back;          // record 14
  CardImage blank;         // record 15
  uint8_t aceOfSpades[kAcePictureBytes];  // record 16 (first 656 bytes)
  CardImage scratch;
};
extern CardPictures cardPictures;
extern uint8_t GlyphTable[kGlyphTableSize + 1];  // 1..780

// The rank and suit last dealt by DealFaceUp or TakeHoleCard.
extern int lastRank, lastSuit;

// Reads graphics.dat. A file that is not a whole glyph table (its size, the
// spare bits of every row, the turned copies of the rank glyphs) would show
// cards that are not the cards dealt: it is named in one line and the
// program ends with status 1, having written nothing.
void LoadGlyphTable();
// The checks LoadGlyphTable makes: empty when the bytes are a glyph table,
// else what is wrong with them.
std::string GlyphTableFault(const uint8_t* bytes, long size);
void LoadCardImages();
void ShuffleShoe(int decks);
int DrawFromShoe();
void ComposeCardFace(uint8_t* picture, int rank, int suit);
void FillDealQueue(int count);
// The rank a decoded card keeps in the deal queue: an ace becomes 14, except
// in baccarat, which counts it as one.
int QueueRank(int decodedRank);
void DealFaceUp(int x, int y);
void TakeHoleCard();
void ShowCardFace(int x, int y, int rank, int suit);
// The card back (record 14) at (x, y), without its border.
void ShowCardBack(int x, int y);
// Puts a card picture at (x, y). A picture whose header does not say 61 x 68
// (a short or damaged file) is put as one anyway, so the put never reads past
// the picture's bytes. Every card picture goes to the screen through here.
void PutCard(int x, int y, const uint8_t* picture);
void DrawCardBorder(int x, int y);

// The byte-level pieces of composing, open for tests and tools.
// The suit's ink colour: 11 for suits 1 and 4, 13 for suits 2 and 3.
int SuitInk(int suit);
// Bit p set (p 0 intensity .. 3 blue) for each plane the ink clears.
int InkPlanes(int ink);
// Clears, in the planes of planeMask, the picture bits under the glyph's ink
// (0 bits). (x, y) is the 1-based top-left pixel; direction -1 reverses the rows.
void BlitGlyph(uint8_t* picture, int w, int h, int x, int y, int direction, int glyphIndex,
               int planeMask);
// Lays the 27 x 27 ace picture of record 16 over the card at (x, y), white
// being transparent.
void BlitPicture(uint8_t* picture, int x, int y);
// Colour 0..15 of the 1-based pixel (x, y) of a card picture.
int CardPixel(const uint8_t* picture, int x, int y);
// A card picture is a number card or an ace (composed) rather than a face picture.
inline bool IsComposedRank(int rank) { return (rank >= 1 && rank <= 10) || rank == 14; }

}  // namespace casino

// The shoe, the card pictures and dealing cards onto the screen.
#pragma once
#include <cstdint>

namespace casino {

constexpr int kCardImageBytes = 2182;   // a 61 x 68 saved image and 2 spare bytes
constexpr int kCardWidth = 61, kCardHeight = 68;
constexpr int kGlyphTableSize = 780;
constexpr int kMaxShoe = 416;
constexpr int kQueueSize = 5;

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
};
extern Shoe shoe;

struct QueuedCard {
  uint8_t rank, suit;
};
struct DealQueue {
  QueuedCard card[kQueueSize + 1];   // 1..5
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
  uint8_t aceOfSpades[656];// record 16 (first 656 bytes)
  CardImage scratch;
};
extern CardPictures cardPictures;
extern uint8_t GlyphTable[kGlyphTableSize + 1];  // 1..780

// The rank and suit last dealt by DealFaceUp or TakeHoleCard.
extern int lastRank, lastSuit;

void LoadGlyphTable();
void LoadCardImages();
void ShuffleShoe(int decks);
int DrawFromShoe();
void ComposeCardFace(uint8_t* picture, int rank, int suit);
void FillDealQueue(int count);
void DealFaceUp(int x, int y);
void TakeHoleCard();
void ShowCardFace(int x, int y, int rank, int suit);
void DrawCardBorder(int x, int y);

}  // namespace casino

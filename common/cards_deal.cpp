// The deal queue and putting cards on the screen.
#include <cstring>

#include "common/cards.h"
#include "common/program.h"
#include "common/screen_kit.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace casino {

DealQueue dealQueue;
int lastRank = 0, lastSuit = 0;

namespace {

ResetHook resetQueue([] {
  std::memset(dealQueue.card, 0, sizeof dealQueue.card);
  std::memset(dealQueue.picture, 0, sizeof dealQueue.picture);
  dealQueue.next = 1;
  dealQueue.notYetDealt = 0;
  lastRank = 0;
  lastSuit = 0;
});

}  // namespace

void PutCard(int x, int y, const uint8_t* picture) {
  if (picture[0] == kCardWidth - 1 && picture[1] == 0 && picture[2] == kCardHeight - 1 && picture[3] == 0) {
    gfx::PutImage(x, y, picture, kCardImageBytes, gfx::kCopyPut);
    return;
  }
  static CardImage fixed;
  std::memcpy(fixed, picture, kCardImageBytes);
  fixed[0] = kCardWidth - 1;
  fixed[1] = 0;
  fixed[2] = kCardHeight - 1;
  fixed[3] = 0;
  gfx::PutImage(x, y, fixed, sizeof fixed, gfx::kCopyPut);
}

namespace {

const uint8_t* FacePicture(int rank, int suit) {
  if (rank >= 11 && rank <= 13 && suit >= 1 && suit <= 4) return cardPictures.face[rank][suit];
  return cardPictures.blank;
}

// Baccarat lets each card lie a little longer before the next.
int DealPauseMs() { return CurrentProgram().id == ProgramId::kBaccarat ? 250 : 200; }

// The position of the next card, with an empty queue filled by one card so
// that a caller that forgot to fill it still gets a card from the shoe.
int NextPosition() {
  if (dealQueue.notYetDealt <= 0 || dealQueue.next < 1 || dealQueue.next > kQueueSize) FillDealQueue(1);
  return dealQueue.next;
}

void Advance(int at) {
  lastRank = dealQueue.card[at].rank;
  lastSuit = dealQueue.card[at].suit;
  dealQueue.next += 1;
  dealQueue.notYetDealt -= 1;
}

}  // namespace

int QueueRank(int decodedRank) {
  const bool acesStayOne = CurrentProgram().id == ProgramId::kBaccarat;
  return decodedRank == 1 && !acesStayOne ? 14 : decodedRank;
}

void FillDealQueue(int count) {
  if (count < 1) count = 1;
  if (count > kQueueSize) count = kQueueSize;
  int keep = dealQueue.notYetDealt;
  if (keep < 0 || dealQueue.next < 1) keep = 0;
  if (dealQueue.next + keep - 1 > kQueueSize) keep = kQueueSize - dealQueue.next + 1;
  for (int i = 1; i <= keep; ++i) {
    const int from = dealQueue.next + i - 1;
    if (from == i) continue;
    dealQueue.card[i] = dealQueue.card[from];
    if (IsComposedRank(dealQueue.card[i].rank))
      std::memcpy(dealQueue.picture[i], dealQueue.picture[from], kCardImageBytes);
  }
  for (int i = keep + 1; i <= count; ++i) {
    const CardCode c = DecodeCardNumber(DrawFromShoe());
    shoe.cardsLeft -= 1;
    const int rank = QueueRank(c.rank);
    dealQueue.card[i].rank = static_cast<uint8_t>(rank);
    dealQueue.card[i].suit = static_cast<uint8_t>(c.suit);
    if (IsComposedRank(rank)) ComposeCardFace(dealQueue.picture[i], rank, c.suit);
  }
  dealQueue.notYetDealt = count;
  dealQueue.next = 1;
}

void DealFaceUp(int x, int y) {
  HidePointer();
  const int at = NextPosition();
  const QueuedCard& c = dealQueue.card[at];
  PutCard(x, y, IsComposedRank(c.rank) ? dealQueue.picture[at] : FacePicture(c.rank, c.suit));
  DrawCardBorder(x, y);
  Beep(100, 10, 0);
  pc::Delay(DealPauseMs());
  Advance(at);
  ShowPointer();
}

void TakeHoleCard() { Advance(NextPosition()); }

void ShowCardBack(int x, int y) {
  HidePointer();
  PutCard(x, y, cardPictures.back);
  ShowPointer();
}

void ShowCardFace(int x, int y, int rank, int suit) {
  HidePointer();
  if (IsComposedRank(rank)) {
    ComposeCardFace(cardPictures.scratch, rank, suit);
    PutCard(x, y, cardPictures.scratch);
  } else {
    PutCard(x, y, FacePicture(rank, suit));
  }
  ShowPointer();
}

void DrawCardBorder(int x, int y) {
  HidePointer();
  // Pixel by pixel, so the caller's line style and colour stay as they were.
  gfx::PutPixel(x, y, 7);
  for (int i = x + 1; i <= x + 59; ++i) gfx::PutPixel(i, y - 1, 7);
  gfx::PutPixel(x + 60, y, 7);
  for (int j = y + 1; j <= y + 66; ++j) gfx::PutPixel(x - 1, j, 7);
  gfx::PutPixel(x, y + 67, 7);
  for (int j = y + 1; j <= y + 66; ++j) gfx::PutPixel(x + 61, j, 0);
  gfx::PutPixel(x + 60, y + 67, 0);
  for (int i = x + 1; i <= x + 59; ++i) gfx::PutPixel(i, y + 68, 0);
  ShowPointer();
}

}  // namespace casino

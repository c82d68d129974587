// The shoe: card numbers, the shuffle and the draw.
#include <cstring>

#include "common/cards.h"
#include "common/program.h"
#include "platform/pc.h"

namespace casino {

Shoe shoe;

namespace {

ResetHook resetShoe([] {
  std::memset(shoe.slot, 0, sizeof shoe.slot);
  shoe.decks = 1;
  shoe.size = 0;
  shoe.cardsLeft = 0;
  shoe.inSlots = 0;
});

// Fills every slot: each card number starts at a random slot and probes on
// 17 slots at a time (wrapping by N) until it finds an empty one.
void FillSlots() {
  const int n = shoe.size;
  pc::Randomize();  // every shuffle, not only at start: no two shoes alike
  std::memset(shoe.slot, 0, sizeof shoe.slot);
  for (int i = 1; i <= n; ++i) {
    int a = pc::Random(n) + 1;
    while (shoe.slot[a] != 0) {
      a += 17;
      a -= a > n ? n : 0;
    }
    shoe.slot[a] = static_cast<uint16_t>(i);
  }
  shoe.inSlots = n;
}

}  // namespace

CardCode DecodeCardNumber(int n) {
  CardCode c;
  c.deck = (n - 1) / 52 + 1;
  c.rank = (n - 1) % 13 + 1;
  c.suit = ((n - 1) - (c.deck - 1) * 52) / 13 + 1;
  return c;
}

void ShuffleShoe(int decks) {
  // The slots hold at most eight decks.
  if (decks < 1) decks = 1;
  if (decks > kMaxDecks) decks = kMaxDecks;
  shoe.decks = decks;
  shoe.size = decks * 52;
  FillSlots();
  dealQueue.notYetDealt = 0;
  dealQueue.next = 1;
  shoe.cardsLeft = shoe.size;
}

int DrawFromShoe() {
  const int n = shoe.size;
  if (n < 1) ShuffleShoe(1);  // never shuffled: a one-deck shoe rather than no card
  // A game that overdraws gets a fresh pack in the slots instead of a hang.
  if (shoe.inSlots <= 0) FillSlots();
  int a = pc::Random(shoe.size) + 1;
  // Steps of 5 reach every slot unless 5 divides N (five decks); after a full
  // round without a card the search goes on slot by slot.
  int step = 5, probes = 0;
  while (shoe.slot[a] == 0) {
    if (++probes == shoe.size) step = 1;
    a += step;
    if (a > shoe.size) a -= shoe.size;
  }
  const int card = shoe.slot[a];
  shoe.slot[a] = 0;
  --shoe.inSlots;
  return card;
}

}  // namespace casino

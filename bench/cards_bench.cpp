// Composing a number card and shuffling the biggest shoe, on the test machine
// (it provides the random numbers and the installed card files).
#include <benchmark/benchmark.h>

#include "common/cards.h"
#include "common/program.h"
#include "platform/backends/test/test_machine.h"

namespace {

void LoadCards(pc::test::Machine& m) {
  m.InstallData();
  casino::BeginProgram(casino::ProgramId::kCardroom);
  casino::LoadGlyphTable();
  casino::LoadCardImages();
}

// A ten: the most pips, two blits and three pair copies of the side columns.
void BM_ComposeTen(benchmark::State& state) {
  pc::test::Machine m;
  LoadCards(m);
  for (auto _ : state) {
    casino::ComposeCardFace(casino::cardPictures.scratch, 10, 3);
    benchmark::DoNotOptimize(casino::cardPictures.scratch[100]);
  }
}
BENCHMARK(BM_ComposeTen);

// Every number card and ace in turn.
void BM_ComposeAnyNumberCard(benchmark::State& state) {
  pc::test::Machine m;
  LoadCards(m);
  int rank = 2, suit = 1;
  for (auto _ : state) {
    casino::ComposeCardFace(casino::cardPictures.scratch, rank, suit);
    benchmark::DoNotOptimize(casino::cardPictures.scratch[100]);
    if (++rank > 10) rank = 2, suit = suit % 4 + 1;
  }
}
BENCHMARK(BM_ComposeAnyNumberCard);

void BM_Shuffle416(benchmark::State& state) {
  pc::test::Machine m;
  casino::BeginProgram(casino::ProgramId::kBaccarat);
  for (auto _ : state) {
    casino::ShuffleShoe(8);
    benchmark::DoNotOptimize(casino::shoe.slot[1]);
  }
}
BENCHMARK(BM_Shuffle416);

// Filling the queue with five cards from a fresh shoe (draws and compositions).
void BM_FillQueueOfFive(benchmark::State& state) {
  pc::test::Machine m;
  LoadCards(m);
  casino::ShuffleShoe(8);
  for (auto _ : state) {
    if (casino::shoe.cardsLeft < 10) casino::ShuffleShoe(8);
    casino::dealQueue.notYetDealt = 0;
    casino::FillDealQueue(5);
    benchmark::DoNotOptimize(casino::dealQueue.card[5].rank);
  }
}
BENCHMARK(BM_FillQueueOfFive);

}  // namespace

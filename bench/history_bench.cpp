// The history's cost beside the roster save: one settled round appended
// (the goal: well under a millisecond), and the rare append that first
// trims a file grown to its limit; and the HISTORY screen from the file
// (the goal: under 50 ms, for a file at its largest).
#include <benchmark/benchmark.h>

#include <string>

#include "common/history_file.h"
#include "common/program.h"
#include "common/roster.h"
#include "common/round_history.h"
#include "lobby/lobby.h"
#include "platform/backends/test/test_machine.h"
#include "platform/gfx.h"

namespace {

void Seat(int players) {
  casino::BeginProgram(casino::ProgramId::kCraps);
  casino::roster.PlayerCount = players;
  casino::roster.GameId = 22;
  for (int k = 1; k <= players; ++k) {
    casino::roster.PlayerName[k] = "PLAYER" + std::to_string(k);
    casino::roster.Bank[k] = 1000;
  }
  casino::TakeRoundBaseline();
}

// A round of `players` seats, each winning or losing: one line each.
void BM_HistoryAppendRound(benchmark::State& state) {
  pc::test::Machine m;
  const int players = static_cast<int>(state.range(0));
  Seat(players);
  double bank = 1000;
  for (auto _ : state) {
    bank += 5;
    casino::NoteRoundOutcome("hand 9S 9H 9D 4C KH, 3 of a Kind");
    for (int k = 1; k <= players; ++k) {
      casino::roster.Bank[k] = bank + k;
      casino::NoteRoundStake(k, 5);
    }
    casino::AppendNotedRound();
  }
  state.counters["file_kB"] = static_cast<double>(m.ReadFile(casino::kHistoryFile).size()) / 1024;
}
BENCHMARK(BM_HistoryAppendRound)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// The append that finds the file at its limit: the newer half rewritten
// whole, then the line.
void BM_HistoryAppendThatTrims(benchmark::State& state) {
  pc::test::Machine m;
  Seat(1);
  std::string full = casino::kHistoryHeader;
  casino::HistoryLine l;
  l.time = "2027-01-02 21:14:05";
  l.game = "Video Poker";
  l.seat = 1;
  l.name = "PLAYER1";
  l.stake = 5;
  l.outcome = "hand 9S 9H 9D 4C KH, 3 of a Kind";
  while (full.size() <= casino::kHistoryLimit) {
    ++l.round;
    full += casino::FormatHistoryLine(l);
  }
  const std::vector<uint8_t> bytes(full.begin(), full.end());
  for (auto _ : state) {
    state.PauseTiming();
    m.WriteFile(casino::kHistoryFile, bytes);
    state.ResumeTiming();
    casino::NoteRoundOutcome("dice 3+4");
    casino::NoteRoundStake(1, 5);
    casino::AppendNotedRound();
  }
}
BENCHMARK(BM_HistoryAppendThatTrims)->Unit(benchmark::kMillisecond);

// The HISTORY screen as the launcher draws it: the file read and parsed,
// the latest session found, the chart and the lists drawn. The file at its
// limit, one session of four players over all of it.
void BM_HistoryScreenFromAFullFile(benchmark::State& state) {
  pc::test::Machine m;
  casino::BeginProgram(casino::ProgramId::kLobby);
  gfx::InitGraph();
  std::string text = casino::kHistoryHeader;
  casino::HistoryLine l;
  l.time = "2027-01-02 21:14:05";
  l.game = "Roulette";
  l.outcome = "pocket 17";
  for (int k = 1; k <= 4; ++k) {
    l.seat = k;
    l.name = "PLAYER" + std::to_string(k);
    l.bank = 1000;
    l.outcome = casino::kSeatedOutcome;
    text += casino::FormatHistoryLine(l);
  }
  l.outcome = "pocket 17";
  double bank[5] = {0, 1000, 1000, 1000, 1000};
  uint32_t r = 1;
  while (text.size() < casino::kHistoryLimit) {
    ++l.round;
    for (int k = 1; k <= 4; ++k) {
      r = r * 1103515245u + 12345u;
      l.seat = k;
      l.name = "PLAYER" + std::to_string(k);
      l.stake = 10;
      l.win = (r >> 16) % 3 == 0 ? 25 : -10;
      bank[k] += l.win;
      l.bank = bank[k];
      text += casino::FormatHistoryLine(l);
    }
  }
  m.WriteFile(casino::kHistoryFile, std::vector<uint8_t>(text.begin(), text.end()));
  int rounds = 0;
  for (auto _ : state) {
    const casino::Session s = casino::LatestSession(casino::ReadHistoryFile(casino::kHistoryFile));
    lobby::DrawHistoryScreen(s);
    rounds = s.roundCount;
    benchmark::DoNotOptimize(gfx::TheScreen().page[0][100][100]);
  }
  state.counters["rounds"] = rounds;
}
BENCHMARK(BM_HistoryScreenFromAFullFile)->Unit(benchmark::kMillisecond);

}  // namespace

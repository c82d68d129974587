// How long each show of the games lasts as a player sees it (the reels'
// spin, the dice's tumble, the roulette ball, the keno draw, the deal of the
// card games), with the sound on and off, on the test machine's clock.
//
// Drawing takes no time on the test machine: a picture stays on the screen
// exactly as long as the pauses after it. So a show that leaned on the time
// its drawing took, or on the length of a tone that sound off drops, is seen
// here as the player with a fast screen and the sound off would see it. A
// show is measured from the first pause at which its part of the screen has
// changed to the moment its last picture gives way to the next change of the
// screen (or to the wait for the player).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "games/baccarat/baccarat.h"
#include "games/blackjack/blackjack.h"
#include "games/cardroom/cardroom.h"
#include "games/craps/craps.h"
#include "games/keno/keno.h"
#include "games/roulette/roulette.h"
#include "games/slots/slots.h"
#include "games/slots/slots_state.h"
#include "games/videopoker/videopoker.h"
#include "platform/backends/test/test_machine.h"
#include "platform/gfx.h"
#include "tests/support.h"

namespace {

using pc::test::Machine;
using testing_support::MakeRoster;
using testing_support::Player;

struct Rect {
  int x1, y1, x2, y2;
};

// How to play one show: the program and its players, the script that brings
// it to the command, the random values the show takes, the command, and the
// part of the screen where the show is seen.
struct Scenario {
  const char* name;
  std::function<int()> program;
  int gameId;
  std::vector<int> startRandoms;  // taken before the first wait
  std::string setupKeys;
  std::vector<int> playRandoms;   // taken by the command
  std::string command;
  std::function<std::vector<Rect>()> where;  // asked once the game stands at the command
};

// A shoe of `decks` decks shuffled into card-number order (the first shuffle
// of the card games), then the draws of the given cards: rank 1..14 (14 and
// 1 both the ace), suit 1..4, each repeat from the next deck.
struct Card {
  int rank, suit = 1;
};
std::vector<int> OrderedShoe(int decks) {
  std::vector<int> v;
  for (int i = 0; i < 52 * decks; ++i) v.push_back(i);
  return v;
}
std::vector<int> Draws(const std::vector<Card>& cards) {
  std::vector<int> v;
  int used[15][5] = {};
  for (Card c : cards) {
    const int rank = c.rank == 14 ? 1 : c.rank;
    v.push_back(used[rank][c.suit]++ * 52 + (c.suit - 1) * 13 + rank - 1);
  }
  return v;
}
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<Scenario>& Scenarios() {
  static const std::vector<Scenario> kScenarios = {
      // Three sevens on Bars & Sevens after an opening spin to 2, 2, 2.
      {"reels", slots::Run, 43, {1, 1, 1}, "O", {10, 16, 2}, "P",
       [] {
         const int top = slots::g.offsetY + 143;
         return std::vector<Rect>{{260, top, 384, top + 75}};
       }},
      // A come-out roll: ten tumbles of changing dice, then the throw.
      {"dice", craps::Run, 22, {}, "1PQ",
       {5, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 1, 2},
       "S",
       [] { return std::vector<Rect>{{271, 84, 297, 106}, {335, 84, 361, 106}}; }},
      // A chip on 3, the ball to 17: the wheel's part of the picture.
      {"ball", roulette::Run, 23, {}, "1\rQ", {16}, "S",
       [] { return std::vector<Rect>{{0, 102, 250, 313}}; }},
      // Number 1 marked, one coin, twenty numbers drawn that miss it.
      {"draw", keno::Run, 12, {}, "\rO",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, "P",
       [] { return std::vector<Rect>{{86, 45, 552, 253}}; }},
      // Red Dog: a 5 and a 9 into the card boxes, up to the raise question.
      {"red dog deal", cardroom::Run, 32, OrderedShoe(4), "110\r", Draws({{5}, {9}, {7}}), "D",
       [] { return std::vector<Rect>{{185, 45, 453, 115}}; }},
      // Super Pan 9: three passes of a card to the seat and one to the dealer.
      {"super pan deal", cardroom::Run, 33, OrderedShoe(8), "110\r",
       Draws({{2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {12}, {13}}), "D",
       [] { return std::vector<Rect>{{259, 20, 353, 113}, {437, 64, 531, 149}}; }},  // not the score
      // Table blackjack: the shuffle's message, then 10 and 7 to the seat,
      // a hole card and an 8 to the dealer.
      {"blackjack deal", blackjack::Run, 31, {}, "110\r", Join(OrderedShoe(6), Draws({{10}, {9}, {7}, {8}})), "D",
       [] { return std::vector<Rect>{{259, 44, 400, 98}, {490, 60, 570, 145}}; }},
      // Baccarat: Player 2, 3 and Banker 3, 2; both draw (a 4, then a 5).
      {"baccarat coup", baccarat::Run, 21, Join(OrderedShoe(8), Draws({{2}, {3}, {3}, {2}, {4}, {5}})), "1PQ", {},
       "D", [] { return std::vector<Rect>{{189, 150, 459, 218}}; }},
      // Video poker: a coin (the last hand's cards go), the other four and
      // five cards dealt face up.
      {"poker deal", videopoker::Run, 13, {}, "O", Join(OrderedShoe(1), Draws({{2}, {5, 2}, {9, 3}, {12}, {14, 4}})),
       "M", [] { return std::vector<Rect>{{89, 134, 552, 203}}; }},
  };
  return kScenarios;
}

const Scenario* Find(const std::string& name) {
  for (const Scenario& s : Scenarios())
    if (name == s.name) return &s;
  return nullptr;
}

std::vector<uint8_t> Screen() {
  const gfx::Screen& s = gfx::TheScreen();
  const uint8_t* page = &s.page[s.visualPage][0][0];
  return std::vector<uint8_t>(page, page + gfx::kWidth * gfx::kHeight);
}

std::vector<uint8_t> Part(const std::vector<uint8_t>& screen, const std::vector<Rect>& where) {
  std::vector<uint8_t> v;
  for (const Rect& r : where)
    for (int y = r.y1; y <= r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x) v.push_back(screen[static_cast<size_t>(y) * gfx::kWidth + x]);
  return v;
}

// Plays the scenario with the sound on or off and returns how long its show
// lasted in ms (-1 when its part of the screen never changed).
int ShowLength(const Scenario& s, int sound, std::string* trace) {
  Machine m;
  m.InstallData();
  m.WriteFile("iddata.dat", MakeRoster({{"ANN", 1000}}, s.gameId, sound, 1));
  m.RandomValues(s.startRandoms);
  EXPECT_TRUE(m.Start(s.program));
  m.Keys(s.setupKeys);
  m.Run();
  m.RandomValues(s.playRandoms);
  const std::vector<Rect> where = s.where();
  struct Look {
    uint64_t ms;
    bool changed, moved;  // the screen, the show's part of it
  };
  std::vector<Look> looks;
  std::vector<uint8_t> screen = Screen(), part = Part(screen, where);
  m.OnPause([&] {
    std::vector<uint8_t> now = Screen();
    Look l{m.NowMs(), now != screen, false};
    if (l.changed) {
      std::vector<uint8_t> p = Part(now, where);
      l.moved = p != part;
      part = std::move(p);
      screen = std::move(now);
    }
    looks.push_back(l);
  });
  m.Keys(s.command);
  m.Run();
  m.OnPause(nullptr);
  EXPECT_FALSE(m.Ended());
  m.SavePng(testing_support::PicturePath(std::string(s.name) + (sound ? "_sound.png" : "_silent.png")));
  int first = -1, last = -1;
  for (size_t i = 0; i < looks.size(); ++i)
    if (looks[i].moved) {
      if (first < 0) first = static_cast<int>(i);
      last = static_cast<int>(i);
    }
  if (first < 0) return -1;
  // The last picture stays until the screen next changes, or else until the
  // program waits for the player (its last look).
  uint64_t end = looks.back().ms;
  for (size_t i = static_cast<size_t>(last) + 1; i < looks.size(); ++i)
    if (looks[i].changed) {
      end = looks[i].ms;
      break;
    }
  for (const Look& l : looks)
    if (l.changed)
      *trace += std::to_string(static_cast<int64_t>(l.ms) - static_cast<int64_t>(looks[first].ms)) + (l.moved ? "* " : " ");
  return static_cast<int>(end - looks[first].ms);
}

struct Pacing {
  const char* show;
  int sound;         // the roster's SoundOn
  int minMs, maxMs;  // how long the show lasts
};

TEST(Pacing, EveryShowLastsAsLongAsItsPausesAndTonesMean) {
  const Pacing kTable[] = {
      // The stopping rule takes 58 frames to these stops; a frame every
      // 20 ms, its 2 ms click included, heard or not.
      {"reels", 1, 58 * 20, 58 * 20 + 1},
      {"reels", 0, 58 * 20, 58 * 20 + 1},
      // Ten tumbles of 25 ms and the throw's 100 ms, heard or not.
      {"dice", 1, 350, 351},
      {"dice", 0, 350, 351},
      // 65 places of the ball, each held 15 ms; roulette sounds nothing.
      {"ball", 1, 975, 976},
      {"ball", 0, 975, 976},
      // Twenty numbers, each shown with its 25 ms tone and a 100 ms pause,
      // heard or not.
      {"draw", 1, 2500, 2501},
      {"draw", 0, 2500, 2501},
      // Every card: its 10 ms click, heard only with the sound on, and the
      // 200 ms pause that stays with the sound off.
      {"red dog deal", 1, 2 * 210, 2 * 210 + 1},
      {"red dog deal", 0, 2 * 200, 2 * 200 + 1},
      {"super pan deal", 1, 6 * 210, 6 * 210 + 1},
      {"super pan deal", 0, 6 * 200, 6 * 200 + 1},
      {"blackjack deal", 1, 4 * 210, 4 * 210 + 1},
      {"blackjack deal", 0, 4 * 200, 4 * 200 + 1},
      {"poker deal", 1, 5 * 210, 5 * 210 + 1},
      {"poker deal", 0, 5 * 200, 5 * 200 + 1},
      // Baccarat's cards: the click and 250 ms each; 500 ms before the third.
      {"baccarat coup", 1, 6 * 260 + 500, 6 * 260 + 501},
      {"baccarat coup", 0, 6 * 250 + 500, 6 * 250 + 501},
  };
  for (const Pacing& p : kTable) {
    const Scenario* s = Find(p.show);
    ASSERT_NE(s, nullptr) << p.show;
    std::string trace;
    const int ms = ShowLength(*s, p.sound, &trace);
    EXPECT_TRUE(ms >= p.minMs && ms <= p.maxMs)
        << p.show << (p.sound ? " with sound" : " without sound") << ": " << ms << " ms, expected " << p.minMs
        << ".." << p.maxMs << " (pictures at " << trace << ")";
  }
}

}  // namespace

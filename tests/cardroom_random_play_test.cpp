// Random play in the card room through the money harness, both games: bets
// typed and removed, raises and draws answered at random, coups dealt from
// the program's own shuffled shoe. No money appears or vanishes outside a
// coup's settlement, a settlement moves each seat's money by the Win figure
// the panel shows (the coup's net result, negative for a loss), the panel and
// the circles show the money as it is, and the roster at the end holds the banks.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "common/card_table.h"
#include "common/money.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "games/cardroom/cardroom.h"
#include "games/cardroom/cardroom_state.h"
#include "tests/money_harness.h"
#include "tests/support.h"

namespace {

using casino::cardTable;
using casino::table;
using pc::test::Machine;
using testing_support::TextAt;

bool QuestionOpen(const Machine& m) { return m.Pixel(205, 290) == 15; }

// What the screen shows of a seat: its Bank and Win figures and the amount
// in its circle, each checked against the pixels. Returns the Win figure:
// the last coup's net result.
double ShownWin(const Machine& m, int s) {
  const casino::TableSeat& seat = table.seat[s];
  const int right = 561 - 88 * table.n + 56 + 88 * s;
  auto shows = [&](int row, double amount) {
    const std::string t = casino::FormatMoney(amount);
    const std::string v = t.substr(t.find_first_not_of(' '));
    return TextAt(m, right - 8 * static_cast<int>(v.size()), 3 + 2 + 8 * row, v, testing_support::kSeatInk[s]);
  };
  EXPECT_TRUE(shows(1, seat.shownBank)) << "bank of seat " << s;
  EXPECT_TRUE(shows(3, seat.shownWin)) << "win of seat " << s;
  char circle[16];
  std::snprintf(circle, sizeof circle, "%4.0f", cardTable.circleShown[s]);
  EXPECT_TRUE(TextAt(m, cardTable.circleX[s] - 16, cardTable.circleY[s] - 3, circle, 0)) << "circle of seat " << s;
  return seat.shownWin;
}

struct Session {
  int coups = 0;

  money_harness::MoneyGame Game(int gameId) {
    money_harness::MoneyGame game;
    game.gameId = gameId;
    game.run = cardroom::Run;
    game.money = [](int s) { return table.seat[s].bank + cardTable.circle[s] + table.seat[s].win; };
    game.move = [this](Machine& m, std::mt19937& rng) {
      std::string what;
      if (QuestionOpen(m)) {
        const char a = rng() % 2 ? 'Y' : 'N';
        m.Key(a);
        what = std::string("answer ") + a;
      } else {
        const int p = static_cast<int>(rng() % 12);
        if (p < 3) {
          const int s = 1 + static_cast<int>(rng() % static_cast<unsigned>(table.n));
          const int amount = static_cast<int>(rng() % 4 == 0 ? 0 : 1 + rng() % 30);
          m.Keys(std::to_string(s) + std::to_string(amount) + "\r");
          what = "seat " + std::to_string(s) + " bets " + std::to_string(amount);
        } else if (p < 7) {
          m.Key('D');
          what = "DEAL";
        } else if (p < 9) {
          m.Key('P');
          what = "PLAY AGAIN";
        } else if (p < 10) {
          m.Key('R');
          what = "REMOVE ALL BETS";
        } else {
          // Button 1 in its second meaning is QUIT: the session stays.
          int b = 1 + static_cast<int>(rng() % 6);
          if (b == 1 && casino::buttonBar.state[1] == casino::ButtonState::kAlternate) b = 2;
          m.Click(90 * b - 20, 333);
          what = "button " + std::to_string(b);
        }
      }
      m.Run();
      return what;
    };
    game.settled = [this](const Machine&) {
      const bool now = cardroom::g.coups != coups;
      coups = cardroom::g.coups;
      return now;
    };
    game.shownWin = [](const Machine& m, int s) { return ShownWin(m, s); };
    game.check = [](const Machine& m, int) {
      for (int s = 1; s <= table.n; ++s) ShownWin(m, s);
    };
    game.quitMove = [](Machine& m) {
      char k = 'Q';
      if (QuestionOpen(m))
        k = 'N';
      else if (casino::buttonBar.state[1] == casino::ButtonState::kEnabled)
        k = 'R';
      m.Key(k);
      m.Run();
      return std::string("key ") + k;
    };
    return game;
  }
};

void PlaySessions(int gameId, int players) {
  for (uint32_t seed = 1; seed <= 2; ++seed) {
    Session session;
    const money_harness::SessionResult r =
        money_harness::PlaySession(session.Game(gameId), players, 1000 * players + gameId + seed, 60, 1500);
    EXPECT_GT(r.rounds, 10) << "seed " << seed << ", " << r.moves << " moves, ended early " << r.endedEarly << " after " << r.lastMove;
  }
}

// For the evening: the session kept alive by the game's own hooks.
money_harness::MoneyGame OwnSession(int gameId) {
  auto session = std::make_shared<Session>();
  money_harness::MoneyGame game = session->Game(gameId);
  game.run = [session, run = game.run] { return run(); };
  return game;
}
const money_harness::EveningGame kRedDog("card room: red dog", [] { return OwnSession(32); });
const money_harness::EveningGame kSuperPan("card room: super pan 9", [] { return OwnSession(33); });

TEST(CardRoomRandomPlay, RedDogOneToFourSeats) {
  for (int players = 1; players <= 4; ++players) PlaySessions(32, players);
}

TEST(CardRoomRandomPlay, SuperPanNineOneToFourSeats) {
  for (int players = 1; players <= 4; ++players) PlaySessions(33, players);
}

}  // namespace

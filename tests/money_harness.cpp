#include "tests/money_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "common/history_file.h"
#include "common/roster.h"
#include "common/round_history.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "common/video_console.h"
#include "tests/support.h"

namespace money_harness {

// Commas and blanks go first because atof stops at the first character that cannot continue a
// number: "  1,234.50" becomes "1234.50", where the raw text would give 1. Text without a number
// gives 0, not an error.
double ParseMoney(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c != ',' && c != ' ') digits += c;
  return std::atof(digits.c_str());
}

bool FigureShown(const pc::test::Machine& m, int x, int y, const std::string& text, int ink) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  return testing_support::TextAt(m, x + 8 * static_cast<int>(first), y, text.substr(first), ink);
}

double PanelResult(const pc::test::Machine& m, int seat, int panelTop, const std::string& winnings, double coinValue) {
  const std::string& coins = casino::console.panelBetShown;
  const int ink = testing_support::kSeatInk[seat];
  EXPECT_TRUE(FigureShown(m, 452, panelTop + 37, winnings, ink)) << "winnings " << winnings;
  EXPECT_TRUE(FigureShown(m, 532, panelTop + 26, coins, ink)) << "coins " << coins;
  return ParseMoney(winnings) - std::atoi(coins.c_str()) * coinValue;
}

std::function<bool(const pc::test::Machine&)> SettledWhenNextPlayerComesUp() {
  auto over = std::make_shared<bool>(false);
  return [over](const pc::test::Machine&) {
    const bool now = casino::buttonBar.state[4] == casino::ButtonState::kAlternate;
    const bool settled = now && !*over;
    *over = now;
    return settled;
  };
}

MoneyGame ConsoleMachine(int gameId, std::function<int()> run,
                         std::function<std::string(pc::test::Machine&, std::mt19937&)> move,
                         std::function<double(int seat)> money, int panelTop) {
  MoneyGame g;
  g.gameId = gameId;
  g.run = std::move(run);
  g.move = std::move(move);
  g.money = std::move(money);
  g.settled = SettledWhenNextPlayerComesUp();
  g.shownWin = [panelTop](const pc::test::Machine& m, int s) {
    if (s != casino::console.current) return 0.0;
    return PanelResult(m, s, panelTop, casino::console.panelWinningsShown, 1.00);
  };
  g.check = [](const pc::test::Machine& m, int) { EXPECT_TRUE(m.PointerVisible()); };
  g.rosterBetIsStake = false;
  return g;
}

std::function<std::string(pc::test::Machine&)> ConsoleQuitMove(std::function<bool()> inPlay, char finishKey,
                                                              std::string finishName) {
  return [inPlay, finishKey, finishName](pc::test::Machine& m) {
    std::string what;
    if (inPlay()) {
      m.Key(finishKey);
      what = finishName;
    } else if (casino::buttonBar.state[1] != casino::ButtonState::kEnabled && casino::buttonBar.state[4] == casino::ButtonState::kEnabled) {
      m.Key('P');
      what = "PLAY the coins in";
    } else if (casino::buttonBar.state[1] != casino::ButtonState::kEnabled) {
      m.Key('M');
      what = "MAXIMUM COINS";
    } else {
      m.Key('Q');
      what = "QUIT";
    }
    m.Run();
    return what;
  };
}

std::function<std::string(pc::test::Machine&)> TableQuitMove(std::function<bool()> anyStake, std::string stakesBack) {
  return [anyStake, stakesBack](pc::test::Machine& m) {
    std::string what;
    // Q has two uses, so the mode is tested first: with stakes down during a seat's betting,
    // successive calls can send Q, R and Q.
    if (casino::table.mode == casino::TableMode::SeatBetting) {
      m.Key('Q');
      what = "Q out of the betting";
    } else if (anyStake()) {
      m.Key('R');
      what = stakesBack;
    } else {
      m.Key('Q');
      what = "QUIT";
    }
    m.Run();
    return what;
  };
}

namespace {

// The history beside the roster tells the same session: one round of lines
// per settled round, the newest round's lines giving each seat that played
// its change of money (its Win), and every seat's last line the bank the
// roster holds (a seat not yet in the history still has its first bank).
// change: each seat's change of money in the round just settled; empty when
// no round was (the end).
void CheckHistory(int players, int rounds, const std::vector<double>& change, const std::vector<uint8_t>& saved,
                  const std::vector<testing_support::Player>& start) {
  const std::vector<casino::HistoryLine> lines = casino::ReadHistoryFile(casino::kHistoryFile);
  int written = 0;
  long lastRound = -1;
  for (const casino::HistoryLine& l : lines) {
    if (l.round != lastRound && l.round != 0) ++written;  // round 0: the launcher's seating
    lastRound = l.round;
  }
  EXPECT_EQ(written, rounds) << "rounds in the history";
  bool inNewest[casino::kMaxSeats + 1] = {};
  for (size_t i = lines.size(); !change.empty() && i-- > 0 && lines[i].round == lastRound;) {
    const casino::HistoryLine& l = lines[i];
    ASSERT_LE(l.seat, players);
    EXPECT_FALSE(inNewest[l.seat]) << "seat " << l.seat << " twice in one round";
    inNewest[l.seat] = true;
    EXPECT_NEAR(l.win, change[static_cast<size_t>(l.seat)], 0.005) << "seat " << l.seat << ": the history's win";
    EXPECT_EQ(l.name, start[static_cast<size_t>(l.seat - 1)].name);
    EXPECT_FALSE(l.outcome.empty()) << "seat " << l.seat << ": what decided the round";
    EXPECT_GE(l.stake, 0);
  }
  for (int s = 1; s <= players; ++s) {
    if (!change.empty() && !inNewest[s]) {
      EXPECT_EQ(change[static_cast<size_t>(s)], 0) << "seat " << s << " won or lost without a line";
    }
    double bank = start[static_cast<size_t>(s - 1)].bank;
    for (const casino::HistoryLine& l : lines)
      if (l.seat == s) bank = l.bank;
    EXPECT_NEAR(bank, testing_support::RosterBank(saved, s), 0.005) << "seat " << s << ": the history's last bank";
  }
}

}  // namespace

namespace {

// One game's session on a machine whose roster holds the players (`roster`:
// their names and banks as the game starts); `roundsBefore` rounds of
// earlier games are in the history already.
SessionResult PlayOn(pc::test::Machine& m, const MoneyGame& game, int players, std::mt19937& rng, int rounds,
                     int maxMoves, const std::vector<testing_support::Player>& roster, int roundsBefore) {
  SessionResult result;
  EXPECT_TRUE(m.Start(game.run)) << "ended with " << m.ExitCode() << ": " << m.ConsoleOutput();
  if (m.Ended()) return result;

  std::vector<double> money(static_cast<size_t>(players) + 1);
  for (int s = 1; s <= players; ++s) {
    money[static_cast<size_t>(s)] = game.money(s);
    EXPECT_EQ(money[static_cast<size_t>(s)], roster[static_cast<size_t>(s - 1)].bank) << "seat " << s << " at start";
  }
  double total = 0;
  for (int s = 1; s <= players; ++s) total += money[static_cast<size_t>(s)];

  // One move of the session, checked; false once the program has ended.
  auto checkedMove = [&](const std::string& label, const std::function<std::string()>& move) {
    m.ClearTimeline();
    const std::string what = move();
    result.lastMove = what;
    SCOPED_TRACE("move " + std::to_string(result.moves) + " (" + label + "): " + what);
    ++result.moves;
    // Ended: the last move quit. Quitting settles nothing.
    const bool settled = !m.Ended() && game.settled(m);
    result.rounds += settled;
    std::vector<double> change(static_cast<size_t>(players) + 1);
    for (int s = 1; s <= players; ++s) {
      const double now = game.money(s);
      const double expected = money[static_cast<size_t>(s)] + (settled ? game.shownWin(m, s) : 0);
      // Exact for whole dollars; with cents in a bank (a 0.95 payout) money
      // moved between bank and table is a rounding of binary reals away,
      // far below a cent.
      EXPECT_NEAR(now, expected, 1e-9) << "seat " << s
                                      << (settled ? ": money against its Win" : ": money moved without a settlement");
      total += now - money[static_cast<size_t>(s)];
      change[static_cast<size_t>(s)] = now - money[static_cast<size_t>(s)];
      money[static_cast<size_t>(s)] = now;
    }
    if (settled) {
      // Settled, then saved.
      const std::vector<uint8_t> saved = m.ReadFile("iddata.dat");
      for (int s = 1; s <= players; ++s) {
        const double kept = testing_support::RosterBank(saved, s) +
                            (game.rosterBetIsStake ? testing_support::RosterBet(saved, s) : 0);
        // To the 39-bit fraction of the file's reals.
        EXPECT_NEAR(kept, money[static_cast<size_t>(s)], 1e-6) << "seat " << s << " in the roster saved after the round";
      }
      CheckHistory(players, roundsBefore + result.rounds, change, saved, roster);
    }
    if (!m.Ended() && game.check) game.check(m, players);
    return !m.Ended();
  };

  bool running = true;
  while (running && result.moves < maxMoves && result.rounds < rounds) {
    running = checkedMove("random", [&] { return game.move(m, rng); });
    if (::testing::Test::HasFailure()) return result;
  }
  result.endedEarly = !running;
  // Whatever state the session is in, the stakes go back and QUIT ends it.
  for (int i = 0; running && i < 50; ++i) {
    running = checkedMove("to the end", [&] { return game.quitMove(m); });
    if (::testing::Test::HasFailure()) return result;
  }
  EXPECT_TRUE(m.Ended()) << "the program did not end on QUIT";
  EXPECT_EQ(m.ExitCode(), 0);
  const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
  double written = 0, stored = 0;
  for (int s = 1; s <= players; ++s) {
    const double bank = testing_support::RosterBank(file, s);
    // The file's reals keep 39 bits of fraction: a bank of cents that binary
    // cannot hold exactly (a 0.95 payout) is written to the nearest of them.
    uint8_t real[6];
    casino::EncodeReal48(money[static_cast<size_t>(s)], real);
    EXPECT_EQ(bank, casino::DecodeReal48(real)) << "roster bank of seat " << s;
    if (game.rosterBetIsStake) {
      EXPECT_EQ(testing_support::RosterBet(file, s), 0) << "roster bet of seat " << s;
    }
    written += bank;
    stored += money[static_cast<size_t>(s)];
  }
  EXPECT_NEAR(stored, total, 1e-6);
  EXPECT_NEAR(written, total, 1e-6);
  // Ending writes no history of its own.
  CheckHistory(players, roundsBefore + result.rounds, {}, file, roster);
  return result;
}

std::vector<std::pair<std::string, std::function<MoneyGame()>>>& Registered() {
  static std::vector<std::pair<std::string, std::function<MoneyGame()>>> games;
  return games;
}

}  // namespace

SessionResult PlaySession(const MoneyGame& game, int players, uint32_t seed, int rounds, int maxMoves) {
  std::mt19937 rng(seed);
  std::vector<testing_support::Player> roster;
  for (int i = 0; i < players; ++i) roster.push_back({std::string(1, static_cast<char>('A' + i)), 20.0 * (i + 1)});
  pc::test::Machine m;
  m.InstallData();
  m.WriteFile("iddata.dat", testing_support::MakeRoster(roster, game.gameId));
  SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(players) + " players");
  return PlayOn(m, game, players, rng, rounds, maxMoves, roster, 0);
}

EveningGame::EveningGame(const char* name, std::function<MoneyGame()> make) {
  Registered().emplace_back(name, std::move(make));
}

int PlayEvening(int players, uint32_t seed, int roundsPerGame, int maxMovesPerGame) {
  std::vector<std::pair<std::string, std::function<MoneyGame()>>> games = Registered();
  std::sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::mt19937 rng(seed);
  std::vector<testing_support::Player> roster;
  for (int i = 0; i < players; ++i) roster.push_back({std::string(1, static_cast<char>('A' + i)), 100.0 * (i + 1)});
  pc::test::Machine m;
  m.InstallData();
  m.WriteFile("iddata.dat", testing_support::MakeRoster(roster, 0));
  // The launcher's seating begins the evening.
  std::string seating = casino::kHistoryHeader;
  for (int s = 1; s <= players; ++s) {
    casino::HistoryLine l;
    l.time = "2027-01-02 20:00:00";
    l.game = "Casino Setup";
    l.seat = s;
    l.name = roster[static_cast<size_t>(s - 1)].name;
    l.bank = roster[static_cast<size_t>(s - 1)].bank;
    l.outcome = casino::kSeatedOutcome;
    seating += casino::FormatHistoryLine(l);
  }
  m.WriteFile(casino::kHistoryFile, std::vector<uint8_t>(seating.begin(), seating.end()));
  int rounds = 0;
  for (const auto& [name, make] : games) {
    const MoneyGame game = make();
    SCOPED_TRACE(name + " in the evening, seed " + std::to_string(seed) + ", " + std::to_string(players) + " players");
    // The launcher names the game; the banks are what the last game left.
    // Keys the last game's quit left unread are not the next game's.
    m.ClearScript();
    std::vector<uint8_t> file = m.ReadFile("iddata.dat");
    file[1] = static_cast<uint8_t>(game.gameId);
    m.WriteFile("iddata.dat", file);
    for (int s = 1; s <= players; ++s) roster[static_cast<size_t>(s - 1)].bank = testing_support::RosterBank(file, s);
    const SessionResult r = PlayOn(m, game, players, rng, roundsPerGame, maxMovesPerGame, roster, rounds);
    if (::testing::Test::HasFailure()) return rounds;
    EXPECT_GT(r.rounds, 0) << name;
    rounds += r.rounds;
  }
  // The evening as the launcher's screens tell it: every round, and each
  // player's bank now as the roster has it.
  const casino::Session s = casino::LatestSession(casino::ReadHistoryFile(casino::kHistoryFile));
  EXPECT_EQ(s.roundCount, rounds);
  const std::vector<uint8_t> file = m.ReadFile("iddata.dat");
  for (int k = 1; k <= players; ++k) {
    EXPECT_EQ(s.seat[k].start, 100.0 * k);
    EXPECT_NEAR(s.seat[k].now, testing_support::RosterBank(file, k), 0.005) << "seat " << k;
  }
  return rounds;
}

void PlaySessions(const MoneyGame& game, int players, int sessions, uint32_t seedBase, int rounds, int maxMoves) {
  for (int seed = 1; seed <= sessions; ++seed) {
    // With seedBase 100 and 3 players, the second session runs on seed 302.
    const SessionResult r = PlaySession(game, players, seedBase * static_cast<uint32_t>(players) + seed, rounds, maxMoves);
    if (::testing::Test::HasFailure()) return;
    EXPECT_GT(r.rounds, 0);
  }
}

}  // namespace money_harness

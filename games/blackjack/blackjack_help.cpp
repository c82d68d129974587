// Blackjack's help pages and the best play on request: the value of every
// option offered for the hand being played, exact for the cards seen since
// the shoe was shuffled.
#include "games/blackjack/blackjack_help.h"

#include <cstdio>
#include <string>

#include "common/help_screen.h"
#include "common/program.h"
#include "common/video_console.h"
#include "games/blackjack/blackjack_exact.h"
#include "games/blackjack/blackjack_odds.h"
#include "games/blackjack/blackjack_state.h"
#include "platform/gfx.h"

namespace blackjack {
namespace {

// What the player has seen: every card turned face up since the shuffle, and
// the cards of each hand of the round in order.
struct Seen {
  CardCounts counts;
  int rank[kSeats + 1][3][16] = {};
  int cards[kSeats + 1][3] = {};
  int upRank = 0;
  int seat = 0, hand = 0;  // the hand whose option is awaited
  bool insuranceQuestion = false;
};
Seen g_seen;
const casino::ResetHook kResetSeen([] { g_seen = Seen{}; });

bool Video() { return g.mode == BlackjackMode::kVideo; }

GameRules RulesInPlay(int seat) {
  if (!Video()) return TableRules();
  int coins = static_cast<int>(StandingBet(seat) / kCoinValue + 0.5);
  if (coins < 1) coins = 1;
  return VideoRules(coins);
}

std::string Signed(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%+.4f", v);
  return b;
}

// The book's rows of the game in play.
bool InPlay(const casino::OddsRow& r) { return r.bet.compare(0, 5, Video() ? "video" : "table") == 0; }

}  // namespace

bool ExactBlackjackRows(const char*, casino::OddsBook& book) { return BlackjackRows(book, 0); }

void NoteShuffle() {
  g_seen.counts = CardCounts{};
}

void NoteNewRound() {
  for (auto& seat : g_seen.cards)
    for (int& n : seat) n = 0;
  g_seen.upRank = 0;
}

void NoteCard(int seat, int hand, int rank, bool faceUp) {
  if (seat < 1 || seat > kSeats || hand < 1 || hand > 2) return;
  int& n = g_seen.cards[seat][hand];
  if (n < 16) g_seen.rank[seat][hand][n++] = rank;
  if (!faceUp) return;
  g_seen.counts.Add(rank);
  if (seat == kDealer && g_seen.upRank == 0) g_seen.upRank = rank;
}

void NoteHoleTurned(int rank) { g_seen.counts.Add(rank); }

void NoteSplit(int seat) {
  if (seat < 1 || seat > 4) return;
  g_seen.rank[seat][2][0] = g_seen.rank[seat][1][1];
  g_seen.cards[seat][2] = 1;
  g_seen.cards[seat][1] = 1;
}

void NoteDeciding(int seat, int hand, bool insuranceQuestion) {
  g_seen.seat = seat;
  g_seen.hand = hand;
  g_seen.insuranceQuestion = insuranceQuestion;
}

bool HandAdvice(OptionValues* out) {
  const int seat = g_seen.seat, hand = g_seen.hand;
  if (seat < 1 || seat > 4 || hand < 1 || hand > 2 || g_seen.upRank == 0) return false;
  HandView v;
  v.cards = g_seen.cards[seat][hand];
  if (v.cards < 2) return false;
  for (int i = 0; i < v.cards; ++i) v.rank[i] = g_seen.rank[seat][hand][i];
  v.upRank = g_seen.upRank;
  v.afterSplit = g.seat[seat].hands == 2;
  v.insuranceTaken = g.seat[seat].insurance > 0;
  v.beforeCheck = g_seen.insuranceQuestion;
  *out = BestOptions(RulesInPlay(seat), g_seen.counts, v);
  return out->valid;
}

void BlackjackHelp(casino::HelpText* help) {
  help->title = Video() ? "VIDEO BLACKJACK" : "BLACKJACK";
  help->Heading("How a round goes");
  if (Video()) {
    help->Add("Put in 1 to 10 coins; you and the dealer get two cards from a fresh deck,");
    help->Add("the dealer's first face down. The dealer looks under an ace or a ten.");
  } else {
    help->Add("Each player sets a standing bet; every seat with one gets two cards from");
    help->Add("the six-deck shoe, the dealer one face down (the dealer looks under an ace).");
  }
  help->Add("Come closer to 21 than the dealer without passing it: cards count their");
  help->Add("rank, tens and faces 10, an ace 1 or 11. A blackjack (an ace and a ten) pays");
  help->Add("3 to 2; the dealer hits soft 17; insurance pays 2 to 1. A pair may be split");
  help->Add("once (split aces take one card each), any two cards doubled (after a split");
  help->Add("too), and a hand of two cards surrendered for half its stake.");
  help->Add("");
  help->Heading("Keys and clicks (a key or a click on the option)");
  help->Add("  H  HIT        one more card");
  help->Add("  S  STAND      no more cards");
  help->Add("  D  DOUBLE     twice the stake and one card more");
  help->Add("  P  SPLIT      a pair into two hands, each with the stake");
  help->Add("  U  SURRENDER  half the stake back, the hand given up");
  help->Add(Video() ? "  I  INSURANCE  up to half the bet in coins against a dealer blackjack"
                    : "  Y / N        insurance, asked under an ace: half the bet, pays 2 to 1");
  if (Video()) {
    casino::AddCoinKeysHelp(help, "");
  } else {
    help->Add("  1..4 or a seat's button  that seat's bet;  D  DEAL  the round");
    help->Add("  Q  QUIT  back to the casino (no bet on the table)");
    help->Add("  F1 this help      F2 the best play now");
  }
  help->NewPage();
  help->Heading("What a round returns, counted exactly off the top");
  casino::AddOddsTable(help, casino::GameOddsBook(ExactBlackjackRows), InPlay);
  help->Add("");
  help->Add("F2 at a choice gives every option's value for your cards, counted over the");
  help->Add("cards not seen since the shuffle.");
}

bool BlackjackHint(casino::Hint* hint) {
  OptionValues v;
  if (!HandAdvice(&v)) return false;
  char line[96];
  std::snprintf(line, sizeof line, "Best: %s.  Each option, per unit of the hand's stake:", HintOptionName(v.best));
  hint->lines.push_back(line);
  for (int o = 0; o < kHintOptions; ++o) {
    if (!v.offered[o]) continue;
    std::snprintf(line, sizeof line, "  %-14s %s%s", HintOptionName(o), Signed(v.ev[o]).c_str(),
                  o == v.best ? "  <- best" : "");
    hint->lines.push_back(line);
  }
  hint->y = Video() ? 12 : 100;
  hint->paper = gfx::kGreen;  // the felt
  hint->edge = gfx::kWhite;
  hint->ink = gfx::kWhite;
  return true;
}

}  // namespace blackjack

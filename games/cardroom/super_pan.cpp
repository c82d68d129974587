// Super Pan 9: the rules box and one coup.
#include <string>

#include "common/card_table.h"
#include "common/cards.h"
#include "common/committed_play.h"
#include "common/round_history.h"
#include "common/screen_kit.h"
#include "common/seat_panel.h"
#include "games/cardroom/cardroom.h"
#include "games/cardroom/cardroom_rules.h"
#include "games/cardroom/cardroom_state.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace cardroom {
namespace {

using casino::cardTable;
using casino::table;

// Hand places of seats 1..4; the dealer's row starts at (260, 45).
constexpr int kHandX[kDealer + 1] = {0, 438, 320, 175, 52, 260};
constexpr int kHandY[kDealer + 1] = {0, 90, 155, 155, 90, 45};

// Card n (1-based) of a hand: a player's step 16 right and 12 up, the
// dealer's lie in a row.
int CardX(int seat, int n) { return kHandX[seat] + 16 * (n - 1); }
int CardY(int seat, int n) { return seat == kDealer ? kHandY[seat] : kHandY[seat] - 12 * (n - 1); }

int ScoreX(int seat) { return seat == kDealer ? 372 : kHandX[seat] + 64; }
int ScoreY(int seat) { return seat == kDealer ? 61 : kHandY[seat] + 60; }

void ShowScore(int seat) {
  casino::HidePointer();
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::SetColor(gfx::kBlack);
  gfx::OutTextXY(ScoreX(seat), ScoreY(seat), "Score=" + std::to_string(g.hand[seat].score));
  g.hand[seat].scoreShown = true;
  casino::ShowPointer();
  pc::Delay(200);
}

void EraseScore(int seat) {
  casino::HidePointer();
  casino::DrawPlainBox(ScoreX(seat), ScoreY(seat), ScoreX(seat) + 56, ScoreY(seat) + 8, gfx::kGreen);
  g.hand[seat].scoreShown = false;
  casino::ShowPointer();
}

void PaintPlace(int seat, int n) {
  const int x = CardX(seat, n), y = CardY(seat, n);
  casino::DrawPlainBox(x - 1, y - 1, x + 61, y + 68, gfx::kGreen);
}

void Count(int seat) {
  Hand& h = g.hand[seat];
  ++h.count;
  h.rank[h.count] = casino::lastRank;
  h.suit[h.count] = casino::lastSuit;
  h.score = PanAdd(h.score, casino::lastRank);
}

void DealUp(int seat) {
  casino::DealFaceUp(CardX(seat, g.hand[seat].count + 1), CardY(seat, g.hand[seat].count + 1));
  Count(seat);
}

void DealDealerDown() {
  casino::TakeHoleCard();
  const int n = g.hand[kDealer].count + 1;
  // The shared back drawing, which copes with a damaged picture header.
  casino::ShowCardBack(CardX(kDealer, n), CardY(kDealer, n));
  casino::DrawCardBorder(CardX(kDealer, n), CardY(kDealer, n));
  casino::Beep(100, 10, 0);
  pc::Delay(200);
  Count(kDealer);
}

// The last coup's cards and scores off the felt.
void ClearFelt() {
  casino::HidePointer();
  for (int s = 1; s <= kDealer; ++s) {
    Hand& h = g.hand[s];
    for (int n = h.count; n >= 1; --n) PaintPlace(s, n);
    if (h.scoreShown) EraseScore(s);
    h = Hand{};
  }
  casino::ShowPointer();
}

}  // namespace

void DrawPanRulesBox() {
  casino::HidePointer();
  casino::DrawBox(19, 3, 205, 39, gfx::kCyan, gfx::kWhite);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::SetColor(gfx::kLightRed);
  gfx::OutTextXY(23, 5, "Aces=1, 2-9=face value.");
  gfx::OutTextXY(23, 13, "Tens & face cards = 0.");
  gfx::OutTextXY(23, 21, "Dealer hits 0-5, and");
  gfx::OutTextXY(23, 29, "stands on 6 or more.");
  casino::ShowPointer();
}

char PlayPanCoup() {
  ClearFelt();
  ShuffleIfDue(kPanDecks);
  MoneyBetweenCoups();
  if (casino::CardTableBetEntry() == 'Q') return 'Q';
  casino::SetCardTablePhase(casino::CardTablePhase::kPlay);
  casino::PlaceStandingBets();
  casino::ClearRoundResults();

  // From the first card the coup counts: a close answers NO and settles.
  casino::BeginCommittedPlay('N');
  int inPlay = 1;  // the dealer
  for (int s = 1; s <= table.n; ++s) inPlay += cardTable.active[s] ? 1 : 0;
  for (int pass = 1; pass <= 3; ++pass) {
    casino::FillDealQueue(inPlay);
    for (int s = 1; s <= table.n; ++s)
      if (cardTable.active[s]) DealUp(s);
    DealDealerDown();
  }
  casino::FillDealQueue(5);

  for (int s = 1; s <= table.n; ++s) {
    if (!cardTable.active[s] || cardTable.circle[s] <= 0) continue;
    table.current = s;
    ShowScore(s);
    g.asking = Question::kDraw;
    const char answer = casino::AskYesNo(", draw another card?");
    g.asking = Question::kNone;
    if (answer == 'Y') {
      EraseScore(s);
      DealUp(s);
    }
    ShowScore(s);
    casino::EraseQuestion();
    pc::Delay(200);
  }

  // The dealer turns the three cards up and draws on 0 to 5.
  Hand& d = g.hand[kDealer];
  casino::HidePointer();
  for (int n = 1; n <= d.count; ++n) PaintPlace(kDealer, n);
  casino::ShowPointer();
  for (int n = 1; n <= d.count; ++n) {
    casino::ShowCardFace(CardX(kDealer, n), CardY(kDealer, n), d.rank[n], d.suit[n]);
    casino::DrawCardBorder(CardX(kDealer, n), CardY(kDealer, n));
    casino::Beep(100, 10, 0);
    pc::Delay(200);
  }
  ShowScore(kDealer);
  pc::Delay(200);
  if (DealerDraws(d.score)) {
    EraseScore(kDealer);
    DealUp(kDealer);
    ShowScore(kDealer);
  }

  casino::NoteRoundOutcome("dealer " + std::to_string(d.score));
  for (int s = 1; s <= table.n; ++s) {
    if (!cardTable.active[s]) continue;
    const Outcome o = PanOutcome(g.hand[s].score, d.score);
    if (cardTable.circle[s] > 0)
      casino::NoteRoundStake(s, cardTable.circle[s],
                             "hand " + std::to_string(g.hand[s].score) + ", dealer " + std::to_string(d.score));
    double circle = cardTable.circle[s];
    const double before = circle + table.seat[s].win;
    SettlePanSeat(o, &circle, &table.seat[s].win);
    table.seat[s].result = circle + table.seat[s].win - before;
    if (o == Outcome::kWin) {
      casino::RefreshWin(s);
      pc::Delay(200);
    } else if (o == Outcome::kLoss) {
      casino::SetCircleAmount(s, circle);
      casino::RefreshWin(s);
    }
  }
  if (casino::shoe.cardsLeft < kPanReshuffleBelow) g.shuffleDue = true;
  SaveSettledCoup();
  return 'D';
}

}  // namespace cardroom

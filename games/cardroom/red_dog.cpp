// Red Dog: the felt with its pay table, and one coup.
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

constexpr int kBoxY1 = 45, kBoxY2 = 115;
constexpr int kBoxX[3] = {185, 287, 389};       // left, middle, right card box
constexpr int kFirstX = 187, kThirdX = 289, kSecondX = 391, kCardY = 46;

void DrawCardBoxes() {
  casino::HidePointer();
  gfx::SetPen(gfx::kThickWidth);
  for (int x : kBoxX) casino::DrawBox(x, kBoxY1, x + 64, kBoxY2, gfx::kLightRed, gfx::kGreen);
  gfx::SetPen(gfx::kNormWidth);
  casino::ShowPointer();
}

void Centred8x8(int x, int y, const char* text, int size) {
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, size);
  gfx::SetTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::OutTextXY(x, y, text);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
}

// The pay table's small lettering in the small stroked font, one letter at a
// time from (x, y), each next letter dx right and dy lower, the tops of the
// letters two pixels below the point. The staircases (EVEN, CONS, PAIR) are
// five pixels tall; the three lines of "3 OF A KIND", six pixels apart, are
// four, so each cell's words stay clear of the grid and of one another.
// A staircase fills its cell's half from the line to the border, so the
// letters cannot grow; they are drawn in red rather than the light red of
// the rest of the table: letters a stroke thick and five pixels tall in
// light red on white hardly read, in red they do.
constexpr int kSmallLettering = gfx::kRed;
constexpr int kSmallCapHeightAt4 = 9;  // the small font's capitals at size 4
constexpr int kLetterWidth = 5, kStairHeight = 5, kLineHeight = 4, kLetterDrop = 2;

void Lettered(int x, int y, int dx, int dy, const char* text) {
  const int height = dy == 0 ? kLineHeight : kStairHeight;
  gfx::SetTextStyle(gfx::kSmallFont, gfx::kHorizDir, gfx::kUserCharSize);
  gfx::SetUserCharSize(kLetterWidth, kSmallCapHeightAt4, height, kSmallCapHeightAt4);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  for (int i = 0; text[i]; ++i) {
    const char letter[2] = {text[i], 0};
    gfx::OutTextXY(x + dx * i, y + kLetterDrop + dy * i, letter);
  }
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
}

int CellX(int c) { return 30 * c + 92; }

// The words or number of a pay-table cell's upper half: white in the
// marked cell, else the table's light red (the small lettering red).
void CellLabel(int cell, bool marked) {
  gfx::SetColor(marked ? gfx::kWhite : (cell >= 1 && cell <= 11 ? gfx::kLightRed : kSmallLettering));
  if (cell >= 1 && cell <= 11) {
    Centred8x8(CellX(cell), 136, std::to_string(cell).c_str(), 2);
  } else if (cell == kConsecutiveCell) {
    Lettered(441, 132, 6, 4, "CONS");
  } else if (cell == kPairCell) {
    Lettered(471, 132, 6, 4, "PAIR");
  } else if (cell == kThreeOfAKindCell) {
    Lettered(510, 132, 6, 0, "3");
    Lettered(501, 138, 6, 0, "OF A");
    Lettered(501, 144, 6, 0, "KIND");
  }
}

// Marks cell c: its upper half saved, painted light red, its label in white.
// The small words (CONS, PAIR, 3 OF A KIND) are painted on red instead, as
// white letters that small hardly read on light red either.
void SpreadCell(int c) {
  casino::HidePointer();
  const int x1 = 30 * c + 78, x2 = 30 * c + 107;
  gfx::GetImage(x1, 132, x2, 152, g.cellBackground);
  casino::DrawPlainBox(x1, 132, x2, 152, c >= 1 && c <= 11 ? gfx::kLightRed : kSmallLettering);
  CellLabel(c, true);
  g.markedCell = c;
  casino::ShowPointer();
}

void RestoreCell() {
  if (g.markedCell == 0) return;
  casino::HidePointer();
  gfx::PutImage(30 * g.markedCell + 78, 132, g.cellBackground, sizeof g.cellBackground, gfx::kCopyPut);
  g.markedCell = 0;
  casino::ShowPointer();
}

void SetCircle(int s, double amount) { casino::SetCircleAmount(s, amount); }

// The coup's result in words, under the "Red Dog" of the felt: clear of the
// title above it and the circles below.
constexpr int kResultY = 207, kResultX1 = 160, kResultX2 = 480;  // room for 40 letters

std::string ResultLine(const RedDogSpread& spread, Outcome o) {
  if (spread.cell == kThreeOfAKindCell) return "THREE OF A KIND PAYS 11 TO 1";
  if (spread.cell == kPairCell) return "A PAIR: A TIE";
  if (spread.cell == kConsecutiveCell) return "CONSECUTIVE: A TIE";
  const std::string pays = spread.multiplier > 1 ? std::to_string(spread.multiplier) + " TO 1" : "EVEN MONEY";
  return o == Outcome::kWin ? "BETWEEN: PAYS " + pays : "NOT BETWEEN: LOST";
}

void ShowResult(const std::string& text) {
  casino::HidePointer();
  gfx::SetColor(gfx::kWhite);
  Centred8x8(320, kResultY, text.c_str(), 1);
  casino::ShowPointer();
}

// The felt as it was before the coup: empty boxes, the cell restored, no
// result line.
void ClearLastCoup() {
  if (!g.coupShown) return;
  DrawCardBoxes();
  RestoreCell();
  casino::HidePointer();
  casino::DrawPlainBox(kResultX1, kResultY, kResultX2, kResultY + 7, gfx::kGreen);
  casino::ShowPointer();
  g.coupShown = false;
}

}  // namespace

void DrawRedDogFelt() {
  casino::HidePointer();
  DrawCardBoxes();
  gfx::SetColor(gfx::kLightRed);
  gfx::SetTextStyle(gfx::kTriplexFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::OutTextXY(320, 190, "Red Dog");
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);

  gfx::SetPen(gfx::kThickWidth);
  casino::DrawBox(108, 132, 528, 172, gfx::kLightRed, gfx::kWhite);
  gfx::SetPen(gfx::kNormWidth);
  gfx::SetColor(gfx::kLightRed);
  gfx::Line(438, 122, 438, 172);
  gfx::Line(528, 122, 528, 132);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::OutTextXY(449, 123, "NO RAISES");
  gfx::Line(108, 152, 528, 152);
  for (int i = 1; i <= 13; ++i) gfx::Line(108 + 30 * i, 132, 108 + 30 * i, 172);
  for (int c = 1; c <= 11; ++c) CellLabel(c, false);
  gfx::SetColor(gfx::kLightRed);
  Centred8x8(122, 158, "5:1", 1);
  Centred8x8(152, 158, "4:1", 1);
  Centred8x8(182, 158, "2:1", 1);
  Centred8x8(452, 158, "TIE", 1);
  Centred8x8(482, 158, "TIE", 1);
  Centred8x8(512, 158, "11:1", 1);
  gfx::SetColor(kSmallLettering);
  for (int i = 1; i <= 8; ++i) Lettered(30 * i + 174, 151, 5, 4, "EVEN");
  for (int c = kConsecutiveCell; c <= kThreeOfAKindCell; ++c) CellLabel(c, false);
  casino::ShowPointer();
}

char PlayRedDogCoup() {
  ShuffleIfDue(kRedDogDecks);
  MoneyBetweenCoups();
  // The circles back in line with the standing bets (after a raise, a loss).
  for (int s = 1; s <= table.n; ++s) {
    if (!cardTable.active[s] || cardTable.circle[s] == table.seat[s].bet) continue;
    double circle = cardTable.circle[s];
    CircleToStandingBet(table.seat[s].bet, &table.seat[s].bank, &circle);
    SetCircle(s, circle);
    casino::RefreshBank(s);
  }
  if (casino::CardTableBetEntry() == 'Q') return 'Q';
  casino::SetCardTablePhase(casino::CardTablePhase::kPlay);
  casino::PlaceStandingBets();
  casino::ClearRoundResults();

  ClearLastCoup();
  // From the first card the coup counts: a close answers NO and settles.
  casino::BeginCommittedPlay('N');
  casino::FillDealQueue(3);
  casino::shoe.cardsLeft -= kRedDogCardsPerCoup - 3;  // six cards count off every coup
  casino::DealFaceUp(kFirstX, kCardY);
  const int first = casino::lastRank;
  std::string cards = "cards " + casino::CardName(first, casino::lastSuit);
  casino::DealFaceUp(kSecondX, kCardY);
  const int second = casino::lastRank;
  cards += " " + casino::CardName(second, casino::lastSuit);
  RedDogSpread spread = SpreadOf(first, second);
  SpreadCell(spread.cell);

  if (spread.raiseAllowed) {
    for (int s = 1; s <= table.n; ++s) {
      if (!cardTable.active[s] || cardTable.circle[s] <= 0) continue;
      table.current = s;
      g.asking = Question::kRaise;
      g.firstRank = first;
      g.secondRank = second;
      const char answer = casino::AskYesNo(", double your bet?");
      g.asking = Question::kNone;
      if (answer == 'Y') {
        casino::TableSeat& seat = table.seat[s];
        double circle = cardTable.circle[s];
        Raise(seat.bet, &seat.bank, &circle);
        SetCircle(s, circle);
        casino::RefreshBank(s);
      }
      casino::EraseQuestion();
      pc::Delay(200);
    }
  }

  int third = 0;
  if (ThirdCardDealt(spread)) {
    casino::DealFaceUp(kThirdX, kCardY);
    third = casino::lastRank;
    cards += " " + casino::CardName(third, casino::lastSuit);
  }
  const int cellBefore = spread.cell;
  const Outcome o = RedDogOutcome(spread, third);
  if (cellBefore == kPairCell && spread.cell == kThreeOfAKindCell) {
    // Three of a kind: three tones whatever the sound setting.
    for (int i = 0; i < 3; ++i) {
      pc::Sound(2000);
      pc::Delay(50);
      pc::NoSound();
    }
    RestoreCell();
    pc::Delay(200);
    SpreadCell(kThreeOfAKindCell);
  }

  const char* result = o == Outcome::kWin ? "win" : o == Outcome::kLoss ? "loss" : "tie";
  casino::NoteRoundOutcome(cards + ", " + result);
  for (int s = 1; s <= table.n; ++s)
    if (cardTable.active[s] && cardTable.circle[s] > 0) casino::NoteRoundStake(s, cardTable.circle[s]);
  for (int s = 1; s <= table.n; ++s) {
    if (!cardTable.active[s]) continue;
    const double before = cardTable.circle[s] + table.seat[s].win;
    if (o == Outcome::kWin) {
      SettleRedDogSeat(o, spread.multiplier, &cardTable.circle[s], &table.seat[s].win);
      table.seat[s].result = cardTable.circle[s] + table.seat[s].win - before;
      casino::RefreshWin(s);
      pc::Delay(200);
    } else if (o == Outcome::kLoss) {
      double circle = cardTable.circle[s];
      SettleRedDogSeat(o, spread.multiplier, &circle, &table.seat[s].win);
      SetCircle(s, circle);
      table.seat[s].result = circle + table.seat[s].win - before;
      casino::RefreshWin(s);
      pc::Delay(200);
    }
  }
  SaveSettledCoup();

  pc::Delay(800);
  // The cards and the marked cell stay, with the result in words, until the
  // next deal: a player who lost sees why.
  ShowResult(ResultLine(spread, o));
  g.coupShown = true;
  if (casino::shoe.cardsLeft < kRedDogReshuffleBelow) g.shuffleDue = true;
  return 'D';
}

}  // namespace cardroom

// The blackjack program's state: the mode, the layout of its screen, the
// round's seats and hands, and the pieces of its screens.
#pragma once
#include <string>

#include "games/blackjack/blackjack_rules.h"

namespace blackjack {

struct Layout {
  int fill;                  // screen fill colour
  int dealerX, dealerY;      // the dealer's first card
  int stepRight, stepUp;     // between a hand's cards
  int fifthShift;            // the 5th and later cards start this far right
  int labelOffset;           // the label box's x offset from the hand
  int decks;
};
extern const Layout kVideoLayout;
extern const Layout kTableLayout;

// Hand 1 of each table seat, and where the two hands go after a split.
extern const int kTableHandX[kSeats];
extern const int kTableHandY[kSeats];
extern const int kTableSplitDx[kSeats][3];

struct BlackjackState {
  BlackjackMode mode = BlackjackMode::kTable;
  Layout layout{};
  SeatRound seat[kSeats + 1];          // 1..4 the players, 5 the dealer (hand 1)
  int handX[kSeats + 1][3]{}, handY[kSeats + 1][3]{};
  int liveCount = 0;
  int current = 1;                     // the seat that plays now
  bool offered[7]{};                   // what the option bar or panel shows as offered
  bool panelShown = false;             // the table's option panel is on the screen
  bool dealt = false;                  // cards of the round have been shown
  double videoPaid = 0;                // video: the win counted in this hand
  double staked[kSeats + 1]{};         // each seat's money put in this round (bet, doubles, split, insurance)
  HandCard shown[kSeats + 1][3][32]{};
  int glassSeat = 0;                   // video: whose last hand lies on the glass (0: none)  // every card a hand shows, 1-based (the screen lays rows again)
};
extern BlackjackState g;

// --- the money of a seat, whichever game runs --------------------------------
double& Bank(int seat);
void ShowBank(int seat);   // the bank figure replaced
double StandingBet(int seat);

// --- the screen ------------------------------------------------------------------
// Top-left of card n (1-based) of a hand, and of the dealer's card n, as the
// hand lies now. A hand keeps inside its area: the places run out where a
// card would leave the felt or the glass (or after the eighth), and past the
// last place the later cards of its row close up, so that the row's last
// card lies on the last place.
void CardPlace(int seat, int hand, int n, int* x, int* y);
void DealerCardPlace(int n, int* x, int* y);
// The hand's last place and the first card of the row that closes up (the
// second row of a player's hand, the dealer's hits).
int LastPlace(int seat, int hand);
int RowStart(int seat);
// Deals the next card face up as card n of the hand (the count already
// holds it): when the row has outgrown its places, the row is first laid
// again closer over what lay beneath it.
void DealHandCard(int seat, int hand, int n);
// The row's background is kept from its first card on; a new round forgets it.
void ForgetHandRows();
void ShowHandTotal(int seat, int hand);
void ShowHandLabel(int seat, int hand, const char* text);
void ClearHand(int seat, int hand);
// The arrow at a hand: white shows it, green takes it away again (what lay
// beneath is put back).
void HandArrow(int seat, int hand, int colour);
bool ArrowShown(int seat, int hand);
void ForgetHandArrows();   // a new round: no arrow on the table
void BlinkHandArrow(int seat, int hand);
// The machine's mark of the split hand being played: a small arrow left of
// the hand's first card, white to show it, green (the glass) to take it away.
void VideoHandMarker(int hand, int colour);
void ShowCardBackAt(int x, int y);
// The dealer's table messages (white; erased by drawing again in green).
void DealerMessage(const char* text, int colour);
void ShuffleMessage(int colour);
// The video option bar and the table option panel: field i offered or not.
void DrawOptionBar();
void DrawOptionPanel();
void EraseOptionPanel();
void SetOptions(bool insurance, bool split, bool dbl, bool hit, bool stand, bool surrender);
void OfferNothing();
void DrawRulesBox();

// --- the round's operations (with their drawing) -----------------------------------
void DealRound();
void HitHand(int seat, int hand);
void DoubleDown(int seat, int hand);
void SplitPair(int seat);
void SurrenderHand(int seat, int hand);
void PlayDealer();
void TurnUpHoleCard();
// Pays stake x multiplier (counted in coins in the video game) and shows the label.
void SettleHand(int seat, int hand, double multiplier);
// The settled round of a seat in a few words for the history: its hands
// against the dealer's ("hand 20, dealer 19").
std::string RoundOutcome(int seat);
// Wait for one option key (keys or clicks on the bar or panel); ' ' for none.
char WaitForOption();
// The seat's hands played until done (options offered, chosen, carried out).
void PlaySeatHands(int seat);

// Each mode's part of the program (common/game_program.h): its opening
// screen, its rounds, and what a close does.
void VideoSetup();
int VideoPlay();
void VideoClose();
void TableSetup();
int TablePlay();
void TableClose();

}  // namespace blackjack

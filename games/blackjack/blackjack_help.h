// Blackjack's F1 pages and F2 hint (common/help_screen.h), and what the
// program tells them of the cards as they are dealt.
#pragma once

#include "common/help_screen.h"
#include "games/blackjack/blackjack_exact.h"

namespace blackjack {

void BlackjackHelp(casino::HelpText* help);
bool BlackjackHint(casino::Hint* hint);
// The odds book's exact rows of blackjack, without the simulated shoe beside
// them (which takes far longer than they do).
bool ExactBlackjackRows(const char* dir, casino::OddsBook& book);

// The cards as the player sees them.
void NoteShuffle();
void NoteNewRound();
// A card into a seat's hand (the dealer: seat 5, hand 1); the hole card
// comes face down and is seen when it is turned up.
void NoteCard(int seat, int hand, int rank, bool faceUp);
void NoteHoleTurned(int rank);
void NoteSplit(int seat);
// The hand whose option is awaited (0, 0: none), and whether the question
// is the table's insurance before the dealer looks.
void NoteDeciding(int seat, int hand, bool insuranceQuestion = false);
// The value of every option of that hand; false when no choice is open.
bool HandAdvice(OptionValues* out);

}  // namespace blackjack

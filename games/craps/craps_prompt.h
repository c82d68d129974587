// The keys of the place and proposition dialogues as pure transitions: the
// dialogue's state and one key in, the next state and what the key does out.
// Nothing here draws or waits; the screen reads the keys, runs them through
// these and shows what they say.
#pragma once

namespace craps {

// A dialogue waits for a first key, or for the second key of a two-key
// number: "1" then "0" is ten in both dialogues; "1" then "1" or "2" is
// eleven or twelve among the propositions.
enum class PromptState { kFirstKey, kSecondKey };

enum class PromptAct {
  kNone,       // nothing to show yet: the key waits for the next one
  kClear,      // the message line cleared
  kBet,        // the message line cleared, then place-or-remove on (row, number)
  kWrongKey,   // the dialogue's "must press" message
  kAskSecond,  // the question for the second key of 10, 11 or 12
  kDone,       // the message line cleared and the dialogue ends
};

struct PromptStep {
  PromptAct act = PromptAct::kNone;
  int row = 0;     // a BetRow, for kBet
  int number = 0;  // its column, for kBet
};

// What one key did. A place dialogue's "1" is ten whatever follows; a key
// after it other than "0" is then a command of its own, so one key may do
// two things, in the order given.
struct PromptResult {
  PromptState next = PromptState::kFirstKey;
  PromptStep steps[2];
};

// `key` is an upper-case character, Escape (27), or 0 for a cursor or
// function key; `typed` is false for a letter a click gave. Only a typed "1"
// waits for a second key: a click is a whole command.
PromptResult PlaceKey(PromptState state, int key, bool typed);
PromptResult PropositionKey(PromptState state, int key, bool typed);

}  // namespace craps

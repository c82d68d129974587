#include "games/craps/craps_prompt.h"

#include "games/craps/craps_rules.h"

namespace craps {

namespace {

constexpr int kEscape = 27;

PromptStep Act(PromptAct act) { return PromptStep{act, 0, 0}; }
PromptStep Bet(int row, int number) { return PromptStep{PromptAct::kBet, row, number}; }

struct FirstKey {
  PromptState next;
  PromptStep step;
};

FirstKey PlaceFirst(int key, bool typed) {
  if (key == '1' && typed) return {PromptState::kSecondKey, Act(PromptAct::kNone)};
  switch (key) {
    case 'Q':
    case kEscape: return {PromptState::kFirstKey, Act(PromptAct::kDone)};
    case '0':
    case '1': return {PromptState::kFirstKey, Bet(kPlace, 10)};
    case '4':
    case '5':
    case '6':
    case '8':
    case '9': return {PromptState::kFirstKey, Bet(kPlace, key - '0')};
    default: return {PromptState::kFirstKey, Act(PromptAct::kWrongKey)};
  }
}

}  // namespace

PromptResult PlaceKey(PromptState state, int key, bool typed) {
  PromptResult r;
  if (state == PromptState::kSecondKey) {
    // The "1" before this key was ten; "0" only completes it.
    r.steps[0] = Bet(kPlace, 10);
    if (key == '0') return r;
    const FirstKey f = PlaceFirst(key, true);
    r.next = f.next;
    r.steps[1] = f.step;
    return r;
  }
  const FirstKey f = PlaceFirst(key, typed);
  r.next = f.next;
  r.steps[0] = f.step;
  return r;
}

PromptResult PropositionKey(PromptState state, int key, bool typed) {
  PromptResult r;
  // After a typed "1" the next typed 0, 1 or 2 completes it; Q or Escape
  // still leaves the dialogue, and a click names a whole bet of its own, so
  // neither a mouse player nor a change of mind is held at the question.
  if (state == PromptState::kSecondKey && typed && key != 'Q' && key != kEscape) {
    switch (key) {
      case '0': r.steps[0] = Bet(kHard, 10); break;
      case '1': r.steps[0] = Bet(kOneRoll, 11); break;
      case '2': r.steps[0] = Bet(kOneRoll, 12); break;
      default:
        r.next = PromptState::kSecondKey;
        r.steps[0] = Act(PromptAct::kAskSecond);
        break;
    }
    return r;
  }
  switch (key) {
    case 'Q':
    case kEscape: r.steps[0] = Act(PromptAct::kDone); break;
    case 'F': r.steps[0] = Bet(kField, kFlat); break;
    case 'X': r.steps[0] = Bet(kOneRoll, 12); break;
    case 'Z': r.steps[0] = Bet(kOneRoll, 11); break;
    case '0': r.steps[0] = Bet(kHard, 10); break;
    case 'C': r.steps[0] = Bet(kOneRoll, kAnyCraps); break;
    case 'H': r.steps[0] = Bet(kOneRoll, kHorn); break;
    case '2':
    case '3':
    case '7': r.steps[0] = Bet(kOneRoll, key - '0'); break;
    case '4':
    case '6':
    case '8': r.steps[0] = Bet(kHard, key - '0'); break;
    case '1':
      r.next = PromptState::kSecondKey;
      r.steps[0] = Act(typed ? PromptAct::kClear : PromptAct::kAskSecond);
      break;
    default: r.steps[0] = Act(PromptAct::kWrongKey); break;
  }
  return r;
}

}  // namespace craps

// The place and proposition dialogues' keys, without a screen: each case
// feeds a run of keys through the dialogue's transition from its first key
// and reads back what every key did.
//
// Keys: a character as typed; '*' before one makes it a click's letter;
// '~' is a cursor or function key (0); '\x1b' is Escape.
// What a key did: "." nothing yet, "C" message cleared, "W" the must-press
// message, "A" the question for the second key, "D" the dialogue ends, and a
// bet as its row and number: "P10" place 10, "H4" hard 4, "O11" one roll 11,
// "O13" any craps, "O14" horn, "F1" the field. Two things one key did are
// joined by "+"; the keys are apart by spaces.
#include <gtest/gtest.h>

#include <string>

#include "games/craps/craps_prompt.h"
#include "games/craps/craps_rules.h"

using namespace craps;

namespace {

std::string StepText(const PromptStep& s) {
  switch (s.act) {
    case PromptAct::kNone: return "";
    case PromptAct::kClear: return "C";
    case PromptAct::kWrongKey: return "W";
    case PromptAct::kAskSecond: return "A";
    case PromptAct::kDone: return "D";
    case PromptAct::kBet: break;
  }
  const char* row = "?";
  switch (s.row) {
    case kPlace: row = "P"; break;
    case kHard: row = "H"; break;
    case kOneRoll: row = "O"; break;
    case kField: row = "F"; break;
    default: break;
  }
  return row + std::to_string(s.number);
}

using Parser = PromptResult (*)(PromptState, int, bool);

std::string Feed(Parser parse, const std::string& keys) {
  PromptState state = PromptState::kFirstKey;
  std::string out;
  for (size_t i = 0; i < keys.size(); ++i) {
    bool typed = true;
    if (keys[i] == '*' && i + 1 < keys.size()) {
      typed = false;
      ++i;
    }
    const int key = keys[i] == '~' ? 0 : static_cast<unsigned char>(keys[i]);
    const PromptResult r = parse(state, key, typed);
    state = r.next;
    std::string did;
    for (const PromptStep& s : r.steps) {
      const std::string t = StepText(s);
      if (t.empty()) continue;
      did += did.empty() ? t : "+" + t;
    }
    if (!out.empty()) out += ' ';
    out += did.empty() ? "." : did;
  }
  return out;
}

struct Case {
  const char* keys;
  const char* did;
};

TEST(CrapsPlacePrompt, KeysAsATable) {
  const Case kCases[] = {
      // Each place number on its own key; "0" alone is ten.
      {"4", "P4"}, {"5", "P5"}, {"6", "P6"}, {"8", "P8"}, {"9", "P9"}, {"0", "P10"},
      // The second key of the same number takes the stake down again (the
      // place-or-remove rule is the screen's; the dialogue only says which).
      {"66", "P6 P6"},
      // "1" waits; "1" "0" is ten once.
      {"10", ". P10"},
      // "1" is ten whatever follows; the next key is then a command of its own.
      {"14", ". P10+P4"}, {"1Q", ". P10+D"}, {"1\x1b", ". P10+D"}, {"1X", ". P10+W"},
      {"1~", ". P10+W"}, {"110", ". P10 P10"}, {"111", ". P10 P10"},
      {"1104", ". P10 P10 P4"},
      // A click is a whole command: a clicked "1" is ten at once.
      {"*1", "P10"}, {"*14", "P10 P4"},
      // Anything else asks again; the dialogue goes on.
      {"2", "W"}, {"7", "W"}, {"X", "W"}, {"H", "W"}, {"~", "W"}, {"~4", "W P4"},
      {"Q", "D"}, {"\x1b", "D"}, {"*Q", "D"},
  };
  for (const Case& c : kCases) EXPECT_EQ(Feed(PlaceKey, c.keys), c.did) << "keys " << c.keys;
}

TEST(CrapsPropositionPrompt, KeysAsATable) {
  const Case kCases[] = {
      // One-roll numbers and the hard ways on one key.
      {"2", "O2"}, {"3", "O3"}, {"7", "O7"}, {"C", "O13"}, {"H", "O14"},
      {"4", "H4"}, {"6", "H6"}, {"8", "H8"}, {"0", "H10"}, {"F", "F1"},
      // The letters of eleven and twelve, as the number bar's boxes give them.
      {"Z", "O11"}, {"X", "O12"}, {"*Z", "O11"}, {"*X", "O12"}, {"*0", "H10"},
      // "1" clears the line and waits for 0, 1 or 2.
      {"10", "C H10"}, {"11", "C O11"}, {"12", "C O12"},
      // Any other typed second key asks until one of them comes.
      {"15", "C A"}, {"1592", "C A A O12"}, {"1~1", "C A O11"},
      // Q or Escape leaves the dialogue, and a click is a bet of its own.
      {"1Q", "C D"}, {"1\x1b", "C D"}, {"1*Z", "C O11"}, {"1*X2", "C O12 O2"}, {"1*4", "C H4"},
      // After the second key the dialogue takes first keys again.
      {"112", "C O11 O2"}, {"1010", "C H10 C H10"},
      // A click that gives "1" (none does today) would ask at once.
      {"*11", "A O11"},
      {"5", "W"}, {"9", "W"}, {"B", "W"}, {"~", "W"}, {"5F", "W F1"},
      {"Q", "D"}, {"\x1b", "D"}, {"2Q", "O2 D"},
  };
  for (const Case& c : kCases) EXPECT_EQ(Feed(PropositionKey, c.keys), c.did) << "keys " << c.keys;
}

}  // namespace

// The slot machine program: Fruits, Bars, or Bars & Sevens by the roster's
// GameId, asked for on the text screen when the roster names none of them.
#pragma once
#include <string>

namespace slots {

int Run();

// A line typed at the game prompt as a machine's GameId: true with *id set
// for the number of one of the three machines (blanks around it allowed),
// false for any other number or for text that is not a whole number.
bool ParseMachineChoice(const std::string& line, int* id);

// What the prompt writes, and what ends the program at the end of input.
extern const char kGamePrompt[];
extern const char kNoGameLine[];

}  // namespace slots

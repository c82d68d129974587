// Money as every screen shows it, and the digit entry inside a command button.
#pragma once
#include <string>

namespace casino {

// Exactly 13 characters, right-aligned: two decimals, thousands commas, a
// minus sign in front of a negative amount.
std::string FormatMoney(double amount);

// Reads a whole number of at most maxDigits digits typed into button i of the
// button bar; redraws the button in state 1 afterwards.
int EnterNumber(int button, int maxDigits);

}  // namespace casino

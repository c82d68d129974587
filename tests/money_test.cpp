// Money text: 13 characters, two decimals, commas, the minus in front.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "common/money.h"

using casino::FormatMoney;

namespace {

struct MoneyCase {
  double amount;
  const char* text;
};

std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

TEST(FormatMoney, TableOfExamples) {
  const MoneyCase kCases[] = {
      {0, "         0.00"},
      {5, "         5.00"},
      {999.5, "       999.50"},
      {1000, "     1,000.00"},
      {10000, "    10,000.00"},
      {-25.5, "       -25.50"},
      {-0.004, "        -0.00"},  // rounds to zero and keeps its sign
      {999999.99, "   999,999.99"},
      {1000000, " 1,000,000.00"},
      {-1000000, "-1,000,000.00"},
      {1234567.891, " 1,234,567.89"},
      {1234.5, "     1,234.50"},
      {-1234.5, "    -1,234.50"},
      {0.005, "         0.01"},  // nearest cent, a half away from zero
      {0.125, "         0.13"},  // an exact binary half cent
      {-0.125, "        -0.13"},
      {999.99, "       999.99"},
      {999999.994, "   999,999.99"},
      {-999999.99, "  -999,999.99"},
      {9999999.99, " 9,999,999.99"},
      {-9999999.99, "-9,999,999.99"},
      {100000, "   100,000.00"},
      {-100000, "  -100,000.00"},
      {-0.0, "         0.00"},  // negative zero is not below zero
  };
  for (const MoneyCase& c : kCases) {
    const std::string s = FormatMoney(c.amount);
    EXPECT_EQ(s, c.text) << "amount " << c.amount;
    EXPECT_EQ(s.size(), 13u);
  }
  // The leading blanks of the table as counted there.
  EXPECT_EQ(FormatMoney(0), Blanks(9) + "0.00");
  EXPECT_EQ(FormatMoney(-1000000), Blanks(0) + "-1,000,000.00");
}

// The commas follow the figure as it is shown: a magnitude that rounds up to
// 1,000.00 or to 1,000,000.00 gets its comma like the same figure typed.
TEST(FormatMoney, CommasFollowTheRoundedFigure) {
  const MoneyCase kCases[] = {
      {999.995, "     1,000.00"},
      {999.999, "     1,000.00"},
      {-999.999, "    -1,000.00"},
      {999999.996, " 1,000,000.00"},
      {-999999.999, "-1,000,000.00"},
  };
  for (const MoneyCase& c : kCases) EXPECT_EQ(FormatMoney(c.amount), c.text) << c.amount;
}

// Ten million and more: 13 characters cannot hold a sign, eight digits, two
// commas and the cents. Up to 999,999,999 the whole dollars are shown with
// every digit; beyond that a power-of-ten form. Never a cut or lost digit.
TEST(FormatMoney, TenMillionAndMore) {
  const MoneyCase kCases[] = {
      {9999999.996, "   10,000,000"},
      {10000000, "   10,000,000"},
      {-10000000, "  -10,000,000"},
      {12345678.49, "   12,345,678"},
      {12345678.5, "   12,345,679"},
      {-123456789.4, " -123,456,789"},
      {999999999.4, "  999,999,999"},
      {-999999999.4, " -999,999,999"},
      {999999999.5, "1.0000000E+09"},
      {1e9, "1.0000000E+09"},
      {-1e9, "-1.000000E+09"},
      {123456789012.0, "1.2345679E+11"},
      {-1.5e100, "-1.50000E+100"},
      {1.7976931348623157e308, "1.797693E+308"},
      {HUGE_VAL, "     Infinity"},
      {-HUGE_VAL, "    -Infinity"},
  };
  for (const MoneyCase& c : kCases) {
    EXPECT_EQ(FormatMoney(c.amount), c.text) << c.amount;
    EXPECT_EQ(FormatMoney(c.amount).size(), 13u);
  }
}

// The figure built another way: digit groups of three from the right.
std::string Expected(int64_t cents) {
  const bool negative = cents < 0;
  const int64_t m = negative ? -cents : cents;
  std::string dollars = std::to_string(m / 100);
  for (int at = static_cast<int>(dollars.size()) - 3; at > 0; at -= 3)
    dollars.insert(static_cast<size_t>(at), ",");
  const int64_t c = m % 100;
  std::string s = (negative ? "-" : "") + dollars + "." + (c < 10 ? "0" : "") + std::to_string(c);
  return std::string(13 - s.size(), ' ') + s;
}

// Every figure shows the amount's cents with a comma wherever one is due, over a wide random spread of amounts below ten million.
TEST(FormatMoney, RandomAmountsReadBack) {
  std::mt19937_64 rng(12345);
  std::uniform_int_distribution<int64_t> cents(-999999999, 999999999);
  std::uniform_int_distribution<int> digits(1, 9);
  for (int n = 0; n < 200000; ++n) {
    // Spread over every length of figure, not only the long ones.
    int64_t c = cents(rng);
    int64_t scale = 1;
    for (int d = digits(rng); d < 9; ++d) scale *= 10;
    c /= scale;
    const double amount = static_cast<double>(c) / 100;
    const std::string s = FormatMoney(amount);
    ASSERT_EQ(s.size(), 13u) << amount;
    ASSERT_EQ(s, Expected(c)) << amount;
  }
}

}  // namespace

#include "common/money.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace casino {
namespace {

constexpr size_t kMoneyWidth = 13;

// Amount * 100 must be exact so that rounding to the cent sees the true
// binary value: a double's 53 bits times 100 need 60.
static_assert(std::numeric_limits<long double>::digits >= 60,
              "cents are computed in long double and need 60 mantissa bits");

std::string RightAligned(const std::string& s) {
  if (s.size() >= kMoneyWidth) return s.substr(0, kMoneyWidth);
  return std::string(kMoneyWidth - s.size(), ' ') + s;
}

// The minus goes into the blank just left of the figure.
void PutMinus(std::string& s) {
  for (size_t i = s.size(); i-- > 0;) {
    if (s[i] == ' ') {
      s[i] = '-';
      return;
    }
  }
}

// Below 10,000,000.00: two decimals, commas, the minus in front.
std::string CentsText(long long cents, bool negative) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%13lld.%02lld", cents / 100, cents % 100);
  // 13 characters wide with the point and the cents: the dollars take 10.
  std::string s = RightAligned(std::string(buf + 3));
  if (cents >= 100000) s = s.substr(1, 6) + "," + s.substr(7, 6);
  if (cents >= 100000000) s = s.substr(1, 2) + "," + s.substr(3, 10);
  if (negative) PutMinus(s);
  return s;
}

// 10,000,000 up to 999,999,999: 13 characters cannot hold the sign, nine
// digits, three separators and the cents, so the cents go (rounded to the
// dollar) and every digit of the dollars stays.
std::string DollarsText(long long dollars, bool negative) {
  char digits[24];
  std::snprintf(digits, sizeof digits, "%lld", dollars);
  std::string s;
  const int n = static_cast<int>(std::string(digits).size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) s += ',';
    s += digits[i];
  }
  return RightAligned((negative ? "-" : "") + s);
}

// A billion and more: the figure in powers of ten, with as many digits as fit.
std::string ScaledText(double magnitude, bool negative) {
  if (std::isinf(magnitude)) return RightAligned(negative ? "-Infinity" : "Infinity");
  char buf[48];
  for (int precision = 7; precision >= 0; --precision) {
    std::snprintf(buf, sizeof buf, "%s%.*E", negative ? "-" : "", precision, magnitude);
    if (std::string(buf).size() <= kMoneyWidth) break;
  }
  return RightAligned(buf);
}

}  // namespace

std::string FormatMoney(double amount) {
  if (std::isnan(amount)) return RightAligned("?");
  const bool negative = amount < 0;
  const double magnitude = std::fabs(amount);
  // Nearest cent, halves away from zero.
  const long double cents = std::roundl(static_cast<long double>(magnitude) * 100);
  if (cents < 1e9L) return CentsText(static_cast<long long>(cents), negative);
  const long double dollars = std::roundl(static_cast<long double>(magnitude));
  if (dollars < 1e9L) return DollarsText(static_cast<long long>(dollars), negative);
  return ScaledText(magnitude, negative);
}

}  // namespace casino

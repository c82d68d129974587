// Any double as money text: always 13 characters of blanks, digits, commas,
// a point, at most one minus and the few letters of the large forms; below
// ten million exactly the figure of its cents.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/money.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  double x;
  std::memcpy(&x, data, sizeof x);
  const std::string s = casino::FormatMoney(x);
  FUZZ_CHECK(s.size() == 13);
  int minus = 0;
  for (char c : s) {
    FUZZ_CHECK((c >= '0' && c <= '9') || std::strchr(" ,.-+?EInfity", c) != nullptr);
    if (c == '-') ++minus;
  }
  FUZZ_CHECK(minus == (std::signbit(x) && !std::isnan(x) && x != 0 ? 1 : 0));
  const double m = std::fabs(x);
  if (m < 9999999.99) {
    // The cents as the C library prints them; only an exact binary half cent
    // may differ (rounded away from zero here, to even there).
    const long double hundred = static_cast<long double>(m) * 100;
    if (hundred - std::floor(hundred) != 0.5L) {
      char want[32];
      std::snprintf(want, sizeof want, "%.2f", m);
      std::string digits, wantDigits;
      for (char c : s)
        if (c >= '0' && c <= '9') digits += c;
      for (const char* p = want; *p; ++p)
        if (*p >= '0' && *p <= '9') wantDigits += *p;
      FUZZ_CHECK(digits == wantDigits);
    }
    FUZZ_CHECK(s[10] == '.');
  }
  return 0;
}

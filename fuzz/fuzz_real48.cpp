// The 6-byte real both ways: any six bytes decode to an amount the format
// holds, stored again unchanged; any double is stored as the nearest value.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/roster.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size >= 6) {
    const double v = casino::DecodeReal48(data);
    FUZZ_CHECK(std::isfinite(v) && std::fabs(v) <= casino::kLargestReal48);
    uint8_t b[6];
    casino::EncodeReal48(v, b);
    FUZZ_CHECK(casino::DecodeReal48(b) == v);
    // The bytes of a trusted non-zero amount are exactly what it stores as.
    if (v != 0) FUZZ_CHECK(std::memcmp(b, data, 6) == 0);
  }
  if (size >= 8) {
    double x;
    std::memcpy(&x, data + size - 8, sizeof x);
    uint8_t b[6], again[6];
    casino::EncodeReal48(x, b);
    const double r = casino::DecodeReal48(b);
    FUZZ_CHECK(std::isfinite(r) && std::fabs(r) <= casino::kLargestReal48);
    casino::EncodeReal48(r, again);
    FUZZ_CHECK(std::memcmp(b, again, 6) == 0);
    const double m = std::fabs(x);
    if (std::isfinite(x) && m >= 0x1p-128 && m <= casino::kLargestReal48) {
      FUZZ_CHECK(std::fabs(x - r) <= std::ldexp(1.0, std::ilogb(x) - 40));
      FUZZ_CHECK(std::signbit(r) == std::signbit(x));
    }
  }
  return 0;
}

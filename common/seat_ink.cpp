#include "common/seat_ink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/roster.h"
#include "platform/gfx.h"

namespace casino {

namespace {

// White text needs at least this contrast to its background to be read at
// the 8x8 font's size on the 4:3 screen.
constexpr double kReadableContrast = 3.0;

double Linear(uint32_t channel) {
  const double c = static_cast<double>(channel) / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(int colour) {
  const uint32_t rgb = gfx::HardwareRgb(gfx::kDefaultPalette[colour & 15]);
  return 0.2126 * Linear((rgb >> 16) & 0xFF) + 0.7152 * Linear((rgb >> 8) & 0xFF) + 0.0722 * Linear(rgb & 0xFF);
}

}  // namespace

double ContrastRatio(int colourA, int colourB) {
  const double a = Luminance(colourA), b = Luminance(colourB);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

int InkOn(int background) {
  return ContrastRatio(gfx::kWhite, background) >= kReadableContrast ? gfx::kWhite : gfx::kBlack;
}

int SeatInk(int seat) { return seat >= 1 && seat <= kMaxSeats ? InkOn(SeatColours[seat]) : gfx::kWhite; }

}  // namespace casino

#include "common/roster.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/program.h"

namespace casino {

Roster roster;
uint8_t rosterBuffer[kRosterSize];
const int SeatColours[kMaxSeats + 1] = {0, 9, 12, 7, 5};

namespace {

constexpr char kRosterFile[] = "iddata.dat";
constexpr int kNameOffset = 4, kNameSize = 11, kBankOffset = 48, kBetOffset = 72,
              kPositionOffset = 96;
// No bank or bet of a real game comes near 2^47 dollars; a larger exponent
// means the bytes are not an amount we wrote, and the value is not trusted.
constexpr int kLargestTrustedExponent = 129 + 46;

ResetHook resetRoster([] {
  roster = Roster{};
  std::memset(rosterBuffer, 0, sizeof rosterBuffer);
});

}  // namespace

void EncodeReal48(double v, uint8_t out[6]) {
  std::memset(out, 0, 6);
  if (!(v == v) || v == 0) return;  // NaN and 0 store as 0
  const bool negative = v < 0;
  double m = std::fabs(v);
  if (std::isinf(m)) m = 0x1.fffffffffep126;  // the largest value the format holds
  int k = 0;
  const double frac = std::frexp(m, &k);  // m = frac * 2^k, frac in [0.5, 1)
  int e = k + 128;                          // value = (2 frac) * 2^(k-1)
  uint64_t f = static_cast<uint64_t>(std::nearbyint((2 * frac - 1) * 0x1p39));
  if (f == (1ull << 39)) {
    f = 0;
    ++e;
  }
  if (e < 1) return;  // too small: 0
  if (e > 255) {
    e = 255;
    f = (1ull << 39) - 1;
  }
  const uint64_t field = (negative ? (1ull << 39) : 0) | f;
  out[0] = static_cast<uint8_t>(e);
  for (int i = 0; i < 5; ++i) out[1 + i] = static_cast<uint8_t>(field >> (8 * i));
}

double DecodeReal48(const uint8_t in[6]) {
  const int e = in[0];
  if (e == 0 || e > kLargestTrustedExponent) return 0;
  uint64_t field = 0;
  for (int i = 0; i < 5; ++i) field |= static_cast<uint64_t>(in[1 + i]) << (8 * i);
  const bool negative = (field >> 39) & 1;
  const double f = static_cast<double>(field & ((1ull << 39) - 1));
  const double v = std::ldexp(1.0 + f / 0x1p39, e - 129);
  return negative ? -v : v;
}

void ReadRoster() {
  if (std::FILE* f = std::fopen(kRosterFile, "rb")) {
    // A short file fills what it holds; the rest keeps its last content.
    const size_t got = std::fread(rosterBuffer, 1, kRosterSize, f);
    (void)got;
    std::fclose(f);
  }
  const uint8_t* b = rosterBuffer;
  // Only four seats exist in the record; a larger count is read as four.
  roster.PlayerCount = b[0] > kMaxSeats ? kMaxSeats : b[0];
  roster.GameId = b[1];
  roster.SoundOn = b[2];
  roster.EffectsOn = b[3];
  const int maxName = CurrentProgram().nameLength;
  for (int k = 1; k <= kMaxSeats; ++k) {
    if (k <= roster.PlayerCount) {
      const uint8_t* n = b + kNameOffset + (k - 1) * kNameSize;
      int len = n[0] > 10 ? 10 : n[0];
      if (len > maxName) len = maxName;
      roster.PlayerName[k].assign(reinterpret_cast<const char*>(n + 1), len);
      roster.Bank[k] = DecodeReal48(b + kBankOffset + (k - 1) * 6);
      roster.Bet[k] = DecodeReal48(b + kBetOffset + (k - 1) * 6);
      roster.TablePosition[k] = b[kPositionOffset + (k - 1)];
    } else {
      roster.PlayerName[k].clear();
      roster.Bank[k] = 0;
      roster.Bet[k] = 0;
      roster.TablePosition[k] = 0;
    }
  }
}

void WriteRoster() {
  uint8_t* b = rosterBuffer;
  b[0] = static_cast<uint8_t>(roster.PlayerCount);
  b[1] = static_cast<uint8_t>(roster.GameId);
  b[2] = static_cast<uint8_t>(roster.SoundOn);
  b[3] = static_cast<uint8_t>(roster.EffectsOn);
  const int count = roster.PlayerCount > kMaxSeats ? kMaxSeats : roster.PlayerCount;
  for (int k = 1; k <= count; ++k) {
    uint8_t* n = b + kNameOffset + (k - 1) * kNameSize;
    const std::string& name = roster.PlayerName[k];
    const size_t len = name.size() > 10 ? 10 : name.size();
    n[0] = static_cast<uint8_t>(len);
    std::memcpy(n + 1, name.data(), len);
    EncodeReal48(roster.Bank[k], b + kBankOffset + (k - 1) * 6);
    EncodeReal48(roster.Bet[k], b + kBetOffset + (k - 1) * 6);
    b[kPositionOffset + (k - 1)] = static_cast<uint8_t>(roster.TablePosition[k]);
  }
  // Never creates the file: an installation provides it.
  if (std::FILE* f = std::fopen(kRosterFile, "r+b")) {
    std::fwrite(rosterBuffer, 1, kRosterSize, f);
    std::fclose(f);
  }
}

void AssignTablePositions() {
  static const int kPositions[5][5] = {
      {0, 0, 0, 0, 0}, {0, 3, 0, 0, 0}, {0, 2, 3, 0, 0}, {0, 1, 2, 3, 0}, {0, 1, 2, 3, 4}};
  const int n = roster.PlayerCount < 0 ? 0 : (roster.PlayerCount > 4 ? 4 : roster.PlayerCount);
  for (int k = 1; k <= kMaxSeats; ++k) roster.TablePosition[k] = kPositions[n][k];
}

}  // namespace casino

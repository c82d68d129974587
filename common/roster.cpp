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
              kPositionOffset = 96, kRealSize = 6;
constexpr uint64_t kFractionOne = 1ull << 39;

ResetHook resetRoster([] {
  roster = Roster{};
  std::memset(rosterBuffer, 0, sizeof rosterBuffer);
});

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

void EncodeReal48(double v, uint8_t out[6]) {
  std::memset(out, 0, kRealSize);
  if (std::isnan(v) || v == 0) return;
  const bool negative = v < 0;
  double m = std::fabs(v);
  if (m > kLargestReal48) m = kLargestReal48;  // also infinity
  int k = 0;
  const double frac = std::frexp(m, &k);  // m = frac * 2^k, frac in [0.5, 1)
  int e = k + 128;                         // m = (2 frac) * 2^(e - 129)
  if (e < 0) return;  // below 2^-129: nearer 0 than the smallest amount
  uint64_t f = 0;
  if (e == 0) {
    e = 1;  // between 2^-129 and 2^-128: 2^-128 is the nearer
  } else {
    // 2 frac - 1 and the scaling are exact; only the rounding to 39 bits is not.
    f = static_cast<uint64_t>(std::nearbyint((2 * frac - 1) * 0x1p39));
    if (f == kFractionOne) {  // rounded up into the next binade
      f = 0;
      ++e;
    }
  }
  const uint64_t field = (negative ? kFractionOne : 0) | f;
  out[0] = static_cast<uint8_t>(e);
  for (int i = 0; i < 5; ++i) out[1 + i] = static_cast<uint8_t>(field >> (8 * i));
}

double DecodeReal48(const uint8_t in[6]) {
  const int e = in[0];
  if (e == 0 || e > kLargestReal48Exponent) return 0;
  uint64_t field = 0;
  for (int i = 0; i < 5; ++i) field |= static_cast<uint64_t>(in[1 + i]) << (8 * i);
  const bool negative = (field >> 39) & 1;
  const double f = static_cast<double>(field & (kFractionOne - 1));
  const double v = std::ldexp(1.0 + f / 0x1p39, e - 129);
  return negative ? -v : v;
}

void RosterFromRecord(const uint8_t record[kRosterSize], int maxNameLength, Roster& out) {
  const uint8_t* b = record;
  // Only four seats exist in the record; a larger count is read as four.
  out.PlayerCount = b[0] > kMaxSeats ? kMaxSeats : b[0];
  out.GameId = b[1];
  out.SoundOn = b[2];
  out.EffectsOn = b[3];
  const int maxName = Clamp(maxNameLength, 0, kMaxNameLength);
  for (int k = 1; k <= kMaxSeats; ++k) {
    if (k <= out.PlayerCount) {
      const uint8_t* n = b + kNameOffset + (k - 1) * kNameSize;
      // A length byte above 10 would run into the next name: take the 10 there are.
      const int len = n[0] > kMaxNameLength ? kMaxNameLength : n[0];
      std::string& name = out.PlayerName[k];
      name.clear();
      for (int i = 1; i <= len && static_cast<int>(name.size()) < maxName; ++i)
        if (IsNameCharacter(n[i])) name.push_back(static_cast<char>(n[i]));
      out.Bank[k] = DecodeReal48(b + kBankOffset + (k - 1) * kRealSize);
      out.Bet[k] = DecodeReal48(b + kBetOffset + (k - 1) * kRealSize);
      out.TablePosition[k] = b[kPositionOffset + (k - 1)];
    } else {
      out.PlayerName[k].clear();
      out.Bank[k] = 0;
      out.Bet[k] = 0;
      out.TablePosition[k] = 0;
    }
  }
}

void RosterToRecord(const Roster& in, uint8_t record[kRosterSize]) {
  uint8_t* b = record;
  const int count = Clamp(in.PlayerCount, 0, kMaxSeats);
  b[0] = static_cast<uint8_t>(count);
  b[1] = static_cast<uint8_t>(in.GameId);
  b[2] = static_cast<uint8_t>(in.SoundOn);
  b[3] = static_cast<uint8_t>(in.EffectsOn);
  // Seats beyond the count keep the bytes last read or written.
  for (int k = 1; k <= count; ++k) {
    uint8_t* n = b + kNameOffset + (k - 1) * kNameSize;
    // Only a name's printable characters are written, and nothing of an
    // earlier, longer or damaged name stays behind them.
    int len = 0;
    std::memset(n + 1, 0, kMaxNameLength);
    for (const char c : in.PlayerName[k]) {
      if (len == kMaxNameLength) break;
      if (IsNameCharacter(static_cast<unsigned char>(c))) n[1 + len++] = static_cast<uint8_t>(c);
    }
    n[0] = static_cast<uint8_t>(len);
    EncodeReal48(in.Bank[k], b + kBankOffset + (k - 1) * kRealSize);
    EncodeReal48(in.Bet[k], b + kBetOffset + (k - 1) * kRealSize);
    b[kPositionOffset + (k - 1)] = static_cast<uint8_t>(in.TablePosition[k]);
  }
}

void ReadRoster() {
  // Read only: the roster is never changed here, and a read-only file still
  // gives the players.
  if (std::FILE* f = std::fopen(kRosterFile, "rb")) {
    // A short file fills what it holds; the rest keeps its last content.
    const size_t got = std::fread(rosterBuffer, 1, kRosterSize, f);
    (void)got;
    std::fclose(f);
  }
  RosterFromRecord(rosterBuffer, CurrentProgram().nameLength, roster);
}

void WriteRoster() {
  RosterToRecord(roster, rosterBuffer);
  // Never creates the file: an installation provides it.
  if (std::FILE* f = std::fopen(kRosterFile, "r+b")) {
    std::fwrite(rosterBuffer, 1, kRosterSize, f);
    std::fclose(f);
  }
}

void AssignTablePositions() {
  static const int kPositions[kMaxSeats + 1][kMaxSeats + 1] = {
      {0, 0, 0, 0, 0}, {0, 3, 0, 0, 0}, {0, 2, 3, 0, 0}, {0, 1, 2, 3, 0}, {0, 1, 2, 3, 4}};
  const int n = Clamp(roster.PlayerCount, 0, kMaxSeats);
  for (int k = 1; k <= kMaxSeats; ++k) roster.TablePosition[k] = kPositions[n][k];
}

}  // namespace casino

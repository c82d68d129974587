#include "platform/rng.h"

#include <time.h>
#include <unistd.h>

#include <cstdlib>

namespace pc {
namespace {
uint64_t SplitMix(uint64_t* x) {
  uint64_t z = (*x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Rng::Seed() {
  static uint64_t counter = 0;
  // The checks play the same deal twice (once closed, once killed): with
  // CASINO_SEED set every seed follows from it.
  static const char* fixed = std::getenv("CASINO_SEED");
  if (fixed && *fixed) {
    SeedWith(std::strtoull(fixed, nullptr, 10) + ++counter * 0xD1B54A32D192ED03ull);
    return;
  }
  timespec rt{}, mono{};
  clock_gettime(CLOCK_REALTIME, &rt);
  clock_gettime(CLOCK_MONOTONIC, &mono);
  uint64_t s = static_cast<uint64_t>(rt.tv_sec) * 1000000000ull + static_cast<uint64_t>(rt.tv_nsec);
  s ^= Rotl(static_cast<uint64_t>(mono.tv_sec) * 1000000000ull + static_cast<uint64_t>(mono.tv_nsec), 29);
  s ^= static_cast<uint64_t>(getpid()) << 40;
  s += ++counter * 0xD1B54A32D192ED03ull;
  SeedWith(s);
}

void Rng::SeedWith(uint64_t s) {
  for (uint64_t& w : s_) w = SplitMix(&s);
}

uint64_t Rng::Next() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

void Rng::GetState(uint64_t out[4]) const {
  for (int i = 0; i < 4; ++i) out[i] = s_[i];
}

void Rng::SetState(const uint64_t in[4]) {
  for (int i = 0; i < 4; ++i) s_[i] = in[i];
  // An all-zero state would give zeros forever.
  if (!(s_[0] | s_[1] | s_[2] | s_[3])) SeedWith(0);
}

}  // namespace pc

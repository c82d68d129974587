// The random numbers of the real PC: a 64-bit generator (xoshiro256**)
// seeded from a fine clock and a counter, so two seeds in a row never repeat.
// Its whole state can be read and put back, so that a program played again
// from a journal draws exactly the numbers it drew the first time.
#pragma once
#include <cstdint>

namespace pc {

class Rng {
 public:
  Rng() { Seed(); }
  void Seed();
  void SeedWith(uint64_t s);
  uint64_t Next();
  static uint64_t NextOf(void* self) { return static_cast<Rng*>(self)->Next(); }
  void GetState(uint64_t out[4]) const;
  void SetState(const uint64_t in[4]);

 private:
  uint64_t s_[4];
};

}  // namespace pc

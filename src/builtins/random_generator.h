#pragma once
// The generator behind the RANDOM built-in: a 32-bit Mersenne Twister owned by the built-ins,
// seeded from the wall clock on first use and again whenever a run is prepared.

#include <cstdint>
#include <random>

namespace tavrix {

class RandomGenerator {
 public:
  // Seeds from a wall-clock time in milliseconds. The whole millisecond count takes part, so
  // runs started at different moments get different sequences.
  void Seed(uint64_t wallMilliseconds);
  // Seeds from the current wall-clock time.
  void SeedFromClock();
  // A number in [0, 1): the next 32-bit output times 2 to the power -32.
  double Draw();

 private:
  std::mt19937 twister_;
  bool seeded_ = false;
};

}  // namespace tavrix

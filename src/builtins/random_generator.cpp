/*
 * Draw seeds from the wall clock if nothing has seeded the twister yet, then scales each 32-bit
 * output into [0, 1).
 */
#include "builtins/random_generator.h"

#include <chrono>

namespace tavrix {

void RandomGenerator::Seed(uint64_t wallMilliseconds) {
  twister_.seed(static_cast<std::mt19937::result_type>(wallMilliseconds));
  seeded_ = true;
}

void RandomGenerator::SeedFromClock() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  Seed(static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count()));
}

double RandomGenerator::Draw() {
  if (!seeded_) SeedFromClock();
  // Dividing by 2 to the power 32 keeps each result below 1: the largest output, 4294967295, gives
  // about 0.99999999977.
  return static_cast<double>(twister_()) / 4294967296.0;
}

}  // namespace tavrix

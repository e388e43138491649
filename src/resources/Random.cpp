#include "resources/Random.h"

#include <chrono>

namespace {

uint32_t clockSeed() {
  return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Seeded from the clock at program start, so that two runs draw different tests;
// made on first use so that no static initialiser can see it unseeded.
uint32_t& state() {
  static uint32_t s = clockSeed();
  return s;
}

}  // namespace

void Randomize() {
  state() = clockSeed();
}

void RandSeed(uint32_t seed) {
  state() = seed;
}

uint32_t RandState() {
  return state();
}

int Random(int n) {
  if (n < 1) return 0;
  state() = state() * 134775813u + 1u;
  return static_cast<int>((uint64_t(state()) * uint32_t(n)) >> 32);
}

/*
 * A generator over one shared 32-bit state; equal seeds repeat equal sequences.
 */
#include "resources/uRandom.h"

#include <chrono>

namespace {

uint32_t state = 0;

}  // namespace

void Randomize() {
  state = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void RandSeed(uint32_t seed) {
  state = seed;
}

uint32_t RandState() {
  return state;
}

int Random(int n) {
  if (n < 1) return 0;
  state = state * 134775813u + 1u;
  // Scales state into 0..n-1: 0x80000000 with n = 10 gives 5.
  return static_cast<int>((uint64_t(state) * uint32_t(n)) >> 32);
}

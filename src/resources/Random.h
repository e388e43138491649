#pragma once
// The program-wide pseudo-random generator, seeded from the clock at program start:
// a 32-bit state advanced as s := s * 134775813 + 1; a draw below n is the high
// 32 bits of s * n.
#include <cstdint>

void Randomize();              // seeds from the clock
void RandSeed(uint32_t seed);  // for tests
uint32_t RandState();
int Random(int n);  // 0 .. n-1, for n >= 1

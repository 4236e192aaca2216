// The process-wide random generator (MT19937). Integer draws are next() mod n
// and float draws next() / 2147483647 x, where next() yields 31 bits, so a
// seeded run draws the same numbers everywhere.
#pragma once

#include <cstdint>
#include <random>

namespace vantor {

class RandomGenerator final {
 public:
  explicit RandomGenerator(uint32_t seed = 5489u) : mEngine(seed) {}

  void Seed(uint32_t seed) { mEngine.seed(seed); }
  // 31 random bits.
  uint32_t Next() { return mEngine() >> 1; }
  // In [0, n); 0 when n <= 0.
  int NextInt(int n) { return n <= 0 ? 0 : int(Next() % uint32_t(n)); }
  // In [0, x].
  float NextFloat(float x) { return float(double(Next()) / 2147483647.0 * double(x)); }

 private:
  std::mt19937 mEngine;
};

// The generator shared by the engine and the game (main thread only).
RandomGenerator& GetRandom();
inline void SeedRandom(uint32_t seed) {
  GetRandom().Seed(seed);
}
inline int Rand(int n) {
  return GetRandom().NextInt(n);
}
inline float RandFloat(float x) {
  return GetRandom().NextFloat(x);
}

}  // namespace vantor

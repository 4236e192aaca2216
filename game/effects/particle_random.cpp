/*
 * All functions share one process-wide state; ParticleRandom and SkipParticleRandom advance it by
 * the same multiply-and-add, and SetParticleRandomState also marks it seeded, so a later
 * SeedParticleRandomOnce keeps a test's state.
 */
#include "game/effects/particle_random.h"

#include <bit>

#include "engine/util/random.h"

namespace zorvik {
namespace {

uint32_t gParticleRandomState = 0;
bool gParticleRandomSeeded = false;

}  // namespace

void SeedParticleRandomOnce() {
  if (gParticleRandomSeeded) return;
  gParticleRandomSeeded = true;
  gParticleRandomState = vantor::GetRandom().Next();
}

void SetParticleRandomState(uint32_t state) {
  gParticleRandomSeeded = true;
  gParticleRandomState = state;
}

float ParticleRandom(float a, float b) {
  gParticleRandomState = gParticleRandomState * 214013u + 2531011u;
  // The top 16 bits divided by 65535 give 0..1 inclusive, so b itself can come out.
  return a + (b - a) * float(gParticleRandomState >> 16) / 65535.0f;
}

void SkipParticleRandom(int count) {
  for (int i = 0; i < count; ++i) gParticleRandomState = gParticleRandomState * 214013u + 2531011u;
}

float FastInverseSqrt(float v) {
  float y = std::bit_cast<float>(0x5F3759DFu - (std::bit_cast<uint32_t>(v) >> 1));
  return y * (1.5f - 0.4999f * v * y * y);
}

}  // namespace zorvik

// The particle systems' own random numbers: a small linear congruential
// generator, seeded once per process from the engine's generator, so that
// sparks do not disturb the sequence the rest of the game draws from.
#pragma once

#include <cstdint>

namespace zorvik {

// Seeds the generator from the engine's random generator, once per process.
void SeedParticleRandomOnce();
// Uniform in [a, b] (65536 steps).
float ParticleRandom(float a, float b);
// Moves on as `count` draws would, without working them out.
void SkipParticleRandom(int count);
// Sets the state directly; for tests that need a known sequence.
void SetParticleRandomState(uint32_t state);

// 1 / sqrt(v) for v > 0, to one Newton step: cheap enough to normalise the
// direction of every particle on every step.
float FastInverseSqrt(float v);

}  // namespace zorvik

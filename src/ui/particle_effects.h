#pragma once
// The game's particle looks: confetti, coin bursts, sparkles, fireworks and cooking smoke.
// Sizes and speeds are given per `unit`: 1 for world effects (world units), 100 for interface
// effects (canvas units, where a world unit reads as about 100).

#include "platform/particle_system.h"

namespace ParticleEffects {

// Paper strips fluttering down from a line `width` units wide, for `seconds` of emission.
platform::ParticleStyle Confetti(float width, float seconds, float unit = 1);
// A handful of coins popping up and falling back, once.
platform::ParticleStyle CoinBurst(float unit = 1);
// Twinkles inside `radius`, endlessly.
platform::ParticleStyle Sparkles(float radius, float unit = 1);
// Rockets from a base `width` units wide, each bursting into sparks of its colour; endless.
platform::ParticleStyle Fireworks(float width, float unit = 1);
// Soft puffs rising from a pan or a pot; endless.
platform::ParticleStyle Smoke(float unit = 1);
// A ring of stars flying out, once (a level-up or a star gained).
platform::ParticleStyle StarBurst(float unit = 1);

}  // namespace ParticleEffects

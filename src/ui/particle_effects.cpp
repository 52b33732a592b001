/*
 * Builds particle styles as plain data for a particle system to play. Each function fills in its
 * numbers for a unit of 1 and then calls Scale, which converts lengths and speeds to the caller's
 * unit. Widths and radii passed in are already in that unit, so they are divided by it first to
 * cancel the scaling. Fireworks builds two styles, the second used when a particle of the first
 * dies.
 */
#include "ui/particle_effects.h"

#include "platform/art_palette.h"

namespace ParticleEffects {
namespace {

namespace P = platform::Palette;
using platform::AnimationCurve;
using platform::Keyframe;
using platform::ParticleStyle;

// Rises to 1 over the first `in` of the life and falls to 0 at the end.
AnimationCurve InOut(float in, float outStart) {
  // InOut(0.3, 0.5) rises over the first 30% of the life, holds until 50% and falls over the rest.
  // The keys are in time order only while `in` is below `outStart`.
  return AnimationCurve({Keyframe{0, 0, 0, 0}, Keyframe{in, 1, 0, 0}, Keyframe{outStart, 1, 0, 0},
                         Keyframe{1, 0, 0, 0}});
}

// Full until `outStart`, then fades out.
AnimationCurve FadeOut(float outStart) {
  // With 0.8 and a life of 5 s, the fade takes the last second.
  return AnimationCurve({Keyframe{0, 1, 0, 0}, Keyframe{outStart, 1, 0, 0}, Keyframe{1, 0, 0, 0}});
}

// Only quantities that contain a length are scaled; times, angles, rates and drag stay as they
// are. With unit 100 a speed of 2.2 becomes 220. Call it once per style, after these fields are
// set, because a second call would multiply them again.
void Scale(ParticleStyle& s, float unit) {
  s.speed = {s.speed.min * unit, s.speed.max * unit};
  s.size = {s.size.min * unit, s.size.max * unit};
  s.gravity = s.gravity * unit;
  s.radius *= unit;
  s.boxSize = s.boxSize * unit;
  s.flutter *= unit;
}

}  // namespace

ParticleStyle Confetti(float width, float seconds, float unit) {
  ParticleStyle s;
  s.duration = seconds;
  // The opening burst fills the air at once and the steady rate keeps it filled: 3 s of emission
  // gives about 40 + 3 x 45 = 175 strips.
  s.bursts = {{0, 40}};
  s.rateOverTime = 45;
  s.shape = platform::EmitShape::Box;
  // For width 500 and unit 100 this is 5, which Scale turns back into 500.
  s.boxSize = {width / unit, 0.1f};
  s.direction = 270;
  s.spread = 40;
  s.speed = {0.6f, 2.2f};
  s.gravity = {0, -1.6f};
  s.drag = 0.6f;
  s.flutter = 1.4f;
  s.flutterRate = 5;
  s.size = {0.14f, 0.2f};
  s.rotation = {0, 360};
  s.angularVelocity = {-300, 300};
  s.lifetime = {3.5f, 5};
  s.colors = {P::kRed,
              P::kYellow,
              P::kGreen,
              P::kBlue,
              P::kOrange,
              platform::Color::FromBytes(0xC0, 0x7C, 0xF0),
              platform::Color::FromBytes(0xFF, 0x8F, 0xC8)};
  s.sprites = {"confetti"};
  s.alphaOverLifetime = FadeOut(0.8f);
  // Well above the need: with lives of up to 5 s, about 40 + 45 x 5 = 265 strips are alive at
  // once.
  s.maxParticles = 600;
  Scale(s, unit);
  // Sets the exact width again, free of rounding from the division and multiplication.
  s.boxSize.x = width;
  return s;
}

ParticleStyle CoinBurst(float unit) {
  ParticleStyle s;
  s.duration = 0.1f;
  s.bursts = {{0, 10}};
  s.shape = platform::EmitShape::Circle;
  s.radius = 0.1f;
  s.direction = 90;
  s.spread = 110;
  s.speed = {2.5f, 4.5f};
  // A coin thrown straight up at 4.5 peaks after 4.5 / 11, about 0.4 s, so even the fastest is
  // falling again before its life of at least 0.6 s ends.
  s.gravity = {0, -11};
  s.size = {0.28f, 0.38f};
  s.angularVelocity = {-200, 200};
  s.lifetime = {0.6f, 0.8f};
  s.sprites = {"coin"};
  s.alphaOverLifetime = FadeOut(0.7f);
  Scale(s, unit);
  return s;
}

ParticleStyle Sparkles(float radius, float unit) {
  ParticleStyle s;
  s.duration = 1;
  s.loop = true;
  // With lives of 0.6 to 1.1 s, this keeps roughly 4 to 8 twinkles alive.
  s.rateOverTime = 7;
  s.shape = platform::EmitShape::Circle;
  // Divided here because Scale multiplies it back, leaving the radius the caller asked for.
  s.radius = radius / unit;
  s.direction = 90;
  s.spread = 60;
  s.speed = {0.05f, 0.2f};
  s.size = {0.3f, 0.5f};
  s.rotation = {0, 90};
  s.angularVelocity = {-90, 90};
  s.lifetime = {0.6f, 1.1f};
  s.colors = {platform::Color::white(), P::kGoldLight, P::kGold};
  s.sprites = {"spark"};
  s.sizeOverLifetime = InOut(0.3f, 0.5f);
  Scale(s, unit);
  return s;
}

ParticleStyle Fireworks(float width, float unit) {
  auto sparks = std::make_shared<ParticleStyle>();
  sparks->speed = {1.8f, 3.2f};
  sparks->spread = 360;
  sparks->gravity = {0, -1.2f};
  sparks->drag = 1.4f;
  sparks->size = {0.2f, 0.34f};
  sparks->lifetime = {0.8f, 1.3f};
  sparks->rotation = {0, 90};
  sparks->angularVelocity = {-240, 240};
  sparks->sprites = {"spark", "spark", "glow"};
  sparks->alphaOverLifetime = FadeOut(0.55f);
  sparks->maxParticles = 900;
  // The sparks are a style of their own, which scaling the rocket style below does not reach.
  Scale(*sparks, unit);

  ParticleStyle s;
  s.duration = 1;
  s.loop = true;
  // Two rockets per one-second loop, unevenly spaced; at 40 sparks each that makes about 80 sparks
  // a second.
  s.bursts = {{0, 1}, {0.45f, 1}};
  s.shape = platform::EmitShape::Box;
  s.boxSize = {width / unit, 0};
  s.direction = 90;
  s.spread = 16;
  // Speed, gravity and life are matched so that rockets burst while still climbing: the slowest,
  // fired straight up, has 5.5 - 5 x 0.95 = 0.75 left at the longest life. A longer life or
  // stronger gravity could make them fall first.
  s.speed = {5.5f, 7};
  s.gravity = {0, -5};
  s.size = {0.1f, 0.12f};
  s.stretch = 3;
  s.alignToVelocity = true;
  s.lifetime = {0.75f, 0.95f};
  // Deep colours: the sky of these fireworks is a light floor.
  s.colors = {P::kRedDark,
              P::kBlueDark,
              P::kOrangeDark,
              P::kGreenDark,
              platform::Color::FromBytes(0x9B, 0x4D, 0xE0),
              platform::Color::FromBytes(0xE8, 0x3E, 0x8C)};
  s.sprites = {"streak"};
  s.onDeath = sparks;
  s.onDeathCount = 40;
  Scale(s, unit);
  // Restores the exact width, as in Confetti.
  s.boxSize.x = width;
  return s;
}

ParticleStyle Smoke(float unit) {
  ParticleStyle s;
  s.duration = 1;
  s.loop = true;
  s.rateOverTime = 3.5f;
  s.shape = platform::EmitShape::Circle;
  s.radius = 0.08f;
  s.direction = 90;
  s.spread = 30;
  s.speed = {0.35f, 0.55f};
  s.size = {0.4f, 0.55f};
  s.rotation = {0, 360};
  s.angularVelocity = {-30, 30};
  s.lifetime = {1.2f, 1.6f};
  s.colors = {platform::Color{0.86f, 0.84f, 0.82f, 0.8f},
              platform::Color{0.78f, 0.76f, 0.74f, 0.75f}};
  s.sprites = {"puff"};
  // Puffs swell as they thin out: one of size 0.5 starts at 0.3 and ends at 0.9, while its opacity
  // falls from 40% of its life onward.
  s.sizeOverLifetime = AnimationCurve::Linear(0, 0.6f, 1, 1.8f);
  s.alphaOverLifetime = InOut(0.15f, 0.4f);
  Scale(s, unit);
  return s;
}

ParticleStyle StarBurst(float unit) {
  ParticleStyle s;
  s.duration = 0.1f;
  s.bursts = {{0, 14}};
  s.shape = platform::EmitShape::Ring;
  s.radius = 0.15f;
  s.spread = 360;
  s.speed = {1.8f, 2.6f};
  // Drag slows the stars after a quick start, so the ring opens fast and then lingers.
  s.drag = 2.2f;
  s.size = {0.22f, 0.34f};
  s.angularVelocity = {-180, 180};
  s.lifetime = {0.7f, 0.9f};
  s.colors = {P::kStar, P::kGoldLight};
  s.sprites = {"star"};
  // The stars leave by shrinking to nothing, as no opacity curve is set here.
  s.sizeOverLifetime = InOut(0.15f, 0.6f);
  Scale(s, unit);
  return s;
}

}  // namespace ParticleEffects

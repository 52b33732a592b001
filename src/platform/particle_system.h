#pragma once
// A small particle system: sprites emitted from a shape at a rate and in timed bursts, moved
// by speed, gravity and drag, turned, sized and faded over their life, drawn in the local space
// of the system's object. A style may name a second style that each particle releases when it
// dies (a firework's rocket bursting into sparks), so one system draws a whole effect.
//
// The simulation only needs Simulate(dt); the component steps it in Update with game time (or
// real time). ParticleSystemRenderer draws it in the world, UIParticle inside a canvas; units
// are the object's local units (world units or canvas units).

#include <memory>
#include <string>
#include <vector>

#include "platform/animation_curve.h"
#include "platform/component.h"
#include "platform/draw_context.h"
#include "platform/geometry2d.h"
#include "platform/math.h"

namespace platform {

struct Sprite;

struct FloatRange {
  float min = 0, max = 0;
  float Pick() const;  // uniform, from the engine's random source
};

enum class EmitShape {
  Point,   // all from the origin
  Circle,  // anywhere inside `radius`
  Ring,    // on the edge of `radius`
  Box,     // anywhere inside `boxSize` (centred)
};

struct ParticleBurst {
  float time = 0;  // seconds into the emission cycle
  int count = 0;
};

struct ParticleStyle {
  // Emission (only the system's main style emits by itself).
  float duration = 1;  // one emission cycle
  bool loop = false;
  float rateOverTime = 0;  // particles per second during the cycle
  std::vector<ParticleBurst> bursts;
  EmitShape shape = EmitShape::Point;
  float radius = 0;
  Vector2 boxSize;
  float direction = 90;  // degrees, 90 is up
  float spread = 360;    // the cone around `direction`, degrees; 360 is every way
  // Start values, each drawn between its bounds.
  FloatRange lifetime{1, 1};
  FloatRange speed{1, 1};
  FloatRange size{0.2f, 0.2f};
  FloatRange rotation{0, 0};                                          // degrees
  FloatRange angularVelocity{0, 0};                                   // degrees per second
  std::vector<Color> colors = std::vector<Color>(1, Color::white());  // one drawn per particle
  // Motion.
  Vector2 gravity;  // units per second squared
  float drag = 0;   // fraction of the velocity lost per second
  // Paper flutter: the particle sways sideways and its width flips like a tumbling strip.
  float flutter = 0;  // sway in units per second
  float flutterRate = 6;
  bool alignToVelocity = false;  // streaks point where they fly
  // Over the life (0..1); empty curves keep 1.
  AnimationCurve sizeOverLifetime;
  AnimationCurve alphaOverLifetime;
  // Sprites by name; one drawn per particle. Empty: a flat square of the colour.
  std::vector<std::string> sprites;
  float stretch = 1;  // height over width of the drawn quad
  int maxParticles = 1000;
  // Released where each particle of this style dies.
  std::shared_ptr<ParticleStyle> onDeath;
  int onDeathCount = 0;
  bool onDeathInheritsColor = true;
};

struct Particle {
  Vector2 position, velocity;
  float rotation = 0, angularVelocity = 0;
  float size = 1;
  Color color = Color::white();
  float age = 0, lifetime = 1;
  float phase = 0;  // flutter offset
  int style = 0;    // index into the system's styles
  int sprite = -1;  // index into the style's sprites
};

class ParticleSystem : public Component {
 public:
  ParticleStyle main;
  bool playOnAwake = false;
  bool unscaledTime = false;

  // Starts an emission cycle from its beginning (bursts at their times); live particles stay.
  void Play();
  // Stops emitting; what is alive plays out unless `clear`.
  void Stop(bool clear = false);
  void Clear();
  // Emits `count` particles of the main style now, playing or not.
  void Emit(int count);
  // `count` particles of style `style` at a local point (the death bursts use this).
  void EmitAt(Vector2 position, int count, int style, const Color* color = nullptr);

  bool isEmitting() const { return emitting_; }
  // Emitting or with particles alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Every style the system draws: the main one first, then the death styles in chain order.
  const std::vector<const ParticleStyle*>& styles();
  // Where the live particles are, in local units (empty when none).
  Rect localBounds() const { return bounds_; }

  // One step of `dt` seconds: emission, motion, deaths.
  void Simulate(float dt);
  // Quads for every live particle, oldest first, in the object's local units.
  void Draw(DrawContext& ctx);

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void RebuildStyles();
  void Spawn(int style, Vector2 position, const Color* color);
  Vector2 ShapePoint(const ParticleStyle& s) const;

  std::vector<Particle> particles_;
  std::vector<const ParticleStyle*> styles_;
  std::vector<int> alive_;                           // per style, for its limit
  std::vector<std::vector<const Sprite*>> sprites_;  // per style, resolved when drawn first
  bool emitting_ = false;
  float cycleTime_ = 0;
  float rateCarry_ = 0;
  size_t nextBurst_ = 0;
  Rect bounds_;
  std::vector<std::pair<Vector2, Particle>> deaths_;
};

}  // namespace platform

/*
 * Emits, moves and draws particles that all live in one list, each tagged with the index of its
 * style. The style list is a flat view of the main style and its chain of death styles, and it has
 * to exist before anything is spawned, stepped or drawn. A step first emits, then ages and moves
 * the particles while closing the gaps left by dead ones, and last releases the death bursts. The
 * count of live particles per style is kept in step with the list, because spawning checks it
 * against the style's limit.
 */
#include "platform/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/sprite.h"
#include "platform/time.h"

namespace platform {
namespace {

float CurveOr1(const AnimationCurve& curve, float t) {
  return curve.length() == 0 ? 1.f : curve.Evaluate(t);
}

}  // namespace

// Equal bounds return at once without a draw, so fixed values don't advance the random sequence.
float FloatRange::Pick() const {
  return min == max ? min : Random::Effects().Range(min, max);
}

// Recounts the live particles from the list, then flattens the death chain. The entries are raw
// pointers into `main` and its chain, so after a death style is replaced, Play or Emit has to
// rebuild them before the next step or draw. Clearing `sprites_` makes Draw look the names up
// again.
void ParticleSystem::RebuildStyles() {
  styles_.clear();
  alive_.assign(alive_.size(), 0);
  for (const Particle& p : particles_) {
    if (alive_.size() <= static_cast<size_t>(p.style))
      alive_.resize(static_cast<size_t>(p.style) + 1, 0);
    ++alive_[static_cast<size_t>(p.style)];
  }
  // The limit of eight also ends a chain that leads back to itself, which would otherwise never
  // finish.
  for (const ParticleStyle* s = &main; s && styles_.size() < 8; s = s->onDeath.get()) {
    styles_.push_back(s);
  }
  sprites_.clear();
}

const std::vector<const ParticleStyle*>& ParticleSystem::styles() {
  if (styles_.empty()) RebuildStyles();
  return styles_;
}

void ParticleSystem::Play() {
  RebuildStyles();
  emitting_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
  nextBurst_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() {
  particles_.clear();
  alive_.assign(alive_.size(), 0);
  bounds_ = {};
}

void ParticleSystem::Emit(int count) {
  RebuildStyles();
  for (int i = 0; i < count; ++i) Spawn(0, ShapePoint(main), nullptr);
}

// Uses the existing style list rather than rebuilding it, since Simulate calls this while it works
// with that list. A style index outside the list emits nothing.
void ParticleSystem::EmitAt(Vector2 position, int count, int style, const Color* color) {
  styles();
  if (style < 0 || style >= static_cast<int>(styles_.size())) return;
  for (int i = 0; i < count; ++i) Spawn(style, position, color);
}

// For the circle, a draw of 0.25 gives half the radius, and the circle of half the radius holds a
// quarter of the area.
Vector2 ParticleSystem::ShapePoint(const ParticleStyle& s) const {
  switch (s.shape) {
    case EmitShape::Point:
      return {};
    case EmitShape::Circle: {
      // Square root of the draw keeps the disc evenly filled.
      float r = s.radius * std::sqrt(Random::Effects().Value());
      float a = Random::Effects().Range(0.f, 360.f) * kDegToRad;
      return {r * std::cos(a), r * std::sin(a)};
    }
    case EmitShape::Ring: {
      float a = Random::Effects().Range(0.f, 360.f) * kDegToRad;
      return {s.radius * std::cos(a), s.radius * std::sin(a)};
    }
    case EmitShape::Box:
      return {Random::Effects().Range(-0.5f, 0.5f) * s.boxSize.x, Random::Effects().Range(-0.5f, 0.5f) * s.boxSize.y};
  }
  return {};
}

void ParticleSystem::Spawn(int style, Vector2 position, const Color* color) {
  const ParticleStyle& s = *styles_[static_cast<size_t>(style)];
  // RebuildStyles sizes the counts by the live particles alone, so they can be shorter than the
  // style list.
  if (alive_.size() < styles_.size()) alive_.resize(styles_.size(), 0);
  // At the limit new particles are dropped; older ones are not removed to make room.
  if (alive_[static_cast<size_t>(style)] >= s.maxParticles) return;
  ++alive_[static_cast<size_t>(style)];
  Particle p;
  p.style = style;
  p.position = position;
  // Half the spread lies on each side: direction 90 with spread 60 gives angles from 60 to 120
  // degrees.
  float angle = (s.direction + Random::Effects().Range(-0.5f, 0.5f) * s.spread) * kDegToRad;
  float speed = s.speed.Pick();
  p.velocity = {speed * std::cos(angle), speed * std::sin(angle)};
  p.rotation = s.rotation.Pick();
  p.angularVelocity = s.angularVelocity.Pick();
  p.size = s.size.Pick();
  // The lower bound keeps Draw from dividing by zero when it works out the share of life passed.
  p.lifetime = std::max(1e-3f, s.lifetime.Pick());
  if (color) {
    p.color = *color;
  } else if (!s.colors.empty()) {
    p.color = s.colors[static_cast<size_t>(Random::Effects().Range(0, static_cast<int>(s.colors.size())))];
  }
  p.phase = Random::Effects().Range(0.f, 6.2831853f);
  if (!s.sprites.empty()) p.sprite = Random::Effects().Range(0, static_cast<int>(s.sprites.size()));
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0) dt = 0;
  if (styles_.empty()) RebuildStyles();
  if (emitting_) {
    float end = cycleTime_ + dt;
    // Bursts whose time falls in this step, then the steady rate.
    while (true) {
      // Bursts have to be listed in order of time, because the scan stops at the first one not yet
      // due. The strict comparison leaves a burst exactly at the step's end to the next step.
      while (nextBurst_ < main.bursts.size() && main.bursts[nextBurst_].time < end) {
        for (int i = 0; i < main.bursts[nextBurst_].count; ++i) Spawn(0, ShapePoint(main), nullptr);
        ++nextBurst_;
      }
      float stepEnd = std::min(end, main.duration);
      // Whole particles are spawned and the fraction is carried over: a rate of 10 over 0.25
      // seconds gives 2.5, so two now and 0.5 kept for the next step.
      rateCarry_ += main.rateOverTime * std::max(0.f, stepEnd - cycleTime_);
      // The tolerance keeps float sums of a whole second's steps from losing the last one.
      while (rateCarry_ >= 1 - 1e-4f) {
        Spawn(0, ShapePoint(main), nullptr);
        rateCarry_ -= 1;
      }
      cycleTime_ = stepEnd;
      if (end < main.duration) break;
      if (!main.loop) {
        emitting_ = false;
        break;
      }
      // Wrap into the next cycle with the rest of the step.
      end -= main.duration;
      cycleTime_ = 0;
      nextBurst_ = 0;
      // A cycle of zero length takes nothing off `end`, so without this break the loop would never
      // finish.
      if (main.duration <= 0) break;
    }
  }

  // Deaths are set aside as copies, because releasing new particles inside the loop could
  // reallocate the list it is walking.
  deaths_.clear();
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  size_t out = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle& p = particles_[i];
    const ParticleStyle& s = *styles_[static_cast<size_t>(p.style)];
    p.age += dt;
    if (p.age >= p.lifetime) {
      --alive_[static_cast<size_t>(p.style)];
      if (s.onDeath && s.onDeathCount > 0) deaths_.push_back({p.position, p});
      continue;
    }
    p.velocity = p.velocity + s.gravity * dt;
    // The floor at zero stops a long step from reversing the motion: drag 5 over 0.25 seconds
    // would give a factor of -0.25.
    if (s.drag > 0) p.velocity = p.velocity * std::max(0.f, 1.f - s.drag * dt);
    p.position = p.position + p.velocity * dt;
    if (s.flutter != 0) p.position.x += s.flutter * std::sin(p.phase + s.flutterRate * p.age) * dt;
    p.rotation += p.angularVelocity * dt;
    float half = p.size * 0.5f * std::max(1.f, s.stretch);
    lo = {std::min(lo.x, p.position.x - half), std::min(lo.y, p.position.y - half)};
    hi = {std::max(hi.x, p.position.x + half), std::max(hi.y, p.position.y + half)};
    // Survivors slide down over the dead in their old order, which keeps the list oldest first for
    // drawing.
    if (out != i) particles_[out] = p;
    ++out;
  }
  particles_.resize(out);
  for (const auto& [where, dead] : deaths_) {
    const ParticleStyle& s = *styles_[static_cast<size_t>(dead.style)];
    int next = dead.style + 1;
    // The last style has no successor in the list when the chain was cut at its limit.
    if (next >= static_cast<int>(styles_.size())) continue;
    EmitAt(where, s.onDeathCount, next, s.onDeathInheritsColor ? &dead.color : nullptr);
    // Particles released here were not in the motion loop, so the bounds are widened by hand
    // around the place of death.
    float r = styles_[static_cast<size_t>(next)]->size.max;
    lo = {std::min(lo.x, where.x - r), std::min(lo.y, where.y - r)};
    hi = {std::max(hi.x, where.x + r), std::max(hi.y, where.y + r)};
  }
  bounds_ = particles_.empty() ? Rect{} : Rect::MinMax(lo, hi);
}

void ParticleSystem::Draw(DrawContext& ctx) {
  if (particles_.empty()) return;
  styles();
  // The sizes differ after a rebuild has emptied `sprites_`, so names are looked up once per
  // rebuild and not in each frame. A null sprite is drawn as a flat square.
  if (sprites_.size() != styles_.size()) {
    sprites_.assign(styles_.size(), {});
    for (size_t i = 0; i < styles_.size(); ++i) {
      for (const std::string& name : styles_[i]->sprites) {
        sprites_[i].push_back(Graphics::installed() ? Graphics::GetSprite(name) : nullptr);
      }
    }
  }
  for (const Particle& p : particles_) {
    const ParticleStyle& s = *styles_[static_cast<size_t>(p.style)];
    float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    float size = p.size * CurveOr1(s.sizeOverLifetime, t);
    Color c = p.color;
    c.a *= std::clamp(CurveOr1(s.alphaOverLifetime, t), 0.f, 1.f);
    if (size <= 0 || c.a <= 0) continue;
    const Sprite* sprite =
        p.sprite >= 0 ? sprites_[static_cast<size_t>(p.style)][static_cast<size_t>(p.sprite)]
                      : nullptr;
    float hw = size * 0.5f, hh = size * 0.5f * s.stretch;
    // The sprite's proportions set the height: a 64 by 32 sprite at size 1 has half-width 0.5 and
    // half-height 0.25, times the stretch.
    if (sprite && sprite->height() > 0) hh = hw * s.stretch * sprite->height() / sprite->width();
    // A tumbling strip shows its width shrinking and growing as it turns over.
    if (s.flutter != 0)
      hw *= 0.35f + 0.65f * std::abs(std::cos(p.phase + 2.f * s.flutterRate * p.age));
    float angle = p.rotation * kDegToRad;
    if (s.alignToVelocity && (p.velocity.x != 0 || p.velocity.y != 0)) {
      // The quad's length runs along its own y axis, so a quarter turn is taken off: flying
      // straight up gives angle 0. A particle at rest has no heading and keeps its own rotation.
      angle = std::atan2(p.velocity.y, p.velocity.x) - 1.5707963f;
    }
    float cs = std::cos(angle), sn = std::sin(angle);
    auto corner = [&](float x, float y) {
      return Vector2{p.position.x + x * cs - y * sn, p.position.y + x * sn + y * cs};
    };
    Vector2 q[4] = {corner(-hw, -hh), corner(-hw, hh), corner(hw, hh), corner(hw, -hh)};
    if (sprite) {
      ctx.Quad(sprite->texture, q, sprite->uvMin, sprite->uvMax, c);
    } else {
      ctx.Quad(0, q, {0, 0}, {1, 1}, c);
    }
  }
}

void ParticleSystem::Awake() {
  RebuildStyles();
  if (playOnAwake) Play();
}

void ParticleSystem::Update() {
  Simulate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// Emission doesn't resume by itself when the component is enabled again; that takes a call to
// Play.
void ParticleSystem::OnDisable() {
  emitting_ = false;
  Clear();
}

}  // namespace platform

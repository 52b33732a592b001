/*
 * Animates a set of sprites as a pure function of loop time. Build creates the pieces and fixes
 * the look and cycle length, Update advances the clock and wraps it at the cycle, and Pose
 * computes position, size and opacity for each piece from that clock alone. No piece keeps motion
 * state of its own, so restarting the clock restarts the whole effect.
 */
#include "production/cooking_effect.h"

#include <cmath>
#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace {

constexpr float kTwoPi = 6.2831853f;

struct LookStyle {
  const char* sprite;
  platform::Color color;
  float cycle;  // seconds
};

LookStyle StyleOf(CookingEffect::Look look) {
  switch (look) {
    case CookingEffect::Look::Drops:
      return {"circle", platform::Color{0.5f, 0.78f, 0.97f, 1}, 0.6f};
    case CookingEffect::Look::Flecks:
      return {"spark", platform::Color{1, 0.97f, 0.85f, 1}, 0.5f};
    case CookingEffect::Look::Smoke:
    default:
      return {"puff", platform::Color{0.9f, 0.88f, 0.86f, 0.9f}, 1.4f};
  }
}

}  // namespace

// Pieces add up over repeated calls, while the latest look poses all of them.
void CookingEffect::Build(Look look, int count, const std::string& sortingLayer) {
  look_ = look;
  const LookStyle style = StyleOf(look);
  cycle_ = style.cycle;
  for (int i = 0; i < count; ++i) {
    platform::GameObject* piece =
        platform::CreateGameObject("Piece" + std::to_string(i), gameObject());
    auto* sprite = piece->AddComponent<platform::SpriteRenderer>();
    sprite->SetSprite(style.sprite);
    sprite->color = style.color;
    sprite->sortingLayerName = sortingLayer;
    pieces_.push_back(sprite);
  }
  Pose(0);
}

void CookingEffect::OnEnable() {
  time_ = 0;
  Pose(0);
}

void CookingEffect::Update() {
  time_ = std::fmod(time_ + platform::Time::deltaTime(), cycle_);
  Pose(time_);
}

// Each piece is one point of the loop behind the one before it, and every second piece goes
// to the other side, so the pieces spread without drawing chances.
void CookingEffect::Pose(float time) {
  const auto n = static_cast<float>(pieces_.size());
  for (size_t i = 0; i < pieces_.size(); ++i) {
    // Four pieces at time 0 get u = 0, 0.25, 0.5 and 0.75. With no pieces the loop is skipped, so
    // n = 0 never divides.
    const float u = std::fmod(time / cycle_ + static_cast<float>(i) / n, 1.f);  // 0..1 of its life
    // The sign alternates and the reach grows with the index: four pieces get 0.4, -0.55, 0.7 and
    // -0.85.
    const float side = (i % 2 == 0 ? 1.f : -1.f) * (0.4f + 0.6f * static_cast<float>(i) / n);
    float x = 0, y = 0, size = 0.3f, alpha = 1;
    switch (look_) {
      case Look::Smoke:  // rises, sways, swells and fades
        x = 0.08f * side * std::sin(kTwoPi * u);
        y = 0.7f * u;
        size = 0.3f + 0.35f * u;
        // Zero at both ends of the life, so the jump back to the start is not seen.
        alpha = std::sin(3.1415927f * u);
        break;
      case Look::Drops:  // hops out and falls back to the hob
        x = 0.22f * side * u;
        // A parabola that is zero at u = 0 and u = 1 and peaks at 0.3 halfway.
        y = 1.2f * u * (1 - u);
        size = 0.1f;
        // Opaque for the first 80 percent, then a linear fade: u = 0.9 gives 0.5.
        alpha = u < 0.8f ? 1.f : (1 - u) / 0.2f;
        break;
      case Look::Flecks:  // flick sideways, turning
        x = 0.3f * side * u;
        y = 0.5f * u * (1 - u) + 0.05f;
        size = 0.24f;
        alpha = 1 - u;
        break;
    }
    platform::Transform& t = pieces_[i]->gameObject()->transform();
    t.SetLocalPosition({x, y, 0});
    t.SetLocalScale({size, size, 1});
    if (look_ == Look::Flecks) t.SetLocalEulerAngles({0, 0, 360.f * u * side});
    // Starts from the style's alpha, since the sprite's own was overwritten last frame and would
    // compound. The clamp catches a sine slightly below zero near u = 1.
    pieces_[i]->color.a = StyleOf(look_).color.a * std::max(0.f, alpha);
  }
}

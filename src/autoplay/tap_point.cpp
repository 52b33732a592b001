/*
 * Finds a screen point where a press would land on a given object. TapPointOf turns a fraction of
 * the touch area into pixels, through the main camera for a collider or through the canvas for an
 * interface rectangle. ReachablePoint tries several such fractions and keeps the first that
 * TouchReaches confirms by asking the event system what lies in front.
 */
#include "autoplay/tap_point.h"

#include <vector>

#include "platform/camera.h"
#include "platform/canvas_walker.h"
#include "platform/collider_2d.h"
#include "platform/event_system.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/screen.h"

namespace {

bool OnScreen(platform::Vector2 p) {
  return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(platform::Screen::width()) &&
         p.y <= static_cast<float>(platform::Screen::height());
}

}  // namespace

std::optional<platform::Vector2> TapPointOf(const platform::GameObject& object) {
  return TapPointOf(object, 0.5f, 0.5f);
}

std::optional<platform::Vector2> TapPointOf(const platform::GameObject& object, float u, float v) {
  std::optional<platform::Vector2> point;
  // A collider wins over an interface rectangle when the object has both.
  if (auto* collider = object.GetComponent<platform::Collider2D>()) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return std::nullopt;
    platform::Vector2 local = collider->offset;
    // A box 2 units wide with u = 0.2 gives a shift of -0.6 from its offset. A collider that is
    // neither box nor circle ignores u and v and yields its offset every time.
    if (auto* box = dynamic_cast<const platform::BoxCollider2D*>(collider)) {
      local = local + platform::Vector2{(u - 0.5f) * box->size.x, (v - 0.5f) * box->size.y};
    } else if (auto* circle = dynamic_cast<const platform::CircleCollider2D*>(collider)) {
      // The square inside the circle.
      const float side = circle->radius * 1.4f;
      // With radius 1 the side is 1.4, so even a corner lies about 0.99 from the centre, just
      // inside the circle.
      local = local + platform::Vector2{(u - 0.5f) * side, (v - 0.5f) * side};
    }
    const platform::Vector2 world = platform::LocalToWorld2D(object.transform()).Apply(local);
    point = camera->WorldToScreenPoint({world.x, world.y, 0}).xy();
  } else if (auto* rect = object.GetComponent<platform::RectTransform>()) {
    const platform::Rect r = rect->rect();
    point = platform::InterfaceLocalToScreen(object).Apply({r.x + u * r.width, r.y + v * r.height});
  }
  if (!point || !OnScreen(*point)) return std::nullopt;
  return point;
}

// A null object is within nothing, so TouchReaches answers false when the press hits nothing.
bool IsWithin(const platform::GameObject* object, const platform::GameObject& ancestor) {
  for (const platform::GameObject* o = object; o; o = o->parent()) {
    if (o == &ancestor) return true;
  }
  return false;
}

platform::GameObject* FrontObjectAt(platform::Vector2 screen) {
  std::vector<platform::RaycastResult> hits;
  platform::EventSystem::current().RaycastAll(screen, hits);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

bool TouchReaches(const platform::GameObject& target, platform::Vector2 screen) {
  return IsWithin(FrontObjectAt(screen), target);
}

std::optional<platform::Vector2> ReachablePoint(const platform::GameObject& target) {
  if (!target.activeInHierarchy()) return std::nullopt;
  // Fingers keep off the very edge.
  constexpr float kGrid[] = {0.5f, 0.2f, 0.8f};
  // The middle row comes first, then v = 0.2 and v = 0.8, nine points at most; the first is (0.5,
  // 0.5), the middle itself.
  for (float v : kGrid) {
    for (float u : kGrid) {
      std::optional<platform::Vector2> point = TapPointOf(target, u, v);
      if (point && TouchReaches(target, *point)) return point;
    }
  }
  return std::nullopt;
}

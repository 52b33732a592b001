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

bool IsSelfOrChild(const platform::GameObject* hit, const platform::GameObject& target) {
  for (const platform::GameObject* o = hit; o; o = o->parent()) {
    if (o == &target) return true;
  }
  return false;
}

}  // namespace

std::optional<platform::Vector2> TapPointOf(const platform::GameObject& object) {
  std::optional<platform::Vector2> point;
  if (auto* collider = object.GetComponent<platform::Collider2D>()) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return std::nullopt;
    const platform::Vector2 world =
        platform::LocalToWorld2D(object.transform()).Apply(collider->offset);
    point = camera->WorldToScreenPoint({world.x, world.y, 0}).xy();
  } else if (auto* rect = object.GetComponent<platform::RectTransform>()) {
    point = platform::InterfaceLocalToScreen(object).Apply(rect->rect().center());
  }
  if (!point || !OnScreen(*point)) return std::nullopt;
  return point;
}

bool TouchReaches(const platform::GameObject& target, platform::Vector2 screen) {
  std::vector<platform::RaycastResult> hits;
  platform::EventSystem::current().RaycastAll(screen, hits);
  return !hits.empty() && IsSelfOrChild(hits.front().gameObject, target);
}

std::optional<platform::Vector2> ReachablePoint(const platform::GameObject& target) {
  if (!target.activeInHierarchy()) return std::nullopt;
  std::optional<platform::Vector2> point = TapPointOf(target);
  if (!point || !TouchReaches(target, *point)) return std::nullopt;
  return point;
}

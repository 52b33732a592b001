/*
 * Dims the screen around a hole that tracks a target and closes in on it. Execute starts a tween
 * over rate_, the hole's size relative to the target; each step and each LateUpdate call Follow,
 * which measures the target with ScreenRect and passes the hole's size to UpdateBorder to lay
 * eight panels round it. Block takes hold of input and camera panning for Execute and CameraMove
 * alike, and RemoveUnmask releases both. The tweens carry this object as their target, so one
 * KillTweensOf stops them together.
 */
#include "progression/un_mask.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/canvas_walker.h"
#include "platform/collider_2d.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"

namespace {

bool RendersInCameraSpace(const platform::GameObject* target) {
  platform::Canvas* root = nullptr;
  for (const platform::GameObject* o = target; o; o = o->parent()) {
    if (auto* c = o->GetComponent<platform::Canvas>(); c && c->enabled()) root = c;
  }
  return root && root->renderMode == platform::RenderMode::ScreenSpaceCamera;
}

bool InScreenCanvas(const platform::GameObject* target) {
  for (const platform::GameObject* o = target; o; o = o->parent()) {
    if (auto* c = o->GetComponent<platform::Canvas>(); c && c->enabled()) {
      if (c->rootCanvas()->renderMode != platform::RenderMode::WorldSpace) return true;
    }
  }
  return false;
}

// Sorts the corners itself, so callers may give just two opposite ones, in any order, and a
// negative scale still yields a proper rectangle.
platform::Rect Bounds(const platform::Vector3 (&corners)[4]) {
  platform::Vector2 lo{corners[0].x, corners[0].y}, hi = lo;
  for (int i = 1; i < 4; ++i) {
    lo = {std::min(lo.x, corners[i].x), std::min(lo.y, corners[i].y)};
    hi = {std::max(hi.x, corners[i].x), std::max(hi.y, corners[i].y)};
  }
  return platform::Rect::MinMax(lo, hi);
}

}  // namespace

platform::Rect UnMask::ScreenRect(const platform::GameObject* target) {
  platform::Vector3 c[4];
  const platform::Vector3 at = target->transform().position();
  c[0] = c[1] = c[2] = c[3] = at;
  if (auto* rt = target->GetComponent<platform::RectTransform>()) {
    rt->GetWorldCorners(c);
    if (InScreenCanvas(target)) return Bounds(c);
  } else if (auto* box = target->GetComponent<platform::BoxCollider2D>()) {
    const platform::Vector3 s = target->transform().lossyScale();
    const platform::Vector2 mid{at.x + box->offset.x * s.x, at.y + box->offset.y * s.y};
    // At x 10 with offset 1, size 3 and scale 2, the centre is 12 and the half width 3, so the box
    // spans 9 to 15.
    const platform::Vector2 half{box->size.x * s.x * 0.5f, box->size.y * s.y * 0.5f};
    c[0] = {mid.x - half.x, mid.y - half.y, at.z};
    c[2] = {mid.x + half.x, mid.y + half.y, at.z};
    c[1] = c[3] = c[0];
  } else if (auto* sr = target->GetComponent<platform::SpriteRenderer>()) {
    const platform::Rect b = sr->bounds();
    c[0] = {b.xMin(), b.yMin(), at.z};
    c[2] = {b.xMax(), b.yMax(), at.z};
    c[1] = c[3] = c[0];
  }
  if (platform::Camera* cam = platform::Camera::main()) {
    for (platform::Vector3& p : c) p = cam->WorldToScreenPoint(p);
  }
  return Bounds(c);
}

void UnMask::Awake() {
  instance_ = this;
  platform::GameObject::AddDestroyedObserver(&UnMask::Forget);
}

void UnMask::Forget(platform::GameObject* gone) {
  // The screen stays held until the spotlight is removed; the hole just stops following.
  if (instance_ && instance_->target_ == gone) instance_->target_ = nullptr;
}

// Holds are not counted: one RemoveUnmask ends them however often this ran.
void UnMask::Block() {
  up_ = true;
  if (mobileTouchCamera) mobileTouchCamera->SetEnabled(false);
  if (maskImage) maskImage->raycastTarget = true;
  if (canvasGroup) canvasGroup->blocksRaycasts = true;
}

void UnMask::Follow() {
  if (!target_ || !mask) return;
  const platform::Rect r = ScreenRect(target_);
  float k = 1;
  if (auto* canvas = mask->gameObject()->GetComponentInParent<platform::Canvas>()) {
    k = canvas->scaleFactor();
  }
  mask->transform()->SetPosition({r.center().x, r.center().y, mask->transform()->position().z});
  // The rectangle is in pixels but the hole's size is in canvas units: 200 pixels at rate 1.5 and
  // scale factor 2 give 150.
  UpdateBorder(r.size() * (rate_ / (k > 0 ? k : 1)));
}

void UnMask::LateUpdate() {
  Follow();
}

void UnMask::Execute(platform::GameObject* target, float e, float delay) {
  if (!target || !mask) return;
  // Stops an earlier run first, whose completion would otherwise open the new hole to taps early;
  // a pending CameraMove callback is dropped with it.
  platform::Tween::KillTweensOf(this);
  Block();
  target_ = target;
  open_ = false;
  float s = rateStartDistance;
  if (!RendersInCameraSpace(target)) {
    float r = cameraAutoScale ? cameraAutoScale->GetScreenRate() : 1.f;
    // Multiplies by 2 - r: with r 0.8, an end rate of 1.5 becomes 1.8. Without cameraAutoScale r
    // is 1 and nothing changes.
    e = e + (1 - r) * e;
    s = s + (1 - r) * s;
  }
  rate_ = s;
  Follow();
  platform::Tween::Float(s, e, speed,
                         [this](float k) {
                           rate_ = k;
                           Follow();
                         })
      .SetDelay(delay)
      .SetTarget(this)
      .SetLink(gameObject())
      .OnStart([this] {
        if (!canvasGroup) return;
        platform::CanvasGroup* group = canvasGroup;
        platform::Tween::Float(group->alpha, 1, 0.2f, [group](float a) { group->alpha = a; })
            .SetTarget(this)
            .SetLink(gameObject());
      })
      .OnComplete([this] {
        // Closed in: taps reach the target through the hole.
        if (maskImage) maskImage->raycastTarget = false;
        open_ = true;
      });
}

void UnMask::CameraMove(float y, float duration, std::function<void()> onComplete) {
  Block();
  if (platform::Camera* cam = platform::Camera::main()) {
    platform::Transform* t = cam->transform();
    platform::Tween::Float(t->position().y, y, duration,
                           [t](float v) {
                             platform::Vector3 p = t->position();
                             t->SetPosition({p.x, v, p.z});
                           })
        .SetTarget(this)
        .SetLink(gameObject());
  }
  // Runs 0.1 seconds after the move's time, so a 0.15 second move calls back at 0.25, and it does
  // so even when there is no main camera.
  platform::Tween::DelayedCall(duration + 0.1f, std::move(onComplete))
      .SetTarget(this)
      .SetLink(gameObject());
}

void UnMask::RemoveUnmask() {
  // Comes first, or a running fade would raise alpha again after it is zeroed below.
  platform::Tween::KillTweensOf(this);
  target_ = nullptr;
  open_ = false;
  up_ = false;
  if (mobileTouchCamera) mobileTouchCamera->SetEnabled(true);
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
  }
  if (maskImage) maskImage->raycastTarget = false;
}

void UnMask::UpdateBorder(platform::Vector2 hole) {
  if (mask) mask->SetSizeDelta(hole);
  // The offsets carry a panel across the hole. With a hole 100 wide, left is anchored at -50 by
  // its right edge; shifting it by 100 + UNMASK_SIZE makes it cover from 50 outwards, so it lies
  // on the right side, and right lies on the left. The bottom corners cross over likewise, while
  // top, bottom and the top corners sit where their names say.
  float a = hole.x + UNMASK_SIZE, b = hole.y + UNMASK_SIZE;
  auto place = [](platform::RectTransform* rt, platform::Vector2 p) {
    if (rt) rt->SetAnchoredPosition(p);
  };
  place(bottomLeft, {a, -b});
  place(bottomRight, {-a, -b});
  place(topRight, {UNMASK_SIZE, b});
  place(topLeft, {-UNMASK_SIZE, b});
  place(left, {a, 0});
  place(right, {-a, 0});
  place(top, {0, b});
  place(bottom, {0, -b});
  if (left) left->SetSizeDelta({UNMASK_SIZE, hole.y});
  if (right) right->SetSizeDelta({UNMASK_SIZE, hole.y});
  if (top) top->SetSizeDelta({hole.x, UNMASK_SIZE});
  if (bottom) bottom->SetSizeDelta({hole.x, UNMASK_SIZE});
}

void UnMask::BuildPanels(platform::Color color, const platform::Sprite* sprite) {
  if (!mask) return;
  struct PanelLayout {
    platform::RectTransform** slot;
    const char* name;
    platform::Vector2 anchor, pivot;
  };
  // Each anchor is a single point on the mask's edge, so panel sizes are absolute. UpdateBorder's
  // offsets are worked out for these anchors and pivots, so the two must change together.
  const PanelLayout panels[] = {
      {&left, "Left", {0, 0.5f}, {1, 0.5f}},       {&right, "Right", {1, 0.5f}, {0, 0.5f}},
      {&top, "Top", {0.5f, 0}, {0.5f, 1}},         {&bottom, "Bottom", {0.5f, 1}, {0.5f, 0}},
      {&bottomLeft, "BottomLeft", {0, 1}, {1, 0}}, {&bottomRight, "BottomRight", {1, 1}, {0, 0}},
      {&topRight, "TopRight", {1, 0}, {1, 1}},     {&topLeft, "TopLeft", {0, 0}, {0, 1}},
  };
  for (const PanelLayout& s : panels) {
    platform::GameObject* o = platform::CreateGameObject(s.name, mask->gameObject());
    o->SetLayer(mask->gameObject()->layer());
    auto* rt = o->AddComponent<platform::RectTransform>();
    rt->SetAnchors(s.anchor, s.anchor);
    rt->SetPivot(s.pivot);
    rt->SetSizeDelta({UNMASK_SIZE, UNMASK_SIZE});
    auto* img = o->AddComponent<platform::Image>();
    img->sprite = sprite;
    img->color = color;
    *s.slot = rt;
  }
  // Needs the slots filled by the loop, because UpdateBorder skips null panels.
  UpdateBorder(HoleSize());
}

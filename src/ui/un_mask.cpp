#include "ui/un_mask.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/canvas_walker.h"
#include "platform/sprite_renderer.h"
#include "platform/time.h"
#include "ui/value_tween.h"

namespace {

platform::Routine CloseIn(UnMask* self, platform::Vector2 from, platform::Vector2 to, float delay) {
  if (delay > 0) co_await platform::WaitForSeconds{delay};
  // Fade in together with the closing.
  StartValueTween(self, self->canvasGroup ? self->canvasGroup->alpha : 1.f, 1.f, 0.2f, [self](float a) {
    if (self->canvasGroup) self->canvasGroup->alpha = a;
  });
  float t = 0;
  while (t < self->speed) {
    float k = t / self->speed;
    float e = 1 - (1 - k) * (1 - k);
    self->UpdateBorder(from + (to - from) * e);
    co_await platform::NextFrame{};
    t += platform::Time::deltaTime();
  }
  self->UpdateBorder(to);
  if (self->maskImage) self->maskImage->raycastTarget = false;
}

platform::Routine CallLater(float seconds, std::function<void()> f) {
  co_await platform::WaitForSeconds{seconds};
  if (f) f();
}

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

}  // namespace

void UnMask::Block() {
  if (mobileTouchCamera) mobileTouchCamera->SetEnabled(false);
  if (maskImage) maskImage->raycastTarget = true;
  if (canvasGroup) canvasGroup->blocksRaycasts = true;
}

void UnMask::Execute(platform::GameObject* target, float e, float delay) {
  if (!target || !mask) return;
  StopRoutine(routine_);
  Block();
  // The hole lives on a screen canvas; a target in the world is found through the camera.
  // The middle of the target, whatever its pivot.
  platform::Vector3 p = target->transform().position();
  if (auto* rt = target->GetComponent<platform::RectTransform>()) {
    platform::Vector2 c = rt->rect().center();
    p = target->transform().TransformPoint({c.x, c.y, 0});
  }
  if (!InScreenCanvas(target)) {
    if (platform::Camera* cam = platform::Camera::main()) p = cam->WorldToScreenPoint(p);
  }
  mask->transform()->SetPosition({p.x, p.y, mask->transform()->position().z});
  float s = rateStartDistance;
  if (!RendersInCameraSpace(target)) {
    float r = cameraAutoScale ? cameraAutoScale->GetScreenRate() : 1.f;
    e = e + (1 - r) * e;
    s = s + (1 - r) * s;
  }
  platform::Vector2 size;
  if (auto* rt = target->GetComponent<platform::RectTransform>()) {
    size = rt->rect().size();
  } else if (auto* sr = target->GetComponent<platform::SpriteRenderer>()) {
    platform::Rect b = sr->bounds();
    size = {b.width * 100, b.height * 100};
  }
  platform::Vector2 start = size * s, end = size * e;
  UpdateBorder(start);
  routine_ = StartRoutine(CloseIn(this, start, end, delay));
}

void UnMask::CameraMove(float y, float duration, std::function<void()> onComplete) {
  Block();
  if (platform::Camera* cam = platform::Camera::main()) {
    platform::Transform* t = cam->transform();
    float from = t->position().y;
    StartValueTween(this, from, y, duration, [t](float v) {
      platform::Vector3 p = t->position();
      t->SetPosition({p.x, v, p.z});
    });
  }
  StartRoutine(CallLater(duration + 0.1f, std::move(onComplete)));
}

void UnMask::RemoveUnmask() {
  StopRoutine(routine_);
  if (mobileTouchCamera) mobileTouchCamera->SetEnabled(true);
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
  }
  if (maskImage) maskImage->raycastTarget = false;
}

void UnMask::UpdateBorder(platform::Vector2 hole) {
  if (mask) mask->SetSizeDelta(hole);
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
  struct Spec {
    platform::RectTransform** slot;
    const char* name;
    platform::Vector2 anchor, pivot;
  };
  const Spec specs[] = {
      {&left, "Left", {0, 0.5f}, {1, 0.5f}},          {&right, "Right", {1, 0.5f}, {0, 0.5f}},
      {&top, "Top", {0.5f, 0}, {0.5f, 1}},            {&bottom, "Bottom", {0.5f, 1}, {0.5f, 0}},
      {&bottomLeft, "BottomLeft", {0, 1}, {1, 0}},    {&bottomRight, "BottomRight", {1, 1}, {0, 0}},
      {&topRight, "TopRight", {1, 0}, {1, 1}},        {&topLeft, "TopLeft", {0, 0}, {0, 1}},
  };
  for (const Spec& s : specs) {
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
  UpdateBorder(HoleSize());
}

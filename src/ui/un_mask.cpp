/*
 * Closes a frame of eight panels around a target, leaving a hole through which it can be tapped.
 * Execute blocks input, places the mask over the target and tweens the hole from a wide size to
 * its final one; CameraMove blocks input the same way while the camera travels. Their tweens all
 * carry this component as target, so Execute and RemoveUnmask can stop whatever is still running.
 * BuildPanels creates the panels that UpdateBorder lays out for each hole size.
 */
#include "ui/un_mask.h"

#include "platform/camera.h"
#include "platform/canvas_walker.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"

namespace {

// The walk goes on to the top without stopping, so the outermost enabled canvas decides and the
// mode of a nested one is ignored.
bool RendersInCameraSpace(const platform::GameObject* target) {
  platform::Canvas* root = nullptr;
  for (const platform::GameObject* o = target; o; o = o->parent()) {
    if (auto* c = o->GetComponent<platform::Canvas>(); c && c->enabled()) root = c;
  }
  return root && root->renderMode == platform::RenderMode::ScreenSpaceCamera;
}

// False for a target under no enabled canvas or only under world-space ones; Execute then has to
// project its position through the camera.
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
  // Also drops a CameraMove still under way, together with its pending onComplete.
  platform::Tween::KillTweensOf(this);
  Block();
  // The hole lives on a screen canvas; a target in the world is found through the camera.
  // The middle of the target, whatever its pivot.
  platform::Vector3 p = target->transform().position();
  if (auto* rt = target->GetComponent<platform::RectTransform>()) {
    platform::Vector2 c = rt->rect().center();
    // position() is the pivot, so the rect's centre is added in local space: a 200 x 100 rect with
    // its pivot in the lower left corner has its centre at (100, 50).
    p = target->transform().TransformPoint({c.x, c.y, 0});
  }
  if (!InScreenCanvas(target)) {
    if (platform::Camera* cam = platform::Camera::main()) p = cam->WorldToScreenPoint(p);
  }
  mask->transform()->SetPosition({p.x, p.y, mask->transform()->position().z});
  float s = rateStartDistance;
  // Outside a camera-space canvas both factors grow as the screen rate falls: with a rate of 0.8,
  // e = 1.5 becomes 1.5 + 0.2 * 1.5 = 1.8. A rate of 1 changes nothing.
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
  // Sets the wide hole at once, so the old size does not show during the delay.
  UpdateBorder(start);
  // speed is the duration of the closing, so a larger value closes more slowly. With size 100, s =
  // 3 and e = 1.2 the hole goes from 300 to 120 and measures 210 at k = 0.5.
  platform::Tween::Float(0, 1, speed,
                         [this, start, end](float k) { UpdateBorder(start + (end - start) * k); })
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
      });
}

void UnMask::CameraMove(float y, float duration, std::function<void()> onComplete) {
  Block();
  if (platform::Camera* cam = platform::Camera::main()) {
    platform::Transform* t = cam->transform();
    platform::Tween::Float(t->position().y, y, duration,
                           [t](float v) {
                             // Reads the position again at each step, so x and z keep changes made
                             // elsewhere during the move.
                             platform::Vector3 p = t->position();
                             t->SetPosition({p.x, v, p.z});
                           })
        .SetTarget(this)
        .SetLink(gameObject());
  }
  // Stands outside the camera check, so the callback is scheduled even when there is no main
  // camera.
  platform::Tween::DelayedCall(duration + 0.1f, std::move(onComplete))
      .SetTarget(this)
      .SetLink(gameObject());
}

void UnMask::RemoveUnmask() {
  // Must come first: a fade still running would raise the alpha again after it is set to 0.
  platform::Tween::KillTweensOf(this);
  if (mobileTouchCamera) mobileTouchCamera->SetEnabled(true);
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
  }
  if (maskImage) maskImage->raycastTarget = false;
}

void UnMask::UpdateBorder(platform::Vector2 hole) {
  if (mask) mask->SetSizeDelta(hole);
  // Each panel is anchored to an edge or corner of the mask and moved across the hole, so some end
  // up opposite to their name. The right edge of left rests on the mask's left edge; moved by a =
  // hole.x + UNMASK_SIZE, the panel covers the strip from the hole's right edge outwards. The two
  // bottom corners swap sides the same way, while top, bottom and the top corners match their
  // names.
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
    // Address of the member that receives the created panel, so one loop can fill all eight.
    platform::RectTransform** slot;
    const char* name;
    platform::Vector2 anchor, pivot;
  };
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
    // Both anchors on one point keep sizeDelta equal to the panel's real size. These anchors and
    // pivots belong with the offsets in UpdateBorder; change them together.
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

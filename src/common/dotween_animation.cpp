/*
 * Builds short scale, rotation, move and fade animations for interface and scene objects. Most
 * presets check for a null object, put it in its starting state at once, then chain timed steps
 * into a sequence or start one looping tween. Start values such as signs and angles are read when
 * the preset is called, so the state of the object at that moment shapes the whole animation. The
 * reward icon effect is different: it returns nothing and uses a delayed routine to switch from
 * its endless pulse to its fade.
 */
#include "common/dotween_animation.h"

#include "common/delay_call_master.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/tween_manager.h"

using platform::Ease;
using platform::LoopType;
using platform::Sequence;
using platform::Tween;
using platform::Vector3;

namespace {

// Zero counts as positive, so an object scaled to nothing grows back unmirrored instead of staying
// at 0.
float SignOf(float v) {
  return v < 0.f ? -1.f : 1.f;
}

struct Signs {
  float x, y;
};

Signs SignsOf(const platform::Transform* t) {
  Vector3 s = t->localScale();
  return {SignOf(s.x), SignOf(s.y)};
}

// x and y are read when the tween is built, not when its turn in a sequence comes, so they are the
// angles from before the first step.
Tween RotateZ(platform::Transform* t, float z, float time) {
  Vector3 e = t->eulerAngles();
  return Tween::Rotate(t, {e.x, e.y, z}, time, platform::RotateMode::Fast);
}

Sequence Missing(const char* preset) {
  platform::TweenManager::Warn(std::string(preset) + " without a transform");
  return Sequence();
}

}  // namespace

Sequence DOTweenAnimation::AnimationButtonClick(Transform* transform) {
  if (!transform) return Missing("AnimationButtonClick");
  auto [sx, sy] = SignsOf(transform);
  Sequence s = Sequence::Create();
  // The wiggle to -2 degrees is joined to the pop, so both start at 0.035 s. The pop ends at 0.105
  // s, the swing to 2 degrees at 0.1225 s, the return to 0 at 0.14 s and the settling at 0.21 s.
  s.Append(Tween::Scale(transform, Vector3{0.8f * sx, 0.8f * sy, 1}, 0.035f))
      .Append(Tween::Scale(transform, Vector3{1.1f * sx, 1.1f * sy, 1}, 0.07f))
      .Join(RotateZ(transform, -2.f, 0.035f))
      .Append(RotateZ(transform, 2.f, 0.0175f))
      .Append(Tween::Rotate(transform, Vector3{0, 0, 0}, 0.0175f))
      .Append(Tween::Scale(transform, Vector3{sx, sy, 1}, 0.07f))
      .SetTarget(transform);
  return s;
}

Sequence DOTweenAnimation::AnimationButtonSpringy(Transform* transform) {
  if (!transform) return Missing("AnimationButtonSpringy");
  auto [sx, sy] = SignsOf(transform);
  Sequence s = Sequence::Create();
  s.Append(Tween::Scale(transform, Vector3{1.2f * sx, 0.8f * sy, 0}, 0.025f))
      .Append(Tween::Scale(transform, Vector3{0.85f * sx, 1.15f * sy, 0}, 0.1f))
      .AppendInterval(0.0925f)
      .Append(Tween::Scale(transform, Vector3{1.1f * sx, 0.9f * sy, 0}, 0.05f))
      .Append(Tween::Scale(transform, Vector3{sx, sy, 0}, 0.025f))
      .SetTarget(transform);
  return s;
}

Tween DOTweenAnimation::AnimationButtonZoomOut(Transform* transform) {
  if (!transform) return Missing("AnimationButtonZoomOut");
  // The yoyo returns to the scale it started from, so old tweens are stopped and the scale put
  // back to 1 first; otherwise a press in mid-pulse could settle at, say, 1.2.
  Tween::KillTweensOf(transform);
  transform->SetLocalScale(Vector3::one());
  return Tween::Scale(transform, 1.3f, 0.15f).SetLoops(2, LoopType::Yoyo);
}

Sequence DOTweenAnimation::AnimationArrowUp(Transform* transform) {
  if (!transform) return Missing("AnimationArrowUp");
  auto [sx, sy] = SignsOf(transform);
  // Kept so that the swing ends where it began: from 90 it goes to 75, then to 105 and 75 three
  // times, then back to 90.
  float r = transform->eulerAngles().z;  // [0, 360)
  Sequence s = Sequence::Create();
  s.Append(Tween::Scale(transform, Vector3{1.2f * sx, 1.2f * sy, 0}, 0.1f))
      .Append(RotateZ(transform, r - 15, 0.4f));
  for (int i = 0; i < 3; ++i) {
    s.Append(RotateZ(transform, r + 15, 0.2f)).Append(RotateZ(transform, r - 15, 0.2f));
  }
  s.Append(RotateZ(transform, r, 0.4f))
      .Append(Tween::Scale(transform, Vector3{sx, sy, 0}, 0.1f))
      .SetTarget(transform);
  return s;
}

Sequence DOTweenAnimation::AnimationTagHot(platform::GameObject* image, Opacity imageOpacity) {
  if (!image) return Missing("AnimationTagHot");
  Transform* t = &image->transform();
  // Size and opacity are set before the object is activated, so it does not show up in its old
  // state.
  t->SetLocalScale({2, 2, 2});
  if (imageOpacity.setter) imageOpacity.setter(0.f);
  image->SetActive(true);
  if (!imageOpacity.owner) imageOpacity.owner = image;
  Sequence s = Sequence::Create();
  s.Append(Tween::To(std::move(imageOpacity), 1.f, 0.1f))
      .Join(Tween::Scale(t, 1.f, 0.25f).SetEase(Ease::InBack))
      .SetTarget(t);
  return s;
}

Sequence DOTweenAnimation::AnimationShowPopup(Transform* transform, Opacity group, float time) {
  if (!transform) return Missing("AnimationShowPopup");
  auto [sx, sy] = SignsOf(transform);
  // The signs have to be read before this line: once the scale is 0, both would come out positive.
  transform->SetLocalScale(Vector3::zero());
  Sequence s = Sequence::Create();
  s.Append(Tween::Scale(transform, Vector3{1.1f * sx, 0.9f * sy, 1}, 0.05f * time));
  // Joined before the next Append, so the fade starts with the first step. `time` is a factor, not
  // seconds: 2 gives a 0.025 s fade within a 0.2 s popup.
  if (group.setter) s.Join(Tween::To(std::move(group), 1.f, 0.0125f * time));
  s.Append(Tween::Scale(transform, Vector3{0.9f * sx, 1.1f * sy, 1}, 0.025f * time))
      .Append(Tween::Scale(transform, Vector3{sx, sy, 1}, 0.025f * time))
      .SetTarget(transform);
  return s;
}

Sequence DOTweenAnimation::AnimationPopupHide(Transform* transform, Opacity group, float time) {
  if (!transform) return Missing("AnimationPopupHide");
  auto [sx, sy] = SignsOf(transform);
  Sequence s = Sequence::Create();
  // Ending at 0.001 instead of 0 keeps the sign in the scale, so a later AnimationShowPopup still
  // sees a mirrored object as mirrored.
  s.Append(Tween::Scale(transform, Vector3{sx, 1.2f * sy, 1}, 0.0375f * time))
      .Append(Tween::Scale(transform, Vector3{0.001f * sx, 0.001f * sy, 1}, 0.025f * time));
  if (group.setter) s.Join(Tween::To(std::move(group), 0.f, 0.025f * time));
  s.SetTarget(transform);
  return s;
}

Sequence DOTweenAnimation::AnimationObjectShow(Transform* transform, platform::GameObject* object,
                                               const Opacity& /*group*/) {
  if (!transform) return Missing("AnimationObjectShow");
  // `object` is set to zero size before it is activated; the growing steps below act on
  // `transform`.
  if (object) {
    object->transform().SetLocalScale(Vector3::zero());
    object->SetActive(true);
  }
  Sequence s = Sequence::Create();
  s.Append(Tween::Scale(transform, 1.2f, 0.2f))
      .Append(Tween::Scale(transform, 0.9f, 0.05f))
      .Append(Tween::Scale(transform, 1.f, 0.05f))
      .SetTarget(transform);
  return s;
}

Tween DOTweenAnimation::AnimationMachineMake(Transform* transform) {
  if (!transform) return Missing("AnimationMachineMake");
  Vector3 s = transform->localScale();
  // The target is relative to the scale at the call, such as y from 1 to 0.92, so start this on a
  // machine at rest; a call in mid-squash takes another 0.08 off.
  return Tween::Scale(transform, Vector3{s.x, s.y - 0.08f, s.z}, 0.25f)
      .SetLoops(-1, LoopType::Yoyo);
}

Tween DOTweenAnimation::AnimationMachineItemMake(Transform* transform) {
  if (!transform) return Missing("AnimationMachineItemMake");
  transform->SetLocalEulerAngles(Vector3::zero());
  // The world x scale sets both the side and the size of the tilt: -26 degrees at 1, 26 at -1, -13
  // at 0.5.
  return RotateZ(transform, -26.f * transform->lossyScale().x, 0.2f).SetLoops(-1, LoopType::Yoyo);
}

Sequence DOTweenAnimation::AnimationConstructionBuild(Transform* construction, float startSize) {
  if (!construction) return Missing("AnimationConstructionBuild");
  construction->SetLocalScale({1, startSize, 1});
  Sequence s = Sequence::Create();
  // The overshoots shrink from 6 to 5 to 3 percent before y settles at 1; x and z stay at 1.
  for (float y : {1.06f, 0.95f, 1.03f, 1.f}) {
    s.Append(Tween::Scale(construction, Vector3{1, y, 1}, 0.1f));
  }
  s.SetTarget(construction);
  return s;
}

Tween DOTweenAnimation::AnimationArrowDown(Transform* transform) {
  if (!transform) return Missing("AnimationArrowDown");
  // The target is a place in the parent's space, not an offset: the arrow swings between its
  // position at the call and (0, 0.7, 0).
  return Tween::LocalMove(transform, {0, 0.7f, 0}, 0.7f).SetLoops(-1, LoopType::Yoyo);
}

void DOTweenAnimation::AnimationMagnetFly(platform::GameObject* icon, Vector3 start,
                                          const std::string& info, float explodeTime,
                                          platform::Component* mono) {
  if (!icon) return;
  Transform* t = &icon->transform();
  Vector3 p = t->position();
  t->SetPosition({start.x, start.y, p.z});
  platform::Text* text = nullptr;
  if (t->childCount() > 0) {
    platform::GameObject* child = t->GetChild(0)->gameObject();
    text = child->GetComponent<platform::Text>();
    if (text) text->SetText(info);
    child->SetActive(true);
  }
  // An icon that was used before may still be pulsing or faded out, so its tweens are stopped and
  // its alpha is restored.
  Tween::KillTweensOf(t);
  auto* image = icon->GetComponent<platform::Image>();
  if (image) {
    Tween::KillTweensOf(image);
    image->color.a = 1;
  }
  // The pulse follows the pop as its own endless tween (a sequence would play it once).
  Tween::Scale(t, 1.75f, 0.25f).SetEase(Ease::OutBack).OnComplete([t] {
    Tween::Scale(t, 2.f, 0.35f).SetLoops(-1, LoopType::Yoyo);
  });
  // Without a component to run the timer, the icon goes on pulsing and does not fade.
  if (!mono) return;
  // Raw pointers are held until the timer fires, so the icon has to exist for at least explodeTime
  // seconds more.
  mono->StartRoutine(KVR::Common::DelayCallMaster::WaitAndDoIE(explodeTime, [t, image] {
    if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(false);
    // The endless pulse has to stop before the shrink starts, or both would drive the same scale.
    Tween::KillTweensOf(t);
    Tween::Scale(t, 1.f, 1.5f).SetEase(Ease::OutQuad);
    if (image) {
      Tween::KillTweensOf(image);
      image->color.a = 1;
      Tween::To(platform::tween_props::Alpha(image), 0.f, 2.f).SetEase(Ease::Linear);
    }
  }));
}

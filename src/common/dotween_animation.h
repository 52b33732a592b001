#pragma once
// The game's named tween presets: the durations, scales, angles, eases and loops that give
// buttons, popups, notices and machines their look. Every preset keeps the signs of the
// object's current x and y scale, so a mirrored object stays mirrored; rotations go to
// absolute angles the short way. Each returns its running tween (a sequence where it has
// steps), targeted at the transform so stopping the object's tweens stops it.
//
// Interface pieces (a group's opacity, an image's opacity) come in as tween properties; the
// interface types add one-line overloads that build them.

#include <string>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/tween.h"
#include "platform/tween_ui.h"

class DOTweenAnimation {
 public:
  using Transform = platform::Transform;
  using Opacity = platform::TweenProperty<float>;

  // Press: squash, pop with a small wiggle, settle. 0.21 s.
  static platform::Sequence AnimationButtonClick(Transform* transform);
  // Springy press: stretch wide, tall, pause, wide, settle. 0.2925 s.
  static platform::Sequence AnimationButtonSpringy(Transform* transform);
  // Stops the object's tweens, then pulses scale 1 -> 1.3 -> 1. 0.3 s.
  static platform::Tween AnimationButtonZoomOut(Transform* transform);
  // Attention wiggle about the current z angle. 2.2 s.
  static platform::Sequence AnimationArrowUp(Transform* transform);
  // "Hot" stamp: appears at double size and lands with in-back. 0.25 s.
  static platform::Sequence AnimationTagHot(platform::GameObject* image, Opacity imageOpacity);
  // Popup show and hide over 0.1 x time and 0.0625 x time seconds.
  static platform::Sequence AnimationShowPopup(Transform* transform, Opacity group, float time);
  static platform::Sequence AnimationPopupHide(Transform* transform, Opacity group, float time);
  // Pops `object` in (scale 0, shown) by scaling `transform`; 0.3 s. The group is not animated.
  static platform::Sequence AnimationObjectShow(Transform* transform, platform::GameObject* object,
                                                const Opacity& group);
  // Endless while cooking: the machine squashes 0.08 in y, its item wobbles.
  static platform::Tween AnimationMachineMake(Transform* transform);
  static platform::Tween AnimationMachineItemMake(Transform* transform);
  // Construction rising from `startSize` in y with a little bounce. 0.4 s.
  static platform::Sequence AnimationConstructionBuild(Transform* construction, float startSize);
  // Endless bob of the construction arrow.
  static platform::Tween AnimationArrowDown(Transform* transform);

  // One icon of an animated reward burst (an image with a text as its first child): placed at
  // `start` (x, y; its z kept), shows `info`, pops to 1.75 and pulses 1.75 <-> 2; after
  // `explodeTime` seconds (a routine on `mono`) the text hides, it shrinks back to 1 in 1.5 s and
  // fades out over 2 s.
  static void AnimationMagnetFly(platform::GameObject* icon, platform::Vector3 start,
                                 const std::string& info, float explodeTime,
                                 platform::Component* mono);

  // The same presets on the interface types.
  static platform::Sequence AnimationTagHot(platform::Image* image) {
    return image ? AnimationTagHot(image->gameObject(), platform::tween_props::Alpha(image))
                 : AnimationTagHot(nullptr, Opacity{});
  }
  static platform::Sequence AnimationShowPopup(Transform* transform, platform::CanvasGroup* group,
                                               float time) {
    return AnimationShowPopup(transform, group ? platform::tween_props::Alpha(group) : Opacity{},
                              time);
  }
  static platform::Sequence AnimationPopupHide(Transform* transform, platform::CanvasGroup* group,
                                               float time) {
    return AnimationPopupHide(transform, group ? platform::tween_props::Alpha(group) : Opacity{},
                              time);
  }
};

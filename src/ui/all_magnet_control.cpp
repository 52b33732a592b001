/*
 * Finds the burst set up for a reward kind, plays it and runs the caller's completion when it has
 * landed. Each kind of start first calls Prepare, which checks the entry and its canvas, then
 * gives the control one function that dresses each icon and another that ends in OnArrived. When
 * Prepare returns null the completion runs at once, with no burst.
 */
#include "ui/all_magnet_control.h"

#include "common/dotween_animation.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/particle_system.h"
#include "platform/transform.h"
#include "platform/tween.h"

using platform::GameObject;

void AllMagnetControl::OnRegisterEvent() {
  instance_ = this;
}

void AllMagnetControl::OnDestroyed() {
  if (instance_ == this) instance_ = nullptr;
}

MagnetObject* AllMagnetControl::Prepare(MagnetType magnetType) {
  auto index = static_cast<size_t>(magnetType);
  // A negative kind would become a huge index through the cast, so this one comparison rejects
  // both ends of the range.
  if (index >= magnetObjects.size() || !magnetObjects[index].control) {
    platform::Log::Error("reward fly-in: no burst set up for kind " +
                         std::to_string(static_cast<int>(magnetType)));
    return nullptr;
  }
  MagnetObject& kind = magnetObjects[index];
  // The canvas is taken from the topmost ancestor and then kept for later bursts. If that root has
  // none, the pointer stays null and the search is repeated next time.
  if (!kind.control->parentCanvas) {
    platform::Transform* root = transform();
    while (root->parent()) root = root->parent();
    kind.control->parentCanvas = root->gameObject()->GetComponent<platform::Canvas>();
  }
  return &kind;
}

void AllMagnetControl::OnArrived(MagnetObject& kind, const OnCompleteCallBack& callback) {
  if (GameObject* target = kind.control->magnetTrans) {
    DOTweenAnimation::AnimationButtonZoomOut(&target->transform());
  }
  if (kind.particleEndMagnet) kind.particleEndMagnet->Play();
  if (kind.audioEnd) kind.audioEnd->RaiseEvent();
  // Runs last, because the callback may close the screen these effects belong to.
  if (callback) callback();
}

void AllMagnetControl::StartMagnetControl(MagnetType magnetType, const std::string& info,
                                          OnCompleteCallBack onCompleteCallBack) {
  StartMagnetControl(magnetType, info, nullptr, std::move(onCompleteCallBack));
}

void AllMagnetControl::StartMagnetControl(MagnetType magnetType, const std::string& info,
                                          platform::Transform* startPoint,
                                          OnCompleteCallBack onCompleteCallBack) {
  MagnetObject* kind = Prepare(magnetType);
  if (!kind) {
    // The reward must still be credited even when its effect is missing.
    if (onCompleteCallBack) onCompleteCallBack();
    return;
  }
  MagnetCoinControl* control = kind->control;
  // Read as a value now, so the icon function holds a position and not a pointer to startPoint,
  // which may be gone when it runs.
  platform::Vector3 start = startPoint ? startPoint->position() : control->transform()->position();
  float explode = control->explodeSession.time;
  // The completion keeps an index and looks the entry up on arrival; a pointer into magnetObjects
  // would dangle if the vector grew meanwhile.
  size_t index = static_cast<size_t>(magnetType);
  control->Play(
      [start, info, explode, control](GameObject* icon) {
        DOTweenAnimation::AnimationMagnetFly(icon, start, info, explode, control);
      },
      nullptr,
      [this, index, onCompleteCallBack] { OnArrived(magnetObjects[index], onCompleteCallBack); });
}

void AllMagnetControl::StartMagnetControlNoAnimtion(MagnetType magnetType, const std::string&,
                                                    platform::Transform* startPoint,
                                                    OnCompleteCallBack onCompleteCallBack) {
  MagnetObject* kind = Prepare(magnetType);
  if (!kind) {
    if (onCompleteCallBack) onCompleteCallBack();
    return;
  }
  size_t index = static_cast<size_t>(magnetType);
  // An icon reused after an animated burst would still be faded and enlarged: reset it.
  auto plain = [](GameObject* icon) {
    platform::Transform* t = &icon->transform();
    // Tweens are killed before the reset, since a running one would overwrite the scale or alpha
    // on its next step.
    platform::Tween::KillTweensOf(t);
    t->SetLocalScale(platform::Vector3::one());
    if (auto* image = icon->GetComponent<platform::Image>()) {
      platform::Tween::KillTweensOf(image);
      image->color.a = 1;
    }
    // The first child is switched off because plain icons show no text.
    if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(false);
  };
  auto done = [this, index, onCompleteCallBack] {
    OnArrived(magnetObjects[index], onCompleteCallBack);
  };
  if (startPoint) {
    kind->control->Play(startPoint, plain, nullptr, done);
  } else {
    kind->control->Play(plain, nullptr, done);
  }
}

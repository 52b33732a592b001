#pragma once
// Tweens: animate a property from its current value to a target over a duration.
//
//   Tween::Scale(t, 1.2f, 0.2f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo);
//   Sequence s = Sequence::Create();
//   s.Append(Tween::Move(t, {1, 0, 0}, 0.5f)).Join(Tween::Rotate(t, {0, 0, 90}, 0.5f));
//
// A tween starts in the frame it was made (its first step is that frame's tween phase) and is
// killed when it completes. Handles are cheap shared references: a handle to a killed tween
// stays valid and ignores every call. A tween on a scene object stops silently once the object
// is destroyed (TweenLink), so callbacks never see a dead target.
//
// Property types plug in through TweenProperty: a getter, a setter and the object they belong
// to (Tween::To). Transform tweens are the ready-made ones below.

#include <functional>
#include <memory>
#include <string>

#include "platform/animation_curve.h"
#include "platform/ease.h"
#include "platform/math.h"
#include "platform/tween_core.h"

namespace platform {

class GameObject;
class Transform;

enum class RotateMode {
  Fast,           // the shortest way to the target angles (at most 180 degrees per axis)
  FastBeyond360,  // the literal difference: 0 -> 720 turns twice
};

// One animatable property of some object. `target` is what kill-by-target matches; `owner`
// is the scene object whose destruction stops the tween (both may be null).
template <class T>
struct TweenProperty {
  std::function<T()> getter;
  std::function<void(const T&)> setter;
  const void* target = nullptr;
  GameObject* owner = nullptr;
};

class Sequence;

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  bool valid() const { return static_cast<bool>(core_); }
  bool IsActive() const { return core_ && !core_->killed; }
  bool IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }
  bool IsComplete() const { return core_ && core_->complete; }
  // One loop, or all loops (infinite when endless); the delay is not included.
  float Duration(bool includeLoops = true) const;
  // Time played since the delay ended.
  float Elapsed() const { return core_ ? static_cast<float>(core_->position) : 0.f; }
  int CompletedLoops() const { return core_ ? core_->CompletedLoops() : 0; }
  const void* target() const { return core_ ? core_->target : nullptr; }
  TweenCore* core() const { return core_.get(); }
  const std::shared_ptr<TweenCore>& shared() const { return core_; }

  // Settings, to be given before the tween starts (in the frame it was made).
  Tween& SetEase(Ease ease);
  Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.f);
  Tween& SetEase(AnimationCurve curve);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  Tween& SetRelative(bool relative = true);
  // Jumps to the given end value now and tweens back to the current value.
  Tween& From();
  // true: real time, unaffected by the time scale (keeps running while the game is paused).
  Tween& SetUpdate(bool isIndependentUpdate);
  Tween& SetTarget(const void* target);
  // Stops the tween (silently) when `object` is destroyed.
  Tween& SetLink(GameObject* object);

  Tween& OnStart(TweenCallback callback);
  Tween& OnUpdate(TweenCallback callback);
  Tween& OnStepComplete(TweenCallback callback);  // end of every loop
  Tween& OnComplete(TweenCallback callback);
  Tween& OnKill(TweenCallback callback);

  void Pause();
  void Play();
  // Jumps to the end (callbacks fire) and kills; an endless tween is only killed.
  void Complete() { Kill(true); }
  void Kill(bool complete = false);

  // --- Factories ---
  template <class T>
  static Tween To(TweenProperty<T> property, T endValue, float duration);
  template <class T>
  static Tween To(std::function<T()> getter, std::function<void(const T&)> setter, T endValue,
                  float duration) {
    return To(TweenProperty<T>{std::move(getter), std::move(setter)}, endValue, duration);
  }
  // `from` to `to`, each value handed to `onValue`.
  static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
  // A call after `delay` seconds (real seconds when ignoreTimeScale).
  static Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = false);

  // World position, and local position.
  static Tween Move(Transform* t, Vector3 end, float duration);
  static Tween MoveX(Transform* t, float endX, float duration);
  static Tween MoveY(Transform* t, float endY, float duration);
  static Tween LocalMove(Transform* t, Vector3 end, float duration);
  static Tween LocalMoveX(Transform* t, float endX, float duration);
  static Tween LocalMoveY(Transform* t, float endY, float duration);
  // Local scale.
  static Tween Scale(Transform* t, Vector3 end, float duration);
  static Tween Scale(Transform* t, float uniform, float duration);
  static Tween ScaleX(Transform* t, float endX, float duration);
  static Tween ScaleY(Transform* t, float endY, float duration);
  // World rotation, and local rotation, as Euler degrees.
  static Tween Rotate(Transform* t, Vector3 endDegrees, float duration,
                      RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform* t, Vector3 endDegrees, float duration,
                           RotateMode mode = RotateMode::Fast);
  // Hops of `power` units up (world y) while moving to `end`; ends exactly at `end`.
  static Tween Jump(Transform* t, Vector3 end, float power, int numJumps, float duration,
                    bool isLocal = false);
  // Shakes the position around where it was and returns there. `vibrato` shakes per second,
  // `randomness` in degrees (0 to 180) of how far each direction may stray from the opposite of
  // the last one; `snapping` rounds to whole units; `fadeOut` shrinks the shakes to 0.
  static Tween ShakePosition(Transform* t, float duration, float strength = 1.f, int vibrato = 10,
                             float randomness = 90.f, bool snapping = false, bool fadeOut = true);

  // Kills the top-level tweens of `target` (a Transform for the shortcuts above).
  static int KillTweensOf(const void* target, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const void* target);

 protected:
  // Hands a new tween to the manager with the default ease, its target and its owner's life.
  static Tween Register(std::shared_ptr<TweenCore> core, const void* target, GameObject* owner);

  std::shared_ptr<TweenCore> core_;
};

class Sequence : public Tween {
 public:
  Sequence() = default;
  static Sequence Create();

  // After the end of everything added so far.
  Sequence& Append(const Tween& tween);
  // At the start of the tween added last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atPosition, const Tween& tween);
  // At 0, moving everything added so far later by the tween's length.
  Sequence& Prepend(const Tween& tween);
  Sequence& AppendInterval(float interval);
  Sequence& PrependInterval(float interval);
  Sequence& AppendCallback(TweenCallback callback);
  Sequence& InsertCallback(float atPosition, TweenCallback callback);

 private:
  explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}
  SequenceCore* seq() const;
};

template <class T>
Tween Tween::To(TweenProperty<T> property, T endValue, float duration) {
  auto core = std::make_shared<TweenerCore<T>>(std::move(property.getter),
                                               std::move(property.setter), endValue, duration);
  return Register(std::move(core), property.target, property.owner);
}

}  // namespace platform

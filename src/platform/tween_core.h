#pragma once
// The tween engine's inner objects. Game code holds them through the Tween and Sequence
// handles of tween.h; this header is for the engine and for new kinds of tween.
//
// Time model: a tween waits `delay`, then plays `loops` loops of `duration` seconds. `position`
// is the time played since the delay ended; every change of state goes through Goto(position),
// so a frame step, a completion and a sequence driving its children all pass through the same
// callbacks in the same order (update, step complete, complete).

#include <functional>
#include <memory>
#include <vector>

#include "platform/animation_curve.h"
#include "platform/ease.h"
#include "platform/math.h"

namespace platform {

enum class LoopType {
  Restart,      // every loop plays from the start again
  Yoyo,         // odd loops play backwards
  Incremental,  // every loop continues from where the last one ended
};

using TweenCallback = std::function<void()>;

// Flips to false when the object a tween writes to is destroyed; see TweenLink.
struct TweenTargetLife {
  bool alive = true;
};

class TweenCore {
 public:
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;
  virtual ~TweenCore() = default;

  // Settings; they only take effect when changed before the tween starts.
  float duration = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  float delay = 0;
  bool unscaled = false;  // real time: keeps running while the time scale is 0
  Ease ease = Ease::OutQuad;
  float overshootOrAmplitude = kEaseOvershoot;
  float period = 0;
  std::shared_ptr<const AnimationCurve> curve;  // replaces `ease` when set
  bool relative = false;                        // the end value is added to the start value
  const void* target = nullptr;                 // what kill-by-target matches
  std::vector<std::shared_ptr<const TweenTargetLife>> lives;  // every object it writes to
  TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

  // State.
  double delayElapsed = 0;
  double position = 0;
  bool started = false;  // start values captured, onStart fired
  bool playing = true;
  bool complete = false;
  bool killed = false;
  bool nested = false;  // owned and driven by a sequence, not by the manager

  bool isSequence() const { return isSequence_; }
  bool endless() const { return loops < 0; }
  // duration x loops; infinite when endless.
  double FullDuration() const;
  int CompletedLoops() const;
  bool TargetsAlive() const;
  float Eased(float fraction) const;

  // Plays to `pos` (clamped to the tween's length), starting the tween first when needed.
  void Goto(double pos, bool silent);
  // Back to the state before the first update (start values shown), without callbacks.
  void Rewind();
  // One frame of the manager: the delay first, then Goto(position + dt).
  void Advance(double dt);
  // Completes first when asked (an endless tween has no end and is killed where it is), then
  // fires onKill and drops every callback and accessor, so nothing they captured is kept or
  // touched again.
  void Kill(bool completeFirst);
  // The target is gone: killed without any callback.
  void KillSilently();
  // Swaps start and end: the property jumps to the end value now and tweens back.
  virtual void MakeFrom() {}

 protected:
  explicit TweenCore(bool isSequence) : isSequence_(isSequence) {}
  // Captures start values; false when the tween cannot run.
  virtual bool Startup() { return true; }
  // Shows loop `loop` at `fraction` of its length, the yoyo direction already applied.
  virtual void Apply(int loop, float fraction) = 0;
  virtual void RewindState() { Apply(0, 0.f); }
  virtual void Release();

 private:
  void Render(double pos);
  void RenderLoopEnd(long long loop);

  bool isSequence_;
};

// Plain arithmetic on the value types a tween can animate.
namespace tween_math {
inline float Add(float a, float b) {
  return a + b;
}
inline float Sub(float a, float b) {
  return a - b;
}
inline float Mul(float a, float s) {
  return a * s;
}
inline Vector2 Add(Vector2 a, Vector2 b) {
  return a + b;
}
inline Vector2 Sub(Vector2 a, Vector2 b) {
  return a - b;
}
inline Vector2 Mul(Vector2 a, float s) {
  return a * s;
}
inline Vector3 Add(Vector3 a, Vector3 b) {
  return a + b;
}
inline Vector3 Sub(Vector3 a, Vector3 b) {
  return a - b;
}
inline Vector3 Mul(Vector3 a, float s) {
  return a * s;
}
inline Color Add(Color a, Color b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color Sub(Color a, Color b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color Mul(Color a, float s) {
  return {a.r * s, a.g * s, a.b * s, a.a * s};
}
}  // namespace tween_math

// A tween of one value reached through a getter and a setter: every property tween is one.
template <class T>
class TweenerCore : public TweenCore {
 public:
  TweenerCore(std::function<T()> get, std::function<void(const T&)> set, T end, float dur)
      : TweenCore(false), getter(std::move(get)), setter(std::move(set)), endValue(end) {
    duration = dur;
  }

  std::function<T()> getter;
  std::function<void(const T&)> setter;
  T startValue{};
  T endValue{};
  T changeValue{};
  bool startGiven = false;

  void MakeFrom() override {
    if (started || !getter || !setter) return;
    T current = getter();
    startValue = relative ? tween_math::Add(current, endValue) : endValue;
    endValue = current;
    relative = false;
    startGiven = true;
    setter(startValue);
  }
  // Starts from `value` instead of the property's value when the tween starts.
  void SetStartValue(T value) {
    startValue = value;
    startGiven = true;
  }

 protected:
  bool Startup() override {
    if (!getter || !setter) return false;
    if (!startGiven) startValue = getter();
    if (relative) endValue = tween_math::Add(startValue, endValue);
    AdjustStart();
    changeValue = tween_math::Sub(endValue, startValue);
    return true;
  }
  // Hook for kinds that pick their own way to the end (rotation the short way).
  virtual void AdjustStart() {}

  void Apply(int loop, float fraction) override {
    if (!setter) return;
    float e = Eased(fraction);
    bool incremental = loopType == LoopType::Incremental && loop > 0;
    T base = incremental ? tween_math::Add(startValue, tween_math::Mul(changeValue, float(loop)))
                         : startValue;
    // The ends are written exactly so a tween lands on the very value it was given.
    if (e == 1.f && !incremental) {
      setter(endValue);
    } else if (e == 0.f) {
      setter(base);
    } else {
      setter(tween_math::Add(base, tween_math::Mul(changeValue, e)));
    }
  }
  void Release() override {
    TweenCore::Release();
    getter = nullptr;
    setter = nullptr;
  }
};

// A tween with its own start capture and evaluation (jumps, shakes, delayed calls).
class CustomTweenCore : public TweenCore {
 public:
  CustomTweenCore() : TweenCore(false) {}
  std::function<bool()> startup;  // false: cannot run
  // loop, linear progress in the loop, eased progress
  std::function<void(int, float, float)> apply;

 protected:
  bool Startup() override { return startup ? startup() : true; }
  void Apply(int loop, float fraction) override {
    if (apply) apply(loop, fraction, Eased(fraction));
  }
  void Release() override {
    TweenCore::Release();
    startup = nullptr;
    apply = nullptr;
  }
};

// Children laid out on a timeline. The timeline itself runs linearly; children keep their eases.
class SequenceCore : public TweenCore {
 public:
  SequenceCore() : TweenCore(true) { ease = Ease::Linear; }

  struct Child {
    std::shared_ptr<TweenCore> tween;
    double start = 0;
    double length = 0;  // the child's full duration on the timeline
  };
  const std::vector<Child>& children() const { return children_; }

  // Each returns false (and adds nothing) when the sequence already started or the tween
  // cannot be nested.
  bool Insert(double at, std::shared_ptr<TweenCore> tween);
  bool Append(std::shared_ptr<TweenCore> tween);
  bool Join(std::shared_ptr<TweenCore> tween);
  bool Prepend(std::shared_ptr<TweenCore> tween);
  bool AppendInterval(double interval);
  bool PrependInterval(double interval);
  bool InsertCallback(double at, TweenCallback callback);
  bool AppendCallback(TweenCallback callback) {
    return InsertCallback(duration, std::move(callback));
  }

  // Kills the children with the sequence.
  void KillChildren();

 protected:
  void Apply(int loop, float fraction) override;
  void RewindState() override;
  void Release() override;

 private:
  bool CanChange() const;
  bool Adopt(const std::shared_ptr<TweenCore>& tween);
  void Shift(double by);
  void MoveChildren(double from, double to);

  std::vector<Child> children_;
  double lastStart_ = 0;  // where Join places a tween
  double lastTime_ = 0;   // timeline position last shown
  int lastLoop_ = 0;
};

}  // namespace platform

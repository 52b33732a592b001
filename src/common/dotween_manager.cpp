/*
 * Wraps the tween engine in a family of calls that animate a transform or a get/set property by
 * duration or by velocity. The overloads build on each other: a form with a start value writes it
 * at once and continues as the form without one, and a velocity form measures the distance from
 * the current value, turns it into seconds and calls or mirrors the timed form. Most tweens pass
 * through Timed, which selects the game or the real clock. Instance also makes sure that the
 * current engine has been set up, because the engine can be replaced while the manager lives on.
 */
#include "common/dotween_manager.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/tween_manager.h"

namespace KVR::Common {
namespace {

constexpr const char* kAssetName = "Dotween manager";

// Presents one axis of a vector property as a float property. The setter reads the vector afresh
// and changes one component, so a second tween on the other axis is not overwritten. Both getter
// and setter of `p` are needed, as writing calls the getter too.
TweenProperty<float> AxisOf(const TweenProperty<Vector2>& p, int axis) {
  auto get = p.getter;
  auto set = p.setter;
  return {[get, axis] { return axis == 0 ? get().x : get().y; },
          [get, set, axis](const float& v) {
            Vector2 value = get();
            (axis == 0 ? value.x : value.y) = v;
            set(value);
          },
          p.target, p.owner};
}

// Byte offsets at which each typed letter ends: UTF-8 sequences and rich-text tags count as
// one unit each, so a half-typed text never shows a broken character or a broken tag.
std::vector<size_t> LetterEnds(const std::string& s) {
  // For "a<b>é" the letter ends at 1, the tag moves that end to 4, and the two-byte é ends at 6,
  // giving {4, 6}. An empty string gives an empty list.
  std::vector<size_t> ends;
  size_t i = 0;
  while (i < s.size()) {
    // Whatever stands between '<' and the next '>' counts as a tag; a '<' that is never closed is
    // typed as an ordinary letter.
    if (s[i] == '<') {
      size_t close = s.find('>', i);
      if (close != std::string::npos) {
        i = close + 1;
        if (!ends.empty()) {
          ends.back() = i;  // a tag rides along with the letter before it
        } else {
          // Tags at the very start have no letter to ride on and form one unit together: "<b><i>a"
          // gives {6, 7}.
          ends.push_back(i);
        }
        continue;
      }
    }
    // Steps over the lead byte, then over the continuation bytes, which have the bit pattern
    // 10xxxxxx.
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    ends.push_back(i);
  }
  return ends;
}

Tween Timed(Tween t, bool unscaled) {
  t.SetUpdate(unscaled);
  return t;
}

}  // namespace

DOTweenManager& DOTweenManager::Instance() {
  // Built once, on the first call, and never deleted. A missing or broken asset is only logged;
  // the manager is returned all the same.
  static DOTweenManager* instance = [] {
    auto* m = new DOTweenManager();
    if (!platform::Resources::Exists(kAssetName)) {
      platform::Log::Error(std::string("the tween settings asset \"") + kAssetName +
                           "\" is missing: create " + platform::Resources::FileNameFor(kAssetName) +
                           " in the assets");
    } else {
      try {
        platform::Resources::LoadJson(kAssetName);  // no fields of its own: only checked
      } catch (const platform::ContentError& e) {
        platform::Log::Error(e.what());
      }
    }
    return m;
  }();
  // Done on every call, not just the first, because the engine may have been replaced since the
  // manager was built.
  instance->EnsureEngineSetup();
  return *instance;
}

void DOTweenManager::EnsureEngineSetup() {
  // The engine (and its tween manager) is replaced on reset; the settings follow it.
  if (!platform::TweenManager::Instance().initialised) Setup();
}

void DOTweenManager::Setup() {
  platform::TweenManager& engine = platform::TweenManager::Instance();
  platform::TweenSettings s;
  s.useSafeMode = true;
  s.logBehaviour = platform::TweenLogBehaviour::Verbose;
  engine.Setup(s);
  engine.SetTweensCapacity(500, 50);
}

// Seconds needed to cover a distance: 6 units at 3 per second take 2 s. The distance is tested
// first, so something already at its target gets 0 s even with velocity 0; otherwise a velocity of
// zero or less gives an infinite duration.
float DOTweenManager::DurationAtVelocity(float distance, float velocity) {
  if (distance <= 0.f) return 0.f;
  if (velocity <= 0.f) return std::numeric_limits<float>::infinity();
  return distance / velocity;
}

// --- Fill, opacity, colour ---

Tween DOTweenManager::TweenFillImageTime(TweenProperty<float> fill, float target, float time,
                                         bool unscaled) {
  return Timed(Tween::To(std::move(fill), target, time), unscaled);
}

Tween DOTweenManager::TweenFillImageTime(TweenProperty<float> fill, float start, float target,
                                         float time, bool unscaled) {
  // Written right away, so the start value shows from this call on and not from the tween's first
  // update.
  if (fill.setter) fill.setter(start);
  return TweenFillImageTime(std::move(fill), target, time, unscaled);
}

Tween DOTweenManager::TweenFillImageVelocity(TweenProperty<float> fill, float target,
                                             float velocity, bool unscaled) {
  // Read before `fill` is moved from below. From 0.2 to 0.8 at 0.3 per second takes 2 s; without a
  // getter the distance counts as 0, and so does the duration.
  float current = fill.getter ? fill.getter() : target;
  float time = DurationAtVelocity(std::fabs(target - current), velocity);
  return TweenFillImageTime(std::move(fill), target, time, unscaled);
}

Tween DOTweenManager::TweenFillImageVelocity(TweenProperty<float> fill, float start, float target,
                                             float velocity, bool unscaled) {
  // The start has to be written first: the call below finds the distance by reading the property
  // back.
  if (fill.setter) fill.setter(start);
  return TweenFillImageVelocity(std::move(fill), target, velocity, unscaled);
}

// Defines two overloads for one property type: one from the current value, and one that writes
// `start` and forwards to the first. For a float T the forwarded call finds the first overload
// because `unscaled` is a bool; a float in that place would match `time` of the second one better.
#define SNACKBAR_PLAIN_WRAPPER(Name, T)                                                          \
  Tween DOTweenManager::Name(TweenProperty<T> p, T target, float time, bool unscaled) {          \
    return Timed(Tween::To(std::move(p), target, time), unscaled);                               \
  }                                                                                              \
  Tween DOTweenManager::Name(TweenProperty<T> p, T start, T target, float time, bool unscaled) { \
    if (p.setter) p.setter(start);                                                               \
    return Name(std::move(p), target, time, unscaled);                                           \
  }
// Each use defines both overloads. TweenMoveAnchorTime, the last of them, is also what the anchor
// velocity calls further down end in.
SNACKBAR_PLAIN_WRAPPER(TweenChangeAlphaImage, float)
SNACKBAR_PLAIN_WRAPPER(TweenColorImage, Color)
SNACKBAR_PLAIN_WRAPPER(TweenerColorText, Color)
SNACKBAR_PLAIN_WRAPPER(TweenChangeAlphaText, float)
SNACKBAR_PLAIN_WRAPPER(TweenChangeAlphaCanvasGroup, float)
SNACKBAR_PLAIN_WRAPPER(TweenChangeAlphaSpriteRend, float)
SNACKBAR_PLAIN_WRAPPER(TweenColorSpriteRend, Color)
SNACKBAR_PLAIN_WRAPPER(TweenSizeDelta, Vector2)
SNACKBAR_PLAIN_WRAPPER(TweenMoveAnchorTime, Vector2)
#undef SNACKBAR_PLAIN_WRAPPER

// --- Text typing ---

Tween DOTweenManager::TweenRunTextTime(TweenProperty<std::string> text, const std::string& content,
                                       float time, bool unscaled) {
  // Types the text by animating a letter count from 0 to the number of units and showing the
  // matching prefix. The count and the end offsets are shared pointers, because the getter and
  // setter outlive this call and have to see the same count.
  auto ends = std::make_shared<std::vector<size_t>>(LetterEnds(content));
  auto shown = std::make_shared<float>(0.f);
  auto set = text.setter;
  TweenProperty<float> letters{[shown] { return *shown; },
                               [shown, ends, set, content](const float& v) {
                                 *shown = v;
                                 // The small addition lets a count that rounding left just short,
                                 // such as 2.99995, show its third letter.
                                 auto n = static_cast<size_t>(std::floor(v + 1e-4f));
                                 // The upper limit keeps an easing that overshoots from reading
                                 // past the list; n = 0 is handled apart because no end offset
                                 // stands for an empty prefix.
                                 size_t bytes = n == 0 ? 0 : (*ends)[std::min(n, ends->size()) - 1];
                                 if (set) set(content.substr(0, bytes));
                               },
                               text.target, text.owner};
  Tween t = Tween::To(std::move(letters), static_cast<float>(ends->size()), time);
  // A steady rate gives each letter the same share of the time; another ease set by the caller
  // would change the typing rhythm.
  t.SetEase(platform::Ease::Linear);
  return Timed(t, unscaled);
}

Tween DOTweenManager::TweenRunTextVelocity(TweenProperty<std::string> text,
                                           const std::string& content, float velocity,
                                           bool unscaled) {
  // Here `velocity` is multiplied, so it means seconds per letter and a larger value types more
  // slowly: 20 letters at 0.05 take 1 s. Negative values count as 0.
  float time = static_cast<float>(LetterEnds(content).size()) * std::max(0.f, velocity);
  return TweenRunTextTime(std::move(text), content, time, unscaled);
}

// --- Scale ---

Tween DOTweenManager::TweenScaleTime(Transform* trans, Vector3 target, float time, bool unscaled) {
  return Timed(Tween::Scale(trans, target, time), unscaled);
}

Tween DOTweenManager::TweenScaleTime(Transform* trans, Vector3 start, Vector3 target, float time,
                                     bool unscaled) {
  if (trans) trans->SetLocalScale(start);
  return TweenScaleTime(trans, target, time, unscaled);
}

Tween DOTweenManager::TweenScale(Transform* trans, float target, float time, bool unscaled) {
  return TweenScaleTime(trans, Vector3{target, target, target}, time, unscaled);
}

Tween DOTweenManager::TweenScale(Transform* trans, float start, float target, float time,
                                 bool unscaled) {
  // Goes through the vector overload, which sets the start scale at once on all three axes.
  return TweenScaleTime(trans, Vector3{start, start, start}, Vector3{target, target, target}, time,
                        unscaled);
}

Tween DOTweenManager::TweenScaleY(Transform* trans, float target, float time, bool unscaled) {
  return Timed(Tween::ScaleY(trans, target, time), unscaled);
}

Tween DOTweenManager::TweenScaleY(Transform* trans, float start, float target, float time,
                                  bool unscaled) {
  if (trans) {
    // x and z are read back and kept, so only the height jumps to the start value.
    Vector3 s = trans->localScale();
    trans->SetLocalScale({s.x, start, s.z});
  }
  return TweenScaleY(trans, target, time, unscaled);
}

Tween DOTweenManager::TweenScaleVelocity(Transform* trans, float target, float velocity,
                                         bool unscaled) {
  // Only x is measured, which suits a uniform scale: from 1 to 3 at 4 per second takes 0.5 s. y
  // and z follow in the same time, and if x is already at the target the duration is 0 whatever
  // they are.
  float current = trans ? trans->localScale().x : target;
  return TweenScale(trans, target, DurationAtVelocity(std::fabs(target - current), velocity),
                    unscaled);
}

Tween DOTweenManager::TweenScaleVelocity(Transform* trans, float start, float target,
                                         float velocity, bool unscaled) {
  // Sets all three axes before the forwarded call, which reads x back to work out the duration.
  if (trans) trans->SetLocalScale({start, start, start});
  return TweenScaleVelocity(trans, target, velocity, unscaled);
}

// --- Size ---

Tween DOTweenManager::TweenSizeDeltaY(TweenProperty<Vector2> size, float target, float time,
                                      bool unscaled) {
  return Timed(Tween::To(AxisOf(size, 1), target, time), unscaled);
}

Tween DOTweenManager::TweenSizeDeltaY(TweenProperty<Vector2> size, float start, float target,
                                      float time, bool unscaled) {
  // The start value goes through the one-axis view, so the width stays as it is.
  TweenProperty<float> y = AxisOf(size, 1);
  if (y.setter) y.setter(start);
  return Timed(Tween::To(std::move(y), target, time), unscaled);
}

// --- Position ---

Tween DOTweenManager::TweenMoveTime(Transform* trans, Vector3 target, float time, bool isLocal,
                                    bool unscaled) {
  return Timed(isLocal ? Tween::LocalMove(trans, target, time) : Tween::Move(trans, target, time),
               unscaled);
}

Tween DOTweenManager::TweenMoveTime(Transform* trans, Vector3 start, Vector3 target, float time,
                                    bool isLocal, bool unscaled) {
  // `start` is read in the same space as `target`: the parent's when isLocal is set, the world's
  // otherwise.
  if (trans) isLocal ? trans->SetLocalPosition(start) : trans->SetPosition(start);
  return TweenMoveTime(trans, target, time, isLocal, unscaled);
}

Tween DOTweenManager::TweenMoveVelocity(Transform* trans, Vector3 target, float velocity,
                                        bool isLocal, bool unscaled) {
  // Measured in the space that isLocal selects, so a local velocity is in the parent's units. From
  // (0, 0, 0) to (3, 4, 0) at 2.5 per second takes 2 s. A null transform counts as already there
  // and gives 0 s.
  Vector3 current = !trans ? target : (isLocal ? trans->localPosition() : trans->position());
  float time = DurationAtVelocity(Vector3::Distance(current, target), velocity);
  return TweenMoveTime(trans, target, time, isLocal, unscaled);
}

Tween DOTweenManager::TweenMoveVelocity(Transform* trans, Vector3 start, Vector3 target,
                                        float velocity, bool isLocal, bool unscaled) {
  // Placed first, so that the forwarded call measures from `start` and not from where the object
  // stood before.
  if (trans) isLocal ? trans->SetLocalPosition(start) : trans->SetPosition(start);
  return TweenMoveVelocity(trans, target, velocity, isLocal, unscaled);
}

Tween DOTweenManager::TweenMoveVelocityX(Transform* trans, float target, float velocity,
                                         bool isLocal, bool unscaled) {
  // Only the gap along x sets the duration; how far the object is from anything in y or z plays no
  // part.
  float current = !trans ? target : (isLocal ? trans->localPosition().x : trans->position().x);
  float time = DurationAtVelocity(std::fabs(target - current), velocity);
  return Timed(isLocal ? Tween::LocalMoveX(trans, target, time) : Tween::MoveX(trans, target, time),
               unscaled);
}

Tween DOTweenManager::TweenMoveVelocityX(Transform* trans, float start, float target,
                                         float velocity, bool isLocal, bool unscaled) {
  if (trans) {
    // The whole position is read and written back with a new x, because y and z must not jump
    // along with it.
    Vector3 p = isLocal ? trans->localPosition() : trans->position();
    p.x = start;
    isLocal ? trans->SetLocalPosition(p) : trans->SetPosition(p);
  }
  return TweenMoveVelocityX(trans, target, velocity, isLocal, unscaled);
}

Tween DOTweenManager::TweenMoveVelocityY(Transform* trans, float target, float velocity,
                                         bool isLocal, bool unscaled) {
  // The y twin of TweenMoveVelocityX: the same null handling and choice of space, with the gap
  // taken along y.
  float current = !trans ? target : (isLocal ? trans->localPosition().y : trans->position().y);
  float time = DurationAtVelocity(std::fabs(target - current), velocity);
  return Timed(isLocal ? Tween::LocalMoveY(trans, target, time) : Tween::MoveY(trans, target, time),
               unscaled);
}

Tween DOTweenManager::TweenMoveVelocityY(Transform* trans, float start, float target,
                                         float velocity, bool isLocal, bool unscaled) {
  if (trans) {
    Vector3 p = isLocal ? trans->localPosition() : trans->position();
    p.y = start;
    isLocal ? trans->SetLocalPosition(p) : trans->SetPosition(p);
  }
  return TweenMoveVelocityY(trans, target, velocity, isLocal, unscaled);
}

// --- Anchored position ---

Tween DOTweenManager::TweenMoveAnchorTimeX(TweenProperty<Vector2> anchor, float target, float time,
                                           bool unscaled) {
  // The single-axis view leaves y alone, so this can run beside TweenMoveAnchorTimeY on the same
  // property.
  return Timed(Tween::To(AxisOf(anchor, 0), target, time), unscaled);
}

Tween DOTweenManager::TweenMoveAnchorTimeY(TweenProperty<Vector2> anchor, float target, float time,
                                           bool unscaled) {
  return Timed(Tween::To(AxisOf(anchor, 1), target, time), unscaled);
}

Tween DOTweenManager::TweenMoveAnchorVelocity(TweenProperty<Vector2> anchor, Vector2 target,
                                              float velocity, bool unscaled) {
  // Has to be read before `anchor` is moved from. The distance is the straight line over both
  // axes, so a diagonal move keeps the requested speed along its path and not per axis.
  Vector2 current = anchor.getter ? anchor.getter() : target;
  float time = DurationAtVelocity(Vector2::Distance(current, target), velocity);
  return TweenMoveAnchorTime(std::move(anchor), target, time, unscaled);
}

Tween DOTweenManager::TweenMoveAnchorVelocity(TweenProperty<Vector2> anchor, Vector2 start,
                                              Vector2 target, float velocity, bool unscaled) {
  // With a start value the order matters again: write it, then let the other overload measure from
  // it.
  if (anchor.setter) anchor.setter(start);
  return TweenMoveAnchorVelocity(std::move(anchor), target, velocity, unscaled);
}

Tween DOTweenManager::TweenMoveAnchorVelocityX(TweenProperty<Vector2> anchor, float target,
                                               float velocity, bool unscaled) {
  // Takes x alone, so a y tween running at the same time does not change the duration.
  float current = anchor.getter ? anchor.getter().x : target;
  float time = DurationAtVelocity(std::fabs(target - current), velocity);
  return TweenMoveAnchorTimeX(std::move(anchor), target, time, unscaled);
}

Tween DOTweenManager::TweenMoveAnchorVelocityY(TweenProperty<Vector2> anchor, float target,
                                               float velocity, bool unscaled) {
  float current = anchor.getter ? anchor.getter().y : target;
  float time = DurationAtVelocity(std::fabs(target - current), velocity);
  return TweenMoveAnchorTimeY(std::move(anchor), target, time, unscaled);
}

// --- Jump, rotation, shake, camera ---

Tween DOTweenManager::TweenJumpTime(Transform* trans, Vector3 target, float power, int numJumps,
                                    float time, bool isLocal, bool unscaled) {
  return Timed(Tween::Jump(trans, target, power, numJumps, time, isLocal), unscaled);
}

Tween DOTweenManager::TweenJumpVelocity(Transform* trans, Vector3 target, float power, int numJumps,
                                        float velocity, bool isLocal, bool unscaled) {
  Vector3 current = !trans ? target : (isLocal ? trans->localPosition() : trans->position());
  // Based on the straight line to the target, not on the arc: higher or more jumps fit into the
  // same time and therefore move faster.
  float time = DurationAtVelocity(Vector3::Distance(current, target), velocity);
  return TweenJumpTime(trans, target, power, numJumps, time, isLocal, unscaled);
}

Tween DOTweenManager::TweenRotate(Transform* trans, Vector3 target, float time,
                                  platform::RotateMode mode, bool unscaled) {
  return Timed(Tween::Rotate(trans, target, time, mode), unscaled);
}

Tween DOTweenManager::TweenShake(Transform* trans, float duration, float strength, int vibrato,
                                 float randomness, bool snapping, bool fadeOut, bool unscaled) {
  return Timed(
      Tween::ShakePosition(trans, duration, strength, vibrato, randomness, snapping, fadeOut),
      unscaled);
}

Tween DOTweenManager::TweenOrthoCameraSize(TweenProperty<float> size, float target, float time,
                                           bool unscaled) {
  return Timed(Tween::To(std::move(size), target, time), unscaled);
}

Tween DOTweenManager::TweenOrthoCameraSizeVelocity(TweenProperty<float> size, float target,
                                                   float velocity, bool unscaled) {
  // The velocity is in units of camera size per second: from 5 to 8 at 1.5 takes 2 s.
  float current = size.getter ? size.getter() : target;
  float time = DurationAtVelocity(std::fabs(target - current), velocity);
  return TweenOrthoCameraSize(std::move(size), target, time, unscaled);
}

// --- Calls and numbers ---

Tween DOTweenManager::TweenDelay(float time, std::function<void()> callback, bool unscaled) {
  // The clock choice goes straight to DelayedCall instead of through Timed.
  return Tween::DelayedCall(time, std::move(callback), unscaled);
}

Tween DOTweenManager::TweenFloatTime(float from, float to, float time,
                                     std::function<void(float)> onUpdate, bool unscaled) {
  return Timed(Tween::Float(from, to, time, std::move(onUpdate)), unscaled);
}

Tween DOTweenManager::TweenFloatVelocity(float from, float to, float velocity,
                                         std::function<void(float)> onUpdate, bool unscaled) {
  // No property is read here; both ends are given, so the duration depends on them and the
  // velocity alone.
  float time = DurationAtVelocity(std::fabs(to - from), velocity);
  return TweenFloatTime(from, to, time, std::move(onUpdate), unscaled);
}

float DOTweenManager::TweenEasedValue(float from, float to, float lifetime, float duration,
                                      platform::Ease ease) {
  // Works without a tween: the caller keeps its own elapsed time and asks for the value. A
  // duration of zero or less gives the end value and avoids a division by zero, and time past the
  // end holds there. From 10 to 20 with 1 s of 4 s gone, f is 0.25, so a linear ease gives 12.5.
  float f = duration <= 0.f ? 1.f : platform::Clamp01(lifetime / duration);
  return from + (to - from) * platform::EaseValue(ease, f);
}

float DOTweenManager::TweenEasedValue(float from, float to, float lifetime, float duration,
                                      const platform::AnimationCurve& curve) {
  float f = duration <= 0.f ? 1.f : platform::Clamp01(lifetime / duration);
  // The curve's result is not clamped, so a curve that rises above 1 carries the value past `to`.
  return from + (to - from) * curve.Evaluate(f);
}

void DOTweenManager::KillTween(Tween tween) {
  // A handle whose tween has already ended is left alone, so killing the same tween twice does no
  // harm.
  if (!tween.IsActive()) return;
  tween.Pause();
  tween.Kill();
}

void DOTweenManager::KillAllTween() {
  // Reaches every tween in the engine, including those that were not started through this manager.
  Tween::KillAll();
}

// --- Ready-made effects ---

Tween DOTweenManager::ScaleToShow(Transform* trans) {
  // Drops the scale to 0 at once, whatever it was; the out-back ease then swells a little past 1
  // before settling.
  return TweenScaleTime(trans, Vector3::zero(), Vector3::one(), 0.4f)
      .SetEase(platform::Ease::OutBack);
}

Tween DOTweenManager::ScaleToHide(Transform* trans) {
  // Jumps to full size first, even if the object was smaller. The in-back ease swells it slightly
  // before it shrinks, and the object stays active at scale 0.
  return TweenScaleTime(trans, Vector3::one(), Vector3::zero(), 0.4f)
      .SetEase(platform::Ease::InBack);
}

Tween DOTweenManager::ShakeFail(Transform* trans) {
  if (!trans) return Tween();
  platform::Sequence s = platform::Sequence::Create();
  // The middle step turns 30 degrees in 0.2 s and the outer ones 15 degrees in 0.1 s, so the
  // average speed is even. It ends at local rotation 0, not at the angle the object had before.
  s.Append(Tween::LocalRotate(trans, {0, 0, 15}, 0.1f))
      .Append(Tween::LocalRotate(trans, {0, 0, -15}, 0.2f))
      .Append(Tween::LocalRotate(trans, {0, 0, 0}, 0.1f))
      .SetTarget(trans);
  return s;
}

Tween DOTweenManager::ScaleConfirm(Transform* trans, std::function<void()> onComplete) {
  // With no transform the callback is dropped along with the animation, so callers must not rely
  // on it for work that has to happen.
  if (!trans) return Tween();
  platform::Sequence s = platform::Sequence::Create();
  s.Append(Tween::Scale(trans, 1.2f, 0.2f)).Append(Tween::Scale(trans, 1.f, 0.1f)).SetTarget(trans);
  // Set on the sequence and not on a step, so it runs after both steps, 0.3 s in.
  if (onComplete) s.OnComplete(std::move(onComplete));
  return s;
}

Tween DOTweenManager::JumpTo(Transform* trans, Vector3 target) {
  // The last argument makes `target` a world position.
  return TweenJumpTime(trans, target, 3.f, 1, 0.5f, false);
}

Tween DOTweenManager::FallToGroundAnim(Transform* trans) {
  if (!trans) return Tween();
  // Stops whatever still moves or scales the object, so that nothing competes with the landing
  // squash. The three steps take 0.25 s and leave the scale at 1.
  Tween::KillTweensOf(trans);
  platform::Sequence s = platform::Sequence::Create();
  s.Append(Tween::Scale(trans, Vector3{1.1f, 0.9f, 1}, 0.1f))
      .Append(Tween::Scale(trans, Vector3{0.9f, 1.1f, 1}, 0.1f))
      .Append(Tween::Scale(trans, 1.f, 0.05f))
      .SetTarget(trans);
  return s;
}

}  // namespace KVR::Common

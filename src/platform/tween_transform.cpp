// Transform shortcuts of the tween engine.

#include <cmath>

#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/transform.h"
#include "platform/tween.h"
#include "platform/tween_manager.h"

namespace platform {
namespace {

// Signed turn from one angle to the other, within -180 to 180. fmod leaves a value between -360
// and 360 with the sign of the difference, so one correction is enough: 350 to 10 gives -340, then
// 20.
float ShortestDelta(float from, float to) {
  float d = std::fmod(to - from, 360.f);
  if (d > 180.f) d -= 360.f;
  if (d < -180.f) d += 360.f;
  return d;
}

// Euler tween that may take the short way round. The start is moved by whole turns so the
// tween still lands exactly on the angles it was given.
class RotationTweener : public TweenerCore<Vector3> {
 public:
  RotationTweener(std::function<Vector3()> get, std::function<void(const Vector3&)> set,
                  Vector3 end, float dur, RotateMode mode)
      : TweenerCore<Vector3>(std::move(get), std::move(set), end, dur), mode_(mode) {}

 protected:
  void AdjustStart() override {
    // Other modes keep the angles as captured, so 0 to 720 makes two full turns.
    if (mode_ != RotateMode::Fast) return;
    // Startup calls this after a relative end has been resolved and before changeValue is
    // computed, so the change is measured from the moved start. From 350 to 10 the start becomes
    // 10 - 20 = -10, and the tween runs from -10 to 10 instead of back through 180.
    startValue = {endValue.x - ShortestDelta(startValue.x, endValue.x),
                  endValue.y - ShortestDelta(startValue.y, endValue.y),
                  endValue.z - ShortestDelta(startValue.z, endValue.z)};
  }

 private:
  RotateMode mode_;
};

TweenProperty<Vector3> WorldPosition(Transform* t) {
  // The lambdas hold a bare pointer; the owner passed last is what lets the tween stop before it
  // touches a destroyed object.
  return {[t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, t,
          t->gameObject()};
}

TweenProperty<Vector3> LocalPosition(Transform* t) {
  return {[t] { return t->localPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); }, t,
          t->gameObject()};
}

// `scale` wins over `local`, and an `axis` other than 0 means y.
TweenProperty<float> Axis(Transform* t, bool local, bool scale, int axis) {
  auto get = [t, local, scale, axis] {
    Vector3 v = scale ? t->localScale() : (local ? t->localPosition() : t->position());
    return axis == 0 ? v.x : v.y;
  };
  auto set = [t, local, scale, axis](const float& value) {
    // The whole vector is read afresh for each write and only one component replaced, so an x
    // tween and a y tween can run side by side on the same transform.
    Vector3 v = scale ? t->localScale() : (local ? t->localPosition() : t->position());
    (axis == 0 ? v.x : v.y) = value;
    if (scale) {
      t->SetLocalScale(v);
    } else if (local) {
      t->SetLocalPosition(v);
    } else {
      t->SetPosition(v);
    }
  };
  return {get, set, t, t->gameObject()};
}

// Gives the caller an empty handle after the warning; nothing is registered.
Tween Missing(const char* what) {
  TweenManager::Warn(std::string(what) + " tween without a transform");
  return Tween();
}

}  // namespace

Tween Tween::Move(Transform* t, Vector3 end, float duration) {
  if (!t) return Missing("move");
  return To(WorldPosition(t), end, duration);
}

Tween Tween::MoveX(Transform* t, float endX, float duration) {
  if (!t) return Missing("move");
  return To(Axis(t, false, false, 0), endX, duration);
}

Tween Tween::MoveY(Transform* t, float endY, float duration) {
  if (!t) return Missing("move");
  return To(Axis(t, false, false, 1), endY, duration);
}

Tween Tween::LocalMove(Transform* t, Vector3 end, float duration) {
  if (!t) return Missing("move");
  return To(LocalPosition(t), end, duration);
}

Tween Tween::LocalMoveX(Transform* t, float endX, float duration) {
  if (!t) return Missing("move");
  return To(Axis(t, true, false, 0), endX, duration);
}

Tween Tween::LocalMoveY(Transform* t, float endY, float duration) {
  if (!t) return Missing("move");
  return To(Axis(t, true, false, 1), endY, duration);
}

// Writes all three components on each step, so beside a ScaleX on the same transform the last
// writer decides x.
Tween Tween::Scale(Transform* t, Vector3 end, float duration) {
  if (!t) return Missing("scale");
  return To(
      TweenProperty<Vector3>{[t] { return t->localScale(); },
                             [t](const Vector3& v) { t->SetLocalScale(v); }, t, t->gameObject()},
      end, duration);
}

Tween Tween::Scale(Transform* t, float uniform, float duration) {
  return Scale(t, Vector3{uniform, uniform, uniform}, duration);
}

Tween Tween::ScaleX(Transform* t, float endX, float duration) {
  if (!t) return Missing("scale");
  return To(Axis(t, true, true, 0), endX, duration);
}

Tween Tween::ScaleY(Transform* t, float endY, float duration) {
  if (!t) return Missing("scale");
  return To(Axis(t, true, true, 1), endY, duration);
}

// Taking the short way needs the AdjustStart hook, so this builds its own core and registers it
// directly instead of going through To.
Tween Tween::Rotate(Transform* t, Vector3 endDegrees, float duration, RotateMode mode) {
  if (!t) return Missing("rotate");
  auto core = std::make_shared<RotationTweener>([t] { return t->eulerAngles(); },
                                                [t](const Vector3& v) { t->SetEulerAngles(v); },
                                                endDegrees, duration, mode);
  return Register(std::move(core), t, t->gameObject());
}

Tween Tween::LocalRotate(Transform* t, Vector3 endDegrees, float duration, RotateMode mode) {
  if (!t) return Missing("rotate");
  auto core = std::make_shared<RotationTweener>(
      [t] { return t->localEulerAngles(); }, [t](const Vector3& v) { t->SetLocalEulerAngles(v); },
      endDegrees, duration, mode);
  return Register(std::move(core), t, t->gameObject());
}

Tween Tween::Jump(Transform* t, Vector3 end, float power, int numJumps, float duration,
                  bool isLocal) {
  if (!t) return Missing("jump");
  // With 0 hops the height term would stay 0 and the jump would be a flat slide.
  if (numJumps < 1) numJumps = 1;
  auto core = std::make_shared<CustomTweenCore>();
  core->duration = duration;
  // Shared by both lambdas: startup fills it when the tween starts, not when it is made, so a
  // delayed jump leaves from where the object stands by then.
  auto start = std::make_shared<Vector3>();
  TweenProperty<Vector3> pos = isLocal ? LocalPosition(t) : WorldPosition(t);
  core->startup = [start, get = pos.getter] {
    *start = get();
    return true;
  };
  core->apply = [start, set = pos.setter, end, power, numJumps](int, float, float e) {
    // Lands on the exact end value; an ease that overshoots past 1 is held there too.
    if (e >= 1.f) {
      set(end);
      return;
    }
    Vector3 p = Vector3::Lerp(*start, end, e);
    // One parabola per hop, 0 at both ends of each hop.
    float hop = e * static_cast<float>(numJumps);
    // Keeps the progress within the current hop. With 2 jumps, e = 0.25 gives hop 0.5 and the full
    // `power`; e = 0.625 gives 1.25, so 0.25, and 4 * 0.25 * 0.75 = 0.75 of it.
    hop -= std::floor(hop);
    p.y += power * 4.f * hop * (1.f - hop);
    set(p);
  };
  return Register(std::move(core), t, t->gameObject());
}

// Startup draws a list of random offsets around the local position, and apply moves through them
// in a straight line from one to the next.
Tween Tween::ShakePosition(Transform* t, float duration, float strength, int vibrato,
                           float randomness, bool snapping, bool fadeOut) {
  if (!t) return Missing("shake");
  auto core = std::make_shared<CustomTweenCore>();
  core->duration = duration;
  struct State {
    Vector3 origin;
    std::vector<Vector3> offsets;  // reached at even spacing; the last is 0 (back home)
  };
  auto state = std::make_shared<State>();
  TweenProperty<Vector3> pos = LocalPosition(t);
  core->startup = [state, get = pos.getter, duration, strength, vibrato, randomness, fadeOut] {
    state->origin = get();
    // `vibrato` counts segments per second: 10 over 0.5 seconds makes 5. The minimum of 2 leaves
    // at least one real offset before the final return to 0.
    int shakes = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    float angle = Random::Range(0.f, 360.f);
    state->offsets.clear();
    for (int i = 0; i < shakes - 1; ++i) {
      // With strength 1 and 5 shakes the sizes are 1, 0.8, 0.6 and 0.4, followed by the closing 0.
      float size = fadeOut ? strength * (1.f - static_cast<float>(i) / shakes) : strength;
      float r = kDegToRad * angle;
      state->offsets.push_back({std::cos(r) * size, std::sin(r) * size, 0});
      // Roughly the opposite way each time, strayed by up to `randomness` degrees.
      angle += 180.f + Random::Range(-randomness, randomness);
    }
    state->offsets.push_back({});
    return true;
  };
  core->apply = [state, set = pos.setter, snapping](int, float f, float) {
    const auto& o = state->offsets;
    if (o.empty()) return;
    float at = f * static_cast<float>(o.size());  // segment i runs towards o[i]
    // With 5 offsets, f = 0.5 gives at = 2.5, halfway from o[1] to o[2]. At f = 1 the index would
    // be 5, so it is held at the last one.
    size_t i = std::min(o.size() - 1, static_cast<size_t>(at));
    Vector3 from = i == 0 ? Vector3{} : o[i - 1];
    Vector3 off = f >= 1.f ? Vector3{} : Vector3::Lerp(from, o[i], at - static_cast<float>(i));
    Vector3 p = state->origin + off;
    // The sum is rounded, not the offset alone, so an origin of 1.4 is shown as 1 even at rest.
    if (snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
    set(p);
  };
  Tween tween = Register(std::move(core), t, t->gameObject());
  // apply uses the plain fraction and ignores the eased one, so a later change of ease does not
  // alter the shake.
  tween.SetEase(Ease::Linear);
  return tween;
}

}  // namespace platform

/*
 * Sends out bursts of pooled icons that scatter and are then drawn to a target. Both Play
 * overloads go through Launch, which starts a repeating routine; each tick takes an icon with
 * GetParticle and starts a Fly coroutine for it. Fly moves the icon frame by frame, hands it back
 * through Arrive and counts it in the Burst that its launch shares among its flights. A launched
 * icon is listed in flying_ until it lands, when it returns to particlePool; OnDisable makes the
 * same move for icons caught in the air.
 */
#include "ui/magnet_coin_control.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/delay_call_master.h"
#include "platform/canvas.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/templates.h"
#include "platform/time.h"
#include "platform/transform.h"

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// Held by shared_ptr in the repeating call and in each flight, so it lives until the last of them
// is gone. The total is fixed at launch, so a later change to totalEmission does not alter when
// this burst completes.
struct MagnetCoinControl::Burst {
  int total = 0;
  int count = 0;
  std::function<void(GameObject*)> onUnitFinish;
  std::function<void()> onComplete;
};

namespace {

float Factor(const platform::AnimationCurve& graph, float t, float time) {
  float u = time > 0 ? std::clamp(t / time, 0.f, 1.f) : 1.f;
  return graph.length() == 0 ? 1.f : graph.Evaluate(u);
}

// Unsigned angle between two directions, degrees.
float AngleBetween(Vector2 a, Vector2 b) {
  float la = std::sqrt(a.x * a.x + a.y * a.y), lb = std::sqrt(b.x * b.x + b.y * b.y);
  // A direction of no length has no angle; returning here avoids a division by zero.
  if (la < 1e-15f || lb < 1e-15f) return 0;
  // Rounding can push the cosine slightly past 1, where acos would give NaN.
  float c = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.f, 1.f);
  return std::acos(c) * 180.f / 3.14159265358979f;
}

}  // namespace

void MagnetCoinControl::Awake() {
  if (!parentCanvas) {
    // With no canvas assigned, the one on the topmost ancestor is used. If that has none either,
    // CanvasScale falls back to 1.
    platform::Transform* root = transform();
    while (root->parent()) root = root->parent();
    parentCanvas = root->gameObject()->GetComponent<platform::Canvas>();
  }
}

float MagnetCoinControl::CanvasScale() const {
  return parentCanvas ? parentCanvas->transform()->lossyScale().x : 1.f;
}

GameObject* MagnetCoinControl::GetParticle() {
  // One successful instantiation fills the pool and ends the loop; a failed one returns null,
  // which the caller has to handle.
  while (particlePool.empty()) {
    GameObject* icon = platform::Instantiate(prefabs, gameObject());
    if (!icon) return nullptr;
    particlePool.push_back(icon);
  }
  GameObject* icon = particlePool.front();
  particlePool.erase(particlePool.begin());
  // A reused icon still lies where its last flight ended, so it is moved back before it becomes
  // visible.
  icon->transform().SetLocalPosition(Vector3::zero());
  icon->SetActive(true);
  return icon;
}

void MagnetCoinControl::Play(platform::Transform* startTrans, SpawnUnit onSpawnUnit,
                             std::function<void()> onUnitFinish, std::function<void()> onComplete) {
  // A null startTrans means the control's own position.
  Vector3 start = startTrans ? startTrans->position() : transform()->position();
  Launch(
      &start, std::move(onSpawnUnit),
      [onUnitFinish = std::move(onUnitFinish)](GameObject*) {
        // The wrapper drops the icon argument, so both overloads can share Launch.
        if (onUnitFinish) onUnitFinish();
      },
      std::move(onComplete));
}

void MagnetCoinControl::Play(SpawnUnit onSpawnUnit, std::function<void(GameObject*)> onUnitFinish,
                             std::function<void()> onComplete) {
  Launch(nullptr, std::move(onSpawnUnit), std::move(onUnitFinish), std::move(onComplete));
}

void MagnetCoinControl::Launch(Vector3* start, SpawnUnit onSpawnUnit,
                               std::function<void(GameObject*)> onUnitFinish,
                               std::function<void()> onComplete) {
  if (!isActiveAndEnabled()) {
    platform::Log::Warning("coin fly " + gameObject()->name() + " is not active; no burst");
    return;
  }
  // With minDistance 1 and a canvas scale of 0.01 the radius is 1 x 0.01 x 100 = 1 world unit. The
  // field is shared, so icons already flying use the new value too.
  caledDistance = minDistance * CanvasScale() * 100.f;
  auto burst = std::make_shared<Burst>();
  burst->total = totalEmission;
  burst->onUnitFinish = std::move(onUnitFinish);
  burst->onComplete = std::move(onComplete);
  // With no icons there is no arrival to trigger completion, so it is reported here.
  if (totalEmission <= 0) {
    if (burst->onComplete) burst->onComplete();
    return;
  }
  // The start is copied because the pointer refers to a local of Play, while later ticks run after
  // Play has returned.
  bool fromPoint = start != nullptr;
  Vector3 from = start ? *start : Vector3::zero();
  // Seconds between icons: 20 per second gives 0.05. A rate of zero or less gives no interval.
  float rate = emissionsPerSecond > 0 ? 1.f / emissionsPerSecond : 0.f;
  StartRoutine(KVR::Common::DelayCallMaster::RepeatCall(
      rate, totalEmission, [this, burst, fromPoint, from, onSpawnUnit](int) {
        GameObject* icon = GetParticle();
        if (!icon) {
          platform::Log::Error("coin fly " + gameObject()->name() + ": no icon template '" +
                               prefabs + "'");
          return;
        }
        if (fromPoint) {
          Vector3 p = icon->transform().position();
          icon->transform().SetPosition({from.x, from.y, p.z});
        }
        // Runs once the icon is placed and before its flight starts, so the callback can still set
        // it up.
        if (onSpawnUnit) onSpawnUnit(icon);
        flying_.push_back(icon);
        StartRoutine(Fly(icon, burst));
      }));
}

platform::Routine MagnetCoinControl::Fly(GameObject* icon, std::shared_ptr<Burst> burst) {
  platform::Transform& t = icon->transform();
  // Scatter.
  Vector2 dir{platform::Random::Range(rangeX.x, rangeX.y),
              platform::Random::Range(rangeY.x, rangeY.y)};
  float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  // Normalised so that the scatter speed does not depend on how far out the random point lies. A
  // near-zero vector leaves the icon in place for the scatter phase.
  dir = len > 1e-5f ? Vector2{dir.x / len, dir.y / len} : Vector2{};
  for (float time = 0; time < explodeSession.time;) {
    float dt = platform::Time::deltaTime();
    time += dt;
    // With factor 1, speed 1, canvas scale 0.01 and a 0.02 s frame, the step is 0.01 x 0.02 x 500
    // = 0.1 world units.
    float k = Factor(explodeSession.valueGraph, time, explodeSession.time) * explodeSession.speed *
              CanvasScale() * dt * deltaTimeCoeff;
    Vector3 p = t.position();
    t.SetPosition({p.x + dir.x * k, p.y + dir.y * k, p.z});
    co_await platform::NextFrame{};
  }
  // Attraction.
  for (float time = 0;;) {
    Vector3 p = t.position();
    // Read again each frame, so a moving target is followed. Without a target the distance is zero
    // and the icon arrives at once.
    Vector3 target = magnetTrans ? magnetTrans->transform().position() : p;
    float dx = target.x - p.x, dy = target.y - p.y;
    // Arrival is judged in x and y alone, since the flight leaves z unchanged.
    if (std::sqrt(dx * dx + dy * dy) <= caledDistance) break;
    float dt = platform::Time::deltaTime();
    time += dt;
    Vector3 d = target - p;
    float l3 = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The length includes z, so a depth gap shortens the step: an offset of (3, 0, 4) gives 0.6 in
    // x.
    Vector2 n = l3 > 1e-5f ? Vector2{d.x / l3, d.y / l3} : Vector2{};
    float k = Factor(magnetSession.valueGraph, time, magnetSession.time) * magnetSession.speed *
              CanvasScale() * dt * deltaTimeCoeff;
    Vector2 step{n.x * k, n.y * k};
    t.SetPosition({p.x + step.x, p.y + step.y, p.z});
    if (isRotate) {
      Vector3 e = t.localEulerAngles();
      // The angle is added to the current tilt each frame, so the icon keeps spinning: a step
      // straight to the right adds 90 degrees, one straight up adds none.
      t.SetLocalEulerAngles({e.x, e.y, e.z + AngleBetween(step, {0, 1})});
    } else {
      t.SetLocalEulerAngles(Vector3::zero());
    }
    co_await platform::NextFrame{};
  }
  // The icon is already inactive and back in the pool when onUnitFinish receives it. The last
  // icon's own callback runs before onComplete.
  Arrive(icon);
  if (burst->onUnitFinish) burst->onUnitFinish(icon);
  if (++burst->count == burst->total && burst->onComplete) burst->onComplete();
}

void MagnetCoinControl::Arrive(GameObject* icon) {
  icon->SetActive(false);
  std::erase(flying_, icon);
  particlePool.push_back(icon);
}

void MagnetCoinControl::OnDisable() {
  // The flights end with this object; their icons go back to the pool so later bursts have them.
  std::vector<GameObject*> stranded;
  // Emptying flying_ first keeps the loop steady even if deactivating an icon runs code that
  // changes that list.
  stranded.swap(flying_);
  for (GameObject* icon : stranded) {
    icon->SetActive(false);
    particlePool.push_back(icon);
  }
}

#pragma once
// One reward fly-in: a burst of icons bursts out of a point, scatters for a moment, then is
// pulled into the counter that receives the reward. Icons are pooled on the control and reused
// by later bursts; each burst counts its own arrivals, so two overlapping bursts each complete
// when their own last icon lands.
//
// Speeds are in canvas units: a step is direction x curve(t) x speed x canvas scale x frame time
// x 500.

#include <functional>
#include <string>
#include <vector>

#include "platform/animation_curve.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"

namespace platform {
class Canvas;
}

struct MoveSession {
  float time = 0.5f;  // seconds
  float speed = 1;
  platform::AnimationCurve valueGraph;  // normalised time -> speed factor; empty reads 1
};

class MagnetCoinControl : public platform::Component {
 public:
  static constexpr int deltaTimeCoeff = 500;

  MoveSession explodeSession;
  MoveSession magnetSession;
  int totalEmission = 10;
  float emissionsPerSecond = 20;
  // Template of one icon: an image with a text as its first child.
  std::string prefabs;
  platform::GameObject* magnetTrans = nullptr;
  float minDistance = 1;  // arrival radius, canvas units
  bool isRotate = false;
  platform::Vector2 rangeX{-1, 1};
  platform::Vector2 rangeY{-1, 1};
  platform::Canvas* parentCanvas = nullptr;
  std::vector<platform::GameObject*> particlePool;
  float caledDistance = 0;

  using SpawnUnit = std::function<void(platform::GameObject*)>;

  // Icons start at the x and y of `startTrans` (the control's z).
  void Play(platform::Transform* startTrans, SpawnUnit onSpawnUnit,
            std::function<void()> onUnitFinish, std::function<void()> onComplete);
  // Icons start at the control; onUnitFinish gets the icon that arrived.
  void Play(SpawnUnit onSpawnUnit, std::function<void(platform::GameObject*)> onUnitFinish,
            std::function<void()> onComplete);

  // A pooled icon (made from the template when the pool is empty), at the control, active.
  platform::GameObject* GetParticle();
  // Icons flying now.
  const std::vector<platform::GameObject*>& flying() const { return flying_; }

  void Awake() override;
  void OnDisable() override;

 private:
  struct Burst;
  void Launch(platform::Vector3* start, SpawnUnit onSpawnUnit,
              std::function<void(platform::GameObject*)> onUnitFinish,
              std::function<void()> onComplete);
  platform::Routine Fly(platform::GameObject* icon, std::shared_ptr<Burst> burst);
  void Arrive(platform::GameObject* icon);
  float CanvasScale() const;

  std::vector<platform::GameObject*> flying_;
};

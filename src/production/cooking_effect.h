#pragma once
// What a cooking machine gives off while it is on: puffs of smoke, hopping drops or flying
// flecks, on a fixed loop. It draws nothing from the random source: it runs for every dish on
// every machine, and a seeded run must play the same with or without it.

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {
class SpriteRenderer;
}

class CookingEffect : public platform::Component {
 public:
  enum class Look { Smoke, Drops, Flecks };

  // Adds `count` pieces of `look` as children of the effect's object.
  void Build(Look look, int count, const std::string& sortingLayer);

  void OnEnable() override;
  void Update() override;

  // Seconds one piece takes from the hob to gone.
  float cycle() const { return cycle_; }
  const std::vector<platform::SpriteRenderer*>& pieces() const { return pieces_; }

 private:
  void Pose(float time);

  Look look_ = Look::Smoke;
  float cycle_ = 1.2f;
  float time_ = 0;
  std::vector<platform::SpriteRenderer*> pieces_;
};

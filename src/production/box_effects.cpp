/*
 * Builds two particle objects for a box and stores their systems in the box's effect fields, which
 * Box plays when it appears and opens. The styles come from ParticleEffects, with the burst list
 * replaced here.
 */
#include "production/box_effects.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "platform/particle_system_renderer.h"
#include "production/box.h"
#include "ui/particle_effects.h"

namespace {

platform::ParticleSystem* Effect(Box* box, const char* name, platform::ParticleStyle style) {
  platform::GameObject* boxObject = box->gameObject();
  platform::GameObject* effect =
      platform::CreateGameObject(name, boxObject->parent() ? boxObject->parent() : boxObject);
  // Copied once: an effect does not follow the box if the box is moved later.
  effect->transform().SetLocalPosition(boxObject->transform().localPosition());
  auto* particles = effect->AddComponent<platform::ParticleSystem>();
  particles->main = std::move(style);
  auto* drawer = effect->AddComponent<platform::ParticleSystemRenderer>();
  drawer->sortingLayerName = "Foreground";
  return particles;
}

}  // namespace

// Each call creates a new pair and repoints the box at it. The sizes grow with the unit: 2 passes
// 1.0 and 3.2 to StarBurst.
void AddBoxEffects(Box* box, float unit) {
  platform::ParticleStyle pop = ParticleEffects::StarBurst(0.5f * unit);
  pop.bursts = {{0, 6}};
  box->appearEffect = Effect(box, "BoxAppearEffect", std::move(pop));
  platform::ParticleStyle burst = ParticleEffects::StarBurst(1.6f * unit);
  burst.bursts = {{0, 22}};
  box->openEffect = Effect(box, "UnboxEffect", std::move(burst));
}

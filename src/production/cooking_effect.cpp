#include "production/cooking_effect.h"

#include "platform/game_object.h"
#include "platform/particle_system.h"

void CookingEffect::OnEnable() {
  if (auto* system = gameObject()->GetComponent<platform::ParticleSystem>()) system->Play();
}

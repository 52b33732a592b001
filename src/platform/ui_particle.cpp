/*
 * Forwards the canvas draw to a ParticleSystem on the same object; without one nothing is drawn.
 */
#include "platform/ui_particle.h"

#include "platform/game_object.h"
#include "platform/particle_system.h"

namespace platform {

void UIParticle::Populate(DrawContext& ctx) {
  if (auto* system = GetComponent<ParticleSystem>()) system->Draw(ctx);
}

}  // namespace platform

/*
 * Passes drawing on to the particle system of the same object, and carries that system's local
 * bounds through the object's transform.
 */
#include "platform/particle_system_renderer.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "platform/rect_transform.h"

namespace platform {

ParticleSystem* ParticleSystemRenderer::system() const {
  return GetComponent<ParticleSystem>();
}

void ParticleSystemRenderer::Draw(DrawContext& ctx) {
  if (ParticleSystem* s = system()) s->Draw(ctx);
}

Rect ParticleSystemRenderer::bounds() const {
  ParticleSystem* s = system();
  // Without live particles the bounds are empty.
  if (!s || s->particleCount() == 0) return {};
  return BoundsOf(LocalToWorld2D(*transform()), s->localBounds());
}

}  // namespace platform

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
  if (!s || s->particleCount() == 0) return {};
  Rect r = s->localBounds();
  Affine2D m = LocalToWorld2D(*transform());
  Vector2 p[4] = {m.Apply(r.min()), m.Apply({r.xMin(), r.yMax()}), m.Apply(r.max()),
                  m.Apply({r.xMax(), r.yMin()})};
  Vector2 lo = p[0], hi = p[0];
  for (const Vector2& q : p) {
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  }
  return Rect::MinMax(lo, hi);
}

}  // namespace platform

#pragma once
// Draws the ParticleSystem on the same object among the world's renderers (sorting layer and
// order like a sprite), culled by where its particles are.

#include "platform/sprite_renderer.h"

namespace platform {

class ParticleSystem;

class ParticleSystemRenderer : public Renderer {
 public:
  void Draw(DrawContext& ctx) override;
  Rect bounds() const override;

 private:
  ParticleSystem* system() const;
};

}  // namespace platform

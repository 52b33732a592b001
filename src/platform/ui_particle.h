#pragma once
// Draws the ParticleSystem on the same object inside its canvas, in canvas units, at this
// object's place in the canvas's draw order. Never a ray cast target.

#include "platform/graphic.h"

namespace platform {

class UIParticle : public Graphic {
 public:
  UIParticle() { raycastTarget = false; }
  void Populate(DrawContext& ctx) override;
  bool HitLocal(Vector2) const override { return false; }
};

}  // namespace platform

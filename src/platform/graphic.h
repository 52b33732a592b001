#pragma once
// Base of interface drawables (Image, Text): a colour, whether ray casts can hit it, and the
// geometry it draws inside its RectTransform.

#include "platform/component.h"
#include "platform/draw_context.h"
#include "platform/geometry2d.h"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The nearest canvas above (or on) this object.
  Canvas* canvas() const;
  // Local geometry; `ctx` maps local units to device pixels.
  virtual void Populate(DrawContext& ctx) = 0;
  // Whether a point in local units hits this graphic (its rectangle by default).
  virtual bool HitLocal(Vector2 local) const;
  // Draws the shadow (when the object has one) and then the graphic.
  void Draw(DrawContext& ctx);

  void Awake() override;
};

}  // namespace platform

#pragma once
// World drawables. Every Renderer has a sorting layer and an order within it; the frame draws
// them (and world canvases) by layer, then order, then creation, back to front.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/draw_context.h"
#include "platform/sprite.h"

namespace platform {

class Renderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  int sortingLayerIndex() const;
  uint64_t sequence() const { return sequence_; }
  // Local space of the object -> device pixels is `ctx.toDevice()` on entry.
  virtual void Draw(DrawContext& ctx) = 0;
  // World-space bounds, for culling and hit tests; empty when nothing would draw.
  virtual Rect bounds() const = 0;

  static const std::vector<Renderer*>& all();
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Renderer();

 private:
  uint64_t sequence_;
};

class SpriteRenderer : public Renderer {
 public:
  const Sprite* sprite = nullptr;
  Color color = Color::white();
  bool flipX = false, flipY = false;

  // Looks the sprite up in the atlas; an unknown name leaves it empty.
  void SetSprite(const std::string& name);
  void Draw(DrawContext& ctx) override;
  Rect bounds() const override;
  // The sprite's rectangle in local units (pivot at the origin).
  Rect localRect() const;
};

}  // namespace platform

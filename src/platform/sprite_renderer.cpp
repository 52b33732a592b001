/*
 * Keeps a process-wide list of enabled world renderers and draws a sprite as one textured quad.
 * Enabling adds a renderer to the list and disabling removes it. The list holds raw pointers, so a
 * renderer must be disabled before it is destroyed.
 */
#include "platform/sprite_renderer.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/graphics.h"
#include "platform/rect_transform.h"
#include "platform/sorting_layers.h"

namespace platform {
namespace {
std::vector<Renderer*>& Renderers() {
  static std::vector<Renderer*> renderers;
  return renderers;
}
uint64_t g_sequence = 0;
}  // namespace

// The number is fixed at construction, so re-enabling moves a renderer to the list's end but keeps
// its sequence.
Renderer::Renderer() : sequence_(++g_sequence) {}

int Renderer::sortingLayerIndex() const {
  return SortingLayers::IndexOf(sortingLayerName);
}
const std::vector<Renderer*>& Renderer::all() {
  return Renderers();
}
void Renderer::OnEnable() {
  Renderers().push_back(this);
}
void Renderer::OnDisable() {
  std::erase(Renderers(), this);
}

void SpriteRenderer::SetSprite(const std::string& name) {
  sprite = Graphics::GetSprite(name);
}

Rect SpriteRenderer::localRect() const {
  if (!sprite) return {};
  Vector2 s = sprite->worldSize();
  // A 2 by 1 sprite with pivot (0.5, 0) gives x -1 to 1 and y 0 to 1.
  return {-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
}

void SpriteRenderer::Draw(DrawContext& ctx) {
  if (!sprite) return;
  Rect r = localRect();
  Vector2 corners[4] = {
      {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  Vector2 uvMin = sprite->uvMin, uvMax = sprite->uvMax;
  // Swapping texture coordinates mirrors the picture inside the same rectangle, so flips leave
  // bounds() unchanged.
  if (flipX) std::swap(uvMin.x, uvMax.x);
  if (flipY) std::swap(uvMin.y, uvMax.y);
  ctx.Quad(sprite->texture, corners, uvMin, uvMax, color);
}

Rect SpriteRenderer::bounds() const {
  if (!sprite) return {};
  return BoundsOf(LocalToWorld2D(*transform()), localRect());
}

}  // namespace platform

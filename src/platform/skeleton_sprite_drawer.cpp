/*
 * Keeps one slot per part index, each remembering the part's object, its drawer and the sprite
 * last set, so that a refresh looks up drawers and sprites only when something has changed.
 */
#include "platform/skeleton_sprite_drawer.h"

#include "platform/game_object.h"
#include "platform/skeleton_animation.h"
#include "platform/sprite_renderer.h"

namespace platform {

void SkeletonSpriteDrawer::LateUpdate() {
  Refresh();
}

void SkeletonSpriteDrawer::Refresh() {
  if (!figure_) figure_ = GetComponent<SkeletonRenderer>();
  if (!figure_ || !figure_->valid()) return;
  const auto& parts = figure_->parts();
  // A different part count discards all slots, so every drawer is found again below.
  if (slots_.size() != parts.size()) slots_.assign(parts.size(), {});
  for (size_t i = 0; i < parts.size(); ++i) {
    const SkeletonRenderer::PartView& part = parts[i];
    Slot& slot = slots_[i];
    if (slot.object != part.object) {
      // A rebuilt figure has new part children.
      slot = {};
      slot.object = part.object;
      if (!part.object) continue;
      slot.drawer = part.object->GetComponent<SpriteRenderer>();
      if (!slot.drawer) slot.drawer = part.object->AddComponent<SpriteRenderer>();
    }
    if (!slot.drawer) continue;
    // Sprites are set by name only on a change, while opacity, order and layer are plain writes
    // repeated on each refresh.
    if (slot.sprite != part.sprite) {
      slot.sprite = part.sprite;
      if (part.sprite.empty()) {
        slot.drawer->sprite = nullptr;
      } else {
        slot.drawer->SetSprite(part.sprite);
      }
    }
    slot.drawer->color.a = part.alpha;
    slot.drawer->sortingOrder = part.sortingOrder;
    slot.drawer->sortingLayerName = figure_->sortingLayerName;
  }
}

}  // namespace platform

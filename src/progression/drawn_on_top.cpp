/*
 * Moves the drawables of a world object to one sorting layer and later gives them back their own
 * layer and order. Lift records the old values in saved_, then ranks the records and writes new
 * orders; Restore replays the records and clears the state. The records hold bare pointers, so
 * Forget has to hear of a destroyed object before the next Lift or Restore writes through them.
 */
#include "progression/drawn_on_top.h"

#include <algorithm>
#include <tuple>

#include "maps/game_layer_update.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/skeleton_animation.h"
#include "platform/sorting_layers.h"
#include "platform/sprite_renderer.h"

using platform::GameObject;

namespace {

bool OnScreenCanvas(GameObject* target) {
  auto* canvas = target->GetComponentInParent<platform::Canvas>();
  return canvas && canvas->effectiveRenderMode() != platform::RenderMode::WorldSpace;
}

}  // namespace

void DrawnOnTop::Apply(const Saved& s, const std::string& layer, int order) {
  if (s.renderer) s.renderer->sortingLayerName = layer, s.renderer->sortingOrder = order;
  if (s.skeleton) s.skeleton->sortingLayerName = layer, s.skeleton->sortingOrder = order;
  if (s.canvas) s.canvas->sortingLayerName = layer, s.canvas->sortingOrder = order;
}

void DrawnOnTop::Lift(GameObject* target) {
  // The null test matters: once Forget has dropped a destroyed target, target_ is null while other
  // drawables may still be lifted, and Lift(nullptr) must go on to Restore.
  if (target && target == target_) return;
  Restore();
  if (!target || OnScreenCanvas(target)) return;
  target_ = target;
  GameObject* owner = target;
  if (auto* depth = target->GetComponentInParent<GameLayerUpdate>()) owner = depth->gameObject();

  const int top = platform::SortingLayers::IndexOf(kLayer);
  auto keep = [&](GameObject* object, platform::Renderer* r, platform::SkeletonRenderer* k,
                  platform::Canvas* c, const std::string& layer, int order) {
    // Already over the floor (pop-ups, bursts): left where they are.
    if (platform::SortingLayers::IndexOf(layer) >= top) return;
    saved_.push_back({object, r, k, c, layer, order});
  };
  for (auto* r : owner->GetComponentsInChildren<platform::Renderer>(true)) {
    keep(r->gameObject(), r, nullptr, nullptr, r->sortingLayerName, r->sortingOrder);
  }
  for (auto* k : owner->GetComponentsInChildren<platform::SkeletonRenderer>(true)) {
    keep(k->gameObject(), nullptr, k, nullptr, k->sortingLayerName, k->sortingOrder);
  }
  for (auto* c : owner->GetComponentsInChildren<platform::Canvas>(true)) {
    if (!c->drawsSeparately() || c->effectiveRenderMode() != platform::RenderMode::WorldSpace)
      continue;
    keep(c->gameObject(), nullptr, nullptr, c, c->sortingLayerName, c->sortingOrder);
  }
  // target_ stays set here, so asking for the same target again returns at once although Owner()
  // is null.
  if (saved_.empty()) return;
  owner_ = owner;

  // The same order among themselves as before, one step apart.
  std::vector<const Saved*> ranked;
  for (const Saved& s : saved_) ranked.push_back(&s);
  auto key = [](const Saved* s) {
    return std::make_tuple(platform::SortingLayers::IndexOf(s->layer), s->order);
  };
  std::stable_sort(ranked.begin(), ranked.end(),
                   [&](const Saved* a, const Saved* b) { return key(a) < key(b); });
  // Equal keys share an order: saved orders 0, 0 and 5 on one layer become 20, 20 and 23. The keys
  // are read from saved_, not from the live drawables, so the writes in this loop do not disturb
  // the comparison.
  int order = kFirstOrder;
  for (size_t i = 0; i < ranked.size(); ++i) {
    if (i > 0 && key(ranked[i]) != key(ranked[i - 1])) order += kOrderStep;
    Apply(*ranked[i], kLayer, order);
  }
}

void DrawnOnTop::Restore() {
  for (const Saved& s : saved_) Apply(s, s.layer, s.order);
  saved_.clear();
  owner_ = target_ = nullptr;
}

void DrawnOnTop::Forget(GameObject* gone) {
  std::erase_if(saved_, [gone](const Saved& s) { return s.object == gone; });
  // Its children go with it: nothing is left to put back.
  if (owner_ == gone) saved_.clear(), owner_ = target_ = nullptr;
  // A destroyed target under a living owner leaves the remaining drawables lifted until the next
  // Lift or Restore.
  if (target_ == gone) target_ = nullptr;
}

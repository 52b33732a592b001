/*
 * Builds a figure from its look, with one child object per part, and keeps those objects in step
 * with the animation. Each Update advances the state, applies it to the skeleton, and copies the
 * result into part views and transforms. SyncDrawers then passes sprites, opacity and order to
 * sprite renderers or interface images. Build must have run first; until then the update and pose
 * steps do nothing.
 */
#include "platform/skeleton_animation.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/rect_transform.h"
#include "platform/sprite_renderer.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace platform {

bool SkeletonRenderer::Initialize(bool overwrite) {
  if (valid() && !overwrite) return true;
  if (skeletonDataAsset.empty()) {
    Log::Warning("figure " + gameObject()->name() + " has no look to build");
    return false;
  }
  try {
    // Load finishes before Build changes anything, so a failed load leaves an earlier figure in
    // place.
    Build(SkeletonData::Load(skeletonDataAsset));
  } catch (const ContentError& e) {
    Log::Error(std::string("figure ") + gameObject()->name() + ": " + e.what());
    return false;
  }
  return true;
}

void SkeletonRenderer::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  if (data) Build(std::move(data));
}

void SkeletonRenderer::Build(std::shared_ptr<const SkeletonData> data) {
  data_ = std::move(data);
  // Fresh objects replace the old ones on every build, so listeners and tracks on the previous
  // state do not carry over; Update also detects a rebuild by the changed pointer.
  skeleton_ = std::make_shared<Skeleton>(data_);
  state_ = std::make_shared<AnimationState>(data_);
  if (!initialSkinName.empty() && !skeleton_->SetSkin(initialSkinName)) {
    Log::Warning("look " + data_->name + " has no skin \"" + initialSkinName + "\"");
  }
  // Repeated after SetSkin so that the chosen skin's draw order replaces the one the constructor
  // set.
  skeleton_->SetSlotsToSetupPose();
  parts_.assign(data_->parts.size(), {});
  for (size_t i = 0; i < data_->parts.size(); ++i) {
    const std::string& name = data_->parts[i].name;
    // A child that already bears the part's name is reused, so rebuilding does not add duplicates.
    Transform* existing = transform()->Find(name);
    parts_[i].object = existing ? existing->gameObject() : CreateGameObject(name, gameObject());
  }
  // Poses the parts at once, without waiting for the first Update.
  ApplyPose();
}

GameObject* SkeletonRenderer::PartObject(const std::string& partName) const {
  if (!data_) return nullptr;
  int i = data_->FindPart(partName);
  return i < 0 ? nullptr : parts_[static_cast<size_t>(i)].object;
}

void SkeletonRenderer::ApplyPose() {
  if (!skeleton_) return;
  const auto& poses = skeleton_->poses();
  for (size_t i = 0; i < parts_.size() && i < poses.size(); ++i) {
    PartView& view = parts_[i];
    const PartPose& p = poses[i];
    if (view.object) {
      Transform& t = view.object->transform();
      t.SetLocalPosition(p.position);
      t.SetLocalEulerAngles({0, 0, p.rotation});
      t.SetLocalScale({p.scale.x, p.scale.y, 1});
    }
    view.sprite = skeleton_->SpriteOf(static_cast<int>(i));
    view.alpha = p.alpha;
  }
  const auto& order = skeleton_->drawOrder();
  for (size_t k = 0; k < order.size(); ++k) {
    auto part = static_cast<size_t>(order[k]);
    // With sortingOrder 10 and draw order {2, 0, 1}, part 2 gets 10, part 0 gets 11 and part 1
    // gets 12. A part absent from the order keeps its previous value.
    if (part < parts_.size()) parts_[part].sortingOrder = sortingOrder + static_cast<int>(k);
  }
  if (drawParts) SyncDrawers();
}

void SkeletonRenderer::Awake() {
  // A figure without an asset name is skipped silently, since SetSkeletonData can supply its data
  // instead.
  if (!skeletonDataAsset.empty()) Initialize(false);
}

void SkeletonRenderer::Update() {
  if (!state_) return;
  // Listeners run inside the state's Update and may call Build, so local shared pointers keep both
  // objects alive until this call is done.
  auto state = state_;
  auto skeleton = skeleton_;
  state->Update(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  if (state != state_) return;  // a listener rebuilt the figure
  state->Apply(*skeleton);
  ApplyPose();
}

namespace {

// The sprite a drawer should show now: null for an empty name, and before the drawing
// services exist (nothing is drawn then anyway).
const Sprite* Resolve(const std::string& name) {
  if (name.empty() || !Graphics::installed()) return nullptr;
  return Graphics::GetSprite(name);
}

}  // namespace

SpriteRenderer* SkeletonAnimation::PartRenderer(const std::string& partName) const {
  if (!skeleton()) return nullptr;
  int i = skeleton()->data().FindPart(partName);
  return i < 0 || static_cast<size_t>(i) >= drawers_.size() ? nullptr
                                                            : drawers_[static_cast<size_t>(i)];
}

void SkeletonAnimation::SyncDrawers() {
  const auto& views = parts();
  // Components are looked up or added only when the drawers need setting up; other calls go
  // straight to copying values.
  if (drawers_.size() != views.size() ||
      std::any_of(drawers_.begin(), drawers_.end(), [](auto* d) { return d == nullptr; })) {
    drawers_.assign(views.size(), nullptr);
    shown_.assign(views.size(), std::string(1, '\0'));  // matches no name: set on first sync
    for (size_t i = 0; i < views.size(); ++i) {
      GameObject* o = views[i].object;
      if (!o) continue;
      auto* r = o->GetComponent<SpriteRenderer>();
      drawers_[i] = r ? r : o->AddComponent<SpriteRenderer>();
    }
  }
  for (size_t i = 0; i < views.size(); ++i) {
    SpriteRenderer* r = drawers_[i];
    if (!r) continue;
    const PartView& v = views[i];
    // The name is resolved only when it changes, or while a named sprite is still missing once
    // graphics are installed. The second case picks up sprites requested too early.
    if (shown_[i] != v.sprite || (!r->sprite && !v.sprite.empty() && Graphics::installed())) {
      r->sprite = Resolve(v.sprite);
      shown_[i] = v.sprite;
    }
    // Only alpha is written, so a tint set on the renderer survives.
    r->color.a = v.alpha;
    r->sortingLayerName = sortingLayerName;
    r->sortingOrder = v.sortingOrder;
  }
}

void SkeletonGraphic::SyncDrawers() {
  const auto& views = parts();
  if (drawers_.size() != views.size() ||
      std::any_of(drawers_.begin(), drawers_.end(), [](auto* d) { return d == nullptr; })) {
    drawers_.assign(views.size(), nullptr);
    shown_.assign(views.size(), std::string(1, '\0'));
    // Forgetting the last order makes the new set of parts restack below.
    order_.clear();
    for (size_t i = 0; i < views.size(); ++i) {
      GameObject* o = views[i].object;
      if (!o) continue;
      if (!o->GetComponent<RectTransform>()) o->AddComponent<RectTransform>();
      auto* img = o->GetComponent<Image>();
      if (!img) {
        img = o->AddComponent<Image>();
        // Applies only to images created here; one already on the object keeps its setting.
        img->raycastTarget = false;
      }
      drawers_[i] = img;
    }
  }
  for (size_t i = 0; i < views.size(); ++i) {
    Image* img = drawers_[i];
    if (!img) continue;
    const PartView& v = views[i];
    if (shown_[i] != v.sprite || (!img->sprite && !v.sprite.empty() && Graphics::installed())) {
      img->sprite = Resolve(v.sprite);
      shown_[i] = v.sprite;
      // Size and pivot follow the sprite only when it is assigned, and stay unchanged if none was
      // found.
      if (auto* rt = img->gameObject()->GetComponent<RectTransform>(); rt && img->sprite) {
        // Part placements are in the look's units; the figure's own scale sizes it.
        rt->SetSizeDelta(img->sprite->worldSize());
        rt->SetPivot(img->sprite->pivot);
      }
    }
    // An image with no sprite is made fully transparent, whatever the pose's alpha.
    img->color.a = img->sprite ? v.alpha : 0.f;
  }
  // Interface drawing follows sibling order: restack only when the draw order changed.
  std::vector<int> order(views.size());
  for (size_t i = 0; i < views.size(); ++i) order[i] = views[i].sortingOrder;
  if (order != order_) {
    order_ = order;
    std::vector<size_t> idx(views.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    // Sorts part indices, not the values: orders {11, 12, 10} give 2, 0, 1. Parts with equal
    // orders stay in part sequence.
    std::stable_sort(idx.begin(), idx.end(),
                     [&](size_t a, size_t b) { return order[a] < order[b]; });
    for (size_t i : idx) {
      // Moving each part to the end in ascending order leaves the last drawn one last, with the
      // parts behind any other children of the same parent.
      if (views[i].object) views[i].object->transform().SetAsLastSibling();
    }
  }
}

}  // namespace platform

#include "platform/skeleton_animation.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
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
  skeleton_ = std::make_shared<Skeleton>(data_);
  state_ = std::make_shared<AnimationState>(data_);
  if (!initialSkinName.empty() && !skeleton_->SetSkin(initialSkinName)) {
    Log::Warning("look " + data_->name + " has no skin \"" + initialSkinName + "\"");
  }
  skeleton_->SetSlotsToSetupPose();
  parts_.assign(data_->parts.size(), {});
  for (size_t i = 0; i < data_->parts.size(); ++i) {
    const std::string& name = data_->parts[i].name;
    Transform* existing = transform()->Find(name);
    parts_[i].object = existing ? existing->gameObject() : CreateGameObject(name, gameObject());
  }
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
    if (part < parts_.size()) parts_[part].sortingOrder = sortingOrder + static_cast<int>(k);
  }
}

void SkeletonRenderer::Awake() {
  if (!skeletonDataAsset.empty()) Initialize(false);
}

void SkeletonRenderer::Update() {
  if (!state_) return;
  auto state = state_;
  auto skeleton = skeleton_;
  state->Update(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  if (state != state_) return;  // a listener rebuilt the figure
  state->Apply(*skeleton);
  ApplyPose();
}

}  // namespace platform

#pragma once
// The drawn figure: owns a look's Skeleton and AnimationState, advances them every frame and
// writes the pose to one child object per part (named like the part). A renderer only needs to
// put a sprite drawer on those children and copy parts() each frame: sprite, opacity and
// sorting order (the figure's order plus the part's place in the draw order).
//
// SkeletonAnimation is the world figure: each part child gets a SpriteRenderer (one it already
// has is reused) on the figure's sorting layer. SkeletonGraphic is the interface figure: each
// part child gets an Image sized to its sprite, in draw order among its siblings. Sprites are
// looked up only once the drawing services are installed, so logic tests never paint art.

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/skeleton.h"

namespace platform {

class SkeletonRenderer : public Component {
 public:
  // Resource name of the look ("skeletons/guest.json"); read by Initialize.
  std::string skeletonDataAsset;
  std::string initialSkinName;  // empty: the look's default skin
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool unscaledTime = false;
  // Puts drawers on the part children and keeps them in step with the pose.
  bool drawParts = true;

  struct PartView {
    GameObject* object = nullptr;
    std::string sprite;  // empty: nothing drawn
    float alpha = 1;
    int sortingOrder = 0;
  };

  // Builds skeleton, state and part children from the look; `overwrite` rebuilds an already
  // built figure (a new look). Logs and returns false when the look cannot be loaded.
  bool Initialize(bool overwrite = false);
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  bool valid() const { return skeleton_ != nullptr; }

  Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* state() const { return state_.get(); }
  // By part index (the look's part order).
  const std::vector<PartView>& parts() const { return parts_; }
  GameObject* PartObject(const std::string& partName) const;

  // Writes the skeleton's current pose to the part children and refreshes parts().
  void ApplyPose();

  void Awake() override;
  void Update() override;

 protected:
  // Copies parts() onto the part children's drawers (after every pose).
  virtual void SyncDrawers() {}

 private:
  void Build(std::shared_ptr<const SkeletonData> data);

  std::shared_ptr<const SkeletonData> data_;
  // Shared so a listener that rebuilds the figure mid-update cannot free the running state.
  std::shared_ptr<Skeleton> skeleton_;
  std::shared_ptr<AnimationState> state_;
  std::vector<PartView> parts_;
};

class SpriteRenderer;
class Image;

class SkeletonAnimation : public SkeletonRenderer {
 public:
  // The drawer of a part (null before the figure is built or with drawParts off).
  SpriteRenderer* PartRenderer(const std::string& partName) const;

 protected:
  void SyncDrawers() override;

 private:
  std::vector<SpriteRenderer*> drawers_;
  std::vector<std::string> shown_;
};

class SkeletonGraphic : public SkeletonRenderer {
 protected:
  void SyncDrawers() override;

 private:
  std::vector<Image*> drawers_;
  std::vector<std::string> shown_;
  std::vector<int> order_;
};

}  // namespace platform

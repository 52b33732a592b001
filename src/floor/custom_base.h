#pragma once
// Every walking figure on the floor, guest or staff: a skeletal figure with a home cell and a
// zone, that walks grid paths at its own speed, turns to face a point, switches between its
// front and back look, keeps its drawing order in step with its height on screen and plays the
// named animations. Subclasses supply the speed and the reactions.
//
// The only motion state is the running step tween: a new walk or StopMove replaces or ends it,
// and an abandoned walk never calls its completion.

#include <functional>
#include <string>
#include <vector>

#include "core/game_event_base.h"
#include "floor/animation_type.h"
#include "floor/face_direction.h"
#include "grid/grid_object.h"
#include "platform/math.h"
#include "platform/tween.h"

class ZoneBase;

namespace KVR::Animation {
class AnimationSpineController;
}
namespace platform {
class GameObject;
class SkeletonAnimation;
}  // namespace platform

class CustomBase : public GameEventBase {
 public:
  using CustomerMoveComplete = std::function<void(CustomBase*)>;

  static constexpr const char* kSkinFront = "Front";
  static constexpr const char* kSkinBack = "Back";

  ZoneBase* myZone = nullptr;
  KVR::Animation::AnimationSpineController* animationSpineController = nullptr;
  platform::SkeletonAnimation* skeletonAnimation = nullptr;  // the figure; turned to face
  platform::Vector2 defaultPosition;                         // home cell
  platform::GameObject* canvas = nullptr;                    // bubbles and bars above the figure
  platform::SkeletonAnimation* rendererSkeleton = nullptr;   // fetched at START_GAME

  ZoneBase* MyZone() const { return myZone; }
  platform::Vector2 DefaultPosition() const { return defaultPosition; }

  void OnRegisterEvent() override;
  virtual void InitBase() {}
  virtual void InitDoneBase() {}
  virtual void StartBase();
  // Drawing order from the height on screen; guests add 3, staff order their parts.
  virtual void UpdateLayer();
  // Puts the character on its home cell.
  virtual void SetupDefaultPos();
  // World units per second; every concrete character returns a positive speed.
  virtual float GetMovementSpeed() const { return 0.f; }

  void PlayAnimation(AnimationType animationType, bool isLoop);
  void ChangeDirection(bool up);
  void ChangeFace(bool isRight);
  static FaceDirection GetFaceDirection(platform::Vector3 body, platform::Vector3 target);
  void UpdateFace(platform::Vector3 target);
  void ChangeLayerSekeleton(int sortingLayer);
  void SetPostionBody(platform::Vector3 pos);

  // Walks from the current cell to endPos, ending on the point endPos->endPos holds now, and
  // calls OnComplete on arrival. A running walk is abandoned without its completion.
  void DOMovePath(GridObject* endPos, CustomerMoveComplete OnComplete);
  // Walks home, first stepping to the centre of the cell it stands in.
  void DOMoveOldPos(CustomerMoveComplete OnComplete);
  void StopMove();
  bool IsMoving() const { return step_.valid() && step_.IsActive(); }

  // The cell at the integer parts of `cell`, its end position set to its own world position.
  static GridObject* CellAt(platform::Vector2 cell);
  // The cell under the character, or null off the floor.
  GridObject* CurrentCell() const;

 protected:
  // The drawing order of the figure at the character's height (the floor's layer rule).
  int LayerOfHeight() const;

 private:
  // Walks path_ from pathIndex_ on.
  void MovePath();
  void DOMove();
  // No path to the target: the character is put there so its task does not stall.
  void ArriveWithoutPath(GridObject* target, const char* why);

  std::vector<GridObject*> path_;
  size_t pathIndex_ = 0;
  // The walk's exact end point, copied from the target cell when the walk starts: a cell's
  // endPos is shared, and another walker asking for a point in the same cell (the next seat of
  // a table) rewrites it before this one arrives.
  platform::Vector3 end_;
  CustomerMoveComplete onComplete_;
  platform::Tween step_;
};

/*
 * Gives a figure its look and walks it over the grid. DOMovePath and DOMoveOldPos store the target
 * and callback, get the cells from GridPath and call MovePath. That starts one tween per cell
 * through DOMove, and each tween's completion calls MovePath again until the path runs out and the
 * callback fires. The path, index, end point and callback are shared by these steps, so a figure
 * has one walk at a time and a new one first stops the old.
 */
#include "floor/custom_base.h"

#include <cmath>

#include "common/animation_spine_controller.h"
#include "common/dotween_manager.h"
#include "grid/grid.h"
#include "grid/grid_path.h"
#include "maps/game_layer_update.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/skeleton_animation.h"

void CustomBase::OnRegisterEvent() {
  RegisterEvent(EventNameType::INIT, &CustomBase::InitBase);
  RegisterEvent(EventNameType::INIT_DONE, &CustomBase::InitDoneBase);
  RegisterEvent(EventNameType::START_GAME, &CustomBase::StartBase);
}

void CustomBase::StartBase() {
  // Set before UpdateLayer below, which has no effect while the renderer is null.
  rendererSkeleton = skeletonAnimation;
  if (animationSpineController && !animationSpineController->isInit) {
    animationSpineController->InitValue(this);
  }
  UpdateLayer();
}

int CustomBase::LayerOfHeight() const {
  return GameLayerUpdate::GetLayerFormY(gameObject()->transform().position().y);
}

void CustomBase::UpdateLayer() {
  ChangeLayerSekeleton(LayerOfHeight());
}

void CustomBase::ChangeLayerSekeleton(int sortingLayer) {
  if (rendererSkeleton) rendererSkeleton->sortingOrder = sortingLayer;
}

void CustomBase::SetupDefaultPos() {
  Grid& grid = Grid::Instance();
  SetPostionBody(grid.GetWorldPositon(static_cast<int>(defaultPosition.x),
                                      static_cast<int>(defaultPosition.y)));
}

void CustomBase::SetPostionBody(platform::Vector3 pos) {
  gameObject()->transform().SetPosition(pos);
}

void CustomBase::PlayAnimation(AnimationType animationType, bool isLoop) {
  if (!animationSpineController) return;
  animationSpineController->PlayAnimation({AnimationTypeName(animationType), {}}, isLoop);
}

void CustomBase::ChangeDirection(bool up) {
  if (animationSpineController) animationSpineController->SetSkin(up ? kSkinBack : kSkinFront);
}

void CustomBase::ChangeFace(bool isRight) {
  // No rotation means facing right and half a turn about y means left; the canvas gets the same
  // angles as the skeleton.
  const platform::Vector3 rotation{0.f, isRight ? 0.f : 180.f, 0.f};
  if (skeletonAnimation) skeletonAnimation->transform()->SetLocalEulerAngles(rotation);
  if (canvas) canvas->transform().SetLocalEulerAngles(rotation);
}

FaceDirection CustomBase::GetFaceDirection(platform::Vector3 body, platform::Vector3 target) {
  constexpr float kDegrees = 57.29578f;
  const platform::Vector3 d = body - target;
  // The sign of a follows d.x and the sign of b follows d.y. A body at (2, 1) and a target at (1,
  // 3) give d = (1, -2), so a is positive, b negative and the result LEFT_UP. Equal positions give
  // 0 for both and so LEFT_DOWN; NONE needs a NaN coordinate.
  const float a = std::atan2(d.x, d.y) * kDegrees;
  const float b = std::atan2(d.y, d.z) * kDegrees;
  if (std::isnan(a) || std::isnan(b)) return FaceDirection::NONE;
  if (a >= 0) return b < 0 ? FaceDirection::LEFT_UP : FaceDirection::LEFT_DOWN;
  return b < 0 ? FaceDirection::RIGHT_UP : FaceDirection::RIGHT_DOWN;
}

void CustomBase::UpdateFace(platform::Vector3 target) {
  const FaceDirection face = GetFaceDirection(gameObject()->transform().position(), target);
  switch (face) {
    case FaceDirection::LEFT_UP:
      ChangeDirection(true);
      ChangeFace(false);
      break;
    case FaceDirection::LEFT_DOWN:
      ChangeDirection(false);
      ChangeFace(false);
      break;
    case FaceDirection::RIGHT_UP:
      ChangeDirection(true);
      ChangeFace(true);
      break;
    case FaceDirection::RIGHT_DOWN:
      ChangeDirection(false);
      ChangeFace(true);
      break;
    case FaceDirection::NONE:
      ChangeFace(true);
      break;
  }
}

GridObject* CustomBase::CellAt(platform::Vector2 cell) {
  Grid& grid = Grid::Instance();
  const int x = static_cast<int>(cell.x);
  const int y = static_cast<int>(cell.y);
  GridObject* object = grid.GetGridObjectXY(x, y);
  // Writes to the shared cell: its end point goes back to the cell's own position, which
  // DOMoveOldPos then reads as home.
  if (object) object->endPos = grid.GetWorldPositon(x, y);
  return object;
}

GridObject* CustomBase::CurrentCell() const {
  return Grid::Instance().GetGridObjectWorld(gameObject()->transform().position());
}

void CustomBase::StopMove() {
  if (step_.valid()) step_.Kill(false);
  step_ = {};
  // A walk cut short never reports its arrival, since its callback is dropped here.
  onComplete_ = nullptr;
}

void CustomBase::ArriveWithoutPath(GridObject* target, const char* why) {
  platform::Log::Warning("character " + gameObject()->name() + " " + why + "; put at cell (" +
                         (target ? std::to_string(target->x) + ", " + std::to_string(target->y)
                                 : std::string("none")) +
                         ")");
  // Uses end_, which the caller must have set already. Without a target the figure stays where it
  // is.
  if (target) SetPostionBody(end_);
  UpdateLayer();
  // An empty path makes MovePath go straight to the callback, so whatever waits for the arrival
  // still continues.
  path_.clear();
  pathIndex_ = 0;
  MovePath();
}

void CustomBase::DOMovePath(GridObject* endPos, CustomerMoveComplete OnComplete) {
  StopMove();
  onComplete_ = std::move(OnComplete);
  // Copied now, because CellAt can rewrite the cell's end point while the figure is still walking.
  if (endPos) end_ = endPos->endPos;
  GridObject* current = CurrentCell();
  GridPath* finder = GridPath::Instance();
  if (!current || !endPos || !finder) return ArriveWithoutPath(endPos, "is off the floor");
  if (!finder->FindPathGrid(current, endPos, path_)) {
    return ArriveWithoutPath(endPos, "has no path to its target");
  }
  // A path of one cell therefore completes at once, without a tween.
  pathIndex_ = 1;  // the first cell is where it stands
  MovePath();
}

void CustomBase::DOMoveOldPos(CustomerMoveComplete OnComplete) {
  StopMove();
  GridObject* current = CurrentCell();
  GridObject* home = CellAt(defaultPosition);
  if (home) end_ = home->endPos;
  PlayAnimation(AnimationType::Run_c, true);
  // The caller's callback runs first, so the animation and skin set after it win. The wrapper has
  // to be in place before the checks below, as ArriveWithoutPath fires it immediately.
  onComplete_ = [OnComplete = std::move(OnComplete)](CustomBase* custom) {
    if (OnComplete) OnComplete(custom);
    custom->PlayAnimation(AnimationType::Sad, true);
    custom->ChangeDirection(false);
  };
  GridPath* finder = GridPath::Instance();
  if (!current || !home || !finder) return ArriveWithoutPath(home, "is off the floor");
  if (!finder->FindPathGrid(current, home, path_)) {
    return ArriveWithoutPath(home, "has no path home");
  }
  pathIndex_ = 0;  // steps to the centre of its own cell first
  MovePath();
}

void CustomBase::MovePath() {
  if (pathIndex_ < path_.size()) return DOMove();
  // Taken out first: the completion usually starts the next walk.
  CustomerMoveComplete done = std::move(onComplete_);
  onComplete_ = nullptr;
  // Cleared before the callback runs; doing it afterwards would lose the handle of a walk the
  // callback has started.
  step_ = {};
  if (done) done(this);
}

void CustomBase::DOMove() {
  GridObject* cell = path_[pathIndex_];
  const bool last = pathIndex_ + 1 == path_.size();
  // Cells on the way are crossed at their own position, but the last step goes to end_, which may
  // differ from it. With three cells, indices 0 and 1 use the cell and index 2 uses end_.
  const platform::Vector3 target = last ? platform::Vector3{end_.x, end_.y, 0.f}
                                        : platform::Vector3{cell->position.x, cell->position.y, 0.f};
  platform::Transform* body = &gameObject()->transform();
  step_ =
      KVR::Common::DOTweenManager::Instance().TweenMoveVelocity(body, target, GetMovementSpeed());
  // The sorting order follows the figure's height as it moves. Both callbacks hold a bare this, so
  // the figure must outlive the tween or stop it first.
  step_.OnUpdate([this] { UpdateLayer(); }).OnComplete([this] { MovePath(); });
  UpdateFace(target);
  // Moved on here so that the tween's completion finds the next cell, or the end of the path.
  ++pathIndex_;
}

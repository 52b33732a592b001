/*
 * Turns pointer drags into movement along a path, one step at a time. OnDrag takes the difference
 * from the last pointer position, and MoveObject lays it along the current step, then either
 * advances the object or snaps it to the step's end. After a snap, UpdateMoveDetail loads the next
 * step. Init or Reset must come first, since they load the first one.
 */
#include "common/drag_follow_path.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/transform.h"

namespace KVR::ActionLib {

using platform::Vector3;

namespace {
float SignOf(float v) {
  return v < 0.f ? -1.f : 1.f;
}
}  // namespace

void DragFollowPath::Init() {
  if (isInit) return;
  isInit = true;
  Reset();
}

void DragFollowPath::Reset() {
  currentPoint = 0;
  // Cleared before UpdateMoveDetail, which returns early while progress is 1.
  progress = 0;
  UpdateMoveDetail();
  transform()->SetPosition(startPos);
}

void DragFollowPath::OnPointerDown(platform::Vector2 p) {
  lastPos = {p.x, p.y, transform()->position().z};
}

void DragFollowPath::OnDrag(platform::Vector2 p) {
  currentDragVt = {p.x - lastPos.x, p.y - lastPos.y, 0};
  lastPos = {p.x, p.y, transform()->position().z};
  MoveObject();
}

void DragFollowPath::UpdateMoveDetail() {
  if (progress >= 1.f || !movePath || breakPoint <= 0) return;
  float t = static_cast<float>(currentPoint) / static_cast<float>(breakPoint);
  CustomPath::PointInPath at = movePath->GetInforPath(t);
  if (platform::Transform* point = movePath->GetPoint(at.pathOrder)) {
    if (auto* pd = point->gameObject()->GetComponent<PointDir>()) {
      // None keeps the direction of the step before.
      if (pd->dir != DirOption::None) currentDir = pd->dir;
    }
  }
  startPos = movePath->GetPos(t);
  endPos = movePath->GetPos(static_cast<float>(currentPoint + 1) / static_cast<float>(breakPoint));
  currentMoveVt = endPos - startPos;
}

Vector3 DragFollowPath::ConvertDragVt(Vector3 drag) const {
  const Vector3& step = currentMoveVt;
  // Axis-aligned steps return here, so the divisions by step.y and s below never meet zero.
  if (step.x == 0.f) return {0, drag.y, 0};
  if (step.y == 0.f) return {drag.x, 0, 0};
  float s = step.x / step.y;
  // The whole drag length laid along the step.
  float b = std::sqrt((drag.x * drag.x + drag.y * drag.y) / (s * s + 1.f));
  if (step.y < 0.f) b = -b;
  Vector3 full{s * b, b, 0};
  // Only the allowed axis of the drag, followed along the step line.
  Vector3 limited;
  if (currentDir == DirOption::Left || currentDir == DirOption::Right) {
    limited = {std::fabs(drag.x) * SignOf(step.x), std::fabs(drag.x / s) * SignOf(step.y), 0};
  } else {
    limited = {std::fabs(s * drag.y) * SignOf(step.x), std::fabs(drag.y) * SignOf(step.y), 0};
  }
  // Both vectors lie on the step line, so comparing x finds the shorter. Step (3, 4) with drag (0,
  // 5) going Up: s = 0.75, full = (3, 4), limited = (3.75, 5), so full wins.
  return std::fabs(full.x) < std::fabs(limited.x) ? full : limited;
}

void DragFollowPath::MoveObject() {
  const Vector3& d = currentDragVt;
  bool allowed =
      (currentDir == DirOption::Up && d.y > 0) || (currentDir == DirOption::Down && d.y < 0) ||
      (currentDir == DirOption::Left && d.x < 0) || (currentDir == DirOption::Right && d.x > 0);
  if (!allowed) return;
  currentConvertDragVt = ConvertDragVt(d);
  float length = currentConvertDragVt.Magnitude();
  if (length == 0.f) return;
  platform::Transform* t = transform();
  if (Vector3::Distance(t->position(), endPos) > length) {
    t->SetPosition(t->position() + currentConvertDragVt);
    return;
  }
  if (progress >= 1.f) return;
  // Movement beyond the end is dropped, so one drag event finishes at most one step.
  t->SetPosition(endPos);
  ++currentPoint;
  progress = platform::Clamp01(static_cast<float>(currentPoint) / static_cast<float>(breakPoint));
  if (OnProgress) OnProgress(progress);
  UpdateMoveDetail();
}

}  // namespace KVR::ActionLib

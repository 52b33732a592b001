#pragma once
// An object the player drags along a CustomPath in `breakPoint` steps. Each step allows one
// drag direction (from the PointDir of the path point the step lies after); a drag the other
// way does nothing, and the movement is limited to the step's own direction.
//
// Pointer positions come in world space through OnPointerDown and OnDrag; the interface event
// trigger on `dragObject` calls them.

#include <functional>

#include "common/custom_path.h"
#include "common/point_dir.h"
#include "platform/component.h"
#include "platform/math.h"

namespace KVR::ActionLib {

class DragFollowPath : public platform::Component {
 public:
  std::function<void(float)> OnProgress;  // the new progress after each step
  platform::GameObject* dragObject = nullptr;
  CustomPath* movePath = nullptr;
  int breakPoint = 30;
  int currentPoint = 0;
  DirOption currentDir = DirOption::None;
  platform::Vector3 startPos, endPos;
  platform::Vector3 currentMoveVt;  // endPos - startPos
  platform::Vector3 lastPos, currentDragVt, currentConvertDragVt;
  float progress = 0;  // currentPoint / breakPoint, clamped
  bool isInit = false;

  // Once: starts at the beginning of the path. Reset does the same again.
  void Init();
  void Reset();

  void OnPointerDown(platform::Vector2 worldPointer);
  void OnDrag(platform::Vector2 worldPointer);

  // Prepares the current step; nothing once the path is done.
  void UpdateMoveDetail();
  void MoveObject();
  // The drag turned into movement along the current step.
  platform::Vector3 ConvertDragVt(platform::Vector3 drag) const;
};

}  // namespace KVR::ActionLib

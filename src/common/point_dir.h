#pragma once
// On a path point: the way the player must drag from this point on.

#include "platform/component.h"

namespace KVR::ActionLib {

enum class DirOption { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

class PointDir : public platform::Component {
 public:
  DirOption dir = DirOption::None;
};

}  // namespace KVR::ActionLib

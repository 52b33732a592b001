/*
 * Applies queued pointer events to one shared state, once a frame. The Push methods only append;
 * BeginFrame applies events in order and leaves the rest queued when a press and a release would
 * meet in one frame.
 */
#include "platform/input.h"

namespace platform {

Touch Input::GetTouch(int) {
  Touch t;
  t.position = position_;
  t.deltaPosition = delta_;
  if (pressedThisFrame_) {
    t.phase = TouchPhase::Began;
  } else if (releasedThisFrame_) {
    t.phase = TouchPhase::Ended;
  } else if (delta_.x != 0 || delta_.y != 0) {
    t.phase = TouchPhase::Moved;
  } else {
    t.phase = TouchPhase::Stationary;
  }
  return t;
}

void Input::PushPointerDown(Vector2 p) {
  queue_.push_back({Kind::Down, p});
}
void Input::PushPointerMove(Vector2 p) {
  queue_.push_back({Kind::Move, p});
}
void Input::PushPointerUp(Vector2 p) {
  queue_.push_back({Kind::Up, p});
}

void Input::BeginFrame() {
  pressedThisFrame_ = releasedThisFrame_ = false;
  backThisFrame_ = backQueued_;
  backQueued_ = false;
  Vector2 start = position_;
  while (!queue_.empty()) {
    const Event& e = queue_.front();
    if (e.kind == Kind::Down) {
      if (down_ || releasedThisFrame_) break;
      down_ = pressedThisFrame_ = true;
      // Measures the delta from the press, so a jump from the last touch's position is not
      // reported as movement.
      start = e.position;
    } else if (e.kind == Kind::Up) {
      if (!down_) {
        queue_.pop_front();
        continue;
      }
      // Down, Up queued together take two frames: the first stops here with Up still queued, the
      // second applies it.
      if (pressedThisFrame_) break;
      down_ = false;
      releasedThisFrame_ = true;
    } else if (releasedThisFrame_) {
      // Moves after the release wait, keeping the position where the pointer was lifted.
      break;
    }
    position_ = e.position;
    queue_.pop_front();
  }
  delta_ = position_ - start;
}

void Input::Reset() {
  queue_.clear();
  position_ = delta_ = {};
  down_ = pressedThisFrame_ = releasedThisFrame_ = false;
  backQueued_ = backThisFrame_ = false;
}

}  // namespace platform

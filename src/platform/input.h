#pragma once
// The one pointer the game is played with: a finger, or the mouse standing in for it. The
// backend (or a test) pushes raw events; at the start of each frame they are applied so the
// whole frame sees one consistent state. A press and its release never land in the same
// frame: the release waits a frame so every reader sees the press.

#include <deque>

#include "platform/math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels, bottom-left origin
  Vector2 deltaPosition;  // since last frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static Vector2 mousePosition() { return position_; }
  static Vector2 pointerDelta() { return delta_; }
  // Only button 0 exists: the finger.
  static bool GetMouseButtonDown(int button) { return button == 0 && pressedThisFrame_; }
  static bool GetMouseButton(int button) { return button == 0 && down_; }
  static bool GetMouseButtonUp(int button) { return button == 0 && releasedThisFrame_; }
  static int touchCount() { return (down_ || releasedThisFrame_) ? 1 : 0; }
  static Touch GetTouch(int index);

  static void PushPointerDown(Vector2 screen);
  static void PushPointerMove(Vector2 screen);
  static void PushPointerUp(Vector2 screen);

  // The phone's back key (Escape or the window's back button on the desktop): true for the one
  // frame after it was pressed.
  static bool GetBackDown() { return backThisFrame_; }
  static void PushBack() { backQueued_ = true; }

  // Engine: applies the events that arrived since the last frame.
  static void BeginFrame();
  static void Reset();

 private:
  enum class Kind { Down, Move, Up };
  struct Event {
    Kind kind;
    Vector2 position;
  };
  static inline std::deque<Event> queue_;
  static inline Vector2 position_;
  static inline Vector2 delta_;
  static inline bool down_ = false;
  static inline bool pressedThisFrame_ = false;
  static inline bool releasedThisFrame_ = false;
  static inline bool backQueued_ = false;
  static inline bool backThisFrame_ = false;
};

}  // namespace platform

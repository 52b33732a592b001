#pragma once
// Which way a character looks, seen from above: left or right on screen, up (its back to the
// player) or down (its front). NONE only when the direction cannot be computed.

enum class FaceDirection : int {
  LEFT_UP = 0,
  LEFT_DOWN = 1,
  RIGHT_UP = 2,
  RIGHT_DOWN = 3,
  NONE = 4
};

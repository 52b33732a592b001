#pragma once
// Which edge a bar grows from.

enum class BarMode : int {
  HORIZONTAL_RIGHT = 0,
  VERTICAL_DOWN = 1,
  HORIZONTAL_LEFT = 2,
  VERTICAL_TOP = 3
};

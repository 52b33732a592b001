#pragma once
// One floor cell. Plain data: the grid owns the cells for the whole process and hands out
// pointers, which stay valid until the grid itself is rebuilt.

#include <cmath>

#include "platform/math.h"

struct GridObject {
  platform::Vector2 position;  // world position: (cellSize * x, cellSize * y)
  int x = 0;
  int y = 0;
  bool IsCollider = false;  // blocked for walking; rebuilt at every map load
  // Where a walker that targets this cell stops. Written by whoever asks for a path to the cell
  // just before asking, read by the mover; shared by everyone who targets the cell.
  platform::Vector3 endPos;

  float Distance(platform::Vector2 target) const {
    return platform::Vector2::Distance(position, target);
  }
  explicit operator platform::Vector2() const {
    return {static_cast<float>(x), static_cast<float>(y)};
  }
  // Cells are records of one grid: equal means the same record.
  bool operator==(const GridObject& other) const { return this == &other; }
  // A configured point stands for the cell of its truncated coordinates.
  bool operator==(platform::Vector2 point) const {
    return x == static_cast<int>(std::trunc(point.x)) && y == static_cast<int>(std::trunc(point.y));
  }
};

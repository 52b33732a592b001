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
  // just before asking, and copied by the walker as its walk starts: shared by everyone who
  // targets the cell, so it may hold the next walker's point by the time this one arrives.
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
  bool operator==(platform::Vector2 point) const;
};

// Where content puts an object on the floor. A configured position is a pair of floats that
// stands for one cell, its coordinates truncated toward zero: the cell the object blocks. The
// object stands at that cell's corner plus its world offset. The floor load, the content
// check and the economy estimate all place objects through these two.
struct CellCoords {
  int x = 0;
  int y = 0;
};
inline CellCoords CellOf(platform::Vector2 position) {
  return {static_cast<int>(std::trunc(position.x)), static_cast<int>(std::trunc(position.y))};
}
inline platform::Vector2 PlacedPosition(platform::Vector2 position, platform::Vector2 offset,
                                        float cellSize) {
  return {std::trunc(position.x) * cellSize + offset.x,
          std::trunc(position.y) * cellSize + offset.y};
}

inline bool GridObject::operator==(platform::Vector2 point) const {
  const CellCoords cell = CellOf(point);
  return x == cell.x && y == cell.y;
}

#pragma once
// Configured floor positions: guests' order positions (single or around a table), the pass
// tables of indirect kitchens and the conveyor cashiers. Positions are grid cells given as
// floats (truncated when used) plus a world offset.

#include <string>
#include <vector>

#include "maps/b_transform.h"
#include "platform/math.h"

enum class Face : int { UP = 0, DOWN = 1 };
enum class FaceTarget : int { LEFT = 0, RIGHT = 1 };

struct OrderPosStats {
  std::string name;
  platform::Vector2 defaultPosition;  // grid cell; blocks it
  platform::Vector2 editDefaultPos;   // world offset after the cell position
  platform::Vector2 posOrder;         // local position of the guest point
  platform::Vector2 posRequestOrder;  // local position of the staff point
  Face orderPosFace = Face::UP;
  FaceTarget faceTarget = FaceTarget::LEFT;
  bool isInfoMerge = false;
  bool isGroup = false;
  bool isUnlock = false;
};

struct OrderPosGroupBody {
  platform::Vector3 rotation;  // degrees
  platform::Vector3 scale = platform::Vector3::one();
  std::string bodySkin;  // sprite
  bool isFlipX = false;
};

struct ChairBody {
  BTransform body;
  std::string bodySprite;
  bool isUse = false;
};

// A table with seats; the table itself blocks no cell, each seat does.
struct OrderPosGroupStats {
  std::string name;
  platform::Vector2 defaultPosition;
  platform::Vector2 editDefaultPos;
  OrderPosGroupBody body;
  ChairBody chairBody;
  std::vector<OrderPosStats> orderPosStats;  // the seats
  bool isUnlock = false;
};

// Pass table of an indirect kitchen: cooks place, waiters pick up.
struct OrderTablePosStats {
  std::string name;
  platform::Vector2 defaultPosition;
  platform::Vector2 editDefaultPos;
  platform::Vector2 posOrder;         // placing point
  platform::Vector2 posRequestOrder;  // pick-up point
};

// Conveyor cashier; blocks no cell.
struct CashierPosStats {
  std::string name;
  platform::Vector2 defaultPosition;
  platform::Vector2 editDefaultPos;
  platform::Vector2 posRequest;  // standing point
};

#pragma once
// The kinds of object the map load spawns. MapManager.body holds one template per value, in
// value order, including the kinds nothing is spawned from.

#include <string>

enum class BodyType : int {
  COLLIDER = 0,  // nothing spawned from it
  CUSTOM_GUEST = 1,
  CUSTOM_STAFF = 2,
  MAP_ENVIRONMENT = 3,
  ORDER_POS = 4,
  MACHINE = 5,
  MACHINE_LEVEL_MANAGER = 6,
  ORDER_TABLE_POS = 7,
  TUTORIAL_WORLD_SPACE = 8,
  TUTORIAL_RECT_TRANFORM = 9,  // nothing spawned from it
  ORDER_POS_GROUP = 10,
  CUSTOM_GUEST_CONVEYOR = 11,
  CUSTOM_STAFF_CONVEYOR = 12,
  CONVEYOR_OBJECT = 13,
  CASHIER_POS = 14,
  CUSTOM_STAFF_PART_TIME = 15,
};
inline constexpr int kBodyTypeCount = 16;

const char* BodyTypeName(BodyType type);

// One template of MapManager.body. Templates are builders registered by name; `body` names
// the builder, `referenceGameObject` the same template for the asset loading service.
struct ObjectBody {
  BodyType bodyType = BodyType::COLLIDER;
  std::string body;
  std::string referenceGameObject;
};

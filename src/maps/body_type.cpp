/*
 * Turns a body type into its enumerator's spelling through a switch with no default, so a compiler
 * that warns about unhandled enumerators can point out a value added without a name.
 */
#include "maps/body_type.h"

const char* BodyTypeName(BodyType type) {
  switch (type) {
    case BodyType::COLLIDER:
      return "COLLIDER";
    case BodyType::CUSTOM_GUEST:
      return "CUSTOM_GUEST";
    case BodyType::CUSTOM_STAFF:
      return "CUSTOM_STAFF";
    case BodyType::MAP_ENVIRONMENT:
      return "MAP_ENVIRONMENT";
    case BodyType::ORDER_POS:
      return "ORDER_POS";
    case BodyType::MACHINE:
      return "MACHINE";
    case BodyType::MACHINE_LEVEL_MANAGER:
      return "MACHINE_LEVEL_MANAGER";
    case BodyType::ORDER_TABLE_POS:
      return "ORDER_TABLE_POS";
    case BodyType::TUTORIAL_WORLD_SPACE:
      return "TUTORIAL_WORLD_SPACE";
    case BodyType::TUTORIAL_RECT_TRANFORM:
      return "TUTORIAL_RECT_TRANFORM";
    case BodyType::ORDER_POS_GROUP:
      return "ORDER_POS_GROUP";
    case BodyType::CUSTOM_GUEST_CONVEYOR:
      return "CUSTOM_GUEST_CONVEYOR";
    case BodyType::CUSTOM_STAFF_CONVEYOR:
      return "CUSTOM_STAFF_CONVEYOR";
    case BodyType::CONVEYOR_OBJECT:
      return "CONVEYOR_OBJECT";
    case BodyType::CASHIER_POS:
      return "CASHIER_POS";
    case BodyType::CUSTOM_STAFF_PART_TIME:
      return "CUSTOM_STAFF_PART_TIME";
  }
  // Reached only by a number outside the enumerators, such as 16 cast to BodyType. Like the names
  // above it is a string literal, so callers must not free it.
  return "unknown";
}

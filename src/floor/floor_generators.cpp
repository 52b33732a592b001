/*
 * Turns the stats of a map into live objects. Each Generate function spawns a body by its kind,
 * copies the stats into its component, calls SetupDefaultPos and hands the result to its zone or
 * list. SpawnCustom is the shared path for characters and SpawnOrderPos the one for seats, single
 * or grouped. SpawnMapFloor walks the zones of a map and calls these functions in turn, collecting
 * most results in a SpawnedFloor. The objects hang under their zone's object, and the lists hold
 * plain pointers to them.
 */
#include "floor/floor_generators.h"

#include "common/animation_spine_controller.h"
#include "floor/cashier_pos.h"
#include "floor/custom_guest.h"
#include "floor/custom_staff_normal.h"
#include "floor/custom_staff_part_time.h"
#include "floor/order_pos.h"
#include "floor/order_pos_group.h"
#include "floor/order_table_pos.h"
#include "floor/zone_make.h"
#include "floor/zone_make_indir.h"
#include "floor/zone_order.h"
#include "grid/grid_path.h"
#include "maps/map_stats.h"
#include "maps/spawn_body.h"
#include "platform/skeleton_animation.h"
#include "platform/sprite_renderer.h"
#include "production/product_generators.h"

namespace {

// Moves a template's marker point relative to its parent, with depth 0. A template without that
// point is left alone.
void SetLocal(platform::GameObject* point, platform::Vector2 local) {
  if (point) point->transform().SetLocalPosition({local.x, local.y, 0.f});
}

// The look, its scale, and the figure and controller built from it.
void SetupFigure(CustomBase& custom, const CustomBaseStats& stats) {
  platform::SkeletonAnimation* figure = custom.skeletonAnimation;
  if (!figure) return;
  figure->skeletonDataAsset = stats.skeletonDataAssets;
  figure->transform()->SetLocalScale({stats.skinScale.x, stats.skinScale.y, 0.f});
  // The asset name must be set before Initialize, which builds the skeleton from it, and the
  // controller is set up only once that has succeeded. With no asset named, the figure still gets
  // its scale but neither is started.
  if (!stats.skeletonDataAssets.empty() && figure->Initialize(true) &&
      custom.animationSpineController) {
    custom.animationSpineController->InitValue(&custom);
  }
}

// The common part of spawning a guest or staff member. The spawned component is used without a
// check, so the template for this kind must carry a T. The caller fills in the fields of its own
// type and only then adds the character to the zone.
template <class T>
T* SpawnCustom(BodyType kind, const CustomBaseStats& stats, ZoneBase& zone) {
  T* custom = SpawnBodyComponent<T>(kind, zone.gameObject());
  custom->gameObject()->SetName(stats.name);
  custom->myZone = &zone;
  custom->defaultPosition = stats.defaultPosition;
  SetupFigure(*custom, stats);
  // Comes after the zone, default position and figure are set, so the call finds them filled in.
  custom->SetupDefaultPos();
  return custom;
}

// Builds one seat for both cases. A single seat hangs under the order zone with a null group; a
// table's seat hangs under the table and is also listed in its group. Either way the zone gets the
// seat through AddOrderPos, so it knows a table's seats one by one as well as through the group.
OrderPos* SpawnOrderPos(const OrderPosStats& stats, ZoneOrder& zoneOrder,
                        platform::GameObject* parent, bool isGroup,
                        const FloorSpawnContext& context, OrderPosGroup* group) {
  auto* pos = SpawnBodyComponent<OrderPos>(BodyType::ORDER_POS, parent);
  pos->gameObject()->SetName(stats.name);
  // A table's guests sit on its bench; only single seats show their own stool.
  if (isGroup) {
    // The stool's renderer sits on the seat's root object. Only the renderer is switched off,
    // because deactivating the object would also take away the seat's points and tip pile.
    if (auto* stool = pos->gameObject()->GetComponent<platform::SpriteRenderer>()) {
      stool->SetEnabled(false);
    }
  }
  pos->_isInfoMerge = stats.isInfoMerge;
  pos->defaultPos = stats.defaultPosition;
  pos->editDefaultPos = stats.editDefaultPos;
  SetLocal(pos->orderPos, stats.posOrder);
  SetLocal(pos->requestOrderPos, stats.posRequestOrder);
  pos->orderPosFace = stats.orderPosFace;
  pos->faceTarget = stats.faceTarget;
  pos->_isUnlock = stats.isUnlock;
  pos->_isGroup = isGroup;
  pos->SetupDefaultPos();
  if (group) group->orderPos.push_back(pos);
  // Blocks the seat's own cell, given by its default position and not by the points where guest or
  // waiter stand.
  if (context.gridPath) context.gridPath->AddCollider(stats.defaultPosition);
  zoneOrder.AddOrderPos(pos);
  return pos;
}

}  // namespace

// The exit position is set before the zone receives the guest, so the zone never holds a guest
// without it.
CustomGuest* GenerateGuest(const CustomGuestStats& stats, ZoneOrder& zoneOrder) {
  auto* guest = SpawnCustom<CustomGuest>(BodyType::CUSTOM_GUEST, stats, zoneOrder);
  guest->outPos = stats.outPos;
  zoneOrder.AddCustom(guest);
  return guest;
}

// The unlock state and id are filled in before AddCustom, so the zone can already read them when
// it takes the member in.
CustomStaffNormal* GenerateStaff(const CustomStaffStats& stats, ZoneBase& zone) {
  auto* staff = SpawnCustom<CustomStaffNormal>(BodyType::CUSTOM_STAFF, stats, zone);
  staff->isUnlock = stats.isUnlock;
  staff->customId = stats.staffId;
  zone.AddCustom(staff);
  return staff;
}

CustomStaffPartTime* GenerateStaffPartTime(const CustomStaffPartTimeStats& stats, ZoneBase& zone) {
  auto* staff = SpawnCustom<CustomStaffPartTime>(BodyType::CUSTOM_STAFF_PART_TIME, stats, zone);
  zone.AddCustom(staff);
  return staff;
}

OrderPos* GenerateOrderPos(const OrderPosStats& stats, ZoneOrder& zoneOrder,
                           const FloorSpawnContext& context) {
  return SpawnOrderPos(stats, zoneOrder, zoneOrder.gameObject(), false, context, nullptr);
}

// Dresses the table first, then registers it, then spawns its seats. The table blocks no cell for
// itself; each seat does. A group with four seats therefore makes one AddOrderPosGroup call, four
// AddOrderPos calls and four AddCollider calls.
OrderPosGroup* GenerateOrderPosGroup(const OrderPosGroupStats& stats, ZoneOrder& zoneOrder,
                                     const FloorSpawnContext& context) {
  auto* group =
      SpawnBodyComponent<OrderPosGroup>(BodyType::ORDER_POS_GROUP, zoneOrder.gameObject());
  platform::GameObject* object = group->gameObject();
  if (group->chair) {
    if (auto* chair = group->chair->GetComponent<platform::SpriteRenderer>()) {
      chair->SetSprite(stats.chairBody.bodySprite);
    }
    stats.chairBody.body.ConvertToLocalTrans(group->chair->transform());
    // A table without a bench keeps the chair object but inactive, so the pointer in the group
    // stays valid.
    group->chair->SetActive(stats.chairBody.isUse);
  }
  auto* picture = object->GetComponent<platform::SpriteRenderer>();
  if (picture) picture->flipX = stats.body.isFlipX;
  object->SetName(stats.name);
  group->defaultPos = stats.defaultPosition;
  group->editDefaultPos = stats.editDefaultPos;
  group->isUnlock = stats.isUnlock;
  group->myZone = &zoneOrder;
  if (picture) picture->SetSprite(stats.body.bodySkin);
  object->transform().SetLocalEulerAngles(stats.body.rotation);
  object->transform().SetLocalScale(stats.body.scale);
  group->SetupDefaultPos();
  zoneOrder.AddOrderPosGroup(group);
  // The seats come last because they are children of the table, whose rotation, scale and place
  // are settled by now. They join the group's list in the order of the stats.
  for (const OrderPosStats& seat : stats.orderPosStats) {
    SpawnOrderPos(seat, zoneOrder, object, true, context, group);
  }
  return group;
}

// Works like a single seat, but for the back kitchen: two marker points, one blocked cell and
// registration with the zone that later hands the table out to chefs.
OrderTablePos* GenerateOrderTablePos(const OrderTablePosStats& stats, ZoneMakeIndir& zone,
                                     const FloorSpawnContext& context) {
  auto* table = SpawnBodyComponent<OrderTablePos>(BodyType::ORDER_TABLE_POS, zone.gameObject());
  table->gameObject()->SetName(stats.name);
  table->defaultPos = stats.defaultPosition;
  table->editDefaultPos = stats.editDefaultPos;
  SetLocal(table->placeOrderPos, stats.posOrder);
  SetLocal(table->requestPlaceOrderPos, stats.posRequestOrder);
  table->SetupDefaultPos();
  if (context.gridPath) context.gridPath->AddCollider(stats.defaultPosition);
  zone.AddTablePos(table);
  return table;
}

// Takes a plain object and a list in place of a zone, so the caller's list is the only place where
// the new position is registered here.
CashierPos* GenerateCashierPos(const CashierPosStats& stats, platform::GameObject* zoneConveyor,
                               std::vector<CashierPos*>& cashierPos) {
  auto* cashier = SpawnBodyComponent<CashierPos>(BodyType::CASHIER_POS, zoneConveyor);
  cashier->gameObject()->SetName(stats.name);
  cashier->defaultPos = stats.defaultPosition;
  cashier->editDefaultPos = stats.editDefaultPos;
  SetLocal(cashier->requestPos, stats.posRequest);
  cashier->SetupDefaultPos();
  cashierPos.push_back(cashier);
  return cashier;
}

// For an order zone with two guests, three single seats and one table of four, the result holds
// two guests, three positions and one group. The four table seats are reached through the group,
// though the zone has been given all seven. Product lines are spawned too but not returned.
SpawnedFloor SpawnMapFloor(const MapStats& map, const FloorZones& zones,
                           const ProductSpawnContext& production) {
  SpawnedFloor out;
  const FloorSpawnContext floor{production.gridPath};
  // Shared by both kitchens. An entry that is neither kind of staff is passed over, just as the
  // order zone takes only guests from its own list.
  auto staffOf = [&out](const ZoneBaseStats& stats, ZoneBase& zone) {
    for (const auto& custom : stats.customBaseStats) {
      if (auto* s = dynamic_cast<const CustomStaffStats*>(custom.get())) {
        out.staff.push_back(GenerateStaff(*s, zone));
      } else if (auto* p = dynamic_cast<const CustomStaffPartTimeStats*>(custom.get())) {
        out.partTimers.push_back(GenerateStaffPartTime(*p, zone));
      }
    }
  };
  for (const auto& zone : map.zoneBaseStats) {
    if (auto* order = dynamic_cast<const ZoneOrderStats*>(zone.get())) {
      // Skips this configuration only; the loop goes on with the other zones.
      if (!zones.zoneOrder) continue;
      for (const auto& custom : order->customBaseStats) {
        if (auto* guest = dynamic_cast<const CustomGuestStats*>(custom.get())) {
          out.guests.push_back(GenerateGuest(*guest, *zones.zoneOrder));
        }
      }
      for (const auto& pos : order->orderPosStats) {
        out.orderPos.push_back(GenerateOrderPos(pos, *zones.zoneOrder, floor));
      }
      for (const auto& group : order->orderPosGroupStats) {
        out.groups.push_back(GenerateOrderPosGroup(group, *zones.zoneOrder, floor));
      }
    } else if (auto* make = dynamic_cast<const ZoneMakeStats*>(zone.get())) {
      if (!zones.zoneMake) continue;
      // The lines of a kitchen are spawned before its staff.
      for (const auto& line : make->productMachineLevelStats) {
        GenerateProductMachineLevel(line, zones.zoneMake, production);
      }
      staffOf(*make, *zones.zoneMake);
    } else if (auto* indir = dynamic_cast<const ZoneMakeIndirStats*>(zone.get())) {
      if (!zones.zoneMakeIndir) continue;
      for (const auto& line : indir->productMachineLevelStats) {
        GenerateProductMachineLevel(line, zones.zoneMakeIndir, production);
      }
      staffOf(*indir, *zones.zoneMakeIndir);
      for (const auto& table : indir->orderTablePosStats) {
        out.passTables.push_back(GenerateOrderTablePos(table, *zones.zoneMakeIndir, floor));
      }
    }
  }
  return out;
}

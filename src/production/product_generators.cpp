/*
 * Turns loaded stats into live scene objects for one product line and its machines. Each object is
 * spawned from a body template under the registry's object, filled from its stats, placed, and
 * then entered in the registry, with its cell blocked when a grid is given. The line is completed
 * first because each machine takes its product type from the line's stats. Both keep raw pointers
 * into the stats, so those must outlive the spawned objects.
 */
#include "production/product_generators.h"

#include <cmath>

#include "grid/grid_path.h"
#include "maps/map_manager.h"
#include "maps/product_stats.h"
#include "maps/spawn_body.h"
#include "platform/image.h"
#include "platform/sprite_renderer.h"
#include "platform/templates.h"
#include "production/box.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "ui/button_animation_base.h"

namespace {

// Halves to even, as the pop-ups of a mirrored line are mirrored with it.
platform::Vector3 RoundEach(platform::Vector3 v) {
  // Under the default rounding mode 2.5 gives 2 and -2.5 gives -2, whereas adding a half and
  // flooring would give 3 and -2.
  return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
}

void SetLocalScale(platform::GameObject* object, platform::Vector3 scale) {
  if (object) object->transform().SetLocalScale(scale);
}

}  // namespace

ProductMachineLevel* GenerateProductMachineLevel(const ProductMachineLevelStats& stats,
                                                 IMakeTaskZone* zone,
                                                 const ProductSpawnContext& context) {
  // The registry is required and dereferenced unchecked; the grid and the temp list may be null.
  ProductManager& registry = *context.productManager;
  auto* line = SpawnBodyComponent<ProductMachineLevel>(BodyType::MACHINE_LEVEL_MANAGER,
                                                       registry.gameObject());
  platform::GameObject* object = line->gameObject();
  object->SetName(stats.name);
  if (auto* body = object->GetComponent<platform::SpriteRenderer>()) {
    body->SetSprite(stats.bodySprite);
    // The sprite is assigned even when the body is hidden, so enabling the renderer later shows
    // the right picture.
    body->SetEnabled(stats.hasUseBox);
  }
  object->transform().SetLocalScale(stats.localScale);
  const platform::Vector3 panelScale = RoundEach(stats.localScale);
  SetLocalScale(line->content, panelScale);
  SetLocalScale(line->contentBuyMachine, panelScale);
  if (line->openNewContentButton)
    SetLocalScale(line->openNewContentButton->gameObject(), panelScale);
  line->productMachinePopupMode = stats.popupMode;
  // A borrowed pointer; it has to be non-null, since the machines below read their product type
  // through it.
  line->productStats = stats.productStats.get();
  if (line->productIcon) line->productIcon->SetSprite(stats.productStats->productIcon);
  line->defaultPos = stats.defaultPosition;
  line->editDefaultPos = stats.editDefaultPos;
  line->myZone = zone;
  // The default position, the edit position and the zone are all set by the time this runs.
  line->SetupDefaultPos();
  if (context.gridPath) context.gridPath->AddCollider(stats.defaultPosition);
  // The line enters the registry before its machines do, so the registry already holds it when
  // they are added.
  registry.AddMachineLevel(line);
  for (const ProductMachineStats& machine : stats.productMachineStats) {
    GenerateProductMachine(machine, *line, context);
  }
  return line;
}

// Expects a line whose productStats is already set. Optional template parts are checked one by
// one, so a body without an item icon, a box or a cooking spot still spawns.
ProductMachine* GenerateProductMachine(const ProductMachineStats& stats, ProductMachineLevel& line,
                                       const ProductSpawnContext& context) {
  ProductManager& registry = *context.productManager;
  auto* machine = SpawnBodyComponent<ProductMachine>(BodyType::MACHINE, registry.gameObject());
  platform::GameObject* object = machine->gameObject();
  // Points at the element inside the line's stats list, so that list must not be resized or moved
  // while the machine lives.
  machine->productMachineStats = &stats;
  object->SetName(stats.name);
  if (auto* base = object->GetComponent<platform::SpriteRenderer>()) {
    base->SetSprite(stats.bodyBoxSprite);
    base->SetEnabled(stats.hasUseBox);
  }
  if (machine->itemMakeIcon) machine->itemMakeIcon->gameObject()->SetActive(stats.hasItemMake);
  if (machine->machineIcon)
    stats.machineIconTrans.ConvertToLocalTrans(*machine->machineIcon->transform());
  if (machine->boxAnimation)
    stats.boxAnimationTrans.ConvertToLocalTrans(*machine->boxAnimation->transform());
  // Kept as an index into machineMakeParticle; the machine checks its range when starting and
  // stopping the effect.
  machine->particleType = static_cast<int>(stats.particleType);
  if (machine->machineIcon) machine->machineIcon->SetSprite(stats.bodySprite);
  machine->defaultPos = stats.defaultPosition;
  object->transform().SetLocalScale(stats.localScale);
  machine->productMachineLevel = &line;
  machine->editDefaultPos = stats.editDefaultPos;
  machine->levelUnlock = stats.levelUnlock;
  machine->type = line.productStats->ProductType();
  if (machine->itemMakeIcon) {
    machine->itemMakeIcon->SetSprite(stats.bodyItemMakeSprite);
    machine->itemMakeIcon->transform()->SetLocalPosition(
        {stats.bodyItemMakePostion.x, stats.bodyItemMakePostion.y, 0.f});
  }
  if (machine->makeProductPos) {
    machine->makeProductPos->transform().SetLocalPosition(
        {stats.makeProductPos.x, stats.makeProductPos.y, 0.f});
  }
  machine->SetupDefaultPos();
  // The machine joins its line first and the registry second, with its product type and unlock
  // level already filled in.
  line.AddMachine(machine);
  if (context.gridPath) context.gridPath->AddCollider(stats.defaultPosition);
  registry.AddMachine(machine);
  // Transforms and effects pair up by index and the shorter list decides: three transforms for two
  // effects place only two. Empty effect slots are skipped.
  for (size_t k = 0; k < stats.particleTrans.size() && k < machine->machineMakeParticle.size();
       ++k) {
    if (platform::GameObject* effect = machine->machineMakeParticle[k]) {
      stats.particleTrans[k].ConvertToLocalTrans(effect->transform());
    }
  }
  // Added last, so the list receives a machine that is already placed and registered.
  if (context.machineTemps) context.machineTemps->push_back({&stats, machine});
  return machine;
}

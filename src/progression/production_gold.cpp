/*
 * Adds up what each unlocked machine would sell in the given time, reading the machines as they
 * stand at the call.
 */
#include "progression/production_gold.h"

#include "maps/product_stats.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"

Number ProductionGold(float minutes) {
  Number total;
  ProductManager* registry = ProductManager::Instance();
  if (!registry || minutes <= 0) return total;
  for (const ProductMachine* machine : registry->Machines()) {
    const ProductMachineLevel* line = machine ? machine->productMachineLevel : nullptr;
    if (!machine->IsUnlock() || !line || !line->productStats || !line->productMachineData) continue;
    // Per minute: a sale every cooking time, without a break.
    Number gold = line->GetGoldReward().Divide(line->GetCooldownMake(), false);
    // From sales per second to the whole time: 30 gold every 2 seconds is 15, then 900 a minute,
    // and 9000 for 10 minutes before the offline share.
    gold.MultiplySelf(60);
    gold.MultiplySelf(minutes);
    gold.MultiplySelf(line->productStats->alphaOfflineReward);
    total.AddNumberSelf(gold);
  }
  return total;
}

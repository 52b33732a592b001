/*
 * Keeps raw pointers to a map's lines and machines, deletes none of them, and turns guest orders
 * into cooking tasks. An order starts in CreateProductOrderInfor, which draws a line and a
 * quantity and appends the order to productOrderInfors. MatchOrders later walks that list, claims
 * machines by clearing isAvailable and drops an order once its last unit is placed. Both halves
 * share the machines' isAvailable and isUnlock flags, so changing what these mean affects choice
 * and matching alike. Machines must be registered before the first order is created, because the
 * last fallback takes the first machine.
 */
#include "production/product_manager.h"

#include <algorithm>

#include "common/random_master.h"
#include "data/level_data.h"
#include "maps/map_stats.h"
#include "maps/product_stats.h"
#include "platform/log.h"
#include "platform/random.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "values/time_utils.h"

namespace {

// Level 0 already counts as unlocked; a negative level, a null line or a line without its saved
// data counts as locked.
bool IsLineUnlocked(const ProductMachineLevel* line) {
  return line && line->productMachineData && line->productMachineData->level >= 0;
}

// The line must not be null. Saved data wins over the stats, and -1 means neither is present.
int LineProductType(const ProductMachineLevel* line) {
  if (line->productMachineData) return line->productMachineData->productType;
  return line->productStats ? line->productStats->ProductType() : -1;
}

void AddOnce(std::vector<ProductMachineLevel*>& list, ProductMachineLevel* line) {
  if (std::find(list.begin(), list.end(), line) == list.end()) list.push_back(line);
}

}  // namespace

// A null map clears levelData too, which makes the marketing queries answer -1 and false. The
// line, machine and order lists are left as they are.
void ProductManager::BindMap(MapStats* map, int index) {
  mapStats = map;
  levelData = map ? map->levelData : nullptr;
  mapIndex = index;
}

void ProductManager::AddMachineLevel(ProductMachineLevel* productMachineLevel) {
  machineLevels.push_back(productMachineLevel);
}

void ProductManager::AddMachine(ProductMachine* productMachine) {
  machines.push_back(productMachine);
}

int ProductManager::MarketingProductType() const {
  return levelData ? levelData->marketingData.productType : -1;
}

// The stored time is the campaign's end in milliseconds, on the same clock as TimeUtils; at the
// exact end it no longer runs.
bool ProductManager::IsMarketingActive() const {
  return levelData && levelData->marketingData.productType >= 0 &&
         levelData->marketingData.marketingTime > TimeUtils::GetTotalMilliseaconds();
}

// The quantity is a random draw capped by the line's unlocked machines, busy ones included. With
// productMaxRandomOrder 3 the draw is 1 to 3, as Range leaves out its upper bound; a draw of 3
// with two unlocked machines gives an order of 2.
std::shared_ptr<ProductOrderInfor> ProductManager::CreateProductOrderInfor(CustomGuest* guest,
                                                                           OrderPos* orderPos) {
  ProductMachineLevel* line = GetAvailableProduct();
  const int available = GetMachineAvailable(LineProductType(line));
  const int maxOrder = std::max(1, line->productStats->productMaxRandomOrder);
  const int wanted = platform::Random::Range(1, maxOrder + 1);
  const int number = wanted < 1 ? 1 : std::min(available, wanted);
  return AddOrderProduct(line, guest, orderPos, number);
}

std::shared_ptr<ProductOrderInfor> ProductManager::AddOrderProduct(
    ProductMachineLevel* productMachineLevel, CustomGuest* guest, OrderPos* orderPos, int number) {
  auto info = std::make_shared<ProductOrderInfor>(productMachineLevel, guest, orderPos, number);
  productOrderInfors.push_back(info);
  return info;
}

ProductMachineLevel* ProductManager::GetAvailableProduct() {
  const int marketed = MarketingProductType();
  if (IsMarketingActive() && KVR::Common::RandomMaster::RandomRate(MARKETING_ORDER_RATE)) {
    for (ProductMachine* machine : machines) {
      if (LineProductType(machine->productMachineLevel) == marketed) {
        return machine->productMachineLevel;
      }
    }
    // The map has no machine of the campaign's product: take an ordinary choice instead.
    platform::Log::Warning("Marketing product " + std::to_string(marketed) +
                           " has no machine on this map");
  }
  // A: every unlocked line; B: those with a machine free right now. The marketed product is
  // left to its own share above.
  std::vector<ProductMachineLevel*> unlocked, cookable;
  // AddOnce makes the draw even between lines, not machines: a line with three free machines is as
  // likely as a line with one.
  for (ProductMachine* machine : machines) {
    ProductMachineLevel* line = machine->productMachineLevel;
    if (!IsLineUnlocked(line) || LineProductType(line) == marketed) continue;
    AddOnce(unlocked, line);
    if (machine->isAvailable && machine->isUnlock) AddOnce(cookable, line);
  }
  if (!cookable.empty()) {
    return cookable[static_cast<size_t>(
        platform::Random::Range(0, static_cast<int>(cookable.size())))];
  }
  // Every candidate is busy, so the order is placed on an unlocked line anyway and waits in the
  // list until one of its machines frees up.
  if (!unlocked.empty()) {
    return unlocked[static_cast<size_t>(
        platform::Random::Range(0, static_cast<int>(unlocked.size())))];
  }
  return machines.front()->productMachineLevel;
}

std::vector<ProductMachineLevel*> ProductManager::GetAvailableProducts() {
  std::vector<ProductMachineLevel*> lines;
  for (ProductMachine* machine : machines) {
    if (IsLineUnlocked(machine->productMachineLevel)) AddOnce(lines, machine->productMachineLevel);
  }
  if (lines.empty() && !machines.empty()) lines.push_back(machines.front()->productMachineLevel);
  return lines;
}

// Ignores isAvailable, so the result does not change while machines cook. The minimum of 1 keeps
// the cap in CreateProductOrderInfor from producing an order of zero units.
int ProductManager::GetMachineAvailable(int productType) {
  int count = 0;
  for (const ProductMachine* machine : machines) {
    if (machine->type == productType && machine->isUnlock &&
        IsLineUnlocked(machine->productMachineLevel)) {
      ++count;
    }
  }
  return count == 0 ? 1 : count;
}

// Relies on MatchOrders clearing isAvailable after each task; otherwise repeated calls would
// return the same machine for every unit.
ProductMachine* ProductManager::GetMachine(ProductMachineLevel* productMachineLevel) {
  for (ProductMachine* machine : machines) {
    if (machine->productMachineLevel == productMachineLevel && machine->isAvailable &&
        machine->isUnlock) {
      return machine;
    }
  }
  return nullptr;
}

ProductMachine* ProductManager::GetMachine(int productType) {
  for (ProductMachine* machine : machines) {
    if (LineProductType(machine->productMachineLevel) == productType) return machine;
  }
  return nullptr;
}

// A null entry counts as locked, and a map with no lines gives true.
bool ProductManager::IsUnlockAllMachineLevel() const {
  for (const ProductMachineLevel* line : machineLevels) {
    if (!IsLineUnlocked(line)) return false;
  }
  return true;
}

// A line lacking data or stats is left out of both sums, so the two stay comparable. Locked lines
// that have both still count towards the maximum.
ProductManager::LevelSums ProductManager::SumLevels() const {
  LevelSums sums;
  for (const ProductMachineLevel* line : machineLevels) {
    if (!line || !line->productMachineData || !line->productStats) continue;
    sums.levels += static_cast<float>(line->productMachineData->exp);
    sums.maxLevels += static_cast<float>(line->productStats->MaxLevel());
  }
  return sums;
}

void ProductManager::MatchOrders() {
  // Orders taken during the pass wait for the next frame. An order gets as many machines as
  // are free; the one that runs out of units ends the pass, so an order behind it that could
  // also finish is looked at again next frame.
  const size_t count = productOrderInfors.size();
  for (size_t i = 0; i < count && i < productOrderInfors.size(); ++i) {
    // This copy of the shared pointer keeps the order alive through the erase below.
    std::shared_ptr<ProductOrderInfor> info = productOrderInfors[i];
    while (info->number > 0) {
      ProductMachine* machine = GetMachine(info->productMachineLevel);
      // Leaves only this order; the pass goes on to the next one, which may want another line. An
      // order of 3 with two free machines drops to number 1, keeps its place and gets its last
      // unit on a later frame.
      if (!machine) break;
      IMakeTaskZone* zone = machine->productMachineLevel->myZone;
      // Checked before anything is changed, so a zone that can't take the work leaves both machine
      // and order untouched for the next try.
      if (!zone || !zone->HasCustomAvailable()) break;
      zone->AddMakeTask(machine, info, zoneMake);
      machine->isAvailable = false;  // until its cooking ends
      // Only number is counted down here; numberReceived falls later, as units are handed to the
      // guest.
      if (--info->number == 0) {
        productOrderInfors.erase(productOrderInfors.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
}

#pragma once
// The one-time upgrades of a map's upgrade list. A consumer matches the kind it applies
// (dynamic_cast) and ignores the others.

#include <string>

#include "values/number.h"

struct UpgradeElementStats {
  virtual ~UpgradeElementStats() = default;
  std::string name;
  std::string _icon;
  std::string _description;  // localised string key
  Number _goldCost;

  const std::string& Icon() const { return _icon; }
  const std::string& Description() const { return _description; }
  const Number& GoldCost() const { return _goldCost; }
};

// More staff in each direct-make zone.
struct UpgradeWaiter : UpgradeElementStats {
  int numberCustomer = 0;
};
// More staff in each indirect-make zone.
struct UpgradeChef : UpgradeElementStats {
  int numberCustomer = 0;
};
struct UpgradeWaiterSpeed : UpgradeElementStats {
  float rateIncreaseSpeed = 1.f;
};
struct UpgradeChefSpeed : UpgradeElementStats {
  float rateIncreaseSpeed = 1.f;
};
// Unlocks single order positions.
struct UpgradeGuest : UpgradeElementStats {
  int numberCustomer = 0;
};
// Unlocks table groups of a given seat count.
struct UpgradeTableGroup : UpgradeElementStats {
  int numberTableGroupGuest = 0;
  int numberTableGroup = 0;
};
struct UpgradeProductCooldown : UpgradeElementStats {
  int productType = -1;  // MachineProductType
  float rateReducedTime = 1.f;
};
struct UpgradeProductReward : UpgradeElementStats {
  int productType = -1;  // MachineProductType
  float rateReward = 1.f;
};
struct UpgradeAllProductReward : UpgradeElementStats {
  float rateReward = 1.f;
};

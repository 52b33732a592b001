#pragma once
// Configured product lines and their machines, as a map's zones list them.

#include <memory>
#include <string>
#include <vector>

#include "maps/b_transform.h"
#include "platform/math.h"

struct ProductStats;

enum class ParticleType : int { SMOKE = 0, WATER = 1, CUT = 2 };
inline constexpr int kParticleTypeCount = 3;
enum class ProductMachinePopupMode : int { CENTER = 0, LEFT = 1, RIGHT = 2 };
inline constexpr int kProductMachinePopupModeCount = 3;

struct ProductMachineStats {
  std::string name;
  ParticleType particleType = ParticleType::SMOKE;
  std::string bodyBoxSprite;       // the machine's base
  std::string bodySprite;          // the machine icon
  std::string bodyItemMakeSprite;  // item drawn while cooking
  BTransform machineIconTrans;     // its localScale is also the icon's rest scale
  BTransform boxAnimationTrans;
  std::vector<BTransform> particleTrans;  // by cooking particle index
  platform::Vector2 defaultPosition;      // grid cell; blocks it
  platform::Vector3 localScale = platform::Vector3::one();
  platform::Vector2 editDefaultPos;
  platform::Vector2 makeProductPos;       // local position of the cook's standing point
  platform::Vector2 bodyItemMakePostion;  // local position of the item picture
  bool hasItemMake = false;
  bool hasUseBox = false;
  int levelUnlock = 0;  // star level of the line at which the machine becomes available
};

struct ProductMachineLevelStats {
  std::string name;
  platform::Vector2 defaultPosition;  // grid cell of the line's body; blocks it
  platform::Vector2 editDefaultPos;
  platform::Vector3 localScale = platform::Vector3::one();
  std::string productStatsName;  // resource name of the product
  // The product, resolved from productStatsName when the map is read; shared by every line of
  // the map that sells it.
  std::shared_ptr<const ::ProductStats> productStats;
  ProductMachinePopupMode popupMode = ProductMachinePopupMode::CENTER;
  std::vector<ProductMachineStats> productMachineStats;
  std::string bodySprite;
  bool hasUseBox = true;
};

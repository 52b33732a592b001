#pragma once
// One row of the Perks window: a merchandise line's icon, level, effect now and after the next
// level, and its gem price. The buy button shows only once the line before it has a level, and
// gives way to a "max" marker at the highest level.

#include <functional>

#include "data/upgrade_merchandise_data.h"
#include "platform/localization.h"
#include "platform/text.h"

class LocalizeEvent;
class ButtonAnimationBase;
struct UpgradeMerchandiseStats;

namespace platform {
class GameObject;
class Image;
}  // namespace platform

class UpgradeMerchandiseElement : public platform::Component {
 public:
  const UpgradeMerchandiseStats* upgradeMerchandiseStats = nullptr;
  int index = -1;                                 // = the line's type
  platform::GameObject* lockContent = nullptr;    // shown at level 0
  platform::GameObject* unLockContent = nullptr;  // shown from level 1
  platform::Image* icon = nullptr;
  LocalizeEvent* levelLocalizeEvent = nullptr;  // variable "level"
  LocalizeEvent* infoLocalizeEvent = nullptr;   // variables "description" and "value"
  platform::Text* rateTxt = nullptr;            // the value now and, in green, after buying
  LocalizeEvent* diamondCost = nullptr;         // variables "value" and "text"
  platform::LocalizedString freeLocalizeString, costLocalizeString;
  ButtonAnimationBase* upgradeBtn = nullptr;
  platform::GameObject* upgradeBtnLock = nullptr;  // while the line before has no level
  platform::GameObject* upgradeBtnMax = nullptr;

  // Binds the row to line `type`; its buy button calls `buy`.
  void SetupData(const UpgradeMerchandiseStats* stats, int type,
                 std::function<void(UpgradeMerchandiseElement*)> buy);
  void UpdateInfor();

  UpgradeMerchandiseType Type() const { return static_cast<UpgradeMerchandiseType>(index); }
};

#pragma once
// One row of the map upgrade list: the entry's icon, description and price, a badge for
// revenue or cooking-time entries, and the buy button, which is interactable exactly while the
// map's gold pays the price (checked on every gold change).

#include <functional>

#include "core/game_event_base.h"
#include "platform/localization.h"

class LocalizeEvent;
class UpgradeCatalogue;
class UpgradeUnlockButton;
struct UpgradeElementStats;

namespace platform {
class GameObject;
class Image;
}  // namespace platform

class UpgradeElement : public GameEventBase {
 public:
  const UpgradeElementStats* upgradeElementStats = nullptr;
  int index = -1;                         // in the map's catalogue
  LocalizeEvent* _description = nullptr;  // variable "description"
  LocalizeEvent* _goldCost = nullptr;     // variables "value" and "text"
  platform::LocalizedString freeLocalized, costLocalized;
  UpgradeUnlockButton* _upgradeBtn = nullptr;
  platform::Image* _icon = nullptr;
  platform::GameObject* _nameTag = nullptr;  // revenue entries
  platform::GameObject* _clockUp = nullptr;  // cooking-time entries

  // Binds the row to entry `index` of the catalogue; a click of the buy button calls `buy`.
  void SetupData(const UpgradeCatalogue* catalogue, int index,
                 std::function<void(UpgradeElement*)> buy);
  void ChangeStatus(bool isShow);
  void UpdateInfor();
  // The buy button follows the map's gold.
  void UpdateButton();

  void OnRegisterEvent() override;

  // The description key of an entry: "Table/key", or a key of the UI table.
  static platform::LocalizedString DescriptionOf(const UpgradeElementStats& stats);

 private:
  const UpgradeCatalogue* catalogue_ = nullptr;
};

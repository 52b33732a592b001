#pragma once
// The map upgrade list: one row per catalogue entry, bought rows hidden, an all-bought marker
// and, from level id 2 on, the piggy bank's panel, which every gold purchase fills by 10 gems
// once their fly lands. At every map start the bought entries are announced again in catalogue
// order, so the zones, staff, positions and product lines rebuild their effects. After each
// row click, and when the start-of-game popups are done, the tutorial hears whether 10 and 18
// entries are bought.

#include <string>
#include <vector>

#include "core/audio_play_event_channel.h"
#include "core/list_event_channel.h"
#include "progression/upgrade_catalogue.h"
#include "services/piggy_bank_panel.h"
#include "ui/popup_smooth_show.h"
#include "ui/reward_fly.h"

class GridControlSize;
class UpgradeElement;

class UpgradePopup : public PopupSmoothShow {
 public:
  static constexpr int PIGGY_REWARD = 10;          // gems per gold purchase
  static constexpr int TUTORIAL_FIRST_COUNT = 10;  // bought entries for buy10UpgradeEventChannel
  static constexpr int TUTORIAL_SECOND_COUNT = 18;

  GridControlSize* _grid = nullptr;
  std::string _upgradeFrefab;                    // template of one row
  platform::GameObject* _upgradeFull = nullptr;  // all bought
  platform::GameObject* piggyBankParent = nullptr;
  platform::GameObject* piggyIcon = nullptr;  // where the gems fly to
  PiggyBankPanel piggyBank;
  // The gem fly from a row's button to the piggy icon; lands at once while none is installed.
  RewardFly flyDiamondMagnet;
  AudioPlayEventChannel* getDiamondAudio = nullptr;
  VoidEventChannel* buy10UpgradeEventChannel = nullptr;
  VoidEventChannel* buy18UpgradeEventChannel = nullptr;

  // The current map's catalogue, bound at INIT_DONE.
  UpgradeCatalogue catalogue;
  std::vector<UpgradeElement*> rows;  // catalogue order

  void Show() override;
  void OnRegisterEvent() override;

  // A row's buy button.
  void OnRowClick(UpgradeElement* row);
  // Hides the row of an entry bought elsewhere (the gem prompt) and refreshes the list.
  void HideRow(int index);
  void CheckUnlockTutorial();
  void RefreshList();
  void UpdatePiggyBank(float barSeconds = 0);

 private:
  void BuildList();
  void Replay() { catalogue.Replay(); }
  void FillPiggyBank(UpgradeElement* row);
};

/*
 * Draws one row of the Perks window from the line's configuration and the level saved in the
 * player's local data. SetupData binds the row, hooks its button to the owner's `buy` callback and
 * calls UpdateInfor, which redraws everything. The row listens to no event, so its owner has to
 * call UpdateInfor again once a level or an earlier line's level has changed.
 */
#include "progression/upgrade_merchandise_element.h"

#include "data/data_manager.h"
#include "maps/game_config_stats.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "progression/merchandise_shop.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"

namespace {

void Show(platform::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void UpgradeMerchandiseElement::SetupData(const UpgradeMerchandiseStats* stats, int type,
                                          std::function<void(UpgradeMerchandiseElement*)> buy) {
  upgradeMerchandiseStats = stats;
  index = type;
  if (upgradeBtn && buy) upgradeBtn->OnButtonClick().AddListener([this, buy] { buy(this); });
  UpdateInfor();
}

void UpgradeMerchandiseElement::UpdateInfor() {
  if (!upgradeMerchandiseStats) return;
  using merchandise_shop::FloatText;
  const UpgradeMerchandiseStats& stats = *upgradeMerchandiseStats;
  const LocalDataCustom& local = DataManager::Instance().LocalData();
  // `index` has to be a valid line type by now. The default -1 would turn into a huge position
  // after the cast.
  const int level = local.upgradeMerchandiseDatas[static_cast<size_t>(index)].level;
  const float value = merchandise_shop::ValueAt(stats, level);
  // The effect one level up grows linearly from the base: with a base of 10 and a push of 5, level
  // 2 gives 10 + 5 * 3 = 25.
  const float next = stats.merchandiseStats.baseValue +
                     stats.merchandiseStats.pushPerLevel * static_cast<float>(level + 1);

  Show(lockContent, level == 0);
  Show(unLockContent, level > 0);
  if (icon) {
    if (!stats.icon.empty()) icon->SetSprite(stats.icon);
    icon->color = level > 0 ? platform::Color::white() : stats.colorIconLock;
  }
  if (levelLocalizeEvent) {
    levelLocalizeEvent->Add("level", level);
    levelLocalizeEvent->Refresh();
  }
  if (infoLocalizeEvent) {
    infoLocalizeEvent->Add("description", platform::LocalizedString{"UI", stats.info});
    infoLocalizeEvent->Add("value", FloatText(value) + stats.rate);
    infoLocalizeEvent->Refresh();
  }
  if (rateTxt) {
    rateTxt->SetText(FloatText(value) + stats.rate + " > <color=#47BA5D>" + FloatText(next) +
                     stats.rate + "</color>");
  }
  if (diamondCost) {
    const float price = merchandise_shop::NextPrice(stats, level);
    diamondCost->Add("value", static_cast<int>(price));
    // The free caption needs both level 0 and an unlock cost of zero; from level 1 on, the cost
    // caption is used whatever the unlock cost was.
    diamondCost->Add("text", level == 0 && stats.unlockDiamondCost == 0.f ? freeLocalizeString
                                                                          : costLocalizeString);
    diamondCost->Refresh();
  }
  // Exactly one of three things takes the button's place: the buy button (open, below the
  // maximum), the lock (not open, below the maximum) or the max marker. The maximum wins over the
  // lock. The "now > next" text goes at the maximum too, as there is no next level to compare
  // with.
  const bool max = merchandise_shop::IsMaxLevel(stats, level);
  const bool open = merchandise_shop::IsOpen(local, Type());
  if (upgradeBtn) Show(upgradeBtn->gameObject(), open && !max);
  Show(upgradeBtnLock, !open && !max);
  if (rateTxt) Show(rateTxt->gameObject(), !max);
  Show(upgradeBtnMax, max);
}

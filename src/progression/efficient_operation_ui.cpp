/*
 * Runs the Boosts window: an item tab, and a marketing tab with one row per machine line of the
 * current map. INIT_DONE wires the buttons and builds the rows; after that the marketing events
 * and a one-second timer lead to RefreshMarketing, which rereads the level's marketing data. State
 * is pulled from that data rather than carried by the events, so start and stop can share a
 * handler. The timer lives only as long as a campaign or a delay runs.
 */
#include "progression/efficient_operation_ui.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/rewarded_ads.h"
#include "data/level_data.h"
#include "maps/product_stats.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "progression/item_element.h"
#include "progression/marketing_element.h"
#include "ui/button_animation_base.h"
#include "ui/two_state_helpers.h"

void EfficientOperationUI::OnRegisterEvent() {
  PopupSmoothShow::OnRegisterEvent();
  RegisterEvent(EventNameType::INIT_DONE, &EfficientOperationUI::InitDone);
  RegisterEvent(EventNameType::MARKETING_START, &EfficientOperationUI::OnMarketingChanged);
  RegisterEvent(EventNameType::MARKETING_STOP, &EfficientOperationUI::OnMarketingChanged);
}

namespace {

// What one sale of the line is worth at its first level with no star.
Number BaseSale(const ProductMachineLevel* line) {
  // A line without stats, or without a calculated cost, counts as a default Number in the sort
  // instead of failing.
  if (!line->productStats) return Number();
  return line->productStats->productCostGraph.Calculator(1, true).value_or(Number());
}

LevelData* CurrentLevel() {
  ProductManager* registry = ProductManager::Instance();
  return registry ? registry->levelData : nullptr;
}

}  // namespace

// Does nothing once rows exist, so a repeated call cannot duplicate them.
void EfficientOperationUI::BuildMarketingTab() {
  ProductManager* registry = ProductManager::Instance();
  if (!registry || !contentGrid || !marketingElementPref || !marketingElements.empty()) return;
  // Sorted as a copy, so the registry keeps its own order.
  std::vector<ProductMachineLevel*> lines = registry->machineLevels;
  // Dearest product first; equal ones keep the registry's order, so base sales of 5, 20, 5 give
  // 20, then the two fives as they were.
  std::stable_sort(lines.begin(), lines.end(), [](ProductMachineLevel* a, ProductMachineLevel* b) {
    return BaseSale(a).Compare(BaseSale(b)) > 0;
  });
  for (ProductMachineLevel* line : lines) {
    MarketingElement* row = marketingElementPref(contentGrid);
    row->productMachineLevel = line;
    row->SetupButton();
    marketingElements.push_back(row);
  }
}

void EfficientOperationUI::RefreshMarketing() {
  LevelData* level = CurrentLevel();
  if (!level) return;
  // Brings the marketing times up to date before the rows and the reset panel read them.
  level->marketingData.CheckMarketingTime();
  bool anyRow = false;
  for (MarketingElement* row : marketingElements) {
    const bool open = row->IsLineUnlocked();
    row->gameObject()->SetActive(open);
    if (open) row->SetupInfo();
    anyRow = anyRow || open;
  }
  // With no line unlocked the tab button disappears, and OpenMarketingTab refuses as well.
  marketingTab = anyRow;
  if (openMarketingBtn) openMarketingBtn->gameObject()->SetActive(marketingTab);
  if (resetPanel) resetPanel->SetActive(level->marketingData.IsDelay());
}

// Also called from InitDone, so a campaign or delay already running at that point gets its timer
// without waiting for an event.
void EfficientOperationUI::OnMarketingChanged() {
  RefreshMarketing();
  LevelData* level = CurrentLevel();
  if (!level) return;
  const MarketingData& marketing = level->marketingData;
  if (!marketing.IsMarketing() && !marketing.IsDelay()) return;
  if (!timerMono) {
    timerMono =
        TimerUtils::CreateTimer(&gameObject()->transform(), this, 1.f, [this] { MarketingTick(); });
  }
  // A timer that is already running is left alone; one that MarketingTick stopped is started
  // again.
  if (!timerMono->Coroutine) timerMono->Start();
}

void EfficientOperationUI::MarketingTick() {
  RefreshMarketing();
  LevelData* level = CurrentLevel();
  const bool running =
      level && (level->marketingData.IsMarketing() || level->marketingData.IsDelay());
  // Checked after the refresh, so the last tick still paints the finished state before the timer
  // stops.
  if (!running && timerMono) timerMono->Stop();
}

void EfficientOperationUI::ResetMarketingTime() {
  // The callback captures nothing and looks the level up again when the ad ends, so it does not
  // depend on this window or on the level that was open at the start.
  RewardedAds::Current().ShowRewardAds(AdsLocation::reset_marketing_time, [](AdsResult result) {
    if (result != AdsResult::success) return;
    LevelData* level = CurrentLevel();
    if (!level) return;
    level->marketingData.ResetMarketing();
    // The event brings OnMarketingChanged back in, which hides the reset panel if the delay is
    // gone.
    if (auto* channel =
            GameManager::Instance().GetEvent<VoidEventChannel>(EventNameType::MARKETING_STOP)) {
      channel->RaiseEvent();
    }
  });
}

// Meant to run once per window: the listeners are added without a check for earlier ones.
void EfficientOperationUI::InitDone() {
  if (openItemBtn) openItemBtn->OnButtonClick().AddListener([this] { OpenItemTab(); });
  if (openMarketingBtn) {
    openMarketingBtn->OnButtonClick().AddListener([this] { OpenMarketingTab(); });
    openMarketingBtn->gameObject()->SetActive(marketingTab);
  }
  if (resetTimeBtn) resetTimeBtn->OnButtonClick().AddListener([this] { ResetMarketingTime(); });
  BuildMarketingTab();
  OnMarketingChanged();
  for (ItemElement* item : itemElements) {
    item->SetupButton();
    item->Refresh();
  }
}

void EfficientOperationUI::Show() {
  PopupSmoothShow::Show();
  // The window reopens on the items whichever tab was left open, and this call refreshes them too.
  OpenItemTab();
  RefreshMarketing();
}

void EfficientOperationUI::OpenItemTab() {
  SelectTab(itemGroup, openItemBtn, marketingGroup, openMarketingBtn);
  RefreshItems();
}

void EfficientOperationUI::OpenMarketingTab() {
  if (!marketingTab) return;
  SelectTab(marketingGroup, openMarketingBtn, itemGroup, openItemBtn);
}

void EfficientOperationUI::RefreshItems() {
  for (ItemElement* item : itemElements) item->Refresh();
}

// Switches tabs without deactivating either group: the hidden one is transparent and takes no
// input. Null groups and buttons are skipped.
void EfficientOperationUI::SelectTab(platform::CanvasGroup* selected,
                                     ButtonAnimationBase* selectedBtn, platform::CanvasGroup* other,
                                     ButtonAnimationBase* otherBtn) {
  auto set = [](platform::CanvasGroup* group, ButtonAnimationBase* button, bool on) {
    if (group) {
      group->alpha = on ? 1.f : 0.f;
      group->blocksRaycasts = on;
      group->interactable = on;
    }
    if (button) {
      // The selected tab's button is disabled, since pressing it would change nothing; the other
      // one stays pressable, and the colour state follows the same flag.
      button->SetInteractable(!on);
      if (auto* look = button->gameObject()->GetComponent<ImageColorStats>())
        look->ChangeStats(!on);
    }
  };
  set(other, otherBtn, false);
  set(selected, selectedBtn, true);
}

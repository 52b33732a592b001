/*
 * Drives one product row of the marketing tab: it turns the level's single campaign record into
 * button, icon and text states, and starts or stops the campaign on a press. MarketingRowState::Of
 * decides what may be shown and started; SetupInfo draws its answer and Activate asks it again
 * before acting. Activate and Stop change the record first, redraw this row, then raise an event,
 * so listeners find the record already changed.
 */
#include "progression/marketing_element.h"

#include <sstream>

#include "core/game_manager.h"
#include "data/level_data.h"
#include "data/product_machine_data.h"
#include "maps/product_stats.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "services/ga_log.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"
#include "values/number.h"

namespace {

void Raise(EventNameType type) {
  if (auto* channel = GameManager::Instance().GetEvent<VoidEventChannel>(type)) {
    channel->RaiseEvent();
  }
}

void Show(platform::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

// With product 3 running and no wait, row 3 shows stop and hot but no start button, while row 5
// shows a start button that cannot be pressed. With nothing running, start shows on every row and
// is pressable unless the wait runs.
MarketingRowState MarketingRowState::Of(const MarketingData& marketing, int rowProduct) {
  const bool running = marketing.IsMarketing(), waiting = marketing.IsDelay();
  const bool own = running && marketing.productType == rowProduct;
  MarketingRowState state;
  state.showStop = own && !waiting;
  state.showHot = own;
  state.showActivate = !own;
  state.activateInteractable = running ? own : !waiting;
  return state;
}

int MarketingElement::ProductType() const {
  // The result -1 means no machine, or no data for it.
  if (!productMachineLevel) return -1;
  if (const auto* data = productMachineLevel->ProductMachineData()) return data->productType;
  return -1;
}

bool MarketingElement::IsLineUnlocked() const {
  const auto* data = productMachineLevel ? productMachineLevel->ProductMachineData() : nullptr;
  // A level of -1 marks a line not opened yet; missing data counts the same.
  return data && data->level != -1;
}

LevelData* MarketingElement::Level() const {
  ProductManager* registry = ProductManager::Instance();
  return registry ? registry->levelData : nullptr;
}

void MarketingElement::SetupButton() {
  if (bound_) return;
  bound_ = true;
  if (activateBtn) activateBtn->OnButtonClick().AddListener([this] { Activate(); });
  if (stopBtn) stopBtn->OnButtonClick().AddListener([this] { Stop(); });
}

void MarketingElement::SetupInfo() {
  LevelData* level = Level();
  if (!level || !productMachineLevel) return;
  const MarketingData& marketing = level->marketingData;
  if (goldText)
    goldText->text = "<sprite=0>" + productMachineLevel->GetGoldReward().DisplayNumber();
  if (cooldownText) {
    std::ostringstream seconds;
    seconds << productMachineLevel->GetCooldownMake() << "s";
    cooldownText->text = seconds.str();
  }
  if (icon && productMachineLevel->productStats) {
    icon->SetSprite(productMachineLevel->productStats->productIcon);
  }
  if (levelLocalizeEvent) {
    const auto* data = productMachineLevel->ProductMachineData();
    // The number shown as the level is the record's exp, or 0 without a record; the level field
    // serves the unlocked test instead.
    levelLocalizeEvent->Add("level", data ? data->exp : 0);
    levelLocalizeEvent->Refresh();
  }
  const MarketingRowState state = MarketingRowState::Of(marketing, ProductType());
  Show(stopBtn ? stopBtn->gameObject() : nullptr, state.showStop);
  Show(hotIcon, state.showHot);
  if (activateBtn) {
    activateBtn->gameObject()->SetActive(state.showActivate);
    activateBtn->SetInteractable(state.activateInteractable);
  }
  Show(activateOff, !state.activateInteractable);
  if (delayTimeText) {
    delayTimeText->Add("time", marketing.IsDelay() ? marketing.GetDelayTime() : std::string());
    delayTimeText->Add("text", marketing.IsDelay() ? cooldownLocalized : activateLocalized);
    delayTimeText->Refresh();
  }
  if (marketingTimeText) {
    marketingTimeText->text = state.showHot ? marketing.GetMarketingTime() : "5M 00S";
  }
}

void MarketingElement::Activate() {
  LevelData* level = Level();
  if (!level) return;
  // Worked out afresh, because the record may have changed since the row was last drawn, for
  // instance by a start on another row.
  const MarketingRowState state = MarketingRowState::Of(level->marketingData, ProductType());
  if (!state.showActivate || !state.activateInteractable) return;
  level->marketingData.Marketing(ProductType());
  GALog::LogMarketing(*level);
  SetupInfo();
  Raise(EventNameType::MARKETING_START);
}

void MarketingElement::Stop() {
  LevelData* level = Level();
  // Ends whichever campaign runs, without comparing products; it relies on SetupInfo showing the
  // stop button just on the marketed row.
  if (!level || !level->marketingData.IsMarketing()) return;
  level->marketingData.StopMarketing();
  SetupInfo();
  Raise(EventNameType::MARKETING_STOP);
}

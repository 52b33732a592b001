/*
 * Carries one stage from waiting to done: Setup copies its settings, Init or WaitFor registers
 * Activate on a trigger, Activate puts up the guide and registers NextStage on the completion
 * channel, and NextStage saves progress and announces the end. Activate and NextStage each act
 * once, guarded by isActivate and isNextStage, because several routes can lead to them. pointing_
 * records that the stage has a completion listener or the guide to take down, and Unsubscribe
 * clears it. Setup must come first, since the other steps read the channels it stores.
 */
#include "progression/tutorial_stage.h"

#include <algorithm>

#include "core/channel_assets.h"
#include "data/data_manager.h"
#include "data/level_data.h"
#include "floor/table_info_base.h"
#include "maps/map_stats.h"
#include "maps/product_stats.h"
#include "platform/engine.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "progression/current_map.h"
#include "progression/marketing_element.h"
#include "progression/tutorial_guide.h"
#include "progression/tutorial_manager.h"
#include "ui/button_animation_base.h"

namespace {

// Equal channel addresses are what link a stage to its buttons and to the stage before it, so an
// unset name gives null rather than a channel of its own.
VoidEventChannel* Channel(const std::string& name) {
  return name.empty() ? nullptr : &ChannelAssets::Get<VoidEventChannel>(name);
}

void Raise(EventNameType type) {
  if (auto* channel = GameManager::Instance().GetEvent<VoidEventChannel>(type)) {
    channel->RaiseEvent();
  }
}

bool FirstLinePanelOpen() {
  ProductManager* registry = ProductManager::Instance();
  if (!registry || registry->machineLevels.empty()) return false;
  const platform::GameObject* panel = registry->machineLevels.front()->content;
  return panel && panel->activeSelf();
}

// Every line of the map at its top level (a map without lines counts as levelled).
bool MapLevelledUp() {
  ProductManager* registry = ProductManager::Instance();
  if (!registry) return false;
  const ProductManager::LevelSums sums = registry->SumLevels();
  return sums.levels >= sums.maxLevels;
}

}  // namespace

void TutorialStage::Setup(const TutorialStats& stats) {
  eventChannelActivate = Channel(stats.eventChannelActivate);
  eventChannelNextStage = Channel(stats.eventChannelNextStage);
  tutorialType = stats.tutorialType;
  stage = stats.stage;
  rateEndDistance = stats.rateEndDistance;
  isMoveCamera = stats.moveCamera;
  moveCameraY = stats.cameraMoveY;
  message = stats.message;
}

// Registered buttons keep their start order and the remaining scene buttons follow: with B, A
// registered and A, B, C in the scene, the result is B, A, C.
std::vector<platform::GameObject*> TutorialStage::Targets() const {
  std::vector<platform::GameObject*> out;
  if (!eventChannelNextStage) return out;
  std::vector<ButtonAnimationBase*> live;
  for (ButtonAnimationBase* button :
       platform::Engine::Instance().activeScene().FindObjectsOfType<ButtonAnimationBase>(true)) {
    if (button->EventChannelOnClick() == eventChannelNextStage) live.push_back(button);
  }
  // A registered button that has gone since is not in the scene any more.
  for (ButtonAnimationBase* button : buttonTargets) {
    // The stored pointer is only compared with live ones here; it is followed after a match, so a
    // destroyed button is not dereferenced.
    if (std::find(live.begin(), live.end(), button) != live.end()) {
      out.push_back(button->gameObject());
    }
  }
  for (ButtonAnimationBase* button : live) {
    if (std::find(buttonTargets.begin(), buttonTargets.end(), button) == buttonTargets.end()) {
      out.push_back(button->gameObject());
    }
  }
  return out;
}

// Answers only for the PRODUCT_MACHINE_UP_LEVEl_6 channel; for others it returns false and the
// stage has to wait. One line whose exp has reached the threshold is enough, whichever line it is.
bool TutorialStage::AlreadyTriggered() const {
  if (!eventChannelActivate ||
      eventChannelActivate != GameManager::Instance().GetEvent<VoidEventChannel>(
                                  EventNameType::PRODUCT_MACHINE_UP_LEVEl_6)) {
    return false;
  }
  ProductManager* registry = ProductManager::Instance();
  if (!registry) return false;
  return std::any_of(registry->machineLevels.begin(), registry->machineLevels.end(),
                     [](const ProductMachineLevel* line) {
                       return line->productMachineData &&
                              line->productMachineData->exp >=
                                  ProductMachineLevel::TUTORIAL_MAP_UPGRADE_LEVEL;
                     });
}

int TutorialStage::BestMarketingLine(const std::vector<ProductMachineLevel*>& lines) {
  int best = -1;
  double bestValue = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const ProductMachineLevel* line = lines[i];
    if (!line || !line->productStats) continue;
    const auto open = std::count_if(line->productMachines.begin(), line->productMachines.end(),
                                    [](const ProductMachine* m) { return m && m->IsUnlock(); });
    // A base of 4 seconds at rate 0.5 gives 2, so a reward of 100 with 2 machines open scores 100
    // per second. Zero or less is skipped, as it can't serve as a divisor.
    const double seconds = line->productStats->cooldownMake * line->upgradeCooldownRate;
    if (seconds <= 0) continue;
    const double value = line->GetGoldReward().ToDouble() * static_cast<double>(open) / seconds;
    // Strictly greater, so a tie keeps the earlier line and a line with no open machine can't win.
    if (value > bestValue) {
      bestValue = value;
      best = static_cast<int>(i);
    }
  }
  return best;
}

// Puts the marketing row of the best line first, so the guide points there: the row that
// carries the line, else (targets not made as rows) the one at the configured reverse index.
void TutorialStage::SelectMarketingTarget(std::vector<platform::GameObject*>& targets) {
  ProductManager* registry = ProductManager::Instance();
  if (!registry || targets.empty()) return;
  const int best = BestMarketingLine(registry->machineLevels);
  const int lines = static_cast<int>(registry->machineLevels.size());
  // Counts from the end: with 4 lines and best 1 this gives 2. A matching row found below replaces
  // it.
  selectButton = best < 0 ? 0 : lines - 1 - best;
  for (size_t i = 0; i < targets.size() && best >= 0; ++i) {
    auto* row = targets[i]->GetComponentInParent<MarketingElement>();
    if (row && row->productMachineLevel == registry->machineLevels[static_cast<size_t>(best)]) {
      selectButton = static_cast<int>(i);
      break;
    }
  }
  if (selectButton < 0 || selectButton >= static_cast<int>(targets.size())) selectButton = 0;
  // Moves only the chosen entry to the front: A, B, C, D with index 2 becomes C, A, B, D.
  std::rotate(targets.begin(), targets.begin() + selectButton, targets.begin() + selectButton + 1);
}

void TutorialStage::Point() {
  TutorialGuide* guide = TutorialGuide::Instance();
  if (!guide) return;
  std::vector<platform::GameObject*> targets = Targets();
  // Done before the earlier stages' targets are appended, so the chosen index refers to this
  // stage's own buttons.
  if (tutorialType == TutorialType::MARKETING_CHECK_MACHINE) SelectMarketingTarget(targets);
  if (TutorialManager* manager = TutorialManager::Instance(); manager && stage != -1) {
    auto self = std::find(manager->stages.begin(), manager->stages.end(), this);
    while (self != manager->stages.end() && self != manager->stages.begin()) {
      // Steps back before reading, so the stage at index 3 adds the targets of 2, 1 and 0, in that
      // order, as fallbacks.
      const std::vector<platform::GameObject*> earlier = (*--self)->Targets();
      targets.insert(targets.end(), earlier.begin(), earlier.end());
    }
  }
  // A message stage only talks; every other stage dims the screen but for its target.
  const std::optional<float> spotlight =
      tutorialType == TutorialType::BOX_MESSAGE ? std::nullopt : std::optional(rateEndDistance);
  guide->Show(std::move(targets), message,
              isMoveCamera ? std::optional<float>(moveCameraY) : std::nullopt, spotlight);
}

void TutorialStage::ForceTip() {
  // The target is the tip pile's touch area; the table is the order position it belongs to.
  const std::vector<platform::GameObject*> targets = Targets();
  if (targets.empty()) return;
  if (auto* table = targets.front()->GetComponentInParent<TableInfoBase>()) table->ForceTips();
}

void TutorialStage::Init() {
  WaitFor(eventChannelActivate);
  // The last level-up was before this stage began waiting: its raise has been and gone.
  if (tutorialType == TutorialType::CHECK_DONE_MAP_UP && MapLevelledUp()) Activate();
}

// The first trigger wins: a later call is ignored while one is held, since Unsubscribe can remove
// just the one in waitingOn_. Without a trigger the stage starts only through a direct call to
// Activate.
void TutorialStage::WaitFor(VoidEventChannel* trigger) {
  if (waitingOn_ || !trigger) return;
  waitingOn_ = trigger;
  trigger->Register(Listener<>(this, &TutorialStage::Activate));
}

void TutorialStage::Activate() {
  if (isActivate) return;
  // Set before any work, since the trigger stays registered until the stage ends and may be raised
  // again.
  isActivate = true;
  if (tutorialType == TutorialType::CHECK_UPGRADE_MACHINE_OPEN && FirstLinePanelOpen()) {
    // pointing_ is still false, so the guide is left alone, and TUTORIAL_ACTIVATE is not raised.
    NextStage();  // the player is there already: nothing to point at
    return;
  }
  if (tutorialType == TutorialType::HIDE_POPUP) Raise(EventNameType::HIDE_ALL_POPUP);
  if (tutorialType == TutorialType::FORCE_TIP) ForceTip();
  // The target's click completes the stage.
  if (eventChannelNextStage) {
    pointing_ = true;
    eventChannelNextStage->Register(Listener<>(this, &TutorialStage::NextStage));
  }
  if (tutorialType == TutorialType::BOX_MESSAGE) {
    if (TutorialGuide* guide = TutorialGuide::Instance()) {
      pointing_ = true;
      guide->ShowMessage(message, [this] { NextStage(); });
    }
  } else if (eventChannelNextStage) {
    Point();
  }
  // Closed after pointing, so the tip shown stays out from under the popups.
  if (tutorialType == TutorialType::FORCE_TIP) Raise(EventNameType::HIDE_ALL_POPUP);
  Raise(EventNameType::TUTORIAL_ACTIVATE);
}

void TutorialStage::NextStage() {
  if (isNextStage) return;
  isNextStage = true;
  if (pointing_) {
    // Hidden before the completion is raised, because the manager may start the next stage within
    // that raise, and hiding later would take down what that stage has just shown.
    if (TutorialGuide* guide = TutorialGuide::Instance()) guide->Hide();
  }
  Unsubscribe();
  if (stage != -1) {
    if (MapStats* map = current_map::Stats(); map && map->levelData) {
      // Must precede the raise below, whose handler reads tutorialStage to find the next stage.
      map->levelData->tutorialStage += 1;
      DataManager::MarkDataChange();
    }
  }
  if (auto* complete =
          GameManager::Instance().GetEvent<IntEventChannel>(EventNameType::TUTORIAL_COMPLETE)) {
    complete->RaiseEvent(stage);
  }
}

void TutorialStage::Unsubscribe() {
  if (waitingOn_) waitingOn_->Remove(Listener<>(this, &TutorialStage::Activate));
  waitingOn_ = nullptr;
  if (pointing_ && eventChannelNextStage) {
    eventChannelNextStage->Remove(Listener<>(this, &TutorialStage::NextStage));
  }
  pointing_ = false;
}

void TutorialStage::OnDestroy() {
  // The box's next button would end a stage that is gone.
  if (pointing_ && tutorialType == TutorialType::BOX_MESSAGE) {
    if (TutorialGuide* guide = TutorialGuide::Instance()) guide->Hide();
  }
  Unsubscribe();
}

#include "progression/tutorial_stage.h"

#include <algorithm>

#include "core/channel_assets.h"
#include "data/data_manager.h"
#include "data/level_data.h"
#include "maps/map_stats.h"
#include "platform/engine.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "progression/current_map.h"
#include "progression/tutorial_guide.h"
#include "progression/tutorial_manager.h"
#include "ui/button_animation_base.h"

namespace {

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

std::vector<platform::GameObject*> TutorialStage::Targets() const {
  std::vector<platform::GameObject*> out;
  if (!eventChannelNextStage) return out;
  for (ButtonAnimationBase* button :
       platform::Engine::Instance().activeScene().FindObjectsOfType<ButtonAnimationBase>(true)) {
    if (button->EventChannelOnClick() == eventChannelNextStage) out.push_back(button->gameObject());
  }
  return out;
}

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

void TutorialStage::Point() {
  TutorialGuide* guide = TutorialGuide::Instance();
  if (!guide) return;
  std::vector<platform::GameObject*> targets = Targets();
  if (TutorialManager* manager = TutorialManager::Instance(); manager && stage != -1) {
    auto self = std::find(manager->stages.begin(), manager->stages.end(), this);
    while (self != manager->stages.end() && self != manager->stages.begin()) {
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

void TutorialStage::Init() {
  WaitFor(eventChannelActivate);
}

void TutorialStage::WaitFor(VoidEventChannel* trigger) {
  if (waitingOn_ || !trigger) return;
  waitingOn_ = trigger;
  trigger->Register(Listener<>(this, &TutorialStage::Activate));
}

void TutorialStage::Activate() {
  if (isActivate) return;
  isActivate = true;
  if (tutorialType == TutorialType::CHECK_UPGRADE_MACHINE_OPEN && FirstLinePanelOpen()) {
    NextStage();  // the player is there already: nothing to point at
    return;
  }
  if (tutorialType == TutorialType::HIDE_POPUP) Raise(EventNameType::HIDE_ALL_POPUP);
  // The target's click completes the stage.
  if (eventChannelNextStage) {
    pointing_ = true;
    eventChannelNextStage->Register(Listener<>(this, &TutorialStage::NextStage));
    Point();
  }
  Raise(EventNameType::TUTORIAL_ACTIVATE);
}

void TutorialStage::NextStage() {
  if (isNextStage) return;
  isNextStage = true;
  if (pointing_) {
    if (TutorialGuide* guide = TutorialGuide::Instance()) guide->Hide();
  }
  Unsubscribe();
  if (stage != -1) {
    if (MapStats* map = current_map::Stats(); map && map->levelData) {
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
  Unsubscribe();
}

/*
 * Keeps the loaded stages in two lists and starts the one at the map's saved index when START_GAME
 * comes. A stage that completes stores its progress first and then raises TUTORIAL_COMPLETE, so
 * OnTutorialComplete reads the index again and wakes the stage found there. The generators fill
 * the lists during the load, and OnAwake hooks the buttons' start and gone callbacks so that
 * stages collect buttons as they appear. A numbered stage must be in its list before START_GAME is
 * raised, or StartTutorial does not find its index.
 */
#include "progression/tutorial_manager.h"

#include <algorithm>

#include "data/level_data.h"
#include "maps/map_load_manager.h"
#include "maps/map_spawners.h"
#include "maps/map_stats.h"
#include "platform/engine.h"
#include "platform/templates.h"
#include "progression/current_map.h"
#include "progression/tutorial_guide.h"
#include "progression/tutorial_stage.h"
#include "services/ga_log.h"
#include "ui/button_animation_base.h"

namespace {

int SavedStage() {
  MapStats* map = current_map::Stats();
  return map && map->levelData ? map->levelData->tutorialStage : 0;
}

TutorialStage* Spawn(const SpawnContext& c, const TutorialStats& stats) {
  TutorialManager* manager = c.driver.tutorialManager;
  if (!manager) return nullptr;
  platform::GameObject* object =
      c.driver.SpawnBody(BodyType::TUTORIAL_WORLD_SPACE, manager->gameObject(), stats.name);
  // The component is added only when the spawned body has none, and Setup runs before the stage is
  // handed back, because Init needs the channels it fills in.
  auto* stage = object->GetComponent<TutorialStage>();
  if (!stage) stage = object->AddComponent<TutorialStage>();
  stage->Setup(stats);
  return stage;
}

}  // namespace

void TutorialManager::OnRegisterEvent() {
  RegisterEvent(EventNameType::START_GAME, &TutorialManager::StartTutorial);
  RegisterEvent(EventNameType::TUTORIAL_COMPLETE, &TutorialManager::OnTutorialComplete);
}

void TutorialManager::OnAwake() {
  instance_ = this;
  ButtonAnimationBase::onButtonStart = [](ButtonAnimationBase* button) {
    if (instance_) instance_->RegisterButton(button);
  };
  ButtonAnimationBase::onButtonGone = [](ButtonAnimationBase* button) {
    if (instance_) instance_->ForgetButton(button);
  };
}

void TutorialManager::OnDestroyed() {
  // When a newer manager has taken over instance_, the hooks serve that one and must stay.
  if (instance_ != this) return;
  instance_ = nullptr;
  ButtonAnimationBase::onButtonStart = nullptr;
  ButtonAnimationBase::onButtonGone = nullptr;
}

void TutorialManager::ForgetButton(ButtonAnimationBase* button) {
  std::erase(buttonAnimationBases, button);
  for (auto* list : {&stages, &autoStages}) {
    for (TutorialStage* stage : *list) std::erase(stage->buttonTargets, button);
  }
}

void TutorialManager::RegisterButton(ButtonAnimationBase* button) {
  if (!button || std::find(buttonAnimationBases.begin(), buttonAnimationBases.end(), button) !=
                     buttonAnimationBases.end()) {
    return;
  }
  buttonAnimationBases.push_back(button);
  VoidEventChannel* click = button->EventChannelOnClick();
  if (!click) return;
  // A stage spawned after this button started is not reached here; TutorialStage::Targets() finds
  // the button by searching the scene.
  for (auto* list : {&stages, &autoStages}) {
    for (TutorialStage* stage : *list) {
      if (stage->eventChannelNextStage == click) stage->buttonTargets.push_back(button);
    }
  }
}

bool TutorialManager::Chained(int k) const {
  if (k <= 0 || k >= static_cast<int>(stages.size())) return false;
  const TutorialStage* stage = stages[static_cast<size_t>(k)];
  // Two stages without channels would compare equal, so a null trigger is ruled out first.
  return stage->eventChannelActivate &&
         stage->eventChannelActivate == stages[static_cast<size_t>(k - 1)]->eventChannelNextStage;
}

void TutorialManager::StartTutorial() {
  const int next = SavedStage();
  // The index equals the list's size once the last stage is done: with 5 stages, a saved 5 starts
  // nothing. Passing this check also means stages.front() exists.
  if (next < 0 || next >= static_cast<int>(stages.size())) return;
  TutorialStage* stage = stages[static_cast<size_t>(next)];
  // A stage started by the click that ended the one before: that click was in the last
  // session and will not come again, so the stage starts with the sequence's own first
  // trigger (the end of the start-of-game popups on the opening map). So does a stage whose
  // trigger has happened already.
  if ((Chained(next) || stage->AlreadyTriggered()) && stages.front()->eventChannelActivate) {
    stage->WaitFor(stages.front()->eventChannelActivate);
  } else {
    stage->Init();
  }
}

void TutorialManager::OnTutorialComplete(int stage) {
  if (const MapStats* map = current_map::Stats(); map && map->levelData) {
    GALog::LogTutorial(*map->levelData, TutorialLogType::game_play, stage);
  }
  // Stages with -1 are logged above but leave the index alone, so they must not wake a numbered
  // stage.
  if (stage == -1) return;
  // Already the following stage: finishing index 2 saved 3 before the raise, so stages[3] is woken
  // here.
  const int k = SavedStage();
  if (k <= 0 || k >= static_cast<int>(stages.size())) return;
  TutorialStage* next = stages[static_cast<size_t>(k)];
  // A chain of clicks: the click that completed the last stage activates this one.
  if (Chained(k) || next->AlreadyTriggered()) {
    next->Activate();
  } else {
    next->Init();
  }
}

TutorialManager* AttachTutorial(platform::GameObject* parent) {
  constexpr const char* kStageTemplate = "TutorialStage";
  if (!platform::Templates::Has(kStageTemplate)) {
    platform::Templates::Register(kStageTemplate, [](platform::GameObject* p) {
      platform::GameObject* o = platform::CreateGameObject(kStageTemplate, p);
      o->AddComponent<TutorialStage>();
      return o;
    });
  }
  BuildTutorialGuide();
  return platform::CreateGameObject("TutorialManager", parent)->AddComponent<TutorialManager>();
}

void InstallTutorialKinds(MapSpawners& s) {
  s.tutorialStage = [](const SpawnContext& c, const TutorialStats& stats) {
    if (TutorialStage* stage = Spawn(c, stats)) c.driver.tutorialManager->stages.push_back(stage);
  };
  s.tutorialAutoStage = [](const SpawnContext& c, const TutorialStats& stats) {
    // Armed during the load, after Spawn has set its channels, while numbered stages wait for
    // StartTutorial.
    if (TutorialStage* stage = Spawn(c, stats)) {
      c.driver.tutorialManager->autoStages.push_back(stage);
      stage->Init();
    }
  };
}

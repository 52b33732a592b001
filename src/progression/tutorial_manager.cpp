#include "progression/tutorial_manager.h"

#include <algorithm>

#include "data/level_data.h"
#include "maps/map_load_manager.h"
#include "platform/engine.h"
#include "maps/map_spawners.h"
#include "maps/map_stats.h"
#include "progression/current_map.h"
#include "platform/templates.h"
#include "progression/tutorial_guide.h"
#include "progression/tutorial_stage.h"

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

void TutorialManager::OnDestroyed() {
  if (instance_ == this) instance_ = nullptr;
}

void TutorialManager::StartTutorial() {
  const int next = SavedStage();
  if (next >= 0 && next < static_cast<int>(stages.size())) stages[static_cast<size_t>(next)]->Init();
}

void TutorialManager::OnTutorialComplete(int stage) {
  if (stage == -1) return;
  const int k = SavedStage();
  if (k <= 0 || k >= static_cast<int>(stages.size())) return;
  TutorialStage* next = stages[static_cast<size_t>(k)];
  // A chain of clicks: the click that completed the last stage activates this one.
  if (next->eventChannelActivate &&
      next->eventChannelActivate == stages[static_cast<size_t>(k - 1)]->eventChannelNextStage) {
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
    if (TutorialStage* stage = Spawn(c, stats)) {
      c.driver.tutorialManager->autoStages.push_back(stage);
      stage->Init();
    }
  };
}

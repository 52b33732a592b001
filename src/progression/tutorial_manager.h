#pragma once
// Runs the current map's tutorial: the numbered stages of the level in order, from the saved
// tutorialStage on, and the self-arming stages that wait from the load. When a stage completes
// and the next one is activated by the click that completed it, the next starts at once; when
// the game restarts at such a stage, it starts with the first stage's trigger instead.

#include <vector>

#include "core/game_event_base.h"

class ButtonAnimationBase;
class TutorialStage;
struct MapSpawners;
namespace platform {
class GameObject;
}

class TutorialManager : public GameEventBase {
 public:
  // The one in the running scene; null when it has none.
  static TutorialManager* Instance() { return instance_; }

  std::vector<TutorialStage*> stages;  // numbered, in the level's order
  std::vector<TutorialStage*> autoStages;
  std::vector<ButtonAnimationBase*> buttonAnimationBases;  // every button started in the scene

  // A started button: it becomes a target of every stage its click completes, numbered stages
  // first, in the order the buttons start.
  void RegisterButton(ButtonAnimationBase* button);
  void ForgetButton(ButtonAnimationBase* button);

  void OnRegisterEvent() override;
  void StartTutorial();
  void OnTutorialComplete(int stage);
  // Whether stage k is activated by the click that completes stage k - 1.
  bool Chained(int k) const;

 protected:
  void OnAwake() override;
  void OnDestroyed() override;

 private:
  static inline TutorialManager* instance_ = nullptr;
};

// The play scene's tutorial manager under `parent`, with the stage template the load spawns
// and the guide's overlay.
TutorialManager* AttachTutorial(platform::GameObject* parent);

// The load driver's tutorial generators: one stage object per configured stage under the
// scene's tutorial manager.
void InstallTutorialKinds(MapSpawners& spawners);

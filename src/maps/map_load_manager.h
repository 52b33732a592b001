#pragma once
// The entry of the play scene: turns the current map's configuration into a running restaurant.
//
// At creation it checks the theme gate (a fresh save first chooses a theme), then StartLoad
// resolves the map from the saved current map id, binds its saved record, blocks the fixed
// obstacles on the floor, frames the camera and registers one generator per map object. The
// generators run FRAME_MUTIPLY end-of-frame points apart, so no frame spawns more than one
// object; 3n + 2 points after the first (n generators) INIT and INIT_DONE are raised in one
// step and GAME_EVENT_CALL_DELAY_FRAME points later START_GAME, followed by the start-of-game
// popup queue, the one-second tick and the music.
//
// What each generator builds is the business of the subsystem owning that kind (MapSpawners).
// A configuration error (a level id outside the catalogue, a missing template) stops the load
// and is shown on the error panel with the file and the field; the game does not crash.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/timer_utils.h"
#include "core/audio_play_event_channel.h"
#include "core/game_event_base.h"
#include "maps/body_type.h"
#include "maps/map_group_stats.h"
#include "maps/map_spawners.h"
#include "maps/popup_show_join_game.h"
#include "platform/resources.h"
#include "platform/routine.h"

class CameraAutoScale;
class ConveyorManager;
class GridPath;
class ProductMachine;
class ProductManager;
class TutorialManager;
class ZoneConveyor;
class ZoneMake;
class ZoneMakeIndir;
class ZoneOrder;

namespace platform {
class GameObject;
class Text;
}  // namespace platform

class MapLoadManager : public GameEventBase {
 public:
  static constexpr int FRAME_MUTIPLY = 3;
  static constexpr int GAME_EVENT_CALL_DELAY_FRAME = 2;
  static constexpr const char* kGamePlayScene = "GamePlay";

  // The driver of the play scene; null when none exists.
  static MapLoadManager* Instance() { return instance; }

  std::vector<ProductMachineTemp> machineTemps;
  std::vector<std::function<void()>> objectGeneratorEvents;
  std::vector<std::shared_ptr<PopupShowJoinGame>> popupShowJoinGames;
  TimerUtils::TimerPtr timerMono;
  std::vector<AudioPlayEventChannel*> musicBackgrounds;
  std::vector<std::string> objectCanvasGenerators;  // template names of the interface panels

  ::MapGroupStats* mapGroupStats = nullptr;
  const ::LevelConfigStats* levelConfigStats = nullptr;
  ::MapStats* mapStats = nullptr;

  // Scene wiring. The zones, managers and tutorial belong to the subsystems that spawn into
  // them; each stays null until its subsystem is part of the scene.
  ZoneOrder* zoneOrder = nullptr;
  ZoneMake* zoneMake = nullptr;
  ZoneMakeIndir* zoneMakeIndir = nullptr;
  ZoneConveyor* zoneConveyor = nullptr;
  ProductManager* productManager = nullptr;
  ConveyorManager* conveyorManager = nullptr;
  ::CameraAutoScale* cameraAutoScale = nullptr;
  GridPath* gridPath = nullptr;
  TutorialManager* tutorialManager = nullptr;
  platform::GameObject* mapEnvironment = nullptr;  // parent of decoration
  platform::GameObject* tileMap = nullptr;         // parent of the floor
  platform::GameObject* canvas = nullptr;          // parent of interface panels
  platform::GameObject* selectTheme = nullptr;
  platform::GameObject* loading = nullptr;
  platform::GameObject* nextMap = nullptr;
  std::string initGameObject;  // template of the app-wide service objects; may be empty
  // Shown with its text when a configuration error stops the load; may be null.
  platform::GameObject* errorPanel = nullptr;
  platform::Text* errorText = nullptr;

  // Copied from MapSpawners::Installed() at construction.
  MapSpawners spawners;
  // Whether every product line of the map is unlocked; asked once the start-of-game popups are
  // done. Answered by the product registry once it is in the scene.
  std::function<bool()> isUnlockAllMachineLevel;

  MapLoadManager();

  ::MapGroupStats* MapGroupStats() const { return mapGroupStats; }
  const ::LevelConfigStats* LevelConfigStats() const { return levelConfigStats; }
  ::MapStats* MapStats() const { return mapStats; }
  ::CameraAutoScale* CameraAutoScale() const { return cameraAutoScale; }

  // The whole load; at creation, or from the theme choice once a theme is chosen.
  void StartLoad();
  void RegisterGeneratorObject(std::function<void()> event);

  void RegisterPopupJoinGame(std::shared_ptr<PopupShowJoinGame> popupShowJoinGame);
  void SortPopupJoinGame();
  void CallPopupShowJoinGame();
  void RaisedEventShowDone();
  void CheckRequestMapUnlockAll();

  void SetStatusLoading(bool isEnable);
  void SetStatusNextMap(bool isEnable);

  // Leaves and reloads the play scene, which then loads whatever map the save names.
  void ResetMap();
  static void FreeRAM();

  // Waits `frame` end-of-frame points, then calls `action`; with 0 calls it when started.
  static platform::Routine WaitForEndFrame(std::function<void()> action, int frame);

  // The object of a BodyType template at the origin, unrotated, under `parent`, named `name`.
  // A kind without a template is a configuration error (ContentError).
  platform::GameObject* SpawnBody(BodyType bodyType, platform::GameObject* parent,
                                  const std::string& name);

  // Share of the registered generators that have run, 0 to 1 (1 once the game has started);
  // what the loading screen shows.
  float LoadProgress() const;

  // The message of the configuration error that stopped the load; empty while none did.
  const std::string& ConfigurationError() const { return configurationError_; }
  // Stops the load and shows the error (file, field, problem).
  void ReportConfigurationError(const platform::ContentError& error);

 protected:
  void OnAwake() override;
  void OnRegisterEvent() override;
  void OnDestroyed() override;

 private:
  void LoadTheme();
  void InitSO();
  void InitLoadingPopup();
  void LoadMap();
  void FrameCamera();
  void DressWindowSides();
  void RegisterGenerators();
  void RegisterTutorials();
  void RegisterZones();
  void LoadConveyorManager();
  void SettingGamePlay();
  void CallGeneratorObjectEvent();
  void CallUpdateConveyor();
  void CallEventGame();
  void StartGame();
  void StartRuntime();
  void StartMusicGame();
  void UpdateTimeData();

  // Registers one generator that calls the kind's hook with this element, or notes once that
  // the kind has no spawner yet.
  template <class Stats>
  void RegisterSpawn(const MapSpawners::Hook<Stats>& hook, const char* kind,
                     const ZoneBaseStats* zone, int index, const Stats& stats);
  // Runs a generator; a configuration error stops the load.
  void RunGenerator(size_t index);
  void NoteMissingSpawner(const char* kind);

  static inline MapLoadManager* instance = nullptr;

  std::string configurationError_;
  std::vector<std::string> missingSpawnerKinds_;
  bool stopped_ = false;
  bool loadStarted_ = false;
  double loadStartTime_ = 0;  // game time, for the load's log line
  size_t generatorsRun_ = 0;
  bool started_ = false;
};

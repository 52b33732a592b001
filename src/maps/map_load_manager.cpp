/*
 * Takes a saved level id to a running map. LoadTheme starts the load at once or waits for a theme
 * choice; StartLoad then resolves the map's records, puts up a loading screen and queues one
 * generator per thing to spawn. Routines run those generators spread over frames, then wire the
 * conveyor and raise INIT, INIT_DONE and START_GAME in that order. After the start a queue of
 * popups is worked off and a one-second timer keeps the saved times current. Content errors caught
 * along the way end in ReportConfigurationError, which stops the steps still due.
 */
#include "maps/map_load_manager.h"

#include <algorithm>
#include <charconv>

#include "data/data_manager.h"
#include "grid/grid.h"
#include "grid/grid_path.h"
#include "maps/camera_auto_scale.h"
#include "maps/map_manager.h"
#include "maps/theme_music.h"
#include "maps/theme_order.h"
#include "platform/application.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "platform/templates.h"
#include "platform/text.h"
#include "platform/time.h"
#include "platform/touch_camera.h"
#include "platform/tween.h"
#include "services/ga_log.h"
#include "services/remote_config_source.h"
#include "ui/popup_animation_base.h"
#include "ui/sound_manager.h"
#include "values/time_utils.h"

using platform::GameObject;

MapLoadManager::MapLoadManager() : spawners(MapSpawners::Installed()) {}

void MapLoadManager::OnAwake() {
  // Set before LoadTheme, which can go straight into StartLoad and so into hooks that may ask for
  // Instance().
  instance = this;
  LoadTheme();
}

// Both handlers wait for the event StartGame raises, so neither the play clock nor the music runs
// while the map is loading.
void MapLoadManager::OnRegisterEvent() {
  RegisterEvent(EventNameType::START_GAME, &MapLoadManager::StartRuntime);
  RegisterEvent(EventNameType::START_GAME, &MapLoadManager::StartMusicGame);
}

void MapLoadManager::OnDestroyed() {
  SoundManager::Ins().RemoveInit();
  // Another manager may have taken over the pointer by now; clearing it without this test would
  // cut that one off.
  if (instance == this) instance = nullptr;
}

void MapLoadManager::LoadTheme() {
  // Every map needs the catalogue and the floor; without this a fresh save would leave the
  // player choosing a theme that can never open.
  try {
    MapManager::Instance();
    Grid::Instance();
  } catch (const platform::ContentError& e) {
    ReportConfigurationError(e);
    return;
  }
  LocalDataCustom& data = DataManager::Instance().LocalData();
  // Map id 0 alone does not mean a fresh save: a player who has picked a theme may still be on the
  // first map, so the saved choice is asked for as well.
  if (data.mapCurrentId != 0 || data.mapGroupThemeData.isSelectTheme) {
    StartLoad();
    return;
  }
  // A fresh save: the theme choice calls StartLoad once the player has picked.
  if (loading) loading->SetActive(true);
  if (selectTheme) selectTheme->SetActive(true);
}

// InitSO has to come first, since the other steps read the map it finds. loadStarted_ stays set
// after an error, so a failed load is not tried again on this component.
void MapLoadManager::StartLoad() {
  // A second call (a second start pressed while the first card closes) would spawn the map
  // twice over.
  if (stopped_ || loadStarted_) return;
  loadStarted_ = true;
  loadStartTime_ = platform::Time::time();
  try {
    InitSO();
    InitLoadingPopup();
    LoadMap();
    SettingGamePlay();
  } catch (const platform::ContentError& e) {
    ReportConfigurationError(e);
  }
}

void MapLoadManager::InitSO() {
  LocalDataCustom& data = DataManager::Instance().LocalData();
  const int levelId = data.mapCurrentId;
  const ThemeOrder order = ThemeOrderOf(data.mapGroupThemeData);
  mapGroupStats = &MapManager::Instance().GetMapGroupStats(levelId);
  levelConfigStats = &mapGroupStats->GetLevelConfigStats(levelId, order);
  mapStats = levelConfigStats->mapStats;
  // Init is given the group before levelData is first read below. bindMap comes later still, so
  // the hook finds the group, configuration and map pointers all filled in.
  mapStats->Init(*mapGroupStats);
  GALog::SetTheme(mapGroupStats->GetMapGroupTheme(order).themeType);
  if (mapStats->levelData) GALog::LogLevelStart(*mapStats->levelData);
  if (spawners.bindMap) spawners.bindMap(*this);
  SoundManager::Ins().Init();
  // Each theme plays its own loop unless the scene chose the tracks.
  if (musicBackgrounds.empty()) {
    musicBackgrounds = ThemeMusic(mapGroupStats->GetMapGroupTheme(order).themeType);
  }
}

void MapLoadManager::InitLoadingPopup() {
  // The new-map screen greets every map's first start except the very first map's.
  const bool plainLoading = !mapStats->levelData->isFirstStart || mapStats->levelData->levelId == 0;
  SetStatusLoading(plainLoading);
  SetStatusNextMap(!plainLoading);
}

void MapLoadManager::LoadMap() {
  if (selectTheme) selectTheme->SetActive(false);
  if (gridPath) {
    // Old colliders are cleared first so that the grid holds this map's and no others.
    gridPath->ResetCollider();
    for (const ColliderStats& collider : mapStats->colliderStats) {
      gridPath->AddCollider(collider.colliderPos);
    }
  }
  FrameCamera();
  RegisterGenerators();
  // The schedule is laid out one frame later and reads the list's size then, so a generator
  // registered after that point gets no turn.
  StartRoutine(WaitForEndFrame([this] { CallGeneratorObjectEvent(); }, 1));
}

void MapLoadManager::FrameCamera() {
  DressWindowSides();
  if (!cameraAutoScale) return;
  const ::CameraStats& stats = mapStats->cameraStats;
  cameraAutoScale->boundaryMax = stats.boundaryMax;
  cameraAutoScale->boundaryMin = stats.boundaryMin;
  cameraAutoScale->sizeBase = stats.sizeBase;
  // Panning starts only once the camera sits at the map's start point.
  StartRoutine(WaitForEndFrame(
      [this, stats] {
        platform::Transform* cam = cameraAutoScale->transform();
        cam->SetPosition({stats.defaultX, stats.defaultY, cam->position().z});
        StartRoutine(WaitForEndFrame(
            [this] {
              if (cameraAutoScale->mobileTouchCamera) {
                cameraAutoScale->mobileTouchCamera->SetEnabled(true);
              }
            },
            5));
      },
      2));
}

void MapLoadManager::DressWindowSides() {
  // A window wider than the phone shows the map's ground beside it: the lowest of its floor
  // tiles, the one stretched under the whole view. Dimmed, so the screen's edge reads.
  const MapEnvironmentStats* ground = nullptr;
  for (const MapEnvironmentStats& tile : mapStats->floorTiles) {
    // Pairs compare the sorting layer first and the order within it second, so layer 0 with order
    // 5 lies below layer 1 with order -3. On a tie the earlier tile stays.
    if (!ground || std::pair(tile.sortinglayer, tile.orderLayer) <
                       std::pair(ground->sortinglayer, ground->orderLayer)) {
      ground = &tile;
    }
  }
  if (ground) platform::Graphics::SetBackdrop(ground->bodySprite, {0.72f, 0.72f, 0.72f, 1});
}

// The empty-list case covers the time before registration and also avoids a division by zero. With
// 10 of 40 generators run the result is 0.95 x 0.25 = 0.2375; the jump to 1 comes with started_.
float MapLoadManager::LoadProgress() const {
  if (started_) return 1.f;
  if (objectGeneratorEvents.empty()) return 0.f;
  // The last stretch (INIT, START_GAME) is a handful of frames: the generators are the load.
  return 0.95f * static_cast<float>(generatorsRun_) /
         static_cast<float>(objectGeneratorEvents.size());
}

void MapLoadManager::RegisterGeneratorObject(std::function<void()> event) {
  objectGeneratorEvents.push_back(std::move(event));
}

// The lambda keeps references to the hook and the stats until its frame comes, so the lists handed
// in must not grow or be replaced after registration, or those references dangle. This holds for
// objectCanvasGenerators too.
template <class Stats>
void MapLoadManager::RegisterSpawn(const MapSpawners::Hook<Stats>& hook, const char* kind,
                                   const ZoneBaseStats* zone, int index, const Stats& stats) {
  // The stats live in the catalogue for the whole process, the hook in this component.
  RegisterGeneratorObject([this, &hook, kind, zone, index, &stats] {
    // The hook is tested when the generator runs, not when it is registered, so a kind without a
    // spawner still takes its turn and the frame timing of the others does not shift.
    if (!hook) {
      NoteMissingSpawner(kind);
      return;
    }
    hook(SpawnContext{*this, zone, index}, stats);
  });
}

// The order of registration is the order of spawning, as generators run by their place in the
// list: tutorials, zones, decorations, floor, conveyor objects, interface panels. Spawns that
// belong to no zone pass a null zone, which their hooks have to expect.
void MapLoadManager::RegisterGenerators() {
  RegisterTutorials();
  RegisterZones();
  for (size_t i = 0; i < mapStats->mapEnvironmentStats.size(); ++i) {
    RegisterSpawn(spawners.mapEnvironment, "decoration", nullptr, static_cast<int>(i),
                  mapStats->mapEnvironmentStats[i]);
  }
  RegisterSpawn(spawners.floor, "floor", nullptr, 0, *mapStats);
  LoadConveyorManager();
  for (size_t i = 0; i < objectCanvasGenerators.size(); ++i) {
    RegisterSpawn(spawners.canvasPanel, "interface panel", nullptr, static_cast<int>(i),
                  objectCanvasGenerators[i]);
  }
}

void MapLoadManager::RegisterTutorials() {
  const auto& played = levelConfigStats->tutorialStats;
  for (size_t i = 0; i < played.size(); ++i) {
    RegisterSpawn(spawners.tutorialStage, "tutorial stage", nullptr, static_cast<int>(i),
                  played[i]);
  }
  // Ordered before the stages above exist: the manager reads them by position, so the
  // configuration lists a level's stages in ascending order.
  if (spawners.sortTutorialStages) spawners.sortTutorialStages(*this);
  // The self-arming stages count from 0 again, so an index identifies a stage only together with
  // its hook.
  const auto& automatic = mapStats->tutorialAutoStats;
  for (size_t i = 0; i < automatic.size(); ++i) {
    RegisterSpawn(spawners.tutorialAutoStage, "self-arming tutorial stage", nullptr,
                  static_cast<int>(i), automatic[i]);
  }
}

// Sorts each zone's records by their concrete type and registers a generator for the kinds that
// zone can hold. Other zone or character types are passed over without an error. In the order zone
// guests come before the positions; in the kitchens product lines come before staff.
void MapLoadManager::RegisterZones() {
  auto lines = [this](const ZoneBaseStats* zone, const std::vector<ProductMachineLevelStats>& l) {
    for (size_t i = 0; i < l.size(); ++i) {
      RegisterSpawn(spawners.productMachineLevel, "product line", zone, static_cast<int>(i), l[i]);
    }
  };
  // Staff and part-time staff; characters of other kinds do not belong in a kitchen.
  auto staff = [this](const ZoneBaseStats* zone) {
    for (size_t i = 0; i < zone->customBaseStats.size(); ++i) {
      const CustomBaseStats* custom = zone->customBaseStats[i].get();
      // The index is the place in the zone's whole character list, not a count of staff: a list of
      // staff, another kind, part-time staff gives indexes 0 and 2.
      const int index = static_cast<int>(i);
      if (auto* s = dynamic_cast<const CustomStaffStats*>(custom)) {
        RegisterSpawn(spawners.staff, "staff", zone, index, *s);
      } else if (auto* p = dynamic_cast<const CustomStaffPartTimeStats*>(custom)) {
        RegisterSpawn(spawners.staffPartTime, "part-time staff", zone, index, *p);
      }
    }
  };
  for (const auto& entry : mapStats->zoneBaseStats) {
    const ZoneBaseStats* zone = entry.get();
    if (!zone) continue;
    if (auto* order = dynamic_cast<const ZoneOrderStats*>(zone)) {
      for (size_t i = 0; i < zone->customBaseStats.size(); ++i) {
        const CustomBaseStats* custom = zone->customBaseStats[i].get();
        const int index = static_cast<int>(i);
        if (auto* g = dynamic_cast<const CustomGuestStats*>(custom)) {
          RegisterSpawn(spawners.guest, "guest", zone, index, *g);
        } else if (auto* c = dynamic_cast<const CustomGuestConveyorStats*>(custom)) {
          RegisterSpawn(spawners.guestConveyor, "conveyor guest", zone, index, *c);
        }
      }
      for (size_t i = 0; i < order->orderPosStats.size(); ++i) {
        RegisterSpawn(spawners.orderPos, "order position", zone, static_cast<int>(i),
                      order->orderPosStats[i]);
      }
      for (size_t i = 0; i < order->orderPosGroupStats.size(); ++i) {
        RegisterSpawn(spawners.orderPosGroup, "order position group", zone, static_cast<int>(i),
                      order->orderPosGroupStats[i]);
      }
    } else if (auto* make = dynamic_cast<const ZoneMakeStats*>(zone)) {
      lines(zone, make->productMachineLevelStats);
      staff(zone);
    } else if (auto* indir = dynamic_cast<const ZoneMakeIndirStats*>(zone)) {
      lines(zone, indir->productMachineLevelStats);
      staff(zone);
      for (size_t i = 0; i < indir->orderTablePosStats.size(); ++i) {
        RegisterSpawn(spawners.orderTablePos, "order table", zone, static_cast<int>(i),
                      indir->orderTablePosStats[i]);
      }
    } else if (auto* conveyor = dynamic_cast<const ZoneConveyorStats*>(zone)) {
      lines(zone, conveyor->productMachineLevelStats);
      for (size_t i = 0; i < zone->customBaseStats.size(); ++i) {
        if (auto* s =
                dynamic_cast<const CustomStaffConveyorStats*>(zone->customBaseStats[i].get())) {
          RegisterSpawn(spawners.staffConveyor, "conveyor staff", zone, static_cast<int>(i), *s);
        }
      }
      for (size_t i = 0; i < conveyor->cashierPosStats.size(); ++i) {
        RegisterSpawn(spawners.cashierPos, "cashier position", zone, static_cast<int>(i),
                      conveyor->cashierPosStats[i]);
      }
    }
  }
}

void MapLoadManager::LoadConveyorManager() {
  const ConveyorManagerStats& stats = mapStats->conveyorManagerStats;
  // This hook runs during registration, ahead of the generators, while the conveyor objects wait
  // their turn. They share one stats record and differ by index alone; a maxGenerator of 0
  // registers none.
  if (spawners.conveyorManager) spawners.conveyorManager(*this, stats);
  for (int i = 0; i < stats.maxGenerator; ++i) {
    RegisterSpawn(spawners.conveyorObject, "conveyor object", nullptr, i, stats);
  }
}

void MapLoadManager::SettingGamePlay() {
  platform::Application::SetMultiTouchEnabled(false);
  platform::Application::SetRunInBackground(true);
  // The service objects outlive the play scene: made on the first load of the process only.
  if (initGameObject.empty()) return;
  platform::Engine& engine = platform::Engine::Instance();
  if (engine.persistentScene().Find(initGameObject)) return;
  if (GameObject* services = platform::Instantiate(initGameObject)) {
    // The search above goes by this name, so an instance left under a different name would not be
    // found and the next load would make a second set.
    services->SetName(initGameObject);
    platform::DontDestroyOnLoad(services);
  }
}

void MapLoadManager::CallGeneratorObjectEvent() {
  const int n = static_cast<int>(objectGeneratorEvents.size());
  // Each generator gets its own routine, FRAME_MUTIPLY frames after the one before, so the
  // spawning work does not land in a single frame. With 10 generators the last waits 9 x
  // FRAME_MUTIPLY frames and the closing steps 10 x FRAME_MUTIPLY + 2, after all of them.
  for (int i = 0; i < n; ++i) {
    StartRoutine(
        WaitForEndFrame([this, i] { RunGenerator(static_cast<size_t>(i)); }, FRAME_MUTIPLY * i));
  }
  // Started in this order, so in their common frame the conveyor is wired before INIT.
  StartRoutine(WaitForEndFrame([this] { CallUpdateConveyor(); }, FRAME_MUTIPLY * n + 2));
  StartRoutine(WaitForEndFrame([this] { CallEventGame(); }, FRAME_MUTIPLY * n + 2));
}

void MapLoadManager::RunGenerator(size_t index) {
  if (stopped_) return;
  ++generatorsRun_;
  // The try block in StartLoad has been left long before this runs, so an error thrown while
  // spawning has to be caught here to reach the error panel.
  try {
    objectGeneratorEvents[index]();
  } catch (const platform::ContentError& e) {
    ReportConfigurationError(e);
  }
}

void MapLoadManager::NoteMissingSpawner(const char* kind) {
  // Kinds already noted are skipped, so a map with 50 decorations and no decoration spawner logs
  // one line instead of 50.
  if (std::find(missingSpawnerKinds_.begin(), missingSpawnerKinds_.end(), kind) !=
      missingSpawnerKinds_.end()) {
    return;
  }
  missingSpawnerKinds_.push_back(kind);
  platform::Log::Debug(std::string("MapLoadManager: nothing spawns a ") + kind +
                       " yet; its generator only keeps its place in the schedule");
}

void MapLoadManager::CallUpdateConveyor() {
  if (stopped_) return;
  if (spawners.updateConveyor) spawners.updateConveyor(*this);
}

// INIT goes out before INIT_DONE in the same frame, and START_GAME follows
// GAME_EVENT_CALL_DELAY_FRAME frames later through StartGame.
void MapLoadManager::CallEventGame() {
  if (stopped_) return;
  auto* init = GetEvent<VoidEventChannel>(EventNameType::INIT);
  auto* initDone = GetEvent<VoidEventChannel>(EventNameType::INIT_DONE);
  if (init) init->RaiseEvent();
  if (initDone) initDone->RaiseEvent();
  StartRoutine(WaitForEndFrame([this] { StartGame(); }, GAME_EVENT_CALL_DELAY_FRAME));
}

void MapLoadManager::StartGame() {
  // Set before the event is raised, so a START_GAME listener that asks LoadProgress already gets
  // 1.
  started_ = true;
  platform::Log::Info("map " + mapStats->name + " started after " +
                      std::to_string(platform::Time::time() - loadStartTime_) + " s of loading, " +
                      std::to_string(objectGeneratorEvents.size()) + " generators");
  if (auto* startGame = GetEvent<VoidEventChannel>(EventNameType::START_GAME)) {
    startGame->RaiseEvent();
  }
  // Sorted after START_GAME so that popups registered by its listeners are in the queue too. The
  // loading screens go down last, once the first due popup has been called.
  SortPopupJoinGame();
  CallPopupShowJoinGame();
  SetStatusLoading(false);
  SetStatusNextMap(false);
}

void MapLoadManager::StartRuntime() {
  timerMono = TimerUtils::StartTimer(transform(), this, 1.f, [this] { UpdateTimeData(); });
}

void MapLoadManager::StartMusicGame() {
  const std::string value = RemoteConfigSource::Current().GetRemoteConfigMusic();
  int index = -1;
  const char* end = value.data() + value.size();
  auto [ptr, ec] = std::from_chars(value.data(), end, index);
  // The whole text must be one number within the track list: "1" picks the second track, while
  // "1a" stops before the end and is refused. Empty text, a negative number or a null entry also
  // leaves the map without music.
  if (ec != std::errc() || ptr != end || value.empty() || index < 0 ||
      index >= static_cast<int>(musicBackgrounds.size()) || !musicBackgrounds[index]) {
    platform::Log::Debug("MapLoadManager: no music track for \"" + value + "\"");
    return;
  }
  musicBackgrounds[static_cast<size_t>(index)]->RaiseEvent();
}

void MapLoadManager::UpdateTimeData() {
  LocalDataCustom& data = DataManager::Instance().LocalData();
  // The added second matches the 1.f interval given to the timer in StartRuntime; change the two
  // together.
  if (mapStats && mapStats->levelData) mapStats->levelData->logLevelData.time += 1.0;
  data.shopData.UpdateData();
  // Stamped on every tick, so when the game is closed without notice the time in the data lags by
  // about one tick.
  data.offlineData.lastOnlineTime = TimeUtils::GetTotalMilliseaconds();
  if (auto* update = GetEvent<VoidEventChannel>(EventNameType::MAP_LOAD_UPDATE)) {
    update->RaiseEvent();
  }
}

void MapLoadManager::RegisterPopupJoinGame(std::shared_ptr<PopupShowJoinGame> popupShowJoinGame) {
  // Nulls are dropped here because the sort and the queue read entries without testing them.
  if (popupShowJoinGame) popupShowJoinGames.push_back(std::move(popupShowJoinGame));
}

void MapLoadManager::SortPopupJoinGame() {
  // The stable sort keeps entries with equal indexRegister in the order they were registered. An
  // entry added after this call goes to the back whatever its index.
  std::stable_sort(
      popupShowJoinGames.begin(), popupShowJoinGames.end(),
      [](const auto& a, const auto& b) { return a->indexRegister < b->indexRegister; });
}

// Shows at most one popup per call; hiding that popup calls this again for the next. Once nothing
// due is left, the two closing steps below run.
void MapLoadManager::CallPopupShowJoinGame() {
  while (!popupShowJoinGames.empty()) {
    // The entry is copied and taken out before its callback runs, so a nested call goes on with
    // the next one and the entry stays alive until this call returns.
    std::shared_ptr<PopupShowJoinGame> entry = popupShowJoinGames.front();
    popupShowJoinGames.erase(popupShowJoinGames.begin());
    auto* check = dynamic_cast<PopupShowJoinGameCheck*>(entry.get());
    const bool due =
        (check && check->isShow) || (entry->popupShow && entry->popupShow->IsEligible());
    // An entry that is not due now is dropped for good, not kept for a later round.
    if (!due) continue;
    if (entry->onCallShow) entry->onCallShow();
    // Stays attached: every later hiding of this popup runs the queue (and its end) again.
    if (entry->popupShow) {
      entry->popupShow->OnHide.Add(Listener<>(this, &MapLoadManager::CallPopupShowJoinGame));
    }
    return;
  }
  RaisedEventShowDone();
  CheckRequestMapUnlockAll();
}

void MapLoadManager::RaisedEventShowDone() {
  if (auto* done = GetEvent<VoidEventChannel>(EventNameType::GAME_START_SHOW_POPUP_DONE)) {
    done->RaiseEvent();
  }
}

void MapLoadManager::CheckRequestMapUnlockAll() {
  // With no function set the answer counts as no, and the event is not raised.
  if (!isUnlockAllMachineLevel || !isUnlockAllMachineLevel()) return;
  if (auto* all = GetEvent<VoidEventChannel>(EventNameType::MAP_UNLOCK_ALL_MACHINE)) {
    all->RaiseEvent();
  }
}

void MapLoadManager::SetStatusLoading(bool isEnable) {
  if (loading) loading->SetActive(isEnable);
}

void MapLoadManager::SetStatusNextMap(bool isEnable) {
  if (nextMap) nextMap->SetActive(isEnable);
}

void MapLoadManager::ResetMap() {
  FreeRAM();
  // Tweens and timers are stopped before the scene changes, since their callbacks can point into
  // objects of the old one; the one-second timer above, for instance, holds this component.
  platform::Tween::KillAll(false);
  TimerUtils::StopAllTimer();
  platform::Engine::Instance().scenes().LoadScene(kGamePlayScene);
}

void MapLoadManager::FreeRAM() {
  // Our resources are read when asked for and not cached, so there is nothing to release; the
  // call stays so the scene change reads as designed.
}

// The action is taken by value so that it lives in the coroutine's own frame across the waits; a
// reference to the caller's temporary would dangle after the first one. A count of 0 waits for no
// frame, which is how the first generator is started.
platform::Routine MapLoadManager::WaitForEndFrame(std::function<void()> action, int frame) {
  for (int i = 0; i < frame; ++i) co_await platform::WaitForEndOfFrame{};
  if (action) action();
}

GameObject* MapLoadManager::SpawnBody(BodyType bodyType, GameObject* parent,
                                      const std::string& name) {
  MapManager& catalogue = MapManager::Instance();
  const std::string& templateName = catalogue.GetGameObjectBody(bodyType);
  const std::string field = "body[" + std::to_string(static_cast<int>(bodyType)) + "].body";
  // Both checks come before Instantiate, so a missing or misspelt template is reported with its
  // catalogue file and field. Thrown from a spawner hook, the error is caught in RunGenerator.
  if (templateName.empty()) {
    throw platform::ContentError(catalogue.file, field,
                                 std::string("no template for ") + BodyTypeName(bodyType));
  }
  if (!platform::Templates::Has(templateName)) {
    throw platform::ContentError(catalogue.file, field,
                                 "the template \"" + templateName + "\" does not exist");
  }
  GameObject* object = platform::Instantiate(templateName, parent);
  object->transform().SetPosition({});
  object->transform().SetEulerAngles({});
  object->SetName(name);
  return object;
}

// Stopping the routines drops the generators and events still waiting, so a map that failed to
// load does not reach START_GAME. stopped_ also makes StartLoad and the later steps return early,
// and the message is kept for the log and the error panel alike.
void MapLoadManager::ReportConfigurationError(const platform::ContentError& error) {
  stopped_ = true;
  configurationError_ = error.what();
  platform::Log::Error("The map cannot be loaded: " + configurationError_);
  StopAllRoutines();
  if (errorText) errorText->text = "The map cannot be loaded.\n" + configurationError_;
  if (errorPanel) errorPanel->SetActive(true);
}

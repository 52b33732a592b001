/*
 * Drives MapLoadManager from a saved state to a running game and checks what it spawns, in which
 * frame and in what order it raises its events. A case seeds the save with SaveState, subscribes
 * with RecordEvent, builds the driver with MakeDriver and then steps frames. That order matters:
 * with a theme already chosen, the load begins inside MakeDriver, so the save, the remote source
 * and the driver fields set in the MakeDriver callback must be in place by then. SpawnLog replaces
 * the real spawners where order and timing are under test. Cases that loop call Engine::Reset and
 * clear the fixture's records, so that each round starts from nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/channel_assets.h"
#include "floor/custom_base.h"
#include "floor/floor_templates.h"
#include "floor/zone_order.h"
#include "loader_fixture.h"
#include "maps/theme_music.h"
#include "platform/tween.h"
#include "services/remote_config_source.h"
#include "values/time_utils.h"

using maps_test::LoaderTest;
using E = EventNameType;

namespace {

// Records every spawn as "kind:name" with the frame it ran in.
struct SpawnLog {
  // Parallel to frames: entry i of both vectors describes the same spawn, which Add keeps true by
  // pushing to the two together.
  std::vector<std::string> spawned;
  std::vector<int64_t> frames;

  // Builds a spawner that ignores its context and logs the name in the stats. The returned
  // function holds a pointer to this log, so the log must outlive the driver's use of it. It needs
  // a Stats type with a name member; FillAll writes its own lambda where the type has none or the
  // context belongs in the entry.
  template <class Stats>
  MapSpawners::Hook<Stats> Hook(const char* kind) {
    return [this, kind](const SpawnContext&, const Stats& stats) { Add(kind, stats.name); };
  }
  void Add(const std::string& kind, const std::string& name) {
    spawned.push_back(kind + ":" + name);
    frames.push_back(platform::Time::frameCount());
  }
  // Overwrites the spawners with logging ones, each under its own kind label. The sort hook logs
  // too, although it spawns nothing, so a case that counts generators has to clear it again.
  void FillAll(MapSpawners& s) {
    s.tutorialStage = Hook<TutorialStats>("stage");
    s.tutorialAutoStage = Hook<TutorialStats>("auto");
    s.sortTutorialStages = [this](MapLoadManager&) { Add("sort", "stages"); };
    s.guest = Hook<CustomGuestStats>("guest");
    s.guestConveyor = Hook<CustomGuestConveyorStats>("beltguest");
    s.orderPos = Hook<OrderPosStats>("pos");
    s.orderPosGroup = Hook<OrderPosGroupStats>("group");
    // The zone name goes in front, as in "Kitchen/Burger line", so the log also proves which zone
    // the context carried. The zone pointer is followed unchecked here and in the staff hook.
    s.productMachineLevel = [this](const SpawnContext& c, const ProductMachineLevelStats& l) {
      Add("line", c.zone->name + "/" + l.name);
    };
    s.staff = [this](const SpawnContext& c, const CustomStaffStats& st) {
      Add("staff", c.zone->name + "/" + st.name);
    };
    s.staffPartTime = Hook<CustomStaffPartTimeStats>("parttime");
    s.orderTablePos = Hook<OrderTablePosStats>("table");
    s.staffConveyor = Hook<CustomStaffConveyorStats>("beltcook");
    s.cashierPos = Hook<CashierPosStats>("cashier");
    // The context index is appended, giving "plant0" and "picture1" for the first two decorations
    // of a map.
    s.mapEnvironment = [this](const SpawnContext& c, const MapEnvironmentStats& e) {
      Add("decor", e.bodySprite + std::to_string(c.index));
    };
    s.floor = [this](const SpawnContext&, const MapStats& m) { Add("floor", m.tileMap); };
    // Slots are told apart by the context index alone, as the stats passed in play no part in the
    // entry.
    s.conveyorObject = [this](const SpawnContext& c, const ConveyorManagerStats&) {
      Add("slot", std::to_string(c.index));
    };
    s.canvasPanel = [this](const SpawnContext&, const std::string& t) { Add("panel", t); };
  }
};

}  // namespace

// Of the four combinations only map 0 without a chosen theme waits. Any later map loads at once
// even when the theme flag is unset.
TEST_F(LoaderTest, TheThemeGateWaitsOnlyOnAFreshSave) {
  struct Case {
    int mapCurrentId;
    bool isSelectTheme;
    bool waits;
  };
  const Case cases[] = {{0, false, true}, {0, true, false}, {1, false, false}, {7, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "map " << c.mapCurrentId << " chosen " << c.isSelectTheme);
    platform::Engine::Reset();
    // Events gathered in the previous round would otherwise answer FrameOf for this one.
    raised_.clear();
    SaveState(c.mapCurrentId, c.isSelectTheme);
    RecordEvent(E::INIT);
    MakeDriver();
    EXPECT_EQ(driver_->selectTheme->activeSelf(), c.waits);
    // While the gate is up no map is bound at all, so callers must expect a null MapStats until
    // StartLoad.
    EXPECT_EQ(driver_->MapStats() == nullptr, c.waits);
    // Long enough to prove an absence: town_0 has 25 generators without panels, so its INIT would
    // come within about 80 frames. A negative FrameOf means the event was not raised.
    StepFrames(200);
    EXPECT_EQ(FrameOf(E::INIT) < 0, c.waits);
    if (c.waits) {
      // The theme choice starts the load itself.
      driver_->StartLoad();
      EXPECT_FALSE(driver_->selectTheme->activeSelf());
      // Taken after the first StartLoad, so a second call that registered the generators again
      // would show up as a larger count.
      const size_t generators = driver_->objectGeneratorEvents.size();
      driver_->StartLoad();  // once is enough
      EXPECT_EQ(driver_->objectGeneratorEvents.size(), generators);
      StepUntilStarted();
      EXPECT_GE(FrameOf(E::INIT), 0);
    }
  }
}

TEST_F(LoaderTest, TheLoadBindsTheSavedRecordAndBlocksTheFixedObstacles) {
  SaveState(0, true);
  // Written before the driver exists. Finding 3 again through the map's stats shows that the load
  // picked up the saved record and not a fresh one.
  Data().GetLevelData(0).tutorialStage = 3;
  MakeDriver();
  ASSERT_NE(driver_->MapStats(), nullptr);
  EXPECT_EQ(driver_->MapStats()->name, "maps/town_0");
  ASSERT_NE(driver_->MapStats()->levelData, nullptr);
  EXPECT_EQ(driver_->MapStats()->levelData->tutorialStage, 3);
  Grid& grid = Grid::Instance();
  EXPECT_TRUE(grid.GetGridObjectXY(0, 13)->IsCollider);
  EXPECT_TRUE(grid.GetGridObjectXY(5, 8)->IsCollider);  // (5.7, 8.2) truncates to its cell
  EXPECT_FALSE(grid.GetGridObjectXY(6, 8)->IsCollider);

  // A map entered for the first time gets its record appended.
  platform::Engine::Reset();
  SaveState(8, true);
  MakeDriver();
  EXPECT_TRUE(Data().HasLevelData(8));
  // Compares addresses, not contents: the map must point at the record inside the save data, so
  // that progress made during play reaches the save.
  EXPECT_EQ(driver_->MapStats()->levelData, &Data().GetLevelData(8));
  // The previous map's blocked cells are gone.
  EXPECT_FALSE(grid.GetGridObjectXY(0, 13)->IsCollider);
}

// The new-map screen needs both a map other than the first and a first start. Level 0 with its
// first start gets the plain loading screen, and so does level 8 once it has been started before.
TEST_F(LoaderTest, TheLoadingOrNewMapScreenCoversTheLoadUntilTheGameStarts) {
  struct Case {
    int levelId;
    bool firstStart;
    bool nextMapShown;
  };
  const Case cases[] = {{0, true, false}, {8, true, true}, {8, false, false}, {1, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.levelId << " first " << c.firstStart);
    platform::Engine::Reset();
    raised_.clear();
    SaveState(c.levelId, true);
    Data().GetLevelData(c.levelId).ChangeFirstStart(c.firstStart);
    RecordEvent(E::START_GAME);
    MakeDriver();
    EXPECT_EQ(driver_->nextMap->activeSelf(), c.nextMapShown);
    EXPECT_EQ(driver_->loading->activeSelf(), !c.nextMapShown);
    StepFrames(1);
    // The cap of 600 frames turns a stuck load into a failed assertion that prints the
    // configuration error, instead of an endless loop. The screens are checked before each step,
    // so the frame that raises START_GAME, where both go away, is not held to the rule.
    for (int i = 0; i < 600 && FrameOf(E::START_GAME) < 0; ++i) {
      EXPECT_TRUE(driver_->loading->activeSelf() || driver_->nextMap->activeSelf());
      StepFrames(1);
    }
    ASSERT_GE(FrameOf(E::START_GAME), 0) << driver_->ConfigurationError();
    EXPECT_FALSE(driver_->loading->activeSelf());
    EXPECT_FALSE(driver_->nextMap->activeSelf());
  }
}

TEST_F(LoaderTest, GeneratorsRunThreeFramesApartAndInitFollowsAt3nPlus2) {
  // town_1: a guest, an order position and the floor; seven panels make ten generators.
  SaveState(1, true);
  SpawnLog log;
  RecordEvent(E::INIT);
  RecordEvent(E::INIT_DONE);
  RecordEvent(E::START_GAME);
  MakeDriver([&](MapLoadManager& d) {
    log.FillAll(d.spawners);
    // Left in place it would log an entry at registration, making eleven entries and moving
    // frames[0] away from the first generator.
    d.spawners.sortTutorialStages = nullptr;  // not a generator
    // Three generators from the layout plus seven panels give the ten that the numbers below rest
    // on.
    d.objectCanvasGenerators.assign(7, "Panel");
  });
  ASSERT_EQ(driver_->objectGeneratorEvents.size(), 10u);
  // The loading screen's bar: how many of the generators have run, full once the game starts.
  EXPECT_EQ(driver_->LoadProgress(), 0.f);
  float last = 0;
  for (int i = 0; i < 600 && FrameOf(E::START_GAME) < 0; ++i) {
    StepFrames(1);
    // Progress becomes exactly 1 in this frame, so the checks for a value below 1 must stop before
    // it.
    if (FrameOf(E::START_GAME) >= 0) break;
    EXPECT_GE(driver_->LoadProgress(), last);
    EXPECT_LT(driver_->LoadProgress(), 1.f);
    last = driver_->LoadProgress();
  }
  // Strictly above 0.9 yet below 1: the bar goes past nine tenths after the last generator but
  // keeps a remainder until the game starts.
  EXPECT_GT(last, 0.9f);
  EXPECT_EQ(driver_->LoadProgress(), 1.f);
  ASSERT_EQ(log.frames.size(), 10u);
  // Frames are counted from the first generator, so the case does not depend on how many frames
  // pass before the generators begin.
  const int64_t start = log.frames[0];
  for (size_t i = 0; i < log.frames.size(); ++i) {
    EXPECT_EQ(log.frames[i] - start, 3 * static_cast<int64_t>(i)) << log.spawned[i];
  }
  // With n = 10 the generators run at 0, 3 and so on up to 27, INIT follows at 3 * 10 + 2 = 32 and
  // START_GAME at 34.
  EXPECT_EQ(FrameOf(E::INIT) - start, 32);
  EXPECT_EQ(FrameOf(E::INIT_DONE), FrameOf(E::INIT));
  EXPECT_EQ(FrameOf(E::START_GAME) - FrameOf(E::INIT), 2);
  // INIT and INIT_DONE share a frame, so only the order of the records shows that INIT comes
  // first.
  EXPECT_EQ(RaisedTypes(), (std::vector<E>{E::INIT, E::INIT_DONE, E::START_GAME}));
}

// Kinds follow one another through the whole map, except that lines, staff and part-time staff are
// grouped by zone: the Kitchen's line, cooks and helper all come before the Back kitchen's line.
// Panels come last, after the floor and the conveyor slots.
TEST_F(LoaderTest, GeneratorsFollowTheLayoutInKindOrderAndSkipForeignCharacters) {
  SaveState(0, true);
  SpawnLog log;
  MakeDriver([&](MapLoadManager& d) {
    log.FillAll(d.spawners);
    d.objectCanvasGenerators = {"Hud", "Popups"};
  });
  StepUntilStarted();
  const std::vector<std::string> expected = {
      "stage:Tap the guest",
      "stage:Open the first line",
      "auto:Tip jar",
      "guest:Guest A",
      "guest:Guest B",
      "beltguest:Belt guest",
      "pos:Seat 1",
      "pos:Seat 2",
      "group:Table 1",
      "line:Kitchen/Burger line",
      "staff:Kitchen/Cook 1",
      "staff:Kitchen/Cook 2",
      "parttime:Helper",
      "line:Back kitchen/Drinks line",
      "staff:Back kitchen/Chef",
      "table:Pass",
      "line:Belt/Sushi line",
      "beltcook:Belt cook",
      "cashier:Till",
      "decor:plant0",
      "decor:picture1",
      "floor:FloorTown",
      "slot:0",
      "slot:1",
      "slot:2",
      "panel:Hud",
      "panel:Popups",
  };
  // The stage list is ordered once, at registration, before any stage exists.
  ASSERT_FALSE(log.spawned.empty());
  // The check for an empty log has to stand before this, since front() and begin() + 1 are
  // undefined on an empty vector. The sort entry is split off because it is logged at registration
  // and is no generator.
  EXPECT_EQ(log.spawned.front(), "sort:stages");
  EXPECT_EQ(std::vector<std::string>(log.spawned.begin() + 1, log.spawned.end()), expected);
}

// A generator with no spawner still takes its three frames, so the timing of INIT does not change
// with the set of spawners installed.
TEST_F(LoaderTest, KindsWithoutASpawnerKeepTheirPlaceAndAreNotedOnce) {
  SaveState(0, true);
  RecordEvent(E::INIT);
  MakeDriver([](MapLoadManager& d) { d.spawners = MapSpawners{}; });
  const size_t n = driver_->objectGeneratorEvents.size();
  // The ordering case lists 27 spawns, two of them panels.
  EXPECT_EQ(n, 25u);  // town_0's elements as listed in the ordering case, without its panels
  // Must be read before any stepping, because it predicts the first generator's frame from the
  // current one. INIT is then due 3 * 25 + 2 = 77 frames after it.
  int64_t firstFrame = Frame() + 1;  // the pass starts one end-of-frame after the load
  StepUntilStarted();
  EXPECT_EQ(FrameOf(E::INIT) - firstFrame, 3 * static_cast<int64_t>(n) + 2);
  // town_0 holds two guests, so a note per generator would give two; one is expected for the whole
  // kind.
  int guestNotes = 0;
  for (const auto& line : log_) {
    if (line.text.find("nothing spawns a guest yet") != std::string::npos) {
      EXPECT_EQ(line.level, platform::LogLevel::Debug);
      ++guestNotes;
    }
  }
  EXPECT_EQ(guestNotes, 1);
}

TEST_F(LoaderTest, TheMapKindsBuildTheFloorAndThePanels) {
  // The template names its object "built", while the last check finds "Hud" on the canvas, so it
  // is the loader that gives a panel the name of its template.
  platform::Templates::Register("Hud", [](platform::GameObject* parent) {
    return platform::CreateGameObject("built", parent);
  });
  SaveState(1, true);
  MakeDriver([](MapLoadManager& d) { d.objectCanvasGenerators = {"Hud"}; });
  StepUntilStarted();
  ASSERT_EQ(driver_->tileMap->transform().childCount(), 1);
  platform::Transform* floor = driver_->tileMap->transform().GetChild(0);
  EXPECT_EQ(floor->gameObject()->name(), "FloorTown");
  // town_1's tiles, all drawn by the one floor generator under the floor object, in list order
  // (the frame breaks layer and order ties by creation).
  struct Tile {
    const char* name;
    platform::Vector2 pos;
    platform::Vector3 scale;
    const char* layer;
    int order;
  };
  const Tile tiles[] = {{"ground_grass0", {2.5f, 1.f}, {8, 6, 1}, "Background", -1},
                        {"pavement1", {1.f, 0.f}, {1, 1, 1}, "Background", 0},
                        {"wall_brick2", {3.f, 4.5f}, {1, 1, 1}, "Map", 4910}};
  ASSERT_EQ(floor->childCount(), std::size(tiles));
  // Starts at 0 and must rise strictly, so tiles created out of list order, or sharing a sequence
  // number, fail here.
  uint64_t lastSequence = 0;
  for (size_t i = 0; i < std::size(tiles); ++i) {
    const Tile& want = tiles[i];
    SCOPED_TRACE(want.name);
    platform::GameObject* o = floor->GetChild(static_cast<int>(i))->gameObject();
    EXPECT_EQ(o->name(), want.name);
    EXPECT_FLOAT_EQ(o->transform().position().x, want.pos.x);
    EXPECT_FLOAT_EQ(o->transform().position().y, want.pos.y);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, want.scale.x);
    EXPECT_FLOAT_EQ(o->transform().localScale().y, want.scale.y);
    auto* sprite = o->GetComponent<platform::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sortingLayerName, want.layer);
    EXPECT_EQ(sprite->sortingOrder, want.order);
    EXPECT_GT(sprite->sequence(), lastSequence);
    lastSequence = sprite->sequence();
  }
  ASSERT_EQ(driver_->canvas->transform().childCount(), 1);
  EXPECT_EQ(driver_->canvas->transform().GetChild(0)->gameObject()->name(), "Hud");
}

// A broken configuration must not end in a half-loaded game: INIT stays unraised, the error panel
// is shown, and both the error text and the log name the file at fault.
TEST_F(LoaderTest, AConfigurationErrorStopsTheLoadAndNamesFileAndField) {
  struct Case {
    int levelId;
    std::string file, field;
  };
  // Level 21 is past the catalogue; the summit's floor template is never registered.
  const Case cases[] = {{21, "map_manager.json", "mapGroupStats"},
                        {14, "maps/summit_0.json", "tileMap"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelId);
    platform::Engine::Reset();
    raised_.clear();
    log_.clear();
    SaveState(c.levelId, true);
    RecordEvent(E::INIT);
    MakeDriver();
    StepFrames(120);
    EXPECT_LT(FrameOf(E::INIT), 0);
    const std::string& error = driver_->ConfigurationError();
    // Matches the text "file: field", for example "maps/summit_0.json: tileMap", wherever it
    // stands in the message.
    EXPECT_NE(error.find(c.file + ": " + c.field), std::string::npos) << error;
    EXPECT_TRUE(driver_->errorPanel->activeSelf());
    EXPECT_TRUE(LogContains(c.file));
  }
}

TEST_F(LoaderTest, EachThemePlaysItsOwnLoopAtTheDefaultRemoteIndex) {
  // Gives the same value for whatever key is asked, so the case does not depend on the key's name.
  struct Source : RemoteConfigSource {
    std::string value;
    std::string GetRemoteConfigStringValue(std::string_view) const override { return value; }
  };
  std::vector<ThemeType> played;
  // The listeners are bound once, before the loop, and have to survive the Engine::Reset of every
  // round. The theme is captured by value because the loop variable changes.
  for (ThemeType theme :
       {ThemeType::THEME_OUR_TOWN, ThemeType::THEME_JAPAN, ThemeType::THEME_NORWAY}) {
    ChannelAssets::Get<AudioPlayEventChannel>(ThemeMusicChannel(theme)).OnEventRaised =
        Listener<const AudioClip&>::Bind(
            this, static_cast<std::uintptr_t>(theme),
            [&played, theme](const AudioClip&) { played.push_back(theme); });
  }
  struct Case {
    int levelId;  // 0: the first group, played in Our Town; 7: the second, in Japan
    std::string remote;
    std::vector<ThemeType> played;
  };
  // The remote index counts onward from the map's own theme: Japan with 1 gives Norway, and Our
  // Town with 2 gives Norway as well. Japan with 3 runs past the end and plays nothing instead of
  // wrapping round to Japan.
  const Case cases[] = {
      {0, "0", {ThemeType::THEME_OUR_TOWN}},
      {7, "0", {ThemeType::THEME_JAPAN}},
      {7, "1", {ThemeType::THEME_NORWAY}},
      {0, "2", {ThemeType::THEME_NORWAY}},
      {7, "3", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.levelId) + " remote " + c.remote);
    platform::Engine::Reset();
    played.clear();
    auto source = std::make_shared<Source>();
    source->value = c.remote;
    RemoteConfigSource::Install(source);
    SaveState(c.levelId, true);
    MakeDriver();
    StepUntilStarted();
    EXPECT_EQ(played, c.played);
  }
  // The installed source is shared by the whole process, so leaving it would feed the last remote
  // value to later tests.
  RemoteConfigSource::Install(nullptr);
}

TEST_F(LoaderTest, TheOneSecondTickKeepsTheBooksAndTheMusicFollowsTheRemoteValue) {
  struct Source : RemoteConfigSource {
    std::string value;
    std::string GetRemoteConfigStringValue(std::string_view) const override { return value; }
  };
  auto& track0 = ChannelAssets::Get<AudioPlayEventChannel>("Test music 0");
  auto& track1 = ChannelAssets::Get<AudioPlayEventChannel>("Test music 1");
  std::vector<int> played;
  track0.OnEventRaised =
      Listener<const AudioClip&>::Bind(this, 0, [&](const AudioClip&) { played.push_back(0); });
  track1.OnEventRaised =
      Listener<const AudioClip&>::Bind(this, 1, [&](const AudioClip&) { played.push_back(1); });

  struct Case {
    std::string remote;
    std::vector<int> played;
  };
  // Two tracks are set, so 0 and 1 are the valid indexes. A number past the end, a negative one or
  // one with trailing text plays nothing, without falling back to the first track.
  const Case cases[] = {{"1", {1}}, {"0", {0}}, {"2", {}}, {"1x", {}}, {"", {}}, {"-1", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote);
    platform::Engine::Reset();
    raised_.clear();
    played.clear();
    auto source = std::make_shared<Source>();
    source->value = c.remote;
    RemoteConfigSource::Install(source);
    SaveState(1, true);
    // A starting value other than zero shows that the ticks add to the saved time and do not
    // restart it.
    Data().GetLevelData(1).logLevelData.time = 10;
    RecordEvent(E::MAP_LOAD_UPDATE);
    RecordEvent(E::START_GAME);
    MakeDriver([&](MapLoadManager& d) { d.musicBackgrounds = {&track0, &track1}; });
    StepUntilStarted();
    EXPECT_EQ(played, c.played);
  }
  // The driver of the last round is still running, and the checks below go on with it.
  RemoteConfigSource::Install(nullptr);

  // The tick runs at START_GAME and then once a second.
  const int64_t started = FrameOf(E::START_GAME);
  // Moves the wall clock without running frames. The logged time must ignore this jump and count
  // ticks, while lastOnlineTime must follow it.
  clock_->Advance(std::chrono::seconds(90));
  StepSeconds(2.5);
  int updates = 0;
  for (const Raised& r : raised_) updates += r.type == E::MAP_LOAD_UPDATE;
  // Ticks fall at 0, 1 and 2 seconds after the start; the one at 3 lies beyond the 2.5 seconds
  // stepped.
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(FrameOf(E::MAP_LOAD_UPDATE), started);
  // 10 saved plus three ticks of one second; the 90 seconds of clock time are not in it.
  EXPECT_DOUBLE_EQ(Data().GetLevelData(1).logLevelData.time, 13);
  EXPECT_DOUBLE_EQ(Data().offlineData.lastOnlineTime, TimeUtils::GetTotalMilliseaconds());
}

TEST_F(LoaderTest, ResetMapStopsTimersAndTweensThenReloadsThePlayScene) {
  int builds = 0;
  // Reloading the scene goes through this builder, which replaces driver_ with a new driver. The
  // first driver is made directly, so builds counts reloads only.
  platform::Engine::Instance().scenes().Register(MapLoadManager::kGamePlayScene,
                                                 [&](platform::Scene&) {
                                                   ++builds;
                                                   MakeDriver();
                                                 });
  SaveState(1, true);
  RecordEvent(E::START_GAME);
  MakeDriver();
  StepUntilStarted();
  ASSERT_TRUE(driver_->timerMono);
  float value = 0;
  // Ten seconds long, so it is still near 0 after two frames. A tween that was completed on reset
  // would jump to 1, and one left running would keep moving.
  platform::Tween::Float(0, 1, 10, [&](float v) { value = v; });
  StepFrames(2);
  const float before = value;

  driver_->ResetMap();
  // Checked before another frame passes, since the reloaded map starts a timer of its own.
  EXPECT_TRUE(TimerUtils::coroutines().empty());
  StepFrames(2);
  EXPECT_EQ(value, before);  // killed, not completed
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(MapLoadManager::Instance(), driver_);
  // The new scene loads the map afresh; the old scene's listeners went with it.
  raised_.clear();
  // The earlier subscription went with the old scene, so without this the second START_GAME would
  // not be recorded.
  RecordEvent(E::START_GAME);
  StepUntilStarted();
  EXPECT_GE(FrameOf(E::START_GAME), 0);
  EXPECT_TRUE(driver_->timerMono);
}

TEST_F(LoaderTest, TheFloorKindsSpawnIntoTheScenesZones) {
  // Has to come before the driver, whose generators need the templates once they run.
  RegisterFloorTemplates();
  SaveState(1, true);  // town_1: a guest and an order position
  RecordEvent(E::START_GAME);
  ZoneOrder* zone = nullptr;
  MakeDriver([&](MapLoadManager& d) {
    // Created inside the callback so that the zone is assigned before the first generator looks
    // for it; the outer pointer keeps it within reach for the checks.
    zone = platform::CreateGameObject("ZoneOrder", d.gameObject())->AddComponent<ZoneOrder>();
    d.zoneOrder = zone;
  });
  StepUntilStarted();
  ASSERT_GE(FrameOf(E::START_GAME), 0) << driver_->ConfigurationError();
  ASSERT_EQ(zone->CustomBases().size(), 1u);
  EXPECT_EQ(zone->CustomBases()[0]->gameObject()->parent(), zone->gameObject());
  ASSERT_EQ(zone->OrderPosList().size(), 1u);
  EXPECT_TRUE(Grid::Instance().GetGridObjectXY(3, 3)->IsCollider);
}

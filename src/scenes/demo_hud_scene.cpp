/*
 * Builds a scene that shows the game's HUD without loading a real map. Build fills a MapStats,
 * parts of the save and three product records by hand, then creates the HUD and one upgrade window
 * on a higher canvas. DemoHudDirector owns the hand-made records and, once started, raises the
 * start-up events, repeats the update event each second and opens the window after a delay. The
 * HUD's upgrade button, the director and the window share one channel, so a tap and the timer open
 * the window the same way.
 */
#include "scenes/demo_hud_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "core/channel_assets.h"
#include "core/event_system_manager.h"
#include "core/game_manager.h"
#include "data/data_manager.h"
#include "hud/main_ui.h"
#include "hud/main_ui_template.h"
#include "maps/map_stats.h"
#include "maps/product_stats.h"
#include "platform/art_palette.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/routine.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_builder.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "ui/button_animation_kinds.h"
#include "ui/popup_smooth_show.h"
#include "ui/popup_window.h"
#include "ui/ui_style.h"
#include "values/time_utils.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::TextAnchor;
using platform::Vector2;
namespace P = platform::Palette;
namespace ui = platform::ui;
using namespace ui_style;

// One number ties the pieces together: it is the save's current map, the key of its LevelData, the
// map's own mapId and the index passed to BindMap. These have to agree.
constexpr int kDemoMapIndex = 4;

// The demo map: three product lines and a few one-time upgrades, made here rather than read,
// so the demo needs no catalogue.
struct DemoLine {
  const char* name;
  const char* icon;
  int type;
  int maxLevel;
  // Ends up in the record's exp, not in its level field, which Build sets to 0; Burger therefore
  // gets level 0 and exp 19.
  int level;
};
constexpr DemoLine kLines[] = {
    {"Burger", "burger", 1, 25, 19}, {"Soda", "soda", 2, 25, 12}, {"Sushi", "sushi", 3, 10, 2}};

struct DemoUpgrade {
  const char* icon;
  const char* text;
  int cost;  // gold
};
constexpr DemoUpgrade kUpgrades[] = {
    {"waiter", "One more waiter", 20000},
    {"cook", "Chefs cook 25% faster", 60000},
    {"icon_money", "Burger revenue x2", 150000},
};

Number Amount(int value) {
  Number n;
  n.SetupData(value);
  return n;
}

// Both cost graphs are a single segment. The product cost spans all levels, but the upgrade cost
// stops one level earlier, as there is nothing left to buy at the last one: for Burger, 10 to 500
// over levels 1 to 25 and 50 to 5000 over levels 1 to 24.
std::unique_ptr<ProductStats> MakeProduct(const DemoLine& line) {
  platform::Json json = {
      {"productType", line.type},
      {"productName", line.name},
      {"productIcon", line.icon},
      {"productMaxStar", 2},
      {"cooldownMake", 3},
      {"productCostGraph",
       {{"segments",
         {{{"startLevel", 1},
           {"endLevel", line.maxLevel},
           {"startValue", 10},
           {"endValue", 500}}}}}},
      {"upgradeCostGraph",
       {{"segments",
         {{{"startLevel", 1},
           {"endLevel", line.maxLevel - 1},
           {"startValue", 50},
           {"endValue", 5000}}}}}},
  };
  return ProductStats::FromJson(json, "demo product");
}

// The sample save, written over whatever the data folder held.
void FillSampleSave(LevelData& level) {
  LocalDataCustom& local = DataManager::Instance().LocalData();
  // Times are absolute, in milliseconds, so each is the present plus a span: the booster gets 3
  // min 25 s, or 205000 ms, and the promotion 125000 ms, or 2 min 5 s. Reading the clock once
  // keeps both relative to the same instant.
  double now = TimeUtils::GetTotalMilliseaconds();
  local.mapCurrentId = kDemoMapIndex;
  local.diamond = 350;
  local.boosterTime = now + (3 * 60 + 25) * 1000.0;
  local.buffGlobalData.Buff(BuffType::GOLD_BOOSTER_X5, 5, 4);
  local.buffGlobalData.Buff(BuffType::STAFF_SPEED, 1.5f, 9);
  local.dailyRewardData.dayRewardDatas[0].isAttendance = true;
  local.customPartTimeData.cooldown = 100;
  // UpgradeWindow repeats this amount when it picks its button colours; change the two together.
  level.gold = Amount(48300);
  level.tutorialStage = 2;
  level.isFirstStart = false;
  level.marketingData.delayTime = now + 125000;
  // The merchandise catalogue would give the ad booster its strength; here it doubles.
  LocalDataCustom::SetMerchandiseRate([](UpgradeMerchandiseType type) {
    return type == UpgradeMerchandiseType::AD_BOOSTER_EFFECT ? 2.f : 1.f;
  });
}

void Floor(GameObject* root) {
  for (int y = -9; y <= 10; ++y) {
    for (int x = -5; x <= 5; ++x) {
      GameObject* t = platform::CreateGameObject("Tile", root);
      t->transform().SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
      auto* sr = t->AddComponent<platform::SpriteRenderer>();
      // The checker tests for 0 because x + y is often negative here, and C++ gives -1, not 1, for
      // the remainder of a negative odd sum. Rows 7 to 10 are wood.
      sr->SetSprite(y >= 7 ? "floor_wood" : ((x + y) % 2 == 0 ? "floor_tile_a" : "floor_tile_b"));
      sr->sortingLayerName = "Background";
    }
  }
}

// The map-upgrade window the HUD's upgrade button opens.
PopupSmoothShow* UpgradeWindow(GameObject* canvas, VoidEventChannel* open) {
  GameObject* root = ui::Object("UpgradeWindow", canvas);
  auto* w = Window<PopupSmoothShow>(root, {980, 830}, "hud_upgrades");
  w->popupType = PopupType::UPGRADE_MAP;
  w->openEventChannel = open;
  GameObject* content = w->contents;

  float y = -120;
  for (const DemoUpgrade& u : kUpgrades) {
    GameObject* row = ui::Place(ui::Object("Row", content), kTop, {0, y}, {880, 200});
    ui::AddImage(row, "panel_well", Color::white(), platform::ImageType::Sliced);
    GameObject* plate = ui::Place(ui::Object("Plate", row), kLeft, {24, 0}, {150, 150});
    ui::AddImage(plate, "circle")->raycastTarget = false;
    Icon(plate, u.icon, kCenter, {0, 0}, 120);
    Label(row, u.text, 42, P::kInk, platform::FontFace::Bold, TextAnchor::MiddleLeft, kLeft,
          {200, 0}, {380, 150})
        ->resizeTextForBestFit = true;
    // With 48300 gold, only the 20000 upgrade gets the green button; the ones at 60000 and 150000
    // are grey. The colour is picked once, here, and does not follow later changes of gold.
    auto* buy = Button<ButtonAnimationClick>(
        row, "Buy", u.cost <= 48300 ? "button_green" : "button_gray", kRight, {-24, 0}, {260, 124});
    Bold(buy->gameObject(), "<sprite=0>" + Amount(u.cost).DisplayNumber(), 48, kCenter, {0, 6},
         {240, 100});
    y -= 226;
  }
  w->backGround->color.a = 0;
  return w;
}

// Owns the demo map, starts the HUD as the map load would and ticks it every second.
class DemoHudDirector : public platform::Component {
 public:
  MapStats map;
  // The ProductMachineLevel components hold raw pointers to these records, so the director must
  // live as long as they do. The records sit behind unique_ptr, so growth of the vector does not
  // move them.
  std::vector<std::unique_ptr<ProductStats>> products;
  VoidEventChannel* openUpgrades = nullptr;

  void Start() override {
    Raise(EventNameType::INIT);
    Raise(EventNameType::INIT_DONE);
    Raise(EventNameType::START_GAME);
    StartRoutine(Tick());
    StartRoutine(OpenPopup());
  }

 private:
  static void Raise(EventNameType type) {
    if (auto* channel = GameManager::Instance().GetEvent<VoidEventChannel>(type)) {
      channel->RaiseEvent();
    }
  }
  platform::Routine Tick() {
    for (;;) {
      Raise(EventNameType::MAP_LOAD_UPDATE);
      co_await platform::WaitForSeconds{1};
    }
  }
  platform::Routine OpenPopup() {
    co_await platform::WaitForSeconds{kDemoHudPopupSeconds};
    if (openUpgrades) openUpgrades->RaiseEvent();
  }
};

void Build(platform::Scene& scene) {
  platform::Scene::BuildScope build(scene);
  GameObject* camObj = platform::CreateGameObject("Main Camera");
  camObj->transform().SetPosition({0, 0.5f, -10});
  auto* cam = camObj->AddComponent<platform::Camera>();
  cam->backgroundColor = P::kTileDark;
  // Half the view height that makes the view 11 units wide on a 1080 by 1920 portrait screen: 5.5
  // * 1920 / 1080 is about 9.78. Around y 0.5 this shows about -9.3 to 10.3, which the tile rows
  // from -9 to 10 cover.
  cam->orthographicSize = 11 * 0.5f * 1920.f / 1080.f;
  Floor(platform::CreateGameObject("Map"));
  platform::CreateGameObject("EventSystem")->AddComponent<EventSystemManager>();

  auto* director = platform::CreateGameObject("Director")->AddComponent<DemoHudDirector>();
  for (const DemoUpgrade& u : kUpgrades) {
    auto upgrade = std::make_unique<UpgradeWaiter>();
    upgrade->_icon = u.icon;
    upgrade->_goldCost = Amount(u.cost);
    director->map.upgradeElmentsList.push_back(std::move(upgrade));
  }
  director->map.mapId = kDemoMapIndex;
  // The map, the lines and FillSampleSave all work on this one record inside the save, not on
  // copies.
  LevelData& level = DataManager::Instance().LocalData().GetLevelData(kDemoMapIndex);
  director->map.levelData = &level;
  FillSampleSave(level);

  auto* registry = platform::CreateGameObject("ProductManager")->AddComponent<ProductManager>();
  registry->BindMap(&director->map, kDemoMapIndex);
  // The lines only carry their records for the progress bar: they stay asleep.
  for (const DemoLine& l : kLines) {
    director->products.push_back(MakeProduct(l));
    GameObject* o = platform::CreateGameObject(l.name);
    // Switched off before the component is added, so that the component never sits on an active
    // object.
    o->SetActive(false);
    auto* line = o->AddComponent<ProductMachineLevel>();
    line->productStats = director->products.back().get();
    line->productMachineData = &level.GetProductMachineData(l.type);
    line->productMachineData->level = 0;
    line->productMachineData->exp = l.level;
    registry->machineLevels.push_back(line);
  }

  GameObject* canvas = ui::ScreenCanvas("Canvas");
  MainUI* hud = BuildMainUI(canvas);
  hud->marketingFeature = true;
  hud->inviteHelperFeature = true;
  hud->shopFeature = true;
  hud->dailyRewardFeature = true;
  director->openUpgrades = &ChannelAssets::Get<VoidEventChannel>("Demo open upgrades");
  hud->openUpgradeBtn->eventChannelOnClick = director->openUpgrades;
  GameObject* popups = ui::ScreenCanvas("PopupCanvas", 5);
  UpgradeWindow(popups, director->openUpgrades);
}

}  // namespace

void RegisterDemoHudScene() {
  platform::Engine::Instance().scenes().Register(kDemoHudSceneName, Build);
}

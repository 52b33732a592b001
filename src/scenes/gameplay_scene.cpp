#include "scenes/gameplay_scene.h"

#include <algorithm>
#include <vector>

#include "conveyor/conveyor_manager.h"
#include "conveyor/conveyor_templates.h"
#include "conveyor/zone_conveyor.h"
#include "core/channel_assets.h"
#include "core/event_system_manager.h"
#include "data/data_manager.h"
#include "data/local_data_custom.h"
#include "floor/floor_templates.h"
#include "floor/zone_make.h"
#include "floor/zone_make_indir.h"
#include "floor/zone_order.h"
#include "grid/grid.h"
#include "grid/grid_path.h"
#include "hud/hud_attach.h"
#include "maps/camera_auto_scale.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "maps/theme_element.h"
#include "platform/art_palette.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"
#include "platform/templates.h"
#include "platform/time.h"
#include "platform/touch_camera.h"
#include "platform/ui_builder.h"
#include "production/product_manager.h"
#include "production/product_templates.h"
#include "progression/arena_pass_ui.h"
#include "progression/business_growth_ui.h"
#include "progression/efficient_operation_templates.h"
#include "progression/invite_helper_templates.h"
#include "progression/map_pass_templates.h"
#include "progression/mobile_notification_manager.h"
#include "progression/offline_revenue_templates.h"
#include "progression/rate_us_templates.h"
#include "progression/shop_templates.h"
#include "progression/tutorial_manager.h"
#include "progression/upgrade_attach.h"
#include "scenes/dev_panel_scene.h"
#include "scenes/gift_scene.h"
#include "scenes/next_map_scene.h"
#include "scenes/play_scene_spawners.h"
#include "scenes/theme_select_screen.h"
#include "scenes/world_view_scene.h"
#include "ui/back_key.h"
#include "ui/localize_event.h"
#include "ui/quit_confirm_ui.h"
#include "ui/setting_templates.h"
#include "ui/ui_style.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace P = platform::Palette;
namespace ui = platform::ui;

using ui_style::kCenter, ui_style::Stretch;
constexpr Color kWhite{1, 1, 1, 1};

int g_scriptedTheme = -1;

platform::Text* Localized(GameObject* object, const char* table, const char* entry, float size) {
  platform::Text* text = ui::AddText(object, "", size, kWhite, platform::FontFace::Bold);
  text->outlineColor = P::kOutline;
  text->outlineWidth = 0.3f;
  ui_style::Localize(text, table, entry);
  return text;
}

// Follows the load: the fill grows with the share of the map's objects spawned so far.
class LoadingBar : public platform::Component {
 public:
  static constexpr float kEnds = 52;  // the fill is never narrower than its rounded ends

  MapLoadManager* driver = nullptr;
  platform::RectTransform* fill = nullptr;
  float width = 0;

  void Update() override {
    if (!driver || !fill) return;
    const float w = std::max(kEnds, width * driver->LoadProgress());
    fill->SetSizeDelta({w, fill->sizeDelta().y});
  }
};

// The sky the map is loaded behind: the clouds of the transition, still hanging about.
// An entry with variables (the new map's name) shows nothing until its owner has set them.
GameObject* LoadingScreen(const char* name, GameObject* canvas, const char* entry,
                          std::vector<LoadingBar*>& bars, bool hasVariables = false) {
  GameObject* screen = Stretch(name, canvas);
  AddSkyBackdrop(screen);
  ui::AddImage(ui::Place(ui::Object("Icon", screen), kCenter, {0, 160}, {300, 300}), "burger");
  GameObject* text = ui::Place(ui::Object("Text", screen), kCenter, {0, -80}, {1000, 140});
  Localized(text, "UI", entry, 80);
  if (hasVariables) text->GetComponent<LocalizeEvent>()->SetReferenceWithVariables("UI", entry);
  constexpr float kTrack = 720, kFill = 700;
  GameObject* track = ui::Place(ui::Object("Bar", screen), kCenter, {0, -230}, {kTrack, 72});
  ui::AddImage(track, "bar_track", kWhite, platform::ImageType::Sliced);
  GameObject* fill =
      ui::Place(ui::Object("Fill", track), {0, 0.5f}, {10, 2}, {LoadingBar::kEnds, 54});
  ui::AddImage(fill, "bar_fill", P::kGreen, platform::ImageType::Sliced);
  auto* bar = screen->AddComponent<LoadingBar>();
  bar->fill = ui::Rect(fill);
  bar->width = kFill;
  bars.push_back(bar);
  screen->SetActive(false);
  return screen;
}

GameObject* ErrorPanel(GameObject* canvas, platform::Text** text) {
  GameObject* panel = Stretch("Error", canvas);
  ui::AddImage(panel, "", P::kBackdrop);
  GameObject* box = ui::Place(ui::Object("Text", panel), kCenter, {0, 0}, {960, 1400});
  *text = ui::AddText(box, "", 44, P::kCream, platform::FontFace::Regular);
  panel->SetActive(false);
  return panel;
}

// Plays the theme choice as a player: unfold the chosen card once the cards have landed, then
// press start when its buttons are up.
class ScriptedThemeChoice : public platform::Component {
 public:
  ThemeElement* card = nullptr;
  platform::GameObject* screen = nullptr;

  void Update() override {
    if (!card || !screen || !screen->activeInHierarchy()) return;
    shownFor_ += platform::Time::deltaTime();
    if (!unfolded_ && shownFor_ >= 1.0f) {
      unfolded_ = true;
      card->ShowTheme();
    } else if (unfolded_ && !started_ && shownFor_ >= 2.6f) {
      started_ = true;
      card->StartTheme();
    }
  }

 private:
  float shownFor_ = 0;
  bool unfolded_ = false;
  bool started_ = false;
};

void RegisterMapTemplates() {
  platform::Templates::Register("Decoration", [](GameObject* parent) {
    GameObject* o = platform::CreateGameObject("Decoration", parent);
    o->AddComponent<platform::SpriteRenderer>();
    return o;
  });
  // The floors are drawn tile by tile from the layouts' decoration; the floor template is the
  // layer they are grouped under.
  for (const char* floor : {"TileMapOurTown", "TileMapJapan", "TileMapNorway"}) {
    platform::Templates::Register(
        floor, [floor](GameObject* parent) { return platform::CreateGameObject(floor, parent); });
  }
  RegisterProductTemplates();
  RegisterFloorTemplates();
  RegisterConveyorTemplates();
}

void Build(platform::Scene&) {
  // The ad booster's strength and length come from the merchandise lines the player bought
  // (read at their base value before the first purchase).
  LocalDataCustom::SetMerchandiseRate([](UpgradeMerchandiseType type) {
    const int level = DataManager::Instance().LocalData().GetUpgradeMerchandiseData(type).level;
    return MapManager::Instance().GetRateUpgradeMerchandiseStats(type, true, level);
  });
  GameObject* camObj = platform::CreateGameObject("Main Camera");
  camObj->transform().SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<platform::Camera>();
  cam->backgroundColor = P::kTileDark;
  // Beside the theme choice and the loading screens, their sky; the map dresses its own.
  platform::Graphics::SetBackdrop("", kThemeSky);
  camObj->AddComponent<platform::TouchInputController>();
  auto* touch = camObj->AddComponent<platform::MobileTouchCamera>();
  touch->SetEnabled(false);  // the load switches panning on once the camera is in place
  auto* framing = camObj->AddComponent<CameraAutoScale>();
  framing->cam = cam;
  framing->mobileTouchCamera = touch;

  platform::CreateGameObject("EventSystem")->AddComponent<EventSystemManager>();

  GameObject* map = platform::CreateGameObject("Map");
  auto* gridPath = platform::CreateGameObject("GridPath", map)->AddComponent<GridPath>();
  try {
    Grid& grid = Grid::Instance();
    gridPath->girdSize = {static_cast<float>(grid.Width()), static_cast<float>(grid.Height())};
  } catch (const platform::ContentError&) {
    // The load driver stops the map with this problem on its error panel.
  }
  auto* products =
      platform::CreateGameObject("ProductManager", map)->AddComponent<ProductManager>();
  // Guests order from the front kitchen; the back kitchen's dishes are carried through it.
  auto* zoneOrder = platform::CreateGameObject("ZoneOrder", map)->AddComponent<ZoneOrder>();
  auto* zoneMake = platform::CreateGameObject("ZoneMake", map)->AddComponent<ZoneMake>();
  auto* zoneMakeIndir =
      platform::CreateGameObject("ZoneMakeIndir", map)->AddComponent<ZoneMakeIndir>();
  zoneOrder->makeZone = zoneMake;
  zoneMakeIndir->makeZone = zoneMake;
  products->zoneMake = zoneMake;
  // The belt's kitchen and manager; a map without a belt leaves them idle.
  auto* zoneConveyor =
      platform::CreateGameObject("ZoneConveyor", map)->AddComponent<ZoneConveyor>();
  auto* conveyor =
      platform::CreateGameObject("ConveyorManager", map)->AddComponent<ConveyorManager>();
  conveyor->productManager = products;
  conveyor->myZone = zoneConveyor;
  conveyor->orderZone = zoneOrder;

  GameObject* canvas = ui::ScreenCanvas("Canvas");
  GameObject* panels = Stretch("Panels", canvas);
  AttachHud(panels);
  AttachGifts(panels);
  AttachUpgradePopups(panels);
  AttachShop(panels, HudRewardFly());
  AttachSettings(panels);
  // The rating prompt of the third map, and the invitation back while the game is away.
  BuildRateUsUI(panels);
  platform::CreateGameObject("MobileNotificationManager", map)
      ->AddComponent<MobileNotificationManager>();
  AttachEfficientOperation(panels);
  AttachInviteHelper(panels);
  AttachWorldView(panels);
  std::vector<LoadingBar*> bars;
  GameObject* loading = LoadingScreen("Loading", canvas, "loading", bars);
  GameObject* nextMap = LoadingScreen("NextMap", canvas, "map_now_open", bars, true);
  ThemeSelectScreen themes = BuildThemeSelectScreen(canvas);
  platform::Text* errorText = nullptr;
  GameObject* error = ErrorPanel(canvas, &errorText);

  auto* driver = map->AddComponent<MapLoadManager>();
  driver->gridPath = gridPath;
  driver->productManager = products;
  driver->zoneOrder = zoneOrder;
  driver->zoneMake = zoneMake;
  driver->zoneMakeIndir = zoneMakeIndir;
  driver->zoneConveyor = zoneConveyor;
  driver->conveyorManager = conveyor;
  driver->cameraAutoScale = framing;
  driver->tutorialManager = AttachTutorial(map);
  driver->mapEnvironment = platform::CreateGameObject("Environment", map);
  driver->tileMap = platform::CreateGameObject("TileMap", map);
  driver->canvas = panels;
  driver->selectTheme = themes.root;
  driver->loading = loading;
  driver->nextMap = nextMap;
  driver->errorPanel = error;
  driver->errorText = errorText;
  for (LoadingBar* bar : bars) bar->driver = driver;
  driver->isUnlockAllMachineLevel = [products] { return products->IsUnlockAllMachineLevel(); };
  NextMapScene growth = AttachNextMap(driver);
  // The map pass: the HUD's pass button and the business-growth window open it.
  AttachMapPass(panels);
  growth.businessGrowth->openMapPass = [] {
    ChannelAssets::Get<VoidEventChannel>(kOpenMapPassChannel).RaiseEvent();
  };
  AttachOfflineRevenue();
  // The back key closes the top popup, else asks before quitting.
  platform::CreateGameObject("BackKey")->AddComponent<BackKey>()->quitConfirm = AttachQuitConfirm();
  if (DevPanelShown()) AttachDevPanel();

  if (g_scriptedTheme >= 0 && g_scriptedTheme < static_cast<int>(themes.cards.size())) {
    auto* script = map->AddComponent<ScriptedThemeChoice>();
    script->card = themes.cards[static_cast<size_t>(g_scriptedTheme)];
    script->screen = themes.root;
  }
}

}  // namespace

void RegisterGamePlayScene() {
  MapSpawners::Installed() = PlaySceneSpawners();
  RegisterMapTemplates();
  platform::Engine::Instance().scenes().Register(kGamePlaySceneName, Build);
}

void SetScriptedThemeChoice(int index) {
  g_scriptedTheme = index;
}

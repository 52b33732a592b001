#include "scenes/next_map_scene.h"

#include <memory>

#include "core/channel_assets.h"
#include "core/game_event_base.h"
#include "hud/main_ui.h"
#include "maps/intro_ui.h"
#include "maps/map_load_manager.h"
#include "maps/map_stats.h"
#include "maps/popup_show_join_game.h"
#include "platform/canvas.h"
#include "platform/particle_system.h"
#include "platform/ui_builder.h"
#include "platform/ui_particle.h"
#include "progression/business_growth_templates.h"
#include "progression/business_growth_ui.h"
#include "progression/gift_templates.h"
#include "progression/intro_unlock_ui.h"
#include "scenes/map_dishes.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"
#include "ui/particle_effects.h"
#include "ui/ui_style.h"

namespace {

using platform::Color;
using platform::GameObject;
namespace ui = platform::ui;
using namespace ui_style;

// Above the HUD's canvas, below the scene loader's.
constexpr int kPopupCanvasOrder = 10;
// The new-map banner greets before every other start-of-game popup.
constexpr int kIntroQueueIndex = -1;

// Hooks the HUD up once the map (and with it an HUD spawned as an interface panel) exists; the
// HUD reads the hooks at START_GAME.
class NextMapWiring : public GameEventBase {
 public:
  MapLoadManager* driver = nullptr;
  IntroUnlockUI* intro = nullptr;

  void OnRegisterEvent() override { RegisterEvent(EventNameType::INIT, &NextMapWiring::Wire); }

  // The new-map screen names the map it opens; the driver has bound the map by now unless the
  // theme choice is still to come, and the first map never shows this screen.
  void OnAwake() override {
    const MapStats* map = driver ? driver->MapStats() : nullptr;
    if (!map) return;
    // The loading screen shows the map's first dish, the new-map screen the whole menu.
    const std::vector<std::string> dishes = MapDishes(*map);
    if (driver->loading && !dishes.empty()) ShowDishes(driver->loading, {dishes.front()});
    if (!driver->nextMap) return;
    ShowDishes(driver->nextMap, dishes);
    if (auto* text = driver->nextMap->GetComponentInChildren<LocalizeEvent>(true)) {
      text->Add("name", platform::LocalizedString("UI", map->minimapStats.mapName));
      text->Refresh();
    }
  }

  void Wire() {
    MainUI* hud = MainUI::Instance();
    if (!hud) return;
    if (hud->openBusinessGrowthBtn) {
      hud->openBusinessGrowthBtn->eventChannelOnClick =
          &ChannelAssets::Get<VoidEventChannel>(kOpenBusinessGrowthChannel);
    }
    hud->registerPopupJoinGame = [driver = driver, intro = intro](std::function<void()> show) {
      auto entry = std::make_shared<PopupShowJoinGame>();
      entry->indexRegister = kIntroQueueIndex;
      entry->popupShow = intro;
      entry->onCallShow = std::move(show);
      driver->RegisterPopupJoinGame(std::move(entry));
    };
    hud->showIntroUnlock = [intro = intro] { intro->Show(); };
  }
};

}  // namespace

NextMapScene AttachNextMap(MapLoadManager* driver) {
  GameObject* canvas = ui::ScreenCanvas("PopupCanvas", kPopupCanvasOrder);
  NextMapScene parts;
  parts.businessGrowth = BuildBusinessGrowthUI(canvas);
  parts.intro = BuildIntroUnlockUI(canvas);
  auto* wiring = canvas->AddComponent<NextMapWiring>();
  wiring->driver = driver;
  wiring->intro = parts.intro;
  return parts;
}

IntroUI* BuildIntroGreeting(GameObject* canvas) {
  GameObject* root = ui::Object("Intro", canvas);
  ui::Rect(root)->Stretch();
  auto* intro = root->AddComponent<IntroUI>();
  intro->canvasGroup = root->AddComponent<platform::CanvasGroup>();
  // The greeting closes by itself; a tap on the restaurant does not cut it short.
  intro->disableAutoHide = true;
  ui::AddImage(root, "square", Color{0.1f, 0.06f, 0.03f, 0.25f});

  GameObject* rain = ui::Place(ui::Object("Confetti", root), kTop, {0, 40}, {10, 10});
  rain->AddComponent<platform::UIParticle>();
  auto* confetti = rain->AddComponent<platform::ParticleSystem>();
  confetti->main = ParticleEffects::Confetti(1100, 2.2f, 100);
  GameObject* burst = ui::Place(ui::Object("Fireworks", root), kCenter, {0, 80}, {10, 10});
  burst->AddComponent<platform::UIParticle>();
  auto* fireworks = burst->AddComponent<platform::ParticleSystem>();
  fireworks->main = ParticleEffects::Fireworks(700, 100);
  fireworks->main.loop = false;
  fireworks->main.duration = 2.4f;
  fireworks->main.bursts = {{0, 1}, {0.5f, 1}, {1.1f, 1}, {1.8f, 1}};
  intro->particleIntros = {confetti, fireworks};
  intro->confettidropEventChannel = &ChannelAssets::Get<AudioPlayEventChannel>("Sound confetti");

  GameObject* banner = ui::Place(ui::Object("Welcome", root), kCenter, {0, 420}, {940, 230});
  ui::AddImage(banner, "button_orange", Color::white(), platform::ImageType::Sliced);
  banner->AddComponent<platform::CanvasGroup>();
  Icon(banner, "icon_party", kLeft, {24, 10}, 130);
  intro->welcomeLocalizeEvent = Caption(banner, "map_now_open", 58, kCenter, {70, 8}, {720, 190});
  intro->welcomeLocalizeEvent->Add("name", "");
  intro->logoWelcome = banner;
  banner->SetActive(false);
  intro->SetStatsPopup(false);
  return intro;
}

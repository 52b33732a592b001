#include "scenes/gift_scene.h"

#include "core/game_event_base.h"
#include "hud/main_ui.h"
#include "maps/map_manager.h"
#include "platform/game_object.h"
#include "platform/ui_builder.h"
#include "progression/daily_reward_templates.h"
#include "progression/daily_reward_ui.h"
#include "progression/gift_templates.h"
#include "progression/random_reward.h"
#include "progression/unlock_reward.h"
#include "ui/all_magnet_control.h"
#include "ui/button_animation_base.h"

namespace {

namespace ui = platform::ui;

// Above the HUD's canvas, below the scene loader's.
constexpr int kGiftCanvasOrder = 10;

class GiftWiring : public GameEventBase {
 public:
  DailyRewardUI* daily = nullptr;
  UnlockReward* pot = nullptr;

  void OnRegisterEvent() override { RegisterEvent(EventNameType::INIT, &GiftWiring::Wire); }

  void Wire() {
    if (MainUI* hud = MainUI::Instance(); hud && daily) {
      hud->dailyRewardFeature = true;
      if (hud->dailyRewardBtn) {
        hud->dailyRewardBtn->onButtonClick.AddListener([window = daily] { window->Show(); });
      }
    }
    // A line's unlock gems fly into the pot, which pays them when collected; not into the
    // counter, which they would only reach then.
    AllMagnetControl* fly = AllMagnetControl::Instance();
    const auto kind = static_cast<size_t>(MagnetType::UNLOCK_REWARD);
    if (fly && pot && pot->rewardBtn && kind < fly->magnetObjects.size()) {
      MagnetObject& unlock = fly->magnetObjects[kind];
      if (unlock.control) unlock.control->magnetTrans = pot->rewardBtn->gameObject();
      unlock.particleEndMagnet = nullptr;
    }
  }
};

}  // namespace

GiftScene AttachGifts(platform::GameObject* panels) {
  GiftScene parts;
  platform::GameObject* canvas = ui::ScreenCanvas("GiftCanvas", kGiftCanvasOrder);
  parts.pot = BuildUnlockReward(panels);
  parts.visitor = BuildRandomReward(panels, canvas);
  try {
    parts.daily = BuildDailyRewardUI(canvas, MapManager::Instance().dailyRewardStats);
  } catch (const platform::ContentError&) {
    // The load driver stops the map with this problem on its error panel.
  }
  auto* wiring = canvas->AddComponent<GiftWiring>();
  wiring->daily = parts.daily;
  wiring->pot = parts.pot;
  return parts;
}

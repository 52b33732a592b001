#pragma once
// The overlay that stays over the restaurant while a map is played: gold and gems, the map's
// progress bar, the running boosters, the ad booster panel, the marketing and helper
// indicators and the buttons that open the feature popups, with bouncing arrows on what the
// player can do now.
//
// It keeps no state of its own: every refresh recomputes from the save records and the
// current map, which it reads from the product registry (bound by the map load). Which
// buttons exist depends on the map index (7 x group + map) and on the current map's tutorial
// stage; visibility only grows while a map is played, except the daily-reward button, which
// goes for good once the calendar is complete.
//
// Scene references are all optional: a null one is skipped.

#include <functional>
#include <string>

#include "core/game_event_base.h"
#include "hud/gold_rate.h"
#include "platform/localization.h"
#include "production/product_manager.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform
class BarScaleAnimation;
class ButtonAnimationBase;
class LocalizeEvent;
struct LevelData;
struct MapStats;

// Raised by the ad booster's tap (besides starting it), so a tutorial stage can wait for it.
inline constexpr const char* kAdBoosterTappedChannel = "Ad booster tapped";

class MainUI : public GameEventBase {
 public:
  // The one HUD of the play scene; set when it registers its events.
  static MainUI* Instance() { return instance; }

  platform::Text* goldText = nullptr;
  platform::Text* diamondText = nullptr;  // its parent is the whole gem counter
  BarScaleAnimation* levelBar = nullptr;
  LocalizeEvent* levelBarCaption = nullptr;  // variable "percent": the map's levels reached
  platform::Image* arrowUpMapUp = nullptr;  // every product line at its maximum
  platform::GameObject* upgradeMainUI = nullptr;
  platform::Image* arrowUp = nullptr;              // a map upgrade is affordable
  platform::Image* arrowUpgradeBooster = nullptr;  // the next merchandise upgrade is affordable
  platform::Image* arrowShop = nullptr;            // a shop ad offer has claims left today
  platform::Image* arrowMarketing = nullptr;       // marketing can be started
  platform::Image* arrowInvite = nullptr;          // a helper can be invited
  platform::Image* arrowUpBtnUpgradeMain = nullptr;
  platform::GameObject* warning = nullptr;  // shown while the ad booster is off
  ButtonAnimationBase* openSetting = nullptr;
  ButtonAnimationBase* openUpgradeBtn = nullptr;
  ButtonAnimationBase* openUpgradeMerchandiseBtn = nullptr;
  ButtonAnimationBase* openMarketingBtn = nullptr;
  ButtonAnimationBase* openInviteHelperBtn = nullptr;  // the helper windows
  ButtonAnimationBase* openBusinessGrowthBtn = nullptr;
  ButtonAnimationBase* openShopBtn = nullptr;
  ButtonAnimationBase* dailyRewardBtn = nullptr;
  platform::GameObject* marketingBtn = nullptr;     // the marketing indicator group
  platform::GameObject* inviteHelperBtn = nullptr;  // the invite-helper group
  platform::Image* notiDailyRewards = nullptr;      // a daily reward is waiting
  ButtonAnimationBase* videoAdsBoosterBtn = nullptr;
  LocalizeEvent* videoAdsText = nullptr;          // variables "value" (duration) and "text"
  platform::LocalizedString freeLocalized;        // caption of the free first booster
  platform::LocalizedString valueLocalized;       // caption of a booster paid with an ad
  platform::Text* timeText = nullptr;             // its parent is the timer panel
  platform::Text* boosterText = nullptr;          // the ad booster's own multiplier
  platform::Text* boosterGoldInfoText = nullptr;  // the total gold multiplier in force
  platform::GameObject* boosterRevenue = nullptr;
  platform::Text* boosterRevenueTxt = nullptr;
  platform::GameObject* boosterRevenueX2 = nullptr;
  platform::Text* boosterRevenueX2Txt = nullptr;
  platform::GameObject* boosterSpeed = nullptr;
  platform::Text* boosterSpeedTxt = nullptr;
  platform::Image* noMarketingImage = nullptr;
  platform::Image* marketingImage = nullptr;
  platform::Image* productImage = nullptr;
  platform::Text* cooldown = nullptr;
  platform::Text* inviteHelperCooldownTxt = nullptr;
  LocalizeEvent* goldRateText = nullptr;  // variable "amount": gold earned per minute
  // Opens the Boosts window (efficiency items); shown where the marketing indicator would be.
  ButtonAnimationBase* openEfficientOperationBtn = nullptr;

  // Whether marketing and invited helpers exist in this build. Until their features do, their
  // indicators stay hidden whatever the map and stage.
  bool marketingFeature = false;
  bool inviteHelperFeature = false;
  // Likewise the shop and the daily reward: their buttons, the shop's arrow and the calendar's
  // dot stay hidden until the popups they open exist.
  bool shopFeature = false;
  bool dailyRewardFeature = false;
  // The start-of-game queue entry for the new-map intro: registerPopupJoinGame gets the call
  // that shows it when its turn comes; showIntroUnlock shows the intro with no extra items.
  // The scene wires both (the load driver's queue and the intro popup); unset, no intro.
  std::function<void(std::function<void()> onCallShow)> registerPopupJoinGame;
  std::function<void()> showIntroUnlock;

  // Every product line at its maximum level (also with no line at all).
  bool IsUpgradeFull() const;

  // Event handlers, public so the tutorial and tests can drive them.
  void StartMainUI();
  void OnGoldChange();
  void OnMachineLevelUp();
  void MapUpdate();
  void OnTutorialActivate();
  void InitMainUI();
  // The booster button: the first booster is free, later ones cost a rewarded ad.
  void ShowVideoAdsBooster();
  // Once a frame: the ad booster panel and the multiplier texts.
  void BoosterTimeHandler();
  // The helper button's arrow and countdown.
  void HelperHandler();
  void InitIntroFirstStart();
  void InitNoti();

  void OnRegisterEvent() override;
  void Update() override;

 protected:
  void OnAwake() override { instance = this; }
  void OnDestroyed() override;

 private:
  // The current map as the registry has it bound; all null before the load binds one.
  LevelData* CurrentLevelData() const;
  MapStats* CurrentMapStats() const;
  int MapIndex() const;
  int Stage() const;
  // Whether the current map's tutorial has stage `stage` (true while no load says otherwise).
  bool TutorialHasStage(int stage) const;
  using LevelSums = ProductManager::LevelSums;
  LevelSums SumLevels() const;

  void SetCaption(bool free, const std::string& value);
  // Once a frame: the earnings of the last minute under the gold counter.
  void GoldRateHandler(float seconds);

  static inline MainUI* instance = nullptr;
  // The caption last written, so the per-frame refresh only re-renders on a change.
  int captionFree_ = -1;
  std::string captionValue_;
  GoldRate goldRate_;
  const LevelData* goldRateLevel_ = nullptr;
  std::string goldRateShown_;
};

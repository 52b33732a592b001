#pragma once
// A product line: one product with all machines that make it, and the line's economy. Whether
// the line is open, its product level (paid level-ups, shown to the player), its star level
// (reached by accumulating product levels; each star doubles revenue), the revenue per product
// and the cooking time, the upgrade multipliers bought for it, and the two pop-ups above it on
// the map: the upgrade pop-up and the buy pop-up shown while the line is locked. Progress lives
// in the line's saved record; the multipliers are rebuilt at every map start from the bought
// upgrades.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grid/grid_collider_base.h"
#include "maps/game_config_stats.h"
#include "maps/product_machine_stats.h"
#include "maps/upgrade_element_stats.h"
#include "platform/localization.h"
#include "production/attention_arrows.h"
#include "production/star_group.h"
#include "ui/reward_fly.h"
#include "values/number.h"

class AudioPlayEventChannel;
class BarImageAnimation;
class ButtonAnimationBase;
class IMakeTaskZone;
class LocalizeEvent;
class ProductMachine;
class UpgradeMachineBtn;
struct LevelData;
struct ProductMachineData;
struct ProductStats;

namespace platform {
class Image;
class Sprite;
class Text;
}  // namespace platform

class ProductMachineLevel : public GridColliderBase {
 public:
  static constexpr int DIAMOND_GIFT_STAR_UP = 2;     // gems for each star gained
  static constexpr int DIAMOND_UNLOCK_REWARD = 5;    // gems put in the unlock reward per line
  static constexpr float STAR_NOTICE_SECONDS = 2.f;  // real seconds the star notices stay up
  // The product level at which the first map's tutorial shows the map upgrades.
  static constexpr int TUTORIAL_MAP_UPGRADE_LEVEL = 6;

  ::ProductMachinePopupMode productMachinePopupMode = ::ProductMachinePopupMode::CENTER;
  std::vector<const platform::Sprite*> popupUpgradeModeSprites;  // by popup mode
  std::vector<const platform::Sprite*> popupBuyModeSprites;      // by popup mode
  platform::GameObject* content = nullptr;                       // the upgrade pop-up
  platform::GameObject* contentBuyMachine = nullptr;             // the buy pop-up
  const ::ProductStats* productStats = nullptr;
  IMakeTaskZone* myZone = nullptr;               // whose staff work the machines
  platform::GameObject* popupWorktop = nullptr;  // star notice: a new machine
  platform::GameObject* popupRevenue = nullptr;  // star notice: revenue doubled
  platform::Text* productNameTxt = nullptr;
  LocalizeEvent* productLevelTxt = nullptr;  // variable "level"
  platform::Text* productGoldReward = nullptr;
  // What the next level brings: the revenue a sale gains, or the star it brings nearer when the
  // whole-gold revenue stays as it is. Hidden at the top.
  LocalizeEvent* productNextGainTxt = nullptr;
  platform::Text* productCooldownMake = nullptr;
  platform::Image* productIcon = nullptr;
  platform::Image* productFillMax = nullptr;  // shown at the maximum
  platform::Image* arrowUp = nullptr;         // marks an affordable action
  platform::Image* diamondIcon = nullptr;     // gem hint by the star row
  platform::GameObject* unlockReward = nullptr;
  BarImageAnimation* barExp = nullptr;             // progress toward the next star
  LocalizeEvent* productGoldUpgradeTxt = nullptr;  // variables "value" and "text"
  platform::LocalizedString costUpgradeLocalized, maxLocalized;
  LocalizeEvent* productNewOpenTxt = nullptr;  // variables "value" and "text"
  platform::LocalizedString freeLocalized, costLocalized;
  UpgradeMachineBtn* levelUpBtn = nullptr;
  ButtonAnimationBase* openMachineBtn = nullptr;
  ButtonAnimationBase* openContentButton = nullptr;
  ButtonAnimationBase* openNewContentButton = nullptr;
  platform::GameObject* levelUpParticle = nullptr;  // played by showing it
  platform::GameObject* starFirework = nullptr;
  std::vector<ProductMachine*> productMachines;  // load order
  std::vector<StarGroup> starGroups;             // increasing star range
  ::ProductMachineData* productMachineData = nullptr;
  std::vector<const UpgradeProductReward*> _upgradeGoldRewards;
  std::vector<const UpgradeProductCooldown*> _upgradeCooldowns;
  std::vector<const UpgradeAllProductReward*> _upgradeAllProductReward;
  AudioPlayEventChannel* machineRankUpEffect = nullptr;  // a star gained
  AudioPlayEventChannel* levelUpEffect = nullptr;        // a paid level-up
  float upgradeCooldownRate = 1.f;
  float upgradeGoldRewardRate = 1.f;
  float upgradeAllGoldRewardRate = 1.f;
  // The gem and unlock-reward fly; rewards land at once while none is installed.
  RewardFly rewardFly;
  // The unlock reward's AddReward: gems put into it.
  std::function<void(int)> addUnlockReward;

  ::ProductMachinePopupMode ProductMachinePopupMode() const { return productMachinePopupMode; }
  const ::ProductStats* ProductStats() const { return productStats; }
  IMakeTaskZone* MyZone() const { return myZone; }
  platform::Image* ProductIcon() const { return productIcon; }
  platform::GameObject* Content() const { return content; }
  platform::GameObject* ContentBuyMachine() const { return contentBuyMachine; }
  ButtonAnimationBase* OpenContentButton() const { return openContentButton; }
  ButtonAnimationBase* OpenNewContentButton() const { return openNewContentButton; }
  ::ProductMachineData* ProductMachineData() const { return productMachineData; }

  void AddMachine(ProductMachine* productMachine) { productMachines.push_back(productMachine); }

  void InitBase() override;
  void StartBase() override;

  // Revenue of one product: level curve x 2^stars x the upgrade rates. A fresh Number.
  Number GetGoldReward() const;
  float GetCooldownMake() const;
  // Progress toward the next star, 0 at the last threshold passed, 1 at the next.
  float GetRateExp() const;
  // Price of the next product level; none outside the price curve.
  std::optional<Number> GetUpgradePrice() const;

  // Button actions.
  void Upgrade();
  void UnlockMachine();
  void ShowUpgrade();
  void ShowNewUpgrade();

  // Display refresh.
  void UpdateUpgradeButton();
  // The line's next step (opening it or its next level) as the arrows weigh it, against the
  // map's gold now.
  ArrowCandidate ArrowStep() const;
  void ReloadProductInfo();
  void LevelUpUpdateStar();
  void UpdatePopupMode();
  // Hands the star level to every machine; true when one of them opens at this level.
  bool UpdateMachine();

  void OnUnlockUpgrade(int index);
  void OnTutorialActivate();

 private:
  void CheckExpLevelUp();
  void LevelUpBoardCast();
  platform::Routine HideStarNotices();
  // Stars the row showed at its last update; none before the first (the scene's start).
  bool starRowShown_ = false;
  int earnedStars_ = 0;
  // The current map's record and global number, from the registry.
  ::LevelData* CurrentLevelData() const;
  int MapIndex() const;
  const ::ProductLevel* StarThreshold(int starLevel) const;
  void StartRewardFly(MagnetType type, const std::string& text, platform::GameObject* from,
                      std::function<void()> onComplete);
};

#pragma once
// One offer of the shop: its title, amount and claims left today, and its claim. Gems are paid
// when their fly-in lands; boosters at once. Ad claims go through the rewarded entry point and
// pay on success only; a skipped ad changes nothing.

#include <functional>
#include <memory>
#include <vector>

#include "data/buff_global_data.h"
#include "platform/component.h"
#include "progression/shop_button_info_stats.h"
#include "ui/reward_fly.h"

class ButtonAnimationBase;
class ImageColorStats;
class LocalizeEvent;
class Noti;
class ShadowColorStats;
class ShopUI;
struct ButtonShopData;

namespace platform {
class Text;
}

class ShopButton : public platform::Component {
 public:
  static constexpr float SPEED_RATE = 1.25f;
  static constexpr float X5_RATE = 5.f;

  ShopButtonDailyGiftStats statsConfig;
  ButtonAnimationBase* mainBtn = nullptr;
  Noti* noti = nullptr;  // animates while a claim is left
  std::vector<ImageColorStats*> imageColorStats;
  std::vector<ShadowColorStats*> shadowColorStats;
  LocalizeEvent* titleLocalizeEvent = nullptr;  // variable "title"
  platform::Text* amountTxt = nullptr;
  LocalizeEvent* btnLocalizeEvent = nullptr;  // variables "text", "value", "max_value"
  platform::LocalizedString freeLocalized, valueLocalized, resetLocalized;
  RewardFly getCoinEffect;  // unset: the gems land at once
  ShopUI* shopUI = nullptr;

  // Today's record of this offer; null when the save has none for its type.
  ButtonShopData* Data() const;
  // A claim is left today.
  bool IsAvailable() const;
  // The next claim is today's free one.
  bool IsFree() const;

  // Title, amount, caption, marker and the button's state from today's counters.
  void SetupInfo();
  // The button: pays the free claim, or asks for an ad and pays on success.
  void Claim();

 private:
  void PayGems();

  // Outlives nothing: an ad answer that comes after this offer is gone pays into the save only.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

#pragma once
// The one way a feature asks for a rewarded video: a placement and a callback that gets
// `success` only when the reward was earned. Features grant their reward on `success` alone.
//
// The ad service installs the real flow; until it does, a local stand-in answers `skip` at
// once, so every paid-by-video reward simply stays unpaid.

#include <functional>

// The placement of a rewarded ad; the value names are the texts analytics sends.
enum class AdsLocation : int {
  ads_booster = 0,
  unlock_skin_tower = 1,
  offline_x2 = 2,
  alien_claim_gift = 3,
  reset_marketing_time = 4,
  get_gem_shop = 5,
  get_booster_speed_shop = 6,
  get_x5_revenue = 7,
  unlock_reward = 8,
  ask_invite = 9,
  invite_alien = 10,
};

enum class AdsResult : int { skip = 0, success = 1 };

using AdsCallBack = std::function<void(AdsResult)>;

class RewardedAds {
 public:
  virtual ~RewardedAds() = default;
  // Returns at once; the callback comes later (or, for the stand-in, before returning).
  virtual void ShowRewardAds(AdsLocation adsLocation, AdsCallBack adsCallBack) = 0;

  // The installed flow, or the stand-in that answers skip.
  static RewardedAds& Current();
  // Not owned; null puts the stand-in back.
  static void Install(RewardedAds* ads);
};

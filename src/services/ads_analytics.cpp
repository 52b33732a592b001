/*
 * Keeps one pointer to the analytics sink in use and turns the ad enums into the texts sent with
 * events. Callers fetch the sink through Current, so a sink installed or removed takes effect at
 * the next fetch.
 */
#include "services/ads_analytics.h"

namespace {

// The base class has empty event methods, so falling back to this object spares callers a null
// check.
AdsAnalytics silent;
AdsAnalytics* installed = nullptr;

}  // namespace

AdsAnalytics& AdsAnalytics::Current() {
  return installed ? *installed : silent;
}

void AdsAnalytics::Install(AdsAnalytics* sink) {
  installed = sink;
}

const char* AdsLocationName(AdsLocation location) {
  switch (location) {
    case AdsLocation::ads_booster:
      return "ads_booster";
    case AdsLocation::unlock_skin_tower:
      return "unlock_skin_tower";
    case AdsLocation::offline_x2:
      return "offline_x2";
    case AdsLocation::alien_claim_gift:
      return "alien_claim_gift";
    case AdsLocation::reset_marketing_time:
      return "reset_marketing_time";
    case AdsLocation::get_gem_shop:
      return "get_gem_shop";
    case AdsLocation::get_booster_speed_shop:
      return "get_booster_speed_shop";
    case AdsLocation::get_x5_revenue:
      return "get_x5_revenue";
    case AdsLocation::unlock_reward:
      return "unlock_reward";
    case AdsLocation::ask_invite:
      return "ask_invite";
    case AdsLocation::invite_alien:
      return "invite_alien";
  }
  // Reached only by a value outside the cases above; a new placement needs its own case or it is
  // reported as this.
  return "unknown";
}

const char* AdsResultName(AdsResult result) {
  return result == AdsResult::success ? "success" : "skip";
}

/*
 * Keeps the process-wide pointer to the ad SDK in use and names the ad kinds.
 */
#include "platform/ad_platform.h"

#include "platform/house_ad_network.h"

namespace platform {

namespace {
// An installed SDK must outlive its stay here, as Current hands out a reference to it.
AdPlatform* installed = nullptr;
}

AdPlatform& AdPlatform::Current() {
  return installed ? *installed : HouseAdNetwork::Shared();
}

void AdPlatform::Install(AdPlatform* sdk) {
  installed = sdk;
}

const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "banner";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
    case AdKind::AppOpen:
      return "app_open";
  }
  return "unknown";
}

}  // namespace platform

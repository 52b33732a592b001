/*
 * Turns a JSON asset into an AdsConfig. Load finds the asset and its file name, and FromJson reads
 * it field by field through a ContentReader, which is given the file name for its error messages.
 * Plain values come first, then a table walk resolves the channel names to channel objects. The
 * caller owns the result, while the channels in it are only pointed to.
 */
#include "services/ads_config.h"

#include "core/channel_assets.h"

namespace KVR::MaxMediation {

namespace {

// Ties a JSON field name to the config member it fills, so one loop can read all the channels.
struct ChannelField {
  const char* field;
  Channel AdsConfig::*member;
};

// Makes the key and the member from one word, so they cannot drift apart. Renaming a member
// therefore also renames the key read from the JSON, and a new channel member stays null until it
// gets a row in this table.
#define AD_CHANNEL(name) \
  { #name, &AdsConfig::name }
constexpr ChannelField kChannels[] = {
    AD_CHANNEL(banner_OnAdLoadedEvent),         AD_CHANNEL(banner_OnAdLoadFailedEvent),
    AD_CHANNEL(banner_OnAdClickedEvent),        AD_CHANNEL(banner_OnAdRevenuePaidEvent),
    AD_CHANNEL(banner_OnAdExpandedEvent),       AD_CHANNEL(banner_OnAdCollapsedEvent),
    AD_CHANNEL(inter_OnAdLoadedEvent),          AD_CHANNEL(inter_OnAdLoadFailedEvent),
    AD_CHANNEL(inter_OnAdDisplayedEvent),       AD_CHANNEL(inter_OnAdClickedEvent),
    AD_CHANNEL(inter_OnAdRevenuePaidEvent),     AD_CHANNEL(inter_OnAdHiddenEvent),
    AD_CHANNEL(inter_OnAdDisplayFailedEvent),   AD_CHANNEL(reward_OnAdLoadedEvent),
    AD_CHANNEL(reward_OnAdLoadFailedEvent),     AD_CHANNEL(reward_OnAdDisplayedEvent),
    AD_CHANNEL(reward_OnAdClickedEvent),        AD_CHANNEL(reward_OnAdRevenuePaidEvent),
    AD_CHANNEL(reward_OnAdHiddenEvent),         AD_CHANNEL(reward_OnAdDisplayFailedEvent),
    AD_CHANNEL(reward_OnAdReceivedRewardEvent), AD_CHANNEL(appOpen_OnAdLoadedEvent),
    AD_CHANNEL(appOpen_OnAdLoadFailedEvent),    AD_CHANNEL(appOpen_OnAdDisplayedEvent),
    AD_CHANNEL(appOpen_OnAdDisplayFailedEvent), AD_CHANNEL(appOpen_OnAdClickedEvent),
    AD_CHANNEL(appOpen_OnAdRevenuePaidEvent),   AD_CHANNEL(appOpen_OnAdHiddenEvent),
};
#undef AD_CHANNEL

}  // namespace

std::unique_ptr<AdsConfig> AdsConfig::Load(std::string_view resourceName) {
  return FromJson(platform::Resources::LoadJson(resourceName),
                  platform::Resources::FileNameFor(resourceName));
}

std::unique_ptr<AdsConfig> AdsConfig::FromJson(const platform::Json& json,
                                               const std::string& file) {
  platform::ContentReader root(json, file);
  auto config = std::make_unique<AdsConfig>();
  AdsConfig& c = *config;
  // An absent field takes the default given here. The isUse flags default to false, so a kind of
  // ad the asset does not mention stays off.
  c.isBlockAds = root.Get<bool>("isBlockAds", false);
  c.sdkKey = root.Get<std::string>("sdkKey", "");
  c.banner_isUse = root.Get<bool>("banner_isUse", false);
  c.banner_id = root.Get<std::string>("banner_id", "");
  c.banner_position = root.Get<int>("banner_position", 0);
  // Without the field the colour keeps the white set in the struct.
  if (root.Has("banner_backgroundColor")) {
    const platform::Json& rgba = json.at("banner_backgroundColor");
    // Fail must not return here, since the loop below indexes four elements without checking the
    // size again.
    if (!rgba.is_array() || rgba.size() != 4) {
      root.Fail("banner_backgroundColor", "expected 4 numbers (red, green, blue, alpha)");
    }
    float* parts[] = {&c.banner_backgroundColor.r, &c.banner_backgroundColor.g,
                      &c.banner_backgroundColor.b, &c.banner_backgroundColor.a};
    for (int i = 0; i < 4; ++i) {
      if (!rgba[i].is_number()) root.Fail("banner_backgroundColor", "expected numbers");
      *parts[i] = rgba[i].get<float>();
    }
  }
  c.inter_isUse = root.Get<bool>("inter_isUse", false);
  c.inter_id = root.Get<std::string>("inter_id", "");
  // GetFloat is given bounds but no default, so the Has check is what keeps the struct's 15
  // seconds when the field is absent. The same holds for the 20 seconds of reward_interval.
  if (root.Has("inter_interval")) c.inter_interval = root.GetFloat("inter_interval", 0, 3600);
  c.reward_isUse = root.Get<bool>("reward_isUse", false);
  c.reward_id = root.Get<std::string>("reward_id", "");
  if (root.Has("reward_interval")) c.reward_interval = root.GetFloat("reward_interval", 0, 3600);
  c.openApp_isUse = root.Get<bool>("openApp_isUse", false);
  c.openApp_id = root.Get<std::string>("openApp_id", "");
  for (const ChannelField& f : kChannels) {
    const std::string name = root.Get<std::string>(f.field, "");
    // An empty or absent name leaves the member null, which means nothing is raised for that
    // callback.
    if (name.empty()) continue;
    // Looked up before Get, so that a name already taken by another kind of channel is reported
    // against its field. A name not found yet passes on to Get.
    EventChannelBase* existing = ChannelAssets::Find(name);
    if (existing && existing->Kind() != ChannelKind::VoidSO) {
      root.Fail(f.field, "channel \"" + name + "\" is not a void chain channel");
    }
    c.*f.member = &ChannelAssets::Get<KVR::Events::VoidEventChannelSO>(name);
  }
  return config;
}

}  // namespace KVR::MaxMediation

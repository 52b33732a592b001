#include "scenes/reset_game_state.h"

#include "common/load_scene_manager.h"
#include "common/timer_utils.h"
#include "core/channel_assets.h"
#include "core/game_manager.h"
#include "core/interstitial_ads.h"
#include "core/rewarded_ads.h"
#include "data/binary_data_manager.h"
#include "data/data_manager.h"
#include "data/local_data_custom.h"
#include "grid/grid.h"
#include "maps/map_manager.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/house_ad_network.h"
#include "platform/notifications.h"
#include "platform/random.h"
#include "platform/storage.h"
#include "platform/templates.h"
#include "platform/url_opener.h"
#include "platform/vibration.h"
#include "progression/mobile_notification_manager.h"
#include "scenes/dev_panel_scene.h"
#include "scenes/gameplay_scene.h"
#include "services/ads_analytics.h"
#include "services/ads_manager.h"
#include "services/ga_log.h"
#include "services/ga_manager.h"
#include "services/level_analytics.h"
#include "services/remote_config_source.h"
#include "services/rewarded_ads_flow.h"
#include "ui/popup_analytics.h"
#include "ui/popup_stack.h"
#include "ui/sound_manager.h"

void ResetGameState() {
  // The scenes go first, while the stores their components reach from OnDestroy still exist.
  platform::Engine::Reset();
  // Drawing, input, the event system, screen size and sorting layers.
  platform::Graphics::Reset();
  // The timers' routines went with the engine; this empties their registry.
  TimerUtils::StopAllTimer();
  KVR::Common::LoadSceneManager::ResetNotifications();

  // The save store before the data folder it writes to.
  DataManager::ResetInstance();
  KVR::BinaryData::BinaryDataManager::Reset();
  LocalDataCustom::SetMerchandiseRate({});
  // The registry before the channels its events are bound to.
  GameManager::ResetInstance();
  ChannelAssets::Reset();
  MapManager::ResetInstance();
  Grid::ResetInstance();
  SoundManager::ResetInstance();
  PopupStack::Reset();
  platform::Templates::Clear();
  SetScriptedThemeChoice(-1);
  SetDevPanel(false);

  RewardedAds::Install(nullptr);
  RewardedAdsFlow::Instance().adsStatus = {};
  KVR::MaxMediation::AdsManager::ResetInstance();
  platform::AdPlatform::Install(nullptr);
  platform::HouseAdNetwork::Shared().Reset();
  AdsAnalytics::Install(nullptr);
  InterstitialAds::Install(nullptr);
  PopupAnalytics::Install(nullptr);
  LevelAnalytics::Install(nullptr);
  RemoteConfigSource::Install(nullptr);
  GAManager::ResetInstance();
  GALog::SetTheme(ThemeType::THEME_OUR_TOWN);
  platform::Vibration::Install(nullptr);
  platform::Notifications::Install(nullptr);
  MobileNotificationManager::SetDelayOverride(std::nullopt);
  platform::UrlOpener::Install({});
  platform::Vibration::SetEnabled(true);

  platform::Clock::UseSystem();
  platform::Random::SetSource(nullptr);
  platform::Storage::ResetDataFolder();

  // Anything above that asked for the engine made a new one; this drops it and resets time,
  // the application flags, audio and localisation.
  platform::Engine::Reset();
}

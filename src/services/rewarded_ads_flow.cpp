/*
 * Runs ad requests by rewiring the game manager's event channels to this single object. A rewarded
 * request clears the channels, stores its placement and callback, subscribes its handlers and then
 * asks for the ad; the reward event records success, and the hide event passes the result to
 * analytics and the caller. App-open ads follow the same pattern with their own channels and
 * callbacks. A null channel is skipped, so a request can run with some of them unset.
 */
#include "services/rewarded_ads_flow.h"

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/local_data_custom.h"
#include "platform/application.h"
#include "services/ads_analytics.h"
#include "services/ads_manager.h"

namespace {

using KVR::Events::VoidEventChannelSO;

void Raise(VoidEventChannelSO* channel) {
  if (channel) channel->RaiseEvent();
}

void Clear(VoidEventChannelSO* channel) {
  if (channel) channel->RemoveAllEvents();
}

void Add(VoidEventChannelSO* channel, const Listener<>& listener) {
  if (channel) channel->AddEvent(listener);
}

// The app-open callbacks are plain callables; each gets its own key on the flow.
enum OpenKey : std::uintptr_t { kOpenShown = 1, kOpenLoaded, kOpenFailed };

}  // namespace

RewardedAdsFlow& RewardedAdsFlow::Instance() {
  static RewardedAdsFlow flow;
  return flow;
}

void RewardedAdsFlow::ShowRewardAds(AdsLocation adsLocation, AdsCallBack adsCallBack) {
  GameManager& gm = GameManager::Instance();
  Raise(gm.adOnShowRewardAds);
  Clear(gm.adloadDisplayedEvent);
  Clear(gm.adloadDisplayFailedEvent);
  Clear(gm.adReceivedRewardEvent);
  Clear(gm.adLoadHideEvent);
  Clear(gm.adLoadFailedEvent);
  // Success from the previous request must not carry over, or closing this ad early would count as
  // a reward.
  adsStatus.adsResult = AdsResult::skip;
  adsLocation_ = adsLocation;
  adsCallBack_ = std::move(adsCallBack);
  Add(gm.adloadDisplayedEvent, Listener<>(this, &RewardedAdsFlow::CallEventAdsDisplayed));
  Add(gm.adloadDisplayedEvent, Listener<>(this, &RewardedAdsFlow::RaiseAdDisplayed));
  // A failed load raises the same adDisplayed channel as a shown ad; a failed display has its own
  // channel, adDisplayedFailed.
  Add(gm.adLoadFailedEvent, Listener<>(this, &RewardedAdsFlow::RaiseAdDisplayed));
  Add(gm.adloadDisplayFailedEvent, Listener<>(this, &RewardedAdsFlow::RaiseAdDisplayedFailed));
  Add(gm.adLoadHideEvent, Listener<>(this, &RewardedAdsFlow::CallHideEvent));
  Add(gm.adReceivedRewardEvent, Listener<>(this, &RewardedAdsFlow::ReceivedReward));
  // Comes last, so an event raised from inside this call finds the handlers and the stored
  // callback in place.
  KVR::MaxMediation::AdsManager::Instance().ShowReward();
}

void RewardedAdsFlow::CallEventAdsDisplayed() {
  AdsAnalytics& analytics = AdsAnalytics::Current();
  const bool online =
      platform::Application::internetReachability() != platform::NetworkReachability::NotReachable;
  analytics.ShowRewardedAds(online, adsLocation_);
  analytics.LastPlacement(adsLocation_);
  LogData& log = DataManager::Instance().LocalData().LogData();
  log.UpdateAdsReward();
  DataManager::MarkDataChange();
  analytics.TotalRewardedAds(log.adsRewardCount);
}

void RewardedAdsFlow::RaiseAdDisplayed() {
  Raise(GameManager::Instance().adDisplayed);
}

void RewardedAdsFlow::RaiseAdDisplayedFailed() {
  Raise(GameManager::Instance().adDisplayedFailed);
}

void RewardedAdsFlow::ReceivedReward() {
  adsStatus.adsResult = AdsResult::success;
}

void RewardedAdsFlow::CallHideEvent() {
  AdsAnalytics::Current().RewardedAdsSuccess(adsLocation_, adsStatus.adsResult);
  // The callback may ask for the next ad, which replaces the one held here.
  AdsCallBack callback = adsCallBack_;
  if (callback) callback(adsStatus.adsResult);
}

void RewardedAdsFlow::ShowOpenAds(OpenAdsCallBack openAdsCallBack) {
  GameManager& gm = GameManager::Instance();
  Clear(gm.openAdloadDisplayFailedEvent);
  Clear(gm.openAdLoadHideEvent);
  // The load channels are cleared too, so callbacks from an earlier LoadOpenAds no longer arrive
  // once a show is requested.
  Clear(gm.openAdLoadedEvent);
  Clear(gm.openAdLoadFailedEvent);
  openAdsCallBack_ = std::move(openAdsCallBack);
  // One listener serves both channels: the callback runs whether the ad closed or failed to
  // display, and gets no argument to tell which.
  auto call = Listener<>::Bind(this, kOpenShown, [this] {
    // The local copy keeps the callable alive while it runs, since it may start another request
    // that overwrites the member.
    if (OpenAdsCallBack callback = openAdsCallBack_) callback();
  });
  Add(gm.openAdloadDisplayFailedEvent, call);
  Add(gm.openAdLoadHideEvent, call);
  KVR::MaxMediation::AdsManager::Instance().ShowOpenApp();
}

void RewardedAdsFlow::LoadOpenAds(OpenAdsCallBack onLoadDone, OpenAdsCallBack onLoadFailed) {
  GameManager& gm = GameManager::Instance();
  // Clears just the load channels, so the listeners of an earlier ShowOpenAds stay in place.
  Clear(gm.openAdLoadedEvent);
  Clear(gm.openAdLoadFailedEvent);
  onLoadDone_ = std::move(onLoadDone);
  onLoadFailed_ = std::move(onLoadFailed);
  Add(gm.openAdLoadedEvent, Listener<>::Bind(this, kOpenLoaded, [this] {
        if (OpenAdsCallBack callback = onLoadDone_) callback();
      }));
  Add(gm.openAdLoadFailedEvent, Listener<>::Bind(this, kOpenFailed, [this] {
        if (OpenAdsCallBack callback = onLoadFailed_) callback();
      }));
}

/*
 * Runs the ad overlay as a small timed state machine. Awake subscribes Show and Hide to the game
 * manager's ad events, and OnDestroy takes them off again. Show starts the wait, Update moves it
 * on to "not ready" and then hidden, and Hide ends it from any state.
 */
#include "services/loading_ui.h"

#include "core/game_manager.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "ui/localize_event.h"

void LoadingUI::Awake() {
  GameManager& gm = GameManager::Instance();
  if (gm.adOnShowRewardAds) gm.adOnShowRewardAds->AddEvent(Listener<>(this, &LoadingUI::Show));
  if (gm.adDisplayed) gm.adDisplayed->AddEvent(Listener<>(this, &LoadingUI::Hide));
  if (gm.adDisplayedFailed) gm.adDisplayedFailed->AddEvent(Listener<>(this, &LoadingUI::Hide));
  registered_ = true;
  if (overlay) overlay->SetActive(false);
}

void LoadingUI::OnDestroy() {
  // Without a finished Awake there is nothing to take off, and the game manager is not touched.
  if (!registered_) return;
  GameManager& gm = GameManager::Instance();
  if (gm.adOnShowRewardAds) gm.adOnShowRewardAds->RemoveEvent(Listener<>(this, &LoadingUI::Show));
  if (gm.adDisplayed) gm.adDisplayed->RemoveEvent(Listener<>(this, &LoadingUI::Hide));
  if (gm.adDisplayedFailed) gm.adDisplayedFailed->RemoveEvent(Listener<>(this, &LoadingUI::Hide));
}

void LoadingUI::Show() {
  state_ = State::Waiting;
  waited_ = 0;
  Say("ad_loading");
  if (overlay) overlay->SetActive(true);
}

void LoadingUI::Hide() {
  state_ = State::Hidden;
  if (overlay) overlay->SetActive(false);
}

void LoadingUI::Update() {
  if (state_ == State::Hidden) return;
  waited_ += platform::Time::unscaledDeltaTime();
  if (state_ == State::Waiting && waited_ >= waitSeconds) {
    // waited_ is not reset here, so the next limit is the sum of both times: by default the text
    // changes at 4 seconds and the overlay goes at 6.
    state_ = State::NotReady;
    Say("ad_not_ready");
  } else if (state_ == State::NotReady && waited_ >= waitSeconds + notReadySeconds) {
    Hide();
  }
}

void LoadingUI::Say(const char* entry) {
  if (!message) return;
  message->localizedString.SetReference("UI", entry);
  message->Refresh();
}

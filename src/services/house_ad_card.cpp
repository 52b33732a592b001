/*
 * Shows one house ad at a time and tells the network whether it played to the end. Present stores
 * the showing and starts the countdown, Update runs it down in real time, and Close hides the card
 * and calls the showing's close callback. The card does not close itself at zero; it waits for
 * Close.
 */
#include "services/house_ad_card.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/time.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"

const std::vector<HouseAdCard::Card>& HouseAdCard::Cards() {
  static const std::vector<Card> cards = {
      {"icon_star", "house_ad_stars_title", "house_ad_stars_body"},
      {"icon_japan", "house_ad_japan_title", "house_ad_japan_body"},
      {"icon_money", "house_ad_tips_title", "house_ad_tips_body"},
      {"icon_norway", "house_ad_norway_title", "house_ad_norway_body"},
      {"icon_rocket", "house_ad_booster_title", "house_ad_booster_body"},
  };
  return cards;
}

void HouseAdCard::Awake() {
  if (close) close->onButtonClick.AddListener([this] { Close(); });
  if (root) root->SetActive(false);
}

void HouseAdCard::Present(platform::HouseAdNetwork::Showing showing) {
  showing_ = std::move(showing);
  shown_ = true;
  remaining_ = showing_.seconds;
  // No countdown value equals -1, so the first write goes through even when the last ad stopped on
  // the same number.
  shownSeconds_ = -1;
  // next_ keeps growing and the remainder wraps it: with five cards, the sixth showing has index 5
  // % 5 = 0, the first card again.
  const Card& card = Cards()[next_++ % Cards().size()];
  if (icon) icon->SetSprite(card.icon);
  if (headline) {
    headline->localizedString.SetReference("UI", card.headline);
    headline->Refresh();
  }
  if (body) {
    body->localizedString.SetReference("UI", card.body);
    body->Refresh();
  }
  WriteCountdown();
  if (root) root->SetActive(true);
}

void HouseAdCard::Close() {
  // Makes a second close harmless, so the callback runs at most once per showing.
  if (!shown_) return;
  shown_ = false;
  if (root) root->SetActive(false);
  // The network may show the next ad from inside close, which fills showing_ again.
  auto closeAd = std::move(showing_.close);
  // The comparison is evaluated before the callback runs, so an ad presented from inside it cannot
  // change this result.
  if (closeAd) closeAd(remaining_ <= 0);
}

void HouseAdCard::Update() {
  if (!shown_ || remaining_ <= 0) return;
  remaining_ = std::max(0.f, remaining_ - platform::Time::unscaledDeltaTime());
  WriteCountdown();
}

void HouseAdCard::WriteCountdown() {
  if (!countdown) return;
  // Rounding up shows 5 for 4.2 seconds left and reaches 0 only when the countdown is really over.
  const int seconds = static_cast<int>(std::ceil(remaining_));
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  const bool rewarded = showing_.kind == platform::AdKind::Rewarded;
  if (seconds > 0) {
    countdown->localizedString.SetReference("UI", rewarded ? "ad_reward_in" : "ad_ends_in");
    countdown->Add("value", seconds);
  } else {
    countdown->localizedString.SetReference("UI", rewarded ? "ad_reward_earned" : "ad_ended");
  }
  countdown->Refresh();
}

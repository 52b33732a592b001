/*
 * Shows the prompt when the map's upgrades are complete, keeps the stars in step with the chosen
 * rating, and opens the page on confirmation.
 */
#include "progression/rate_us_ui.h"

#include "data/data_manager.h"
#include "platform/url_opener.h"
#include "progression/current_map.h"
#include "ui/two_state_helpers.h"

RateUsUI::RateUsUI() {
  MAX_MOVE_Y = 50;
  useContentMove = true;
  maxFade = 0.8f;
  time = 1.f;
}

void RateUsUI::OnRegisterEvent() {
  // The base class has registrations of its own, so its version must run too.
  PopupSmoothShow::OnRegisterEvent();
  RegisterEvent(EventNameType::INIT, &RateUsUI::OnInit);
  RegisterEvent(EventNameType::MAP_UPGRADE_FULL_LEVEL, &RateUsUI::UpgradeFullCallBack);
}

void RateUsUI::OnInit() {
  for (size_t i = 0; i < btnStars.size(); ++i) {
    if (btnStars[i]) {
      btnStars[i]->OnButtonClick().AddListener([this, i] { ChangeStar(static_cast<int>(i)); });
    }
  }
  if (rateUsBtn) rateUsBtn->OnButtonClick().AddListener([this] { RateUs(); });
}

void RateUsUI::UpgradeFullCallBack() {
  if (current_map::Index() != kLevelId) return;
  LogData& log = DataManager::Instance().LocalData().LogData();
  if (log.rateUsAsked || IsShow()) return;
  // Recorded before showing, so the prompt counts as asked even if the player never answers.
  log.rateUsAsked = true;
  DataManager::MarkDataChange();
  Show();
}

void RateUsUI::ChangeStar(int index) {
  // Pressing the third star (index 2) gives a rating of 3 and lights indexes 0 to 2.
  rate = index + 1;
  for (size_t j = 0; j < starImages.size(); ++j) {
    if (starImages[j]) starImages[j]->ChangeStats(static_cast<int>(j) <= index);
  }
  for (size_t j = 0; j < btnStars.size(); ++j) {
    // The pressed star is left out because its own click already animates it.
    if (btnStars[j] && static_cast<int>(j) != index) btnStars[j]->PlayClick();
  }
}

void RateUsUI::RateUs() {
  Hide();
  // Every rating goes to the page: the store lets the player give the stars there.
  std::string error;
  platform::UrlOpener::Open(storeUrl, &error);
}

void RateUsUI::OnApplicationPause(bool paused) {
  // Coming back to the game with the prompt still open closes it without opening the page.
  if (!paused && IsShow()) Hide();
}

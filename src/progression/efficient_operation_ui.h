#pragma once
// The Boosts window: a tab of efficiency items bought with gems (staff speed, x2 and x5
// revenue, a pile of gold) and a tab for marketing. Opening it always shows the items tab with
// every item refreshed. The marketing tab's button stays hidden while marketingTab is false (no
// line of the map is open yet), so an empty tab is never offered. The tab's rows are made at
// INIT_DONE, one per product line, the best-selling line first; while a campaign or its wait
// runs, a one-second timer checks its end and the rows follow it.

#include <functional>
#include <vector>

#include "common/timer_utils.h"
#include "ui/popup_smooth_show.h"

namespace platform {
class CanvasGroup;
}
class ButtonAnimationBase;
class ItemElement;
class MarketingElement;
namespace platform {
class GameObject;
}

class EfficientOperationUI : public PopupSmoothShow {
 public:
  platform::CanvasGroup* itemGroup = nullptr;
  platform::CanvasGroup* marketingGroup = nullptr;
  ButtonAnimationBase* openItemBtn = nullptr;
  ButtonAnimationBase* openMarketingBtn = nullptr;
  std::vector<ItemElement*> itemElements;
  bool marketingTab = false;  // whether the marketing tab has anything to show

  platform::GameObject* contentGrid = nullptr;  // the marketing rows' container
  std::function<MarketingElement*(platform::GameObject*)> marketingElementPref;  // makes a row
  std::vector<MarketingElement*> marketingElements;
  platform::GameObject* resetPanel = nullptr;   // shown while the wait runs
  ButtonAnimationBase* resetTimeBtn = nullptr;  // a rewarded ad clears the wait

  void Show() override;
  void OnRegisterEvent() override;
  void OpenItemTab();
  void OpenMarketingTab();
  void RefreshItems();
  // Ends a campaign run out, then shows the rows of open lines and the reset panel.
  void RefreshMarketing();
  void ResetMarketingTime();

 private:
  void InitDone();
  void BuildMarketingTab();
  // A campaign started or stopped: the rows, and the timer while anything runs.
  void OnMarketingChanged();
  void MarketingTick();
  TimerUtils::TimerPtr timerMono;  // the one-second check, made once
  // `selected` shows and takes input, its button greyed and idle; the other the reverse.
  static void SelectTab(platform::CanvasGroup* selected, ButtonAnimationBase* selectedBtn,
                        platform::CanvasGroup* other, ButtonAnimationBase* otherBtn);
};

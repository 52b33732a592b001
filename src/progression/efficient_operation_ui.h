#pragma once
// The Boosts window: a tab of efficiency items bought with gems (staff speed, x2 and x5
// revenue, a pile of gold) and a tab for marketing. Opening it always shows the items tab with
// every item refreshed. The marketing tab's button stays hidden while marketingTab is false, so
// an empty tab is never offered.

#include <vector>

#include "ui/popup_smooth_show.h"

namespace platform {
class CanvasGroup;
}
class ButtonAnimationBase;
class ItemElement;

class EfficientOperationUI : public PopupSmoothShow {
 public:
  platform::CanvasGroup* itemGroup = nullptr;
  platform::CanvasGroup* marketingGroup = nullptr;
  ButtonAnimationBase* openItemBtn = nullptr;
  ButtonAnimationBase* openMarketingBtn = nullptr;
  std::vector<ItemElement*> itemElements;
  bool marketingTab = false;  // whether the marketing tab has anything to show

  void Show() override;
  void OnRegisterEvent() override;
  void OpenItemTab();
  void OpenMarketingTab();
  void RefreshItems();

 private:
  void InitDone();
  // `selected` shows and takes input, its button greyed and idle; the other the reverse.
  static void SelectTab(platform::CanvasGroup* selected, ButtonAnimationBase* selectedBtn,
                        platform::CanvasGroup* other, ButtonAnimationBase* otherBtn);
};

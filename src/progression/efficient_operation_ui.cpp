#include "progression/efficient_operation_ui.h"

#include "platform/canvas.h"
#include "platform/game_object.h"
#include "progression/item_element.h"
#include "ui/button_animation_base.h"
#include "ui/two_state_helpers.h"

void EfficientOperationUI::OnRegisterEvent() {
  PopupSmoothShow::OnRegisterEvent();
  RegisterEvent(EventNameType::INIT_DONE, &EfficientOperationUI::InitDone);
}

void EfficientOperationUI::InitDone() {
  if (openItemBtn) openItemBtn->OnButtonClick().AddListener([this] { OpenItemTab(); });
  if (openMarketingBtn) {
    openMarketingBtn->OnButtonClick().AddListener([this] { OpenMarketingTab(); });
    openMarketingBtn->gameObject()->SetActive(marketingTab);
  }
  for (ItemElement* item : itemElements) {
    item->SetupButton();
    item->Refresh();
  }
}

void EfficientOperationUI::Show() {
  PopupSmoothShow::Show();
  OpenItemTab();
}

void EfficientOperationUI::OpenItemTab() {
  SelectTab(itemGroup, openItemBtn, marketingGroup, openMarketingBtn);
  RefreshItems();
}

void EfficientOperationUI::OpenMarketingTab() {
  if (!marketingTab) return;
  SelectTab(marketingGroup, openMarketingBtn, itemGroup, openItemBtn);
}

void EfficientOperationUI::RefreshItems() {
  for (ItemElement* item : itemElements) item->Refresh();
}

void EfficientOperationUI::SelectTab(platform::CanvasGroup* selected,
                                     ButtonAnimationBase* selectedBtn, platform::CanvasGroup* other,
                                     ButtonAnimationBase* otherBtn) {
  auto set = [](platform::CanvasGroup* group, ButtonAnimationBase* button, bool on) {
    if (group) {
      group->alpha = on ? 1.f : 0.f;
      group->blocksRaycasts = on;
      group->interactable = on;
    }
    if (button) {
      button->SetInteractable(!on);
      if (auto* look = button->gameObject()->GetComponent<ImageColorStats>())
        look->ChangeStats(!on);
    }
  };
  set(other, otherBtn, false);
  set(selected, selectedBtn, true);
}

#include "production/short_gold_press.h"

#include "platform/game_object.h"
#include "ui/button_animation_base.h"

void ShortGoldPress::OnPointerDown(platform::PointerEventData&) {
  auto* button = gameObject()->GetComponent<ButtonAnimationBase>();
  if (isShort && button && !button->Interactable() && errorEffect) errorEffect->RaiseEvent();
}

void ShortGoldPress::SetPayable(ButtonAnimationBase* button, bool payable, bool isShort) {
  if (!button) return;
  if (auto* press = button->gameObject()->GetComponent<ShortGoldPress>()) {
    press->isShort = !payable && isShort;
  }
  button->SetInteractable(payable);
}

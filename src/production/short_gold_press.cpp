/*
 * Sounds the error for a press on a greyed-out price button: SetPayable records whether gold is
 * the reason, and the pointer handlers act on that flag at press or release.
 */
#include "production/short_gold_press.h"

#include "platform/game_object.h"
#include "ui/button_animation_base.h"

void ShortGoldPress::Sound() {
  auto* button = gameObject()->GetComponent<ButtonAnimationBase>();
  if (isShort && button && !button->Interactable() && errorEffect) errorEffect->RaiseEvent();
}

void ShortGoldPress::OnPointerDown(platform::PointerEventData&) {
  if (!onRelease) Sound();
}

void ShortGoldPress::OnPointerUp(platform::PointerEventData& data) {
  if (!onRelease) return;
  const platform::Vector2 moved = data.position - data.pressPosition;
  const float distance2 = moved.x * moved.x + moved.y * moved.y;
  constexpr float kDrag = ButtonAnimationBase::kDragDistance;
  // Squared lengths are compared, so no root is needed; a move of exactly kDrag already counts as
  // a scroll.
  if (distance2 < kDrag * kDrag) Sound();
}

void ShortGoldPress::SetPayable(ButtonAnimationBase* button, bool payable, bool isShort) {
  if (!button) return;
  if (auto* press = button->gameObject()->GetComponent<ShortGoldPress>()) {
    press->isShort = !payable && isShort;
  }
  button->SetInteractable(payable);
}

#include "production/box.h"

#include "platform/game_object.h"
#include "platform/particle_system.h"

const char* BoxAnimationNameName(BoxAnimationName name) {
  switch (name) {
    case BoxAnimationName::Born:
      return "Born";
    case BoxAnimationName::Idle:
      return "Idle";
    case BoxAnimationName::Death:
      return "Death";
  }
  return "?";
}

void Box::OnRegisterEvent() {
  RegisterEvent(EventNameType::INIT, &Box::Init);
}

void Box::Init() {
  if (animationSpine) animationSpine->InitValue(this);
  gameObject()->SetActive(false);
}

void Box::PlayAnimation(BoxAnimationName name, bool isLoop, std::function<void()> onComplete) {
  if (!animationSpine || !animationSpine->animationState()) {
    // No figure to wait for (none configured, or its look failed to load and was logged): the
    // animation is over at once, so an opened box still goes away.
    if (onComplete) onComplete();
    return;
  }
  animationSpine->PlayAnimation({BoxAnimationNameName(name), {}}, isLoop, false,
                                std::move(onComplete), true);
}

void Box::PlayIdle() {
  gameObject()->SetActive(true);
  if (appearEffect) appearEffect->Play();
  PlayAnimation(BoxAnimationName::Born, false,
                [this] { PlayAnimation(BoxAnimationName::Idle, true, nullptr); });
}

void Box::PlayOpen(std::function<void()> OnComplete) {
  if (openEffect) openEffect->Play();
  PlayAnimation(BoxAnimationName::Death, false, [this, OnComplete = std::move(OnComplete)] {
    if (OnComplete) OnComplete();
    gameObject()->SetActive(false);
  });
}

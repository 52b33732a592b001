#pragma once
// Base of the scene components that take part in game-wide events. At creation a component
// registers its listeners (OnRegisterEvent) and then TurnOnStartGame on START_GAME, so its own
// START_GAME listeners run while isGameStart is still false. At destruction it empties every
// registry channel: event-aware components only go with their scene, and this wipe clears the
// shared channels of the old scene's listeners before the next scene registers afresh.
//
// Awake and OnDestroy are taken; subclasses do their own setup in OnAwake (before their
// listeners are registered) and their own teardown in OnDestroyed (after the wipe).

#include <stdexcept>

#include "core/game_manager.h"
#include "platform/component.h"

class GameEventBase : public platform::Component {
 public:
  bool isGameStart = false;

  void Awake() final;
  void OnDestroy() final;

  // Subclasses register their listeners here, in the order they want them called.
  virtual void OnRegisterEvent() {}
  // Empties every registry channel, ascending by EventNameType. Overrides call the base first,
  // then detach the channels they hold directly.
  virtual void OnRemoveAllEvent();

  void TurnOnStartGame() { isGameStart = true; }

  template <class L>
  void RegisterEvent(EventNameType eventNameType, const L& event) {
    GameManager::Instance().RegisterEvent(eventNameType, event);
  }
  // Binds a method of this component: RegisterEvent(EventNameType::GOLD_CHANGE, &MainUI::Refresh).
  template <class C, class... Args>
  void RegisterEvent(EventNameType eventNameType, void (C::*method)(Args...)) {
    auto* self = dynamic_cast<C*>(this);
    if (!self) throw std::logic_error("RegisterEvent: the method is not one of this component's");
    GameManager::Instance().RegisterEvent(eventNameType, Listener<Args...>(self, method));
  }
  template <class T>
  T* GetEvent(EventNameType eventNameType) const {
    return GameManager::Instance().GetEvent<T>(eventNameType);
  }

 protected:
  virtual void OnAwake() {}
  virtual void OnDestroyed() {}
};

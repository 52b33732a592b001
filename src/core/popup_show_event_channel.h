#pragma once
// The channel a popup raises when it shows, so that any other open popup hides. A chain
// channel: Remove takes out the most recent registration, and a failing listener ends the raise
// with the exception reaching the popup that raised it.

#include "core/event_channel_base.h"
#include "core/listener_list.h"

class PopupAnimationBase;

class PopupShowEventChannel final : public EventChannelBase {
 public:
  using ListenerType = Listener<PopupAnimationBase*>;
  static constexpr ChannelKind kKind = ChannelKind::PopupShow;

  using EventChannelBase::EventChannelBase;
  ChannelKind Kind() const override { return kKind; }

  const ListenerChain<PopupAnimationBase*>& OnEventRaised() const { return onEventRaised_; }

  void Register(const ListenerType& listener) { onEventRaised_.Add(listener); }
  void Remove(const ListenerType& listener) { onEventRaised_.Remove(listener); }
  void RemoveAll() { onEventRaised_.Clear(); }
  void RaiseEvent(PopupAnimationBase* popup) { onEventRaised_(popup); }

 private:
  ListenerChain<PopupAnimationBase*> onEventRaised_;
};

#pragma once
// The in-house library's chain channels, used for the ad mediation callbacks and the ad-wait
// overlay. AddEvent appends (duplicates allowed), RemoveEvent takes out the most recent
// occurrence, and a failing listener ends the raise with the exception reaching the raiser.

#include <cstdint>

#include "core/event_channel_base.h"
#include "core/listener_list.h"

namespace KVR::Events {

template <ChannelKind K, class... Args>
class ChainEventChannelSO : public EventChannelBase {
 public:
  using ListenerType = Listener<Args...>;
  static constexpr ChannelKind kKind = K;

  using EventChannelBase::EventChannelBase;
  ChannelKind Kind() const override { return K; }

  void AddEvent(const ListenerType& listener) { onEventRaised_.Add(listener); }
  void RemoveEvent(const ListenerType& listener) { onEventRaised_.Remove(listener); }
  void RemoveAllEvents() { onEventRaised_.Clear(); }
  void RaiseEvent(Args... payload) { onEventRaised_(payload...); }

 protected:
  ListenerChain<Args...> onEventRaised_;
};

class VoidEventChannelSO final : public ChainEventChannelSO<ChannelKind::VoidSO> {
 public:
  using ChainEventChannelSO::ChainEventChannelSO;
  const ListenerChain<>& OnEventRaisedA() const { return onEventRaised_; }
};

class BoolEventChannelSO final : public ChainEventChannelSO<ChannelKind::BoolSO, bool> {
 public:
  using ChainEventChannelSO::ChainEventChannelSO;
  const ListenerChain<bool>& OnEventRaised() const { return onEventRaised_; }
};

class IntEventChannelSO final : public ChainEventChannelSO<ChannelKind::IntSO, std::int32_t> {
 public:
  using ChainEventChannelSO::ChainEventChannelSO;
  const ListenerChain<std::int32_t>& OnEventRaised() const { return onEventRaised_; }
};

}  // namespace KVR::Events

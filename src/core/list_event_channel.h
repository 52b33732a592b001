#pragma once
// List channels: listeners in an ordered list, each failure isolated.
//
// Register appends (a listener registered twice is called twice), Remove takes out the earliest
// equal registration. RaiseEvent calls, in order and once each, the listeners registered when
// the raise began; a failing listener is logged and the raise goes on.
//
// Changes made by listeners during a raise apply from the next raise on. In particular a
// listener removed during a raise before its turn is still called in that raise: the raise
// works on the listeners it began with, and removal never disturbs the rest of the raise. This
// is safe because scene objects are not destroyed in the middle of a frame.

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "core/boast_cast_message.h"
#include "core/event_channel_base.h"
#include "core/listener_list.h"

template <ChannelKind K, class... Args>
class ListEventChannel : public EventChannelBase {
 public:
  using ListenerType = Listener<Args...>;
  static constexpr ChannelKind kKind = K;

  using EventChannelBase::EventChannelBase;
  ChannelKind Kind() const override { return K; }

  const std::vector<ListenerType>& OnEventRaiseds() const { return listeners_.items(); }

  void Register(const ListenerType& listener) { listeners_.Append(listener); }
  void Remove(const ListenerType& listener) { listeners_.RemoveFirst(listener); }
  void RemoveAll() { listeners_.Clear(); }

  void RaiseEvent(Args... payload) {
    auto snapshot = listeners_.Share();  // see the note at the top of the file
    if (!snapshot) return;
    for (const ListenerType& listener : *snapshot) InvokeEvent(listener, payload...);
  }

  void InvokeEvent(const ListenerType& listener, Args... payload) {
    if (!listener) return;
    try {
      listener(payload...);
    } catch (const std::exception& e) {
      LogListenerFailure(listener.target(), e.what());
    } catch (...) {
      LogListenerFailure(listener.target(), "an exception that is no std::exception");
    }
  }

 private:
  ListenerList<Args...> listeners_;
};

class VoidEventChannel final : public ListEventChannel<ChannelKind::Void> {
 public:
  using ListEventChannel::ListEventChannel;
};

class BoolEventChannel final : public ListEventChannel<ChannelKind::Bool, bool> {
 public:
  using ListEventChannel::ListEventChannel;
};

class IntEventChannel final : public ListEventChannel<ChannelKind::Int, std::int32_t> {
 public:
  using ListEventChannel::ListEventChannel;
};

class StringEventChannel final : public ListEventChannel<ChannelKind::String, const std::string&> {
 public:
  using ListEventChannel::ListEventChannel;
};

class BoastCastMessageEventChannel final
    : public ListEventChannel<ChannelKind::BoastCastMessage, const BoastCastMessage&> {
 public:
  using ListEventChannel::ListEventChannel;
};

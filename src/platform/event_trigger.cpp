/*
 * Appends callbacks to one list and runs those of the matching type; one added during an event
 * waits for the next.
 */
#include "platform/event_trigger.h"

namespace platform {

void EventTrigger::AddListener(EventTriggerType type, Callback callback) {
  entries_.emplace_back(type, std::move(callback));
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& data) {
  auto entries = entries_;  // a callback may add more
  for (auto& [t, cb] : entries) {
    if (t == type && cb) cb(data);
  }
}

}  // namespace platform

/*
 * Small helpers for wiring pointer events and setting image transparency; a call with a null
 * trigger or image, or an empty callback, does nothing.
 */
#include "common/master.h"

#include "platform/image.h"

namespace KVR::Common {

void Master::AddEventTriggerListener(platform::EventTrigger* trigger,
                                     platform::EventTriggerType eventType,
                                     platform::EventTrigger::Callback callback) {
  if (!trigger || !callback) return;
  trigger->AddListener(eventType, std::move(callback));
}

void Master::ChangeAlpha(platform::Image* image, float a) {
  if (image) image->color.a = a;
}

}  // namespace KVR::Common

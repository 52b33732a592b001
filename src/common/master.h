#pragma once
// Small shared utilities of the in-house library.

#include <functional>

#include "platform/event_trigger.h"

namespace platform {
class Image;
}

namespace KVR::Common {

class Master {
 public:
  // True on Android and in the desktop build, which stands in for the authoring environment:
  // it selects the Android ad configuration.
  static bool IsAndroid() { return true; }
  static void AddEventTriggerListener(platform::EventTrigger* trigger,
                                      platform::EventTriggerType eventType,
                                      platform::EventTrigger::Callback callback);
  // The image's alpha, its colour kept.
  static void ChangeAlpha(platform::Image* image, float a);
};

}  // namespace KVR::Common

/*
 * Reads the two stop-on-scene-change flags from a JSON asset, falling back to the defaults as a
 * whole when reading it raises a content error.
 */
#include "common/audio_setting.h"

#include "platform/log.h"
#include "platform/resources.h"

namespace KVR::Audio {

AudioSetting AudioSetting::Load(std::string_view resourceName) {
  AudioSetting setting;
  try {
    platform::Json json = platform::Resources::LoadJson(resourceName);
    platform::ContentReader reader(json, platform::Resources::FileNameFor(resourceName));
    setting.isStopSoundOnLoadScene = reader.Get<bool>("isStopSoundOnLoadScene", true);
    setting.isStopMusicOnLoadScene = reader.Get<bool>("isStopMusicOnLoadScene", true);
  } catch (const platform::ContentError& e) {
    platform::Log::Error(std::string("audio setting: ") + e.what());
    // A fresh object, since the first flag may already be set when the second one fails to read.
    return AudioSetting{};
  }
  return setting;
}

}  // namespace KVR::Audio

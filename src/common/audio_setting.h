#pragma once
// What the audio player does when a scene is left. Configuration asset "Audio setting".

#include <string_view>

namespace KVR::Audio {

class AudioSetting {
 public:
  static constexpr std::string_view kResourceName = "Audio setting";
  // A missing or broken asset is logged and the defaults are used: stopping everything on a
  // scene change is the safe choice.
  static AudioSetting Load(std::string_view resourceName = kResourceName);

  bool isStopSoundOnLoadScene = true;
  bool isStopMusicOnLoadScene = true;
};

}  // namespace KVR::Audio

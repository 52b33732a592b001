#pragma once
// Where sound channels meet the audio player. Game code raises a sound channel; the channels
// listed here carry their raise to the player as an effect or as music. Configuration asset
// "Sound manager", which also gives each listed channel its clip.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio_play_event_channel.h"
#include "platform/resources.h"

class SoundManager {
 public:
  static constexpr std::string_view kResourceName = "Sound manager";

  // Loaded on first use. An asset that cannot be read is logged and the game runs silent.
  static SoundManager& Ins();
  static void ResetInstance();  // tests
  // Reads and validates an asset; a problem throws platform::ContentError naming the field.
  static std::unique_ptr<SoundManager> FromJson(const platform::Json& json,
                                                const std::string& file);

  std::vector<AudioPlayEventChannel*> effectChannels;
  std::vector<AudioPlayEventChannel*> musicChannels;
  bool isInit = false;

  // Hooks every listed channel up to the player; a second call does nothing.
  void Init();
  void RemoveInit();

  void PlayEffect(const AudioClip& clip);
  void PlayMusic(const AudioClip& clip);
  void StopMusic();
};

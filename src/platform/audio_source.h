#pragma once
// A component that plays one clip at a time through the engine's voice pool, the way game code
// holds "a sound on this object". It stops when its object is disabled or destroyed.

#include <functional>
#include <string>

#include "platform/audio.h"
#include "platform/component.h"

namespace platform {

class AudioSource : public Component {
 public:
  std::string clip;  // clip name; empty: nothing to play
  bool loop = false;
  AudioMixerGroup* outputAudioMixerGroup = nullptr;
  // Called on the main thread when a one-shot reaches its end (not when stopped).
  std::function<void()> onFinished;

  // Starts the clip from the beginning, cutting off what this source was playing.
  void Play();
  void Stop();
  bool isPlaying() const;
  float volume() const { return volume_; }
  void SetVolume(float volume);
  float clipLength() const;

  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  VoiceHandle voice_;
  float volume_ = 1;
};

}  // namespace platform

#pragma once
// The persistent player every game sound goes through. It keeps a pool of voices (audio
// sources on its own object), plays effects and music on separate lists and mixer groups so
// each has its own volume, stops what should not outlive a scene, and calls back when a
// one-shot clip has had time to finish.
//
// A voice is always in exactly one of listAvailableAud, listCurrentSound, listCurrentMusic.
// Voices are only ever added, never destroyed.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/audio_setting.h"
#include "core/audio_clip.h"
#include "platform/audio.h"
#include "platform/audio_source.h"
#include "platform/component.h"

namespace KVR::Audio {

// Switch value to mixer level: 20 log10(value) dB, so 1 -> 0 dB and 0.01 -> -40 dB. Zero or
// less is the mixer's silence floor rather than minus infinity.
float VolumeToDecibels(float value);

// One voice of the pool.
class Audio {
 public:
  platform::AudioSource* source = nullptr;
  // The wait for the end of a one-shot, or none.
  platform::RoutineHandle corou;

  const std::string& NameClip() const { return source->clip; }
};

class AudioPlayer : public platform::Component {
 public:
  static constexpr std::string_view kTemplateName = "Audio player";
  static constexpr const char* kSoundVolumeParameter = "SoundVol";
  static constexpr const char* kMusicVolumeParameter = "MusicVol";

  // Made on first use from the "Audio player" template under the persistent host, with the
  // "Audio setting" asset.
  static AudioPlayer& Instance();
  static AudioPlayer* TryInstance();
  // Registers the "Audio player" template (mixers and groups read from its asset).
  static void RegisterTemplate();

  AudioSetting setting;
  std::vector<Audio*> listCurrentSound;
  std::vector<Audio*> listCurrentMusic;
  std::vector<Audio*> listAvailableAud;
  // [0] sound effects, [1] music.
  std::array<platform::AudioMixer*, 2> audioMixer{};
  std::array<platform::AudioMixerGroup*, 2> audioMixerGroups{};

  // Plays a clip as an effect. With canStackPlay off, effects of the same clip stop first;
  // with ignoreIfPlaying, nothing happens while one plays. onDone follows a one-shot after its
  // length in game time; a looping clip or a voice stopped early never calls it.
  void PlaySound(const AudioClip& audioClip, bool loop = false, bool stopAllSound = false,
                 std::function<void()> onDone = {}, bool ignoreIfPlaying = false,
                 bool canStackPlay = true);
  void PlayMusic(const AudioClip& audioClip, bool loop = true, bool stopAllMusic = false,
                 std::function<void()> onDone = {}, bool ignoreIfPlaying = false,
                 bool canStackPlay = false);

  void StopSound(const std::string& name);
  void StopSound(const AudioClip& audioClip) { StopSound(audioClip.name); }
  void StopMusic(const std::string& name);
  void StopMusic(const AudioClip& audioClip) { StopMusic(audioClip.name); }
  void StopSoundList();
  void StopMusicList();

  bool CheckSoundPlay(const AudioClip& aud) const;
  bool CheckMusicPlay(const AudioClip& aud) const;

  void ChangeSoundVol(float value);
  void ChangeMusicVol(float value);

  // The scene loader's before-exit notification.
  void OnBeforeExitScene();

  size_t voiceCount() const { return voices_.size(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  Audio* GetAvailableAudio(bool isMusic);
  void Play(std::vector<Audio*>& list, const AudioClip& clip, bool loop, bool stopAll,
            std::function<void()> onDone, bool ignoreIfPlaying, bool canStackPlay, bool isMusic);
  void StartAudio(std::vector<Audio*>& list, Audio* aud, bool loop, std::function<void()> onDone);
  void StopByName(std::vector<Audio*>& list, const std::string& name);
  void StopList(std::vector<Audio*>& list);
  void RemoveAudio(std::vector<Audio*>& list, Audio* aud);

  std::vector<std::unique_ptr<Audio>> voices_;
};

}  // namespace KVR::Audio

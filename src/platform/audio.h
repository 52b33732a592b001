#pragma once
// The engine's audio: clips by name, mixers with output groups and decibel volumes, and a fixed
// pool of voices that play clips once or in a loop. Sound goes out through a backend (SDL_mixer
// on a machine with a device, the silent backend otherwise), so nothing here knows about SDL.
//
// Playback runs on the backend's own thread; completion is not reported from there. Instead the
// engine polls the backend once per frame (input phase) and calls a finished one-shot's callback
// on the main thread, so game code never sees another thread.
//
// Gain of a voice = its volume x its group's gain x its mixer's master gain.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/wav.h"

namespace platform {

// Below this a group is silent; mixers treat it as "off" rather than a very quiet level.
constexpr float kSilenceDb = -80.f;
constexpr float kMaxGainDb = 20.f;
float DecibelsToGain(float db);

class AudioMixer;

class AudioMixerGroup {
 public:
  AudioMixerGroup(AudioMixer* mixer, std::string name) : mixer_(mixer), name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  AudioMixer* audioMixer() const { return mixer_; }
  float volumeDb() const { return volumeDb_; }
  // Clamped to [kSilenceDb, kMaxGainDb].
  void SetVolumeDb(float db);
  // Linear gain of this group times its mixer's master (for the master itself, just its own).
  float Gain() const;

 private:
  AudioMixer* mixer_;
  std::string name_;
  float volumeDb_ = 0;
};

class AudioMixer {
 public:
  explicit AudioMixer(std::string name);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  const std::string& name() const { return name_; }
  AudioMixerGroup* master() { return groups_.front().get(); }
  // A group routed into the master; the same name returns the existing group.
  AudioMixerGroup* AddGroup(const std::string& name);
  AudioMixerGroup* FindGroup(const std::string& name) const;

  // An exposed parameter names one group's volume, so game code can set "MusicVol" without
  // holding the group.
  void ExposeVolume(const std::string& parameter, AudioMixerGroup* group);
  bool SetFloat(const std::string& parameter, float db);
  bool GetFloat(const std::string& parameter, float& db) const;

 private:
  std::string name_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;  // [0] is the master
  std::vector<std::pair<std::string, AudioMixerGroup*>> exposed_;
};

// What the engine needs from a sound device. Voices are numbered 0 .. VoiceCount() - 1; the
// engine decides which voice plays what.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* Name() const = 0;
  virtual int VoiceCount() const = 0;
  virtual void LoadClip(const std::string& name, const PcmSound& pcm) = 0;
  virtual void UnloadClip(const std::string& name) = 0;
  // Restarts the voice if it was playing.
  virtual void Play(int voice, const std::string& clip, bool loop, float gain) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetGain(int voice, float gain) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  // Called once per frame with real seconds; a backend with its own clock ignores it.
  virtual void Advance(float /*realSeconds*/) {}
};

// Identifies one playback, not a voice slot: a handle of a finished or stolen playback stays
// harmless (IsPlaying false, Stop does nothing) even after its slot plays something else.
struct VoiceHandle {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0: no voice
  explicit operator bool() const { return generation != 0; }
  bool operator==(const VoiceHandle&) const = default;
};

struct PlayRequest {
  std::string clip;
  AudioMixerGroup* group = nullptr;  // none: straight to the output at full gain
  bool loop = false;
  float volume = 1;
  // Only when a one-shot plays to its end; not for a stopped, stolen or looping voice.
  std::function<void()> onFinished;
};

class AudioEngine {
 public:
  static constexpr int kDefaultMaxVoices = 32;

  // Made on first use; lives until its reset.
  static AudioEngine& Instance();
  // Drops voices, clips, mixers and the backend (tests; called by Engine::Reset).
  static void Reset();

  // Voices stop; loaded clips are handed to the new backend.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  // Adds or replaces a clip made in memory.
  void AddClip(const std::string& name, PcmSound pcm);
  // A clip not added yet is read from sounds/<name>.wav under the assets folder on first use.
  bool HasClip(const std::string& name);
  float ClipLength(const std::string& name);  // seconds; 0 for an unknown clip

  // Created on first use with a group "Master".
  AudioMixer& Mixer(const std::string& name);
  AudioMixer* FindMixer(const std::string& name) const;

  // When every voice is busy the oldest one-shot is cut off for the new sound; when all are
  // loops the request is refused (an empty handle and a warning).
  VoiceHandle Play(const PlayRequest& request);
  void Stop(VoiceHandle voice);
  void StopAll();
  void SetVolume(VoiceHandle voice, float volume);
  bool IsPlaying(VoiceHandle voice) const;
  const std::string* ClipOf(VoiceHandle voice) const;

  // The pool is the smaller of this and what the backend offers.
  void SetMaxVoices(int voices);
  int poolSize() const;
  int activeVoiceCount() const;

  // Once per frame: advances the backend, reports finished one-shots, pushes changed gains.
  void Update();
  // Sends changed voice gains to the backend (mixer volumes call it when they change).
  void RefreshGains();

 private:
  AudioEngine();
  struct Voice {
    uint32_t generation = 0;
    bool active = false;
    std::string clip;
    AudioMixerGroup* group = nullptr;
    bool loop = false;
    float volume = 1;
    float sentGain = -1;
    uint64_t startOrder = 0;
    std::function<void()> onFinished;
  };
  Voice* Find(VoiceHandle voice);
  const Voice* Find(VoiceHandle voice) const;
  int TakeSlot();
  void Release(int slot, bool stopBackend);
  float GainOf(const Voice& v) const;

  std::unique_ptr<AudioBackend> backend_;
  std::unordered_map<std::string, PcmSound> clips_;
  std::unordered_map<std::string, bool> missingReported_;
  std::vector<std::unique_ptr<AudioMixer>> mixers_;
  std::vector<Voice> voices_;
  int maxVoices_ = kDefaultMaxVoices;
  uint32_t nextGeneration_ = 1;
  uint64_t nextStartOrder_ = 1;
};

}  // namespace platform

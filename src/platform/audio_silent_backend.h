#pragma once
// The backend for machines without a sound device, and the one tests look through: it plays
// nothing but keeps time as a device would (a one-shot ends after its length in real seconds)
// and records every request in order.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"

namespace platform {

class SilentAudioBackend : public AudioBackend {
 public:
  enum class CommandKind { LoadClip, UnloadClip, Play, Stop, SetGain };
  struct Command {
    CommandKind kind;
    int voice = -1;  // -1 for clip commands
    std::string clip;
    bool loop = false;
    float gain = 0;
  };

  explicit SilentAudioBackend(int voices = AudioEngine::kDefaultMaxVoices) : voiceCount_(voices) {}

  const char* Name() const override { return "silent"; }
  int VoiceCount() const override { return voiceCount_; }
  void LoadClip(const std::string& name, const PcmSound& pcm) override;
  void UnloadClip(const std::string& name) override;
  void Play(int voice, const std::string& clip, bool loop, float gain) override;
  void Stop(int voice) override;
  void SetGain(int voice, float gain) override;
  bool IsPlaying(int voice) const override;
  void Advance(float realSeconds) override;

  const std::vector<Command>& commands() const { return commands_; }
  void ClearCommands() { commands_.clear(); }
  // Clip names of the Play commands, in order.
  std::vector<std::string> PlayedClips() const;
  // The gain the voice was last given (0 for a voice never played).
  float GainOf(int voice) const;

 private:
  struct VoiceState {
    std::string clip;
    bool loop = false;
    bool playing = false;
    float remaining = 0;
    float gain = 0;
  };
  VoiceState& At(int voice);

  int voiceCount_;
  std::unordered_map<std::string, float> lengths_;
  std::vector<VoiceState> voices_;
  std::vector<Command> commands_;
};

}  // namespace platform

/*
 * Imitates a sound device with a countdown per voice and a log of requests. LoadClip stores a
 * clip's length, Play copies it into the voice's remaining time, and Advance runs that down until
 * IsPlaying turns false. A clip therefore has to be loaded before it is played.
 */
#include "platform/audio_silent_backend.h"

namespace platform {

SilentAudioBackend::VoiceState& SilentAudioBackend::At(int voice) {
  // Grows the list on demand: voice 5 on an empty list makes six states. Growth can move them, so
  // a returned reference holds only until the next growth.
  if (voice >= static_cast<int>(voices_.size())) voices_.resize(voice + 1);
  return voices_[voice];
}

void SilentAudioBackend::LoadClip(const std::string& name, const PcmSound& pcm) {
  lengths_[name] = pcm.lengthSeconds();
  commands_.push_back({CommandKind::LoadClip, -1, name});
}

void SilentAudioBackend::UnloadClip(const std::string& name) {
  lengths_.erase(name);
  for (auto& v : voices_) {
    if (v.clip == name) v.playing = false;
  }
  commands_.push_back({CommandKind::UnloadClip, -1, name});
}

void SilentAudioBackend::Play(int voice, const std::string& clip, bool loop, float gain) {
  VoiceState& v = At(voice);
  auto it = lengths_.find(clip);
  v.clip = clip;
  v.loop = loop;
  v.gain = gain;
  // A clip that is not loaded leaves the voice idle, yet the request is still logged.
  v.playing = it != lengths_.end();
  v.remaining = v.playing ? it->second : 0;
  commands_.push_back({CommandKind::Play, voice, clip, loop, gain});
}

void SilentAudioBackend::Stop(int voice) {
  At(voice).playing = false;
  commands_.push_back({CommandKind::Stop, voice});
}

void SilentAudioBackend::SetGain(int voice, float gain) {
  At(voice).gain = gain;
  commands_.push_back({CommandKind::SetGain, voice, "", false, gain});
}

bool SilentAudioBackend::IsPlaying(int voice) const {
  return voice < static_cast<int>(voices_.size()) && voices_[voice].playing;
}

void SilentAudioBackend::Advance(float realSeconds) {
  for (auto& v : voices_) {
    // A loop never runs down, so it lasts until Stop, UnloadClip or another Play.
    if (!v.playing || v.loop) continue;
    v.remaining -= realSeconds;
    if (v.remaining <= 0) v.playing = false;
  }
}

std::vector<std::string> SilentAudioBackend::PlayedClips() const {
  std::vector<std::string> out;
  for (const auto& c : commands_) {
    if (c.kind == CommandKind::Play) out.push_back(c.clip);
  }
  return out;
}

float SilentAudioBackend::GainOf(int voice) const {
  return voice < static_cast<int>(voices_.size()) ? voices_[voice].gain : 0.f;
}

}  // namespace platform

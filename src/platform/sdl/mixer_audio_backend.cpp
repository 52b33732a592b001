/*
 * Plays the game's sounds through SDL_mixer, giving each engine voice one mixing channel of the
 * same number. Clips arrive as PCM, are converted once at load time and wait in a map by name;
 * Play looks them up there and starts them on a channel. The factory starts SDL audio, opens the
 * device and reserves channels before the backend exists, and the destructor undoes those steps in
 * reverse.
 */
#include "platform/sdl/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/log.h"

namespace platform::sdl {
namespace {

class MixerAudioBackend : public AudioBackend {
 public:
  explicit MixerAudioBackend(int voices) : voices_(voices) {}
  ~MixerAudioBackend() override {
    // Channels stop first because they point into the chunks, and the chunks are freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  const char* Name() const override { return "SDL_mixer"; }
  int VoiceCount() const override { return voices_; }

  void LoadClip(const std::string& name, const PcmSound& pcm) override {
    // Loading a name again replaces its clip. If the new one is then refused, the name is left
    // with no clip at all.
    UnloadClip(name);
    // Through an in-memory WAV so SDL_mixer converts rate and channels to the device's.
    std::vector<uint8_t> wav = EncodeWav(pcm);
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // The 1 makes SDL_mixer close the stream, even on failure. The chunk holds its own converted
    // samples, so the WAV buffer may go when this method returns.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
      Log::Warning("audio: SDL_mixer refused clip '" + name + "': " + Mix_GetError());
      return;
    }
    chunks_[name] = chunk;
  }

  void UnloadClip(const std::string& name) override {
    auto it = chunks_.find(name);
    if (it == chunks_.end()) return;
    for (int i = 0; i < voices_; ++i) {
      // The same clip can be on several voices, so the loop goes through them all before the chunk
      // is freed.
      if (Mix_GetChunk(i) == it->second) Mix_HaltChannel(i);
    }
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
  }

  void Play(int voice, const std::string& clip, bool loop, float gain) override {
    if (voice < 0 || voice >= voices_) return;
    // The voice is cut before the lookup, so asking for an unknown clip leaves it silent instead
    // of playing the old sound.
    Mix_HaltChannel(voice);
    auto it = chunks_.find(clip);
    if (it == chunks_.end()) return;
    Mix_Volume(voice, ToMixVolume(gain));
    if (Mix_PlayChannel(voice, it->second, loop ? -1 : 0) < 0) {
      Log::Warning("audio: cannot play '" + clip + "': " + Mix_GetError());
    }
  }

  void Stop(int voice) override {
    if (voice >= 0 && voice < voices_) Mix_HaltChannel(voice);
  }

  void SetGain(int voice, float gain) override {
    if (voice >= 0 && voice < voices_) Mix_Volume(voice, ToMixVolume(gain));
  }

  bool IsPlaying(int voice) const override {
    return voice >= 0 && voice < voices_ && Mix_Playing(voice) != 0;
  }

 private:
  static int ToMixVolume(float gain) {
    // SDL_mixer's full volume is 128: a gain of 0.5 gives 64, and 1.7 is clamped to 128.
    return static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME));
  }

  int voices_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenMixerAudioBackend(int voices, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<AudioBackend> {
    if (error) *error = why;
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(SDL_GetError());
  // The shipped clips are 22050 Hz mono; a 44100 Hz device keeps resampling simple and exact.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    // The reason is copied before the subsystem shuts down, since later SDL calls may replace the
    // message.
    std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail(why);
  }
  // The backend keeps the number of channels actually granted, and its range checks use that
  // number.
  int got = Mix_AllocateChannels(std::max(1, voices));
  return std::make_unique<MixerAudioBackend>(got);
}

bool InstallMixerAudio() {
  std::string error;
  auto backend = OpenMixerAudioBackend(AudioEngine::kDefaultMaxVoices, &error);
  if (!backend) {
    Log::Info("audio: no sound device (" + error + "), playing silently");
    return false;
  }
  AudioEngine::Instance().SetBackend(std::move(backend));
  return true;
}

}  // namespace platform::sdl

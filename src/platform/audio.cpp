/*
 * Plays named clips on a fixed pool of voice slots and keeps each slot's gain in step with its
 * mixer group. A play request makes sure the clip is loaded, takes a slot, and hands back a handle
 * made of slot and generation; later calls go through that handle, which goes stale once the slot
 * is released. The backend makes the sound, while the engine keeps its own record of clips, voices
 * and the gain last sent. A per-frame update advances the backend, frees finished voices and then
 * runs their callbacks. One global engine pointer links the mixer groups to the playing voices.
 */
#include "platform/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio_silent_backend.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/time.h"

namespace platform {
namespace {
// Null until Instance() first runs and again after Reset(), so code that must not create an engine
// tests it first.
AudioEngine* g_audio = nullptr;
}  // namespace

float DecibelsToGain(float db) {
  // The floor yields exact silence, which the power formula alone would only approach. Between the
  // limits 20 dB is a factor of ten, so -20 gives 0.1.
  if (db <= kSilenceDb) return 0.f;
  return std::pow(10.f, std::min(db, kMaxGainDb) / 20.f);
}

void AudioMixerGroup::SetVolumeDb(float db) {
  volumeDb_ = std::clamp(db, kSilenceDb, kMaxGainDb);
  // Playing voices follow at once rather than at the next frame, so a switch in the settings
  // screen is heard (and recorded) in the same step.
  if (g_audio) g_audio->RefreshGains();
}

// Computed on demand, so a change to the master reaches every group at its next gain refresh. A
// group and master both at -20 dB give 0.1 * 0.1 = 0.01. The master returns its own gain, which
// ends the recursion.
float AudioMixerGroup::Gain() const {
  float gain = DecibelsToGain(volumeDb_);
  AudioMixerGroup* master = mixer_->master();
  return master == this ? gain : gain * master->Gain();
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
  // Created first, so AddGroup("Master") finds this group instead of making a second one.
  groups_.push_back(std::make_unique<AudioMixerGroup>(this, "Master"));
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name) {
  if (AudioMixerGroup* existing = FindGroup(name)) return existing;
  // Groups are held by unique_ptr, so pointers handed out earlier stay valid when the vector
  // grows.
  groups_.push_back(std::make_unique<AudioMixerGroup>(this, name));
  return groups_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
  for (const auto& g : groups_) {
    if (g->name() == name) return g.get();
  }
  return nullptr;
}

// Binds a parameter name to a group's volume; exposing the same name again redirects it. Null
// groups and groups of another mixer are ignored, as the stored pointer is not owning.
void AudioMixer::ExposeVolume(const std::string& parameter, AudioMixerGroup* group) {
  if (!group || group->audioMixer() != this) return;
  for (auto& [p, g] : exposed_) {
    if (p == parameter) {
      g = group;
      return;
    }
  }
  exposed_.emplace_back(parameter, group);
}

bool AudioMixer::SetFloat(const std::string& parameter, float db) {
  for (auto& [p, g] : exposed_) {
    if (p == parameter) {
      g->SetVolumeDb(db);
      return true;
    }
  }
  Log::Warning("audio: mixer '" + name_ + "' has no exposed parameter '" + parameter + "'");
  return false;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& db) const {
  for (const auto& [p, g] : exposed_) {
    if (p == parameter) {
      // Reads back the clamped volume, which can differ from what SetFloat was given. For an
      // unknown name db is left untouched.
      db = g->volumeDb();
      return true;
    }
  }
  return false;
}

AudioEngine& AudioEngine::Instance() {
  if (!g_audio) g_audio = new AudioEngine();
  return *g_audio;
}

void AudioEngine::Reset() {
  // The engine's systems go with the engine; nothing to unregister here.
  delete g_audio;
  g_audio = nullptr;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<SilentAudioBackend>()) {
  // The callback captures nothing and looks up the global when it runs, so it does nothing while
  // no engine exists.
  Engine::Instance().AddSystem(FramePhase::Input, [] {
    if (g_audio) g_audio->Update();
  });
}

void AudioEngine::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) backend = std::make_unique<SilentAudioBackend>();
  // Voices must stop before the swap, because their slots belong to the old backend. The new one
  // then receives every stored clip, so callers need not add them again.
  StopAll();
  backend_ = std::move(backend);
  for (const auto& [name, pcm] : clips_) backend_->LoadClip(name, pcm);
  voices_.resize(poolSize());
  Log::Info(std::string("audio: ") + backend_->Name() + " backend, " + std::to_string(poolSize()) +
            " voices");
}

void AudioEngine::AddClip(const std::string& name, PcmSound pcm) {
  if (clips_.count(name)) {
    // Voices still playing the old samples are stopped before the clip is unloaded and replaced.
    for (size_t i = 0; i < voices_.size(); ++i) {
      if (voices_[i].active && voices_[i].clip == name) Release(static_cast<int>(i), true);
    }
    backend_->UnloadClip(name);
  }
  auto& stored = clips_[name] = std::move(pcm);
  backend_->LoadClip(name, stored);
}

// Not a pure query: a clip not yet in memory is read from the sounds folder and registered, so the
// first call may touch the disk.
bool AudioEngine::HasClip(const std::string& name) {
  if (clips_.count(name)) return true;
  if (name.empty()) return false;
  auto path = Resources::Root() / "sounds" / (name + ".wav");
  std::string error = "no file sounds/" + name + ".wav";
  if (std::filesystem::exists(path)) {
    if (auto pcm = ReadWav(path, &error)) {
      AddClip(name, std::move(*pcm));
      return true;
    }
  }
  // Once per name: a missing clip on a click sound would otherwise flood the log.
  if (!missingReported_[name]) {
    missingReported_[name] = true;
    Log::Warning("audio: clip '" + name + "' unavailable: " + error);
  }
  return false;
}

float AudioEngine::ClipLength(const std::string& name) {
  return HasClip(name) ? clips_[name].lengthSeconds() : 0.f;
}

AudioMixer& AudioEngine::Mixer(const std::string& name) {
  if (AudioMixer* found = FindMixer(name)) return *found;
  mixers_.push_back(std::make_unique<AudioMixer>(name));
  return *mixers_.back();
}

AudioMixer* AudioEngine::FindMixer(const std::string& name) const {
  for (const auto& m : mixers_) {
    if (m->name() == name) return m.get();
  }
  return nullptr;
}

int AudioEngine::poolSize() const {
  // The smaller of the configured limit and the backend's count: a limit of 32 with 8 backend
  // voices gives 8.
  return std::max(0, std::min(maxVoices_, backend_->VoiceCount()));
}

int AudioEngine::activeVoiceCount() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void AudioEngine::SetMaxVoices(int voices) {
  maxVoices_ = std::max(1, voices);
  int pool = poolSize();
  // Slots beyond the new size are released before the resize, otherwise the backend would keep
  // playing voices the engine has forgotten.
  for (int i = pool; i < static_cast<int>(voices_.size()); ++i) {
    if (voices_[i].active) Release(i, true);
  }
  voices_.resize(pool);
}

AudioEngine::Voice* AudioEngine::Find(VoiceHandle h) {
  if (!h || h.slot >= voices_.size()) return nullptr;
  Voice& v = voices_[h.slot];
  // The generation check rejects a handle whose slot has since been reused for another sound.
  return v.active && v.generation == h.generation ? &v : nullptr;
}

const AudioEngine::Voice* AudioEngine::Find(VoiceHandle h) const {
  return const_cast<AudioEngine*>(this)->Find(h);
}

float AudioEngine::GainOf(const Voice& v) const {
  float gain = std::max(0.f, v.volume);
  return v.group ? gain * v.group->Gain() : gain;
}

// Returns a free slot, or frees the one-shot with the lowest startOrder, or returns -1 when loops
// hold every slot. With one-shots started 5th and 9th and a loop started 2nd, the 5th is cut.
int AudioEngine::TakeSlot() {
  voices_.resize(poolSize());
  int oldest = -1;
  for (int i = 0; i < static_cast<int>(voices_.size()); ++i) {
    const Voice& v = voices_[i];
    if (!v.active) return i;
    if (!v.loop && (oldest < 0 || v.startOrder < voices_[oldest].startOrder)) oldest = i;
  }
  // Cutting the oldest effect is less noticeable than dropping the newest (usually the sound
  // of what the player just tapped); music and ambience loops are never cut.
  if (oldest >= 0) Release(oldest, true);
  return oldest;
}

void AudioEngine::Release(int slot, bool stopBackend) {
  Voice& v = voices_[slot];
  if (stopBackend) backend_->Stop(slot);
  // The generation survives the reset, but onFinished is dropped uncalled, so a stopped or cut
  // voice never reports completion.
  uint32_t generation = v.generation;
  v = Voice{};
  v.generation = generation;
}

VoiceHandle AudioEngine::Play(const PlayRequest& request) {
  if (!HasClip(request.clip)) return {};
  int slot = TakeSlot();
  if (slot < 0) {
    Log::Warning("audio: all " + std::to_string(poolSize()) + " voices hold loops; '" +
                 request.clip + "' not played");
    return {};
  }
  Voice& v = voices_[slot];
  v.generation = nextGeneration_++;
  // Zero is skipped on wraparound, so no live voice carries it.
  if (nextGeneration_ == 0) nextGeneration_ = 1;
  v.active = true;
  v.clip = request.clip;
  v.group = request.group;
  v.loop = request.loop;
  v.volume = request.volume;
  v.startOrder = nextStartOrder_++;
  v.onFinished = request.onFinished;
  // Recorded as already sent, so the next refresh stays quiet unless the gain changes.
  v.sentGain = GainOf(v);
  backend_->Play(slot, v.clip, v.loop, v.sentGain);
  return {static_cast<uint32_t>(slot), v.generation};
}

void AudioEngine::Stop(VoiceHandle voice) {
  if (Find(voice)) Release(static_cast<int>(voice.slot), true);
}

void AudioEngine::StopAll() {
  for (size_t i = 0; i < voices_.size(); ++i) {
    if (voices_[i].active) Release(static_cast<int>(i), true);
  }
}

void AudioEngine::SetVolume(VoiceHandle voice, float volume) {
  Voice* v = Find(voice);
  if (!v) return;
  v->volume = volume;
  float gain = GainOf(*v);
  if (gain != v->sentGain) {
    v->sentGain = gain;
    backend_->SetGain(static_cast<int>(voice.slot), gain);
  }
}

bool AudioEngine::IsPlaying(VoiceHandle voice) const {
  return Find(voice) != nullptr;
}

const std::string* AudioEngine::ClipOf(VoiceHandle voice) const {
  const Voice* v = Find(voice);
  return v ? &v->clip : nullptr;
}

void AudioEngine::Update() {
  // Advancing comes first, so clips that end within this step are noticed in the same pass.
  backend_->Advance(Time::unscaledDeltaTime());
  std::vector<std::function<void()>> finished;
  for (size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    int slot = static_cast<int>(i);
    if (v.active && !backend_->IsPlaying(slot)) {
      // A loop the device dropped is released too, but only a one-shot reports completion.
      if (!v.loop && v.onFinished) finished.push_back(std::move(v.onFinished));
      // The backend has already finished with this slot, so it is not told to stop.
      Release(slot, false);
    }
  }
  RefreshGains();
  // After the pass: a callback may start new sounds on the slots just freed.
  for (auto& done : finished) done();
}

void AudioEngine::RefreshGains() {
  for (size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (!v.active) continue;
    float gain = GainOf(v);
    // Only changed gains go to the backend, so calling this every frame costs little.
    if (gain != v.sentGain) {
      v.sentGain = gain;
      backend_->SetGain(static_cast<int>(i), gain);
    }
  }
}

}  // namespace platform

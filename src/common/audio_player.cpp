/*
 * Plays sound effects and music through a pool of reusable voices. Each Audio sits either in
 * listAvailableAud or in one of the two playing lists: Play takes it from the pool, and
 * RemoveAudio puts it back when the clip ends or is stopped. Instance() builds the single player
 * from a template under the persistent "DDOL" object. Index 0 means sound effects and index 1
 * music in the mixer arrays, and volume changes go to the matching mixer.
 */
#include "common/audio_player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/delay_call_master.h"
#include "common/load_scene_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/templates.h"

namespace KVR::Audio {
namespace {

// Set by Awake or Instance and cleared by OnDestroy, so a later Instance() call builds a new
// player.
AudioPlayer* g_instance = nullptr;

struct MixerConfig {
  std::string mixer, group, exposedVolume;
};

// The template's data: which mixer and group each side plays through.
std::array<MixerConfig, 2> ReadMixers(int& voices) {
  // These defaults hold when the data cannot be read. Values are overwritten one by one, so
  // whatever was read before an error stays in use.
  std::array<MixerConfig, 2> mixers{{{"Sound", "Effects", AudioPlayer::kSoundVolumeParameter},
                                     {"Music", "Music", AudioPlayer::kMusicVolumeParameter}}};
  voices = 8;
  const std::string_view name = AudioPlayer::kTemplateName;
  try {
    platform::Json json = platform::Resources::LoadJson(name);
    platform::ContentReader reader(json, platform::Resources::FileNameFor(name));
    voices = reader.GetInt("voices", 0, 64);
    auto list = reader.Array("mixers");
    if (list.size() != 2) reader.Fail("mixers", "expected 2 entries: sound effects, then music");
    for (size_t i = 0; i < 2; ++i) {
      mixers[i] = {list[i].Get<std::string>("mixer"), list[i].Get<std::string>("group"),
                   list[i].Get<std::string>("exposedVolume")};
    }
  } catch (const platform::ContentError& e) {
    platform::Log::Error(std::string("audio player: ") + e.what() + "; using the default mixers");
  }
  return mixers;
}

// The persistent start-up object the player lives under.
platform::GameObject* PersistentHost() {
  platform::Scene& persistent = platform::Engine::Instance().persistentScene();
  if (platform::GameObject* host = persistent.Find("DDOL")) return host;
  platform::GameObject* host = platform::CreateGameObject("DDOL");
  platform::DontDestroyOnLoad(host);
  return host;
}

}  // namespace

// Full volume 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. Zero, negative and NaN values
// have no usable logarithm and count as silence, which is also the lowest result.
float VolumeToDecibels(float value) {
  if (!(value > 0.f)) return platform::kSilenceDb;
  return std::max(platform::kSilenceDb, 20.f * std::log10(value));
}

void AudioPlayer::RegisterTemplate() {
  platform::Templates::Register(std::string(kTemplateName), [](platform::GameObject* parent) {
    platform::GameObject* object = platform::CreateGameObject(std::string(kTemplateName), parent);
    auto* player = object->AddComponent<AudioPlayer>();
    int voices = 0;
    auto mixers = ReadMixers(voices);
    platform::AudioEngine& engine = platform::AudioEngine::Instance();
    for (size_t i = 0; i < 2; ++i) {
      platform::AudioMixer& mixer = engine.Mixer(mixers[i].mixer);
      platform::AudioMixerGroup* group = mixer.AddGroup(mixers[i].group);
      // ChangeSoundVol and ChangeMusicVol write to the constant parameter names, so the names in
      // the template data must match those constants for a volume change to reach this group.
      mixer.ExposeVolume(mixers[i].exposedVolume, group);
      player->audioMixer[i] = &mixer;
      player->audioMixerGroups[i] = group;
    }
    // Made up front so the first sounds of a scene do not all add components.
    for (int i = 0; i < voices; ++i) {
      auto aud = std::make_unique<Audio>();
      aud->source = object->AddComponent<platform::AudioSource>();
      // The pool holds plain pointers; voices_ owns the Audio objects, so they stay valid while
      // they move between lists.
      player->listAvailableAud.push_back(aud.get());
      player->voices_.push_back(std::move(aud));
    }
    return object;
  });
}

AudioPlayer* AudioPlayer::TryInstance() {
  return g_instance;
}

// Creates the player on first use and registers the template if nobody has yet. Throws logic_error
// when the template yields no AudioPlayer. Use TryInstance where creating one is not wanted, as it
// returns null instead.
AudioPlayer& AudioPlayer::Instance() {
  if (g_instance) return *g_instance;
  if (!platform::Templates::Has(std::string(kTemplateName))) RegisterTemplate();
  platform::GameObject* object =
      platform::Instantiate(std::string(kTemplateName), PersistentHost());
  AudioPlayer* player = object ? object->GetComponent<AudioPlayer>() : nullptr;
  if (!player) throw std::logic_error("the 'Audio player' template has no AudioPlayer");
  g_instance = player;
  player->setting = AudioSetting::Load();
  return *player;
}

void AudioPlayer::Awake() {
  // The first player to wake keeps the role; a later one does not replace it.
  if (!g_instance) g_instance = this;
  KVR::Common::LoadSceneManager::BeforeExitScene.Add(
      Listener(this, &AudioPlayer::OnBeforeExitScene));
}

void AudioPlayer::OnDestroy() {
  // Must name the same object and method as the Add in Awake, or the event would keep calling a
  // destroyed player.
  KVR::Common::LoadSceneManager::BeforeExitScene.Remove(
      Listener(this, &AudioPlayer::OnBeforeExitScene));
  if (g_instance == this) g_instance = nullptr;
}

// Takes the voice that has been free the longest and grows the pool when it is empty, so a request
// is not refused. The voice is in no list when it is returned; the caller must add it to one, or
// it is lost to the pool.
Audio* AudioPlayer::GetAvailableAudio(bool isMusic) {
  while (listAvailableAud.empty()) {
    auto aud = std::make_unique<Audio>();
    aud->source = gameObject()->AddComponent<platform::AudioSource>();
    listAvailableAud.push_back(aud.get());
    voices_.push_back(std::move(aud));
  }
  Audio* aud = listAvailableAud.front();
  listAvailableAud.erase(listAvailableAud.begin());
  aud->source->outputAudioMixerGroup = audioMixerGroups[isMusic ? 1 : 0];
  return aud;
}

void AudioPlayer::PlaySound(const AudioClip& audioClip, bool loop, bool stopAllSound,
                            std::function<void()> onDone, bool ignoreIfPlaying, bool canStackPlay) {
  Play(listCurrentSound, audioClip, loop, stopAllSound, std::move(onDone), ignoreIfPlaying,
       canStackPlay, false);
}

void AudioPlayer::PlayMusic(const AudioClip& audioClip, bool loop, bool stopAllMusic,
                            std::function<void()> onDone, bool ignoreIfPlaying, bool canStackPlay) {
  Play(listCurrentMusic, audioClip, loop, stopAllMusic, std::move(onDone), ignoreIfPlaying,
       canStackPlay, true);
}

// Shared by sounds and music; the list and isMusic must belong to the same side. Since stopAll
// runs first, ignoreIfPlaying finds nothing when both are set and the clip starts afresh. When
// ignoreIfPlaying does skip the clip, onDone is not called.
void AudioPlayer::Play(std::vector<Audio*>& list, const AudioClip& clip, bool loop, bool stopAll,
                       std::function<void()> onDone, bool ignoreIfPlaying, bool canStackPlay,
                       bool isMusic) {
  if (stopAll) StopList(list);
  if (ignoreIfPlaying && std::any_of(list.begin(), list.end(),
                                     [&](const Audio* a) { return a->NameClip() == clip.name; })) {
    return;
  }
  Audio* aud = GetAvailableAudio(isMusic);
  aud->source->clip = clip.name;
  // The new voice is not in the list yet, so this only stops the older ones.
  if (!canStackPlay) StopByName(list, clip.name);
  list.push_back(aud);
  StartAudio(list, aud, loop, std::move(onDone));
}

// Expects the clip to be set already, since its length decides when the voice is released.
void AudioPlayer::StartAudio(std::vector<Audio*>& list, Audio* aud, bool loop,
                             std::function<void()> onDone) {
  platform::AudioSource* source = aud->source;
  source->loop = loop;
  source->Stop();
  source->Play();
  // A looping voice has no end to wait for: it plays until it is stopped, and its onDone is never
  // called.
  if (loop) return;
  // Game time, like every other wait in the game: a paused game holds its one-shots' voices.
  aud->corou = StartRoutine(KVR::Common::DelayCallMaster::WaitAndDoIE(
      source->clipLength(), [this, &list, aud, onDone = std::move(onDone)] {
        aud->corou = {};  // this routine is ending; RemoveAudio must not stop it
        // The voice goes back to the pool before onDone runs, so a callback that plays another
        // clip can already use it.
        RemoveAudio(list, aud);
        if (onDone) onDone();
      }));
}

// Returns a voice to the pool with no clip, no group and no pending routine. Stopping the routine
// also drops its onDone, so a clip that is cut short does not report completion. Call it once for
// each time a voice is played, because a second call would put the voice in the pool twice.
void AudioPlayer::RemoveAudio(std::vector<Audio*>& list, Audio* aud) {
  aud->source->Stop();
  aud->source->clip.clear();
  aud->source->outputAudioMixerGroup = nullptr;
  if (aud->corou) {
    StopRoutine(aud->corou);
    aud->corou = {};
  }
  auto it = std::find(list.begin(), list.end(), aud);
  if (it != list.end()) list.erase(it);
  listAvailableAud.push_back(aud);
}

void AudioPlayer::StopByName(std::vector<Audio*>& list, const std::string& name) {
  // Matches are collected first because RemoveAudio erases from the list being searched.
  std::vector<Audio*> matching;
  for (Audio* a : list) {
    if (a->NameClip() == name) matching.push_back(a);
  }
  for (Audio* a : matching) RemoveAudio(list, a);
}

void AudioPlayer::StopList(std::vector<Audio*>& list) {
  // Works on a copy for the same reason: each removal shortens the original list.
  std::vector<Audio*> all = list;
  for (Audio* a : all) RemoveAudio(list, a);
}

void AudioPlayer::StopSound(const std::string& name) {
  StopByName(listCurrentSound, name);
}
void AudioPlayer::StopMusic(const std::string& name) {
  StopByName(listCurrentMusic, name);
}
void AudioPlayer::StopSoundList() {
  StopList(listCurrentSound);
}
void AudioPlayer::StopMusicList() {
  StopList(listCurrentMusic);
}

// Counts a one-shot as playing until its wait has ended, so in a paused game it can still be true.
bool AudioPlayer::CheckSoundPlay(const AudioClip& aud) const {
  return std::any_of(listCurrentSound.begin(), listCurrentSound.end(),
                     [&](const Audio* a) { return a->NameClip() == aud.name; });
}

bool AudioPlayer::CheckMusicPlay(const AudioClip& aud) const {
  return std::any_of(listCurrentMusic.begin(), listCurrentMusic.end(),
                     [&](const Audio* a) { return a->NameClip() == aud.name; });
}

// Takes a linear value, not decibels, and does nothing when the mixer is not set.
void AudioPlayer::ChangeSoundVol(float value) {
  if (audioMixer[0]) audioMixer[0]->SetFloat(kSoundVolumeParameter, VolumeToDecibels(value));
}

void AudioPlayer::ChangeMusicVol(float value) {
  if (audioMixer[1]) audioMixer[1]->SetFloat(kMusicVolumeParameter, VolumeToDecibels(value));
}

// Runs before a scene is left. The player itself persists, so without these stops its looping
// clips would carry on into the next scene; each side has its own switch in the settings.
void AudioPlayer::OnBeforeExitScene() {
  if (setting.isStopSoundOnLoadScene) StopSoundList();
  if (setting.isStopMusicOnLoadScene) StopMusicList();
}

}  // namespace KVR::Audio

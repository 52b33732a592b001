/*
 * Connects audio event channels to the audio player. Ins loads the single manager on first use
 * from a JSON resource that lists effect and music channels. Init then makes the manager the
 * listener of each one, so raised clips reach PlayEffect or PlayMusic, and RemoveInit takes it off
 * again.
 */
#include "ui/sound_manager.h"

#include "common/audio_player.h"
#include "core/channel_assets.h"
#include "platform/log.h"

namespace {
std::unique_ptr<SoundManager> g_instance;

std::vector<AudioPlayEventChannel*> ReadChannels(const platform::ContentReader& reader,
                                                 std::string_view key) {
  std::vector<AudioPlayEventChannel*> channels;
  for (const auto& entry : reader.Array(key, true)) {
    auto& channel = ChannelAssets::Get<AudioPlayEventChannel>(entry.Get<std::string>("channel"));
    // An entry without a clip leaves the channel's present clip name alone.
    if (entry.Has("clip")) channel.clip.name = entry.Get<std::string>("clip");
    channels.push_back(&channel);
  }
  return channels;
}
}  // namespace

SoundManager& SoundManager::Ins() {
  if (!g_instance) {
    try {
      g_instance = FromJson(platform::Resources::LoadJson(kResourceName),
                            platform::Resources::FileNameFor(kResourceName));
    } catch (const std::exception& e) {
      // logic_error too: a name already used by a channel of another kind.
      platform::Log::Error(std::string("sound manager: ") + e.what());
      // After a failed load a manager without channels is kept, so later calls do not try the file
      // again until ResetInstance.
      g_instance = std::make_unique<SoundManager>();
    }
  }
  return *g_instance;
}

// References handed out by Ins end here; the next Ins loads the resource afresh.
void SoundManager::ResetInstance() {
  g_instance.reset();
}

std::unique_ptr<SoundManager> SoundManager::FromJson(const platform::Json& json,
                                                     const std::string& file) {
  platform::ContentReader reader(json, file);
  auto manager = std::make_unique<SoundManager>();
  manager->effectChannels = ReadChannels(reader, "effectChannels");
  manager->musicChannels = ReadChannels(reader, "musicChannels");
  return manager;
}

void SoundManager::Init() {
  if (isInit) return;
  for (auto* channel : effectChannels) {
    // This is an assignment, so it replaces the listener the channel had. A channel named in both
    // lists ends up with PlayMusic, since the music loop runs second.
    channel->OnEventRaised = AudioPlayEventChannel::ListenerType(this, &SoundManager::PlayEffect);
  }
  for (auto* channel : musicChannels) {
    channel->OnEventRaised = AudioPlayEventChannel::ListenerType(this, &SoundManager::PlayMusic);
  }
  isInit = true;
}

void SoundManager::RemoveInit() {
  // Only our own assignments: a channel may have been handed to someone else since.
  AudioPlayEventChannel::ListenerType effect(this, &SoundManager::PlayEffect);
  AudioPlayEventChannel::ListenerType music(this, &SoundManager::PlayMusic);
  for (auto* channel : effectChannels) {
    // A channel in both lists holds the music listener, so it is passed over here and cleared by
    // the next loop.
    if (channel->OnEventRaised == effect) channel->OnEventRaised = {};
  }
  for (auto* channel : musicChannels) {
    if (channel->OnEventRaised == music) channel->OnEventRaised = {};
  }
  // Lets a later Init bind the channels again.
  isInit = false;
}

void SoundManager::PlayEffect(const AudioClip& clip) {
  KVR::Audio::AudioPlayer::Instance().PlaySound(clip, false, false, {}, false, true);
}

void SoundManager::PlayMusic(const AudioClip& clip) {
  KVR::Audio::AudioPlayer::Instance().PlayMusic(clip, true, false, {}, false, false);
}

void SoundManager::StopMusic() {
  KVR::Audio::AudioPlayer::Instance().StopMusicList();
}

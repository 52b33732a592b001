/*
 * Checks how raised play channels reach the shared AudioPlayer, using a silent backend that
 * records which clips were played. Most tests build a SoundManager from a small JSON table that
 * ties channel names to clips, then fetch the same channels by name and raise them. Init connects
 * the channels to the player and RemoveInit lets go of them, so a raise outside that span plays
 * nothing. The last test reads the shipped table through the shared instance and checks its clips
 * and their lengths.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "common/audio_player.h"
#include "core/channel_assets.h"
#include "maps/theme_music.h"
#include "platform/audio_silent_backend.h"
#include "support/content_error_matcher.h"
#include "support/engine_fixture.h"
#include "ui/sound_manager.h"

using KVR::Audio::AudioPlayer;

namespace {

class SoundManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto backend = std::make_unique<platform::SilentAudioBackend>(16);
    // Taken before the move, because the engine owns the backend afterwards; this pointer only
    // observes it.
    backend_ = backend.get();
    platform::AudioEngine::Instance().SetBackend(std::move(backend));
    platform::PcmSound pcm;
    // Silence is enough, as the tests look at which clips play and not at how they sound.
    pcm.samples.assign(22050, 0);
    platform::AudioEngine::Instance().AddClip("test_click", pcm);
    platform::AudioEngine::Instance().AddClip("test_song", pcm);
  }

  // The caller owns this manager, which is separate from the shared Ins() one. Its channels live
  // in ChannelAssets, where a test finds them by name.
  std::unique_ptr<SoundManager> Make() {
    return SoundManager::FromJson(platform::Json::parse(R"({
      "effectChannels": [{"channel": "Test click", "clip": "test_click"}],
      "musicChannels": [{"channel": "Test music", "clip": "test_song"}]
    })"),
                                  "test");
  }

  platform::SilentAudioBackend* backend_ = nullptr;
};

TEST_F(SoundManagerTest, RaisedChannelsPlayThroughThePlayerOnlyWhileInitialised) {
  auto manager = Make();
  auto& click = ChannelAssets::Get<AudioPlayEventChannel>("Test click");
  auto& music = ChannelAssets::Get<AudioPlayEventChannel>("Test music");
  // Loading the table already sets the clip; Init is not needed for that.
  EXPECT_EQ(click.clip.name, "test_click");

  click.RaiseEvent();  // nobody assigned yet: nothing happens
  EXPECT_TRUE(backend_->PlayedClips().empty());

  manager->Init();
  // A second Init must change nothing: three clicks still give three sounds, not six.
  manager->Init();
  for (int i = 0; i < 3; ++i) click.RaiseEvent();
  music.RaiseEvent();
  music.RaiseEvent();
  AudioPlayer& player = AudioPlayer::Instance();
  EXPECT_EQ(player.listCurrentSound.size(), 3u);  // effects overlap
  ASSERT_EQ(player.listCurrentMusic.size(), 1u);  // the track restarted
  EXPECT_EQ(player.listCurrentMusic[0]->NameClip(), "test_song");
  EXPECT_EQ(player.listCurrentMusic[0]->source->outputAudioMixerGroup, player.audioMixerGroups[1]);

  manager->StopMusic();
  EXPECT_TRUE(player.listCurrentMusic.empty());

  manager->RemoveInit();
  EXPECT_FALSE(manager->isInit);
  // Clips have been played by now, so the test compares counts around the raise instead of
  // expecting an empty list.
  size_t played = backend_->PlayedClips().size();
  click.RaiseEvent();
  EXPECT_EQ(backend_->PlayedClips().size(), played);
}

TEST_F(SoundManagerTest, RemoveInitLeavesChannelsSomeoneElseTookOver) {
  auto manager = Make();
  manager->Init();
  auto& click = ChannelAssets::Get<AudioPlayEventChannel>("Test click");
  int other = 0;
  // Assigning replaces the manager's listener. RemoveInit must therefore clear a channel only
  // while the listener is still its own, or this one would be lost.
  click.OnEventRaised =
      AudioPlayEventChannel::ListenerType::Bind(&other, 1, [&](const AudioClip&) { ++other; });
  manager->RemoveInit();
  click.RaiseEvent();
  EXPECT_EQ(other, 1);
}

TEST_F(SoundManagerTest, AssetProblemsNameTheField) {
  EXPECT_THAT(
      [] {
        // The entry has a clip but no channel, and the error has to give the path with the index
        // of the entry.
        SoundManager::FromJson(platform::Json::parse(R"({"effectChannels": [{"clip": "x"}]})"),
                               "sound_manager.json");
      },
      testing_support::ThrowsContentError(testing::_, "effectChannels[0].channel"))
      << "accepted a channel without a name";
}

// The shipped table must name clips the game actually has, or a sound is silently missing.
TEST_F(SoundManagerTest, ShippedChannelsNameShippedClips) {
  SoundManager& manager = SoundManager::Ins();
  // Lower bounds let the table grow, yet keep the loops below from passing on an empty one.
  EXPECT_GE(manager.effectChannels.size(), 11u);
  EXPECT_GE(manager.musicChannels.size(), 2u);
  platform::AudioEngine& audio = platform::AudioEngine::Instance();
  for (auto* channel : manager.effectChannels) {
    ASSERT_TRUE(audio.HasClip(channel->clip.name)) << channel->name();
    EXPECT_LT(audio.ClipLength(channel->clip.name), 2.f) << channel->name();
  }
  // A loop of a minute or more does not repeat within a few taps; two minutes keep it small.
  for (auto* channel : manager.musicChannels) {
    ASSERT_TRUE(audio.HasClip(channel->clip.name)) << channel->name();
    EXPECT_GE(audio.ClipLength(channel->clip.name), 60.f) << channel->name();
    EXPECT_LE(audio.ClipLength(channel->clip.name), 120.f) << channel->name();
  }
  // Every theme's own loop is a shipped music channel with its own clip.
  std::vector<std::string> clips;
  // Themes are listed by hand, so a new theme is covered only once it is added here.
  for (ThemeType theme :
       {ThemeType::THEME_OUR_TOWN, ThemeType::THEME_JAPAN, ThemeType::THEME_NORWAY}) {
    const std::string name = ThemeMusicChannel(theme);
    auto it = std::find_if(manager.musicChannels.begin(), manager.musicChannels.end(),
                           [&name](auto* channel) { return channel->name() == name; });
    // Stops the test here, since the iterator is dereferenced below.
    ASSERT_NE(it, manager.musicChannels.end()) << name;
    // Looks among the clips of the earlier themes before adding this one, so two themes sharing a
    // clip fail at the second.
    EXPECT_EQ(std::count(clips.begin(), clips.end(), (*it)->clip.name), 0) << name;
    clips.push_back((*it)->clip.name);
  }
  EXPECT_EQ(CountLog(platform::LogLevel::Error), 0);
}

}  // namespace

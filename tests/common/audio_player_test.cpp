/*
 * Plays sounds and music through the shared audio player on a silent backend, then checks the
 * voices, lists, mixers and completions that result. SetUp hands the engine the backend and three
 * zero-filled clips before a test body starts anything. The tests start and stop clips, step game
 * time to let clips run out, and read the outcome from the player's lists, the engine's voice
 * count or the backend's command log. ExpectEveryVoiceInOneList is the shared check that voices
 * move between lists without being lost or copied.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "common/audio_player.h"
#include "platform/audio_silent_backend.h"
#include "platform/engine.h"
#include "support/engine_fixture.h"

using KVR::Audio::AudioPlayer;

namespace {

platform::PcmSound Silence(float seconds) {
  platform::PcmSound pcm;
  // At 1000 samples a second the count is seconds times 1000, so 0.2 s becomes 200 samples.
  pcm.sampleRate = 1000;
  pcm.samples.assign(static_cast<size_t>(seconds * 1000), 0);
  return pcm;
}

class AudioPlayerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto backend = std::make_unique<platform::SilentAudioBackend>(16);
    // The raw pointer has to be taken before the move, which empties backend. The engine owns the
    // object from then on, so backend_ must not be deleted here.
    backend_ = backend.get();
    platform::AudioEngine::Instance().SetBackend(std::move(backend));
    platform::AudioEngine::Instance().AddClip("blip", Silence(0.2f));
    platform::AudioEngine::Instance().AddClip("song", Silence(3.f));
    platform::AudioEngine::Instance().AddClip("other_song", Silence(3.f));
  }

  AudioPlayer& player() { return AudioPlayer::Instance(); }
  int EngineVoices() { return platform::AudioEngine::Instance().activeVoiceCount(); }

  // The pool's rule: every voice sits in exactly one of the three lists.
  void ExpectEveryVoiceInOneList() {
    AudioPlayer& p = player();
    // A multiset keeps repeats. The size check finds a voice missing from the lists; the count
    // check finds one held twice, which the size alone would miss if another voice were lost.
    std::multiset<KVR::Audio::Audio*> all;
    for (auto* list : {&p.listAvailableAud, &p.listCurrentSound, &p.listCurrentMusic}) {
      all.insert(list->begin(), list->end());
    }
    EXPECT_EQ(all.size(), p.voiceCount());
    for (auto* a : all) EXPECT_EQ(all.count(a), 1u);
  }

  platform::SilentAudioBackend* backend_ = nullptr;
};

TEST(VolumeToDecibels, SwitchValuesMapToMixerLevels) {
  // In between, the level is 20 * log10(value), so 0.5 gives -6.0206. Zero, negatives and NaN give
  // the floor of -80, and 1e-5, which would be -100, is raised to it.
  struct Case {
    float value, db;
  } cases[] = {{1.f, 0.f},    {0.01f, -40.f}, {0.5f, -6.0206f},      {0.f, -80.f},
               {-1.f, -80.f}, {1e-5f, -80.f}, {std::nanf(""), -80.f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(KVR::Audio::VolumeToDecibels(c.value), c.db, 1e-3f) << c.value;
  }
}

TEST_F(AudioPlayerTest, LivesUnderThePersistentHostAcrossScenes) {
  AudioPlayer* first = &player();
  ASSERT_NE(first->gameObject()->parent(), nullptr);
  EXPECT_EQ(first->gameObject()->parent()->name(), "DDOL");
  EXPECT_EQ(first->gameObject()->scene(), &platform::Engine::Instance().persistentScene());
  EXPECT_EQ(first->audioMixerGroups[0]->name(), "Effects");
  EXPECT_EQ(first->audioMixerGroups[1]->name(), "Music");

  platform::Engine::Instance().scenes().Register("Other", [](platform::Scene&) {});
  platform::Engine::Instance().scenes().LoadScene("Other");
  StepFrames(1);
  EXPECT_EQ(&player(), first);
}

TEST_F(AudioPlayerTest, EffectsStackAndGiveTheirVoicesBackAfterTheirLength) {
  int done = 0;
  for (int i = 0; i < 3; ++i) player().PlaySound({"blip"}, false, false, [&] { ++done; });
  EXPECT_EQ(player().listCurrentSound.size(), 3u);
  EXPECT_EQ(EngineVoices(), 3);
  EXPECT_TRUE(player().CheckSoundPlay({"blip"}));
  ExpectEveryVoiceInOneList();

  // 0.3 s outlasts the 0.2 s clip, so the three voices end by themselves and each runs its
  // completion once.
  StepSeconds(0.3);
  EXPECT_EQ(done, 3);
  EXPECT_TRUE(player().listCurrentSound.empty());
  EXPECT_FALSE(player().CheckSoundPlay({"blip"}));
  ExpectEveryVoiceInOneList();

  // Voices are reused, not added again.
  size_t voices = player().voiceCount();
  player().PlaySound({"blip"});
  EXPECT_EQ(player().voiceCount(), voices);
}

TEST_F(AudioPlayerTest, PoolGrowsWhenEveryVoiceIsBusy) {
  size_t start = player().voiceCount();
  // No time is stepped, so no voice comes back during the loop and the last two requests must each
  // add one.
  for (size_t i = 0; i < start + 2; ++i) player().PlaySound({"blip"});
  EXPECT_EQ(player().voiceCount(), start + 2);
  EXPECT_TRUE(player().listAvailableAud.empty());
  ExpectEveryVoiceInOneList();
}

TEST_F(AudioPlayerTest, SameMusicRestartsInsteadOfDoubling) {
  player().PlayMusic({"song"});
  player().PlayMusic({"song"});
  EXPECT_EQ(player().listCurrentMusic.size(), 1u);
  EXPECT_EQ(EngineVoices(), 1);
  player().PlayMusic({"other_song"});
  EXPECT_EQ(player().listCurrentMusic.size(), 2u);
  player().PlayMusic({"song"}, true, true);  // stop-all first
  EXPECT_EQ(player().listCurrentMusic.size(), 1u);
  EXPECT_TRUE(player().CheckMusicPlay({"song"}));
  EXPECT_FALSE(player().CheckSoundPlay({"song"}));
  // Music loops: still there long after its length.
  StepSeconds(4);
  EXPECT_EQ(EngineVoices(), 1);
  ExpectEveryVoiceInOneList();
}

TEST_F(AudioPlayerTest, IgnoreIfPlayingStopAllAndNoStacking) {
  player().PlaySound({"blip"});
  // The fifth argument drops the request while the clip is playing. The sixth, false in the next
  // call, keeps the clip from stacking, so the list stays at one voice both times.
  player().PlaySound({"blip"}, false, false, {}, true);
  EXPECT_EQ(player().listCurrentSound.size(), 1u);
  player().PlaySound({"blip"}, false, false, {}, false, false);
  EXPECT_EQ(player().listCurrentSound.size(), 1u);
  player().PlaySound({"song"}, true);
  player().PlaySound({"blip"}, false, true);
  ASSERT_EQ(player().listCurrentSound.size(), 1u);
  EXPECT_EQ(player().listCurrentSound[0]->NameClip(), "blip");
  EXPECT_EQ(EngineVoices(), 1);
}

TEST_F(AudioPlayerTest, VoiceStoppedEarlyNeverCallsItsCompletion) {
  int done = 0;
  player().PlaySound({"blip"}, false, false, [&] { ++done; });
  player().PlaySound({"song"}, false, false, [&] { ++done; });
  player().StopSound("blip");
  player().StopSoundList();
  EXPECT_TRUE(player().listCurrentSound.empty());
  EXPECT_EQ(EngineVoices(), 0);
  // 4 s is longer than either clip, so a completion still waiting would fire here.
  StepSeconds(4);
  EXPECT_EQ(done, 0);
  ExpectEveryVoiceInOneList();
}

TEST_F(AudioPlayerTest, SceneExitStopsWhatTheSettingSays) {
  struct Case {
    bool stopSound, stopMusic;
  } cases[] = {{true, true}, {false, false}, {true, false}, {false, true}};
  for (const auto& c : cases) {
    // A case can leave its voices playing, so both lists are emptied before the next one.
    player().StopSoundList();
    player().StopMusicList();
    player().setting.isStopSoundOnLoadScene = c.stopSound;
    player().setting.isStopMusicOnLoadScene = c.stopMusic;
    // No time passes before the check, so an emptied list is the work of the scene exit and not of
    // a clip ending.
    player().PlaySound({"song"}, true);
    player().PlayMusic({"song"});
    player().OnBeforeExitScene();
    EXPECT_EQ(player().listCurrentSound.empty(), c.stopSound);
    EXPECT_EQ(player().listCurrentMusic.empty(), c.stopMusic);
    ExpectEveryVoiceInOneList();
  }
}

TEST_F(AudioPlayerTest, ShippedSettingStopsBothOnSceneExit) {
  // Read without being set first. The last case above leaves isStopSoundOnLoadScene false, so this
  // relies on a fresh player for each test.
  EXPECT_TRUE(player().setting.isStopSoundOnLoadScene);
  EXPECT_TRUE(player().setting.isStopMusicOnLoadScene);
}

TEST_F(AudioPlayerTest, VolumeSwitchesSetTheMixersInDecibels) {
  player().PlaySound({"song"}, true);
  player().PlayMusic({"song"});
  int effectSlot = -1, musicSlot = -1;
  // The effect was started first, so the first Play command names its slot and a later one names
  // the music's.
  for (const auto& c : backend_->commands()) {
    if (c.kind == platform::SilentAudioBackend::CommandKind::Play) {
      (effectSlot < 0 ? effectSlot : musicSlot) = c.voice;
    }
  }

  player().ChangeSoundVol(0.01f);
  float db = 1;
  ASSERT_TRUE(player().audioMixer[0]->GetFloat("SoundVol", db));
  EXPECT_NEAR(db, -40.f, 1e-4f);
  // -40 dB is a gain of 10^(-40/20) = 0.01, and the music slot must not follow it.
  EXPECT_NEAR(backend_->GainOf(effectSlot), 0.01f, 1e-5f);
  EXPECT_FLOAT_EQ(backend_->GainOf(musicSlot), 1.f);

  // Lowered first, so that 0 dB afterwards comes from the second call and not from the starting
  // level.
  player().ChangeMusicVol(0.01f);
  player().ChangeMusicVol(1.f);
  ASSERT_TRUE(player().audioMixer[1]->GetFloat("MusicVol", db));
  EXPECT_FLOAT_EQ(db, 0.f);
  EXPECT_FLOAT_EQ(backend_->GainOf(musicSlot), 1.f);
}

}  // namespace

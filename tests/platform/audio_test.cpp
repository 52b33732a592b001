/*
 * Drives the audio engine without a sound device, by way of a silent backend that records its
 * commands and the gain of each voice. The fixture installs the backend and two generated clips,
 * and the tests then start voices and step engine frames to make time pass. Voice handles link the
 * two sides: the engine answers whether a handle is still playing, and its slot number finds the
 * same voice in the backend. Two tests need no engine, one for the decibel conversion and one for
 * reading and writing WAV data.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_silent_backend.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/wav.h"
#include "support/engine_fixture.h"

using platform::AudioEngine;
using platform::PcmSound;
using platform::PlayRequest;
using platform::SilentAudioBackend;
using platform::VoiceHandle;

namespace {

// Only the length matters to these tests: 0.1 s at 1000 samples a second gives 100 samples. The
// values climb by 37 and wrap in the longer clips, where 1999 * 37 no longer fits in 16 bits.
PcmSound Tone(float seconds, int rate = 1000) {
  PcmSound pcm;
  pcm.sampleRate = rate;
  pcm.samples.resize(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] = static_cast<int16_t>(i * 37);
  return pcm;
}

class AudioTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto backend = std::make_unique<SilentAudioBackend>(8);
    // The engine takes ownership on the next line, so this plain pointer is good only until
    // another backend is set.
    backend_ = backend.get();
    audio().SetBackend(std::move(backend));
    audio().AddClip("short", Tone(0.1f));
    audio().AddClip("long", Tone(2.0f));
    // Drops the commands recorded while setting up, so that a test sees only its own.
    backend_->ClearCommands();
  }
  AudioEngine& audio() { return AudioEngine::Instance(); }
  VoiceHandle Play(const std::string& clip, bool loop = false) {
    return audio().Play(PlayRequest{clip, nullptr, loop});
  }

  SilentAudioBackend* backend_ = nullptr;
};

TEST(DecibelsToGain, MapsLevelsAndClampsBothEnds) {
  struct Case {
    float db, gain;
  } cases[] = {{0.f, 1.f},   {-6.0206f, 0.5f}, {-40.f, 0.01f}, {-79.9f, 1.0116e-4f},
               {-80.f, 0.f}, {-200.f, 0.f},    {20.f, 10.f},   {35.f, 10.f}};
  for (const auto& c : cases) {
    // The tolerance is a thousandth of the expected gain, plus a tiny fixed part without which the
    // cases expecting 0 would allow no error at all. Gain is 10^(dB/20), so -40 dB gives 0.01;
    // levels of -80 and below give 0, and those above 20 are held at 10.
    EXPECT_NEAR(platform::DecibelsToGain(c.db), c.gain, c.gain * 1e-3f + 1e-7f) << c.db << " dB";
  }
}

TEST_F(AudioTest, OneShotReportsCompletionOnceAfterItsLength) {
  int done = 0;
  PlayRequest request{"short"};
  request.onFinished = [&] { ++done; };
  VoiceHandle voice = audio().Play(request);
  ASSERT_TRUE(voice);

  StepFrames(3);  // 0.05 s of a 0.1 s clip
  EXPECT_TRUE(audio().IsPlaying(voice));
  EXPECT_EQ(done, 0);

  // Eight frames in all are about 0.133 s, past the clip's 0.1 s.
  StepFrames(5);
  EXPECT_FALSE(audio().IsPlaying(voice));
  EXPECT_EQ(audio().activeVoiceCount(), 0);
  EXPECT_EQ(done, 1);
  // Half a second more, to show that the callback is not repeated.
  StepFrames(30);
  EXPECT_EQ(done, 1);
}

TEST_F(AudioTest, StoppedAndLoopingVoicesNeverReportCompletion) {
  int done = 0;
  PlayRequest loop{"short", nullptr, true};
  loop.onFinished = [&] { ++done; };
  PlayRequest stopped{"long"};
  stopped.onFinished = [&] { ++done; };
  VoiceHandle looping = audio().Play(loop);
  audio().Stop(audio().Play(stopped));

  // Long enough for the loop to go round about 30 times and for the stopped 2 s clip to have
  // reached its end, had it kept playing.
  StepSeconds(3);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(audio().IsPlaying(looping));
}

TEST_F(AudioTest, CompletionCallbackMayStartTheNextSound) {
  std::vector<VoiceHandle> chain;
  PlayRequest request{"short"};
  // Plays from inside the engine's own completion handling, so the engine must allow its voices to
  // change at that point. The second sound carries no callback, which ends the chain at one.
  request.onFinished = [&] { chain.push_back(Play("short")); };
  audio().Play(request);
  StepFrames(8);
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_TRUE(audio().IsPlaying(chain[0]));
}

TEST_F(AudioTest, FullPoolCutsTheOldestOneShotButNeverALoop) {
  audio().SetMaxVoices(3);
  VoiceHandle music = Play("long", true);
  VoiceHandle first = Play("long");
  VoiceHandle second = Play("long");
  // The pool of three is full here. The music is the oldest voice but it loops, so the oldest
  // one-shot, first, gives up its slot.
  VoiceHandle third = Play("long");

  ASSERT_TRUE(third);
  EXPECT_TRUE(audio().IsPlaying(music));
  EXPECT_FALSE(audio().IsPlaying(first));
  EXPECT_TRUE(audio().IsPlaying(second));
  EXPECT_EQ(third.slot, first.slot);  // the freed slot is reused
  EXPECT_EQ(audio().activeVoiceCount(), 3);

  // The cut voice's handle must not reach the sound now in its slot.
  audio().Stop(first);
  EXPECT_TRUE(audio().IsPlaying(third));

  audio().StopAll();
  // Now all three slots hold loops and there is nothing to cut, so the next Play returns an empty
  // handle and logs the reason.
  for (int i = 0; i < 3; ++i) Play("long", true);
  EXPECT_FALSE(Play("short"));
  EXPECT_TRUE(LogContains("voices hold loops"));
}

TEST_F(AudioTest, PoolNeverExceedsTheBackendsVoices) {
  audio().SetMaxVoices(100);
  EXPECT_EQ(audio().poolSize(), 8);
  // The first eight fill the pool, and each of the last four cuts the oldest one-shot, so all
  // twelve calls succeed.
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(Play("long"));
  EXPECT_EQ(audio().activeVoiceCount(), 8);
}

TEST_F(AudioTest, GroupAndMasterVolumesScaleEveryVoiceOfTheGroup) {
  platform::AudioMixer& mixer = audio().Mixer("Sound");
  platform::AudioMixerGroup* effects = mixer.AddGroup("Effects");
  mixer.ExposeVolume("SoundVol", effects);
  mixer.ExposeVolume("MasterVol", mixer.master());

  // The gain is the voice's volume times the group's times the master's. The volume of 0.5 becomes
  // 0.25 with the group at half, then 0.0025 with the master at 0.01. The voice outside plays in
  // no group, so even the master leaves it at 1.
  VoiceHandle inGroup = audio().Play(PlayRequest{"long", effects, false, 0.5f});
  VoiceHandle outside = Play("long");
  EXPECT_FLOAT_EQ(backend_->GainOf(inGroup.slot), 0.5f);

  EXPECT_TRUE(mixer.SetFloat("SoundVol", -6.0206f));
  EXPECT_NEAR(backend_->GainOf(inGroup.slot), 0.25f, 1e-4f);
  EXPECT_TRUE(mixer.SetFloat("MasterVol", -40.f));
  EXPECT_NEAR(backend_->GainOf(inGroup.slot), 0.0025f, 1e-6f);
  EXPECT_FLOAT_EQ(backend_->GainOf(outside.slot), 1.f);

  audio().SetVolume(inGroup, 1.f);
  EXPECT_NEAR(backend_->GainOf(inGroup.slot), 0.005f, 1e-6f);

  float db = 0;
  EXPECT_TRUE(mixer.GetFloat("SoundVol", db));
  EXPECT_NEAR(db, -6.0206f, 1e-4f);
  EXPECT_FALSE(mixer.SetFloat("NoSuchVol", 0.f));
  EXPECT_TRUE(LogContains("NoSuchVol"));

  // A voice started into a quiet group starts quiet, not at full gain for a frame.
  VoiceHandle late = audio().Play(PlayRequest{"long", effects});
  EXPECT_NEAR(backend_->GainOf(late.slot), 0.005f, 1e-6f);
}

TEST_F(AudioTest, ClipsComeFromTheSoundsFolderAndAMissingOneIsReportedOnce) {
  platform::Resources::SetRoot(SNACKBAR_TEST_ASSETS);
  EXPECT_TRUE(audio().HasClip("click"));
  EXPECT_GT(audio().ClipLength("click"), 0.f);

  EXPECT_FALSE(Play("no_such_sound"));
  EXPECT_FALSE(Play("no_such_sound"));
  int warnings = 0;
  // Each comparison adds 0 or 1, which counts the log lines that name the missing clip.
  for (const auto& line : log_) warnings += line.text.find("no_such_sound") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(AudioTest, ReplacingAClipStopsItsVoices) {
  VoiceHandle voice = Play("long");
  // Adding a clip under a name already in use replaces it, and voices still playing the old
  // samples are stopped.
  audio().AddClip("long", Tone(0.5f));
  EXPECT_FALSE(audio().IsPlaying(voice));
  EXPECT_FLOAT_EQ(audio().ClipLength("long"), 0.5f);
}

TEST_F(AudioTest, SwitchingBackendsStopsVoicesAndCarriesTheClips) {
  VoiceHandle voice = Play("long", true);
  auto next = std::make_unique<SilentAudioBackend>(4);
  SilentAudioBackend* fresh = next.get();
  audio().SetBackend(std::move(next));
  backend_ = fresh;  // the old one is gone
  EXPECT_FALSE(audio().IsPlaying(voice));
  // One load command per clip and nothing more, so the looping voice was not started again on the
  // new backend.
  EXPECT_EQ(fresh->commands().size(), 2u);  // "short" and "long" loaded again
  EXPECT_TRUE(audio().Play(PlayRequest{"short"}));
}

TEST_F(AudioTest, SourceStopsWithItsObjectAndReportsItsOneShot) {
  platform::GameObject* object = platform::CreateGameObject("Speaker");
  auto* source = object->AddComponent<platform::AudioSource>();
  int done = 0;
  source->clip = "short";
  source->onFinished = [&] { ++done; };
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  StepFrames(8);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(done, 1);

  source->clip = "long";
  source->loop = true;
  source->Play();
  // A loop would not end by itself, so an idle source here shows that deactivating the object
  // stopped it.
  object->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio().activeVoiceCount(), 0);
}

TEST(Wav, RoundTripsAndRefusesWhatItCannotPlay) {
  PcmSound stereo;
  stereo.sampleRate = 44100;
  stereo.channels = 2;
  stereo.samples = {0, -1, 32767, -32768, 1234, -4321};
  auto bytes = platform::EncodeWav(stereo);
  auto back = platform::ParseWav(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->sampleRate, 44100);
  EXPECT_EQ(back->channels, 2);
  EXPECT_EQ(back->samples, stereo.samples);
  // Six samples in two channels make three frames.
  EXPECT_EQ(back->frameCount(), 3u);

  auto eightBit = bytes;
  eightBit[34] = 8;  // bits per sample
  auto truncated = bytes;
  truncated.resize(bytes.size() - 3);  // half a frame missing at the end
  // Without its first four bytes the data no longer begins with the RIFF tag.
  std::vector<uint8_t> notWav(bytes.begin() + 4, bytes.end());

  std::string error;
  EXPECT_FALSE(platform::ParseWav(eightBit, &error));
  EXPECT_NE(error.find("16-bit"), std::string::npos);
  EXPECT_FALSE(platform::ParseWav(notWav, &error));
  auto partial = platform::ParseWav(truncated);
  ASSERT_TRUE(partial);
  // A stereo 16-bit frame takes 4 bytes. Of the 12 bytes of sound 9 are left, which hold two whole
  // frames; the odd byte is dropped and the data is still accepted.
  EXPECT_EQ(partial->frameCount(), 2u);
}

}  // namespace

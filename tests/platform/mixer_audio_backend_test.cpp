/*
 * Checks the SDL mixer backend with a driver that cannot open and with SDL's dummy driver, chosen
 * through an environment variable set before the device is opened and removed in TearDown.
 */
#include <cstdlib>

#include "platform/audio.h"
#include "platform/sdl/mixer_audio_backend.h"
#include "support/engine_fixture.h"

namespace {

class MixerAudioBackendTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    EngineTest::TearDown();  // closes the device before the driver setting goes
    unsetenv("SDL_AUDIODRIVER");
  }
};

TEST_F(MixerAudioBackendTest, WithoutADeviceTheGameStaysOnTheSilentBackend) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  // A failed install leaves the silent backend in place and logs the reason.
  EXPECT_FALSE(platform::sdl::InstallMixerAudio());
  EXPECT_STREQ(platform::AudioEngine::Instance().backend().Name(), "silent");
  EXPECT_TRUE(LogContains("no sound device"));
}

TEST_F(MixerAudioBackendTest, DummyDevicePlaysLoopsUntilStopped) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto backend = platform::sdl::OpenMixerAudioBackend(4, &error);
  // Skips rather than fails, since an SDL build may lack this driver.
  if (!backend) GTEST_SKIP() << "SDL dummy audio driver unavailable: " << error;
  ASSERT_EQ(backend->VoiceCount(), 4);

  platform::PcmSound pcm;
  pcm.samples.assign(2205, 1000);
  backend->LoadClip("hum", pcm);
  // Looping keeps the voice busy, so it cannot end by itself before the check.
  backend->Play(1, "hum", true, 0.5f);
  EXPECT_TRUE(backend->IsPlaying(1));
  EXPECT_FALSE(backend->IsPlaying(0));
  backend->Stop(1);
  EXPECT_FALSE(backend->IsPlaying(1));

  backend->Play(2, "not_loaded", true, 1.f);
  EXPECT_FALSE(backend->IsPlaying(2));
  // Unloading a clip that is playing must halt it before its memory goes.
  backend->Play(3, "hum", true, 1.f);
  backend->UnloadClip("hum");
  EXPECT_FALSE(backend->IsPlaying(3));
}

}  // namespace

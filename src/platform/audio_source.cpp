/*
 * Forwards to the shared AudioEngine and remembers one playback by its handle, so the source owns
 * no voice and asks the engine whether its sound still runs.
 */
#include "platform/audio_source.h"

namespace platform {

void AudioSource::Play() {
  AudioEngine& audio = AudioEngine::Instance();
  audio.Stop(voice_);
  PlayRequest request{clip, outputAudioMixerGroup, loop, volume_};
  // Through a copy: the callback may replace onFinished or play this source again.
  request.onFinished = [this] {
    if (auto done = onFinished) done();
  };
  voice_ = audio.Play(request);
}

void AudioSource::Stop() {
  if (voice_) AudioEngine::Instance().Stop(voice_);
  voice_ = {};
}

bool AudioSource::isPlaying() const {
  return voice_ && AudioEngine::Instance().IsPlaying(voice_);
}

void AudioSource::SetVolume(float volume) {
  // Kept even without a voice, so that the next Play starts with it.
  volume_ = volume;
  if (voice_) AudioEngine::Instance().SetVolume(voice_, volume);
}

float AudioSource::clipLength() const {
  return AudioEngine::Instance().ClipLength(clip);
}

}  // namespace platform

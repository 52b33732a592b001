#pragma once
// The SDL_mixer sound backend. Kept behind a plain factory so no SDL type leaves this folder.

#include <memory>
#include <string>

#include "platform/audio.h"

namespace platform::sdl {

// Opens the default audio device (or the one SDL_AUDIODRIVER names) with `voices` mixing
// channels. Null, with the reason in `error`, when there is no usable device.
std::unique_ptr<AudioBackend> OpenMixerAudioBackend(int voices = AudioEngine::kDefaultMaxVoices,
                                                    std::string* error = nullptr);

// Puts the mixer backend on the engine's audio; without a device the silent backend stays and
// the log says why. Returns whether a device was opened.
bool InstallMixerAudio();

}  // namespace platform::sdl

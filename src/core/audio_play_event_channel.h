#pragma once
// A sound channel: raising it plays its own clip through whatever the sound manager assigned.
// Held by every component that plays an effect or a music track; until the sound manager has
// assigned its callable, raising does nothing.

#include "core/audio_clip.h"
#include "core/event_channel_base.h"
#include "core/listener.h"

class AudioPlayEventChannel final : public EventChannelBase {
 public:
  using ListenerType = Listener<const AudioClip&>;
  static constexpr ChannelKind kKind = ChannelKind::AudioPlay;

  using EventChannelBase::EventChannelBase;
  ChannelKind Kind() const override { return kKind; }

  AudioClip clip;
  ListenerType OnEventRaised;  // one callable, assigned by the sound manager; empty until then

  void RaiseEvent() {
    if (OnEventRaised) OnEventRaised(clip);
  }
};

#pragma once
// The game's sounds, each a function that renders it. Effects are short and bright so they cut
// through the music at low volume on a phone speaker; the music loops are seamless.

#include <functional>
#include <string>
#include <vector>

#include "dsp.h"

namespace synth {

struct SoundDef {
  std::string name;  // clip name = file name without ".wav"
  std::function<Buffer()> render;
  float peak;  // linear peak after normalising
};

const std::vector<SoundDef>& Effects();
const std::vector<SoundDef>& MusicTracks();

}  // namespace synth

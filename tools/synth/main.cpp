// Writes the game's sounds as 16-bit mono WAV files:  snackbar_synth <folder> [name...]
// With names, only those sounds are written.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/wav.h"
#include "sounds.h"

namespace {

// Samples beyond -1..1 are clamped before scaling, since a larger value would not fit in int16_t;
// full scale maps to -32767..32767.
platform::PcmSound ToPcm(const synth::Buffer& b) {
  platform::PcmSound pcm;
  pcm.sampleRate = synth::kRate;
  pcm.channels = 1;
  pcm.samples.reserve(b.size());
  for (float v : b.s) {
    float c = std::fmax(-1.f, std::fmin(1.f, v));
    pcm.samples.push_back(static_cast<int16_t>(std::lround(c * 32767.f)));
  }
  return pcm;
}

}  // namespace

// Returns 2 when no folder is given, 1 when a file cannot be written or no sound matches the
// names, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output folder> [sound name...]\n", argv[0]);
    return 2;
  }
  std::filesystem::path folder = argv[1];
  std::vector<std::string> only(argv + 2, argv + argc);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);

  // A copy, because Effects() returns a shared list that must not gain the music tracks.
  std::vector<synth::SoundDef> all = synth::Effects();
  for (const auto& m : synth::MusicTracks()) all.push_back(m);
  int written = 0;
  for (const auto& def : all) {
    if (!only.empty() && std::find(only.begin(), only.end(), def.name) == only.end()) continue;
    synth::Buffer b = def.render();
    b.Normalize(def.peak);
    // The name prefix alone marks a loop: a track named without it would have both ends faded to
    // zero, leaving a dip at each repeat.
    bool isMusic = def.name.rfind("music_", 0) == 0;
    if (!isMusic) b.Declick();  // loops must keep their first and last samples as they are
    auto path = folder / (def.name + ".wav");
    if (!platform::WriteWav(path, ToPcm(b))) {
      std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
      return 1;
    }
    std::printf("%-14s %6.2f s\n", def.name.c_str(), b.size() / double(synth::kRate));
    ++written;
  }
  if (written == 0) {
    std::fprintf(stderr, "no sound of that name\n");
    return 1;
  }
  return 0;
}

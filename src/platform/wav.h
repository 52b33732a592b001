#pragma once
// 16-bit PCM WAV files: the one sound format the game ships. The engine reads them into clips;
// the sound tool writes them. Other encodings (8-bit, float, compressed) are refused rather
// than guessed at, so a bad file shows up as a clear log line instead of noise.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct PcmSound {
  int sampleRate = 22050;
  int channels = 1;
  std::vector<int16_t> samples;  // interleaved frames

  size_t frameCount() const { return channels > 0 ? samples.size() / channels : 0; }
  float lengthSeconds() const {
    return sampleRate > 0 ? static_cast<float>(frameCount()) / static_cast<float>(sampleRate) : 0.f;
  }
};

// Parses a WAV image; on failure returns nothing and says why in `error` when given.
std::optional<PcmSound> ParseWav(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
std::optional<PcmSound> ReadWav(const std::filesystem::path& path, std::string* error = nullptr);

std::vector<uint8_t> EncodeWav(const PcmSound& sound);
bool WriteWav(const std::filesystem::path& path, const PcmSound& sound);

}  // namespace platform

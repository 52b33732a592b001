/*
 * Converts between WAV bytes and PcmSound. Reading walks the RIFF chunks in file order, takes the
 * layout from the format chunk and returns at the first data chunk, so later chunks are never
 * looked at. Writing emits a fixed 44-byte header followed by the samples. Numbers are assembled
 * byte by byte as little-endian, so the result does not depend on the host's byte order. The file
 * functions only wrap the in-memory ones.
 */
#include "platform/wav.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

uint32_t ReadU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t ReadU16(const uint8_t* p) {
  return uint16_t(p[0] | p[1] << 8);
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

std::optional<PcmSound> Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

std::optional<PcmSound> ParseWav(const std::vector<uint8_t>& bytes, std::string* error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return Fail(error, "not a RIFF/WAVE file");
  }
  PcmSound sound;
  bool haveFormat = false;
  size_t pos = 12;
  // A chunk needs its 8-byte header (tag and size) to be present; fewer leftover bytes end the
  // walk.
  while (pos + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + pos;
    uint32_t size = ReadU32(chunk + 4);
    size_t body = pos + 8;
    // Writers disagree on whether a truncated last chunk is legal; take what is there.
    size_t available = std::min<size_t>(size, bytes.size() - body);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // The fields read below end at byte 16 of the body, so this check keeps them inside the
      // buffer.
      if (available < 16) return Fail(error, "format chunk too short");
      uint16_t format = ReadU16(chunk + 8);
      sound.channels = ReadU16(chunk + 10);
      sound.sampleRate = static_cast<int>(ReadU32(chunk + 12));
      uint16_t bits = ReadU16(chunk + 22);
      // 0xFFFE (extensible) carries plain PCM in the common case.
      if ((format != 1 && format != 0xFFFE) || bits != 16) {
        return Fail(error, "only 16-bit PCM is supported (format " + std::to_string(format) + ", " +
                               std::to_string(bits) + " bits)");
      }
      // The later division by the frame size relies on at least one channel.
      if (sound.channels < 1 || sound.channels > 2 || sound.sampleRate <= 0) {
        return Fail(error, "unsupported channel count or sample rate");
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return Fail(error, "data chunk before format chunk");
      size_t frameBytes = 2 * static_cast<size_t>(sound.channels);
      // Whole frames only: 10 available bytes of stereo give 10 / 4 = 2 frames, so 4 samples, and
      // the last 2 bytes are dropped.
      size_t count = available / frameBytes * sound.channels;
      sound.samples.resize(count);
      for (size_t i = 0; i < count; ++i) {
        sound.samples[i] = static_cast<int16_t>(ReadU16(bytes.data() + body + 2 * i));
      }
      return sound;
    }
    // Steps by the declared size, not the available one, so a truncated chunk moves past the end
    // and stops the loop. A size of 5 advances 6 bytes.
    pos = body + size + (size & 1);  // chunks are padded to even sizes
  }
  return Fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

std::optional<PcmSound> ReadWav(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, "cannot open " + path.filename().string());
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  return ParseWav(bytes, error);
}

std::vector<uint8_t> EncodeWav(const PcmSound& sound) {
  const uint32_t dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
  const uint16_t channels = static_cast<uint16_t>(sound.channels);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 header bytes minus 8 is 36.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);
  PutU16(out, channels);
  PutU32(out, static_cast<uint32_t>(sound.sampleRate));
  // Bytes per second, then bytes per frame: 22050 Hz mono gives 44100 and 2.
  PutU32(out, static_cast<uint32_t>(sound.sampleRate) * channels * 2);
  PutU16(out, static_cast<uint16_t>(channels * 2));
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (int16_t s : sound.samples) PutU16(out, static_cast<uint16_t>(s));
  return out;
}

bool WriteWav(const std::filesystem::path& path, const PcmSound& sound) {
  std::vector<uint8_t> bytes = EncodeWav(sound);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace platform

#pragma once
// Where game code reads remote configuration values as text. The remote configuration service
// installs itself here once it exists; until then every key answers its registered default, so
// the play scene behaves as on a first run without a network.

#include <memory>
#include <string>
#include <string_view>

class RemoteConfigSource {
 public:
  static constexpr std::string_view REMOTE_CONFIG_AB_MUSIC_ID = "music_background_ab";

  virtual ~RemoteConfigSource() = default;

  // The value of `key` as text: the default "0" for the music experiment, "" for unknown keys.
  virtual std::string GetRemoteConfigStringValue(std::string_view key) const;
  virtual std::string GetRemoteConfigMusic() const {
    return GetRemoteConfigStringValue(REMOTE_CONFIG_AB_MUSIC_ID);
  }

  static const RemoteConfigSource& Current();
  // Null restores the defaults.
  static void Install(std::shared_ptr<const RemoteConfigSource> source);
};

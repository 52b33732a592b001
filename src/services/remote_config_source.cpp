/*
 * Holds the one installed source and hands it to readers, falling back to a static base object
 * that knows just the built-in defaults.
 */
#include "services/remote_config_source.h"

namespace {

std::shared_ptr<const RemoteConfigSource>& Installed() {
  static std::shared_ptr<const RemoteConfigSource> source;
  return source;
}

}  // namespace

std::string RemoteConfigSource::GetRemoteConfigStringValue(std::string_view key) const {
  return key == REMOTE_CONFIG_AB_MUSIC_ID ? "0" : "";
}

const RemoteConfigSource& RemoteConfigSource::Current() {
  static const RemoteConfigSource defaults;
  const auto& source = Installed();
  // Use the reference before the next Install, which may release the source behind it.
  return source ? *source : defaults;
}

void RemoteConfigSource::Install(std::shared_ptr<const RemoteConfigSource> source) {
  Installed() = std::move(source);
}

/*
 * Serves configuration values from two maps, the activated one before the defaults, and installs
 * itself as the source that game code reads. LoadRemoteConfig sets the defaults, then reads the
 * file at once if the saved flag is set, or else starts a routine that reads it a frame later.
 * Both ways go through ReadServer, and a good read replaces the activated map whole before the
 * music value is copied out.
 */
#include "services/remote_config_manager.h"

#include "data/data_manager.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/storage.h"
#include "services/ga_log.h"

namespace {

constexpr uint64_t kMaxFileBytes = 64 * 1024;

// Not owned: the component removes itself before it goes.
std::shared_ptr<const RemoteConfigSource> Unowned(const RemoteConfigSource* source) {
  // The deleter does nothing, so dropping the last pointer does not free the component. The
  // pointer is valid just while the component lives, so OnDestroy has to uninstall it.
  return std::shared_ptr<const RemoteConfigSource>(source, [](const RemoteConfigSource*) {});
}

}  // namespace

void RemoteConfigManager::Awake() {
  instance_ = this;
  RemoteConfigSource::Install(Unowned(this));
}

void RemoteConfigManager::OnDestroy() {
  // A newer component may have taken over in Awake; this one must then leave the instance and the
  // installed source alone, or it would remove its successor.
  if (instance_ == this) {
    instance_ = nullptr;
    RemoteConfigSource::Install(nullptr);
  }
}

void RemoteConfigManager::LoadRemoteConfig() {
  defaults_ = {{std::string(REMOTE_CONFIG_AB_MUSIC_ID), "0"}};
  platform::Log::Debug("RemoteConfig configured and ready!");
  GALog::LogEventABTest();
  FireBaseData& flag = DataManager::Instance().LocalData().FireBaseData();
  if (flag.IsFetchDataRemoteConfig()) {
    // The service keeps what it fetched on the device; the local one keeps it in the file.
    std::map<std::string, std::string> stored;
    std::string error;
    // A failed read still goes on to LoadAllRemoteConfig, which takes the default "0" for the
    // music when nothing has been activated.
    if (ReadServer(&stored, &error)) activated_ = std::move(stored);
    LoadAllRemoteConfig();
    return;
  }
  FetchDataAsync();
}

void RemoteConfigManager::FetchDataAsync() {
  platform::Log::Debug("Fetching data...");
  FireBaseData& flag = DataManager::Instance().LocalData().FireBaseData();
  // Set as the fetch starts, not when it succeeds, so a failed fetch is not started again on a run
  // that finds the flag saved; that run reads the file directly.
  flag.SetLoadRemoteConfig(true);
  DataManager::MarkDataChange();
  fetchPending_ = true;
  StartRoutine([](RemoteConfigManager* self) -> platform::Routine {
    co_await platform::NextFrame{};
    std::map<std::string, std::string> fetched;
    std::string error;
    const bool ok = self->ReadServer(&fetched, &error);
    if (ok) self->activated_ = std::move(fetched);
    self->FetchComplete(ok ? FetchStatus::Success : FetchStatus::Failure, error);
  }(this));
}

void RemoteConfigManager::FetchComplete(FetchStatus status, const std::string& error) {
  fetchPending_ = false;
  switch (status) {
    case FetchStatus::Success:
      platform::Log::Debug("Fetch completed successfully!");
      platform::Log::Debug("Remote data loaded and ready (last fetch time now).");
      LoadAllRemoteConfig();
      break;
    case FetchStatus::Failure:
      platform::Log::Debug("Fetch encountered an error.");
      platform::Log::Debug("Fetch failed for unknown reason: " + error);
      break;
    case FetchStatus::Pending:
      platform::Log::Debug("Latest Fetch call still pending.");
      break;
  }
}

bool RemoteConfigManager::ReadServer(std::map<std::string, std::string>* values,
                                     std::string* error) const {
  const std::filesystem::path file = platform::Storage::PathFor(std::string(kFileName));
  if (!platform::Storage::Exists(file)) {
    *error = "no " + std::string(kFileName);
    return false;
  }
  const platform::Storage::ReadResult read = platform::Storage::Read(file, kMaxFileBytes);
  if (!read.ok) {
    *error = read.error;
    return false;
  }
  // With exceptions switched off a syntax error gives a discarded value, which is not an object,
  // so the check below catches both broken JSON and a wrong top-level type.
  const platform::Json json = platform::Json::parse(read.bytes, nullptr, false);
  if (!json.is_object()) {
    // Written by hand: say which file is wrong, and play on with the defaults.
    *error = std::string(kFileName) + ": not a JSON object of key -> value";
    platform::Log::Warning("remote config: " + *error);
    return false;
  }
  // Numbers and booleans are kept as their JSON text: 1 becomes "1" and true becomes "true". A
  // null, array or nested object is skipped with a warning, and the remaining keys still load.
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      (*values)[key] = value.get<std::string>();
    } else if (value.is_number_integer() || value.is_boolean() || value.is_number()) {
      (*values)[key] = value.dump();
    } else {
      platform::Log::Warning("remote config: " + std::string(kFileName) + ": field \"" + key +
                             "\" is not a text, number or bool; its default applies");
    }
  }
  return true;
}

std::string RemoteConfigManager::GetRemoteConfigMusic() const {
  // Until the value has loaded the registered default plays.
  return remote_config_music.empty() ? GetRemoteConfigStringValue(REMOTE_CONFIG_AB_MUSIC_ID)
                                     : remote_config_music;
}

std::string RemoteConfigManager::GetRemoteConfigStringValue(std::string_view key) const {
  const std::string k(key);
  if (auto it = activated_.find(k); it != activated_.end()) return it->second;
  if (auto it = defaults_.find(k); it != defaults_.end()) return it->second;
  return RemoteConfigSource::GetRemoteConfigStringValue(key);
}

void RemoteConfigManager::LoadAllRemoteConfig() {
  remote_config_music = GetRemoteConfigStringValue(REMOTE_CONFIG_AB_MUSIC_ID);
}

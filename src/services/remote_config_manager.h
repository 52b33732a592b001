#pragma once
// The remote configuration: one experiment, which background track the play scene plays. The
// local service's server is the file remote_config.json in the data folder: a JSON object of
// key -> value. Without it the registered defaults apply. The fetch runs once per installation
// (the saved isFetchDataRemote flag); its result arrives a frame later, as a network answer
// would. Later runs read what the service holds at once.

#include <map>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "services/remote_config_source.h"

class RemoteConfigManager : public platform::Component, public RemoteConfigSource {
 public:
  static constexpr std::string_view kFileName = "remote_config.json";

  // Set to the last created component; null when it is gone.
  static RemoteConfigManager* Instance() { return instance_; }

  std::string remote_config_music;  // empty until loaded

  void Awake() override;
  void OnDestroy() override;

  // The start-up entry point: defaults, the analytics line, then the fetch or the stored values.
  void LoadRemoteConfig();
  // The loaded value, else the default.
  std::string GetRemoteConfigMusic() const override;
  // The service's value: the fetched and activated one, else the registered default.
  std::string GetRemoteConfigStringValue(std::string_view key) const override;
  void LoadAllRemoteConfig();

  // A fetch was started and has not answered yet.
  bool FetchPending() const { return fetchPending_; }

 private:
  enum class FetchStatus { Success, Failure, Pending };

  void FetchDataAsync();
  void FetchComplete(FetchStatus status, const std::string& error);
  // The server's answer: the file's values, or why there are none.
  bool ReadServer(std::map<std::string, std::string>* values, std::string* error) const;

  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> activated_;
  bool fetchPending_ = false;

  static inline RemoteConfigManager* instance_ = nullptr;
};

#pragma once
// Notifications on the desktop through libnotify, loaded when the game starts so that neither
// the build nor a machine without the library depends on it: without it, or without a
// notification daemon to talk to, due notifications are only logged and recorded.

#include <memory>
#include <string>
#include <vector>

#include "platform/notifications.h"

namespace platform {

class LibnotifyPresenter final : public NotificationPresenter {
 public:
  static constexpr const char* kLibrary = "libnotify.so.4";

  // Null when `library` cannot be loaded or will not start; why is logged once per process.
  static std::unique_ptr<LibnotifyPresenter> Load(const std::string& appName,
                                                  const std::string& library = kLibrary);
  ~LibnotifyPresenter() override;
  LibnotifyPresenter(const LibnotifyPresenter&) = delete;
  LibnotifyPresenter& operator=(const LibnotifyPresenter&) = delete;

  bool Show(const LocalNotification& notification) override;
  void CloseAll() override;

 private:
  struct Api;
  explicit LibnotifyPresenter(std::unique_ptr<Api> api);

  std::unique_ptr<Api> api_;
  std::vector<void*> shown_;  // NotifyNotification objects we still hold a reference to
};

}  // namespace platform

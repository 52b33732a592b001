#pragma once
// Notifications on the desktop through libnotify, loaded when the game starts so that neither
// the build nor a machine without the library depends on it: without it, or without a
// notification daemon to talk to, due notifications are only logged and recorded.

#include <functional>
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

  // Run when the player clicks a shown notification, as tapping one opens the game on a phone.
  void SetOnOpen(std::function<void()> onOpen) { onOpen_ = std::move(onOpen); }
  // Takes in the desktop's answers (a click) without waiting; the game loop calls it every
  // frame, so `onOpen` runs on the main thread.
  void Pump();

 private:
  struct Api;
  explicit LibnotifyPresenter(std::unique_ptr<Api> api);
  static void Clicked(void* notification, char* action, void* self);

  std::unique_ptr<Api> api_;
  std::vector<void*> shown_;  // NotifyNotification objects we still hold a reference to
  std::function<void()> onOpen_;
};

}  // namespace platform

#include "platform/libnotify_presenter.h"

#include <dlfcn.h>

#include "platform/log.h"

namespace platform {

// The few GLib and libnotify entry points the game needs, by their C signatures.
struct LibnotifyPresenter::Api {
  using Init = int (*)(const char* appName);
  using New = void* (*)(const char* summary, const char* body, const char* icon);
  using ShowFn = int (*)(void* notification, void** error);
  using Close = int (*)(void* notification, void** error);
  using Unref = void (*)(void* object);
  using ActionFn = void (*)(void* notification, char* action, void* userData);
  using AddAction = void (*)(void* notification, const char* action, const char* label,
                             ActionFn callback, void* userData, void (*freeFn)(void*));
  using Iterate = int (*)(void* context, int mayBlock);

  void* handle = nullptr;
  Init init = nullptr;
  New create = nullptr;
  ShowFn show = nullptr;
  Close close = nullptr;  // optional: without it, shown ones stay until dismissed
  Unref unref = nullptr;
  AddAction addAction = nullptr;  // optional, with iterate: without them a click only dismisses
  Iterate iterate = nullptr;
};

namespace {

bool reported = false;

void ReportOnce(const std::string& message) {
  if (reported) return;
  reported = true;
  Log::Info(message);
}

template <class Fn>
Fn Symbol(void* handle, const char* name) {
  return reinterpret_cast<Fn>(dlsym(handle, name));
}

}  // namespace

std::unique_ptr<LibnotifyPresenter> LibnotifyPresenter::Load(const std::string& appName,
                                                             const std::string& library) {
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    ReportOnce("desktop notifications unavailable (" + std::string(why ? why : library) +
               "): notifications are logged only");
    return nullptr;
  }
  auto api = std::make_unique<Api>();
  api->handle = handle;
  api->init = Symbol<Api::Init>(handle, "notify_init");
  api->create = Symbol<Api::New>(handle, "notify_notification_new");
  api->show = Symbol<Api::ShowFn>(handle, "notify_notification_show");
  api->close = Symbol<Api::Close>(handle, "notify_notification_close");
  api->unref = Symbol<Api::Unref>(handle, "g_object_unref");
  api->addAction = Symbol<Api::AddAction>(handle, "notify_notification_add_action");
  api->iterate = Symbol<Api::Iterate>(handle, "g_main_context_iteration");
  if (!api->init || !api->create || !api->show || !api->unref) {
    dlclose(handle);
    ReportOnce("desktop notifications unavailable (" + library +
               " lacks the notify calls): notifications are logged only");
    return nullptr;
  }
  if (!api->init(appName.c_str())) {
    // GLib is loaded by now and does not unload cleanly: the handle stays open.
    ReportOnce("desktop notifications unavailable (" + library +
               " would not start): notifications are logged only");
    return nullptr;
  }
  ReportOnce("desktop notifications through " + library);
  return std::unique_ptr<LibnotifyPresenter>(new LibnotifyPresenter(std::move(api)));
}

LibnotifyPresenter::LibnotifyPresenter(std::unique_ptr<Api> api) : api_(std::move(api)) {}

LibnotifyPresenter::~LibnotifyPresenter() {
  // Shown ones stay on the desktop after the game quits; only our references go.
  for (void* n : shown_) api_->unref(n);
}

bool LibnotifyPresenter::Show(const LocalNotification& notification) {
  // The icon names belong to a phone's icon set; the desktop shows the game's name instead.
  void* n = api_->create(notification.title.c_str(), notification.text.c_str(), nullptr);
  if (!n) return false;
  // "default" is the click on the notification itself; daemons without actions ignore it.
  if (api_->addAction && api_->iterate) {
    api_->addAction(n, "default", "Open", &LibnotifyPresenter::Clicked, this, nullptr);
  }
  if (!api_->show(n, nullptr)) {
    // No daemon answered (no session bus, nothing listening): the caller logs it instead.
    api_->unref(n);
    return false;
  }
  shown_.push_back(n);
  return true;
}

void LibnotifyPresenter::CloseAll() {
  for (void* n : shown_) {
    if (api_->close) api_->close(n, nullptr);
    api_->unref(n);
  }
  shown_.clear();
}

void LibnotifyPresenter::Pump() {
  if (!api_->iterate) return;
  // The desktop's replies arrive on GLib's default main context, which nothing else runs. A
  // bound keeps a flood of them from holding up the frame.
  for (int i = 0; i < 16 && api_->iterate(nullptr, 0); ++i) {
  }
}

void LibnotifyPresenter::Clicked(void* /*notification*/, char* /*action*/, void* self) {
  auto* presenter = static_cast<LibnotifyPresenter*>(self);
  if (presenter->onOpen_) presenter->onOpen_();
}

}  // namespace platform

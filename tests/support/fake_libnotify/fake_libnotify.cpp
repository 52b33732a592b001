// Stands in for libnotify and the GLib calls the game makes of it, so the desktop presenter can
// be loaded and clicked without a session bus or a notification daemon. A click the test asks
// for waits, as a real one does, until the game runs GLib's main context.
// Built twice: once with actions and once without, as an old libnotify would be.

#include <deque>
#include <string>
#include <vector>

namespace {

using ActionFn = void (*)(void* notification, char* action, void* userData);

struct FakeNotification {
  std::string summary;
  std::string action;
  ActionFn callback = nullptr;
  void* userData = nullptr;
  bool closed = false;
};

std::vector<FakeNotification*> shown;
std::deque<FakeNotification*> clicks;

}  // namespace

extern "C" {

int notify_init(const char* /*appName*/) {
  return 1;
}

void* notify_notification_new(const char* summary, const char* /*body*/, const char* /*icon*/) {
  auto* n = new FakeNotification;
  n->summary = summary ? summary : "";
  return n;
}

int notify_notification_show(void* notification, void** /*error*/) {
  shown.push_back(static_cast<FakeNotification*>(notification));
  return 1;
}

int notify_notification_close(void* notification, void** /*error*/) {
  static_cast<FakeNotification*>(notification)->closed = true;
  return 1;
}

void g_object_unref(void* notification) {
  auto* n = static_cast<FakeNotification*>(notification);
  std::erase(shown, n);
  std::erase(clicks, n);
  delete n;
}

#ifndef FAKE_LIBNOTIFY_WITHOUT_ACTIONS
void notify_notification_add_action(void* notification, const char* action, const char* /*label*/,
                                    ActionFn callback, void* userData, void (* /*free*/)(void*)) {
  auto* n = static_cast<FakeNotification*>(notification);
  n->action = action;
  n->callback = callback;
  n->userData = userData;
}

// One queued click per call, as GLib dispatches one source per iteration.
int g_main_context_iteration(void* /*context*/, int /*mayBlock*/) {
  if (clicks.empty()) return 0;
  FakeNotification* n = clicks.front();
  clicks.pop_front();
  if (n->callback && n->action == "default") n->callback(n, n->action.data(), n->userData);
  return 1;
}
#endif

// For the test: the player clicks the shown notification `index` (0 is the first still held);
// false when there is none, or it was closed.
bool fake_libnotify_click(int index) {
  if (index < 0 || index >= static_cast<int>(shown.size()) || shown[index]->closed) return false;
  clicks.push_back(shown[index]);
  return true;
}

int fake_libnotify_shown_count() {
  return static_cast<int>(shown.size());
}

}  // extern "C"

// The desktop notification service: its schedule, what it hands to the desktop and when, the
// fallback to logging when libnotify is not on the machine, and a click bringing the game back.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/libnotify_presenter.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/resources.h"
#include "platform/storage.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::Clock;
using platform::LocalNotification;

// Stands in for the desktop: takes what it is shown, or refuses it like a machine with no
// notification daemon.
struct StandInDesktop : platform::NotificationPresenter {
  // Set per test case: false makes Show refuse every notification, which is how the logging
  // fallback is reached while a presenter is still attached.
  bool accepts = true;
  std::vector<std::string> shown;
  bool closed = false;
  // A refused notification is not added to the list, so `shown` holds what was really on the
  // desktop, not what was attempted.
  bool Show(const LocalNotification& n) override {
    if (accepts) shown.push_back(n.title);
    return accepts;
  }
  // Raises a flag as well as emptying the list, because an empty list alone could not tell "taken
  // back" from "never shown".
  void CloseAll() override {
    closed = true;
    shown.clear();
  }
};

class DesktopNotificationsTest : public ::testing::Test {
 protected:
  // The data folder and the log sink are static, shared by the whole process, so each test points
  // them at itself here and TearDown has to put them back.
  void SetUp() override {
    // std::rand() is not seeded here and may repeat from one process to the next; the steady clock
    // count keeps two runs from landing in the same folder.
    dir_ = fs::temp_directory_path() /
           ("snackbar-notifications-" + std::to_string(std::rand()) + "-" +
            std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(dir_);
    platform::Storage::SetDataFolder(dir_);
    // The sink captures this fixture, so it must not stay installed after the test. Messages are
    // joined without a separator, which is enough for the substring searches below.
    platform::Log::SetSink([this](platform::LogLevel, std::string_view m) { log_ += m; });
  }
  // The sink and the data folder are released before the files go. Passing an error code to
  // remove_all keeps a failed deletion from throwing out of the teardown.
  void TearDown() override {
    platform::Log::SetSink({});
    platform::Storage::ResetDataFolder();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Builds the one notification used throughout; only its time varies. The title matters, since
  // the tests compare it with what reached the desktop and look for it in the log.
  static LocalNotification Due(Clock::TimePoint at) {
    LocalNotification n;
    n.channelId = "Offline Reward Notification";
    n.title = "The kitchen misses you";
    n.text = "Three hours of takings wait";
    n.fireTime = at;
    return n;
  }
  // Each recorded line: its action, and for a shown one whether the desktop took it.
  static std::vector<std::string> Recorded() {
    std::vector<std::string> lines;
    std::ifstream in(platform::Storage::PathFor(platform::RecordedNotifications::kFileName));
    std::string text;
    while (std::getline(in, text)) {
      const platform::Json line = platform::Json::parse(text);
      std::string entry = line["action"];
      // The "desktop" key is optional, so a line without it, such as "scheduled" or "cancelled",
      // stays a bare action, while a shown one becomes "shown desktop" or "shown logged".
      if (line.contains("desktop")) entry += line["desktop"].get<bool>() ? " desktop" : " logged";
      lines.push_back(entry);
    }
    return lines;
  }

  fs::path dir_;
  std::string log_;
  // An arbitrary fixed moment. The tests hand their times to Poll themselves, so hours of schedule
  // pass without waiting.
  const Clock::TimePoint start_ = Clock::TimePoint{} + 1000h;
};

// Runs one schedule against three desktops. A notification must appear exactly once and leave the
// pending list whether it was taken, refused or had no presenter at all.
TEST_F(DesktopNotificationsTest, ADueNotificationGoesToTheDesktopAtItsTimeOrIsLogged) {
  struct Case {
    const char* what;
    bool withDesktop;
    bool desktopAccepts;
    std::string recorded;
    const char* logged;
  };
  const Case cases[] = {
      {"the desktop takes it", true, true, "shown desktop", "notification on the desktop: "},
      {"no daemon answers", true, false, "shown logged", "notification: The kitchen"},
      {"no library", false, false, "shown logged", "notification: The kitchen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one data folder, so the previous case's record is removed; otherwise its
    // lines would be counted again in the comparison at the end.
    fs::remove(platform::Storage::PathFor(platform::RecordedNotifications::kFileName));
    log_.clear();
    // Declared before the service that will hold its address, so it is destroyed after it.
    StandInDesktop desktop;
    desktop.accepts = c.desktopAccepts;
    platform::RecordedNotifications service;
    if (c.withDesktop) service.SetPresenter(&desktop);
    service.Schedule(Due(start_ + 150min));
    // One minute short of the 150 scheduled: nothing may be shown and the entry must still be
    // pending.
    service.Poll(start_ + 149min);
    EXPECT_TRUE(desktop.shown.empty()) << "shown before its time";
    EXPECT_EQ(service.Pending().size(), 1u);
    service.Poll(start_ + 150min);
    // A later poll must not show it a second time, which is why one title and one "shown" line are
    // expected after two polls.
    service.Poll(start_ + 151min);
    EXPECT_EQ(desktop.shown, c.desktopAccepts ? std::vector<std::string>{"The kitchen misses you"}
                                              : std::vector<std::string>{});
    EXPECT_TRUE(service.Pending().empty());
    EXPECT_NE(log_.find(c.logged), std::string::npos) << log_;
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"scheduled", c.recorded}));
  }
}

TEST_F(DesktopNotificationsTest, ComingBackCancelsWhatIsPendingAndTakesBackWhatWasShown) {
  StandInDesktop desktop;
  platform::RecordedNotifications service;
  service.SetPresenter(&desktop);

  service.Schedule(Due(start_ + 10min));
  // Cancelled ten minutes before it is due. The poll at 20 minutes is past that time, so only the
  // cancellation can explain an empty desktop.
  service.CancelAll();
  service.Poll(start_ + 20min);
  EXPECT_TRUE(desktop.shown.empty()) << "shown after it was cancelled";
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"scheduled", "cancelled"}));

  service.Schedule(Due(start_ + 30min));
  service.Poll(start_ + 30min);
  ASSERT_EQ(desktop.shown.size(), 1u);
  // Nothing is pending any more at this point, yet the call must still reach the presenter's
  // CloseAll to take back what was already shown.
  service.CancelAll();
  EXPECT_TRUE(desktop.closed);
  EXPECT_TRUE(desktop.shown.empty()) << "still on the desktop after the game came back";

  service.Clear();
  service.Schedule(Due(start_ + 40min));
  service.Poll(start_ + 40min);
  // CancelAll emptied the list earlier, so the single title here can only come from the
  // notification scheduled after Clear, shown through the same presenter.
  EXPECT_EQ(desktop.shown, std::vector<std::string>{"The kitchen misses you"})
      << "clearing the schedule dropped the desktop";
}

TEST_F(DesktopNotificationsTest, AMissingLibraryLeavesTheLoggingServiceInPlace) {
  EXPECT_EQ(platform::LibnotifyPresenter::Load("Snackbar Tycoon", "libsnackbar-no-notify.so.0"),
            nullptr);
  // Whatever the first attempt logged is dropped, so the check that follows sees the second
  // attempt alone.
  log_.clear();
  EXPECT_EQ(platform::LibnotifyPresenter::Load("Snackbar Tycoon", "libsnackbar-no-notify.so.0"),
            nullptr);
  EXPECT_EQ(log_, "") << "the missing library was reported again";
  // A file that is there but is no libnotify is refused the same way.
  const fs::path fake = dir_ / "libnotify-fake.so";
  // The temporary stream closes at the end of this statement, so the text is on disk before Load
  // tries to open the file.
  std::ofstream(fake) << "not a shared object";
  EXPECT_EQ(platform::LibnotifyPresenter::Load("Snackbar Tycoon", fake.string()), nullptr);
}

// Follows a click from the library to the game's handler. The click itself must not call the
// handler; it waits for the next Pump, so the game is opened from its own frame.
TEST_F(DesktopNotificationsTest, ClickingAShownNotificationOpensTheGameOnItsNextFrame) {
  struct Case {
    const char* what;
    const char* library;
    bool withHandler;
    int opens;
  };
  const Case cases[] = {
      {"a library with actions", FAKE_LIBNOTIFY, true, 1},
      {"no one to open the game", FAKE_LIBNOTIFY, false, 0},
      {"an old library without actions: the click only dismisses", FAKE_LIBNOTIFY_WITHOUT_ACTIONS,
       true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<platform::LibnotifyPresenter> desktop =
        platform::LibnotifyPresenter::Load("Snackbar Tycoon tests", c.library);
    ASSERT_NE(desktop, nullptr);
    // Opening a library that is already loaded gives a handle to the same copy, so the click
    // function below acts on the state the presenter is using.
    void* fake = dlopen(c.library, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(fake, nullptr);
    auto click = reinterpret_cast<bool (*)(int)>(dlsym(fake, "fake_libnotify_click"));
    ASSERT_NE(click, nullptr);
    int opens = 0;
    if (c.withHandler) desktop->SetOnOpen([&opens] { ++opens; });

    // Pumping before anything was shown must be harmless, as the game does it on every frame.
    desktop->Pump();
    ASSERT_TRUE(desktop->Show(Due(start_)));
    desktop->Pump();
    EXPECT_EQ(opens, 0) << "opened without a click";
    ASSERT_TRUE(click(0));
    EXPECT_EQ(opens, 0) << "opened outside the game's frame";
    // Pumped twice after one click: the handler must run once, not once per frame.
    desktop->Pump();
    desktop->Pump();
    EXPECT_EQ(opens, c.opens);
    desktop->CloseAll();
    EXPECT_FALSE(click(0)) << "still on the desktop after the game came back";
    // The presenter goes first, while the test's own handle still keeps the library loaded.
    desktop.reset();
    dlclose(fake);
  }
}

TEST_F(DesktopNotificationsTest, TheInstalledLibraryLoadsAndStarts) {
  std::unique_ptr<platform::LibnotifyPresenter> desktop =
      platform::LibnotifyPresenter::Load("Snackbar Tycoon tests");
  if (!desktop) GTEST_SKIP() << "libnotify is not installed here";
  // Nothing shown yet: taking everything back is harmless.
  desktop->CloseAll();
  platform::RecordedNotifications service;
  service.SetPresenter(desktop.get());
  service.Schedule(Due(start_));
  // Polled at exactly the fire time, which already counts as due.
  service.Poll(start_);
  EXPECT_TRUE(service.Pending().empty()) << "a due notification is shown or logged either way";
  // Whether a daemon took it depends on the session the tests run in; say which.
  std::cout << "libnotify: " << Recorded().back() << '\n';
  // Takes back whatever a real daemon may have displayed, so the test leaves nothing on the
  // desktop.
  service.CancelAll();
}

}  // namespace

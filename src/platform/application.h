#pragma once
// Application-level state and notifications: frame rate, pause, resume, quit, reachability.

#include <csignal>

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
 public:
  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  static bool runInBackground() { return runInBackground_; }
  static void SetRunInBackground(bool run) { runInBackground_ = run; }
  static bool multiTouchEnabled() { return multiTouch_; }
  static void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }
  static bool isMobilePlatform() { return false; }
  static NetworkReachability internetReachability() { return reachability_; }
  static void SetInternetReachability(NetworkReachability r) { reachability_ = r; }
  static bool isPaused() { return paused_; }

  // Tells every component of both scenes (OnApplicationPause).
  static void Pause(bool paused);
  // Asks the main loop to stop; it sends the quit notification before it returns.
  static void Quit() { quitRequested_ = 1; }
  static bool quitRequested() { return quitRequested_ != 0; }
  // SIGTERM and SIGINT become a quit request, so the main loop ends through the quit
  // notification (and the save) instead of the process dying mid-play.
  static void HandleStopSignals();
  // The signal that asked to quit, or 0.
  static int stopSignal() { return stopSignal_; }
  static void RequestQuitFromSignal(int signal) {
    stopSignal_ = signal;
    quitRequested_ = 1;
  }

  static void Reset();

 private:
  static inline int targetFrameRate_ = 60;
  static inline bool runInBackground_ = false;
  static inline bool multiTouch_ = true;
  static inline bool paused_ = false;
  // Set from a signal handler: only these two are written there.
  static inline volatile std::sig_atomic_t quitRequested_ = 0;
  static inline volatile std::sig_atomic_t stopSignal_ = 0;
  static inline NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace platform

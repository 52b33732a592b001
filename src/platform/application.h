#pragma once
// Application-level state and notifications: frame rate, pause, resume, quit, reachability.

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
  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }

  static void Reset();

 private:
  static inline int targetFrameRate_ = 60;
  static inline bool runInBackground_ = false;
  static inline bool multiTouch_ = true;
  static inline bool paused_ = false;
  static inline bool quitRequested_ = false;
  static inline NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace platform

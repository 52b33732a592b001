#pragma once
// Where the "a popup was shown" analytics line goes. The analytics service installs its own
// sink; until it does, the line goes to a sink that drops it, so popups never need to know
// whether analytics exist.

#include <string>

enum class PopupType : int;

class PopupAnalytics {
 public:
  virtual ~PopupAnalytics() = default;
  virtual void LogUIAppear(const std::string& sceneName, PopupType popupType) = 0;

  // The installed sink, or the silent one.
  static PopupAnalytics& Current();
  // Not owned; null puts the silent sink back. Whoever installs a sink removes it before it
  // goes (tests, the analytics service at shutdown).
  static void Install(PopupAnalytics* sink);
};

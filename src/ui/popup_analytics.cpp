/*
 * Keeps one shared sink pointer and falls back to a static silent sink, so Current has something
 * to return before any Install.
 */
#include "ui/popup_analytics.h"

namespace {

class SilentPopupAnalytics final : public PopupAnalytics {
 public:
  void LogUIAppear(const std::string&, PopupType) override {}
};

SilentPopupAnalytics silent;
PopupAnalytics* installed = nullptr;

}  // namespace

PopupAnalytics& PopupAnalytics::Current() {
  return installed ? *installed : silent;
}

void PopupAnalytics::Install(PopupAnalytics* sink) {
  installed = sink;
}

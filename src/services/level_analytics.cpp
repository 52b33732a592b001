/*
 * Holds the installed sink and falls back to one that does nothing, so users of Current() need no
 * null check.
 */
#include "services/level_analytics.h"

namespace {

class SilentLevelAnalytics final : public LevelAnalytics {
 public:
  void LogLevelPassed(const LevelData&) override {}
};

SilentLevelAnalytics silent;
LevelAnalytics* installed = nullptr;

}  // namespace

LevelAnalytics& LevelAnalytics::Current() {
  return installed ? *installed : silent;
}

void LevelAnalytics::Install(LevelAnalytics* sink) {
  installed = sink;
}

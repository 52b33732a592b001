#pragma once
// Where the map progress lines of analytics go ("level_passed" when a map is completed, the
// offline revenue collected). The analytics service installs its own sink; until it does, the
// lines are dropped.

struct LevelData;

class LevelAnalytics {
 public:
  virtual ~LevelAnalytics() = default;
  // A map was completed; its record carries the play time and the visitor-gift count.
  virtual void LogLevelPassed(const LevelData& levelData) = 0;
  // The offline revenue was collected on this map; adsClaim: doubled by a watched video.
  virtual void LogOfflineReward(const LevelData& /*levelData*/, bool /*adsClaim*/) {}

  // The installed sink, or the silent one.
  static LevelAnalytics& Current();
  // Not owned; null puts the silent sink back.
  static void Install(LevelAnalytics* sink);
};

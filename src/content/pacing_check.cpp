// The pacing part of the content check (content/content_check.h).
#include "content/content_check.h"

#include <cstdio>
#include <string>

// Follows each run of map indices in order and adds every missed target to the problems of the map
// concerned. The limits themselves are allowed: with the default targets, a first map of exactly
// 10 or 20 minutes passes.
void CheckPacing(ContentCheckReport& report, const PacingTargets& targets) {
  auto fmt = [](double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return std::string(b);
  };
  // Ratios need the second decimal: 1.62 against a limit of 1.6 would otherwise read as 1.6 and
  // seem to be within it.
  auto fmt2 = [](double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return std::string(b);
  };
  for (const auto& run : report.themeRuns) {
    const EconomyEstimate* previous = nullptr;
    for (size_t n = 0; n < run.size(); ++n) {
      MapCheckResult& m = report.maps[run[n]];
      const EconomyEstimate& e = m.economy;
      auto problem = [&](const std::string& what) {
        m.problems.push_back({m.file, "economy", what});
      };
      // The figures of a run that stopped early cover only part of the map, so no target is
      // applied to them, and the next map is not compared with this one.
      if (!e.finished) {
        problem("a greedy player never fills the map: " + e.stuck);
        previous = nullptr;
        continue;
      }
      if (n == 0 &&
          (e.minutes < targets.firstMapMinMinutes || e.minutes > targets.firstMapMaxMinutes)) {
        problem("the first map takes " + fmt(e.minutes) + " min; aim for " +
                fmt(targets.firstMapMinMinutes) + " to " + fmt(targets.firstMapMaxMinutes));
      }
      if (previous && previous->minutes > 0) {
        // After a map of 15 minutes, one of 21 gives 1.40 and passes by default, while one of 30
        // gives 2.00 and is reported.
        const double ratio = e.minutes / previous->minutes;
        if (ratio < targets.nextMapMinRatio || ratio > targets.nextMapMaxRatio) {
          problem("takes " + fmt2(ratio) + " times as long as the map before; aim for " +
                  fmt2(targets.nextMapMinRatio) + " to " + fmt2(targets.nextMapMaxRatio));
        }
      }
      if (e.meanWait > targets.meanWaitMaxSeconds) {
        problem("something new is affordable every " + fmt(e.meanWait) + " s on average; aim for " +
                fmt(targets.meanWaitMaxSeconds) + " s or less");
      }
      if (e.longestWait > targets.longestWaitMaxSeconds) {
        problem("the longest stretch with nothing to buy is " + fmt(e.longestWait) +
                " s; keep it under " + fmt(targets.longestWaitMaxSeconds) + " s");
      }
      if (e.offlineMinutes < targets.offlineMinMinutes ||
          e.offlineMinutes > targets.offlineMaxMinutes) {
        problem("two hours away pay " + fmt(e.offlineMinutes) + " min of active play; aim for " +
                fmt(targets.offlineMinMinutes) + " to " + fmt(targets.offlineMaxMinutes));
      }
      if (e.giftMinutes < targets.giftMinMinutes || e.giftMinutes > targets.giftMaxMinutes) {
        problem("the visitor's gift is worth " + fmt(e.giftMinutes) +
                " min of active play; aim for " + fmt(targets.giftMinMinutes) + " to " +
                fmt(targets.giftMaxMinutes));
      }
      if (e.unlockGain < targets.unlockGainMin) {
        // The gain is a factor, shown as a percentage: 0.85 reads as 85.0 %.
        problem("opening a line can drop the income to " + fmt(100 * e.unlockGain) +
                " % of what it was; a new line should earn at least what the open ones do");
      }
      // A map that misses its targets still serves as the measure for the next. The pointer stays
      // valid because the loop only adds to the maps' problem lists and never to report.maps.
      previous = &e;
    }
  }
}

#pragma once
// What the built-in player sees appear, for the pacing of the first half hour: a newcomer
// should meet something new every couple of minutes, not fifty taps of the same level button.
// A novelty is one of: a line opened, a machine unboxed, a staff member unboxed, a seat group
// (table) unboxed, a star won, a map upgrade bought, a tutorial stage done, a new map. Level-ups
// alone are not novel. It is read from the map's save record, so it counts what the game did,
// whoever tapped.
//
// The watch keeps the longest stretch without anything new per map (from the map's start to the
// next map's start, or to now) and over the first `windowSeconds` of play (from the first
// map's start; a stretch still running counts up to now).

#include <optional>
#include <string>
#include <vector>

struct LevelData;

struct NoveltyCounts {
  int lines = 0;     // lines opened
  int machines = 0;  // machine boxes opened
  int stars = 0;     // stars over all lines
  int staff = 0;
  int seatGroups = 0;
  int upgrades = 0;
  int tutorialStage = 0;

  static NoveltyCounts Of(const LevelData& level);
  bool operator==(const NoveltyCounts&) const = default;
};

// The kinds that grew from `before` to `after`, each once, in the order of the fields ("line",
// "machine", "star", "staff", "seat group", "upgrade", "tutorial stage").
std::vector<std::string> NoveltiesBetween(const NoveltyCounts& before, const NoveltyCounts& after);

class NoveltyWatch {
 public:
  double windowSeconds = 30 * 60;

  struct MapStretch {
    int mapIndex = -1;
    double startTime = 0;
    double lastNovelty = 0;
    double longest = 0;  // closed stretches only; Longest() adds the running one
    std::optional<double> endTime;
  };

  // A new map starts now, with these counts (itself a novelty).
  void StartMap(int mapIndex, double now, const NoveltyCounts& counts);
  // Once a frame: the kinds that are new since the last call (empty when nothing is), recorded
  // at `now`.
  std::vector<std::string> Update(double now, const NoveltyCounts& counts);

  // The longest stretch without a novelty on the map of this record, up to its end or `now`.
  static double Longest(const MapStretch& map, double now);
  // The longest stretch within the first windowSeconds of play, up to `now`; none before the
  // first map started.
  std::optional<double> LongestInWindow(double now) const;
  // Whether `now` is past the window's end (the figure is final).
  bool WindowOver(double now) const;
  // Seconds since the last novelty.
  double SinceLast(double now) const { return now - last_; }

  const std::vector<MapStretch>& Maps() const { return maps_; }

 private:
  void Note(double now);

  std::vector<MapStretch> maps_;
  NoveltyCounts counts_;
  std::optional<double> windowStart_;
  double windowLongest_ = 0;
  double last_ = 0;
};

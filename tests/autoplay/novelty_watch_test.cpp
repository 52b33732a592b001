// What the built-in player counts as new, and the longest stretch without it per map and over
// the first half hour of a scripted run.

#include "autoplay/novelty_watch.h"

#include <gtest/gtest.h>

#include "data/level_data.h"

namespace {

using Kinds = std::vector<std::string>;

TEST(NoveltyCountsTest, ReadsWhatTheMapRecordHolds) {
  LevelData level(0);
  level.GetProductMachineData(0).SetLevel(2);
  level.GetProductMachineData(0).AddUnbox(0);
  level.GetProductMachineData(0).AddUnbox(1);
  level.GetProductMachineData(1);  // locked: neither a line nor a star
  level.GetProductMachineData(2).SetLevel(0);
  level.UnboxStaff(3);
  level.UnboxGroup(0);
  level.UnlockUpgrade(0);
  level.UnlockUpgrade(4);
  level.SetTutorialStage(5);
  const NoveltyCounts counts = NoveltyCounts::Of(level);
  EXPECT_EQ(counts, (NoveltyCounts{.lines = 2,
                                   .machines = 2,
                                   .stars = 2,
                                   .staff = 1,
                                   .seatGroups = 1,
                                   .upgrades = 2,
                                   .tutorialStage = 5}));
}

TEST(NoveltyCountsTest, NamesEachKindThatGrewOnce) {
  const NoveltyCounts base{1, 1, 0, 0, 0, 0, 2};
  struct Case {
    const char* what;
    NoveltyCounts after;
    Kinds kinds;
  };
  const Case cases[] = {
      {"nothing changed", base, {}},
      {"a line", {2, 1, 0, 0, 0, 0, 2}, {"line"}},
      {"two machines are one novelty", {1, 3, 0, 0, 0, 0, 2}, {"machine"}},
      {"a star and its machine", {1, 2, 1, 0, 0, 0, 2}, {"machine", "star"}},
      {"staff, a table, an upgrade and a tutorial step",
       {1, 1, 0, 1, 1, 1, 3},
       {"staff", "seat group", "upgrade", "tutorial stage"}},
      {"a count that fell is not new", {0, 1, 0, 0, 0, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NoveltiesBetween(base, c.after), c.kinds);
  }
}

TEST(NoveltyWatchTest, KeepsTheLongestStretchPerMapAndInTheWindow) {
  NoveltyWatch watch;
  watch.windowSeconds = 300;
  EXPECT_FALSE(watch.LongestInWindow(0));
  NoveltyCounts counts;
  watch.StartMap(0, 10, counts);
  counts.lines = 1;
  EXPECT_EQ(watch.Update(15, counts), Kinds{"line"});
  EXPECT_TRUE(watch.Update(16, counts).empty());
  // A level-up shows in no count; a tutorial step does.
  counts.tutorialStage = 1;
  EXPECT_EQ(watch.Update(95, counts), Kinds{"tutorial stage"});
  EXPECT_DOUBLE_EQ(*watch.LongestInWindow(95), 80);
  // A stretch still running counts up to now.
  EXPECT_DOUBLE_EQ(*watch.LongestInWindow(200), 105);
  EXPECT_DOUBLE_EQ(NoveltyWatch::Longest(watch.Maps()[0], 200), 105);
  counts.upgrades = 1;
  watch.Update(120, counts);
  // The next map is new in itself, and its record starts from its own counts.
  watch.StartMap(1, 220, NoveltyCounts{});
  ASSERT_EQ(watch.Maps().size(), 2u);
  EXPECT_DOUBLE_EQ(NoveltyWatch::Longest(watch.Maps()[0], 1000), 100)
      << "the finished map ends where the next began";
  EXPECT_EQ(watch.Update(230, NoveltyCounts{.lines = 1}), Kinds{"line"});
  // The window ends at 310: the stretch from 230 counts only to there, and a later long one
  // counts on its map but not in the window.
  EXPECT_FALSE(watch.WindowOver(309));
  EXPECT_TRUE(watch.WindowOver(310));
  EXPECT_DOUBLE_EQ(*watch.LongestInWindow(600), 100);
  watch.Update(600, NoveltyCounts{.lines = 1, .stars = 1});
  EXPECT_DOUBLE_EQ(*watch.LongestInWindow(900), 100);
  EXPECT_DOUBLE_EQ(NoveltyWatch::Longest(watch.Maps()[1], 900), 370);
}

}  // namespace

// The autoplayer's choice of perks: open lines below their top whose next level the gems pay,
// cheapest first.

#include "autoplay/perk_choice.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/local_data_custom.h"
#include "maps/map_manager.h"

namespace {

using Type = UpgradeMerchandiseType;
using Types = std::vector<Type>;

// A line opens once the line before it has a level. At levels 1, 0, 0 the third line is therefore
// absent although its unlock costs just 5 gems, and the second line's unlock at 15 comes before
// the first line's next level, which costs at least 20. With 19 gems that unlock alone remains.
TEST(PerkChoiceTest, OpenAffordableLinesCheapestFirst) {
  // Three lines: unlocks of 10, 15 and 5 gems, then 20 + 10 per level; two levels at most.
  MapManager catalogue;
  catalogue.upgradeMerchandises.resize(3);
  // The third unlock is the cheapest on purpose: at levels 2, 1, 0 it must come ahead of the
  // second line, so catalogue order alone would fail that row.
  const float unlocks[] = {10, 15, 5};
  for (size_t i = 0; i < 3; ++i) {
    UpgradeMerchandiseStats& line = catalogue.upgradeMerchandises[i];
    line.upgradeMerchandiseType = static_cast<Type>(i);
    line.unlockDiamondCost = unlocks[i];
    line.diamondUpgradeCostStats = {20, 10};
    line.maxLevel = 2;
  }
  struct Case {
    const char* what;
    std::vector<int> levels;
    float gems;
    Types wanted;
  };
  const Case cases[] = {
      {"a fresh save short of the first unlock", {0, 0, 0}, 9, {}},
      {"the first line only: the others wait for the line before",
       {0, 0, 0},
       100,
       {Type::CHANCE_TIPS}},
      {"the unlock of the next line before the first line's second level",
       {1, 0, 0},
       100,
       {Type::CHANCE_GEM_AD_REWARD, Type::CHANCE_TIPS}},
      {"what the gems do not pay is left", {1, 0, 0}, 19, {Type::CHANCE_GEM_AD_REWARD}},
      {"a line at its top is done",
       {2, 1, 0},
       100,
       {Type::AD_BOOSTER_EFFECT, Type::CHANCE_GEM_AD_REWARD}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalDataCustom local;
    // Saved levels pair with catalogue lines by position, so both lists need the same length.
    local.upgradeMerchandiseDatas.resize(3);
    for (size_t i = 0; i < 3; ++i) local.upgradeMerchandiseDatas[i].level = c.levels[i];
    local.diamond = c.gems;
    EXPECT_EQ(AffordablePerks(catalogue, local), c.wanted);
  }
}

// The rows set neither gems nor prices: the answer rests on levels against maxLevel. A line that
// cannot be opened yet still counts as left, unlike in the affordable list above.
TEST(PerkChoiceTest, PerksLeftUntilEveryLineIsAtItsTop) {
  MapManager catalogue;
  catalogue.upgradeMerchandises.resize(2);
  for (UpgradeMerchandiseStats& line : catalogue.upgradeMerchandises) line.maxLevel = 2;
  struct Case {
    const char* what;
    std::vector<int> levels;
    bool left;
  };
  const Case cases[] = {
      {"a line waiting for the line before still counts", {1, 0}, true},
      {"one line below its top", {2, 1}, true},
      {"every line at its top", {2, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalDataCustom local;
    local.upgradeMerchandiseDatas.resize(2);
    for (size_t i = 0; i < 2; ++i) local.upgradeMerchandiseDatas[i].level = c.levels[i];
    EXPECT_EQ(PerksLeft(catalogue, local), c.left);
  }
}

}  // namespace

/*
 * Checks how the catalogue turns a level id into a map. The id picks a group and a slot, the saved
 * theme order picks the group's theme, and the slot then picks the layout in that theme. The tests
 * follow this path forwards and back, with themes of different lengths, short orders and ids
 * outside the catalogue. The last ones cover lookups by type and the ids of upgrades within a map.
 */
#include <gtest/gtest.h>

#include "catalogue_fixture.h"
#include "maps/map_manager.h"
#include "support/content_error_matcher.h"

using maps_test::CatalogueTest;
using maps_test::kDefaultOrder;

// Each group spans seven level ids whether or not its theme fills them: id 9 is 9 / 7 = group 1,
// slot 2. Id 10 is slot 3 of the same group, which exists as a slot but has no map in this order.
TEST_F(CatalogueTest, LevelIdsNameAGroupAndAMapSlot) {
  struct Case {
    int levelId;
    int group;  // -1: no group
    int mapId;
    bool hasMap;  // in the default order (group 0 and 1 in Our Town, 2 in Norway)
  };
  const Case cases[] = {
      {0, 0, 0, true},   {6, 0, 6, true},    {7, 1, 0, true},
      {9, 1, 2, true},   {10, 1, 3, false},  {14, 2, 0, true},
      {20, 2, 6, false}, {21, -1, 0, false}, {-7, -1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelId);
    ASSERT_EQ(catalogue().HasMapGroupStats(c.levelId), c.group >= 0);
    EXPECT_EQ(catalogue().HasMap(c.levelId, kDefaultOrder), c.hasMap);
    // HasMapGroupStats has to be asked first, because fetching a group for an id outside the
    // catalogue throws. The mapId in such rows is not read.
    if (c.group < 0) {
      EXPECT_THROW(catalogue().GetMapGroupStats(c.levelId), platform::ContentError);
      continue;
    }
    const MapGroupStats& group = catalogue().GetMapGroupStats(c.levelId);
    EXPECT_EQ(group.MapGroupId(), c.group);
    EXPECT_EQ(group.ConvertLevelIdToMapId(c.levelId), c.mapId);
    EXPECT_EQ(group.HasMap(c.levelId, kDefaultOrder), c.hasMap);
    if (!c.hasMap) continue;
    const MapStats* map = catalogue().GetLevelConfigStats(c.levelId, kDefaultOrder).mapStats;
    EXPECT_EQ(map->mapId, c.mapId);
    // The way back, from layout to level id: group 1 and mapId 2 give 1 * 7 + 2 = 9.
    EXPECT_EQ(group.GetMapId(*map), c.levelId);
  }
  // A group the saved order has no theme for holds no map (and asking does not throw).
  EXPECT_FALSE(catalogue().HasMap(14, {ThemeType::THEME_OUR_TOWN, ThemeType::THEME_JAPAN}));
}

TEST_F(CatalogueTest, FirstAndLastMapsOfAGroup) {
  MapGroupStats& group0 = catalogue().GetMapGroupStats(0);
  const MapStats* seventh = group0.GetLevelConfigStats(6, kDefaultOrder).mapStats;
  EXPECT_TRUE(group0.IsLastMap(seventh, kDefaultOrder));
  EXPECT_FALSE(group0.IsFirstMap(seventh, kDefaultOrder));

  MapGroupStats& group1 = catalogue().GetMapGroupStats(7);
  const MapStats* first = group1.GetLevelConfigStats(7, kDefaultOrder).mapStats;
  EXPECT_TRUE(group1.IsFirstMap(first, kDefaultOrder));
  EXPECT_FALSE(group1.IsLastMap(first, kDefaultOrder));
  // GetLevelConfigIndex takes the slot inside the group and GetLevelConfigStats the level id, so 2
  // and 7 + 2 = 9 mean the same map. Comparing addresses shows that both return the stored entry
  // and not a copy.
  EXPECT_EQ(&group1.GetLevelConfigIndex(2, kDefaultOrder),
            &group1.GetLevelConfigStats(9, kDefaultOrder));
}

// The order is indexed by group: entry 0 is the theme of group 0, and so on. Moving Norway to the
// front therefore changes the theme of all three groups.
TEST_F(CatalogueTest, TheSavedThemeOrderGivesEachGroupItsTheme) {
  struct Case {
    ThemeOrder order;
    ThemeType group0, group1, group2;
  };
  using T = ThemeType;
  const Case cases[] = {
      {kDefaultOrder, T::THEME_OUR_TOWN, T::THEME_JAPAN, T::THEME_NORWAY},
      {{T::THEME_JAPAN, T::THEME_OUR_TOWN, T::THEME_NORWAY},
       T::THEME_JAPAN,
       T::THEME_OUR_TOWN,
       T::THEME_NORWAY},
      {{T::THEME_NORWAY, T::THEME_OUR_TOWN, T::THEME_JAPAN},
       T::THEME_NORWAY,
       T::THEME_OUR_TOWN,
       T::THEME_JAPAN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(catalogue().GetMapGroupStatsByIndex(0)->GetMapGroupTheme(c.order).themeType,
              c.group0);
    EXPECT_EQ(catalogue().GetMapGroupStatsByIndex(1)->GetMapGroupTheme(c.order).themeType,
              c.group1);
    EXPECT_EQ(catalogue().GetMapGroupStatsByIndex(2)->GetMapGroupTheme(c.order).themeType,
              c.group2);
  }
  // An order shorter than the catalogue leaves the last group without a theme.
  const ThemeOrder shortOrder = {T::THEME_JAPAN, T::THEME_OUR_TOWN};
  EXPECT_THROW(catalogue().GetMapGroupStatsByIndex(2)->GetMapGroupTheme(shortOrder),
               platform::ContentError);
  // Unlike the lookup by level id, the lookup by index answers a bad index with null, so callers
  // have to check the result.
  EXPECT_EQ(catalogue().GetMapGroupStatsByIndex(3), nullptr);
  EXPECT_EQ(catalogue().GetMapGroupStatsByIndex(-1), nullptr);
}

// The last map depends on the theme and not on the seven slots: with Japan first, group 0 ends at
// slot 4, and slots 5 and 6 are empty although Our Town fills them.
TEST_F(CatalogueTest, AThemeWithFiveMapsEndsAtItsFifth) {
  const ThemeOrder japanFirst = {ThemeType::THEME_JAPAN, ThemeType::THEME_OUR_TOWN,
                                 ThemeType::THEME_NORWAY};
  MapGroupStats& group = catalogue().GetMapGroupStats(0);
  EXPECT_EQ(group.GetCountLevelConfig(japanFirst), 5);
  EXPECT_TRUE(group.IsLastMap(group.GetLevelConfigStats(4, japanFirst).mapStats, japanFirst));
  EXPECT_FALSE(group.IsLastMap(group.GetLevelConfigStats(3, japanFirst).mapStats, japanFirst));
  EXPECT_FALSE(group.HasMap(5, japanFirst));
  EXPECT_FALSE(group.HasMap(6, japanFirst));
  EXPECT_TRUE(group.HasMap(6, kDefaultOrder));
  // The 1 in mapGroupThemes[1] is Japan's place in the catalogue, where themes stand in ThemeType
  // order, and not its place in the saved order, which is 0.
  EXPECT_THAT([&] { group.GetLevelConfigStats(5, japanFirst); },
              testing_support::ThrowsContentError(
                  "map_manager.json", "mapGroupStats[0].mapGroupThemes[1].levelConfigs"))
      << "level id 5 is not a map in this theme";
}

// Level 2 reaches the same MapStats object under both orders, so a change made to it through one
// theme shows in the other.
TEST_F(CatalogueTest, ALayoutNamedByTwoThemesIsOneMap) {
  const ThemeOrder japanFirst = {ThemeType::THEME_JAPAN, ThemeType::THEME_OUR_TOWN,
                                 ThemeType::THEME_NORWAY};
  EXPECT_EQ(catalogue().GetLevelConfigStats(2, kDefaultOrder).mapStats,
            catalogue().GetLevelConfigStats(2, japanFirst).mapStats);
  // Counts distinct layouts, so one used by two themes adds one.
  EXPECT_EQ(catalogue().Maps().size(), 11u);
  EXPECT_EQ(catalogue().GetLevelConfigStats(0, kDefaultOrder).mapStats->name, "maps/town_0");
}

TEST_F(CatalogueTest, TemplatesMerchandiseAndHelperBuffsAreIndexedByType) {
  EXPECT_EQ(catalogue().GetGameObjectBody(BodyType::MACHINE), "Machine");
  EXPECT_EQ(catalogue().GetReferenceGameObject(BodyType::CUSTOM_STAFF_PART_TIME), "PartTimeStaff");
  EXPECT_EQ(catalogue().GetGameObjectBody(BodyType::COLLIDER), "");

  // Fixture line i: baseValue 5 + i, pushPerLevel 1.5.
  struct Case {
    UpgradeMerchandiseType type;
    bool noCheck;
    int level;
    float rate;
  };
  const Case cases[] = {
      {UpgradeMerchandiseType::CHANCE_TIPS, false, 0, 0.f},
      {UpgradeMerchandiseType::CHANCE_TIPS, true, 0, 5.f},
      {UpgradeMerchandiseType::OFFLINE_REVENUE, false, 3, 8.f + 3 * 1.5f},
      {UpgradeMerchandiseType::AD_REWARD_REVENUE_INCREASES, true, 2, 13.f + 2 * 1.5f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(catalogue().GetRateUpgradeMerchandiseStats(c.type, c.noCheck, c.level), c.rate)
        << static_cast<int>(c.type) << " level " << c.level;
  }

  // The pointer starts out set, to prove that a failed lookup clears it and does not leave an old
  // value for the caller to use.
  CustomBuffStats stale;
  const CustomBuffStats* buff = &stale;
  EXPECT_FALSE(catalogue().TryGetCustomBuffStats(CustomBuffType::NONE, buff));
  EXPECT_EQ(buff, nullptr);
  ASSERT_TRUE(catalogue().TryGetCustomBuffStats(CustomBuffType::MOVEMENT_SPEED, buff));
  EXPECT_EQ(buff->customBuffType, CustomBuffType::MOVEMENT_SPEED);
  EXPECT_EQ(buff->skeletonDataAsset, "helper_2");
}

// An upgrade's id is its position in upgradeElmentsList, found by comparing addresses. An element
// that is not in this map, or a null, gives -1, so check for that before using the id as an index.
TEST_F(CatalogueTest, UpgradeIdsAreIndicesInTheirOwnMap) {
  const MapStats& town0 = *catalogue().GetLevelConfigStats(0, kDefaultOrder).mapStats;
  ASSERT_EQ(town0.upgradeElmentsList.size(), 6u);
  EXPECT_EQ(town0.GetUpgradeElementStatsId(town0.upgradeElmentsList[3].get()), 3);
  UpgradeGuest stranger;
  EXPECT_EQ(town0.GetUpgradeElementStatsId(&stranger), -1);
  EXPECT_EQ(town0.GetUpgradeElementStatsId(nullptr), -1);
  const auto* reward = dynamic_cast<const UpgradeProductReward*>(town0.upgradeElmentsList[3].get());
  ASSERT_NE(reward, nullptr);
  EXPECT_FLOAT_EQ(reward->rateReward, 2.f);
  EXPECT_EQ(reward->GoldCost(), Number().SetupData(8000));
}

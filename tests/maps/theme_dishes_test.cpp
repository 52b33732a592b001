// Each theme sells its own dishes: a product type keeps its number and economy on every theme's
// maps and takes its name and art from the theme that dresses the map.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "maps/map_manager.h"
#include "maps/map_stats.h"
#include "maps/product_stats.h"
#include "maps/theme_dishes.h"
#include "maps/zone_stats.h"
#include "platform/localization.h"
#include "support/engine_fixture.h"

namespace {

// Flattens a map into its product lines, zone by zone in stored order. Zones for which
// ProductLinesOf returns null sell nothing and are skipped. The pointers refer to lines stored
// inside the map's zones, so they are good only while that map is alive and its zones are not
// changed.
std::vector<const ProductMachineLevelStats*> Lines(const MapStats& map) {
  std::vector<const ProductMachineLevelStats*> out;
  for (const auto& zone : map.zoneBaseStats) {
    if (const auto* lines = ProductLinesOf(zone.get())) {
      for (const auto& line : *lines) out.push_back(&line);
    }
  }
  return out;
}

class ShippedDishesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The old root is kept so that TearDown can put it back; the root is shared by the whole
    // process, and a later test would otherwise read from the shipped assets.
    oldRoot_ = platform::Resources::Root();
    platform::Resources::SetRoot(SNACKBAR_TEST_ASSETS);
    // Loaded only after the root has been switched, since the name is looked up under the current
    // root.
    catalogue_ = MapManager::Load("MapManager");
    platform::Localization::Reset();
    platform::Localization::Instance().SetFolder(
        (std::filesystem::path(SNACKBAR_TEST_ASSETS) / "localization").string());
    platform::Localization::Instance().SetSystemLanguage("en");
  }
  void TearDown() override {
    platform::Localization::Reset();
    platform::Resources::SetRoot(oldRoot_);
    EngineTest::TearDown();
  }
  const MapGroupTheme& Theme(ThemeType type) const {
    // The enum value doubles as the index into the first group's themes, so the catalogue must
    // list them in enum order. A missing theme makes at() throw instead of reading past the end.
    return catalogue_->mapGroupStats.at(0).mapGroupThemes.at(static_cast<size_t>(type));
  }
  // What the line's panel shows as the product's name.
  static std::string Shown(const ProductMachineLevelStats& line) {
    // The stats hold a key into the "UI" table, not the text itself. The answer depends on the
    // locale selected at the time of the call, so the tests select one before each comparison.
    return platform::LocalizedString("UI", line.productStats->productName).GetLocalizedString();
  }

  std::filesystem::path oldRoot_;
  // Theme returns references into this catalogue, so it has to live as long as the test body.
  std::unique_ptr<MapManager> catalogue_;
};

TEST_F(ShippedDishesTest, EachThemesFirstMapSellsItsOwnFareInBothLanguages) {
  struct Case {
    ThemeType theme;
    const char* icon;
    const char* english;
    const char* vietnamese;
  };
  const Case cases[] = {
      {ThemeType::THEME_OUR_TOWN, "burger", "Burger", "Bánh mì kẹp thịt"},
      {ThemeType::THEME_JAPAN, "ramen", "Ramen", "Mì ramen"},
      {ThemeType::THEME_NORWAY, "waffle", "Waffle", "Bánh tổ ong"},
  };
  for (const Case& c : cases) {
    const auto lines = Lines(*Theme(c.theme).levelConfigs.at(0).mapStats);
    // An assertion rather than an expectation, because the checks below read lines[0].
    ASSERT_EQ(lines.size(), 1u);
    // The same product type everywhere: what the save and the economy know it by.
    EXPECT_EQ(lines[0]->productStats->productType, MachineProductType::LV1_M1);
    EXPECT_EQ(lines[0]->productStats->productIcon, c.icon);
    // Locale 0 has to be the English text and locale 1 the Vietnamese one. The same line is looked
    // up twice, which shows that the name follows the locale and is not fixed at load.
    platform::Localization::Instance().SetSelectedLocale(0);
    EXPECT_EQ(Shown(*lines[0]), c.english);
    platform::Localization::Instance().SetSelectedLocale(1);
    EXPECT_EQ(Shown(*lines[0]), c.vietnamese);
  }
}

// Our Town's fifth map once sold the economy's default names, a Japanese menu under a hometown
// sign; it serves hometown fare like the rest of its theme.
TEST_F(ShippedDishesTest, OurTownsFifthMapSellsHometownFare) {
  struct Case {
    MachineProductType type;
    const char* icon;
    const char* english;
    const char* vietnamese;
  };
  const Case cases[] = {
      {MachineProductType::LV5_M1, "burrito", "Burrito", "Bánh burrito"},
      {MachineProductType::LV5_M2, "pretzel", "Pretzel", "Bánh quy xoắn"},
      {MachineProductType::LV5_M3, "bagel", "Bagel", "Bánh mì vòng"},
      {MachineProductType::LV5_M4, "cookie", "Cookie", "Bánh quy"},
      {MachineProductType::LV5_M5, "lemon", "Lemonade", "Nước chanh"},
  };
  // Indexes start at zero, so 4 is the fifth map.
  const auto lines = Lines(*Theme(ThemeType::THEME_OUR_TOWN).levelConfigs.at(4).mapStats);
  // With no lines the loop below would check nothing and the test would pass.
  ASSERT_FALSE(lines.empty());
  for (const auto* line : lines) {
    const ProductStats& sold = *line->productStats;
    // The expected dish is found by product type, so the order of the lines on the map does not
    // matter. A type outside the table leaves the pointer null and stops the test before it is
    // dereferenced.
    const Case* c = nullptr;
    for (const Case& candidate : cases) {
      if (candidate.type == sold.productType) c = &candidate;
    }
    ASSERT_NE(c, nullptr) << sold.productName << " is not a fifth-map product";
    EXPECT_EQ(sold.productIcon, c->icon);
    platform::Localization::Instance().SetSelectedLocale(0);
    EXPECT_EQ(Shown(*line), c->english);
    platform::Localization::Instance().SetSelectedLocale(1);
    EXPECT_EQ(Shown(*line), c->vietnamese);
  }
}

TEST_F(ShippedDishesTest, DishesAreTheThemesOwnAndKeepTheProductsEconomy) {
  const MapGroupTheme& town = Theme(ThemeType::THEME_OUR_TOWN);
  for (ThemeType type :
       {ThemeType::THEME_OUR_TOWN, ThemeType::THEME_JAPAN, ThemeType::THEME_NORWAY}) {
    const MapGroupTheme& theme = Theme(type);
    // Declared outside the map loop so that they gather across the whole theme: a dish repeated on
    // two different maps is caught as well as one repeated on a single map.
    std::set<std::string> themeIcons, themeNames;
    for (size_t m = 0; m < theme.levelConfigs.size(); ++m) {
      const MapStats& map = *theme.levelConfigs[m].mapStats;
      // Holds the icons of Our Town's map at the same index m. When the theme is Our Town itself,
      // these are the very icons being checked, which is why the comparison below leaves that
      // theme out.
      std::set<std::string> townIcons;
      for (const auto* line : Lines(*town.levelConfigs.at(m).mapStats))
        townIcons.insert(line->productStats->productIcon);
      for (const auto* line : Lines(map)) {
        const ProductStats& sold = *line->productStats;
        // Every dish of a theme is its own: no repeats on its seven maps.
        EXPECT_TRUE(themeIcons.insert(sold.productIcon).second)
            << map.name << " " << sold.productIcon;
        EXPECT_TRUE(themeNames.insert(sold.productName).second)
            << map.name << " " << sold.productName;
        // Another theme's map of the same place sells another menu.
        if (type != ThemeType::THEME_OUR_TOWN) {
          EXPECT_FALSE(townIcons.count(sold.productIcon)) << map.name << " " << sold.productIcon;
        }
        // Only the name and the looks are the theme's.
        auto shared = ProductStats::Load(line->productStatsName);
        // The product loaded by its own name has no theme applied, which makes it the baseline for
        // every number below.
        EXPECT_EQ(sold.productType, shared->productType) << map.name;
        EXPECT_EQ(sold.cooldownMake, shared->cooldownMake) << map.name;
        EXPECT_EQ(sold.productMaxStar, shared->productMaxStar) << map.name;
        EXPECT_EQ(sold.productMaxRandomOrder, shared->productMaxRandomOrder) << map.name;
        EXPECT_EQ(sold.goldNewOpen, shared->goldNewOpen) << map.name;
        EXPECT_EQ(sold.MaxLevel(), shared->MaxLevel()) << map.name;
        // Levels count from 1 and the last one is included. With a MaxLevel of 3, product costs
        // are compared at 1, 2 and 3.
        for (int level = 1; level <= shared->MaxLevel(); ++level) {
          EXPECT_EQ(sold.productCostGraph.Calculator(level, true),
                    shared->productCostGraph.Calculator(level, true))
              << map.name << " level " << level;
        }
        // Stops one level short, because the last level has no next one to upgrade to. With a
        // MaxLevel of 3, upgrade costs are compared at 1 and 2.
        for (int level = 1; level < shared->MaxLevel(); ++level) {
          EXPECT_EQ(sold.upgradeCostGraph.Calculator(level, true),
                    shared->upgradeCostGraph.Calculator(level, true))
              << map.name << " level " << level;
        }
      }
    }
    // Repeats were ruled out above, so this count means the theme has as many different dishes as
    // there are product types.
    EXPECT_EQ(themeIcons.size(), static_cast<size_t>(kMachineProductTypeCount)) << theme.mapName;
  }
}

// Builds a table that loads without error: one dish per product type, with each entry's index
// equal to its type number. Each call returns a fresh copy, so one case can spoil its table
// without touching the next.
platform::Json Table() {
  platform::Json dishes = platform::Json::array();
  for (int t = 0; t < kMachineProductTypeCount; ++t) {
    dishes.push_back({{"productType", t},
                      {"productName", "dish_" + std::to_string(t)},
                      {"productIcon", "sushi"}});
  }
  return {{"dishes", dishes}};
}

TEST(ThemeDishesTest, ABrokenTableNamesItsFileAndField) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; the table is passed
    // by reference so that the edit stays in it.
    void (*spoil)(platform::Json&);
    const char* field;
  };
  const Case cases[] = {
      {"a type without its dish", [](platform::Json& j) { j["dishes"].erase(27); }, "dishes"},
      {"dishes out of order", [](platform::Json& j) { j["dishes"][3]["productType"] = 4; },
       "dishes[3].productType"},
      {"a dish without a name", [](platform::Json& j) { j["dishes"][0].erase("productName"); },
       "dishes[0].productName"},
      {"a dish without art", [](platform::Json& j) { j["dishes"][5]["productIcon"] = ""; },
       "dishes[5].productIcon"},
  };
  // The unspoiled table has to load first; otherwise a rejection below could come from something
  // other than the spoiled field. Its 28 entries run from 0 to 27, so the first case erases the
  // last one, and the error names the list since no single entry is at fault.
  EXPECT_EQ(ThemeDishes::FromJson(Table(), "dishes/test.json")->dishes.size(), 28u);
  for (const Case& c : cases) {
    platform::Json json = Table();
    c.spoil(json);
    try {
      ThemeDishes::FromJson(json, "dishes/test.json");
      // Reached only when nothing was thrown. An exception of another type is not caught here and
      // fails the test too.
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const platform::ContentError& e) {
      EXPECT_EQ(e.file(), "dishes/test.json") << c.what;
      EXPECT_EQ(e.field(), c.field) << c.what << ": " << e.problem();
    }
  }
}

TEST(ThemeDishesTest, ADressedProductKeepsEverythingButItsNameAndIcon) {
  auto table = ThemeDishes::FromJson(Table(), "dishes/test.json");
  ProductStats product;
  product.name = "products/LV2_M2";
  product.productType = MachineProductType::LV2_M2;
  product.productName = "product_soda";
  product.productIcon = "soda";
  product.cooldownMake = 2.5f;
  product.goldNewOpen.SetupData(1500);
  // LV2_M2 has the number 2, so its dish is entry 2 of the table, "dish_2". Dress returns a
  // separate product, and the last check confirms that its input was not altered.
  auto dressed = table->Dress(product);
  EXPECT_EQ(dressed->productName, "dish_2");
  EXPECT_EQ(dressed->productIcon, "sushi");
  EXPECT_EQ(dressed->name, "products/LV2_M2");
  EXPECT_EQ(dressed->productType, MachineProductType::LV2_M2);
  EXPECT_EQ(dressed->cooldownMake, 2.5f);
  EXPECT_EQ(dressed->goldNewOpen, product.goldNewOpen);
  EXPECT_EQ(product.productName, "product_soda") << "the shared product is left as it is";
}

}  // namespace

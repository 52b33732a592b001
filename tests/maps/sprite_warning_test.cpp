// The game's warning for a sprite the art atlas lacks says which content file and field named
// it, so a designer can fix the name without searching every file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "maps/map_stats.h"
#include "maps/product_stats.h"
#include "platform/graphics.h"
#include "platform/log.h"

namespace {

using platform::Json;

class SpriteWarningTest : public maps_test::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    platform::Graphics::Reset();  // forgets the names already warned about
    platform::Log::SetSink([this](platform::LogLevel level, std::string_view message) {
      if (level == platform::LogLevel::Warning) warnings_.emplace_back(message);
    });
  }
  void TearDown() override {
    platform::Log::SetSink({});
    platform::Graphics::Reset();
    CatalogueTest::TearDown();
  }

  // The one warning GetSprite gives for `sprite`.
  std::string WarningFor(const std::string& sprite) {
    warnings_.clear();
    EXPECT_EQ(platform::Graphics::GetSprite(sprite), nullptr);
    EXPECT_EQ(warnings_.size(), 1u) << sprite;
    return warnings_.empty() ? "" : warnings_[0];
  }

  std::vector<std::string> warnings_;
};

TEST_F(SpriteWarningTest, NamesTheFileAndFieldThatNamedTheSprite) {
  ProductStats::Load("products/lv1_m1_no_icon");
  Json layout = Json::parse(R"({
    "mapId": 0, "tileMap": "Floor",
    "cameraStats": {"defaultX": 0, "defaultY": 0, "sizeBase": 11, "boundaryMax": [0, 0], "boundaryMin": [0, 0]},
    "floorTiles": [{"bodySprite": "floor_tile_a", "pos": [0, 0]}, {"bodySprite": "floor_lava", "pos": [1, 0]}],
    "zoneBaseStats": [{"kind": "ZoneBaseStats"}],
    "upgradeElmentsList": [{"kind": "UpgradeWaiter", "numberCustomer": 1, "_goldCost": 10, "_icon": "icon_moon_base"}]
  })");
  MapStats::FromJson(layout, "maps/test.json");

  const struct {
    const char* sprite;
    const char* source;
  } cases[] = {
      {"flying_saucer", "products/lv1_m1_no_icon.json: productIcon"},
      {"floor_lava", "maps/test.json: floorTiles[1].bodySprite"},
      {"icon_moon_base", "maps/test.json: upgradeElmentsList[0]._icon"},
  };
  for (const auto& c : cases) {
    const std::string warning = WarningFor(c.sprite);
    EXPECT_NE(warning.find(std::string("'") + c.sprite + "'"), std::string::npos) << warning;
    EXPECT_NE(warning.find(c.source), std::string::npos) << warning;
  }
  // A name only the code uses has no file to name, and is still reported.
  EXPECT_EQ(WarningFor("never_named_by_content").find("named by"), std::string::npos);
}

}  // namespace

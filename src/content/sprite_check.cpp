/*
 * Walks the stats of a map layout or of the catalogue and looks up the sprite names they hold in
 * the art atlas. Both entry points build a SpriteNames around a file name and a problem list, then
 * hand it a field path with each name. Plain sprites go straight to Check, while looks go through
 * CheckLook, which loads the skeleton and feeds its skins' sprites to the same Check. A missing
 * name does not end the walk, so one run gathers the problems of the whole layout or catalogue.
 */
#include "content/sprite_check.h"

#include <memory>
#include <string>
#include <vector>

#include "maps/product_stats.h"
#include "maps/zone_stats.h"
#include "platform/graphics.h"
#include "platform/resources.h"
#include "platform/skeleton_data.h"

namespace {

// Index("floorTiles", 3) gives "floorTiles[3]"; callers join such pieces with dots into the path
// of the field.
std::string Index(const std::string& list, size_t i) {
  return list + "[" + std::to_string(i) + "]";
}

// Adds a problem for each sprite missing from the atlas; the atlas without emoji still holds
// every name, so the check needs no font.
class SpriteNames {
 public:
  // Keeps a reference to the caller's problem list, so that list must outlive this object; the
  // file name is its own copy.
  SpriteNames(std::string file, std::vector<ContentProblem>& problems)
      : file_(std::move(file)), problems_(problems) {}

  // Repeats are not filtered: a missing sprite named by two fields gives two problems, one for
  // each place to correct.
  void Check(const std::string& field, const std::string& sprite) {
    if (sprite.empty() || platform::Graphics::atlas().Has(sprite)) return;
    problems_.push_back({file_, field, "no sprite named '" + sprite + "' in the art atlas"});
  }

  // The look's own problems are the looks pass's; here only its sprites count.
  void CheckLook(const std::string& field, const std::string& look) {
    if (look.empty()) return;
    std::shared_ptr<const platform::SkeletonData> data;
    // A look that fails to load with a ContentError is skipped without a problem here; any other
    // exception passes through to the caller.
    try {
      data = platform::SkeletonData::Load(look);
    } catch (const platform::ContentError&) {
      return;
    }
    for (const auto& skin : data->skins) {
      for (const auto& [entry, sprite] : skin.sprites) {
        // The label leads from the layout's field to the entry inside the look, as in
        // "customBuffStats[0].skeletonDataAsset (cat, skin red, head)", because the missing name
        // stands in the skeleton and not in the file reported.
        Check(field + " (" + look + ", skin " + skin.name + ", " + entry + ")", sprite);
      }
    }
  }

 private:
  std::string file_;
  std::vector<ContentProblem>& problems_;
};

}  // namespace

void CheckSprites(const MapStats& map, Grid&, MapCheckResult& result) {
  SpriteNames names(result.file, result.problems);
  names.Check("minimapStats.lockIcon", map.minimapStats.lockIcon);
  names.Check("minimapStats.unlockIcon", map.minimapStats.unlockIcon);
  names.Check("minimapStats.centerIcon", map.minimapStats.centerIcon);
  for (size_t i = 0; i < map.floorTiles.size(); ++i) {
    names.Check(Index("floorTiles", i) + ".bodySprite", map.floorTiles[i].bodySprite);
  }
  for (size_t i = 0; i < map.mapEnvironmentStats.size(); ++i) {
    names.Check(Index("mapEnvironmentStats", i) + ".bodySprite",
                map.mapEnvironmentStats[i].bodySprite);
  }
  for (size_t i = 0; i < map.upgradeElmentsList.size(); ++i) {
    // Entries of this list may be null and are passed over; the index still counts them, so the
    // reported path matches the position in the list.
    if (map.upgradeElmentsList[i]) {
      names.Check(Index("upgradeElmentsList", i) + "._icon", map.upgradeElmentsList[i]->_icon);
    }
  }
  for (size_t z = 0; z < map.zoneBaseStats.size(); ++z) {
    const ZoneBaseStats* zone = map.zoneBaseStats[z].get();
    if (!zone) continue;
    const std::string zf = Index("zoneBaseStats", z);
    for (size_t c = 0; c < zone->customBaseStats.size(); ++c) {
      names.CheckLook(zf + "." + Index("customBaseStats", c) + ".skeletonDataAssets",
                      zone->customBaseStats[c]->skeletonDataAssets);
    }
    // Only order zones hold seat groups; for other zone types the cast gives null and the block is
    // skipped.
    if (auto* order = dynamic_cast<const ZoneOrderStats*>(zone)) {
      for (size_t g = 0; g < order->orderPosGroupStats.size(); ++g) {
        const OrderPosGroupStats& group = order->orderPosGroupStats[g];
        const std::string gf = zf + "." + Index("orderPosGroupStats", g);
        names.Check(gf + ".body.bodySkin", group.body.bodySkin);
        names.Check(gf + ".chairBody.bodySprite", group.chairBody.bodySprite);
      }
    }
    // Null for a zone that has no product lines, which ends the work on that zone.
    const auto* lines = ProductLinesOf(zone);
    if (!lines) continue;
    for (size_t l = 0; l < lines->size(); ++l) {
      const ProductMachineLevelStats& line = (*lines)[l];
      const std::string lf = zf + "." + Index("productMachineLevelStats", l);
      names.Check(lf + ".bodySprite", line.bodySprite);
      // The icon belongs to the product's own stats, so the path carries productStatsName too. The
      // problem is still filed under the layout, once for each line that sells the product.
      if (line.productStats) {
        names.Check(lf + ".productStats (" + line.productStatsName + ".productIcon)",
                    line.productStats->productIcon);
      }
      for (size_t m = 0; m < line.productMachineStats.size(); ++m) {
        const ProductMachineStats& machine = line.productMachineStats[m];
        const std::string mf = lf + "." + Index("productMachineStats", m);
        names.Check(mf + ".bodyBoxSprite", machine.bodyBoxSprite);
        names.Check(mf + ".bodySprite", machine.bodySprite);
        names.Check(mf + ".bodyItemMakeSprite", machine.bodyItemMakeSprite);
      }
    }
  }
}

// Works like CheckSprites, but the problems go to the report's catalogue list under the
// catalogue's file, not to the result of a map.
void CheckCatalogueSprites(const MapManager& catalogue, ContentCheckReport& report) {
  SpriteNames names(catalogue.file, report.catalogueProblems);
  for (size_t g = 0; g < catalogue.mapGroupStats.size(); ++g) {
    const auto& themes = catalogue.mapGroupStats[g].mapGroupThemes;
    for (size_t t = 0; t < themes.size(); ++t) {
      const std::string tf = Index("mapGroupStats", g) + "." + Index("mapGroupThemes", t);
      names.Check(tf + ".mapIcon", themes[t].mapIcon);
      names.Check(tf + ".mapBanner", themes[t].mapBanner);
    }
  }
  for (size_t i = 0; i < catalogue.upgradeMerchandises.size(); ++i) {
    names.Check(Index("upgradeMerchandises", i) + ".icon", catalogue.upgradeMerchandises[i].icon);
  }
  for (size_t b = 0; b < catalogue.customBuffStats.size(); ++b) {
    names.CheckLook(Index("customBuffStats", b) + ".skeletonDataAsset",
                    catalogue.customBuffStats[b].skeletonDataAsset);
  }
}

// The economy part of the content check (content/content_check.h).
#include "content/content_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "content/field_path.h"
#include "data/upgrade_merchandise_data.h"
#include "maps/product_stats.h"
#include "platform/art_catalog.h"

using content::Index;

// Works in two passes whose order matters. The zones are walked first to collect the products sold
// and to count what is locked; the upgrade list then draws on those counts entry by entry, so the
// entry that overdraws one is the one reported.
void CheckEconomy(const MapStats& map, const MapManager& catalogue, MapCheckResult& result) {
  auto problem = [&](const std::string& field, const std::string& what) {
    result.problems.push_back({result.file, field, what});
  };
  const auto& stars = catalogue.productLevels;
  std::set<int> sold;
  int lockedWaiters = 0, lockedChefs = 0, lockedSeats = 0;
  std::map<int, int> lockedTables;  // seats -> tables
  for (size_t z = 0; z < map.zoneBaseStats.size(); ++z) {
    const ZoneBaseStats* zone = map.zoneBaseStats[z].get();
    if (!zone) continue;
    const std::string zf = Index("zoneBaseStats", z);
    if (auto* order = dynamic_cast<const ZoneOrderStats*>(zone)) {
      for (const auto& p : order->orderPosStats) lockedSeats += p.isUnlock ? 0 : 1;
      for (const auto& g : order->orderPosGroupStats) {
        // Tables are counted by size: two locked groups of four seats and one of two give
        // lockedTables[4] = 2 and lockedTables[2] = 1.
        if (!g.isUnlock) ++lockedTables[static_cast<int>(g.orderPosStats.size())];
      }
    }
    for (const auto& c : zone->customBaseStats) {
      auto* staff = dynamic_cast<const CustomStaffStats*>(c.get());
      if (staff && !staff->isUnlock) {
        // The zone decides the role, not the staff entry: locked staff in a ZoneMakeIndirStats
        // zone count as chefs, and in any other zone as waiters.
        ++(dynamic_cast<const ZoneMakeIndirStats*>(zone) ? lockedChefs : lockedWaiters);
      }
    }
    const auto* lines = ProductLinesOf(zone);
    if (!lines) continue;
    for (size_t l = 0; l < lines->size(); ++l) {
      const ProductMachineLevelStats& line = (*lines)[l];
      const std::string field = zf + "." + Index("productMachineLevelStats", l) + ".productStats";
      if (!line.productStats) continue;
      const ProductStats& p = *line.productStats;
      const std::string name = "'" + line.productStatsName + "'";
      // Recorded before the checks below can skip the line, so a product with bad star data still
      // counts as sold and its upgrades are not reported as well.
      sold.insert(p.ProductType());
      // Products are drawn as emoji: on the menu, in the guests' bubbles and in the cooks' hands.
      const auto& emoji = platform::EmojiCatalog();
      if (std::none_of(emoji.begin(), emoji.end(),
                       [&](const platform::EmojiArt& a) { return p.productIcon == a.name; })) {
        problem(field, name + " has the icon '" + p.productIcon +
                           "', which is no emoji of the art catalogue");
      }
      const int maxStar = p.productMaxStar, top = p.MaxLevel();
      // Must come before the lookups below: with a maximum of 0, the index maxStar - 1 would fall
      // outside the table.
      if (maxStar < 1) {
        problem(field, name + " has productMaxStar " + std::to_string(maxStar) +
                           ": a line needs a star to fill up");
        continue;
      }
      // Both productLevels[maxStar - 1] and productLevels[maxStar] are read below, so the table
      // needs maxStar + 1 entries. A line of 3 stars needs four; with three it is reported and
      // skipped.
      if (static_cast<int>(stars.size()) <= maxStar) {
        problem(field, name + " reaches " + std::to_string(maxStar) +
                           " stars, but the catalogue's productLevels has " +
                           std::to_string(stars.size()) +
                           " entries (needs one per star level 0 to " + std::to_string(maxStar) +
                           ")");
        continue;
      }
      // The entry before a star holds the level that earns it. For a line of 3 stars that is
      // productLevels[2]: if its maxExp is 25, the product's top level must be 25 too.
      const int lastStar = stars[static_cast<size_t>(maxStar - 1)].maxExp;
      if (lastStar != top) {
        problem(field, name + " tops out at level " + std::to_string(top) +
                           " but gets its last star at level " + std::to_string(lastStar) +
                           " (productLevels[" + std::to_string(maxStar - 1) +
                           "]); the two maxima must coincide");
      }
      // Equal values fail as well: with the last star at level 25, the next entry must be at least
      // 26.
      if (stars[static_cast<size_t>(maxStar)].maxExp <= lastStar) {
        problem(field, name + ": productLevels[" + std::to_string(maxStar) +
                           "] must lie above the last star's level, or the full line's star bar "
                           "divides by zero");
      }
      for (size_t m = 0; m < line.productMachineStats.size(); ++m) {
        const int unlock = line.productMachineStats[m].levelUnlock;
        // Both ends are allowed: 0 opens the machine without a star, and maxStar opens it with the
        // last one.
        if (unlock < 0 || unlock > maxStar) {
          problem(zf + "." + Index("productMachineLevelStats", l) + "." +
                      Index("productMachineStats", m) + ".levelUnlock",
                  "opens at star " + std::to_string(unlock) + ", but the line has 0 to " +
                      std::to_string(maxStar));
        }
      }
    }
  }
  std::map<std::string, size_t> rowTexts;  // description -> first entry showing it
  for (size_t i = 0; i < map.upgradeElmentsList.size(); ++i) {
    const UpgradeElementStats* u = map.upgradeElmentsList[i].get();
    if (!u) continue;
    const std::string field = Index("upgradeElmentsList", i);
    // emplace leaves an existing entry alone and returns it, so a third row with the same text is
    // also compared to the first one, not the second.
    if (auto [first, fresh] = rowTexts.emplace(u->_description, i); !fresh) {
      problem(field + "._description", "reads like entry " + std::to_string(first->second) +
                                           "; a row of the list must say what this one adds");
    }
    int product = -1;
    if (auto* c = dynamic_cast<const UpgradeProductCooldown*>(u)) product = c->productType;
    if (auto* r = dynamic_cast<const UpgradeProductReward*>(u)) product = r->productType;
    // The casts decide whether the entry names a product at all, so the -1 that other kinds of
    // upgrade leave in place is not looked up.
    if ((dynamic_cast<const UpgradeProductCooldown*>(u) ||
         dynamic_cast<const UpgradeProductReward*>(u)) &&
        !sold.count(product)) {
      problem(field + ".productType",
              "product type " + std::to_string(product) + " is not sold on this map");
    }
    // The counts are running balances. With 2 waiters locked, upgrades of 1, 1 and 1 leave 1, 0
    // and -1, and the third entry is reported; using up exactly what is locked is fine.
    if (auto* w = dynamic_cast<const UpgradeWaiter*>(u)) lockedWaiters -= w->numberCustomer;
    if (auto* c = dynamic_cast<const UpgradeChef*>(u)) lockedChefs -= c->numberCustomer;
    if (auto* g = dynamic_cast<const UpgradeGuest*>(u)) lockedSeats -= g->numberCustomer;
    if (auto* t = dynamic_cast<const UpgradeTableGroup*>(u))
      lockedTables[t->numberTableGroupGuest] -= t->numberTableGroup;
    auto over = [&](int left, const std::string& what) {
      if (left < 0) problem(field, "opens more " + what + " than the map has locked");
    };
    over(lockedWaiters, "waiters");
    over(lockedChefs, "chefs");
    over(lockedSeats, "counter seats");
    // The balance is kept for each table size. A size the map has no locked tables of starts at 0
    // when first indexed, so opening even one of them takes it to -1 and is reported.
    if (auto* t = dynamic_cast<const UpgradeTableGroup*>(u)) {
      over(lockedTables[t->numberTableGroupGuest],
           "tables of " + std::to_string(t->numberTableGroupGuest));
    }
  }
}

// Merchandise is judged at the end of its range that can do harm: chances at the top level, where
// they may pass 100 %, and the other lines at level 0, where a zero would cancel what they
// multiply.
void CheckCatalogueEconomy(const MapManager& catalogue, ContentCheckReport& report) {
  auto problem = [&](const std::string& field, const std::string& what) {
    report.catalogueProblems.push_back({catalogue.file, field, what});
  };
  for (size_t i = 0; i < catalogue.upgradeMerchandises.size(); ++i) {
    const UpgradeMerchandiseStats& m = catalogue.upgradeMerchandises[i];
    const std::string field = Index("upgradeMerchandises", i) + ".merchandiseStats";
    // Grows by a fixed step per level: a base of 10 with 5 per level gives 100 after 18 levels,
    // which passes, and 105 after 19, which does not.
    const float top = m.merchandiseStats.baseValue + m.merchandiseStats.pushPerLevel * m.maxLevel;
    const bool chance = m.upgradeMerchandiseType == UpgradeMerchandiseType::CHANCE_TIPS ||
                        m.upgradeMerchandiseType == UpgradeMerchandiseType::CHANCE_GEM_AD_REWARD;
    if (chance) {
      if (top > 100.f || top < 0.f) {
        problem(field, "a chance of " + std::to_string(top) +
                           " % at the top level; keep it within 0 to 100");
      }
    } else if (m.merchandiseStats.baseValue <= 0.f) {
      // Read with its level-0 value: a 0 there stops guests, boosters or offline pay for
      // every player who has not bought the line.
      problem(field + ".baseValue", "is applied before the line is bought, so it must be above 0");
    }
  }
  for (size_t i = 0; i < catalogue.customBuffStats.size(); ++i) {
    // Zero is refused along with negative values, since a factor of 0 would wipe out whatever it
    // multiplies.
    if (catalogue.customBuffStats[i].value <= 0.f) {
      problem(Index("customBuffStats", i) + ".value", "a helper's factor must be above 0");
    }
  }
  if (catalogue.offlineRevenueStats.maxOfflineMinute <= 0.f) {
    problem("offlineRevenueStats.maxOfflineMinute", "must be above 0, or time away never pays");
  }
}

// Looks at entry 0 alone, the row the list shows first. An empty list or an empty first entry
// passes, as there is no price to compare.
void CheckFreeFirstUpgrade(const MapStats& map, MapCheckResult& result) {
  if (map.upgradeElmentsList.empty() || !map.upgradeElmentsList[0]) return;
  // A default Number serves as the zero here, so any price above it is reported.
  if (map.upgradeElmentsList[0]->GoldCost().Compare(Number()) > 0) {
    result.problems.push_back({result.file, Index("upgradeElmentsList", 0) + "._goldCost",
                               "the game's first upgrade is shown as free, so it must cost 0"});
  }
}

#include "products.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace mapgen {
namespace {

[[noreturn]] void Fail(const std::string& file, const std::string& field, const std::string& what) {
  throw std::runtime_error(file + ": " + field + ": " + what);
}

// Gold shown to the player reads better rounded: three significant digits.
double Round3(double v) {
  if (v <= 0) return 0;
  const double scale = std::pow(10.0, std::floor(std::log10(v)) - 2);
  return std::round(v / scale) * scale;
}

Json Number(double v) {
  const double r = Round3(v);
  if (r < 9e15) return Json(static_cast<long long>(std::llround(r)));
  return Json(r);
}

// Geometric interpolation: a at t = 0, b at t = 1.
double Geo(double a, double b, double t) {
  return a * std::pow(b / a, t);
}

// A segment whose curve follows a geometric growth from its start value to its end value, so
// every level inside it grows by the same factor. Three keys with the exact slopes keep the
// Hermite curve within a fraction of a percent of the exponential.
Json GeometricSegment(int startLevel, int endLevel, double startValue, double endValue) {
  Json s{{"startLevel", startLevel},
         {"endLevel", endLevel},
         {"startValue", Number(startValue)},
         {"endValue", Number(endValue)}};
  const double q = Round3(endValue) / Round3(startValue);
  if (q > 1.0001) {
    Json keys = Json::array();
    for (double t : {0.0, 0.5, 1.0}) {
      const double value = (std::pow(q, t) - 1) / (q - 1);
      const double slope = std::log(q) * std::pow(q, t) / (q - 1);
      keys.push_back(Json{{"time", t},
                          {"value", std::round(value * 1e5) / 1e5},
                          {"inTangent", std::round(slope * 1e5) / 1e5},
                          {"outTangent", std::round(slope * 1e5) / 1e5}});
    }
    s["curve"] = std::move(keys);
  }
  return s;
}

std::pair<double, double> Range(const Json& level, const char* key, const std::string& file,
                                const std::string& field) {
  const Json& r = level.at(key);
  if (!r.is_array() || r.size() != 2 || r[0].get<double>() <= 0 || r[1].get<double>() <= 0) {
    Fail(file, field + "." + key, "expected [first, last], both above 0");
  }
  return {r[0].get<double>(), r[1].get<double>()};
}

// "LV1_M1" from "assets/products/LV1_M1.json".
std::string TypeName(const GeneratedProduct& product) {
  const size_t slash = product.file.rfind('/') + 1;
  return product.file.substr(slash, product.file.size() - slash - 5);
}

// The text keys of a dish's upgrades follow its name: "product_ramen" gives "ramen".
std::string DishStem(const std::string& name) {
  const std::string prefix = "product_";
  return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
}

}  // namespace

GeneratedEconomy GenerateEconomy(const Json& description, const std::string& file) {
  GeneratedEconomy out;
  std::vector<int> stars;
  for (const Json& s : description.at("starLevels")) {
    const int level = s.get<int>();
    // Every band of a graph must span two levels or more.
    if (level < 3 || (!stars.empty() && level < stars.back() + 2)) {
      Fail(file, "starLevels", "expected levels from 3 up, each at least 2 above the last");
    }
    stars.push_back(level);
  }
  out.productLevels = Json::array();
  for (int s : stars) out.productLevels.push_back(Json{{"maxExp", s}});

  const Json& levels = description.at("mapLevels");
  const Json& products = description.at("products");
  if (levels.size() != 7) Fail(file, "mapLevels", "expected 7 map levels (LV1 ... LV7)");
  if (products.size() != 28) Fail(file, "products", "expected 28 products");

  out.upgrades = description.at("upgrades");
  out.mapLevels = levels;
  out.file = file;
  out.catalogue = description.at("catalogue");
  int type = 0;
  for (int m = 1; m <= 7; ++m) {
    const Json& level = levels[static_cast<size_t>(m - 1)];
    const std::string field = "mapLevels[" + std::to_string(m - 1) + "]";
    const int maxStar = level.at("maxStar").get<int>();
    // The star row must reach the top level exactly, and the bar reads one threshold further.
    if (maxStar < 1 || maxStar + 1 > static_cast<int>(stars.size())) {
      Fail(file, field + ".maxStar",
           "expected 1 to " + std::to_string(stars.size() - 1) + " (starLevels needs one more)");
    }
    const int top = stars[static_cast<size_t>(maxStar - 1)];
    const auto [rev0, rev1] = Range(level, "revenue", file, field);
    const auto [sales0, sales1] = Range(level, "salesPerLevel", file, field);
    const double pace = level.value("pace", 1.0);
    const int openAt = level.at("openAt").get<int>();
    const double openRevenue = level.at("openRevenue").get<double>();
    const double openPrice = level.at("openPrice").get<double>();
    if (openAt < 1 || openAt >= top) {
      Fail(file, field + ".openAt", "expected a level from 1 to " + std::to_string(top - 1));
    }
    if (level.contains("upgradeLevels")) {
      int last = 1;
      for (const Json& l : level.at("upgradeLevels")) {
        if (!l.is_number_integer() || l.get<int>() < last || l.get<int>() >= top) {
          Fail(file, field + ".upgradeLevels",
               "expected rising levels from 1 to " + std::to_string(top - 1));
        }
        last = l.get<int>();
      }
    }
    if (level.value("upgradePriceFactor", 1.0) <= 0) {
      Fail(file, field + ".upgradePriceFactor", "expected a factor above 0");
    }
    auto starsAt = [&](int l) {
      int s = 0;
      while (s < maxStar && stars[static_cast<size_t>(s)] <= l) ++s;
      return s;
    };
    // Line k earns and costs `scale` times the map level's base curves. The first line is free;
    // each further one opens earning openRevenue times what the line before earns at openAt
    // (stars included), so opening it never pulls the income down, and costs openPrice times
    // that line's level-up there.
    double scale = 1, openGold = 0;
    for (int k = 1; k <= m; ++k, ++type) {
      const Json& p = products[static_cast<size_t>(type)];
      const std::string name = "LV" + std::to_string(m) + "_M" + std::to_string(k);
      const std::string pfield = "products[" + std::to_string(type) + "]";
      if (p.at("type").get<std::string>() != name) {
        Fail(file, pfield + ".type", "expected " + name + " (products in type order)");
      }
      auto revenue = [&](int l) {
        return scale * Geo(rev0, rev1, static_cast<double>(l - 1) / (top - 1));
      };
      // A level-up costs a number of sales at the line's current revenue, stars included.
      auto price = [&](int l) {
        return revenue(l) * std::pow(2.0, starsAt(l)) * pace *
               Geo(sales0, sales1, static_cast<double>(l - 1) / std::max(1, top - 2));
      };
      // Revenue bands end on the star levels; price bands end one below them, since a price
      // is read at the level bought from and the star's doubling starts where it is reached.
      Json revenueSegments = Json::array(), priceSegments = Json::array();
      for (int s = 0; s < maxStar; ++s) {
        const int to = stars[static_cast<size_t>(s)];
        const int from = s == 0 ? 1 : stars[static_cast<size_t>(s - 1)];
        const int revenueFrom = s == 0 ? 1 : from + 1;
        revenueSegments.push_back(
            GeometricSegment(revenueFrom, to, revenue(revenueFrom), revenue(to)));
        priceSegments.push_back(GeometricSegment(from, to - 1, price(from), price(to - 1)));
      }
      Json product{{"productType", type},
                   {"productName", p.at("name")},
                   {"productIcon", p.at("icon")},
                   {"productMaxRandomOrder", p.value("order", 1)},
                   {"productMaxStar", maxStar},
                   {"cooldownMake", p.at("cook")},
                   {"alphaRandomReward", p.value("random", level.value("random", 1.0))},
                   {"alphaOfflineReward", p.value("offline", level.value("offline", 1.0))},
                   {"goldNewOpen", Number(openGold)},
                   {"productCostGraph", Json{{"segments", std::move(revenueSegments)}}},
                   {"upgradeCostGraph", Json{{"segments", std::move(priceSegments)}}}};
      out.products.push_back({"assets/products/" + name + ".json", std::move(product)});
      std::vector<double> prices(static_cast<size_t>(top), 0.0);
      for (int l = 1; l < top; ++l) {
        // As the graph gives it: the band's curve between its rounded ends.
        prices[static_cast<size_t>(l)] = price(l);
      }
      out.levelPrices.push_back(std::move(prices));
      openGold = price(openAt) * openPrice;
      scale *= revenue(openAt) / scale * std::pow(2.0, starsAt(openAt)) * openRevenue / rev0;
    }
  }
  return out;
}

Json GenerateUpgrades(const Json& map, const GeneratedEconomy& economy, const Json& dishes) {
  const Json& rules = economy.upgrades;
  // What the layout holds locked, in the order the upgrades open them.
  int lockedSeats = 0, lockedWaiters = 0, lockedChefs = 0;
  bool hasStaff = false;  // a belt map has cooks at fixed machines and nobody who walks to work
  bool belt = false;      // its seats line the belt, not a counter
  std::vector<int> tables;
  std::vector<int> products;
  int mapLevel = 0;  // LV1 is 1
  for (const Json& zone : map.at("zoneBaseStats")) {
    const std::string kind = zone.at("kind");
    belt = belt || kind == "ZoneConveyorStats";
    for (const Json& p : zone.value("orderPosStats", Json::array()))
      lockedSeats += p.value("isUnlock", false) ? 0 : 1;
    for (const Json& g : zone.value("orderPosGroupStats", Json::array())) {
      if (!g.value("isUnlock", false))
        tables.push_back(static_cast<int>(g.at("orderPosStats").size()));
    }
    for (const Json& c : zone.value("customBaseStats", Json::array())) {
      if (c.at("kind") != "CustomStaffStats") continue;
      hasStaff = true;
      if (c.value("isUnlock", false)) continue;
      ++(kind == "ZoneMakeIndirStats" ? lockedChefs : lockedWaiters);
    }
    for (const Json& line : zone.value("productMachineLevelStats", Json::array())) {
      const std::string name = line.at("productStats").get<std::string>();  // "products/LV2_M1"
      const int m = name.at(11) - '0', k = name.at(14) - '0';
      products.push_back(m * (m - 1) / 2 + k - 1);
      mapLevel = m;
    }
  }
  if (products.empty()) return Json::array();
  const bool indirect = lockedChefs > 0;

  auto simple = [&](const char* kind, const std::string& icon, const std::string& description) {
    return Json{{"kind", kind}, {"_icon", icon}, {"_description", description}};
  };
  // The floor's growth: seats and staff taken in turns, so it grows evenly; tables open in their
  // list order; then the staff speed-ups.
  std::vector<Json> floor;
  size_t t = 0;
  int seats = lockedSeats, waiters = lockedWaiters, chefs = lockedChefs;
  while (seats > 0 || t < tables.size() || waiters > 0 || chefs > 0) {
    if (seats > 0) {
      Json e = simple("UpgradeGuest", "chair_emoji", belt ? "upgrade_belt_seat" : "upgrade_guest");
      e["numberCustomer"] = 1;
      floor.push_back(std::move(e));
      --seats;
    }
    if (waiters > 0) {
      Json e = simple("UpgradeWaiter", "waiter", "upgrade_waiter");
      e["numberCustomer"] = 1;
      floor.push_back(std::move(e));
      --waiters;
    }
    if (t < tables.size()) {
      const bool forTwo = tables[t] == 2;
      Json e = simple("UpgradeTableGroup", forTwo ? "icon_table_two" : "icon_table_four",
                      forTwo ? "upgrade_table_2" : "upgrade_table_4");
      e["numberTableGroupGuest"] = tables[t];
      e["numberTableGroup"] = 1;
      floor.push_back(std::move(e));
      ++t;
    }
    if (chefs > 0) {
      Json e = simple("UpgradeChef", "cook", "upgrade_chef");
      e["numberCustomer"] = 1;
      floor.push_back(std::move(e));
      --chefs;
    }
  }
  const double speed = rules.at("staffSpeed").get<double>();
  const int speedUps = hasStaff ? rules.at("staffSpeedCount").get<int>() : 0;
  for (int i = 0; i < speedUps; ++i) {
    Json w = simple("UpgradeWaiterSpeed", "icon_bolt", "upgrade_waiter_speed");
    w["rateIncreaseSpeed"] = speed;
    floor.push_back(std::move(w));
    if (indirect) {
      Json c = simple("UpgradeChefSpeed", "icon_fire", "upgrade_chef_speed");
      c["rateIncreaseSpeed"] = speed;
      floor.push_back(std::move(c));
    }
  }

  // The list runs through the map's lines in order: line k's share of the floor's growth, then
  // its product's faster cooking and better price (showing the product; the list puts the clock
  // or the price tag on it); the all-product rewards close it. The order depends on the layout
  // and the products only, never on prices, so retuning the economy keeps every saved index.
  struct Slot {
    Json entry;
    size_t line;
  };
  std::vector<Slot> slots;
  const size_t lines = products.size();
  size_t f = 0;
  for (size_t k = 0; k < lines; ++k) {
    const size_t share = (floor.size() * (k + 1)) / lines;
    for (; f < share; ++f) slots.push_back({std::move(floor[f]), k});
    const int type = products[k];
    const auto& product = economy.products.at(static_cast<size_t>(type));
    const std::string typeName = TypeName(product);
    std::string icon = product.json.at("productIcon");
    std::string what = typeName;
    if (dishes.contains(typeName)) {
      const Json& dish = dishes.at(typeName);
      icon = dish.at("item").get<std::string>();
      what = DishStem(dish.at("name").get<std::string>());
    }
    Json c = simple("UpgradeProductCooldown", icon, "upgrade_cooldown_" + what);
    c["productType"] = type;
    c["rateReducedTime"] = rules.at("cooldown");
    slots.push_back({std::move(c), k});
    Json r = simple("UpgradeProductReward", icon, "upgrade_reward_" + what);
    r["productType"] = type;
    r["rateReward"] = rules.at("reward");
    slots.push_back({std::move(r), k});
  }
  for (int i = 0; i < rules.at("allRewardCount").get<int>(); ++i) {
    Json a = simple("UpgradeAllProductReward", "icon_chart", "upgrade_all_reward");
    a["rateReward"] = rules.at("allReward");
    slots.push_back({std::move(a), lines - 1});
  }

  // An entry of line k is priced like a level-up of line k, spread over the levels along with
  // the line's other entries (up to `reach` of the way to its top), so prices rise along the list.
  // A map level may set its own price factor and, for its one line, the level each entry is
  // priced at (the list's first ones when the layout has fewer entries): on a one-line map the
  // upgrades are most of what is new, and the later levels take longest.
  const Json& levelRules = economy.mapLevels.at(static_cast<size_t>(mapLevel - 1));
  const std::string levelField = "mapLevels[" + std::to_string(mapLevel - 1) + "]";
  const double factor =
      levelRules.value("upgradePriceFactor", rules.at("priceFactor").get<double>());
  const double reach = rules.at("reach").get<double>();
  std::vector<int> pricedAt;
  if (levelRules.contains("upgradeLevels")) {
    const Json& given = levelRules.at("upgradeLevels");
    if (lines != 1 || given.size() < slots.size()) {
      Fail(economy.file, levelField + ".upgradeLevels",
           "expected a one-line map level and at least " + std::to_string(slots.size()) +
               " levels, one per upgrade");
    }
    for (size_t i = 0; i < slots.size(); ++i) pricedAt.push_back(given[i].get<int>());
  }
  Json list = Json::array();
  for (size_t j = 0; j < slots.size(); ++j) {
    const size_t k = slots[j].line;
    size_t first = j, count = 0;
    while (first > 0 && slots[first - 1].line == k) --first;
    for (size_t i = first; i < slots.size() && slots[i].line == k; ++i) ++count;
    const auto& prices = economy.levelPrices.at(static_cast<size_t>(products[k]));
    const int top = static_cast<int>(prices.size());
    const double at = reach * static_cast<double>(j - first + 1) / static_cast<double>(count + 1);
    const int level =
        !pricedAt.empty()
            ? pricedAt[j]
            : std::clamp(static_cast<int>(std::lround(1 + at * (top - 2))), 1, top - 1);
    Json entry = std::move(slots[j].entry);
    entry["_goldCost"] = Number(prices[static_cast<size_t>(level)] * factor);
    list.push_back(std::move(entry));
  }
  // A kind that comes back on a map says which one it is ("A second table for two"), so no two
  // rows of the list read alike: the n-th of a text takes its key with "_n".
  std::map<std::string, int> seen;
  for (Json& entry : list) {
    const std::string key = entry.at("_description");
    if (const int n = ++seen[key]; n > 1) entry["_description"] = key + "_" + std::to_string(n);
  }
  return list;
}

Json GenerateDishes(const Json& dishes, const GeneratedEconomy& economy, const std::string& file) {
  Json list = Json::array();
  for (size_t type = 0; type < economy.products.size(); ++type) {
    const std::string typeName = TypeName(economy.products[type]);
    const std::string field = "dishes." + typeName;
    if (!dishes.contains(typeName)) Fail(file, field, "missing: every product type needs a dish");
    const Json& dish = dishes.at(typeName);
    for (const char* key : {"name", "item"}) {
      if (!dish.contains(key) || !dish.at(key).is_string() ||
          dish.at(key).get<std::string>().empty())
        Fail(file, field + "." + key, "expected a name");
    }
    list.push_back(Json{
        {"productType", type}, {"productName", dish.at("name")}, {"productIcon", dish.at("item")}});
  }
  if (dishes.size() != economy.products.size()) {
    Fail(file, "dishes",
         "expected one dish per product type (" + std::to_string(economy.products.size()) +
             "), found " + std::to_string(dishes.size()));
  }
  return Json{{"dishes", std::move(list)}};
}

}  // namespace mapgen

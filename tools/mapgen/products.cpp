#include "products.h"

#include <cmath>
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
    const double step = level.at("lineStep").get<double>();
    const Json& unlock = level.at("unlock");
    if (unlock.size() != static_cast<size_t>(m)) {
      Fail(file, field + ".unlock", "expected one price per line (" + std::to_string(m) + ")");
    }
    for (int k = 1; k <= m; ++k, ++type) {
      const Json& p = products[static_cast<size_t>(type)];
      const std::string name = "LV" + std::to_string(m) + "_M" + std::to_string(k);
      const std::string pfield = "products[" + std::to_string(type) + "]";
      if (p.at("type").get<std::string>() != name) {
        Fail(file, pfield + ".type", "expected " + name + " (products in type order)");
      }
      const double scale = std::pow(step, k - 1);
      auto revenue = [&](int l) {
        return scale * Geo(rev0, rev1, static_cast<double>(l - 1) / (top - 1));
      };
      // A level-up costs a number of sales at the line's current revenue, stars included.
      auto price = [&](int l) {
        int s = 0;
        while (s < maxStar && stars[static_cast<size_t>(s)] <= l) ++s;
        return revenue(l) * std::pow(2.0, s) *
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
                   {"alphaRandomReward", p.value("random", 1.0)},
                   {"alphaOfflineReward", p.value("offline", 1.0)},
                   {"goldNewOpen", Number(unlock[static_cast<size_t>(k - 1)].get<double>())},
                   {"productCostGraph", Json{{"segments", std::move(revenueSegments)}}},
                   {"upgradeCostGraph", Json{{"segments", std::move(priceSegments)}}}};
      out.products.push_back({"assets/products/" + name + ".json", std::move(product)});
    }
  }
  return out;
}

}  // namespace mapgen

/*
 * Builds the game's configuration from one JSON document and answers lookups on it. Loading checks
 * every enumeration list, map group and map layout reference as it goes, then compares product
 * star limits with the star thresholds once both are known. Because list order is verified at
 * load, the lookups turn an enum value or level id directly into a vector index instead of
 * searching. A process-wide instance is loaded on first use and kept until it is reset, while the
 * loading functions can also build separate instances. The manager owns the map layouts, and the
 * level configurations inside it point at them.
 */
#include "maps/map_manager.h"

#include "maps/content_fields.h"
#include "maps/product_stats.h"

using map_content::GetEnum;
using map_content::GetName;
using platform::ContentReader;

namespace {

// Holds the shared instance in a function-local static, so it exists from the first call on,
// whatever the initialization order of other globals. Returning a reference to the pointer lets
// Instance fill it and ResetInstance empty it.
std::unique_ptr<MapManager>& Loaded() {
  static std::unique_ptr<MapManager> manager;
  return manager;
}

// A list indexed by an enumeration: one element per value, in value order, each naming its
// value in `typeKey` (when given).
std::vector<ContentReader> EnumList(const ContentReader& r, std::string_view key, int count,
                                    std::string_view typeKey, const char* typeName) {
  // The list size is compared before any element is indexed, and the loop below relies on a failed
  // check not returning. With a count of 3, the type fields must read 0, 1, 2; a list reading 0,
  // 2, 1 is rejected at entry 1. That covers gaps and duplicates too, and lets callers use an
  // entry's position as its enum value.
  auto list = r.Array(key);
  if (static_cast<int>(list.size()) != count) {
    r.Fail(key, "expected " + std::to_string(count) + " entries, one per " + typeName +
                    " value in order, found " + std::to_string(list.size()));
  }
  if (!typeKey.empty()) {
    for (int i = 0; i < count; ++i) {
      const int type = list[static_cast<size_t>(i)].Get<int>(typeKey);
      if (type != i) {
        list[static_cast<size_t>(i)].Fail(typeKey, "expected " + std::to_string(i) +
                                                       " (entries stand in " + typeName +
                                                       " order), found " + std::to_string(type));
      }
    }
  }
  return list;
}

MerchandiseValueStats ReadValueStats(const ContentReader& r, std::string_view key) {
  MerchandiseValueStats s;
  // An absent block is accepted and leaves the struct as default-constructed.
  if (!r.Has(key)) return s;
  ContentReader v = r.Child(key);
  s.baseValue = v.Get<float>("baseValue");
  s.pushPerLevel = v.Get<float>("pushPerLevel");
  return s;
}

// Limits a duration to 0 through 10,000,000 and returns it without converting units. It also reads
// maxOfflineMinute, which is therefore stored in whatever unit the document uses.
float GetSeconds(const ContentReader& r, std::string_view key) {
  return r.GetFloat(key, 0.f, 1e7f);
}

}  // namespace

MapManager& MapManager::Instance() {
  auto& manager = Loaded();
  // If loading throws, the assignment never happens and the pointer stays null, so the next call
  // tries again instead of returning a half-read manager.
  if (!manager) manager = Load("MapManager");
  return *manager;
}

// Destroys the shared manager along with its groups and layouts. References and raw pointers
// obtained from it dangle afterwards, so holders must drop them first; the next Instance call
// loads the document again.
void MapManager::ResetInstance() {
  Loaded().reset();
}

std::unique_ptr<MapManager> MapManager::Load(const std::string& resourceName) {
  return FromJson(platform::Resources::LoadJson(resourceName),
                  platform::Resources::FileNameFor(resourceName));
}

// Reads the sections in document terms and returns a manager only if all checks pass. The object
// under construction is owned by a local unique_ptr, so an exception at any point releases
// everything read so far. The file name is kept because later lookup errors report it.
std::unique_ptr<MapManager> MapManager::FromJson(const platform::Json& json,
                                                 const std::string& file) {
  ContentReader r(json, file);
  auto m = std::make_unique<MapManager>();
  m->file = file;

  {
    ContentReader daily = r.Child("dailyRewardStats");
    auto days = daily.Array("dayRewardStats");
    if (days.size() != DailyRewardStats::kDays) {
      daily.Fail("dayRewardStats", "expected 7 days, found " + std::to_string(days.size()));
    }
    for (size_t d = 0; d < days.size(); ++d) {
      DayRewardStats day;
      day.diamondReward = days[d].GetInt("diamondReward", 0, 1000000);
      // Days are counted from zero here, so the day allowed to carry buffs is d = 6, where d + 1
      // equals 7.
      auto buffs = days[d].Array("buffs", true);
      // Only the seventh day is the custom day that carries buffs.
      if (!buffs.empty() && d + 1 != DailyRewardStats::kDays) {
        days[d].Fail("buffs", "only the seventh day gives buffs");
      }
      for (const ContentReader& b : buffs) {
        Buff buff;
        buff.type = GetEnum<BuffType>(b, "type", 0, kBuffTypeCount);
        buff.rate = b.GetFloat("rate", 0.f, 1000.f);
        buff.time = b.GetInt("time", 0, 100000);
        day.buffs.push_back(buff);
      }
      m->dailyRewardStats.dayRewardStats.push_back(day);
    }
  }
  {
    ContentReader random = r.Child("randomRewardStats");
    m->randomRewardStats.delayMoveToInSceen = GetSeconds(random, "delayMoveToInSceen");
    m->randomRewardStats.delayMoveToOutSceen = GetSeconds(random, "delayMoveToOutSceen");
    m->randomRewardStats.diamondReward = random.GetFloat("diamondReward", 0.f, 1e6f);
  }
  m->offlineRevenueStats.maxOfflineMinute =
      GetSeconds(r.Child("offlineRevenueStats"), "maxOfflineMinute");
  m->guestStats.speed = r.Child("guestStats").GetFloat("speed", 0.01f, 1000.f);
  m->staffStats.speed = r.Child("staffStats").GetFloat("speed", 0.01f, 1000.f);

  auto levels = r.Array("productLevels");
  if (levels.empty()) r.Fail("productLevels", "expected at least one star threshold");
  for (const ContentReader& level : levels) {
    m->productLevels.push_back({level.GetInt("maxExp", 1, 1000000)});
  }

  auto merchandises = EnumList(r, "upgradeMerchandises", kUpgradeMerchandiseTypeCount,
                               "upgradeMerchandiseType", "UpgradeMerchandiseType");
  for (const ContentReader& u : merchandises) {
    UpgradeMerchandiseStats s;
    // The cast needs no range check of its own, as EnumList has already matched this field to the
    // entry's position.
    s.upgradeMerchandiseType =
        static_cast<UpgradeMerchandiseType>(u.Get<int>("upgradeMerchandiseType"));
    s.icon = map_content::GetSpriteName(u, "icon");
    s.colorIconLock = map_content::GetColor(u, "colorIconLock", platform::Color::white());
    s.info = GetName(u, "info");
    s.rate = GetName(u, "rate");
    s.maxLevel = u.GetFloat("maxLevel", 1.f, 100000.f);
    s.unlockDiamondCost = u.GetFloat("unlockDiamondCost", 0.f, 1e7f);
    s.merchandiseStats = ReadValueStats(u, "merchandiseStats");
    s.diamondUpgradeCostStats = ReadValueStats(u, "diamondUpgradeCostStats");
    m->upgradeMerchandises.push_back(s);
  }

  auto bodies = EnumList(r, "body", kBodyTypeCount, "bodyType", "BodyType");
  for (size_t i = 0; i < bodies.size(); ++i) {
    ObjectBody b;
    b.bodyType = static_cast<BodyType>(i);
    b.body = GetName(bodies[i], "body");
    // These two kinds may leave the template name empty; for the others an empty name is rejected
    // now rather than when an object is spawned.
    const bool spawnsNothing =
        b.bodyType == BodyType::COLLIDER || b.bodyType == BodyType::TUTORIAL_RECT_TRANFORM;
    if (b.body.empty() && !spawnsNothing) {
      bodies[i].Fail("body",
                     std::string("expected the template spawned for ") + BodyTypeName(b.bodyType));
    }
    // Without a reference name of its own, an entry reuses its body template name.
    b.referenceGameObject = bodies[i].Get<std::string>("referenceGameObject", b.body);
    m->body.push_back(b);
  }

  auto buffs =
      EnumList(r, "customBuffStats", kCustomBuffTypeCount, "customBuffType", "CustomBuffType");
  for (const ContentReader& b : buffs) {
    CustomBuffStats s;
    s.customBuffType = static_cast<CustomBuffType>(b.Get<int>("customBuffType"));
    s.skeletonDataAsset = GetName(b, "skeletonDataAsset");
    s.title = GetName(b, "title");
    s.description = GetName(b, "description");
    s.value = b.GetFloat("value", 0.f, 1000.f);
    m->customBuffStats.push_back(s);
  }

  auto groups = r.Array("mapGroupStats");
  // Group g is played in the theme at position g of the saved order, which holds each theme
  // once: a fourth group could never be reached.
  if (groups.empty() || groups.size() > static_cast<size_t>(kThemeTypeCount)) {
    r.Fail("mapGroupStats", "expected 1 to " + std::to_string(kThemeTypeCount) +
                                " map groups (each is played in one of the themes), found " +
                                std::to_string(groups.size()));
  }
  // The vector gets its final size before the loop, so the reference to the current group is not
  // invalidated by growth while it is being filled.
  m->mapGroupStats.resize(groups.size());
  for (size_t g = 0; g < groups.size(); ++g) {
    const ContentReader& gr = groups[g];
    MapGroupStats& group = m->mapGroupStats[g];
    group.file = file;
    group.path = gr.path();
    group.mapGroupId = gr.Get<int>("mapGroupId");
    // Level ids are resolved to a group by position, so an id that differs from its place would
    // make the group answer for the wrong levels.
    if (group.mapGroupId != static_cast<int>(g)) {
      gr.Fail("mapGroupId", "expected " + std::to_string(g) +
                                " (a group's id is its place in the list), found " +
                                std::to_string(group.mapGroupId));
    }
    auto themes = EnumList(gr, "mapGroupThemes", kThemeTypeCount, "themeType", "ThemeType");
    for (const ContentReader& tr : themes) {
      MapGroupTheme theme;
      theme.themeType = static_cast<ThemeType>(tr.Get<int>("themeType"));
      theme.mapName = GetName(tr, "mapName");
      theme.mapIcon = map_content::GetSpriteName(tr, "mapIcon");
      theme.mapBanner = map_content::GetSpriteName(tr, "mapBanner");
      auto configs = tr.Array("levelConfigs");
      if (configs.empty() || configs.size() > static_cast<size_t>(kMapSlots)) {
        tr.Fail("levelConfigs", "expected 1 to 7 maps, found " + std::to_string(configs.size()));
      }
      for (size_t i = 0; i < configs.size(); ++i) {
        const ContentReader& cr = configs[i];
        LevelConfigStats config;
        const std::string mapName = cr.Get<std::string>("mapStats");
        // Both name checks come before the layout is loaded, so a bad reference is reported at the
        // field that contains it, with the file name that was looked for.
        if (mapName.empty()) cr.Fail("mapStats", "expected the name of a map layout");
        if (!platform::Resources::Exists(mapName)) {
          cr.Fail("mapStats", "no map layout '" + mapName + "' (looked for " +
                                  platform::Resources::FileNameFor(mapName) + ")");
        }
        // A layout named by several themes is loaded once and shared. The index operator inserts
        // an empty entry on first sight of a name, which the next line fills; later mentions find
        // it filled.
        auto& loaded = m->maps_[mapName];
        if (!loaded) loaded = MapStats::Load(mapName);
        // This runs for reused layouts as well, so a shared layout must stand at the same place in
        // each list that names it. One with mapId 2 can only be the third entry.
        if (loaded->mapId != static_cast<int>(i)) {
          cr.Fail("mapStats", "map '" + mapName + "' has mapId " + std::to_string(loaded->mapId) +
                                  " but stands at place " + std::to_string(i) +
                                  " (a map's id is its place in the theme's list)");
        }
        // The configuration borrows this pointer from maps_, so it is valid only as long as the
        // manager keeps that layout.
        config.mapStats = loaded.get();
        auto tutorials = cr.Array("tutorialStats", true);
        for (size_t t = 0; t < tutorials.size(); ++t) {
          config.tutorialStats.push_back(
              ReadTutorialStats(tutorials[t], mapName + " stage " + std::to_string(t)));
        }
        theme.levelConfigs.push_back(std::move(config));
      }
      group.mapGroupThemes.push_back(std::move(theme));
    }
  }
  // This has to come last, since it needs the complete threshold list and all layouts loaded
  // above.
  m->CheckProductStars();
  return m;
}

void MapManager::CheckProductStars() const {
  // A line at star s reads threshold s (next star, progress bar), up to s = productMaxStar.
  for (const auto& [mapName, map] : maps_) {
    for (const auto& zone : map->zoneBaseStats) {
      const auto* lines = ProductLinesOf(zone.get());
      // Zones for which ProductLinesOf gives null have no lines to check.
      if (!lines) continue;
      for (const ProductMachineLevelStats& line : *lines) {
        const ProductStats& product = *line.productStats;
        // The maximum star is itself used as an index, so the list must be one longer than it.
        // With productMaxStar 3, indexes 0 to 3 are read and four thresholds are needed; three
        // would fail here. The error names the product's file rather than this one.
        if (static_cast<size_t>(product.productMaxStar) >= productLevels.size()) {
          throw platform::ContentError(
              platform::Resources::FileNameFor(product.name), "productMaxStar",
              "a line with up to " + std::to_string(product.productMaxStar) + " stars needs " +
                  std::to_string(product.productMaxStar + 1) + " star thresholds, but " + file +
                  " has " + std::to_string(productLevels.size()) + " in productLevels");
        }
      }
    }
  }
}

// Throws for an id outside the groups, unlike GetMapGroupStatsByIndex, which takes a group
// position and returns null. With seven slots per group, id 9 gives 9 / 7 = 1.28 and so group 1.
// The index expression must stay identical to the one in HasMapGroupStats, which is its bounds
// check.
MapGroupStats& MapManager::GetMapGroupStats(int levelId) {
  if (!HasMapGroupStats(levelId)) {
    throw platform::ContentError(file, "mapGroupStats",
                                 "no map group for level id " + std::to_string(levelId) + " (" +
                                     std::to_string(mapGroupStats.size()) + " groups)");
  }
  return mapGroupStats[static_cast<size_t>(static_cast<float>(levelId) / kMapSlots)];
}

bool MapManager::HasMapGroupStats(int levelId) const {
  // Truncated toward zero in single precision, as saved ids have always been resolved.
  const int index = static_cast<int>(static_cast<float>(levelId) / kMapSlots);
  return index >= 0 && static_cast<size_t>(index) < mapGroupStats.size();
}

bool MapManager::HasMap(int levelId, const ThemeOrder& themeOrder) const {
  // Negative ids are refused separately because the group check alone lets -6 to -1 through.
  // Passing it also guarantees that the index below is in range.
  if (levelId < 0 || !HasMapGroupStats(levelId)) return false;
  const MapGroupStats& group =
      mapGroupStats[static_cast<size_t>(static_cast<float>(levelId) / kMapSlots)];
  // A group the saved order gives no theme cannot be played, so none of its ids is a map.
  try {
    return group.HasMap(levelId, themeOrder);
  } catch (const platform::ContentError&) {
    return false;
  }
}

MapGroupStats* MapManager::GetMapGroupStatsByIndex(int index) {
  if (index < 0 || static_cast<size_t>(index) >= mapGroupStats.size()) return nullptr;
  return &mapGroupStats[static_cast<size_t>(index)];
}

const LevelConfigStats& MapManager::GetLevelConfigStats(int levelId, const ThemeOrder& themeOrder) {
  return GetMapGroupStats(levelId).GetLevelConfigStats(levelId, themeOrder);
}

const std::string& MapManager::GetReferenceGameObject(BodyType bodyType) const {
  return GetGameObjectBody(bodyType);
}

const std::string& MapManager::GetGameObjectBody(BodyType bodyType) const {
  // A negative enum value would become a huge unsigned index, so the single comparison below
  // rejects values on both sides of the range.
  const auto index = static_cast<size_t>(bodyType);
  if (index >= body.size()) {
    throw platform::ContentError(
        file, "body", "no template for body type " + std::to_string(static_cast<int>(bodyType)));
  }
  return body[index].body;
}

const UpgradeMerchandiseStats& MapManager::GetUpgradeMerchandiseStats(
    UpgradeMerchandiseType upgradeMerchandiseType) const {
  const auto index = static_cast<size_t>(upgradeMerchandiseType);
  if (index >= upgradeMerchandises.size()) {
    throw platform::ContentError(
        file, "upgradeMerchandises",
        "no merchandise line " + std::to_string(static_cast<int>(upgradeMerchandiseType)));
  }
  return upgradeMerchandises[index];
}

// The value grows linearly from the base: with baseValue 10 and pushPerLevel 5, level 2 gives 20.
// Level 0 yields 0 instead of the base, unless noCheck is set, in which case it yields 10.
float MapManager::GetRateUpgradeMerchandiseStats(UpgradeMerchandiseType upgradeMerchandiseType,
                                                 bool noCheck, int level) const {
  const MerchandiseValueStats& stats =
      GetUpgradeMerchandiseStats(upgradeMerchandiseType).merchandiseStats;
  if (level != 0 || noCheck)
    return stats.baseValue + stats.pushPerLevel * static_cast<float>(level);
  return 0.f;
}

bool MapManager::TryGetCustomBuffStats(CustomBuffType customBuffType,
                                       const CustomBuffStats*& customBuffStat) const {
  // Cleared first, so the caller never keeps a stale pointer when the result is false or an
  // exception is thrown. NONE is an ordinary "no buff" answer, while a value beyond the list is
  // treated as a configuration error. On success the pointer refers into this manager's own list.
  customBuffStat = nullptr;
  if (customBuffType == CustomBuffType::NONE) return false;
  const auto index = static_cast<size_t>(customBuffType);
  if (index >= customBuffStats.size()) {
    throw platform::ContentError(
        file, "customBuffStats",
        "no helper buff " + std::to_string(static_cast<int>(customBuffType)));
  }
  customBuffStat = &customBuffStats[index];
  return true;
}

/*
 * Turns the JSON layout of one map into a MapStats tree of zones, product lines, machines,
 * characters, upgrades, decoration, tutorials, camera and belt. FromJson reads the document
 * section by section through the Read helpers, and a value that breaks a rule ends the load with
 * an error naming its field. Two things pass by reference through the zone readers: the cache of
 * products, and the list of conveyor staff whose machine can only be looked up after the last
 * zone. Init is a separate, later step that ties the finished map to its saved record.
 */
#include "maps/map_stats.h"

#include <map>
#include <set>

#include "data/data_manager.h"
#include "maps/content_fields.h"
#include "maps/map_group_stats.h"
#include "maps/product_stats.h"
#include "maps/theme_dishes.h"
#include "platform/sprite_sources.h"

using map_content::GetBTransform;
using map_content::GetEnum;
using map_content::GetName;
using map_content::GetSpriteName;
using map_content::GetVector2;
using map_content::GetVector3;
using platform::ContentReader;
using platform::Vector2;

namespace {

std::string NameOr(const ContentReader& r, const std::string& fallback) {
  std::string name = GetName(r, "name");
  return name.empty() ? fallback : name;
}

// A configured cell: a float that stands for a cell and is truncated, so anything above -1
// lands on the floor; lower is a typo that would silently block or place nothing.
Vector2 GetCell(const ContentReader& r, std::string_view key) {
  Vector2 v = GetVector2(r, key);
  // Written as a negated "greater than" so that NaN, which fails both comparisons, is refused too.
  // -0.5 passes and truncates to cell 0; -1 does not pass.
  if (!(v.x > -1.f && v.y > -1.f)) r.Fail(key, "expected a floor cell, x and y from 0 up");
  return v;
}

// Serves both the free positions of an order zone and the seats of a table, which differ only in
// the fallback name they pass in.
OrderPosStats ReadOrderPos(const ContentReader& r, const std::string& fallbackName) {
  OrderPosStats s;
  s.name = NameOr(r, fallbackName);
  s.defaultPosition = GetCell(r, "defaultPosition");
  s.editDefaultPos = GetVector2(r, "editDefaultPos", {});
  s.posOrder = GetVector2(r, "posOrder", {});
  s.posRequestOrder = GetVector2(r, "posRequestOrder", {});
  s.orderPosFace = GetEnum<Face>(r, "orderPosFace", 0, 2, Face::UP);
  s.faceTarget = GetEnum<FaceTarget>(r, "faceTarget", 0, 2, FaceTarget::LEFT);
  s.isInfoMerge = r.Get<bool>("isInfoMerge", false);
  s.isGroup = r.Get<bool>("isGroup", false);
  s.isUnlock = r.Get<bool>("isUnlock", false);
  return s;
}

OrderPosGroupStats ReadOrderPosGroup(const ContentReader& r, const std::string& fallbackName) {
  OrderPosGroupStats s;
  s.name = NameOr(r, fallbackName);
  s.defaultPosition = GetCell(r, "defaultPosition");
  s.editDefaultPos = GetVector2(r, "editDefaultPos", {});
  // Without a body section the record keeps its own initial values; the scale of one below is
  // applied only when the section is there but leaves the scale out. The chair section works the
  // same way.
  if (r.Has("body")) {
    ContentReader b = r.Child("body");
    s.body.rotation = GetVector3(b, "rotation", {});
    s.body.scale = GetVector3(b, "scale", platform::Vector3::one());
    s.body.bodySkin = GetSpriteName(b, "bodySkin");
    s.body.isFlipX = b.Get<bool>("isFlipX", false);
  }
  if (r.Has("chairBody")) {
    ContentReader c = r.Child("chairBody");
    s.chairBody.body = GetBTransform(c, "body");
    s.chairBody.bodySprite = GetSpriteName(c, "bodySprite");
    s.chairBody.isUse = c.Get<bool>("isUse", false);
  }
  auto seats = r.Array("orderPosStats", true);
  for (size_t i = 0; i < seats.size(); ++i) {
    // Uses the resolved name of the table, so seats of a named table carry that name and not the
    // zone's.
    s.orderPosStats.push_back(ReadOrderPos(seats[i], s.name + " seat " + std::to_string(i)));
  }
  s.isUnlock = r.Get<bool>("isUnlock", false);
  return s;
}

ProductMachineStats ReadMachine(const ContentReader& r, const std::string& fallbackName) {
  ProductMachineStats s;
  // This name is also the key by which conveyor staff find their machine, so it has to be unique
  // across the whole map, not just within its line.
  s.name = NameOr(r, fallbackName);
  s.particleType =
      GetEnum<ParticleType>(r, "particleType", 0, kParticleTypeCount, ParticleType::SMOKE);
  s.bodyBoxSprite = GetSpriteName(r, "bodyBoxSprite");
  s.bodySprite = GetSpriteName(r, "bodySprite");
  s.bodyItemMakeSprite = GetSpriteName(r, "bodyItemMakeSprite");
  s.machineIconTrans = GetBTransform(r, "machineIconTrans");
  s.boxAnimationTrans = GetBTransform(r, "boxAnimationTrans");
  for (const ContentReader& p : r.Array("particleTrans", true)) {
    s.particleTrans.push_back(map_content::ReadBTransform(p));
  }
  s.defaultPosition = GetCell(r, "defaultPosition");
  s.localScale = GetVector3(r, "localScale", platform::Vector3::one());
  s.editDefaultPos = GetVector2(r, "editDefaultPos", {});
  s.makeProductPos = GetVector2(r, "makeProductPos", {});
  s.bodyItemMakePostion = GetVector2(r, "bodyItemMakePostion", {});
  s.hasItemMake = r.Get<bool>("hasItemMake", false);
  s.hasUseBox = r.Get<bool>("hasUseBox", false);
  // The range of 0 to 1000 is checked only when the field is present; leaving it out gives 0.
  s.levelUnlock = r.Has("levelUnlock") ? r.GetInt("levelUnlock", 0, 1000) : 0;
  return s;
}

// Products read so far for this map, by resource name: lines selling one product share it.
// Each is dressed as the map's theme serves it.
struct ProductCache {
  // One cache serves one map. It must not be shared between maps, because the stored products are
  // already dressed with that map's dishes.
  std::map<std::string, std::shared_ptr<const ProductStats>> byName;
  // Borrowed from the map being read, and null when the map names no dish table. It has to be set
  // before the first product is resolved, since a cached product is not dressed again.
  const ThemeDishes* dishes = nullptr;
};

std::shared_ptr<const ProductStats> ResolveProduct(const ContentReader& r, const std::string& name,
                                                   ProductCache& products) {
  // Indexing creates an empty slot the first time a name is seen, and the reference stays valid
  // because a std::map does not move its elements. Filling `product` further down therefore fills
  // the cache, and the next line with the same name returns here with the same object.
  auto& product = products.byName[name];
  if (product) return product;
  if (!platform::Resources::Exists(name)) {
    // Checked before loading so that the error points at the line in the map file that named the
    // product.
    r.Fail("productStats",
           "no product '" + name + "' (looked for " + platform::Resources::FileNameFor(name) + ")");
  }
  std::unique_ptr<ProductStats> loaded = ProductStats::Load(name);
  if (products.dishes) {
    // What gets cached and shared is the result of Dress; the product as loaded is dropped when
    // this function returns.
    product = products.dishes->Dress(*loaded);
  } else {
    product = std::move(loaded);
  }
  return product;
}

ProductMachineLevelStats ReadLine(const ContentReader& r, const std::string& fallbackName,
                                  ProductCache& products) {
  ProductMachineLevelStats s;
  s.name = NameOr(r, fallbackName);
  s.defaultPosition = GetCell(r, "defaultPosition");
  s.editDefaultPos = GetVector2(r, "editDefaultPos", {});
  s.localScale = GetVector3(r, "localScale", platform::Vector3::one());
  s.productStatsName = r.Get<std::string>("productStats");
  if (s.productStatsName.empty()) r.Fail("productStats", "expected the name of a product");
  // The name is kept beside the pointer, so the line still knows which resource it asked for even
  // though the product may be a dressed one.
  s.productStats = ResolveProduct(r, s.productStatsName, products);
  s.popupMode = GetEnum<ProductMachinePopupMode>(r, "popupMode", 0, kProductMachinePopupModeCount,
                                                 ProductMachinePopupMode::CENTER);
  auto machines = r.Array("productMachineStats");
  for (size_t i = 0; i < machines.size(); ++i) {
    // Machines left unnamed take the line's name. Two lines both called "Grill" would each produce
    // "Grill machine 0", which FromJson rejects as a duplicate, so give such lines or their
    // machines different names.
    s.productMachineStats.push_back(
        ReadMachine(machines[i], s.name + " machine " + std::to_string(i)));
  }
  s.bodySprite = GetSpriteName(r, "bodySprite");
  // The default here is true, while the field of the same name on a single machine defaults to
  // false.
  s.hasUseBox = r.Get<bool>("hasUseBox", true);
  return s;
}

// Used by the direct, indirect and conveyor kitchens alike. The cache comes from the caller, so a
// product sold in two zones of a map is still a single object.
std::vector<ProductMachineLevelStats> ReadLines(const ContentReader& zone,
                                                const std::string& zoneName,
                                                ProductCache& products) {
  std::vector<ProductMachineLevelStats> lines;
  auto list = zone.Array("productMachineLevelStats", true);
  for (size_t i = 0; i < list.size(); ++i) {
    lines.push_back(ReadLine(list[i], zoneName + " line " + std::to_string(i), products));
  }
  return lines;
}

// Fills the part common to all characters through a base reference; ReadCustom calls it first for
// each kind and then adds that kind's own fields.
void ReadCustomBase(const ContentReader& r, CustomBaseStats& s, const std::string& fallbackName) {
  s.name = NameOr(r, fallbackName);
  s.skeletonDataAssets = GetName(r, "skeletonDataAssets");
  s.defaultPosition = GetCell(r, "defaultPosition");
  platform::Vector3 scale = GetVector3(r, "skinScale", {1.f, 1.f, 0.f});
  // Only x and y are taken from the file and z is forced to 0, so a scale of (1.2, 1.2, 1) is
  // stored as (1.2, 1.2, 0).
  s.skinScale = {scale.x, scale.y, 0.f};
}

// Conveyor staff name their machine; resolved once the whole map is read.
struct PendingMachineRef {
  // Stays valid while the zones are being collected: the character lives on the heap, and moving
  // its unique_ptr into the zone does not move the object itself.
  CustomStaffConveyorStats* staff;
  // A copy of the character's reader, kept so that a failed lookup at the end can still name the
  // exact entry that asked for the machine.
  ContentReader reader;
  std::string machineName;
};

// The "kind" text picks the concrete class. A new kind needs a branch here and a mention in the
// error text at the end, which is reached only when no branch has returned.
std::unique_ptr<CustomBaseStats> ReadCustom(const ContentReader& r, const std::string& fallbackName,
                                            std::vector<PendingMachineRef>& pending) {
  const std::string kind = r.Get<std::string>("kind");
  if (kind == "CustomGuestStats") {
    auto s = std::make_unique<CustomGuestStats>();
    ReadCustomBase(r, *s, fallbackName);
    s->outPos = GetVector2(r, "outPos", {});
    return s;
  }
  if (kind == "CustomGuestConveyorStats") {
    auto s = std::make_unique<CustomGuestConveyorStats>();
    ReadCustomBase(r, *s, fallbackName);
    s->bTransform = GetBTransform(r, "bTransform");
    s->outPos = GetVector2(r, "outPos", {});
    return s;
  }
  if (kind == "CustomStaffStats") {
    auto s = std::make_unique<CustomStaffStats>();
    ReadCustomBase(r, *s, fallbackName);
    s->staffId = r.Has("staffId") ? r.GetInt("staffId", 0, 1000000) : 0;
    s->isUnlock = r.Get<bool>("isUnlock", false);
    s->isMain = r.Get<bool>("isMain", false);
    return s;
  }
  if (kind == "CustomStaffPartTimeStats") {
    auto s = std::make_unique<CustomStaffPartTimeStats>();
    ReadCustomBase(r, *s, fallbackName);
    return s;
  }
  if (kind == "CustomStaffConveyorStats") {
    auto s = std::make_unique<CustomStaffConveyorStats>();
    ReadCustomBase(r, *s, fallbackName);
    s->bTransform = GetBTransform(r, "bTransform");
    s->hasCodeMyMachine = r.Get<int>("hasCodeMyMachine", 0);
    std::string machine = GetName(r, "myMachine");
    // The machine may belong to a zone that has not been read yet, so only the request is noted.
    // Staff without a machine name are not queued, and for them a missing machine is no error.
    if (!machine.empty()) pending.push_back({s.get(), r, machine});
    return s;
  }
  r.Fail("kind",
         "expected CustomGuestStats, CustomGuestConveyorStats, CustomStaffStats, "
         "CustomStaffPartTimeStats or CustomStaffConveyorStats, found '" +
             kind + "'");
}

std::unique_ptr<ZoneBaseStats> ReadZone(const ContentReader& r, int index,
                                        std::vector<PendingMachineRef>& pending,
                                        ProductCache& products) {
  const std::string kind = r.Get<std::string>("kind");
  std::unique_ptr<ZoneBaseStats> zone;
  // Worked out before the branches because the fallback names of everything inside the zone start
  // with it; the zone object receives it only after its kind is settled.
  const std::string name = NameOr(r, "Zone " + std::to_string(index));
  if (kind == "ZoneOrderStats") {
    auto z = std::make_unique<ZoneOrderStats>();
    auto positions = r.Array("orderPosStats", true);
    for (size_t i = 0; i < positions.size(); ++i) {
      z->orderPosStats.push_back(
          ReadOrderPos(positions[i], name + " order pos " + std::to_string(i)));
    }
    auto groups = r.Array("orderPosGroupStats", true);
    for (size_t i = 0; i < groups.size(); ++i) {
      z->orderPosGroupStats.push_back(
          ReadOrderPosGroup(groups[i], name + " table " + std::to_string(i)));
    }
    zone = std::move(z);
  } else if (kind == "ZoneMakeStats") {
    auto z = std::make_unique<ZoneMakeStats>();
    // The lines are moved in whole. FromJson later takes addresses of the machines inside them,
    // which is sound because these lists are not changed after this point.
    z->productMachineLevelStats = ReadLines(r, name, products);
    zone = std::move(z);
  } else if (kind == "ZoneMakeIndirStats") {
    auto z = std::make_unique<ZoneMakeIndirStats>();
    auto tables = r.Array("orderTablePosStats", true);
    for (size_t i = 0; i < tables.size(); ++i) {
      const ContentReader& t = tables[i];
      OrderTablePosStats s;
      s.name = NameOr(t, name + " pass table " + std::to_string(i));
      s.defaultPosition = GetCell(t, "defaultPosition");
      s.editDefaultPos = GetVector2(t, "editDefaultPos", {});
      s.posOrder = GetVector2(t, "posOrder", {});
      s.posRequestOrder = GetVector2(t, "posRequestOrder", {});
      z->orderTablePosStats.push_back(s);
    }
    z->productMachineLevelStats = ReadLines(r, name, products);
    zone = std::move(z);
  } else if (kind == "ZoneConveyorStats") {
    auto z = std::make_unique<ZoneConveyorStats>();
    auto cashiers = r.Array("cashierPosStats", true);
    for (size_t i = 0; i < cashiers.size(); ++i) {
      const ContentReader& c = cashiers[i];
      CashierPosStats s;
      s.name = NameOr(c, name + " cashier " + std::to_string(i));
      s.defaultPosition = GetCell(c, "defaultPosition");
      s.editDefaultPos = GetVector2(c, "editDefaultPos", {});
      s.posRequest = GetVector2(c, "posRequest", {});
      z->cashierPosStats.push_back(s);
    }
    z->productMachineLevelStats = ReadLines(r, name, products);
    zone = std::move(z);
  } else if (kind == "ZoneBaseStats") {
    // A plain zone has no positions or lines of its own, but the shared code below still reads its
    // characters.
    zone = std::make_unique<ZoneBaseStats>();
  } else {
    r.Fail("kind",
           "expected ZoneOrderStats, ZoneMakeStats, ZoneMakeIndirStats, ZoneConveyorStats or "
           "ZoneBaseStats, found '" +
               kind + "'");
  }
  zone->name = name;
  // Characters are accepted in each kind of zone, and any mix of character kinds may stand in one
  // list.
  auto customs = r.Array("customBaseStats", true);
  for (size_t i = 0; i < customs.size(); ++i) {
    zone->customBaseStats.push_back(
        ReadCustom(customs[i], name + " character " + std::to_string(i), pending));
  }
  return zone;
}

float GetRate(const ContentReader& r, std::string_view key) {
  return r.GetFloat(key, 0.f, 1000.f);
}

// The kind decides which extra fields are read, and the common ones (name, icon, description,
// cost) are filled once after the branches. An unknown kind fails before `s` is used, so `s` is
// not null there.
std::unique_ptr<UpgradeElementStats> ReadUpgrade(const ContentReader& r,
                                                 const std::string& fallbackName) {
  const std::string kind = r.Get<std::string>("kind");
  auto count = [&](std::string_view key) { return r.GetInt(key, 0, 1000); };
  // -1 is accepted besides the regular indexes; with a count of 10 the allowed values would be -1
  // to 9.
  auto productType = [&] { return r.GetInt("productType", -1, kMachineProductTypeCount - 1); };
  std::unique_ptr<UpgradeElementStats> s;
  if (kind == "UpgradeWaiter") {
    auto u = std::make_unique<UpgradeWaiter>();
    u->numberCustomer = count("numberCustomer");
    s = std::move(u);
  } else if (kind == "UpgradeChef") {
    auto u = std::make_unique<UpgradeChef>();
    u->numberCustomer = count("numberCustomer");
    s = std::move(u);
  } else if (kind == "UpgradeWaiterSpeed") {
    auto u = std::make_unique<UpgradeWaiterSpeed>();
    u->rateIncreaseSpeed = GetRate(r, "rateIncreaseSpeed");
    s = std::move(u);
  } else if (kind == "UpgradeChefSpeed") {
    auto u = std::make_unique<UpgradeChefSpeed>();
    u->rateIncreaseSpeed = GetRate(r, "rateIncreaseSpeed");
    s = std::move(u);
  } else if (kind == "UpgradeGuest") {
    auto u = std::make_unique<UpgradeGuest>();
    u->numberCustomer = count("numberCustomer");
    s = std::move(u);
  } else if (kind == "UpgradeTableGroup") {
    auto u = std::make_unique<UpgradeTableGroup>();
    u->numberTableGroupGuest = count("numberTableGroupGuest");
    u->numberTableGroup = count("numberTableGroup");
    s = std::move(u);
  } else if (kind == "UpgradeProductCooldown") {
    auto u = std::make_unique<UpgradeProductCooldown>();
    u->productType = productType();
    u->rateReducedTime = GetRate(r, "rateReducedTime");
    s = std::move(u);
  } else if (kind == "UpgradeProductReward") {
    auto u = std::make_unique<UpgradeProductReward>();
    u->productType = productType();
    u->rateReward = GetRate(r, "rateReward");
    s = std::move(u);
  } else if (kind == "UpgradeAllProductReward") {
    auto u = std::make_unique<UpgradeAllProductReward>();
    u->rateReward = GetRate(r, "rateReward");
    s = std::move(u);
  } else {
    r.Fail(
        "kind",
        "expected UpgradeWaiter, UpgradeChef, UpgradeWaiterSpeed, UpgradeChefSpeed, UpgradeGuest, "
        "UpgradeTableGroup, UpgradeProductCooldown, UpgradeProductReward or "
        "UpgradeAllProductReward, found '" +
            kind + "'");
  }
  s->name = NameOr(r, fallbackName);
  s->_icon = GetSpriteName(r, "_icon");
  s->_description = GetName(r, "_description");
  s->_goldCost = map_content::GetNumber(r, "_goldCost");
  return s;
}

// Positions go through GetCell, so one collider off the floor stops the whole load instead of
// being dropped.
std::vector<ColliderStats> ReadColliders(const ContentReader& r, std::string_view key) {
  std::vector<ColliderStats> out;
  for (const ContentReader& c : r.Array(key, true)) out.push_back({GetCell(c, "colliderPos")});
  return out;
}

// Reads floor tiles and decorations alike, in file order. That order matters because the spawners
// append the element's index to the object's name.
std::vector<MapEnvironmentStats> ReadEnvironment(const ContentReader& r, std::string_view key) {
  std::vector<MapEnvironmentStats> out;
  for (const ContentReader& e : r.Array(key, true)) {
    MapEnvironmentStats s;
    s.bodySprite = e.Get<std::string>("bodySprite");
    // Passes on the file and field along with the sprite name, so that the name can be traced back
    // to this entry.
    platform::NoteSpriteSource(s.bodySprite, e.file() + ": " + e.FieldPath("bodySprite"));
    s.pos = GetVector2(e, "pos");
    s.scale = GetVector3(e, "scale", platform::Vector3::one());
    // No range is checked here; PlaceSprite falls back to the "Default" layer when the number is
    // not a position in the layer list.
    s.sortinglayer = e.Get<int>("sortinglayer", 0);
    s.orderLayer = e.Get<int>("orderLayer", 0);
    out.push_back(s);
  }
  return out;
}

}  // namespace

std::unique_ptr<MapStats> MapStats::Load(const std::string& resourceName) {
  auto map = FromJson(platform::Resources::LoadJson(resourceName),
                      platform::Resources::FileNameFor(resourceName));
  // FromJson does not know the resource name, so a map built by calling it directly has no name
  // set here. The floor spawner uses this name to say which file is wrong.
  map->name = resourceName;
  return map;
}

// The order of the sections matters in two places: the dish table must be loaded before the zones,
// whose products are dressed with it, and machine references are settled after all zones.
std::unique_ptr<MapStats> MapStats::FromJson(const platform::Json& json, const std::string& file) {
  ContentReader r(json, file);
  auto map = std::make_unique<MapStats>();
  map->mapId = r.GetInt("mapId", 0, kMapSlots - 1);
  map->tileMap = r.Get<std::string>("tileMap");
  // Only an empty name is caught here. Whether the template exists is checked when the floor is
  // spawned.
  if (map->tileMap.empty()) r.Fail("tileMap", "expected the name of the floor template");

  if (r.Has("battlePassStats")) {
    ContentReader b = r.Child("battlePassStats");
    map->battlePassStats.normalPassDiamondReward = b.GetFloat("normalPassDiamondReward", 0.f, 1e6f);
    map->battlePassStats.goldPassDiamondReward = b.GetFloat("goldPassDiamondReward", 0.f, 1e6f);
  }
  if (r.Has("minimapStats")) {
    ContentReader m = r.Child("minimapStats");
    map->minimapStats.mapName = GetName(m, "mapName");
    map->minimapStats.lockIcon = GetSpriteName(m, "lockIcon");
    map->minimapStats.unlockIcon = GetSpriteName(m, "unlockIcon");
    map->minimapStats.centerIcon = GetSpriteName(m, "centerIcon");
  }
  map->colliderStats = ReadColliders(r, "colliderStats");
  map->ColliderStatsTemps = ReadColliders(r, "ColliderStatsTemps");
  map->floorTiles = ReadEnvironment(r, "floorTiles");
  map->mapEnvironmentStats = ReadEnvironment(r, "mapEnvironmentStats");
  map->MapEnvironmentStatsTemps = ReadEnvironment(r, "MapEnvironmentStatsTemps");

  auto upgrades = r.Array("upgradeElmentsList", true);
  for (size_t i = 0; i < upgrades.size(); ++i) {
    // The position in this list is the id that GetUpgradeElementStatsId returns, so reordering the
    // entries in the file changes the ids.
    map->upgradeElmentsList.push_back(ReadUpgrade(upgrades[i], "Upgrade " + std::to_string(i)));
  }

  map->dishesName = GetName(r, "dishes");
  if (!map->dishesName.empty()) {
    if (!platform::Resources::Exists(map->dishesName)) {
      r.Fail("dishes", "no dish table '" + map->dishesName + "' (looked for " +
                           platform::Resources::FileNameFor(map->dishesName) + ")");
    }
    // The map owns the table; the product cache below only borrows it while the zones are read.
    map->dishes = ThemeDishes::Load(map->dishesName);
  }

  std::vector<PendingMachineRef> pending;
  ProductCache products;
  products.dishes = map->dishes.get();
  // Without zones nobody orders and nothing is made: the map would open and sit still.
  auto zones = r.Array("zoneBaseStats");
  if (zones.empty()) r.Fail("zoneBaseStats", "expected at least one zone");
  for (size_t i = 0; i < zones.size(); ++i) {
    if (zones[i].json().is_null()) {
      // A null entry keeps its place so that zone i in memory is still entry i of the file. Code
      // that walks the zones must therefore expect null pointers.
      map->zoneBaseStats.push_back(nullptr);
      continue;
    }
    map->zoneBaseStats.push_back(ReadZone(zones[i], static_cast<int>(i), pending, products));
  }

  auto tutorials = r.Array("tutorialStats", true);
  for (size_t i = 0; i < tutorials.size(); ++i) {
    map->tutorialStats.push_back(ReadTutorialStats(tutorials[i], "Tutorial " + std::to_string(i)));
  }
  auto autoTutorials = r.Array("tutorialAutoStats", true);
  for (size_t i = 0; i < autoTutorials.size(); ++i) {
    map->tutorialAutoStats.push_back(
        ReadTutorialStats(autoTutorials[i], "Auto tutorial " + std::to_string(i)));
  }

  {
    // The camera has no sensible default: a map without its frame opens on an empty corner.
    ContentReader c = r.Child("cameraStats");
    CameraStats& cam = map->cameraStats;
    cam.defaultX = c.Get<float>("defaultX");
    cam.defaultY = c.Get<float>("defaultY");
    // The lower bound of 0.01 keeps the view size above zero.
    cam.sizeBase = c.GetFloat("sizeBase", 0.01f, 1000.f);
    cam.boundaryMax = GetVector2(c, "boundaryMax");
    cam.boundaryMin = GetVector2(c, "boundaryMin");
    // Equal corners are accepted: x from 3 to 3 passes, while a minimum of 4 against a maximum of
    // 3 fails. Each axis is checked by itself.
    if (cam.boundaryMin.x > cam.boundaryMax.x || cam.boundaryMin.y > cam.boundaryMax.y) {
      c.Fail("boundaryMin", "expected a corner below and left of boundaryMax");
    }
  }

  if (r.Has("conveyorManagerStats")) {
    ContentReader c = r.Child("conveyorManagerStats");
    ConveyorManagerStats& conveyor = map->conveyorManagerStats;
    conveyor.dataPos = map_content::GetVector3List(c, "dataPos");
    // Leaving the field out means no slots, and the check below is then skipped.
    conveyor.maxGenerator = c.Has("maxGenerator") ? c.GetInt("maxGenerator", 0, 10000) : 0;
    // Slot i stands on path point 2i.
    if (conveyor.maxGenerator > 0 &&
        conveyor.dataPos.size() < static_cast<size_t>(2 * (conveyor.maxGenerator - 1) + 1)) {
      // With 5 slots the last one, slot 4, stands on point 8, so the path needs 2 * 4 + 1 = 9
      // points; 8 points would leave it without a place.
      c.Fail("maxGenerator", std::to_string(conveyor.maxGenerator) + " belt slots need at least " +
                                 std::to_string(2 * (conveyor.maxGenerator - 1) + 1) +
                                 " points in dataPos, found " +
                                 std::to_string(conveyor.dataPos.size()));
    }
  }

  // Machines by name, for the conveyor staff's references; names must then be unique.
  std::map<std::string, const ProductMachineStats*> machines;
  for (size_t z = 0; z < map->zoneBaseStats.size(); ++z) {
    const ZoneBaseStats* zone = map->zoneBaseStats[z].get();
    const std::vector<ProductMachineLevelStats>* lines = ProductLinesOf(zone);
    // Skips null zones as well as those that have no product lines.
    if (!lines) continue;
    for (size_t l = 0; l < lines->size(); ++l) {
      for (size_t m = 0; m < (*lines)[l].productMachineStats.size(); ++m) {
        const ProductMachineStats& machine = (*lines)[l].productMachineStats[m];
        // emplace leaves the first entry alone and reports false when the name is taken. The check
        // covers all machines, even on maps where no staff refer to one by name.
        if (!machines.emplace(machine.name, &machine).second) {
          // Builds the full path by hand because no reader for the machine is left at this point.
          // The indexes match the file since null zones kept their place, for example
          // zoneBaseStats[1].productMachineLevelStats[0].productMachineStats[2].name.
          r.Fail("zoneBaseStats[" + std::to_string(z) + "].productMachineLevelStats[" +
                     std::to_string(l) + "].productMachineStats[" + std::to_string(m) + "].name",
                 "another machine of this map is already named '" + machine.name + "'");
        }
      }
    }
  }
  for (PendingMachineRef& ref : pending) {
    auto found = machines.find(ref.machineName);
    if (found == machines.end()) {
      // Reported through the character's own reader, so the error names the staff entry and not
      // the map as a whole.
      ref.reader.Fail("myMachine", "no machine of this map is named '" + ref.machineName + "'");
    }
    // Points straight into the line's machine list. Adding or removing machines in that list
    // afterwards could leave this pointer dangling.
    ref.staff->myMachine = found->second;
  }
  return map;
}

// Compares addresses, not contents: a copy with equal values, an upgrade of another map or null
// gives -1. The result is valid only for this map's list.
int MapStats::GetUpgradeElementStatsId(const UpgradeElementStats* upgradeElementStats) const {
  for (size_t i = 0; i < upgradeElmentsList.size(); ++i) {
    if (upgradeElmentsList[i].get() == upgradeElementStats) return static_cast<int>(i);
  }
  return -1;
}

// Kept apart from loading, so a layout can be read without any saved data. It stores the address
// of a record owned by the DataManager, not a copy, so changes to that record show through
// levelData. Run it again if the local data is ever replaced, or the pointer will refer to the old
// record.
void MapStats::Init(const MapGroupStats& mapGroupStats) {
  levelData = &DataManager::Instance().LocalData().GetLevelData(mapGroupStats.GetMapId(*this));
}

#include "maps/product_stats.h"

#include "maps/content_fields.h"
#include "platform/sprite_sources.h"

using platform::ContentReader;

namespace {

// Every level in [first, last] must fall in a segment, or Calculator would have no value for
// a level the player can reach.
void CheckCovers(const ContentReader& r, std::string_view key, const Graph& graph, int first,
                 int last) {
  const ContentReader g = r.Child(key);
  for (int level = first; level <= last; ++level) {
    bool covered = false;
    for (const Segments& s : graph.segments)
      covered |= s.startLevel <= level && level <= s.endLevel;
    if (!covered) {
      g.Fail("segments", "no segment holds level " + std::to_string(level) + " (levels " +
                             std::to_string(first) + " to " + std::to_string(last) +
                             " must be covered)");
    }
  }
}

}  // namespace

std::unique_ptr<ProductStats> ProductStats::Load(const std::string& resourceName) {
  auto product = FromJson(platform::Resources::LoadJson(resourceName),
                          platform::Resources::FileNameFor(resourceName));
  product->name = resourceName;
  return product;
}

std::unique_ptr<ProductStats> ProductStats::FromJson(const platform::Json& json,
                                                     const std::string& file) {
  ContentReader r(json, file);
  auto p = std::make_unique<ProductStats>();
  p->productType =
      static_cast<MachineProductType>(r.GetInt("productType", 0, kMachineProductTypeCount - 1));
  // The name and the icon are how the product shows on the menu, in bubbles and in hands.
  p->productName = map_content::GetRequiredName(r, "productName", "text key");
  p->productIcon = map_content::GetRequiredName(r, "productIcon", "sprite");
  platform::NoteSpriteSource(p->productIcon, file + ": productIcon");
  p->productMaxRandomOrder =
      r.Has("productMaxRandomOrder") ? r.GetInt("productMaxRandomOrder", 1, 1000) : 1;
  p->productMaxStar = r.GetInt("productMaxStar", 0, 1000);
  p->cooldownMake = r.GetFloat("cooldownMake", 0.f, 1e6f);
  // A line that takes no time would serve every order in the frame it came in.
  if (!(p->cooldownMake > 0.f)) r.Fail("cooldownMake", "expected seconds above 0, found 0");
  p->alphaRandomReward =
      r.Has("alphaRandomReward") ? r.GetFloat("alphaRandomReward", 0.f, 1e9f) : 1.f;
  p->alphaOfflineReward =
      r.Has("alphaOfflineReward") ? r.GetFloat("alphaOfflineReward", 0.f, 1e9f) : 1.f;
  p->productCostGraph = Graph::Read(r, "productCostGraph");
  p->upgradeCostGraph = Graph::Read(r, "upgradeCostGraph");
  p->goldNewOpen = r.Has("goldNewOpen") ? map_content::GetNumber(r, "goldNewOpen") : Number();

  const int maxLevel = p->MaxLevel();
  CheckCovers(r, "productCostGraph", p->productCostGraph, 1, maxLevel);
  // Nothing is bought from the last level, so its price is never read.
  CheckCovers(r, "upgradeCostGraph", p->upgradeCostGraph, 1, maxLevel - 1);
  return p;
}

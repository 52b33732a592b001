/*
 * Works out, from the perk catalogue and the saved levels, what gems can buy and whether anything
 * is left to buy. Both functions pair catalogue entry i with saved line i, and AffordablePerks
 * also uses i as the perk's enum value, so the two lists must keep that order. Nothing is changed
 * here, so a result goes stale once a perk is bought.
 */
#include "autoplay/perk_choice.h"

#include <algorithm>

#include "data/local_data_custom.h"
#include "maps/map_manager.h"
#include "progression/merchandise_shop.h"

std::vector<UpgradeMerchandiseType> AffordablePerks(const MapManager& catalogue,
                                                    const LocalDataCustom& local) {
  struct Offer {
    UpgradeMerchandiseType type;
    float price;
  };
  std::vector<Offer> offers;
  const size_t count =
      std::min(catalogue.upgradeMerchandises.size(), local.upgradeMerchandiseDatas.size());
  for (size_t i = 0; i < count; ++i) {
    const auto type = static_cast<UpgradeMerchandiseType>(i);
    const UpgradeMerchandiseStats& stats = catalogue.upgradeMerchandises[i];
    const int level = local.upgradeMerchandiseDatas[i].level;
    // The top level is ruled out before NextPrice is asked for the step above it.
    if (!merchandise_shop::IsOpen(local, type) || merchandise_shop::IsMaxLevel(stats, level)) {
      continue;
    }
    const float price = merchandise_shop::NextPrice(stats, level);
    if (price <= local.Diamond()) offers.push_back({type, price});
  }
  std::stable_sort(offers.begin(), offers.end(),
                   [](const Offer& a, const Offer& b) { return a.price < b.price; });
  std::vector<UpgradeMerchandiseType> types;
  for (const Offer& offer : offers) types.push_back(offer.type);
  return types;
}

bool PerksLeft(const MapManager& catalogue, const LocalDataCustom& local) {
  const size_t count =
      std::min(catalogue.upgradeMerchandises.size(), local.upgradeMerchandiseDatas.size());
  for (size_t i = 0; i < count; ++i) {
    if (!merchandise_shop::IsMaxLevel(catalogue.upgradeMerchandises[i],
                                      local.upgradeMerchandiseDatas[i].level)) {
      return true;
    }
  }
  return false;
}

/*
 * Sells map upgrades for gems at a price that doubles with each purchase. IsOffered decides on a
 * showing from the line progress counted since the last one. Purchase and OnUnlockedElsewhere both
 * end in Advance, which either moves on to the next entry or resets the price and closes.
 */
#include "progression/gem_upgrade_offer.h"

#include "core/game_manager.h"
#include "core/list_event_channel.h"
#include "data/level_data.h"
#include "data/local_data_custom.h"

bool GemUpgradeOffer::IsOffered(const UpgradeCatalogue& catalogue, int mapIndex) const {
  const int next = catalogue.NextUnbought();
  if (next < 0 || mapIndex < MIN_MAP_INDEX) return false;
  if (catalogue.CanAfford(next)) return false;
  return levelUpCount >= CONDITION_LEVEL_UP_SHOW || starUpCount >= CONDITION_STAR_UP_SHOW;
}

int GemUpgradeOffer::Price() const {
  int price = 1;
  for (int k = 0; k < diamondUnlockMultiple; ++k) price *= DIAMOND_UNLOCK_POW;
  return price;
}

GemUpgradeOffer::Next GemUpgradeOffer::Purchase(UpgradeCatalogue& catalogue,
                                                LocalDataCustom& localData) {
  const int next = catalogue.NextUnbought();
  if (next < 0) return Next::NOTHING;
  // Kept from before the increment, since Advance judges the press just paid. At 10 the price is
  // 1024 gems; the exponent becomes 11, Advance sees 10 and resets it to 1.
  const int k = diamondUnlockMultiple;
  const float price = static_cast<float>(Price());
  if (localData.Diamond() < price) {
    if (auto* channel =
            GameManager::Instance().GetEvent<VoidEventChannel>(EventNameType::NOT_ENOUGH_GEMS)) {
      channel->RaiseEvent();
    }
    return Next::NOT_ENOUGH_GEMS;
  }
  // Unlocking comes before payment, so a refused unlock returns with the gems untouched.
  if (!catalogue.Unlock(next)) return Next::NOTHING;
  localData.SubtractDiamond(price);
  diamondUnlockMultiple = k + 1;
  return Advance(catalogue, k);
}

GemUpgradeOffer::Next GemUpgradeOffer::OnUnlockedElsewhere(const UpgradeCatalogue& catalogue) {
  return Advance(catalogue, diamondUnlockMultiple);
}

GemUpgradeOffer::Next GemUpgradeOffer::Advance(const UpgradeCatalogue& catalogue, int k) {
  // k is the exponent of the press just made (or of the pending press when the entry was bought
  // elsewhere): the tenth press of a showing closes it.
  if (k < MAX_UNLOCK_MULTIPLE && catalogue.NextUnbought() >= 0) return Next::SHOW_NEXT;
  ResetPrice();
  return Next::CLOSE;
}

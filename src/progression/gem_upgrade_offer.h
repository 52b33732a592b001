#pragma once
// The rules of the gem prompt that sells the next map upgrade: when it is offered, what the next
// press costs, and where a showing goes after a purchase. The price doubles with every gem
// purchase of one showing (2, 4, ... 1024 gems) and a showing sells at most ten entries. None of
// this is saved: it lives as long as the play scene.

#include "progression/upgrade_catalogue.h"

class LocalDataCustom;

class GemUpgradeOffer {
 public:
  static constexpr int CONDITION_LEVEL_UP_SHOW = 25;  // line level-ups before an offer
  static constexpr int CONDITION_STAR_UP_SHOW = 1;    // or line star-ups
  static constexpr int DIAMOND_UNLOCK_START = 1;      // first price exponent
  static constexpr int DIAMOND_UNLOCK_POW = 2;        // base of the gem price
  static constexpr int MAX_UNLOCK_MULTIPLE = 10;      // purchases per showing
  static constexpr int MIN_MAP_INDEX = 2;             // first map that offers it

  int levelUpCount = 0;
  int starUpCount = 0;
  int diamondUnlockMultiple = DIAMOND_UNLOCK_START;

  // What the prompt does after a purchase or an outside unlock.
  enum class Next {
    NOTHING,          // nothing was bought
    NOT_ENOUGH_GEMS,  // the press could not be paid; NOT_ENOUGH_GEMS was raised
    SHOW_NEXT,        // stay open on the next unbought entry at Price()
    CLOSE,            // hide; the price starts again at 2
  };

  void OnMachineLevelUp() { ++levelUpCount; }
  void OnMachineStarUp() { ++starUpCount; }

  // Whether opening the upgrade list offers the prompt: an unbought entry the map's gold cannot
  // pay, enough line progress since the last showing, and a map from index 2 on.
  bool IsOffered(const UpgradeCatalogue& catalogue, int mapIndex) const;
  // A showing starts: the progress counters start again.
  void OnShow() { levelUpCount = starUpCount = 0; }
  // The gems the next press costs: 2^diamondUnlockMultiple.
  int Price() const;

  // A press of the prompt's button: pays Price() gems for the next unbought entry, records it
  // (raising UPGRADE_MAP_UNLOCK) and doubles the price.
  Next Purchase(UpgradeCatalogue& catalogue, LocalDataCustom& localData);
  // An entry bought elsewhere (with gold) while the prompt is shown moves it on at the same price.
  Next OnUnlockedElsewhere(const UpgradeCatalogue& catalogue);
  // The showing ended (timeout or closed).
  void ResetPrice() { diamondUnlockMultiple = DIAMOND_UNLOCK_START; }

 private:
  Next Advance(const UpgradeCatalogue& catalogue, int k);
};

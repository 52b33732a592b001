// The gem prompt's rules: when it is offered, the doubling price, the ten-purchase showing and
// what a purchase that cannot be paid does.

#include <gtest/gtest.h>

#include "progression/gem_upgrade_offer.h"
#include "upgrade_fixture.h"

namespace {

using upgrade_test::Gold;
using upgrade_test::UpgradeTest;
using Next = GemUpgradeOffer::Next;

// Each row binds a three-entry catalogue and starts a fresh offer, so the counts of one row never
// reach the next. The rows sit on both sides of each limit: map index 1 or 2, 99 or 100 gold, 24
// or 25 level-ups.
TEST_F(UpgradeTest, GemPromptOfferRules) {
  struct Case {
    const char* what;
    int mapIndex;
    // Gold equal to the price already counts as able to pay: 99 of 100 brings the offer, 100 does
    // not.
    double gold;  // the next entry costs 100
    int levelUps, starUps;
    bool allBought;
    bool offered;
  };
  const Case cases[] = {
      {"map index 1 never", 1, 0, 0, 5, false, false},
      {"map index 2 after one star-up", 2, 99, 0, 1, false, true},
      {"the map can pay the next entry", 2, 100, 0, 1, false, false},
      {"24 level-ups are not enough", 7, 0, 24, 0, false, false},
      {"25 level-ups are", 7, 0, 25, 0, false, true},
      {"no progress since the last showing", 2, 0, 0, 0, false, false},
      {"nothing left to sell", 2, 0, 30, 3, true, false},
  };
  for (const Case& c : cases) {
    BindCatalogue(3, c.mapIndex);
    Level().gold = Gold(c.gold);
    // Marks all three bound entries as bought. The row also has 30 level-ups, 3 star-ups and no
    // gold, so only the empty catalogue can be what withholds the offer.
    if (c.allBought) Level().upgradeUnlocks = {0, 1, 2};
    GemUpgradeOffer offer;
    for (int i = 0; i < c.levelUps; ++i) offer.OnMachineLevelUp();
    for (int i = 0; i < c.starUps; ++i) offer.OnMachineStarUp();
    EXPECT_EQ(offer.IsOffered(UpgradeCatalogue(map_.get()), c.mapIndex), c.offered) << c.what;
    // Showing clears both progress counts whether or not the prompt was due, so the second check
    // must be false in every row. In the 25 level-ups row it turns true into false.
    offer.OnShow();
    EXPECT_FALSE(offer.IsOffered(UpgradeCatalogue(map_.get()), c.mapIndex))
        << c.what << ": a showing uses up the progress";
  }
}

// Fourteen entries leave four unsold after ten purchases, so the CLOSE on the tenth comes from the
// limit per showing and not from an empty catalogue. The prices double from 2 to 1024 and add up
// to 2046, which 5000 gems cover.
TEST_F(UpgradeTest, TenGemPurchasesInOneShowingCost2046AndTheNextShowingStartsAt2) {
  BindCatalogue(14, 2);
  Data().diamond = 5000;
  std::vector<int>& unlocks = RecordUnlocks();
  UpgradeCatalogue catalogue(map_.get());
  GemUpgradeOffer offer;
  std::vector<int> prices;
  std::vector<Next> nexts;
  for (int i = 0; i < 10; ++i) {
    // The price has to be read before the purchase, which doubles it, or resets it to 2 on the
    // tenth.
    prices.push_back(offer.Price());
    nexts.push_back(offer.Purchase(catalogue, Data()));
  }
  EXPECT_EQ(prices, (std::vector<int>{2, 4, 8, 16, 32, 64, 128, 256, 512, 1024}));
  EXPECT_EQ(std::vector<Next>(nexts.begin(), nexts.end() - 1),
            std::vector<Next>(9, Next::SHOW_NEXT));
  EXPECT_EQ(nexts.back(), Next::CLOSE);
  EXPECT_FLOAT_EQ(Data().diamond, 5000 - 2046);
  EXPECT_EQ(unlocks, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Level().gold, Gold(0)) << "gems pay, not gold";

  // The closing purchase has already reset the price, with no OnShow in between. One more purchase
  // therefore costs 2 and brings the total spent to 2048.
  EXPECT_EQ(offer.Price(), 2);
  EXPECT_EQ(offer.Purchase(catalogue, Data()), Next::SHOW_NEXT);
  EXPECT_FLOAT_EQ(Data().diamond, 5000 - 2048);
}

// With two entries the second purchase sells the last one, so it closes the prompt long before the
// ten-purchase limit and resets the price to 2. A third press finds nothing to sell and takes no
// gems: 100 - 2 - 4 leaves 94.
TEST_F(UpgradeTest, TheLastEntryClosesThePromptAndAPressAfterItDoesNothing) {
  BindCatalogue(2, 2);
  Data().diamond = 100;
  UpgradeCatalogue catalogue(map_.get());
  GemUpgradeOffer offer;
  EXPECT_EQ(offer.Purchase(catalogue, Data()), Next::SHOW_NEXT);
  EXPECT_EQ(offer.Purchase(catalogue, Data()), Next::CLOSE);
  EXPECT_EQ(offer.Price(), 2);
  EXPECT_EQ(offer.Purchase(catalogue, Data()), Next::NOTHING);
  EXPECT_FLOAT_EQ(Data().diamond, 100 - 2 - 4);
}

TEST_F(UpgradeTest, AGemPurchaseThatCannotBePaidRaisesNotEnoughGemsAndChangesNothing) {
  BindCatalogue(3, 2);
  Data().diamond = 5;
  int* notEnough = Count(EventNameType::NOT_ENOUGH_GEMS);
  std::vector<int>& unlocks = RecordUnlocks();
  UpgradeCatalogue catalogue(map_.get());
  GemUpgradeOffer offer;
  ASSERT_EQ(offer.Purchase(catalogue, Data()), Next::SHOW_NEXT);        // 2 gems
  // The first purchase left 5 - 2 = 3 gems. A refused purchase raises the event once and neither
  // unlocks an entry, doubles the price nor closes the prompt, so the player can come back to the
  // same price.
  EXPECT_EQ(offer.Purchase(catalogue, Data()), Next::NOT_ENOUGH_GEMS);  // 4 > 3
  EXPECT_EQ(*notEnough, 1);
  EXPECT_EQ(unlocks, (std::vector<int>{0}));
  EXPECT_FLOAT_EQ(Data().diamond, 3);
  EXPECT_EQ(offer.Price(), 4) << "the price waits for the player";
}

TEST_F(UpgradeTest, AGoldPurchaseWhileShownMovesThePromptOnAtTheSamePrice) {
  BindCatalogue(3, 2);
  Data().diamond = 100;
  Level().gold = Gold(1000);
  UpgradeCatalogue catalogue(map_.get());
  GemUpgradeOffer offer;
  ASSERT_EQ(offer.Purchase(catalogue, Data()), Next::SHOW_NEXT);  // entry 0, next costs 4
  // Entry 1 is the one the prompt had moved on to. Buying it with gold does not go through the
  // offer, which has to be told by OnUnlockedElsewhere. The price stays at 4 because only gem
  // purchases double it.
  ASSERT_TRUE(catalogue.BuyWithGold(1));
  EXPECT_EQ(offer.OnUnlockedElsewhere(catalogue), Next::SHOW_NEXT);
  EXPECT_EQ(offer.Price(), 4);
  // Entry 2 is the last one, so this time the notice closes the prompt and puts the price back to
  // 2.
  ASSERT_TRUE(catalogue.BuyWithGold(2));
  EXPECT_EQ(offer.OnUnlockedElsewhere(catalogue), Next::CLOSE);
  EXPECT_EQ(offer.Price(), 2);
}

TEST_F(UpgradeTest, AGoldPurchaseWithTheTenthPressPendingClosesThePrompt) {
  BindCatalogue(14, 2);
  Data().diamond = 5000;
  Level().gold = Gold(100000);
  UpgradeCatalogue catalogue(map_.get());
  GemUpgradeOffer offer;
  // Nine purchases take entries 0 to 8 and raise the price from 2 to 1024, leaving one press in
  // this showing.
  for (int i = 0; i < 9; ++i) ASSERT_EQ(offer.Purchase(catalogue, Data()), Next::SHOW_NEXT);
  ASSERT_EQ(offer.Price(), 1024);
  // Entry 12 is bought out of order and entries 9, 10, 11 and 13 stay unsold. The CLOSE that
  // follows therefore comes from the pending tenth press, not from running out of entries.
  ASSERT_TRUE(catalogue.BuyWithGold(12));
  EXPECT_EQ(offer.OnUnlockedElsewhere(catalogue), Next::CLOSE);
  EXPECT_EQ(offer.Price(), 2);
}

}  // namespace

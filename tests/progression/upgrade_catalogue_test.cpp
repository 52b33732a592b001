// The map upgrade list's rules: buying with gold, the replay at start, the free caption, and the
// effects reaching the product lines at once and after a restart.

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "production/product_machine_level.h"
#include "progression/upgrade_catalogue.h"
#include "upgrade_fixture.h"

namespace {

using upgrade_test::Gold;
using upgrade_test::UpgradeTest;

// Runs UpgradeCatalogue against a bound map and checks what it leaves in the level data, in the
// UPGRADE_MAP_UNLOCK events and on the product lines. Most tests use waiter entries priced 100,
// 200 and so on; the last one fills a town map with its own revenue upgrades. A map must be bound
// before Level() is used, since that reads the bound map's level data. Purchases are stored as
// catalogue indices, and Replay turns the stored indices back into events.
TEST_F(UpgradeTest, ReplayRaisesBoughtEntriesInCatalogueOrderNotPurchaseOrder) {
  BindCatalogue(5, 2);
  Level().UnlockUpgrade(3);
  Level().UnlockUpgrade(1);
  // Recording starts after the two purchases, so the list holds just what Replay raises.
  std::vector<int>& unlocks = RecordUnlocks();
  UpgradeCatalogue(map_.get()).Replay();
  EXPECT_EQ(unlocks, (std::vector<int>{1, 3}));
}

TEST_F(UpgradeTest, AGoldPurchasePaysRecordsAndAnnouncesOnce) {
  BindCatalogue(3, 2);
  Level().gold = Gold(250);
  std::vector<int>& unlocks = RecordUnlocks();
  UpgradeCatalogue catalogue(map_.get());

  EXPECT_FALSE(catalogue.BuyWithGold(2)) << "300 gold is more than the map holds";
  EXPECT_TRUE(catalogue.BuyWithGold(1));
  EXPECT_FALSE(catalogue.BuyWithGold(1)) << "an entry is bought once";
  EXPECT_FALSE(catalogue.BuyWithGold(7));
  EXPECT_FALSE(catalogue.BuyWithGold(-1));

  // Only the 200 gold entry was charged, 250 - 200 = 50; the refused calls, including the indices
  // outside the catalogue, took nothing.
  EXPECT_EQ(Level().gold, Gold(50));
  EXPECT_EQ(Level().upgradeUnlocks, (std::vector<int>{1}));
  EXPECT_EQ(unlocks, (std::vector<int>{1}));
  // The lowest index not yet bought, even though a later entry is already owned.
  EXPECT_EQ(catalogue.NextUnbought(), 0);
}

TEST_F(UpgradeTest, BoughtOutCountsOnlyCatalogueEntries) {
  BindCatalogue(2, 2);
  UpgradeCatalogue catalogue(map_.get());
  // A damaged record: a repeated index and one the catalogue does not have.
  Level().upgradeUnlocks = {0, 0, 9};
  EXPECT_FALSE(catalogue.IsFull());
  EXPECT_EQ(catalogue.NextUnbought(), 1);
  Level().UnlockUpgrade(1);
  EXPECT_TRUE(catalogue.IsFull());
  // -1 means nothing is left to buy.
  EXPECT_EQ(catalogue.NextUnbought(), -1);
}

TEST_F(UpgradeTest, OnlyTheGamesFirstEntryIsCaptionedFreeAndItStillCostsItsGold) {
  struct Case {
    int mapIndex, index;
    bool free;
  };
  for (const Case& c :
       {Case{0, 0, true}, Case{0, 1, false}, Case{1, 0, false}, Case{2, 0, false}}) {
    BindCatalogue(2, c.mapIndex);
    EXPECT_EQ(UpgradeCatalogue(map_.get()).IsFreeCaption(c.index), c.free)
        << "map " << c.mapIndex << " entry " << c.index;
  }
  BindCatalogue(2, 0);
  UpgradeCatalogue catalogue(map_.get());
  // The level has no gold yet, so the 100 gold price refuses the purchase despite the caption.
  EXPECT_FALSE(catalogue.BuyWithGold(0)) << "free in words only";
  Level().gold = Gold(130);
  EXPECT_TRUE(catalogue.BuyWithGold(0));
  EXPECT_EQ(Level().gold, Gold(30));
}

TEST_F(UpgradeTest, PiggyBankFillsFromLevelIdTwo) {
  for (int mapIndex : {0, 1, 2, 9}) {
    BindCatalogue(1, mapIndex);
    EXPECT_EQ(UpgradeCatalogue(map_.get()).FillsPiggyBank(), mapIndex > 1) << mapIndex;
  }
}

// Two revenue upgrades of 1.5 for the burger and one for every line: the line's factors are
// rebuilt from the purchases, the same at once and after the game is started again.
TEST_F(UpgradeTest, ProductRatesComposeAtOnceAndAgainAfterARestart) {
  // Entries 0 and 1 each multiply product type 0 by 1.5, and entry 2 multiplies all products by 2;
  // each costs 10 gold.
  auto buildMap = [](MapStats& map) {
    for (float rate : {1.5f, 1.5f}) {
      auto u = std::make_unique<UpgradeProductReward>();
      u->productType = 0;
      u->rateReward = rate;
      u->_goldCost = Gold(10);
      map.upgradeElmentsList.push_back(std::move(u));
    }
    auto all = std::make_unique<UpgradeAllProductReward>();
    all->rateReward = 2.f;
    all->_goldCost = Gold(10);
    map.upgradeElmentsList.push_back(std::move(all));
  };
  MapStats& town = BindMap("maps/town_0", 2);
  // The map's own upgrades go first, so that indices 0 to 2 are the entries added here.
  town.upgradeElmentsList.clear();
  buildMap(town);
  production_test::RecordingZone zone;
  std::vector<ProductMachineLevel*> lines = SpawnLines(town, &zone);
  StartGame();
  ASSERT_EQ(lines[0]->productStats->ProductType(), 0);
  town.levelData->gold = Gold(100);
  UpgradeCatalogue catalogue(&town);
  // Bought out of catalogue order on purpose: 1.5 x 1.5 = 2.25 and the separate factor of 2 must
  // match what the replay later builds in order.
  for (int i : {2, 0, 1}) ASSERT_TRUE(catalogue.BuyWithGold(i));
  EXPECT_FLOAT_EQ(lines[0]->upgradeGoldRewardRate, 2.25f);
  EXPECT_FLOAT_EQ(lines[0]->upgradeAllGoldRewardRate, 2.f);
  EXPECT_FLOAT_EQ(lines[1]->upgradeGoldRewardRate, 1.f);
  DataManager::Instance().SaveLocalData();

  Restart();
  // The registry and grid path belong to the run that just ended, so both are created anew before
  // a map is bound and lines are spawned.
  registry_ = platform::CreateGameObject("ProductManager")->AddComponent<ProductManager>();
  gridPath_ = platform::CreateGameObject("GridPath")->AddComponent<GridPath>();
  gridPath_->girdSize = {static_cast<float>(Grid::Instance().Width()),
                         static_cast<float>(Grid::Instance().Height())};
  MapStats& again = BindMap("maps/town_0", 2);
  lines = SpawnLines(again, &zone);
  StartGame();
  EXPECT_FLOAT_EQ(lines[0]->upgradeGoldRewardRate, 1.f) << "effects are not saved";
  // Starting from 1, the replay gives 2.25 again; applied on top of a kept factor it would give
  // 5.06. It charges nothing, so gold stays at 100 - 3 x 10 = 70.
  UpgradeCatalogue(&again).Replay();
  EXPECT_FLOAT_EQ(lines[0]->upgradeGoldRewardRate, 2.25f);
  EXPECT_FLOAT_EQ(lines[0]->upgradeAllGoldRewardRate, 2.f);
  EXPECT_FLOAT_EQ(lines[1]->upgradeAllGoldRewardRate, 2.f);
  EXPECT_EQ(again.levelData->gold, Gold(70));
}

}  // namespace

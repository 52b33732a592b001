// A product line's economy: revenue, stars, prices, rates, unlock, and the rewards by map.

#include <gtest/gtest.h>

#include "data/level_data.h"
#include "maps/product_stats.h"
#include "platform/time.h"
#include "production/box.h"
#include "production/upgrade_machine_btn.h"
#include "production_fixture.h"
#include "ui/button_animation_base.h"

namespace {

using production_test::ProductionTest;
using production_test::RecordingZone;

Number Gold(int amount) {
  Number n;
  n.SetupData(amount);
  return n;
}

class ProductLineTest : public ProductionTest {
 protected:
  // The fixture map's three lines (burger, drinks, sushi), started on a map of `mapIndex`.
  void Load(int mapIndex, int gold = 0) {
    map_ = &BindMap("maps/town_0", mapIndex);
    map_->levelData->gold = Gold(gold);
    lines_ = SpawnLines(*map_, &zone_);
    StartGame();
    burger_ = lines_[0];
  }
  // In this record exp is the bought level and level is the star count, with -1 for a locked line.
  // Tests write both directly to skip the buying.
  ProductMachineData& Record() { return *burger_->productMachineData; }
  LevelData& Level() { return *map_->levelData; }

  RecordingZone zone_;
  MapStats* map_ = nullptr;
  std::vector<ProductMachineLevel*> lines_;
  ProductMachineLevel* burger_ = nullptr;
};

TEST_F(ProductLineTest, RevenueDoublesPerStarBeforeTheUpgradeRates) {
  Load(1);
  struct Case {
    int exp, level;
    int expected;
  };
  // The burger's revenue runs 10 gold at level 1 to 110 at level 11 in a straight line.
  const Case cases[] = {{1, 0, 10}, {6, 0, 60}, {6, 3, 480}, {11, 1, 220}, {4, 2, 160}};
  // The base is 10 gold times the level, doubled per star: level 6 with three stars gives 60 * 8 =
  // 480, and level 4 with two gives 40 * 4 = 160.
  for (const Case& c : cases) {
    Record().exp = c.exp;
    Record().level = c.level;
    EXPECT_EQ(burger_->GetGoldReward(), Gold(c.expected)) << "exp " << c.exp << " star " << c.level;
  }
  // A fresh value each time: changing it leaves the line's revenue alone.
  Number reward = burger_->GetGoldReward();
  // The record still holds the last case, level 4 with two stars, so 160 is the value to compare
  // with. If the returned Number were shared state, the second call would give 1600.
  reward.MultiplySelf(10);
  EXPECT_EQ(burger_->GetGoldReward(), Gold(160));
}

TEST_F(ProductLineTest, BoughtUpgradesComposeAndOnlyTheirProductCounts) {
  MapStats map;
  auto reward = [](int productType, float rate) {
    auto u = std::make_unique<UpgradeProductReward>();
    u->productType = productType;
    u->rateReward = rate;
    return u;
  };
  // An upgrade is named by its place in upgradeElmentsList, so the order of the push_back calls
  // fixes the indexes raised below: 0 and 1 for the burger, 2 for drinks, 3 for the burger's
  // cooldown, 4 for all lines and 5 for a waiter.
  map.upgradeElmentsList.push_back(reward(0, 1.5f));
  map.upgradeElmentsList.push_back(reward(0, 2.f));
  map.upgradeElmentsList.push_back(reward(1, 4.f));  // the drinks line's
  auto cooldown = std::make_unique<UpgradeProductCooldown>();
  cooldown->productType = 0;
  cooldown->rateReducedTime = 0.8f;
  map.upgradeElmentsList.push_back(std::move(cooldown));
  auto all = std::make_unique<UpgradeAllProductReward>();
  all->rateReward = 1.5f;
  map.upgradeElmentsList.push_back(std::move(all));
  map.upgradeElmentsList.push_back(std::make_unique<UpgradeWaiter>());

  Load(1);
  // The local map borrows the loaded map's level data, so binding it swaps the upgrade list but
  // keeps the records that the spawned lines already use.
  map.levelData = &Level();
  registry_->BindMap(&map, 1);
  Record().exp = 6;
  Record().level = 0;
  // Index 5 is an upgrade with no bearing on production and 42 is outside the list of six; neither
  // may change a rate. The two burger rates multiply, 1.5 * 2 = 3, which lifts 60 gold to 180.
  for (int index : {0, 1, 2, 5, 42}) RaiseUpgrade(index);
  EXPECT_FLOAT_EQ(burger_->upgradeGoldRewardRate, 3.f);
  EXPECT_FLOAT_EQ(lines_[1]->upgradeGoldRewardRate, 4.f);
  EXPECT_EQ(burger_->_upgradeGoldRewards.size(), 2u);
  EXPECT_EQ(burger_->GetGoldReward(), Gold(180));

  // The cooldown rate shortens the burger's 2.5 to 2 and leaves drinks at 1.5, while the all-line
  // rate brings 180 gold to 270.
  RaiseUpgrade(3);
  RaiseUpgrade(4);
  EXPECT_FLOAT_EQ(burger_->GetCooldownMake(), 2.5f * 0.8f);
  EXPECT_FLOAT_EQ(lines_[1]->GetCooldownMake(), 1.5f);
  EXPECT_FLOAT_EQ(lines_[2]->upgradeAllGoldRewardRate, 1.5f);
  EXPECT_EQ(burger_->GetGoldReward(), Gold(270));

  // The next map start rebuilds the rates from nothing.
  Raise(EventNameType::INIT);
  EXPECT_FLOAT_EQ(burger_->upgradeGoldRewardRate, 1.f);
  EXPECT_TRUE(burger_->_upgradeCooldowns.empty());
}

TEST_F(ProductLineTest, StarComesOnThePaidLevelThatReachesTheThresholdAndTheBarRestarts) {
  Load(1, 100000);
  int* stars = Count(EventNameType::MACHINE_STAR_UP);
  int* levels = Count(EventNameType::MACHINE_LEVEL_UP);
  Record().level = 0;
  Record().exp = 8;
  burger_->Upgrade();  // 9: the first threshold is 10
  EXPECT_EQ(Record().level, 0);
  // Before the first star the bar runs from 0 to the first threshold, here 9 / 10.
  EXPECT_FLOAT_EQ(burger_->GetRateExp(), 0.9f);
  burger_->Upgrade();
  EXPECT_EQ(Record().exp, 10);
  EXPECT_EQ(Record().level, 1);
  EXPECT_EQ(*stars, 1);
  EXPECT_EQ(*levels, 2);
  EXPECT_FLOAT_EQ(burger_->GetRateExp(), 0.f);  // (10 - 10) / (25 - 10)
  Record().exp = 19;
  EXPECT_FLOAT_EQ(burger_->GetRateExp(), 0.6f);
}

TEST_F(ProductLineTest, LevelUpNeedsTheGoldAndTakesThePrice) {
  Load(1, 0);
  Record().level = 0;
  Record().exp = 3;
  // Copied out, since the price moves on once the level is bought. Level 3 costs 20 + 2 * 100 =
  // 220, so 219 gold is one short and must leave both level and purse untouched.
  const Number price = *burger_->GetUpgradePrice();  // 20 at level 1, +100 a level
  EXPECT_EQ(price, Gold(220));
  Level().gold = Gold(219);
  burger_->Upgrade();
  EXPECT_EQ(Record().exp, 3);
  EXPECT_EQ(Level().gold, Gold(219));
  Level().gold = Gold(500);
  burger_->Upgrade();
  EXPECT_EQ(Record().exp, 4);
  EXPECT_EQ(Level().gold, Gold(280));
}

TEST_F(ProductLineTest, TutorialLevelSixEventOnlyOnTheFirstMapAtStageSix) {
  struct Case {
    int levelId, tutorialStage, expBefore;
    bool raised;
  };
  // The event follows the level reached, not one exact step: buying from 5 reaches 6 and raises
  // it, from 9 reaches 10 and raises it too, from 4 reaches only 5. The last two rows miss on the
  // stage and on the map's id.
  const Case cases[] = {
      {0, 6, 5, true}, {0, 6, 9, true}, {0, 6, 4, false}, {0, 5, 5, false}, {1, 6, 5, false}};
  Load(0, 100000);
  int* raised = Count(EventNameType::PRODUCT_MACHINE_UP_LEVEl_6);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level id " << c.levelId << " stage " << c.tutorialStage
                                    << " exp " << c.expBefore);
    *raised = 0;
    Level().levelId = c.levelId;
    Level().tutorialStage = c.tutorialStage;
    Record().level = 0;
    Record().exp = c.expBefore;
    burger_->Upgrade();
    EXPECT_EQ(*raised, c.raised ? 1 : 0);
  }
}

TEST_F(ProductLineTest, GemsForStarsFromTheSecondMapAndTheUnlockRewardFromTheThird) {
  struct Case {
    int mapIndex;
    float gems;     // for one star
    bool rewarded;  // the unlock reward flies
  };
  const Case cases[] = {{0, 0.f, false}, {1, 2.f, false}, {2, 2.f, true}, {8, 2.f, true}};
  Load(0, 100000);
  std::vector<std::pair<MagnetType, std::string>> flies;
  int unlockReward = 0;
  for (ProductMachineLevel* line : lines_) {
    // The hook logs each flight and calls done at once, so nothing waits for an animation before
    // the checks.
    line->rewardFly = [&](MagnetType type, const std::string& text, platform::GameObject*,
                          std::function<void()> done) {
      flies.push_back({type, text});
      done();
    };
    line->addUnlockReward = [&](int gems) { unlockReward += gems; };
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "map " << c.mapIndex);
    // Changing the index alone lets the same spawned lines serve for each map.
    registry_->mapIndex = c.mapIndex;
    flies.clear();
    unlockReward = 0;
    // Locked again, because the case before has opened it.
    lines_[1]->productMachineData->level = -1;
    const float before = Data().diamond;
    lines_[1]->UnlockMachine();
    Record().level = 0;
    Record().exp = 9;
    burger_->Upgrade();
    EXPECT_FLOAT_EQ(Data().diamond - before, c.gems);
    EXPECT_EQ(unlockReward, c.rewarded ? 5 : 0);
    std::vector<std::pair<MagnetType, std::string>> expected;
    // The line is unlocked before the star is won, so its reward flies first.
    if (c.rewarded) expected.push_back({MagnetType::UNLOCK_REWARD, "5"});
    if (c.gems > 0) expected.push_back({MagnetType::DIAMOND, "2"});
    EXPECT_EQ(flies, expected);
  }
}

TEST_F(ProductLineTest, UnlockingTheLastLockedLineAnnouncesTheWholeMap) {
  Load(1, 100000);
  int* all = Count(EventNameType::MAP_UNLOCK_ALL_MACHINE);
  for (ProductMachineLevel* line : lines_) {
    // Checked before each unlock, so an announcement after the first or second line would show.
    EXPECT_EQ(*all, 0);
    line->UnlockMachine();
  }
  EXPECT_EQ(*all, 1);
  // Each line's price was taken: free, 100 and 2,000.
  EXPECT_EQ(Level().gold, Gold(100000 - 2100));
}

// Locked -> unlocked -> every level bought, through the line's own buttons.
TEST_F(ProductLineTest, LineLifeFromLockedToTheMaximum) {
  Load(1, 0);
  ProductMachine* first = burger_->productMachines[0];
  ProductMachine* second = burger_->productMachines[1];
  EXPECT_EQ(Record().level, -1);
  EXPECT_EQ(Record().exp, 1);
  EXPECT_TRUE(burger_->openNewContentButton->gameObject()->activeSelf());
  EXPECT_FALSE(burger_->openContentButton->gameObject()->activeSelf());
  EXPECT_FALSE(first->isUnlock);
  EXPECT_FALSE(first->boxAnimation->gameObject()->activeSelf());
  // The burger opens for free, so even an empty purse may press the buy button.
  EXPECT_TRUE(burger_->openMachineBtn->Interactable());
  EXPECT_FALSE(lines_[1]->openMachineBtn->Interactable());  // 100 gold

  burger_->openNewContentButton->CallButtonEvent();
  EXPECT_TRUE(burger_->contentBuyMachine->activeSelf());
  burger_->openMachineBtn->CallButtonEvent();
  EXPECT_EQ(Record().level, 0);
  EXPECT_EQ(Record().exp, 1);
  EXPECT_FALSE(burger_->contentBuyMachine->activeSelf());
  EXPECT_TRUE(burger_->openContentButton->gameObject()->activeSelf());
  EXPECT_TRUE(first->boxAnimation->gameObject()->activeSelf());  // its box waits to be opened
  EXPECT_FALSE(second->boxAnimation->gameObject()->activeSelf());

  first->unboxBtn->CallButtonEvent();
  EXPECT_TRUE(first->isUnlock);
  EXPECT_EQ(Record().machineUnboxs, std::vector<int>{0});

  Number gold = Gold(10000000);
  Level().gold = gold;
  // Assigning gold tells no one; the event makes the line refresh its buttons.
  Raise(EventNameType::GOLD_CHANGE);
  int* stars = Count(EventNameType::MACHINE_STAR_UP);
  int bought = 0;
  // The button turning itself off at the top level ends the loop; the cap of 100 keeps a button
  // that stays on from hanging the test.
  while (burger_->levelUpBtn->Interactable() && bought < 100) {
    // Taken before the press, because afterwards the line quotes the price of the next level.
    gold.SubtractSelf(*burger_->GetUpgradePrice());
    burger_->levelUpBtn->CallButtonEvent();
    ++bought;
    if (Record().level == 1) {
      EXPECT_TRUE(second->boxAnimation->gameObject()->activeSelf());
    }
  }
  // Going from level 1 to 25 takes 24 purchases, with stars at levels 10 and 25.
  EXPECT_EQ(bought, 24);
  EXPECT_EQ(Record().exp, 25);
  EXPECT_EQ(Record().level, 2);
  EXPECT_EQ(*stars, 2);
  EXPECT_EQ(Level().gold, gold);
  EXPECT_TRUE(burger_->productFillMax->gameObject()->activeSelf());
  EXPECT_FALSE(burger_->arrowUp->gameObject()->activeSelf());
  // More gold does not wake the button at the maximum.
  Level().gold = Gold(999999999);
  Raise(EventNameType::GOLD_CHANGE);
  EXPECT_FALSE(burger_->levelUpBtn->Interactable());
}

TEST_F(ProductLineTest, StarNoticesHideAfterTwoRealSeconds) {
  Load(1, 100000);
  Record().level = 0;
  Record().exp = 9;
  burger_->Upgrade();  // star 1 brings the second machine, so both notices show
  EXPECT_TRUE(burger_->popupRevenue->activeSelf());
  EXPECT_TRUE(burger_->popupWorktop->activeSelf());
  platform::Time::SetTimeScale(0.f);  // real time: a paused game still closes them
  // 110 frames are about 1.83 seconds, just short of the two; 15 more make 125 frames, about 2.08,
  // just past.
  for (int i = 0; i < 110; ++i) platform::Engine::Instance().Step(1.f / 60.f);
  EXPECT_TRUE(burger_->popupRevenue->activeSelf());
  for (int i = 0; i < 15; ++i) platform::Engine::Instance().Step(1.f / 60.f);
  EXPECT_FALSE(burger_->popupRevenue->activeSelf());
  EXPECT_FALSE(burger_->popupWorktop->activeSelf());
  // The time scale is global, so a stopped clock could carry over into the next test.
  platform::Time::SetTimeScale(1.f);
}

}  // namespace

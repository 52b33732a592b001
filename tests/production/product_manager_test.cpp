// Orders: what a guest asks for and how many, and how waiting units reach free machines.

#include <gtest/gtest.h>

#include "data/level_data.h"
#include "production_fixture.h"
#include "support/scripted_random.h"
#include "values/time_utils.h"

namespace {

using production_test::ProductionTest;
using production_test::RecordingZone;
using test_support::ScriptedRandom;

// Lines and machines made by hand: each line's record lives here, so a test sets stars and
// machine states directly.
class ProductManagerTest : public ProductionTest {
 protected:
  void SetUp() override {
    ProductionTest::SetUp();
    platform::Random::SetSource(random_);  // the fixture's reset puts the default back after
    BindMap("maps/town_0", 1);
    burger_ = &Stats("products/lv1_m1");
    soda_ = &Stats("products/lv2_m1");
  }
  // Finds a product by its stats name in the bound map's zones, so a map must be bound first. The
  // reference points into that map's data. An unknown name throws, which stops the test before a
  // null product is used.
  const ProductStats& Stats(const std::string& name) {
    for (const auto& zone : registry_->mapStats->zoneBaseStats) {
      // A zone without product lines gives null and is passed over.
      if (const auto* lines = ProductLinesOf(zone.get())) {
        for (const auto& line : *lines) {
          if (line.productStatsName == name) return *line.productStats;
        }
      }
    }
    throw std::runtime_error("no product " + name);
  }
  // Builds a line without the map load and registers it at once with the record it needs. A
  // starLevel of -1 makes it locked, 0 or more open.
  ProductMachineLevel* Line(const ProductStats& stats, int starLevel) {
    auto* line = platform::CreateGameObject("Line")->AddComponent<ProductMachineLevel>();
    line->productStats = &stats;
    line->myZone = &zone_;
    // Records are held by pointer, so the address given to the line stays good when the vector
    // grows.
    records_.push_back(std::make_unique<ProductMachineData>(stats.ProductType()));
    line->productMachineData = records_.back().get();
    line->productMachineData->level = starLevel;
    registry_->AddMachineLevel(line);
    return line;
  }
  // The machine is added to both its line and the registry. Unlocked means out of its box, free
  // means not cooking.
  ProductMachine* Machine(ProductMachineLevel* line, bool unlocked = true, bool free = true) {
    auto* machine = platform::CreateGameObject("Machine")->AddComponent<ProductMachine>();
    machine->productMachineLevel = line;
    machine->type = line->productStats->ProductType();
    machine->isUnlock = unlocked;
    machine->isAvailable = free;
    line->AddMachine(machine);
    registry_->AddMachine(machine);
    return machine;
  }
  // Sets the end of the campaign relative to the current time: a positive value leaves it running,
  // a negative one puts the end in the past.
  void Market(const ProductStats& stats, double msFromNow) {
    registry_->levelData->marketingData.productType = stats.ProductType();
    registry_->levelData->marketingData.marketingTime =
        TimeUtils::GetTotalMilliseaconds() + msFromNow;
  }

  // Draws come from a queue that the test fills in the order the code will ask. Checks that
  // nothing is pending at the end prove that each queued draw was used.
  std::shared_ptr<ScriptedRandom> random_ = std::make_shared<ScriptedRandom>();
  RecordingZone zone_;
  const ProductStats* burger_ = nullptr;  // up to 3 a guest
  const ProductStats* soda_ = nullptr;
  std::vector<std::unique_ptr<ProductMachineData>> records_;
};

TEST_F(ProductManagerTest, AGuestNeverOrdersMoreThanTheUnlockedMachines) {
  ProductMachineLevel* burger = Line(*burger_, 0);
  Machine(burger);
  Machine(burger);
  Machine(burger, false);  // still in its box
  // With one open line the first draw can only be 0. A guest who wants 3 gets 2, since two of the
  // three machines are unlocked, and numberReceived starts from the reduced number as well.
  for (int wanted : {1, 2, 3}) {
    random_->QueueInts({0, wanted});  // line choice, then quantity in [1, 3]
    auto order = registry_->CreateProductOrderInfor(nullptr, nullptr);
    EXPECT_EQ(order->productMachineLevel, burger);
    EXPECT_EQ(order->number, std::min(wanted, 2)) << wanted;
    EXPECT_EQ(order->numberReceived, order->number);
  }
  EXPECT_EQ(registry_->productOrderInfors.size(), 3u);
  EXPECT_EQ(random_->pendingInts(), 0u);
}

TEST_F(ProductManagerTest, GuestsPreferWhatCanBeCookedNow) {
  ProductMachineLevel* burger = Line(*burger_, 0);
  ProductMachineLevel* soda = Line(*soda_, 0);
  Machine(burger, true, false);  // the grill, busy
  ProductMachine* tap = Machine(soda);
  Machine(Line(*soda_, -1));  // a locked line is never ordered

  // A draw is taken even when there is a single candidate, so one must be queued.
  random_->QueueInts({0});  // the only cookable line
  EXPECT_EQ(registry_->GetAvailableProduct(), soda);

  tap->isAvailable = false;  // everything busy: any unlocked line, uniformly
  random_->QueueInts({0});
  EXPECT_EQ(registry_->GetAvailableProduct(), burger);
  random_->QueueInts({1});
  EXPECT_EQ(registry_->GetAvailableProduct(), soda);
  EXPECT_EQ(registry_->GetAvailableProducts(), (std::vector<ProductMachineLevel*>{burger, soda}));
  EXPECT_EQ(random_->pendingInts(), 0u);
}

TEST_F(ProductManagerTest, ARunningCampaignTakesSixtyPercentOfOrders) {
  ProductMachineLevel* burger = Line(*burger_, 0);
  ProductMachineLevel* soda = Line(*soda_, 0);
  Machine(burger, true, false);  // busy, yet the campaign still sells it
  Machine(soda);
  Market(*burger_, 60000);
  // The draw must be below 60 for the campaign to win: 59.9 takes the burger, and 60 falls through
  // to the ordinary choice.
  random_->QueueFloats({59.9f});
  EXPECT_EQ(registry_->GetAvailableProduct(), burger);
  // Losing the draw: the ordinary choice, without the marketed product.
  random_->QueueFloats({60.f});
  random_->QueueInts({0});
  EXPECT_EQ(registry_->GetAvailableProduct(), soda);
  // After the campaign the product stays excluded until its record is cleared; no draw.
  Market(*burger_, -1);
  random_->QueueInts({0});
  EXPECT_EQ(registry_->GetAvailableProduct(), soda);
  EXPECT_EQ(random_->pendingFloats(), 0u);
  EXPECT_EQ(random_->pendingInts(), 0u);
}

TEST_F(ProductManagerTest, EachUnitTakesAFreeMachineAndWaitsForOneWhenNoneIs) {
  ProductMachineLevel* burger = Line(*burger_, 0);
  ProductMachine* a = Machine(burger);
  ProductMachine* b = Machine(burger);
  Machine(burger, false);
  auto order = registry_->AddOrderProduct(burger, nullptr, nullptr, 3);

  // Three units meet two unlocked machines, so one call hands out two tasks and leaves one unit
  // waiting. number counts the units still to be placed; numberReceived stays at 3 for the
  // hand-over.
  registry_->MatchOrders();
  ASSERT_EQ(zone_.tasks.size(), 2u);
  EXPECT_EQ(zone_.tasks[0].machine, a);
  EXPECT_EQ(zone_.tasks[1].machine, b);
  EXPECT_EQ(zone_.tasks[0].order, order);
  EXPECT_FALSE(a->isAvailable);
  EXPECT_EQ(order->number, 1);
  EXPECT_EQ(registry_->productOrderInfors.size(), 1u);

  registry_->MatchOrders();  // nothing free
  EXPECT_EQ(zone_.tasks.size(), 2u);
  b->isAvailable = true;  // its cooking ended
  registry_->MatchOrders();
  EXPECT_EQ(zone_.tasks.size(), 3u);
  EXPECT_EQ(zone_.tasks[2].machine, b);
  EXPECT_TRUE(registry_->productOrderInfors.empty());
  // The tasks keep the order after the registry let go of it.
  EXPECT_EQ(order->numberReceived, 3);
}

TEST_F(ProductManagerTest, NoFreeStaffLeavesOrdersWaitingAndMachinesFree) {
  ProductMachineLevel* burger = Line(*burger_, 0);
  ProductMachine* grill = Machine(burger);
  registry_->AddOrderProduct(burger, nullptr, nullptr, 1);
  // The zone now turns tasks away. The machine must not stay reserved for a task nobody took, or
  // it would be lost to later orders.
  zone_.freeStaff = false;
  registry_->MatchOrders();
  EXPECT_TRUE(zone_.tasks.empty());
  EXPECT_TRUE(grill->isAvailable);
  zone_.freeStaff = true;
  registry_->MatchOrders();
  EXPECT_EQ(zone_.tasks.size(), 1u);
}

TEST_F(ProductManagerTest, OnlyOneOrderCompletesPerFrame) {
  ProductMachineLevel* burger = Line(*burger_, 0);
  ProductMachineLevel* soda = Line(*soda_, 0);
  Machine(burger);
  Machine(soda);
  // Both orders could be matched at once, as each has a free machine, yet the second waits a
  // frame. The limit is on completed orders, not on units: one order may place several units in
  // the same call.
  auto first = registry_->AddOrderProduct(burger, nullptr, nullptr, 1);
  auto second = registry_->AddOrderProduct(soda, nullptr, nullptr, 1);
  StepFrames(1);  // the registry matches every frame, from the first
  ASSERT_EQ(zone_.tasks.size(), 1u);
  EXPECT_EQ(zone_.tasks[0].order, first);
  EXPECT_EQ(registry_->productOrderInfors.size(), 1u);
  StepFrames(1);
  ASSERT_EQ(zone_.tasks.size(), 2u);
  EXPECT_EQ(zone_.tasks[1].order, second);
  EXPECT_TRUE(registry_->productOrderInfors.empty());
}

TEST_F(ProductManagerTest, HandOverCountsDownAndRefreshesTheBubble) {
  ProductMachineLevel* burger = Line(*burger_, 0);
  auto order = registry_->AddOrderProduct(burger, nullptr, nullptr, 2);
  int refreshed = 0;
  order->updateRequestProduct = [&] { ++refreshed; };
  // True comes only with the last unit, while the callback runs for each, the last included.
  EXPECT_FALSE(order->SubtractGuestProductOrder());
  EXPECT_TRUE(order->SubtractGuestProductOrder());
  EXPECT_EQ(refreshed, 2);
}

TEST_F(ProductManagerTest, MachineCountsAndLookups) {
  ProductMachineLevel* burger = Line(*burger_, 0);
  ProductMachineLevel* lockedSoda = Line(*soda_, -1);
  ProductMachine* sodaTap = Machine(lockedSoda);
  ProductMachine* grill = Machine(burger, false);
  EXPECT_EQ(registry_->GetMachineAvailable(burger_->ProductType()), 1);  // none unlocked: 1
  grill->isUnlock = true;
  Machine(burger);
  EXPECT_EQ(registry_->GetMachineAvailable(burger_->ProductType()), 2);
  EXPECT_EQ(registry_->GetMachineAvailable(soda_->ProductType()), 1);  // its line is locked
  // Both lookups find the tap although its line is locked, so a result does not mean that the
  // product is on sale.
  EXPECT_EQ(registry_->GetMachine(soda_->ProductType()), sodaTap);
  EXPECT_EQ(registry_->GetMachine(lockedSoda), sodaTap);
  // Turns true as soon as no line is left at -1; a star is not needed.
  EXPECT_FALSE(registry_->IsUnlockAllMachineLevel());
  lockedSoda->productMachineData->level = 0;
  EXPECT_TRUE(registry_->IsUnlockAllMachineLevel());
}

}  // namespace

// The fixture map running by itself: guests arrive, order, are served, pay and leave.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "data/level_data.h"
#include "floor/floor_fixture.h"
#include "platform/time.h"
#include "production/product_order_infor.h"
#include "support/scripted_random.h"

namespace floor_test {
namespace {

struct OrderSeen {
  std::shared_ptr<ProductOrderInfor> order;
  int number = 0;
  double at = 0;
};

// Watches every character each frame: when it last moved or was free.
class MotionWatch : public platform::Component {
 public:
  struct Seen {
    platform::Vector3 position;
    double lastProgress = 0;
    double longestStill = 0;
  };
  std::vector<CustomBase*> characters;
  std::map<CustomBase*, Seen> seen;
  std::vector<CustomGuest*> guests;
  std::vector<OrderSeen> orders;

  void Update() override {
    const double now = platform::Time::time();
    for (CustomGuest* guest : guests) {
      const auto& order = guest->productOrderInfor;
      if (order && (seenOrders.insert(order.get()).second)) {
        orders.push_back({order, order->numberReceived, now});
      }
    }
    for (CustomBase* c : characters) {
      Seen& s = seen[c];
      const platform::Vector3 p = c->gameObject()->transform().position();
      const auto& free = c->myZone->CustomAvailables();
      const bool isFree = std::find(free.begin(), free.end(), c) != free.end();
      if (isFree || platform::Vector3::Distance(p, s.position) > 1e-4f) s.lastProgress = now;
      s.position = p;
      s.longestStill = std::max(s.longestStill, now - s.lastProgress);
    }
  }

 private:
  std::set<const ProductOrderInfor*> seenOrders;
};

class FloorSceneTest : public FloorTest {};

TEST_F(FloorSceneTest, TenMinutesOfServicePayEverySaleAndLeaveNobodyStuck) {
  // A fixed seed makes a failure repeatable; the checks hold for any seed.
  test_support::ScopedRandomSource seeded(std::make_shared<platform::SeededRandom>(8));
  LoadDiner();
  levelData_->UnboxStaff(2);  // the third waiter opened before, on an earlier visit
  levelData_->UnboxGroup(0);
  StartGame();
  for (int upgrade : {0, 1, 2, 3}) RaiseUpgrade(upgrade);

  int* sold = Count(EventNameType::PRODUCT_SELL);

  auto* watch = platform::CreateGameObject("Watch")->AddComponent<MotionWatch>();
  for (CustomBase* c : zoneOrder_->CustomBases()) watch->characters.push_back(c);
  for (CustomStaffNormal* s : staff_) watch->characters.push_back(s);
  watch->guests = guests_;

  const Number goldBefore = levelData_->gold;
  StepSeconds(600.0);
  const double end = platform::Time::time();

  // Every unit handed over was paid at its line's revenue, and nothing else reached the gold
  // (no tips are bought on this save, so none were collected).
  Number expected;
  int handed = 0;
  std::set<const ProductMachineLevel*> linesSold;
  for (const OrderSeen& o : watch->orders) {
    const int units = o.number - o.order->numberReceived;
    handed += units;
    if (units > 0) linesSold.insert(o.order->productMachineLevel);
    for (int i = 0; i < units; ++i)
      expected.AddNumberSelf(o.order->productMachineLevel->GetGoldReward());
  }
  Number grown = levelData_->gold;
  grown.SubtractSelf(goldBefore);
  EXPECT_EQ(grown, expected) << grown.DisplayNumber() << " vs " << expected.DisplayNumber();
  EXPECT_EQ(*sold, handed);
  EXPECT_GT(handed, 100);
  EXPECT_EQ(linesSold.size(), 2u) << "both kitchens, the back one through the pass tables";

  // Every guest who ordered more than a minute before the end has everything.
  int served = 0;
  for (const OrderSeen& o : watch->orders) {
    if (o.at > end - 60) continue;
    EXPECT_EQ(o.order->numberReceived, 0) << "ordered at " << o.at;
    ++served;
  }
  EXPECT_GT(served, 40);

  // Nobody stands busy and still for long: the longest cooking is 2.5 s; a guest waits at most
  // as long as its order takes.
  for (const auto& [character, seen] : watch->seen) {
    const double limit = dynamic_cast<CustomGuest*>(character) ? 90.0 : 15.0;
    EXPECT_LT(seen.longestStill, limit) << character->gameObject()->name();
  }
  EXPECT_FALSE(LogContains("has no path")) << "the fixture map connects every point";
  EXPECT_FALSE(LogContains("off the floor"));
}

}  // namespace
}  // namespace floor_test

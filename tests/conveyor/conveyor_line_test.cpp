// The belt on the first theme's belt map, played in the play scene: how the belt is set up and
// moves, how slots meet cooks and guests, how bills close and are paid at the cashier, and a
// ten-minute run in which every coin the map earns is a paid bill.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "conveyor/conveyor_manager.h"
#include "conveyor/conveyor_object.h"
#include "conveyor/custom_guest_conveyor.h"
#include "conveyor/custom_staff_conveyor.h"
#include "conveyor/zone_conveyor.h"
#include "data/level_data.h"
#include "data/product_machine_data.h"
#include "floor/cashier_pos.h"
#include "floor/order_pos.h"
#include "floor/zone_order.h"
#include "maps/map_load_manager.h"
#include "platform/game_object.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "scenes/play_scene_fixture.h"

namespace {

constexpr int kBeltMap = 5;         // Our Town's belt map in the first group
constexpr int kFirstLineType = 15;  // its first product, LV6_M1

class ConveyorLineTest : public scene_testing::PlaySceneTest {
 protected:
  // Runs on the shipped content, so belt path, seats and lines are those of the real map. The
  // tests read their counts from the scene instead of fixing them here.
  ConveyorLineTest() : PlaySceneTest(Content::Shipped) {}
  void SetUp() override {
    PlaySceneTest::SetUp();
    Data().MapGroupThemeData().isSelectTheme = true;
    Data().mapCurrentId = kBeltMap;
    // Only saved data is written here. Each test calls LoadUntilStarted itself, which leaves it
    // room to open a second line before the scene is built from that data.
    LevelData& level = Data().GetLevelData(kBeltMap);
    level.tutorialStage = 99;
    level.isFirstStart = false;
    OpenLine(kFirstLineType);
    TableInfoBase::OnCoinsShown.Add(Coins(this, &ConveyorLineTest::OnCoins));
  }
  void TearDown() override {
    // Builds a listener equal to the one added in SetUp, from the same object and method. Without
    // the removal the static event would go on pointing at a destroyed fixture.
    TableInfoBase::OnCoinsShown.Remove(Coins(this, &ConveyorLineTest::OnCoins));
    PlaySceneTest::TearDown();
  }

  // The line open with its first machine unpacked.
  void OpenLine(int type) {
    ProductMachineData& line = Data().GetLevelData(kBeltMap).GetProductMachineData(type);
    line.level = 0;
    line.AddUnbox(0);
  }

  using Coins = Listener<const TableInfoBase&, const Number&>;
  // Every bill paid shows its coins at the cashier.
  void OnCoins(const TableInfoBase& where, const Number& gold) {
    // The event is shared by every place that shows coins, so the sender's real type decides.
    // Coins shown anywhere but at a cashier stay out of paid_.
    if (dynamic_cast<const CashierPos*>(&where)) paid_.push_back(gold.ToDouble());
  }

  ConveyorManager& Belt() { return *ConveyorManager::Instance(); }
  ZoneOrder& Dining() { return *MapLoadManager::Instance()->zoneOrder; }
  std::vector<CustomGuestConveyor*> Guests() {
    std::vector<CustomGuestConveyor*> out;
    // A custom of another type would enter the list as null, and callers use the entries
    // unchecked. The tests rely on the dining zone holding CustomGuestConveyor objects only.
    for (CustomBase* c : Dining().CustomBases())
      out.push_back(dynamic_cast<CustomGuestConveyor*>(c));
    return out;
  }
  ProductMachineLevel* FirstLine() { return ProductManager::Instance()->MachineLevels().front(); }
  double Gold() { return Data().GetLevelData(kBeltMap).gold.ToDouble(); }
  double PaidSum() const {
    double sum = 0;
    for (double p : paid_) sum += p;
    return sum;
  }
  // A slot parked on `pos`'s request point carrying `line`'s product, the belt held still.
  ConveyorObject* ParkSlot(size_t index, const OrderPos* pos, ProductMachineLevel* line) {
    // Every slot is emptied and moved far off first, so the parked one is the only slot near any
    // seat. This lasts only until the next stepped frame, when the slots move on.
    for (ConveyorObject* slot : Belt().conveyorObjects) {
      slot->RemoveProductConveryor();
      slot->gameObject()->transform().SetPosition({-50.f, -50.f, 0.f});
    }
    ConveyorObject* slot = Belt().conveyorObjects[index];
    slot->gameObject()->transform().SetPosition(pos->requestOrderPos->transform().position());
    ProductConveyor* product = Belt().GetProductConveyor(LineProductType(*line));
    // The counter is raised by hand because serving a guest takes one off it: 0 after QuietBelt, 1
    // here, 0 again once the product is taken.
    ++product->productCount;
    slot->SetProductConveyor(product);
    return slot;
  }
  // Belt and guests as a fresh start leaves them, with one guest seated at `pos`.
  CustomGuestConveyor* SeatGuest(size_t guestIndex, OrderPos* pos) {
    CustomGuestConveyor* guest = Guests()[guestIndex];
    // Guest and seat both leave their free lists, so the dining zone cannot give the seat to
    // someone else or send this guest elsewhere. Order() then gives the bill its number of
    // products.
    Dining().RemoveCustomAvailable(guest);
    Dining().RemoveAvailableOrderPos(pos);
    guest->bill.Order();
    return guest;
  }
  // Clears what the opening frames queued, so a test's own requests are the only ones.
  void QuietBelt() {
    // Request lists and counters are cleared together because the counters have to agree with what
    // is queued. Slots keep their products here; ParkSlot is what empties them.
    Belt().productOrderConveyorInfors.clear();
    Belt().productFindConveyorInfors.clear();
    for (ProductConveyor& p : Belt().productConveyors) p.productCount = p.productOrderCount = 0;
  }

  std::vector<double> paid_;
};

TEST_F(ConveyorLineTest, TheBeltIsSetUpFromItsPathAndItsSlotsCirculateTwoPointsApart) {
  LoadUntilStarted();
  ConveyorManager& belt = Belt();
  const int slots = static_cast<int>(belt.conveyorObjects.size());
  ASSERT_GT(slots, 3);
  ASSERT_EQ(belt.maxConveyor, slots);
  const int lines = static_cast<int>(ProductManager::Instance()->MachineLevels().size());
  const int seats = static_cast<int>(Dining().OrderPosList().size());
  // Both limits are whole-number divisions that drop the remainder: 20 slots shared by 6 lines,
  // for example, would allow 3 products of one line on the belt.
  EXPECT_EQ(belt.maxOneProduct, slots / lines);
  EXPECT_EQ(belt.maxOrderProduct, seats / lines);
  ASSERT_EQ(belt.productConveyors.size(), static_cast<size_t>(lines));

  // Each slot heads for the point after its start (2i); the last point wraps to 0.
  const int points = 2 * slots;
  std::vector<int> before;
  for (int i = 0; i < slots; ++i) {
    ConveyorObject* slot = belt.conveyorObjects[static_cast<size_t>(i)];
    EXPECT_EQ(slot->gameObject()->name(), "Conveyor Object " + std::to_string(i));
    before.push_back(slot->currentIndex);
  }
  StepSeconds(ConveyorObject::STEP_SECONDS * 3);
  for (int i = 0; i < slots; ++i) {
    const int now = belt.conveyorObjects[static_cast<size_t>(i)]->currentIndex;
    // With 4 slots there are 8 points: a slot heading for point 7 is heading for (7 + 3) % 8 = 2
    // after three steps.
    EXPECT_EQ(now, (before[static_cast<size_t>(i)] + 3) % points) << "slot " << i;
    // Taking off the slot's own start (2i) must leave the same value for every slot, which proves
    // the spacing held. Adding points first keeps the remainder from going negative: slot 3
    // heading for 2 gives (2 - 6 + 8) % 8 = 4, and slot 0 heading for 4 gives 4 too.
    EXPECT_EQ((now - 2 * i + points) % points, (before[0] + 3) % points) << "slot " << i;
  }
  // A lap later every slot is back on the point it was heading to.
  StepSeconds(ConveyorObject::STEP_SECONDS * points);
  for (int i = 0; i < slots; ++i) {
    EXPECT_EQ(belt.conveyorObjects[static_cast<size_t>(i)]->currentIndex,
              (before[static_cast<size_t>(i)] + 3) % points);
  }
}

TEST_F(ConveyorLineTest, ASlotIsTakenOnlyByAGuestAskingForItsProductTheFirstAskingFirst) {
  LoadUntilStarted();
  QuietBelt();
  OrderPos* first = Dining().OrderPosList()[0];
  OrderPos* second = Dining().OrderPosList()[1];
  ProductMachineLevel* line = FirstLine();
  ProductConveyor* product = Belt().GetProductConveyor(LineProductType(*line));

  // Nobody asks: the carrying slot passes the seat and keeps its product.
  ConveyorObject* slot = ParkSlot(0, first, line);
  // The handler is called directly instead of stepping frames, so one pass of matching is tested
  // with the slot exactly where it was parked.
  Belt().HandlerGuestFindConveyor();
  EXPECT_FALSE(slot->IsAvailable());

  // Two guests want it; only the first listed is at the slot... and gets it, the other waits.
  CustomGuestConveyor* a = SeatGuest(0, first);
  CustomGuestConveyor* b = SeatGuest(1, second);
  // Read before the guest asks, so the drop by one seen later comes from the product served and
  // from nothing else.
  const int billA = a->bill.ProductNumber();
  a->OrderProduct(first);
  b->OrderProduct(second);
  ASSERT_EQ(Belt().productOrderConveyorInfors.size(), 2u);
  // Both asked for the only open line.
  EXPECT_EQ(product->productOrderCount, 2);
  Belt().HandlerGuestFindConveyor();
  EXPECT_TRUE(slot->IsAvailable());
  EXPECT_EQ(a->bill.ProductNumber(), billA - 1);
  // The price goes on the guest's bill, not to the map's gold; that changes only at the cashier.
  EXPECT_EQ(a->bill.GoldToPlay().ToDouble(), line->GetGoldReward().ToDouble());
  // The served guest asked again, the other still waits: two open requests, the product gone.
  ASSERT_EQ(Belt().productOrderConveyorInfors.size(), 2u);
  // A served guest asks again at the back of the queue, so b moves up to the front. This needs a
  // bill of at least two products: with one, a would have closed its bill and b's request would be
  // the only one left.
  EXPECT_EQ(Belt().productOrderConveyorInfors[0].guestConveyor, b);
  EXPECT_EQ(Belt().productOrderConveyorInfors[1].guestConveyor, a);
  EXPECT_EQ(product->productCount, 0);
  // Still 2 because serving a took one request off and a's next request, again for the only open
  // line, put one back.
  EXPECT_EQ(product->productOrderCount, 2);
}

TEST_F(ConveyorLineTest, TwoCookedProductsByOneEmptySlotTheEarlierGoesOnFirst) {
  LoadUntilStarted();
  QuietBelt();
  ConveyorManager& belt = Belt();
  std::vector<CustomStaffConveyor*> cooks;
  for (CustomBase* c : MapLoadManager::Instance()->zoneConveyor->CustomBases()) {
    cooks.push_back(static_cast<CustomStaffConveyor*>(c));
  }
  ASSERT_GE(cooks.size(), 2u);
  ProductMachine* machine = cooks[0]->myMachine;
  ASSERT_NE(machine, nullptr);
  GridObject* cell = machine->GetMakeProductPos();
  for (ConveyorObject* slot : belt.conveyorObjects) {
    slot->gameObject()->transform().SetPosition({-50.f, -50.f, 0.f});
  }
  // The slot stands at exactly MIN_MAKE_DISTANCE from the cell, so this also holds the limit
  // itself to count as within reach. The other slots are far away and cannot take either product.
  belt.conveyorObjects[3]->gameObject()->transform().SetPosition(
      {cell->position.x + ConveyorManager::MIN_MAKE_DISTANCE, cell->position.y, 0.f});
  ProductConveyor* product = belt.GetProductConveyor(machine->Type());
  // Both entries share the cell and the product and differ only in the cook, so their order in the
  // list is all that can decide who goes first.
  belt.productFindConveyorInfors = {{cell, product, cooks[0]}, {cell, product, cooks[1]}};
  // A cook holding a finished product is not free. Taking both out of the free list first means
  // that cooks[0] can be found there later only because placing its product put it back.
  MapLoadManager::Instance()->zoneConveyor->RemoveCustomAvailable(cooks[0]);
  MapLoadManager::Instance()->zoneConveyor->RemoveCustomAvailable(cooks[1]);
  belt.HandlerFindConveyor();
  EXPECT_EQ(belt.conveyorObjects[3]->productConveyor, product);
  ASSERT_EQ(belt.productFindConveyorInfors.size(), 1u);
  EXPECT_EQ(belt.productFindConveyorInfors[0].customStaffConveyor, cooks[1]);
  const auto& free = MapLoadManager::Instance()->zoneConveyor->CustomAvailables();
  EXPECT_NE(std::find(free.begin(), free.end(), cooks[0]), free.end()) << "placed: free again";
  EXPECT_EQ(std::find(free.begin(), free.end(), cooks[1]), free.end()) << "still holding";
}

TEST_F(ConveyorLineTest, ABillClosesAtItsLastProductAndIsPaidWholeAtTheCashier) {
  for (const int products : {3, 5}) {
    SCOPED_TRACE(products);
    // The scene is loaded afresh for each bill size, but paid_ belongs to the fixture and would
    // carry the first round's payments into the second.
    paid_.clear();
    LoadUntilStarted();
    QuietBelt();
    OrderPos* seat = Dining().OrderPosList()[0];
    CustomGuestConveyor* guest = SeatGuest(0, seat);
    // Order() may give a different number each time, so it is repeated until the wanted size comes
    // up. The assertion after the loop catches the case where 100 tries were not enough.
    for (int i = 0; i < 100 && guest->bill.ProductNumber() != products; ++i) guest->bill.Order();
    ASSERT_EQ(guest->bill.ProductNumber(), products);
    guest->OrderProduct(seat);
    ProductMachineLevel* line = FirstLine();
    const double before = Gold();
    double owed = 0;
    // Each round serves exactly one product and adds its current price to the sum owed. The seat
    // must stay taken until the bill closes: for three products, seatFree is false, false, true.
    for (int k = 1; k <= products; ++k) {
      ASSERT_EQ(Belt().productOrderConveyorInfors.size(), 1u) << "one open request at a time";
      ParkSlot(static_cast<size_t>(k), seat, line);
      owed += line->GetGoldReward().ToDouble();
      Belt().HandlerGuestFindConveyor();
      const auto& free = Dining().availableOrderPosList;
      const bool seatFree = std::find(free.begin(), free.end(), seat) != free.end();
      EXPECT_EQ(seatFree, k == products) << "after product " << k;
    }
    EXPECT_TRUE(Belt().productOrderConveyorInfors.empty());
    EXPECT_TRUE(guest->isPaying);
    EXPECT_DOUBLE_EQ(Gold(), before) << "nothing is paid before the cashier";
    // Frames are stepped one at a time so the wait ends as soon as the guest is done. The limit of
    // 1800 turns a guest who never arrives into a failure instead of an endless loop.
    for (int f = 0; f < 1800 && guest->isPaying; ++f) StepFrames(1);
    ASSERT_FALSE(guest->isPaying) << "the guest never got home";
    ASSERT_FALSE(paid_.empty());
    // The whole bill must arrive as one payment, so the first entry alone is compared with the sum
    // of the prices. The tolerance is a millionth of the bill.
    EXPECT_NEAR(paid_.front(), owed, owed * 1e-6);
  }
}

TEST_F(ConveyorLineTest, TwoBillsAtTheCashierAtOnceAreBothPaid) {
  LoadUntilStarted();
  QuietBelt();
  CashierPos* cashier = MapLoadManager::Instance()->zoneConveyor->GetCashierPos();
  ASSERT_NE(cashier, nullptr);
  const double before = Gold();
  std::vector<CustomGuestConveyor*> guests = Guests();
  for (int g = 0; g < 2; ++g) {
    guests[static_cast<size_t>(g)]->bill.Order();
    guests[static_cast<size_t>(g)]->bill.AddGoldToPay(Number().AddNumber(100 * (g + 1)));
    // The callback is called directly for both guests with no frame between them, so the second
    // bill arrives before anything started by the first can move on. The bills are 100 and 200.
    guests[static_cast<size_t>(g)]->PayTheBillCompleteCallBack(cashier);
  }
  EXPECT_DOUBLE_EQ(Gold() - before, 300);
  // Two entries show that each bill was paid separately; the gold alone would also fit a single
  // payment of 300.
  EXPECT_EQ(paid_.size(), 2u);
}

TEST_F(ConveyorLineTest, AProductLevelledWhileRidingSellsAtTheNewPrice) {
  LoadUntilStarted();
  QuietBelt();
  OrderPos* seat = Dining().OrderPosList()[0];
  CustomGuestConveyor* guest = SeatGuest(0, seat);
  guest->OrderProduct(seat);
  ProductMachineLevel* line = FirstLine();
  ParkSlot(0, seat, line);
  const double oldPrice = line->GetGoldReward().ToDouble();
  // The experience is added after the product is on its slot. The assertion below makes sure the
  // price really rose, since the test would prove nothing with equal prices.
  line->productMachineData->SetExp(line->productMachineData->exp + 5);
  const double newPrice = line->GetGoldReward().ToDouble();
  ASSERT_GT(newPrice, oldPrice);
  // The price is looked up when the guest takes the product, so a product already on the belt does
  // not keep the price it was cooked at.
  Belt().HandlerGuestFindConveyor();
  EXPECT_DOUBLE_EQ(guest->bill.GoldToPlay().ToDouble(), newPrice);
}

TEST_F(ConveyorLineTest, ARelaunchMidBillStartsAnEmptyBeltAndKeepsWhatWasPaid) {
  OpenLine(kFirstLineType + 1);
  LoadUntilStarted();
  StepSeconds(60);
  // Played on until someone is in the middle of a bill.
  auto midBill = [this] {
    for (CustomGuestConveyor* g : Guests()) {
      // Mid-bill means at least one product served, since gold is owed, at least one still to
      // come, and the guest not yet on the way to pay.
      if (!g->isPaying && g->bill.ProductNumber() > 0 && g->bill.GoldToPlay().Compare(0) > 0) {
        return true;
      }
    }
    return false;
  };
  // Whether a guest is mid-bill varies from frame to frame, so the state is checked before each
  // single step, for at most 18000 frames.
  for (int f = 0; f < 60 * 300 && !midBill(); ++f) StepFrames(1);
  ASSERT_TRUE(midBill());
  const double gold = Gold();
  // Gold is compared with the payments alone, with no starting amount taken off, so this also
  // expects the map to begin with none.
  EXPECT_NEAR(gold, PaidSum(), 1e-6 * gold);
  // Emptied so that the sums after the relaunch count only new payments; the earlier ones are
  // already part of the gold remembered above.
  paid_.clear();

  // Loading the scene a second time in the same test stands for the relaunch. The level data
  // carries over, while belt, guests and open bills are built anew.
  LoadUntilStarted();
  EXPECT_DOUBLE_EQ(Gold(), gold) << "the paid bills stay, the open one is not paid";
  for (const ProductConveyor& p : Belt().productConveyors) {
    EXPECT_EQ(p.productCount, 0);
  }
  for (ConveyorObject* slot : Belt().conveyorObjects) EXPECT_TRUE(slot->IsAvailable());
  StepSeconds(120);
  EXPECT_FALSE(paid_.empty()) << "guests are served and pay after the relaunch";
  EXPECT_NEAR(Gold() - gold, PaidSum(), 1e-6 * Gold());
}

TEST_F(ConveyorLineTest, TenMinutesOfServiceEarnExactlyThePaidBillsAndNobodyIsStuck) {
  OpenLine(kFirstLineType + 1);
  LoadUntilStarted();
  const double start = Gold();
  StepSeconds(540);
  // The ten minutes are split into 540 and 60 seconds, so a line that earned well at first and
  // then jammed still fails.
  const size_t paidBeforeLastMinute = paid_.size();
  StepSeconds(60);
  EXPECT_GT(paid_.size(), paidBeforeLastMinute) << "bills are still being paid";
  EXPECT_NEAR(Gold() - start, PaidSum(), 1e-6 * Gold());

  // Counters match what is in play; every guest and cook is doing something.
  ConveyorManager& belt = Belt();
  // The expected counters are recounted from the scene, by line type. A product is in play from
  // the start of cooking until a guest takes it: two on slots, one held by a cook and one cooking
  // make a productCount of 4.
  std::map<int, int> inPlay, asked;
  for (ConveyorObject* slot : belt.conveyorObjects) {
    if (slot->productConveyor)
      ++inPlay[LineProductType(*slot->productConveyor->productMachineLevel)];
  }
  // These products are finished but still in a cook's hands, waiting for an empty slot to pass.
  for (const ProductFindConveyorInfor& f : belt.productFindConveyorInfors) {
    ++inPlay[LineProductType(*f.productConveyor->productMachineLevel)];
  }
  for (const ProductOrderConveyorInfor& o : belt.productOrderConveyorInfors) {
    ++asked[LineProductType(*o.productMachineLevel)];
  }
  ZoneConveyor& kitchen = *MapLoadManager::Instance()->zoneConveyor;
  for (CustomBase* c : kitchen.CustomBases()) {
    auto* cook = static_cast<CustomStaffConveyor*>(c);
    if (cook->IsCooking()) ++inPlay[cook->myMachine->Type()];
  }
  // The map lookup gives 0 for a line that was never counted, so lines with nothing in play must
  // have both counters at zero.
  for (const ProductConveyor& p : belt.productConveyors) {
    const int type = LineProductType(*p.productMachineLevel);
    EXPECT_EQ(p.productCount, inPlay[type]) << "line " << type;
    EXPECT_EQ(p.productOrderCount, asked[type]) << "line " << type;
  }
  // A guest must be free at home, have an open request, or be walking. One in none of these states
  // would wait forever, as nothing is left to move it on.
  for (CustomGuestConveyor* g : Guests()) {
    const auto& free = Dining().CustomAvailables();
    const bool home = std::find(free.begin(), free.end(), g) != free.end();
    bool asking = false;
    for (const ProductOrderConveyorInfor& o : belt.productOrderConveyorInfors)
      asking |= o.guestConveyor == g;
    EXPECT_TRUE(home || asking || g->IsMoving()) << g->gameObject()->name() << " is stuck";
  }
  for (CustomBase* c : kitchen.CustomBases()) {
    auto* cook = static_cast<CustomStaffConveyor*>(c);
    // Cooks of locked machines are checked separately and skipped, as they would fail the test for
    // being busy below.
    if (!cook->myMachine->IsUnlock()) {
      EXPECT_FALSE(cook->isUnlock) << "a locked machine's cook never works";
      continue;
    }
    const auto& free = kitchen.CustomAvailables();
    bool holding = false;
    for (const ProductFindConveyorInfor& f : belt.productFindConveyorInfors) {
      holding |= f.customStaffConveyor == cook;
    }
    const bool waiting = std::find(free.begin(), free.end(), cook) != free.end();
    // The three states follow the cook's round: free, cooking, then holding the product until a
    // slot takes it.
    EXPECT_TRUE(waiting || holding || cook->IsCooking())
        << cook->gameObject()->name() << " is stuck";
  }
}

}  // namespace

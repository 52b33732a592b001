// Service: hand-overs and the settling of sales, pass-table service, the part-time helper,
// tips on the tables, and bills.

#include <gtest/gtest.h>

#include <set>

#include "common/animation_spine_controller.h"
#include "core/audio_play_event_channel.h"
#include "data/level_data.h"
#include "floor/bill.h"
#include "floor/floor_fixture.h"
#include "floor/make_dir_product_task.h"
#include "floor/make_indir_product_task.h"
#include "floor/product_hand_over.h"
#include "floor/take_complete_product_task.h"
#include "platform/skeleton_animation.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "production/product_order_infor.h"
#include "support/scripted_random.h"
#include "ui/animation_fps.h"
#include "ui/button_animation_base.h"
#include "values/time_utils.h"

namespace floor_test {
namespace {

// Plays single steps of service by hand and compares gold, bubbles, free lists and animations
// before and after. The order zone's dispatch is off, so a test puts a guest at a seat with Order,
// takes staff off the free list with Busy, and then runs a hand-over or a task and steps time
// until it is through. The tip tests build on the same floor but settle sales without a guest, and
// the bill test needs no floor at all.
class ServiceTest : public FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    LoadDiner();
    StartGame();
    zoneOrder_->isGameStart = false;  // no dispatch: guests stay home unless a test sends one
    // The first line is cooked and served directly, the second goes over the pass tables. Tests
    // choose the line by the route they need.
    burgers_ = registry_->machineLevels[0];
    drinks_ = registry_->machineLevels[1];
  }
  // An order standing at `seat`, its bubble shown, as the order task leaves it.
  std::shared_ptr<ProductOrderInfor> Order(CustomGuest* guest, OrderPos* seat,
                                           ProductMachineLevel* line, int units) {
    // Guest and seat leave the free lists first, because the last hand-over puts both back. Left
    // in, they would be listed twice and the checks on the end of each list would mean nothing.
    zoneOrder_->RemoveCustomAvailable(guest);
    zoneOrder_->RemoveAvailableOrderPos(seat);
    guest->SetPostionBody(seat->GetOrderPos()->endPos);
    auto order = registry_->AddOrderProduct(line, guest, seat, units);
    // Adding the order has queued it. Emptying the queue doesn't destroy it, since the shared
    // pointer returned here keeps it alive.
    registry_->productOrderInfors.clear();  // not for the kitchen: tests hand units over
    guest->ShowRequestProduct(line->productStats, order);
    return order;
  }
  // Takes `staff` out of the free list, as the zone's dispatch does.
  CustomStaffBase* Busy(CustomStaffBase* staff) {
    // Staff add themselves to the list again when their work is done, so they must not be on it
    // meanwhile.
    staff->myZone->RemoveCustomAvailable(staff);
    return staff;
  }
  // Writes the save record only. A sleeping helper wakes when GAME_INVITE_STAFF is raised, which
  // is left to the test; the bonus rates follow the record at once.
  void Hire(CustomBuffType bonus, int seconds) {
    Data().CustomPartTimeData().customBuffType = bonus;
    Data().CustomPartTimeData().endTime = seconds;
  }
  Number Gold() const { return levelData_->gold; }
  static Number Grown(const Number& before, const Number& after) {
    // SubtractSelf changes the number it is called on, hence the copy.
    Number d = after;
    d.SubtractSelf(before);
    return d;
  }
  static Number Times(const Number& n, float f) { return n.Multiply(f, true); }

  ProductMachineLevel* burgers_ = nullptr;
  ProductMachineLevel* drinks_ = nullptr;
};

TEST_F(ServiceTest, TwoStaffServingOneGuestEachPayAndTheLastSendsTheGuestOut) {
  CustomGuest* guest = guests_[0];
  auto order = Order(guest, seats_[0], burgers_, 2);
  EXPECT_EQ(guest->countText->text, "2");
  int* sold = Count(EventNameType::PRODUCT_SELL);
  const Number reward = burgers_->GetGoldReward();
  const Number start = Gold();
  ProductMachine* grill = burgers_->productMachines[0];

  HandOverProduct(Busy(Staff("Waiter 1")), Staff("Waiter 1"), *order, grill, false);
  // The bubble shows the units still owed, so one of two delivered leaves 1.
  EXPECT_EQ(guest->countText->text, "1");
  EXPECT_TRUE(guest->productBox->activeSelf());
  // Each unit is paid as it is handed over, not when the order is complete.
  EXPECT_EQ(Grown(start, Gold()), reward);
  // A freed seat goes to the end of the list. This one must not be there while a unit is still
  // owed.
  EXPECT_NE(zoneOrder_->availableOrderPosList.back(), seats_[0]);

  HandOverProduct(Busy(Staff("Waiter 2")), Staff("Waiter 2"), *order, grill, false);
  EXPECT_EQ(Grown(start, Gold()), Times(reward, 2));
  EXPECT_EQ(*sold, 2);
  EXPECT_FALSE(guest->productBox->activeSelf());
  EXPECT_EQ(zoneOrder_->availableOrderPosList.back(), seats_[0]);
  // The third waiter is still locked and the helper isn't hired, so these two are all that can be
  // free.
  EXPECT_EQ(zoneMake_->CustomAvailables().size(), 2u) << "both waiters free where they stand";

  // The guest walks to its exit, then is home and free again.
  EXPECT_TRUE(guest->IsMoving());
  StepSeconds(3);
  EXPECT_EQ(guest->gameObject()->transform().position().x, guest->defaultPosition.x);
  EXPECT_EQ(zoneOrder_->CustomAvailables().back(), guest);
}

TEST_F(ServiceTest, AnOrderOfThreeCountsDownInItsBubble) {
  CustomGuest* guest = guests_[1];
  auto order = Order(guest, seats_[1], burgers_, 3);
  std::vector<std::string> shown{guest->countText->text};
  for (int unit = 0; unit < 3; ++unit) {
    HandOverProduct(Busy(Staff("Waiter 1")), Staff("Waiter 1"), *order,
                    burgers_->productMachines[0], false);
    // The label is noted only while the bubble is up. The third hand-over hides it, so the list
    // ends with 1 and a 0 is never shown.
    if (guest->productBox->activeSelf()) shown.push_back(guest->countText->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_FALSE(guest->productBox->activeSelf());
}

TEST_F(ServiceTest, TakingAnOrderShowsTheBubbleAndFreesTheWaiterWhereItStands) {
  CustomGuest* guest = guests_[0];
  zoneOrder_->RemoveCustomAvailable(guest);
  zoneOrder_->RemoveAvailableOrderPos(seats_[0]);
  zoneMake_->isGameStart = false;  // the waiter is handed the task below, not by the zone
  auto random = std::make_shared<test_support::ScriptedRandom>();
  test_support::ScopedRandomSource scoped(random);
  random->QueueInts({0, 1});  // burgers (the first cookable line), one unit
  // The guest walks to the seat first and asks for service on arrival, which is why the task is
  // looked for two seconds later.
  guest->DoOrder(seats_[0], zoneOrder_);
  StepSeconds(2);
  ASSERT_EQ(zoneMake_->tasks.size(), 1u) << "the guest asked for service on arrival";
  EXPECT_TRUE(zoneMake_->tasks[0]->IsOrderTask());
  EXPECT_EQ(guest->animationSpineController->currentAnim, "Idle");
  CustomStaffNormal* waiter = Staff("Waiter 1");
  zoneMake_->DoTask(zoneMake_->tasks[0], waiter);
  // The task leaves the queue as soon as it is handed out, before the waiter has reached the
  // counter. Whatever is queued further down is therefore new work.
  EXPECT_TRUE(zoneMake_->tasks.empty());
  StepSeconds(3);
  ASSERT_NE(guest->productOrderInfor, nullptr);
  EXPECT_TRUE(guest->productBox->activeSelf());
  EXPECT_EQ(guest->productOrderInfor->productMachineLevel, burgers_);
  EXPECT_EQ(guest->countText->text, "1");
  ASSERT_FALSE(zoneMake_->tasks.empty()) << "its units are queued for the kitchen";
  // Burgers are served directly, so the order turns into a direct cooking task.
  EXPECT_NE(dynamic_cast<MakeDirProductTask*>(zoneMake_->tasks[0].get()), nullptr);
  EXPECT_EQ(zoneMake_->CustomAvailables().back(), waiter);
  GridObject* staffPoint = seats_[0]->GetRequestOrderPos();
  EXPECT_EQ(waiter->CurrentCell(), staffPoint) << "it stays at the counter";
  EXPECT_EQ(waiter->animationSpineController->currentAnim, "Sad");
}

TEST_F(ServiceTest, CookingAndServingDirectlyTakesTheLinesCookingTime) {
  CustomGuest* guest = guests_[0];
  auto order = Order(guest, seats_[0], burgers_, 1);
  ProductMachine* grill = burgers_->productMachines[0];
  // Marks the grill as taken, the state it has while a task is waiting for it. The finished task
  // has to release it.
  grill->SetAvaliable(false);
  const Number start = Gold();
  zoneMake_->AddMakeTask(grill, order, zoneMake_);
  // The cooking time alone isn't enough, because the waiter must walk to the grill before it can
  // start.
  StepSeconds(burgers_->GetCooldownMake());
  EXPECT_FALSE(grill->IsAvailable()) << "walking there and cooking take longer than cooking";
  StepSeconds(6);
  EXPECT_TRUE(grill->IsAvailable());
  EXPECT_EQ(order->numberReceived, 0);
  // One unit made by regular staff pays the plain reward, without a bonus.
  EXPECT_EQ(Grown(start, Gold()), burgers_->GetGoldReward());
}

TEST_F(ServiceTest, PassTableServiceIsPaidAtTheChefsRate) {
  struct Case {
    bool partTimeChef;  // otherwise the part-timer carries and a regular chef cooked
    float rate;
  };
  // The part-timer changes sides between the two cases. Its revenue bonus of 1.3 counts when it
  // cooked the product, but not when it only carries what a regular chef made.
  for (const Case& c : {Case{true, 1.3f}, Case{false, 1.f}}) {
    SCOPED_TRACE(c.partTimeChef ? "part-time chef" : "part-time waiter");
    Hire(CustomBuffType::REVENUE_INCREASE, 100);
    // The cast gives both branches of the conditional one pointer type, the staff base class.
    CustomStaffBase* chef =
        c.partTimeChef ? static_cast<CustomStaffBase*>(partTimers_[0]) : Staff("Chef");
    CustomStaffBase* waiter =
        c.partTimeChef ? static_cast<CustomStaffBase*>(Staff("Waiter 1")) : partTimers_[0];
    auto order = Order(guests_[0], seats_[0], drinks_, 1);
    // Puts the table in the state a chef leaves behind, taken and showing its product. The task
    // must undo both.
    passTables_[0]->SetAvailible(false);
    passTables_[0]->ShowProductRequest(drinks_);
    const Number start = Gold();
    auto task = std::make_shared<TakeCompleteProductTask>(drinks_->productMachines[0], order,
                                                          passTables_[0], chef);
    // The task already knows who cooked; the one passed here only carries.
    task->DoTask(Busy(waiter));
    StepSeconds(8);
    EXPECT_EQ(order->numberReceived, 0);
    EXPECT_TRUE(passTables_[0]->IsAvailible());
    EXPECT_FALSE(passTables_[0]->canvas->activeSelf());
    EXPECT_EQ(Grown(start, Gold()), Times(drinks_->GetGoldReward(), c.rate));
    // The next case uses the same guest and seat, so both have to be free again before it begins.
    StepSeconds(4);  // the guest goes home
  }
}

TEST_F(ServiceTest, AFullPassStillTakesTheChefsProductOnARandomTable) {
  auto random = std::make_shared<test_support::ScriptedRandom>();
  test_support::ScopedRandomSource scoped(random);
  // With no table free, the chef can't take the first open one and a table is drawn instead. The
  // queued 1 picks the second.
  for (OrderTablePos* table : passTables_) table->SetAvailible(false);
  auto order = Order(guests_[0], seats_[0], drinks_, 1);
  ProductMachine* tap = drinks_->productMachines[0];
  tap->SetAvaliable(false);
  random->QueueInts({1});
  auto task = std::make_shared<MakeIndirProductTask>(tap, order, zoneMake_);
  zoneMake_->customAvailables.clear();  // nobody carries it on: the task stays queued
  task->DoTask(Busy(Staff("Chef")));
  StepSeconds(8);
  // Shows that the draw really took place and the table wasn't chosen some other way.
  EXPECT_EQ(random->pendingInts(), 0u);
  EXPECT_TRUE(passTables_[1]->canvas->activeSelf()) << "the second table, as drawn";
  EXPECT_FALSE(passTables_[0]->canvas->activeSelf());
  ASSERT_EQ(zoneMake_->tasks.size(), 1u);
  auto* pickUp = dynamic_cast<TakeCompleteProductTask*>(zoneMake_->tasks[0].get());
  ASSERT_NE(pickUp, nullptr);
  EXPECT_EQ(pickUp->orderTablePos, passTables_[1]);
  // The pick-up task remembers the cook, since the sale is later paid at the cook's rate.
  EXPECT_EQ(pickUp->ownerMakeProduct, Staff("Chef"));
  // The machine is released once the product is on the table; it doesn't wait for the delivery.
  EXPECT_TRUE(tap->IsAvailable());
  EXPECT_EQ(zoneIndir_->CustomAvailables().size(), 1u) << "the chef is free, walking home";
}

TEST_F(ServiceTest, APartTimersBonusesFollowItsHire) {
  // Catalogue values: cooking 1.2, revenue 1.3, walking 1.4 (all three when hired with ALL).
  struct Case {
    CustomBuffType hired;
    int endTime;
    float cook, revenue, walk;
  };
  const Case cases[] = {
      {CustomBuffType::ALL, 300, 1.2f, 1.3f, 1.4f},
      {CustomBuffType::REVENUE_INCREASE, 300, 1.f, 1.3f, 1.f},
      {CustomBuffType::MOVEMENT_SPEED, 300, 1.f, 1.f, 1.4f},
      {CustomBuffType::ALL, 0, 1.f, 1.f, 1.f},  // time is up
      {CustomBuffType::NONE, 300, 1.f, 1.f, 1.f},
  };
  CustomStaffPartTime* helper = partTimers_[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.hired));
    Hire(c.hired, c.endTime);
    // A bonus the helper wasn't hired for reads as 1, and so do all three once the time is at 0.
    EXPECT_FLOAT_EQ(helper->GetBuffRate(CustomBuffType::PRODUCTION_SPEED), c.cook);
    EXPECT_FLOAT_EQ(helper->RevenueIncreaseRate(), c.revenue);
    // The bonus multiplies the base speed of 2.5, so walking at 1.4 gives 3.5.
    EXPECT_FLOAT_EQ(helper->GetMovementSpeed(), 2.5f * c.walk);
  }
  Hire(CustomBuffType::ALL, 300);
  int done = 0;
  helper->PlayWait(4.f, [&](CustomStaffBase*) { ++done; });
  // The rate multiplies the wait: 4 x 1.2 = 4.8 s. Nothing may have happened at 4.7 s, and at 4.9
  // s the callback has run once.
  StepSeconds(4.7);
  EXPECT_EQ(done, 0);
  StepSeconds(0.2);
  EXPECT_EQ(done, 1) << "4 s of cooking at 1.2";
}

TEST_F(ServiceTest, AHiredHelperWorksThenSleepsWhenItsTimeRunsOut) {
  CustomStaffPartTime* helper = partTimers_[0];
  EXPECT_FALSE(helper->skeletonAnimation->gameObject()->activeSelf()) << "absent until hired";
  Hire(CustomBuffType::PRODUCTION_SPEED, 2);
  Raise(EventNameType::GAME_INVITE_STAFF);
  // The helper is up and listed as free a few frames after the invitation.
  StepFrames(4);
  EXPECT_TRUE(helper->skeletonAnimation->gameObject()->activeSelf());
  EXPECT_EQ(zoneMake_->CustomAvailables().back(), helper);

  // Busy when the time runs out: it finishes, then sleeps instead of becoming free.
  Busy(helper);
  // Each of these events takes one second off the hire for this one helper, so two of them bring 2
  // down to 0.
  Raise(EventNameType::MAP_LOAD_UPDATE);
  Raise(EventNameType::MAP_LOAD_UPDATE);
  EXPECT_EQ(Data().CustomPartTimeData().endTime, 0);
  // This is how staff report that they are free. With the time used up, the helper goes to sleep
  // and stays off the list.
  helper->AddSelfToAvailable();
  EXPECT_TRUE(helper->IsAsleep());
  EXPECT_TRUE(helper->waitPopup->activeSelf());
  EXPECT_EQ(helper->animationSpineController->currentAnim, "Idle_Sleep");
  const auto& free = zoneMake_->CustomAvailables();
  EXPECT_EQ(std::find(free.begin(), free.end(), helper), free.end());
}

TEST_F(ServiceTest, EveryPartTimerCountsDownTheSameRecord) {
  CustomStaffPartTimeStats stats;
  stats.name = "Back helper";
  stats.defaultPosition = {11, 9};
  // The game has already started, so the new helper is initialised by hand to make it count along
  // with the first.
  GenerateStaffPartTime(stats, *zoneIndir_)->InitBase();
  Hire(CustomBuffType::ALL, 10);
  Data().CustomPartTimeData().cooldown = 5;
  Raise(EventNameType::MAP_LOAD_UPDATE);
  // Both part-timers take a second off the shared record for the same event: 10 becomes 8, and the
  // cooldown goes from 5 to 3.
  EXPECT_EQ(Data().CustomPartTimeData().endTime, 8);
  EXPECT_EQ(Data().CustomPartTimeData().cooldown, 3);
}

TEST_F(ServiceTest, AFreeHelperFallsAsleepTheSecondItsTimeRunsOut) {
  CustomStaffPartTime* helper = partTimers_[0];
  Hire(CustomBuffType::REVENUE_INCREASE, 1);
  Raise(EventNameType::GAME_INVITE_STAFF);
  StepFrames(4);
  // A reference, so the search after the event sees the list as it is then.
  const auto& free = zoneMake_->CustomAvailables();
  ASSERT_NE(std::find(free.begin(), free.end(), helper), free.end());

  // Takes the last second. A helper that is free at that moment leaves the list within the event,
  // whereas a busy one sleeps only when it is done.
  Raise(EventNameType::MAP_LOAD_UPDATE);
  EXPECT_TRUE(helper->IsAsleep()) << "it takes no new task";
  EXPECT_EQ(std::find(free.begin(), free.end(), helper), free.end());
  EXPECT_TRUE(helper->showAskBtn->gameObject()->activeSelf());
}

// Counts the sounds of a sale through two channels of its own. A sale plays one of them: the tip
// sound when it starts a new pile, otherwise the coin sound.
class TipTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    coin_.OnEventRaised =
        AudioPlayEventChannel::ListenerType::Bind(this, 1, [this](const AudioClip&) { ++coins_; });
    tip_.OnEventRaised =
        AudioPlayEventChannel::ListenerType::Bind(this, 2, [this](const AudioClip&) { ++tips_; });
  }
  void Wire(TableInfoBase* table) {
    // The table keeps the addresses of this fixture's channels, so only sales at a wired table are
    // counted.
    table->coinGetEffect = &coin_;
    table->tipAppear = &tip_;
  }
  // Sells one unit at `seat` as a hand-over does.
  void Sell(OrderPos* seat) {
    // No guest is given, because only the settling of the sale is under test: gold, tip and sound.
    auto order = registry_->AddOrderProduct(burgers_, nullptr, seat, 1);
    registry_->productOrderInfors.clear();
    SettleSale(Staff("Waiter 1"), *order, burgers_->productMachines[0]);
  }
  // Plain revenue x 1.5 x the tip factor (base 9 at level 0).
  Number OneTip() const { return Times(Times(burgers_->GetGoldReward(), 1.5f), 9.f); }

  AudioPlayEventChannel coin_{"coins"}, tip_{"tip"};
  int coins_ = 0, tips_ = 0;
};

TEST_F(TipTest, WithoutTheTipUpgradeNoSaleLeavesATipOrDrawsAChance) {
  auto random = std::make_shared<test_support::ScriptedRandom>();
  test_support::ScopedRandomSource scoped(random);  // any draw would fail the test
  Wire(seats_[0]);
  for (int i = 0; i < 50; ++i) Sell(seats_[0]);
  EXPECT_FALSE(seats_[0]->CheckCurrentTipAvalivable());
  EXPECT_FALSE(seats_[0]->coinFps->isPlay);
  // Every sale without a tip plays the coin sound, here fifty times.
  EXPECT_EQ(coins_, 50);
  EXPECT_EQ(tips_, 0);
}

TEST_F(TipTest, TipsPileUpAndOnlyTheFirstPlaysTheTipSound) {
  Data().GetUpgradeMerchandiseData(UpgradeMerchandiseType::CHANCE_TIPS).level = 1;  // 6.5 %
  auto random = std::make_shared<test_support::ScriptedRandom>();
  test_support::ScopedRandomSource scoped(random);
  Wire(seats_[0]);
  // A draw below 6.5 leaves a tip. So 6.4 does, 6.6 doesn't, and 0 does again.
  random->QueueFloats({6.4f, 6.6f, 0.f});
  Sell(seats_[0]);  // tip: a new pile
  EXPECT_EQ(tips_, 1);
  EXPECT_EQ(coins_, 0);
  EXPECT_TRUE(seats_[0]->coinFps->isPlay);
  EXPECT_TRUE(seats_[0]->tipsBtn->gameObject()->activeSelf());
  // The pile is seen, its coin turning frame by frame.
  auto* pile = seats_[0]->coinFps->GetComponent<platform::SpriteRenderer>();
  ASSERT_NE(pile, nullptr);
  EXPECT_TRUE(pile->enabled());
  StepSeconds(0.13);
  ASSERT_NE(pile->sprite, nullptr);
  EXPECT_EQ(pile->sprite->name, "coin_turn_1");
  Sell(seats_[0]);  // no tip
  EXPECT_EQ(coins_, 1);
  Sell(seats_[0]);  // tip onto the pile, silently
  EXPECT_EQ(tips_, 1);
  // The second tip finds a pile already there and so plays the coin sound, the same as a sale
  // without a tip.
  EXPECT_EQ(coins_, 2);
  // One tip is the reward x 1.5 x 9, or 13.5 rewards, and the pile holds two of them.
  EXPECT_EQ(seats_[0]->Tips(), Times(OneTip(), 2));
  EXPECT_EQ(random->pendingFloats(), 0u);
}

TEST_F(TipTest, CollectingTipsCreditsTheBoostedAmountAndClearsThePile) {
  seats_[0]->tips = OneTip();
  // The pile was written directly, not through a sale, so its coin and button have to be brought
  // into line before it is collected.
  seats_[0]->CheckTipsAvaliable();
  BuffData& x2 = Data().BuffGlobalData().GetBuff(BuffType::GOLD_BOOSTER_X2);
  x2.buffRate = 2.f;
  x2.buffTime = TimeUtils::GetTotalMilliseaconds() + 60000;
  const Number start = Gold();
  seats_[0]->TakeTips();
  // The booster applies when the tips are taken, not when they are left: the pile held one tip and
  // the gold grows by two.
  EXPECT_EQ(Grown(start, Gold()), Times(OneTip(), 2));
  EXPECT_FALSE(seats_[0]->CheckCurrentTipAvalivable());
  EXPECT_FALSE(seats_[0]->coinFps->isPlay);
  EXPECT_FALSE(seats_[0]->coinFps->GetComponent<platform::SpriteRenderer>()->enabled());
  EXPECT_FALSE(seats_[0]->tipsBtn->gameObject()->activeSelf());
  StepSeconds(0.4);
  EXPECT_EQ(seats_[0]->goldFly->text, "<sprite=0>" + Times(OneTip(), 2).DisplayNumber());
}

TEST_F(TipTest, ASaleAtAMergedSeatShowsItsCoinsAndTipOnTheGroupsTable) {
  Data().GetUpgradeMerchandiseData(UpgradeMerchandiseType::CHANCE_TIPS).level = 1;
  levelData_->UnboxGroup(0);
  RaiseUpgrade(2);
  // The group was unboxed after the game had started, so the event is raised again to link its
  // seats to it.
  Raise(EventNameType::START_GAME);  // the group hands its table to its merged seats
  OrderPos* seat = groups_[0]->orderPos[0];
  // The sale below relies on this link. Without it the tip would have no way to the group's table.
  ASSERT_EQ(seat->baseInfo, groups_[0]);
  auto random = std::make_shared<test_support::ScriptedRandom>();
  test_support::ScopedRandomSource scoped(random);
  // A draw of 0 is below any chance above zero, so this sale is sure to leave a tip.
  random->QueueFloats({0.f});
  Sell(seat);
  // The sale is made at the seat, yet the whole tip lands on the group and the seat's own pile
  // stays empty.
  EXPECT_EQ(groups_[0]->Tips(), OneTip());
  EXPECT_FALSE(seat->CheckCurrentTipAvalivable());
}

TEST(BillTest, ABillHoldsThreeToFiveProductsAndIsDoneWhenAllAreEaten) {
  std::set<int> sizes;
  for (int i = 0; i < 300; ++i) {
    Bill bill;
    bill.Order();
    sizes.insert(bill.ProductNumber());
  }
  // Over 300 bills each size is all but certain to turn up, so the set shows both that no size is
  // missing and that none lies outside the range.
  EXPECT_EQ(sizes, (std::set<int>{3, 4, 5}));
  Bill bill;
  bill.Order();
  const int products = bill.ProductNumber();
  Number price;
  price.SetupData(40);
  for (int i = 0; i < products; ++i) {
    // Asked before each payment, so a bill still counts as unfinished with one product to go.
    EXPECT_FALSE(bill.IsEatDone());
    bill.AddGoldToPay(price);
  }
  EXPECT_TRUE(bill.IsEatDone());
  // The amount to pay is the sum of all payments: four products at 40 make 160.
  EXPECT_EQ(bill.GoldToPlay(), price.Multiply(static_cast<float>(products)));
}

}  // namespace
}  // namespace floor_test

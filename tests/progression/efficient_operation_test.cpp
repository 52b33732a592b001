// The efficiency items and the booster announcement: the free first x2 and what ends it, a
// price the gems cannot pay, and the announcement reading the time left before and after the
// grant it runs.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/local_data_custom.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/render_device.h"
#include "platform/templates.h"
#include "platform/text.h"
#include "platform/ui_builder.h"
#include "progression/efficient_operation.h"
#include "progression/efficient_operation_templates.h"
#include "progression/global_buff_intro_ui.h"
#include "ui/localize_event.h"
#include "upgrade_fixture.h"
#include "values/time_utils.h"

namespace {

using efficient_operation::Take;

// These tests cover taking an item for gems and announcing the booster it brings. The first
// fixture calls TakeItem on the save with a counting effect, so a result can be compared with the
// gems, the free-offer flag and the number of effects run. The second instantiates the
// announcement from its template, grants boosters through the static Grant and steps the clock to
// read the text at each stage. Both work on the save behind Data(), so a test sets the gems, offer
// or booster time it depends on. In the items below, the third value is the gem price.
const ItemStats kSpeed{BuyType::SPEED, "item_speed", 10, 10};
const ItemStats kX2{BuyType::X2_REVENUE, "item_x2_revenue", 20, 30};
const ItemStats kX5{BuyType::X5_REVENUE, "item_x5_revenue", 40, 10};

class EfficientOperationTest : public upgrade_test::UpgradeTest {
 protected:
  // Takes `item`, counting whether its effect ran.
  Take TakeCounting(const ItemStats& item) {
    // The effect is passed as a callback, so grants_ shows whether a take went through to it,
    // separately from the returned result.
    return efficient_operation::TakeItem(item, Data(), [this] { ++grants_; });
  }
  int grants_ = 0;
};

// Both cases start with 50 gems. Free x2 first leaves 50, and the second x2 costs 20, leaving 30.
// Speed first leaves 40, then x2 leaves 20.
TEST_F(EfficientOperationTest, TheFirstX2IsFreeAndTakingAnyItemEndsTheOffer) {
  struct Case {
    const char* what;
    ItemStats first;
    float gemsAfterFirst;
  };
  const Case cases[] = {
      {"the free x2 itself", kX2, 50},
      {"the speed item, paid", kSpeed, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing the record reopens the offer. Without it the second case would inherit the claimed
    // flag from the first, and x2 would no longer be free.
    Data().tutorialFreeData = {};
    Data().diamond = 50;
    grants_ = 0;
    EXPECT_TRUE(efficient_operation::IsFree(kX2, Data()));
    EXPECT_FALSE(efficient_operation::IsFree(kX5, Data()));
    EXPECT_EQ(TakeCounting(c.first), Take::TAKEN);
    EXPECT_EQ(grants_, 1);
    EXPECT_FLOAT_EQ(Data().diamond, c.gemsAfterFirst);
    // The x2 flag is set even when the speed item was the one taken; that is how any take closes
    // the offer.
    EXPECT_TRUE(Data().tutorialFreeData.isItemX2RevenueFreeClaim);
    // From now on the x2 item costs its price like the others.
    EXPECT_FALSE(efficient_operation::IsFree(kX2, Data()));
    EXPECT_EQ(TakeCounting(kX2), Take::TAKEN);
    EXPECT_FLOAT_EQ(Data().diamond, c.gemsAfterFirst - 20);
  }
}

TEST_F(EfficientOperationTest, APriceTheGemsCannotPayRaisesNotEnoughGemsAndChangesNothing) {
  int* shortOfGems = Count(EventNameType::NOT_ENOUGH_GEMS);
  Data().tutorialFreeData.isItemX2RevenueFreeClaim = true;
  // One gem below the x5 price of 40, the closest amount that must still be refused.
  Data().diamond = 39;
  EXPECT_EQ(TakeCounting(kX5), Take::NOT_ENOUGH_GEMS);
  EXPECT_EQ(*shortOfGems, 1);
  EXPECT_EQ(grants_, 0);
  EXPECT_FLOAT_EQ(Data().diamond, 39);

  // A fresh save still gives its x2 away, with no gems at all.
  Data().tutorialFreeData = {};
  Data().diamond = 0;
  EXPECT_EQ(TakeCounting(kX5), Take::NOT_ENOUGH_GEMS);
  EXPECT_FALSE(Data().tutorialFreeData.isItemX2RevenueFreeClaim) << "a failed take is no take";
  EXPECT_EQ(TakeCounting(kX2), Take::TAKEN);
  // The counter runs through the whole test: one refusal at 39 gems and one at 0. The free x2 adds
  // none.
  EXPECT_EQ(*shortOfGems, 2);
}

TEST_F(EfficientOperationTest, EachBoosterItemGrantsItsBoosterAtItsRate) {
  struct Case {
    ItemStats item;
    BuffType buff;
    float rate;
  };
  const Case cases[] = {{kSpeed, BuffType::STAFF_SPEED, 1.25f},
                        {kX2, BuffType::GOLD_BOOSTER_X2, 2},
                        {kX5, BuffType::GOLD_BOOSTER_X5, 5}};
  for (const Case& c : cases) {
    auto grant = efficient_operation::BoosterOf(c.item.type);
    // Stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(grant.has_value());
    EXPECT_EQ(grant->buff, c.buff);
    EXPECT_FLOAT_EQ(grant->rate, c.rate);
  }
  // An item type without a timed booster gives an empty result, so callers have to check before
  // using it.
  EXPECT_FALSE(efficient_operation::BoosterOf(BuyType::GOLD_REVENUE).has_value());
}

class GlobalBuffIntroTest : public upgrade_test::UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    // Installed before the canvas is created, giving it a 1080 by 1920 screen without a real
    // display.
    platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr);
    // The template has to be registered before Instantiate can find it by name on the next line.
    RegisterEfficientOperationTemplates();
    intro_ = platform::Instantiate(kGlobalBuffIntroTemplate, platform::ui::ScreenCanvas("Canvas"))
                 ->GetComponent<GlobalBuffIntroUI>();
    StartGame();
  }
  const BuffData& X5() { return Data().buffGlobalData.GetBuff(BuffType::GOLD_BOOSTER_X5); }
  GlobalBuffIntroUI* intro_ = nullptr;
};

// x5 runs with 10 minutes left and 30 more are granted: the time shows 10M 00S, then 40M 00S in
// red, then the announcement leaves by itself and tells its listeners.
TEST_F(GlobalBuffIntroTest, TheTimeLeftIsReadBeforeTheGrantAndAgainAfterIt) {
  Data().buffGlobalData.Buff(BuffType::GOLD_BOOSTER_X5, 5, 10);
  int completed = 0;
  intro_->OnCompleteIntroBuff.Add(Listener<>::Bind(&completed, 0, [&completed] { ++completed; }));
  GlobalBuffIntroUI::Grant(BuffType::GOLD_BOOSTER_X5, 5, 30);
  EXPECT_TRUE(intro_->IsShow());
  EXPECT_EQ(intro_->cooldownText->text, "10M 00S");
  // The save already holds 10 + 30 = 40 minutes, in milliseconds, while the text still shows the
  // 10 from before. The exact comparison relies on no time being stepped since the grants.
  EXPECT_EQ(X5().buffTime - TimeUtils::GetTotalMilliseaconds(), 40 * 60000.0);
  EXPECT_EQ(intro_->titleLocalizedEvent->localizedString.entryReference(), "booster_intro_title");

  StepSeconds(1.3);
  EXPECT_EQ(intro_->cooldownText->text, "40M 00S");
  // In total 4.3 s have passed since the grant, enough for the whole run to finish.
  StepSeconds(3);
  EXPECT_FALSE(intro_->IsShow());
  EXPECT_EQ(completed, 1);
  // The red used for the new time must not carry over into the next announcement.
  EXPECT_EQ(intro_->cooldownText->color, platform::Color::white());
  EXPECT_EQ(intro_->icon->transform()->parent(), &intro_->content->gameObject()->transform())
      << "the icon is back at rest for the next run";
}

// The second grant arrives 0.5 s into the first run. The announcement switches to x2, but the
// speed booster stays in the save, so both are active at the end.
TEST_F(GlobalBuffIntroTest, EachBoosterShowsItsOwnLookAndASecondGrantRestartsTheRun) {
  GlobalBuffIntroUI::Grant(BuffType::STAFF_SPEED, 1.25f, 10);
  const GlobalBuffConfig* speed = intro_->GetGlobalBuffConfig(BuffGlobalType::SPEED);
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ(speed->titleLocalized.entryReference(), "booster_speed");
  StepSeconds(0.5);
  GlobalBuffIntroUI::Grant(BuffType::GOLD_BOOSTER_X2, 2, 30);
  EXPECT_EQ(intro_->cooldownText->text, "00M 00S") << "x2 did not run before this grant";
  // Counted from the second grant, the same delay after which the other test reads its new time.
  StepSeconds(1.3);
  EXPECT_EQ(intro_->cooldownText->text, "30M 00S");
  EXPECT_TRUE(Data().buffGlobalData.GetBuff(BuffType::STAFF_SPEED).HasBuff());
  EXPECT_TRUE(Data().buffGlobalData.GetBuff(BuffType::GOLD_BOOSTER_X2).HasBuff());
}

}  // namespace

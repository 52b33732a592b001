// The shop's offers through a day: claims counted per local day and started again after local
// midnight (also while the shop is open), the free gem claim on top of the ad claims, ads that
// pay on success only, boosters that stack onto a running one, gems paid before their fly,
// and the short-of-gems window, which opens from map index 2 on and changes nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui_builder.h"
#include "progression/insufficient_gems_ui.h"
#include "progression/shop_button.h"
#include "progression/shop_templates.h"
#include "progression/shop_ui.h"
#include "support/localization_setup.h"
#include "support/scripted_rewarded_ads.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"
#include "ui/noti.h"
#include "ui/two_state_helpers.h"
#include "upgrade_fixture.h"

namespace {

using std::chrono::minutes;
using std::chrono::seconds;

class ShopTest : public testing_support::WithScriptedAds<upgrade_test::UpgradeTest> {
 protected:
  void SetUp() override {
    WithScriptedAds::SetUp();
    testing_support::SetUpLocalization();
    // Local time seven hours ahead of UTC: the day turns at 17:00 UTC.
    clock_->SetUtcOffsetMinutes(7 * 60);
    clock_->SetNow(platform::Clock::TimePoint(seconds(1709312370)));  // 2024-03-01 23:59:30 local
    Data().shopData = ShopData();
  }
  // The shop and the short-of-gems window on map index `mapIndex`, started as the load does.
  void Open(int mapIndex, RewardFly fly = nullptr) {
    BindCatalogue(0, mapIndex);
    if (canvas_) {
      platform::Destroy(canvas_);  // an earlier case's windows
      StepFrames(1);
    }
    canvas_ = platform::ui::ScreenCanvas("Canvas");
    shop_ = AttachShop(canvas_, std::move(fly));
    gems_ = canvas_->GetComponentInChildren<InsufficientGemsUI>();
    StartGame();
  }
  ShopButton* Offer(ButtonType type) const {
    for (ShopButton* offer : shop_->shopButtons) {
      if (offer->statsConfig.type == type) return offer;
    }
    ADD_FAILURE() << "no offer of type " << static_cast<int>(type);
    return nullptr;
  }
  static void Press(ShopButton* offer) { offer->mainBtn->CallButtonEvent(); }
  static std::string Caption(ShopButton* offer) { return offer->btnLocalizeEvent->text(); }
  // The claim button stands on its shadow (a visible one) while it can be claimed.
  static bool Raised(ShopButton* offer) {
    const bool lit =
        offer->imageColorStats.front()->icon->color == offer->imageColorStats.front()->enableColor;
    const ShadowColorStats* shadow = offer->shadowColorStats.front();
    EXPECT_EQ(shadow->shadow->effectColor,
              lit ? shadow->shadowEnableColor : shadow->shadowDisableColor)
        << "the shadow follows the button's colour";
    return lit && shadow->shadow->effectColor.a > 0;
  }
  // The load driver's per-second tick.
  void Tick() {
    Data().shopData.UpdateData();
    Raise(EventNameType::MAP_LOAD_UPDATE);
  }

  platform::GameObject* canvas_ = nullptr;
  ShopUI* shop_ = nullptr;
  InsufficientGemsUI* gems_ = nullptr;
};

TEST_F(ShopTest, ClaimsAreCountedPerLocalDayAndStartAgainAfterLocalMidnight) {
  struct Case {
    ButtonType type;
    AdsLocation location;
    int adClaims;      // a day's ad claims
    bool freeFirst;    // one more, without an ad, before them
    std::string open;  // the caption with every claim of the day left
  };
  const Case cases[] = {
      {ButtonType::ADS_GET_GEM, AdsLocation::get_gem_shop, 3, true, "Free"},
      {ButtonType::ADS_SPEED, AdsLocation::get_booster_speed_shop, 2, false, "<sprite=3> 2/2"},
      {ButtonType::ADS_X5_REVENUE, AdsLocation::get_x5_revenue, 1, false, "<sprite=3> 1/1"},
  };
  Open(3);
  shop_->Show();
  ads_.answer = AdsResult::success;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ShopButton* offer = Offer(c.type);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(Caption(offer), c.open);
    EXPECT_TRUE(offer->mainBtn->Interactable());
    EXPECT_TRUE(offer->noti->IsPlay());
    EXPECT_TRUE(Raised(offer));
    ads_.requests.clear();
    const int presses = c.adClaims + (c.freeFirst ? 1 : 0);
    for (int i = 0; i < presses + 2; ++i) Press(offer);
    EXPECT_EQ(ads_.requests, std::vector<AdsLocation>(static_cast<size_t>(c.adClaims), c.location))
        << "the free claim needs no ad, and none is asked for once the day's claims are used";
    EXPECT_EQ(offer->Data()->claimCount, c.adClaims);
    EXPECT_EQ(offer->Data()->isClaimFirstTime, c.freeFirst);
    EXPECT_EQ(Caption(offer), "Back tomorrow");
    EXPECT_FALSE(offer->mainBtn->Interactable());
    EXPECT_FALSE(offer->noti->IsPlay());
    EXPECT_FALSE(Raised(offer));
  }
  EXPECT_FLOAT_EQ(Data().diamond, 4 * 20.f) << "the free claim and three ads, 20 gems each";

  // Still the same local day twenty seconds later; the open shop turns with the next.
  clock_->Advance(seconds(20));
  Tick();
  for (const Case& c : cases) EXPECT_EQ(Caption(Offer(c.type)), "Back tomorrow");
  clock_->Advance(seconds(20));
  Tick();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ShopButton* offer = Offer(c.type);
    EXPECT_EQ(offer->Data()->claimCount, 0);
    EXPECT_FALSE(offer->Data()->isClaimFirstTime);
    EXPECT_EQ(Caption(offer), c.open);
    EXPECT_TRUE(offer->mainBtn->Interactable());
    EXPECT_TRUE(Raised(offer));
  }
}

TEST_F(ShopTest, ASkippedAdPaysNothingAndCountsNothing) {
  Open(3);
  shop_->Show();
  ShopButton* gems = Offer(ButtonType::ADS_GET_GEM);
  Press(gems);  // the free claim
  const float before = Data().diamond;
  const BuffGlobalData buffs = Data().buffGlobalData;
  ads_.answer = AdsResult::skip;
  for (ButtonType type :
       {ButtonType::ADS_GET_GEM, ButtonType::ADS_SPEED, ButtonType::ADS_X5_REVENUE}) {
    SCOPED_TRACE(static_cast<int>(type));
    Press(Offer(type));
    EXPECT_EQ(Offer(type)->Data()->claimCount, 0);
  }
  EXPECT_EQ(ads_.requests.size(), 3u);
  EXPECT_FLOAT_EQ(Data().diamond, before);
  EXPECT_EQ(Data().buffGlobalData, buffs);
  EXPECT_EQ(Caption(gems), "<sprite=3> 3/3");
}

TEST_F(ShopTest, ABoosterOfferStacksOntoTheRunningBoosterAtItsOwnRate) {
  struct Case {
    ButtonType type;
    BuffType buff;
    float rate;
  };
  const Case cases[] = {{ButtonType::ADS_SPEED, BuffType::STAFF_SPEED, 1.25f},
                        {ButtonType::ADS_X5_REVENUE, BuffType::GOLD_BOOSTER_X5, 5.f}};
  Open(3);
  shop_->Show();
  ads_.answer = AdsResult::success;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ShopButton* offer = Offer(c.type);
    Data().buffGlobalData.Buff(c.buff, 2, 10);
    const double end = Data().buffGlobalData.GetBuff(c.buff).buffTime;
    Press(offer);
    const BuffData& running = Data().buffGlobalData.GetBuff(c.buff);
    EXPECT_FLOAT_EQ(running.buffRate, c.rate);
    EXPECT_DOUBLE_EQ(running.buffTime, end + offer->statsConfig.value * 60000.0);
  }
}

TEST_F(ShopTest, GemsArePaidBeforeTheirFlyAndALateAdStillPaysAfterTheShopHasGone) {
  std::function<void()> landing;
  Open(3, [&landing](MagnetType, const std::string&, platform::GameObject*,
                     std::function<void()> onComplete) { landing = std::move(onComplete); });
  shop_->Show();
  ShopButton* gems = Offer(ButtonType::ADS_GET_GEM);
  Press(gems);
  EXPECT_TRUE(gems->Data()->isClaimFirstTime);
  EXPECT_FLOAT_EQ(Data().diamond, 20) << "paid at once: a scene change in mid-flight loses nothing";
  ASSERT_TRUE(landing) << "the gems still fly to the counter";
  landing();
  EXPECT_FLOAT_EQ(Data().diamond, 20) << "the landing pays nothing more";

  // The video ends after the scene has gone: the claim and its gems go into the save.
  ads_.late = true;
  Press(gems);
  ASSERT_TRUE(ads_.pending);
  platform::Destroy(shop_->gameObject());
  StepFrames(1);
  ads_.Answer(AdsResult::success);
  EXPECT_EQ(Data().shopData.GetButtonShopData(ButtonType::ADS_GET_GEM)->claimCount, 1);
  EXPECT_FLOAT_EQ(Data().diamond, 40);
}

TEST_F(ShopTest, TheShortOfGemsWindowOpensFromMapIndexTwoAndChangesNothing) {
  for (int map : {0, 1, 2, 5}) {
    SCOPED_TRACE(testing::Message() << "map index " << map);
    Data().diamond = 3;
    const ShopData shop = Data().shopData;
    Open(map);
    Raise(EventNameType::NOT_ENOUGH_GEMS);
    EXPECT_EQ(gems_->IsShow(), map >= 2);
    EXPECT_FALSE(shop_->IsShow()) << "the shop waits for the window's button";
    EXPECT_FLOAT_EQ(Data().diamond, 3);
    EXPECT_EQ(Data().shopData, shop);
    gems_->Hide();
  }
}

}  // namespace

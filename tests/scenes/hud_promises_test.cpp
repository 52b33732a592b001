// What the HUD shows the player it keeps, on the shipped maps past their tutorials: every gem
// seen flying into the gem counter is in the save, and every button on screen opens something
// when tapped; buttons whose feature is not built yet are not on screen at all.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/rewarded_ads.h"
#include "data/data_manager.h"
#include "hud/main_ui.h"
#include "maps/map_load_manager.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/text.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "progression/unlock_reward.h"
#include "scenes/play_scene_fixture.h"
#include "ui/button_animation_base.h"
#include "ui/magnet_coin_control.h"
#include "ui/popup_animation_base.h"

namespace {

using platform::GameObject;

bool Shown(const GameObject* o) {
  return o && o->activeInHierarchy();
}
bool Shown(const platform::Component* c) {
  return c && Shown(c->gameObject());
}

class HudPromisesTest : public scene_testing::PlaySceneTest {
 protected:
  HudPromisesTest() : PlaySceneTest(Content::Shipped) {}

  // Starts on map index `map`, its tutorial done and its greeting seen.
  void LoadMap(int map) {
    LocalDataCustom& data = Data();
    data.mapGroupThemeData.isSelectTheme = true;
    data.mapCurrentId = map;
    LevelData& level = data.GetLevelData(map);
    level.tutorialStage = 100;
    level.isFirstStart = false;
    ASSERT_NE(LoadUntilStarted(), nullptr);
    StepFrames(10);  // the camera in place, the start-of-game popups done
  }
  LevelData& Level() { return *MapLoadManager::Instance()->MapStats()->levelData; }

  static int PopupsShown() {
    int shown = 0;
    for (PopupAnimationBase* popup :
         platform::Engine::Instance().activeScene().FindObjectsOfType<PopupAnimationBase>()) {
      shown += popup->IsShow();
    }
    return shown;
  }
  static void HideAllPopups() {
    for (PopupAnimationBase* popup :
         platform::Engine::Instance().activeScene().FindObjectsOfType<PopupAnimationBase>()) {
      if (popup->IsShow()) popup->Hide();
    }
  }
};

// A rewarded video watched to the end, every time.
class WatchedVideo : public RewardedAds {
 public:
  WatchedVideo() { RewardedAds::Install(this); }
  ~WatchedVideo() override { RewardedAds::Install(nullptr); }
  void ShowRewardAds(AdsLocation, AdsCallBack callback) override { callback(AdsResult::success); }
};

// The gem flies of the HUD, each burst read by the amount its icons carry: those into the gem
// counter, and (apart) those of unlocked lines into the new-menu pot.
class GemsInFlight {
 public:
  GemsInFlight() {
    for (const char* name : {"GemFly", "UnlockRewardFly"}) {
      GameObject* fly = platform::Engine::Instance().activeScene().Find(
          std::string("Canvas/Panels/Flyins/") + name);
      EXPECT_NE(fly, nullptr) << name;
      if (fly) controls_.push_back({fly->GetComponent<MagnetCoinControl>(), false});
    }
  }
  // Called every frame: a burst that has just taken off adds the amount on its icons.
  void Watch() {
    for (size_t i = 0; i < controls_.size(); ++i) {
      Control& c = controls_[i];
      const bool flying = !c.control->flying().empty();
      if (flying && !c.wasFlying)
        (i == 0 ? shown_ : intoPot_) += Amount(c.control->flying().front());
      c.wasFlying = flying;
    }
  }
  int Shown() const { return shown_; }
  int IntoPot() const { return intoPot_; }

 private:
  struct Control {
    MagnetCoinControl* control;
    bool wasFlying;
  };
  static int Amount(const GameObject* icon) {
    const auto* text = icon->GetComponentInChildren<platform::Text>(true);
    EXPECT_NE(text, nullptr) << "a gem icon without its amount";
    return text ? std::stoi(text->text.substr(text->text.find_first_of("0123456789"))) : 0;
  }
  std::vector<Control> controls_;
  int shown_ = 0;
  int intoPot_ = 0;
};

TEST_F(HudPromisesTest, EveryGemFlownIntoTheCounterIsCreditedWhenALineIsUnlocked) {
  LoadMap(2);
  ProductMachineLevel* locked = nullptr;
  for (ProductMachineLevel* line : ProductManager::Instance()->machineLevels) {
    if (line->productMachineData->level < 0 && Shown(line->openNewContentButton)) {
      locked = line;
      break;
    }
  }
  ASSERT_NE(locked, nullptr) << "no line to unlock on map index 2";
  Number gold;
  gold.SetupData({0, 0, 0, 1});  // a billion: every price on the map
  Level().AddGold(gold);
  const float before = Data().diamond;

  GemsInFlight gems;
  Tap(locked->openNewContentButton);
  ASSERT_TRUE(Shown(locked->contentBuyMachine));
  Tap(locked->openMachineBtn);
  ASSERT_EQ(locked->productMachineData->level, 0) << "the line was not unlocked";
  auto watchFor = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      gems.Watch();
      StepFrames(1);
    }
  };
  watchFor(5);
  // The line's gems went into the pot, not yet the counter.
  UnlockReward* pot = UnlockReward::Instance();
  ASSERT_NE(pot, nullptr);
  EXPECT_EQ(gems.IntoPot(), ProductMachineLevel::DIAMOND_UNLOCK_REWARD);
  EXPECT_EQ(pot->diamondReward, gems.IntoPot());
  EXPECT_TRUE(Shown(pot->rewardBtn));
  EXPECT_EQ(gems.Shown(), 0);
  EXPECT_FLOAT_EQ(Data().diamond, before);

  // Collected with a video watched: the pot's gems fly into the counter, every one credited.
  WatchedVideo video;
  Tap(pot->rewardBtn);
  watchFor(5);
  EXPECT_EQ(gems.Shown(), ProductMachineLevel::DIAMOND_UNLOCK_REWARD);
  EXPECT_FALSE(Shown(pot->rewardBtn));
  DataManager::Instance().SaveLocalData();
  EXPECT_FLOAT_EQ(OnDisk(SavePath()).diamond, before + gems.Shown())
      << gems.Shown() << " gems flew into the counter";
}

TEST_F(HudPromisesTest, EveryButtonOnTheHudOpensSomethingAndUnbuiltOnesAreHidden) {
  for (int map : {3, 4}) {
    SCOPED_TRACE(testing::Message() << "map index " << map);
    LoadMap(map);
    MainUI* hud = MainUI::Instance();
    ASSERT_NE(hud, nullptr);
    StepSeconds(1.5);  // a per-second refresh has run
    // The shop is built: its button and arrow show, and the button is tapped below.
    EXPECT_TRUE(Shown(hud->openShopBtn));
    EXPECT_TRUE(Shown(hud->arrowShop));
    // The calendar is, with the first day waiting on a fresh save.
    EXPECT_TRUE(Shown(hud->dailyRewardBtn));
    EXPECT_TRUE(Shown(hud->notiDailyRewards));

    // Every other button on screen: a window opens, or (the ad booster) the booster starts.
    std::vector<ButtonAnimationBase*> buttons;
    for (ButtonAnimationBase* b :
         hud->gameObject()->GetComponentsInChildren<ButtonAnimationBase>()) {
      // The merchandise window comes with its own change.
      if (Shown(b) && b != hud->openUpgradeMerchandiseBtn) buttons.push_back(b);
    }
    EXPECT_GE(buttons.size(), 4u) << "settings, map upgrades, business growth, ad booster";
    for (ButtonAnimationBase* button : buttons) {
      SCOPED_TRACE(button->gameObject()->name());
      const bool boosterBefore = Data().IsBooster();
      Tap(button);
      StepSeconds(0.5);
      const bool opened = PopupsShown() > 0;
      const bool boosted =
          button == hud->videoAdsBoosterBtn && !boosterBefore && Data().IsBooster();
      EXPECT_TRUE(opened || boosted) << "tapped, it opened nothing";
      HideAllPopups();
      StepSeconds(1);
    }
    // The next map on a fresh save, so its first ad booster is the free one again.
    Restart();
    std::filesystem::remove(SavePath());
    InstallPlayScene();
  }
}

}  // namespace

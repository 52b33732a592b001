// The upgrade list window and the gem prompt on their templates: rows and the all-bought marker,
// buying by the row's button, the free caption, the piggy bank filling, the tutorial's channels
// and the prompt's showing.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/channel_assets.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/scene.h"
#include "platform/templates.h"
#include "platform/text.h"
#include "platform/ui_builder.h"
#include "production/upgrade_machine_btn.h"
#include "progression/upgrade_element.h"
#include "progression/upgrade_immediately.h"
#include "progression/upgrade_popup.h"
#include "progression/upgrade_templates.h"
#include "support/localization_setup.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"
#include "upgrade_fixture.h"

namespace {

using upgrade_test::Gold;

// Builds the upgrade window and the gem prompt from their templates and plays them through button
// presses, game events and stepped time. Start binds a catalogue, sets what is already bought,
// spawns both panels and only then starts the game, because the window hides and replays bought
// entries at that point. Tests add gold or gems afterwards, open the window where its display
// matters, and read the rows, the level data and the piggy bank. Start may be called again within
// a test to move to another map.
class UpgradePopupTest : public upgrade_test::UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    testing_support::SetUpLocalization();
    RegisterUpgradeTemplates();
  }

  // The window and the prompt on a canvas, for a catalogue of `count` entries (100, 200, ...
  // gold) on map `mapIndex` with `bought` entries already bought, started as the load starts it.
  void Start(int count, int mapIndex, std::vector<int> bought = {}) {
    BindCatalogue(count, mapIndex);
    // Overwrites the stored purchases, so a test that starts the same map twice begins with
    // nothing bought the second time.
    Level().upgradeUnlocks = std::move(bought);
    if (canvas_) {
      // A scene holds one list: the previous case's goes (and with it the registry's listeners).
      platform::Destroy(canvas_);
      // Gives the destroyed canvas a frame to go before its replacement is built.
      StepFrames(1);
    }
    {
      platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
      platform::GameObject* canvas = canvas_ = platform::ui::ScreenCanvas("Canvas");
      popup_ = platform::Instantiate(kUpgradePopupTemplate, canvas)->GetComponent<UpgradePopup>();
      popup_->buy10UpgradeEventChannel = &ChannelAssets::Get<VoidEventChannel>("Buy 10 upgrades");
      popup_->buy18UpgradeEventChannel = &ChannelAssets::Get<VoidEventChannel>("Buy 18 upgrades");
      // The prompt finds the list itself, as when both are spawned as interface panels.
      prompt_ = platform::Instantiate(kUpgradeImmediatelyTemplate, canvas)
                    ->GetComponent<UpgradeImmediately>();
    }
    StartGame();
  }
  // Presses the button directly, without a raycast, so a test can also press a row that is hidden
  // or too dear.
  void Click(UpgradeElement* row) { row->_upgradeBtn->OnClickUp(); }
  UpgradeElement* Row(int i) { return popup_->rows[static_cast<size_t>(i)]; }
  bool RowShown(int i) { return Row(i)->gameObject()->activeSelf(); }
  // Opens the window and lets the drop-in finish.
  void Open() {
    popup_->Show();
    StepSeconds(1);
  }

  platform::GameObject* canvas_ = nullptr;
  UpgradePopup* popup_ = nullptr;
  UpgradeImmediately* prompt_ = nullptr;
  // Owns the counters for the fixture's lifetime, since the channel listeners hold only raw
  // pointers to them.
  std::vector<std::shared_ptr<int>> counters_;
};

TEST_F(UpgradePopupTest, StartHidesBoughtRowsAndReplaysThemInCatalogueOrder) {
  // Must come before Start, because the replay happens while the game starts.
  std::vector<int>& unlocks = RecordUnlocks();
  Start(4, 2, {3, 1});
  // Bought rows are hidden, not removed, so a row's position stays equal to its catalogue index.
  ASSERT_EQ(popup_->rows.size(), 4u);
  EXPECT_EQ(unlocks, (std::vector<int>{1, 3}));
  EXPECT_TRUE(RowShown(0));
  EXPECT_FALSE(RowShown(1));
  EXPECT_FALSE(RowShown(3));
  Open();
  EXPECT_FALSE(popup_->_upgradeFull->activeSelf());
}

TEST_F(UpgradePopupTest, AFullyBoughtMapShowsTheAllBoughtMarkerOnOpening) {
  Start(2, 3, {1, 0});
  // The HUD's button raises the list's open channel.
  ChannelAssets::Get<VoidEventChannel>(kOpenUpgradePopupChannel).RaiseEvent();
  StepSeconds(1);
  EXPECT_TRUE(popup_->IsShow());
  EXPECT_TRUE(popup_->_upgradeFull->activeSelf());
}

TEST_F(UpgradePopupTest, BuyButtonsFollowTheGoldAndAPurchaseHidesItsRow) {
  Start(3, 2);
  EXPECT_FALSE(Row(0)->_upgradeBtn->Interactable());
  Number income = Gold(250);
  // Gold goes in through AddGold, and the buttons are read straight after it without stepping a
  // frame: 250 covers the prices 100 and 200 but not 300.
  Level().AddGold(income);
  EXPECT_TRUE(Row(0)->_upgradeBtn->Interactable());
  EXPECT_TRUE(Row(1)->_upgradeBtn->Interactable());
  EXPECT_FALSE(Row(2)->_upgradeBtn->Interactable());

  Click(Row(2));  // 300 > 250: nothing
  EXPECT_TRUE(RowShown(2));
  Click(Row(1));
  EXPECT_FALSE(RowShown(1));
  EXPECT_EQ(Level().gold, Gold(50));
  EXPECT_FALSE(Row(0)->_upgradeBtn->Interactable()) << "50 gold left";
  EXPECT_EQ(Level().upgradeUnlocks, (std::vector<int>{1}));
}

TEST_F(UpgradePopupTest, TheFirstEntryOfTheGameIsCaptionedFreeButCostsItsGold) {
  Start(2, 0);
  // The caption changes only the first line; the price stays below it and is charged, 150 - 100 =
  // 50.
  EXPECT_EQ(Row(0)->_goldCost->text(), "Free\n<sprite=0>100");
  EXPECT_EQ(Row(1)->_goldCost->text(), "Buy\n<sprite=0>200");
  Number income = Gold(150);
  Level().AddGold(income);
  Click(Row(0));
  EXPECT_EQ(Level().gold, Gold(50));
}

TEST_F(UpgradePopupTest, AFreeFirstRowShowsNoPriceAndChargesNothing) {
  Start(2, 0);
  // The price changes after the row was filled in, so UpdateInfor has to run for the caption to
  // drop its price line.
  map_->upgradeElmentsList[0]->_goldCost = Number();
  Row(0)->UpdateInfor();
  EXPECT_EQ(Row(0)->_goldCost->text(), "Free");
  EXPECT_EQ(Row(1)->_goldCost->text(), "Buy\n<sprite=0>200");
  ASSERT_EQ(Level().gold, Gold(0));
  EXPECT_TRUE(Row(0)->_upgradeBtn->Interactable()) << "no gold needed";
  Click(Row(0));
  EXPECT_FALSE(RowShown(0));
  // A purchase at zero cost is still recorded like a paid one, so it counts as bought from then
  // on.
  EXPECT_EQ(Level().upgradeUnlocks, (std::vector<int>{0}));
  EXPECT_EQ(Level().gold, Gold(0));
}

TEST_F(UpgradePopupTest, GoldPurchasesFillThePiggyBankFromLevelIdTwoWithoutPassingTheCap) {
  struct Case {
    int mapIndex, before;
    int after;
    bool panelShown;
  };
  // A gold purchase adds 10. From 990 it lands on 1000 exactly; from 995 it would reach 1005, so
  // the whole fill is skipped instead of being cut to fit. Map index 1 neither fills the bank nor
  // shows its panel.
  const Case cases[] = {{2, 995, 995, true}, {2, 990, 1000, true}, {1, 0, 0, false}};
  for (const Case& c : cases) {
    Start(2, c.mapIndex);
    Data().piggyBankData.diamondReward = c.before;
    Number income = Gold(100);
    // Exactly the price of row 0, so the purchase leaves no gold behind for the next case on the
    // same map.
    Level().AddGold(income);
    Open();
    EXPECT_EQ(popup_->piggyBankParent->activeSelf(), c.panelShown) << c.mapIndex;
    Click(Row(0));
    EXPECT_EQ(Data().piggyBankData.diamondReward, c.after) << c.mapIndex << " from " << c.before;
    if (c.panelShown) {
      EXPECT_EQ(popup_->piggyBank.diamondReward->text, "<sprite=1>" + std::to_string(c.after));
    }
  }
}

TEST_F(UpgradePopupTest, TheTutorialHearsTenAndEighteenPurchasesEveryTimeItChecks) {
  int* ten = nullptr;
  int* eighteen = nullptr;
  // Hooks a fresh counter to the named channel. Start hands the window the channels of the same
  // names, so these listeners hear what it raises.
  auto count = [this](const char* channel) {
    auto counter = std::make_shared<int>(0);
    counters_.push_back(counter);
    ChannelAssets::Get<VoidEventChannel>(channel).Register(
        Listener<>::Bind(counter.get(), 0, [c = counter.get()] { ++*c; }));
    return counter.get();
  };
  ten = count("Buy 10 upgrades");
  eighteen = count("Buy 18 upgrades");
  std::vector<int> nine = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  Start(20, 2, nine);
  // This event makes the window check its purchases; with nine bought, neither threshold is met.
  Raise(EventNameType::GAME_START_SHOW_POPUP_DONE);
  EXPECT_EQ(*ten, 0);
  Number income = Gold(1e6);
  Level().AddGold(income);
  Click(Row(9));
  EXPECT_EQ(*ten, 1);
  Click(Row(9));  // already bought: the check still runs
  EXPECT_EQ(*ten, 2);
  // Eight more purchases take the total from 10 to 18. The ten channel fires at each of them, 2 +
  // 8 = 10, while the eighteen channel fires only at the last.
  for (int i = 10; i < 18; ++i) Click(Row(i));
  EXPECT_EQ(*eighteen, 1);
  EXPECT_EQ(*ten, 10);
}

TEST_F(UpgradePopupTest, TheGemPromptIsOfferedFromMapIndexTwoAfterAStarUp) {
  // Index 2 comes last so that prompt_ still refers to the shown prompt when its opening price of
  // 2 gems is read below.
  for (int mapIndex : {1, 2}) {
    Start(3, mapIndex);
    Raise(EventNameType::MACHINE_STAR_UP);
    Open();
    EXPECT_EQ(prompt_->IsShow(), mapIndex == 2) << mapIndex;
  }
  EXPECT_EQ(prompt_->upgradeCost->text, "<sprite=1>2");
}

TEST_F(UpgradePopupTest, GemPressesBuyTheNextRowsAndTenSecondsWithoutOneCloseThePrompt) {
  Start(4, 2);
  Data().diamond = 100;
  Raise(EventNameType::MACHINE_STAR_UP);
  Open();
  ASSERT_TRUE(prompt_->IsShow());
  // A gem press buys the lowest unbought row and doubles the next price: 2, then 4, then 8.
  prompt_->unlockBtn->onButtonClick.Invoke();
  EXPECT_FALSE(RowShown(0));
  EXPECT_EQ(prompt_->upgradeCost->text, "<sprite=1>4");
  StepSeconds(9);
  prompt_->unlockBtn->onButtonClick.Invoke();
  EXPECT_FALSE(RowShown(1));
  EXPECT_FLOAT_EQ(Data().diamond, 100 - 2 - 4);
  // 18 seconds have passed since the first press but only 9 since the second, so the prompt would
  // be gone if the countdown had not restarted.
  StepSeconds(9);
  EXPECT_TRUE(prompt_->IsShow()) << "the second press started the ten seconds again";

  // A gold purchase in the list moves it on at the same price.
  Number income = Gold(1000);
  Level().AddGold(income);
  // Row 2 was the prompt's next offer. Buying it with gold leaves row 3 to offer, and the price
  // stays at 8 because only gem presses raise it.
  Click(Row(2));
  EXPECT_TRUE(prompt_->IsShow());
  EXPECT_EQ(prompt_->upgradeCost->text, "<sprite=1>8");
  StepSeconds(10.5);
  EXPECT_FALSE(prompt_->IsShow());
  // Closing the prompt puts the price back to its starting 2.
  EXPECT_EQ(prompt_->offer.Price(), 2);
  EXPECT_EQ(Data().piggyBankData.diamondReward, 10) << "only the gold purchase fills the bank";
}

}  // namespace
